#include <windows.h>

#include <string>

#include "theme/data/ThemeMessageBox.h"

namespace {

constexpr UINT GbkCodePage = 936;

// Shown through the wide call: the GBK bytes handed to the ANSI message box would be read as
// Shift-JIS and show as half-width kana.
class TWin32ThemeMessageBox : public TThemeMessageBox {
public:
    void ShowMessage(const std::string& GbkText) override {
        const int length = MultiByteToWideChar(GbkCodePage, 0, GbkText.data(), static_cast<int>(GbkText.size()), nullptr, 0);
        std::wstring text(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(GbkCodePage, 0, GbkText.data(), static_cast<int>(GbkText.size()), text.data(), length);
        wchar_t title[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, title, MAX_PATH);
        std::wstring caption(title);
        const std::size_t slash = caption.find_last_of(L"\\/");
        if (slash != std::wstring::npos) caption.erase(0, slash + 1);
        const std::size_t dot = caption.rfind(L'.');
        if (dot != std::wstring::npos) caption.erase(dot);
        MessageBoxW(GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK);
    }
};

}  // namespace

TThemeMessageBox& SystemThemeMessageBox() {
    static TWin32ThemeMessageBox box;
    return box;
}
