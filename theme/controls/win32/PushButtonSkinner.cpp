// Push buttons in the theme: messages (press, release, hover, space key, timer) and painting.
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/ButtonFrames.h"
#include "theme/controls/win32/ButtonSkinners.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/forms/ParentImage.h"

#include <algorithm>
#include <cctype>

namespace {

// Shares its number space with the button's own timers, which is why BeforeProc also checks that a
// suspension is running.
constexpr UINT_PTR RedrawTimer = 1;

std::string LowerClassName(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

const TClassInfo& TSkinButton::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinButton>("TSkinButton", &TSkinControl::StaticClass());
    return info;
}

TSkinButton::TSkinButton(TComponent* owner) : TSkinControl(owner), FBuffer(std::make_unique<TBitmap>()) {}

TSkinButton::~TSkinButton() = default;

// The last argument is ignored and the base always gets false. Without a framework control the
// rest is skipped, and the mode and transparency stay as they were.
void TSkinButton::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool) {
    TSkinControl::Init(skinForm, skinData, canvas, false);
    if (!FControl) return;
    const std::string name = FControl->ClassName();
    std::string lower(name.size(), ' ');
    std::transform(name.begin(), name.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Class names beginning with trz or tel get mode 1, in which a press is not passed to the
    // control's MouseDown. TButton becomes tbutton and gets mode 0.
    FMode = lower.rfind("trz", 0) == 0 || lower.rfind("tel", 0) == 0 ? 1 : 0;
    // Either the control's own tag or the theme's option is enough to let the parent show through.
    FTransparent = FControl->Tag() == 5555 || (FSkinData && FSkinData->Options.Contains(TSkinOption::xoTransparent));
}

// The messages answered with false are dealt with completely here. A press is among them, so the
// focus, the pressed look and the control's mouse event are all produced by hand.
bool TSkinButton::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        WMPaint(message);
        return false;
    case WM_ERASEBKGND:
        message.Result = 1;
        return false;
    case WM_TIMER:
        // Only the timer that ends a suspension is the skinner's; the button's own timers go on.
        if (message.WParam != RedrawTimer || !FRedrawOff) break;
        SetRedraw(true);
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // FFocused dates from the last paint, when ReadLook stored it.
        if (!FFocused) SetFocus(FHandle);
        FMouseState |= 2;
        // Painted at once and before DoMouseDown, so the button looks pressed even while a handler
        // runs for long.
        PaintControl(nullptr);
        if (FMode == 0 && FControl) DoMouseDown(message);
        return false;
    default: break;
    }
    return TSkinControl::BeforeProc(message);
}

void TSkinButton::AfterProc(TMessage& message) {
    switch (message.Msg) {
    case WM_SETTEXT: PaintControl(nullptr); break;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // The space key changes only the look here: bit 2 is set while it is down and cleared when
        // it comes up. No click is raised from this branch.
        if (message.WParam != VK_SPACE) break;
        if (message.Msg == WM_KEYDOWN)
            FMouseState |= 2;
        else
            FMouseState &= ~2;
        Invalidate();
        break;
    case WM_MOUSEMOVE:
        // Hot is entered once and lasts until the cursor leaves, so further moves cause no
        // repaint. A disabled button does not become hot.
        if (FEnabled && !Hot()) {
            FMouseState |= 1;
            Invalidate();
        }
        DoTrackMouse(FHandle);
        break;
    case WM_LBUTTONUP:
        // Without a press still standing there is no click. Leaving the button clears both state
        // bits, 3 becoming 0, so a press dragged off and back again does not click.
        if (!Pressed()) break;
        FMouseState &= ~2;
        Invalidate();
        // Called last, after the state is reset: a click handler can run for long, and the button
        // should not look pressed meanwhile.
        ClickControl();
        break;
    case WM_MOUSELEAVE:
        FMouseState &= ~3;
        Invalidate();
        break;
    case CM_DIALOGKEY:
    case CM_FOCUSCHANGED: Invalidate(); break;
    default: TSkinControl::AfterProc(message); break;
    }
}

// A framework control is clicked directly. A plain window tells its parent as a standard button
// would: the control's id in the low word and BN_CLICKED, which is 0, in the high one, so id 7
// gives 7. The class tbutton sends 0 and is known by its handle alone. The message is posted, so
// the mouse message ends first.
void TSkinButton::ClickControl() {
    if (FControl) {
        FControl->Click();
        return;
    }
    const WPARAM id = LowerClassName(FHandle) == "tbutton" ? 0 : MAKEWPARAM(GetDlgCtrlID(FHandle), BN_CLICKED);
    PostMessageA(GetParent(FHandle), WM_COMMAND, id, reinterpret_cast<LPARAM>(FHandle));
}

void TSkinButton::DoMouseDown(const TMessage& message) {
    // The casts keep the sign: a low word of 0xFFFF is x = -1, not 65535.
    int x = static_cast<short>(LOWORD(message.LParam)), y = static_cast<short>(HIWORD(message.LParam));
    // A signed 16-bit field reaches 32767, which is the last pixel of a control 32768 wide;
    // anything larger needs the real cursor position.
    if (FControl->Width() > 32768 || FControl->Height() > 32768) {
        // The message's 16-bit fields cannot hold the point.
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(FHandle, &cursor);
        x = cursor.x;
        y = cursor.y;
    }
    FControl->MouseDown(TMouseButton::mbLeft, KeysToShiftState(message.WParam), x, y);
}

void TSkinButton::WMEnable(TMessage& message) {
    // The window must change its disabled style first, because the repaint reads that style in
    // ReadLook.
    Default(message);
    Invalidate();
}

// Suspends painting by clearing the visible style bit directly, which does not go through the
// usual hiding of a window. The timer lifts the suspension after 100 milliseconds if nobody does
// so sooner; suspending again starts that time anew.
void TSkinButton::SetRedraw(bool on) {
    if (!on) {
        SetWindowLongA(FHandle, GWL_STYLE, GetWindowLongA(FHandle, GWL_STYLE) & ~WS_VISIBLE);
        FRedrawOff = true;
        SetTimer(FHandle, RedrawTimer, 100, nullptr);
        return;
    }
    KillTimer(FHandle, RedrawTimer);
    // Without a suspension the style is left alone; otherwise switching on would mark a button
    // visible that was hidden on purpose.
    if (!FRedrawOff) return;
    FRedrawOff = false;
    SetWindowLongA(FHandle, GWL_STYLE, GetWindowLongA(FHandle, GWL_STYLE) | WS_VISIBLE);
}

// Null stands for every case without a usable picture: no theme, no button strip, no bitmap or an
// empty one. DrawControl then paints nothing. The theme keeps ownership of the result.
TDataSkinButton* TSkinButton::ButtonsObject() const {
    if (!FSkinData || !FSkinData->Buttons || !FSkinData->Buttons->Bitmap || FSkinData->Buttons->Bitmap->Empty())
        return nullptr;
    return FSkinData->Buttons.get();
}

std::wstring TSkinButton::ReadCaption() const {
    if (FControl) return GetStringProp(FControl, "Caption");
    if (FGraphicControl) return GetStringProp(FGraphicControl, "Caption");
    return GetWndText(FHandle);
}

// Takes focus, enabled state and caption from the window or control at each paint, so no message
// has to keep them up to date. Reading the caption afresh also undoes the replacement DrawBtnText
// makes in it.
void TSkinButton::ReadLook() {
    FFocused = GetFocus() == FHandle;
    FEnabled = (GetWindowLongEx(FHandle, GWL_STYLE) & WS_DISABLED) == 0;
    FCaption = ReadCaption();
}

HDC TSkinButton::PrepareBuffer(const TRect& r) {
    FBuffer->SetSize(r.Width(), r.Height());
    HDC dc = FBuffer->Canvas()->Handle();
    // A see-through framework control gets its parent's image, a see-through plain window the
    // parent's background, and the rest an opaque fill.
    if (FTransparent && FControl)
        DrawParentImage(FControl, dc);
    else if (FTransparent)
        FillParentBG(dc, r);
    else
        FillBG(dc, r);
    return dc;
}

HDC TSkinButton::PrepareFace(const TRect& r, TDataSkinButton* buttons, int frame) {
    if (FTransparent) {
        // What shows through the frame changes with the parent: drawn anew each time.
        HDC dc = PrepareBuffer(r);
        DrawSkinMap(dc, r, buttons, frame, buttons->Frame);
        return dc;
    }
    // The key holds what the face depends on: strip, frame, size and background colour. Caption
    // and font are absent because the text is drawn later, on a copy.
    const TComposedKey key{buttons->Bitmap.get(), frame, r.Width(), r.Height(), FaceColour()};
    TBitmap* face = FFaces.Picture(
        key,
        [&](HDC to) {
            FillBG(to, r);
            DrawSkinMap(to, r, buttons, frame, buttons->Frame);
        },
        FSkinData ? &FSkinData->Cells : nullptr);
    // The kept face is copied into the buffer and must not be drawn on itself, or one button's
    // text would stay in it for later paints.
    FBuffer->SetSize(r.Width(), r.Height());
    HDC dc = FBuffer->Canvas()->Handle();
    BitBlt(dc, 0, 0, r.Width(), r.Height(), face->Canvas()->Handle(), 0, 0, SRCCOPY);
    return dc;
}

void TSkinButton::SkinChange() {
    // The keys hold the strip bitmap's address, and a new theme could place another bitmap at the
    // same one.
    FFaces.Clear();
    TSkinControl::SkinChange();
}

// Returns the font to put back, or null when there is nothing to restore. A framework font goes
// through the canvas, which manages its own selection; a window's font is selected by hand and
// must be undone by the caller. Both ways also set the basic text colour. The theme must be
// present, which DrawControl has checked.
HGDIOBJ TSkinButton::SelectButtonFont(HDC dc) {
    const auto* font = dynamic_cast<TFont*>(GetObjProp(FControl ? static_cast<TObject*>(FControl) : FGraphicControl,
                                                       "Font", nullptr));
    if (font) {
        FBuffer->Canvas()->Font()->Assign(font);
        FBuffer->Canvas()->Handle();  // selects the font
        SetTextColor(dc, ColorRef(font->Color()));
        return nullptr;
    }
    auto windowFont = reinterpret_cast<HFONT>(SendMessageA(FHandle, WM_GETFONT, 0, 0));
    SetTextColor(dc, ColorRef(FSkinData->Colors[csButtonText]));
    return windowFont ? SelectObject(dc, windowFont) : nullptr;
}

// Must follow SelectButtonFont, whose colour it replaces where the theme gives one for the frame.
// The disabled colour comes last and so wins over the others.
void TSkinButton::SetStateTextColour(HDC dc, int frame) {
    const TDataSkinButton* buttons = FSkinData->Buttons.get();
    if (frame == bfNormal && buttons->HasNormalColour2) SetTextColor(dc, ColorRef(buttons->NormalColour2));
    if (frame == bfHot && buttons->HasMouseOverColour2) SetTextColor(dc, ColorRef(buttons->MouseOverColour2));
    if (frame == bfPressed && buttons->HasPressedColour2) SetTextColor(dc, ColorRef(buttons->PressedColour2));
    if (!FEnabled) SetTextColor(dc, ColorRef(clBtnShadow));
}

void TSkinButton::DrawFocusAround(HDC dc, const TRect& textRect) {
    if (!FFocused || (FSkinData && FSkinData->Options.Contains(TSkinOption::xoNoFocusRect))) return;
    // The frame stands two pixels outside the text: text from 20 to 60 gets a frame from 18 to 62.
    // DrawFocusRect inverts pixels, so a second call on the same picture would remove it; each
    // paint begins with a fresh buffer.
    const RECT focus{textRect.Left - 2, textRect.Top - 2, textRect.Right + 2, textRect.Bottom + 2};
    DrawFocusRect(dc, &focus);
}

// The state is read first because it selects the frame, then face, font, colour and text are laid
// over one another in the buffer. The buffer starts at 0,0, and the final copy moves it to the
// place of rect.
void TSkinButton::DrawControl(HDC dc, const TRect& rect) {
    TDataSkinButton* buttons = ButtonsObject();
    if (!buttons) return;
    ReadLook();
    const int frame = PushButtonFrame({FFocused, Pressed(), Hot(), FEnabled});
    const TRect r{0, 0, rect.Width(), rect.Height()};
    HDC buffer = PrepareFace(r, buttons, frame);
    const HGDIOBJ oldFont = SelectButtonFont(buffer);
    SetStateTextColour(buffer, frame);
    DrawBtnText(FBuffer->Canvas(), r, DT_CENTER, FCaption);
    BitBlt(dc, rect.Left, rect.Top, r.Width(), r.Height(), buffer, 0, 0, SRCCOPY);
    // Put back after the copy, so the buffer does not hold on to a font that belongs to the
    // window.
    if (oldFont) SelectObject(buffer, oldFont);
}

// The text drawn is FCaption and not the unnamed last argument, so ReadLook must have run. A
// double bar in it becomes a line break.
void TSkinButton::DrawBtnText(TCanvas* canvas, const TRect& r, UINT alignment, const std::wstring&) {
    HDC dc = canvas->Handle();
    UINT format = alignment | DT_EXPANDTABS | DT_WORDBREAK;
    FCaption = StringReplaceW(FCaption, L"||", L"\r\n");
    SetBkMode(dc, TRANSPARENT);
    RECT measured{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
    // Measures without drawing: wrapping is limited to the width less two pixels on each side, and
    // the height grows with the lines.
    Tnt_DrawTextW(dc, FCaption, measured, format | DT_CALCRECT | DT_NOCLIP);
    const int width = measured.right - measured.left, height = measured.bottom - measured.top;
    TRect text{0, 0, width, height};
    format = CheckBiDi(format);
    // Sits one pixel above the middle: 13 pixels of text in a height of 25 start at 5. Text taller
    // than the button gets a negative start and loses its top and bottom, as 30 in 20 starts at
    // -6.
    const int dy = (r.Height() - height) / 2 - 1;
    if (alignment == DT_CENTER) {
        const int dx = (r.Width() - width) / 2;
        text = {dx, dy, dx + width, dy + height};
    } else {
        // Other alignments get the full width, so DrawTextW can place the lines itself; the focus
        // frame then spans that width too.
        text = {r.Left, dy, r.Right, dy + height};
    }
    RECT drawn = text.ToRECT();
    Tnt_DrawTextW(dc, FCaption, drawn, format);
    SetBkMode(dc, OPAQUE);
    DrawFocusAround(dc, text);
}
