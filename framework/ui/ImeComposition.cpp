#include "framework/ui/ImeComposition.h"

#include <imm.h>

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
    Current = replacement ? replacement : &SystemCompositionWindow;
}
