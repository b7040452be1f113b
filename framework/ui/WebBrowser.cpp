/*
 * Shows web pages by letting the ATL host window create the browser control and then driving that
 * control through IWebBrowser2. CreateParams picks the host's window class and names the control
 * to make, CreateWnd fetches the interface or records in FFailure why there is none, and
 * DestroyWnd releases it. The public methods go through Browser(), which creates the window first
 * if needed, so the interface lives exactly as long as a window does.
 */
#include "framework/ui/WebBrowser.h"

#include <exdisp.h>
#include <ole2.h>

#include "framework/core/Properties.h"
#include "framework/platform/CodePage.h"
#include "framework/platform/DynamicLibrary.h"

namespace {
using AtlAxWinInitFn = BOOL(WINAPI*)();
using AtlAxGetControlFn = HRESULT(WINAPI*)(HWND, IUnknown**);

// The control host library, loaded once and its window class registered; it stays loaded for the
// life of the process, since host windows may outlive every static object.
const platform::DynamicLibrary& AtlLibrary() {
    static const platform::DynamicLibrary& library = *[] {
        auto* atl = new platform::DynamicLibrary;
        if (atl->Load("atl.dll"))
            if (auto init = reinterpret_cast<AtlAxWinInitFn>(atl->Symbol("AtlAxWinInit"))) init();
        return atl;
    }();
    return library;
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
    // The window has to go here, while DestroyWnd still resolves to this class; in the base
    // destructor the override is out of reach and FBrowser would keep its reference.
    Destroying();
    DestroyHandle();
}

void TCppWebBrowser::CreateParams(TCreateParams& params) {
    OleInitialize(nullptr);  // once per thread is enough; later calls only count
    TWinControl::CreateParams(params);
    // Comes after the inherited CreateParams because it replaces the window class that one filled
    // in. Without the library the plain class stays, which gives the empty window.
    if (AtlLibrary().Loaded()) CreateSubClass(params, "AtlAxWin");
    // The host makes the control its text names when its window is created.
    params.Caption = "Shell.Explorer.2";
    params.Style |= WS_CLIPCHILDREN;
}

void TCppWebBrowser::CreateWnd() {
    // The window may be made more than once, so the reason left by an earlier attempt must not
    // outlive it.
    FFailure.clear();
    TWinControl::CreateWnd();
    if (!AtlLibrary().Loaded()) {
        FFailure = "The control host library is not installed";
        return;
    }
    auto getControl = reinterpret_cast<AtlAxGetControlFn>(AtlLibrary().Symbol("AtlAxGetControl"));
    IUnknown* unknown = nullptr;
    if (!getControl || FAILED(getControl(Handle(), &unknown)) || !unknown) {
        FFailure = "The web browser control could not be created";
        return;
    }
    if (FAILED(unknown->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&FBrowser)))) {
        FBrowser = nullptr;
        FFailure = "The control made is not a web browser";
    }
    // This gives back the reference AtlAxGetControl handed out; FBrowser holds one of its own from
    // QueryInterface.
    unknown->Release();
}

void TCppWebBrowser::DestroyWnd() {
    // Released before the window goes, and set to null so that a window made later starts without
    // a stale interface.
    if (FBrowser) FBrowser->Release();
    FBrowser = nullptr;
    TWinControl::DestroyWnd();
}

IWebBrowser2* TCppWebBrowser::Browser() {
    // May raise an error, as creating the window fails for a control with no parent window.
    HandleNeeded();
    return FBrowser;
}

void TCppWebBrowser::Navigate(const std::string& url) {
    IWebBrowser2* browser = Browser();
    if (!browser) throw Exception("Cannot show '" + url + "': " + FFailure);
    const std::u16string wide = platform::AnsiToWide(url);
    BSTR address = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(wide.data()), static_cast<UINT>(wide.size()));
    VARIANT empty;
    VariantInit(&empty);
    const HRESULT result = browser->Navigate(address, &empty, &empty, &empty, &empty);
    // Freed before the result is checked, so the exception below cannot leak the string.
    SysFreeString(address);
    if (FAILED(result)) throw Exception("Cannot show '" + url + "'");
}

void TCppWebBrowser::GoBack() {
    if (IWebBrowser2* browser = Browser()) browser->GoBack();
}

void TCppWebBrowser::GoForward() {
    if (IWebBrowser2* browser = Browser()) browser->GoForward();
}

std::string TCppWebBrowser::LocationURL() {
    IWebBrowser2* browser = Browser();
    if (!browser) return "";
    BSTR location = nullptr;
    if (FAILED(browser->get_LocationURL(&location))) return "";
    // SysStringLen answers 0 for a null string, so a page without an address gives "".
    std::string text =
        platform::WideToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(location), SysStringLen(location)));
    SysFreeString(location);
    return text;
}
