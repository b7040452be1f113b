/*
 * Lays aligned forms out over the desktop work area. Realign starts from the whole area and hands
 * one shrinking rectangle from form to form, so what a form takes is gone for the next. A
 * FAlignLevel above zero holds the layout back, and EnableAlign runs it when the level returns to
 * zero.
 */
#include "framework/ui/Form.h"
#include "framework/ui/Screen.h"

namespace {

RECT WorkArea() {
    RECT area{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0))
        area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return area;
}

// Places one aligned form in what is left of the work area and takes its part away.
void AlignForm(TCustomForm* form, RECT& rest) {
    const int width = rest.right - rest.left, height = rest.bottom - rest.top;
    switch (form->Align()) {
        case TAlign::alTop:
            form->SetBounds(rest.left, rest.top, width, form->Height());
            // The height is read again after SetBounds, so what is taken away is the height the
            // form has now.
            rest.top += form->Height();
            break;
        case TAlign::alBottom:
            form->SetBounds(rest.left, rest.bottom - form->Height(), width, form->Height());
            rest.bottom -= form->Height();
            break;
        case TAlign::alLeft:
            form->SetBounds(rest.left, rest.top, form->Width(), height);
            rest.left += form->Width();
            break;
        case TAlign::alRight:
            form->SetBounds(rest.right - form->Width(), rest.top, form->Width(), height);
            rest.right -= form->Width();
            break;
        case TAlign::alClient:
            form->SetBounds(rest.left, rest.top, width, height);
            break;
        case TAlign::alNone:
            break;
    }
}

}  // namespace

void TScreen::EnableAlign() {
    if (FAlignLevel > 0 && --FAlignLevel == 0) Realign();
}

void TScreen::Realign() {
    if (FAlignLevel > 0 || FRealigning) return;
    FRealigning = true;
    RECT rest = WorkArea();
    // Top and bottom forms go first and span the full width. In an area 800 high, a top form of
    // 100 leaves 700 for a left one. Client forms come last and take nothing away, so several of
    // them get the same rectangle.
    for (TAlign align : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient})
        for (TCustomForm* form : FForms)
            if (form->Align() == align && form->Visible()) AlignForm(form, rest);
    FRealigning = false;
}
