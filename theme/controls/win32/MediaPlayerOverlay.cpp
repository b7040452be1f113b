// The panel laid over a media player: its buttons painted from the theme, its clicks handed on.
#include <windowsx.h>

#include "framework/core/Properties.h"
#include "framework/ui/Canvas.h"
#include "theme/controls/win32/MediaPlayerSkinner.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/forms/FramePainters.h"

namespace {

// The colour the glyphs are drawn on, replaced by the cell's face.
constexpr TColor GlyphBackground = 0x00008080;  // olive

// A null object, a missing property and a property that is not a set yield empty text, so the
// caller needs no check of its own.
std::string PublishedSetText(const TObject* object, std::string_view name) {
    const TPropInfo* prop = object ? GetPropInfo(object, name) : nullptr;
    if (!prop || prop->PropType->Kind != TTypeKind::tkSet) return {};
    return SetToString(*prop->PropType, GetOrdProp(object, *prop));
}

}  // namespace

const TClassInfo& TWMediaPlayer::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TWMediaPlayer>("TWMediaPlayer", &TCustomPanel::StaticClass());
    return info;
}

// The overlay starts hidden; TSkinMP::Init shows it once it is attached, and then as the player
// itself is shown.
TWMediaPlayer::TWMediaPlayer(TComponent* owner) : TCustomPanel(owner) {
    SetTabStop(false);
    SetBevelOuter(TBevelCut::bvNone);
    SetVisible(false);
    LoadBitmaps();
}

void TWMediaPlayer::LoadBitmaps() {
    const HINSTANCE module = myinstance ? myinstance : GetModuleHandleA(nullptr);
    // One bitmap object is made for every pair of button and look, even where the resource is
    // missing. DrawButton therefore finds an empty bitmap there and leaves the glyph out.
    for (int button = 0; button < MPButtonCount; ++button)
        for (int look = 0; look < MPLookCount; ++look) {
            auto bitmap = std::make_unique<TBitmap>();
            const std::string name = std::string(MPLookName(look)) + "_" + std::string(MPGlyphName(button));
            if (FindResourceA(module, name.c_str(), MAKEINTRESOURCEA(2) /* RT_BITMAP */))
                bitmap->LoadFromResourceName(module, name);
            FButtons[button].Bitmaps[look] = std::move(bitmap);
        }
}

TSkinData* TWMediaPlayer::SkinData() const { return FSkinner ? FSkinner->FSkinData : nullptr; }

// The skinner must be stored first, because SkinData reads the theme through it. The parent must
// be set before SetPosition, which takes the player's bounds in the parent's coordinates and
// orders the windows only under a parent that has one.
void TWMediaPlayer::Attach(TSkinMP* skinner, TWinControl* control) {
    FSkinner = skinner;
    FMediaControl = control;
    if (const TSkinData* data = SkinData()) SetTag(data->DisableTag);
    SetParent(control->Parent());
    SetPosition(control);
}

void TWMediaPlayer::SetPosition(TWinControl* control) {
    SetBounds(control->Left(), control->Top(), control->Width(), control->Height());
    // Above the player: a control made later lies below the ones made before it.
    if (!control->HandleAllocated() || !Parent() || !Parent()->HandleAllocated()) return;
    HWND self = Handle();
    // GW_HWNDPREV gives the sibling directly above the player. Inserting the overlay behind that
    // sibling puts it between the two, so it covers the player and nothing else changes order.
    // With no sibling above, it goes to the top; if it is that sibling already, nothing moves.
    HWND above = GetWindow(control->Handle(), GW_HWNDPREV);
    if (above != self)
        SetWindowPos(self, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Runs at the start of each paint, so a change of the player's sets shows with the next paint.
// FindButton works between paints from the flags stored here.
void TWMediaPlayer::ReadButtons() {
    const TMPButtonSet visible = ButtonsNamedIn(PublishedSetText(FMediaControl, "VisibleButtons"));
    const TMPButtonSet enabled = ButtonsNamedIn(PublishedSetText(FMediaControl, "EnabledButtons"));
    const TMPButtonSet coloured = ButtonsNamedIn(PublishedSetText(FMediaControl, "ColoredButtons"));
    for (int i = 0; i < MPButtonCount; ++i) {
        FButtons[i].Visible = visible[i];
        FButtons[i].Enabled = enabled[i];
        FButtons[i].Colored = coloured[i];
    }
    FVisibleCount = CountButtons(visible);
}

// Counts the flags already stored in FButtons, without reading the player again as ReadButtons
// does.
void TWMediaPlayer::CheckButtons() {
    FVisibleCount = 0;
    for (const TMPButton& button : FButtons) FVisibleCount += button.Visible;
}

// Cells fill the whole height, so y is not needed. The cell width is the one the last Paint
// stored, which keeps the hit test in step with the picture on screen.
int TWMediaPlayer::FindButton(int x, int) const {
    TMPButtonSet visible{};
    for (int i = 0; i < MPButtonCount; ++i) visible[i] = FButtons[i].Visible;
    return FindButtonAt(visible, FButtonWidth, x);
}

void TWMediaPlayer::Paint() {
    ReadButtons();
    const TSkinData* data = SkinData();
    const TColor face = data ? data->Colors[csButtonFace] : clBtnFace;
    const TRect all{0, 0, Width(), Height()};
    // Besides leaving a plain face, this return keeps the division below from dividing by zero.
    if (FVisibleCount == 0) {
        Canvas()->Brush()->SetColor(face);
        Canvas()->FillRect(all);
        return;
    }
    // The division rounds down: 100 pixels for 3 buttons give cells of 33, and the last pixel
    // column keeps the face colour.
    FButtonWidth = all.Width() / FVisibleCount;
    // All is drawn here first and copied in one step, so the half-drawn row never reaches the
    // screen.
    TBitmap buffer;
    buffer.SetSize(all.Width(), all.Height());
    buffer.Canvas()->Brush()->SetColor(face);
    buffer.Canvas()->FillRect(all);
    int left = 0;
    for (int button = 0; button < MPButtonCount; ++button) {
        // A hidden button takes no room: left moves on only after a drawn cell, so the visible
        // ones close up.
        if (!FButtons[button].Visible) continue;
        DrawButton(buffer.Canvas(), button, {left, 0, left + FButtonWidth, all.Height()});
        left += FButtonWidth;
    }
    Canvas()->Draw(0, 0, &buffer);
}

void TWMediaPlayer::DrawButton(TCanvas* canvas, int button, const TRect& r) {
    const TMPButton& cell = FButtons[button];
    // The pressed look needs both the held mouse button and the cell it went down on; the other
    // cells keep their normal or disabled frame.
    const int frame = MPButtonFrame(FPressed && button == FPressedButton, cell.Enabled);
    const TSkinData* data = SkinData();
    if (data && data->Buttons) {
        const TDataSkinButton& strip = *data->Buttons;
        DrawRect2(canvas->Handle(), r, strip.Bitmap.get(), strip.Margins, frame, strip.Frame, strip.Trans == 1,
                  strip.Tile != 0, false);
    }
    TBitmap* glyph = cell.Bitmaps[MPButtonLook(cell.Enabled, cell.Colored)].get();
    if (!glyph || glyph->Empty()) return;
    const int w = glyph->Width(), h = glyph->Height();
    // Centres the glyph: a 16-pixel glyph in a 33-pixel cell starts 8 pixels in. Frame 2 then
    // moves it one pixel right and down.
    int x = r.Left + (r.Width() - w) / 2, y = r.Top + (r.Height() - h) / 2;
    if (frame == 2) ++x, ++y;
    canvas->BrushCopy({x, y, x + w, y + h}, glyph, {0, 0, w, h}, GlyphBackground);
}

void TWMediaPlayer::WndProc(TMessage& message) {
    switch (message.Msg) {
    // Claims the background as erased, since Paint covers the whole client area; erasing first
    // would flicker.
    case WM_ERASEBKGND: message.Result = 1; return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: ButtonDown(message); return;  // a second press of a double click is a press too
    case WM_LBUTTONUP: ButtonUp(message); return;
    default: TCustomPanel::WndProc(message);
    }
}

// The player gets the message with its point unchanged, which is right because the overlay has the
// player's exact position and size. The capture is let go after both have handled the press, and
// the cell is looked up last, before the repaint that shows it pressed.
void TWMediaPlayer::ButtonDown(TMessage& message) {
    FPressed = true;
    TCustomPanel::WndProc(message);
    if (FMediaControl) FMediaControl->Perform(message.Msg, message.WParam, message.LParam);
    ReleaseCapture();
    FHitButton = FindButton(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
    FPressedButton = FHitButton;
    Repaint();
}

void TWMediaPlayer::ButtonUp(TMessage& message) {
    FPressed = false;
    TCustomPanel::WndProc(message);
    FHitButton = FindButton(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
    // A release is handed on when it falls on the cell of the press. Pressing one button and
    // letting go over another therefore sends the player no release.
    if (FHitButton == FPressedButton && FMediaControl)
        FMediaControl->Perform(message.Msg, message.WParam, message.LParam);
    FPressedButton = FHitButton;
    Repaint();
}
