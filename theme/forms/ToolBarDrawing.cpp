// Tool bars of themed forms: the theme's tool-bar picture behind the buttons, and its button
// frames under them; the tool bar still draws the images and captions itself.
#include "framework/ui/Bitmap.h"
#include "framework/ui/CommonControls.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FramePainters.h"

// Stretches the whole picture over r. The unnamed flag is left as the caller set it, and so is the
// background when there is no picture or the xoToolbarBK option is set.
void TDovUrurForm::ToolBarDrawBackground(TToolBar* toolBar, TRect r, bool&) {
    if (!SkinData || !toolBar) return;
    const TDataSkinObject* object = SkinData->Toolbar.get();
    if (!object || !object->Bitmap || object->Bitmap->Empty() || SkinData->Options.Contains(TSkinOption::xoToolbarBK)) return;
    TBitmap* picture = object->Bitmap.get();
    HDC dc = toolBar->Canvas()->Handle();
    // The context belongs to the tool bar, so its stretch mode is put back after the blit.
    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, r.Left, r.Top, r.Width(), r.Height(), picture->Canvas()->Handle(), 0, 0, picture->Width(),
               picture->Height(), SRCCOPY);
    SetStretchBltMode(dc, oldMode);
}

void TDovUrurForm::ToolBarDrawButton(TToolBar* toolBar, TToolButton* button, TCustomDrawState state, bool&) {
    using enum TCustomDrawStateFlag;
    const TDataSkinButton* object = SkinData ? SkinData->Buttons.get() : nullptr;
    if (!object || !object->Bitmap || object->Bitmap->Empty() || SkinState != 1 || !toolBar || !button) return;
    // The order of the tests decides when several states are set: a button both selected and hot
    // gets frame 2, not 4. Frame 0 means that nothing is drawn under the button.
    int frame = 0;
    if (state.Contains(cdsSelected))
        frame = 2;
    else if (state.Contains(cdsFocused) || state.Contains(cdsHot))
        frame = 4;
    else if (state.Contains(cdsGrayed) || state.Contains(cdsDisabled))
        frame = 0;
    else if (state.Contains(cdsDefault))
        frame = 1;
    if (frame == 0) return;
    // The font colour is changed only when the theme gives one for this frame; otherwise the
    // caption keeps the canvas's colour.
    const bool given = frame == 1 ? object->HasNormalColour2 : frame == 4 ? object->HasMouseOverColour2 : object->HasPressedColour2;
    if (given)
        toolBar->Canvas()->Font()->SetColor(frame == 1 ? object->NormalColour2 : frame == 4 ? object->MouseOverColour2 : object->PressedColour2);
    RECT bounds{};
    // TB_GETRECT looks the button up by its command identifier, not by its position.
    SendMessageA(toolBar->Handle(), TB_GETRECT, static_cast<WPARAM>(button->Command()), reinterpret_cast<LPARAM>(&bounds));
    // One pixel is left free on each side: a button from 0 to 24 is painted from 1 to 23.
    const TRect r{bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1};
    DrawRect2(toolBar->Canvas()->Handle(), r, object->Bitmap.get(), object->Margins, frame, 5, object->Trans == 1, false, false);
}
