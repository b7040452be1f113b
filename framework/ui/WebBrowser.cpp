#include "framework/ui/WebBrowser.h"

#include <exdisp.h>
#include <ole2.h>

#include "framework/core/Properties.h"

namespace {
using AtlAxWinInitFn = BOOL(WINAPI*)();
using AtlAxGetControlFn = HRESULT(WINAPI*)(HWND, IUnknown**);

HMODULE AtlLibrary() {
    static HMODULE library = [] {
        HMODULE atl = LoadLibraryA("atl.dll");
        if (atl)
            if (auto init = reinterpret_cast<AtlAxWinInitFn>(GetProcAddress(atl, "AtlAxWinInit"))) init();
        return atl;
    }();
    return library;
}

std::wstring Widen(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string Narrow(const wchar_t* text) {
    if (!text) return "";
    const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    return narrow;
}
}  // namespace

const TClassInfo& TCppWebBrowser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCppWebBrowser>("TCppWebBrowser", &TWinControl::StaticClass());
    return info;
}

TCppWebBrowser::TCppWebBrowser(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents});
    SetBounds(0, 0, 300, 150);
    SetTabStop(true);
}

TCppWebBrowser::~TCppWebBrowser() {
    Destroying();
    DestroyHandle();
}

void TCppWebBrowser::CreateParams(TCreateParams& params) {
    OleInitialize(nullptr);  // once per thread is enough; later calls only count
    TWinControl::CreateParams(params);
    if (AtlLibrary()) CreateSubClass(params, "AtlAxWin");
    // The host makes the control its text names when its window is created.
    params.Caption = "Shell.Explorer.2";
    params.Style |= WS_CLIPCHILDREN;
}

void TCppWebBrowser::CreateWnd() {
    FFailure.clear();
    TWinControl::CreateWnd();
    if (!AtlLibrary()) {
        FFailure = "The control host library is not installed";
        return;
    }
    auto getControl = reinterpret_cast<AtlAxGetControlFn>(GetProcAddress(AtlLibrary(), "AtlAxGetControl"));
    IUnknown* unknown = nullptr;
    if (!getControl || FAILED(getControl(Handle(), &unknown)) || !unknown) {
        FFailure = "The web browser control could not be created";
        return;
    }
    if (FAILED(unknown->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&FBrowser)))) {
        FBrowser = nullptr;
        FFailure = "The control made is not a web browser";
    }
    unknown->Release();
}

void TCppWebBrowser::DestroyWnd() {
    if (FBrowser) FBrowser->Release();
    FBrowser = nullptr;
    TWinControl::DestroyWnd();
}

IWebBrowser2* TCppWebBrowser::Browser() {
    HandleNeeded();
    return FBrowser;
}

void TCppWebBrowser::Navigate(const std::string& url) {
    IWebBrowser2* browser = Browser();
    if (!browser) throw Exception("Cannot show '" + url + "': " + FFailure);
    BSTR address = SysAllocString(Widen(url).c_str());
    VARIANT empty;
    VariantInit(&empty);
    const HRESULT result = browser->Navigate(address, &empty, &empty, &empty, &empty);
    SysFreeString(address);
    if (FAILED(result)) throw Exception("Cannot show '" + url + "'");
}

std::string TCppWebBrowser::LocationURL() {
    IWebBrowser2* browser = Browser();
    if (!browser) return "";
    BSTR location = nullptr;
    if (FAILED(browser->get_LocationURL(&location))) return "";
    std::string text = Narrow(location);
    SysFreeString(location);
    return text;
}
