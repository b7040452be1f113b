/*
 * Places the input method's composition window and reads the text it finished. Callers go through
 * ImeCompositionWindow, which answers the system object unless a replacement is installed.
 */
#include "framework/ui/ImeComposition.h"

#include <imm.h>

std::string TImeCompositionWindow::ResultString(HWND window) {
    HIMC context = ImmGetContext(window);
    // Without an input context there is no text, and nothing to release.
    if (!context) return {};
    // The length comes first, in bytes; then the bytes themselves.
    const LONG length = ImmGetCompositionStringA(context, GCS_RESULTSTR, nullptr, 0);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        const LONG read = ImmGetCompositionStringA(context, GCS_RESULTSTR, text.data(), static_cast<DWORD>(length));
        // Trims to what the second call copied; an error code is negative and gives an empty
        // string.
        text.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    }
    ImmReleaseContext(window, context);
    return text;
}

namespace {

class TSystemCompositionWindow : public TImeCompositionWindow {
public:
    void SetCompositionWindow(HWND window, POINT at, const LOGFONTA& font) override {
        HIMC context = ImmGetContext(window);
        if (!context) return;
        COMPOSITIONFORM form{};
        form.dwStyle = CFS_POINT;
        form.ptCurrentPos = at;
        ImmSetCompositionWindow(context, &form);
        // The system call wants a non-const font, so it gets a copy.
        LOGFONTA copy = font;
        ImmSetCompositionFontA(context, &copy);
        ImmReleaseContext(window, context);
    }
};

TSystemCompositionWindow SystemCompositionWindow;
TImeCompositionWindow* Current = &SystemCompositionWindow;

}  // namespace

TImeCompositionWindow& ImeCompositionWindow() { return *Current; }

void SetImeCompositionWindow(TImeCompositionWindow* replacement) {
    // The replacement is not owned and must outlive its use here; Current is never null.
    Current = replacement ? replacement : &SystemCompositionWindow;
}
