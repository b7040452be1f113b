// The skinners that lay overlays over standard scroll bars: framework controls with window bars,
// plain windows with window bars, and framework scroll-bar controls.
#include "theme/controls/win32/ScrollbarSkinners.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "framework/core/Properties.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/win32/OverlayScrollbar.h"
#include "theme/controls/win32/ThemedBarDrawing.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/Skinners.h"

namespace {

// Each skinner makes TWScrollbar overlays when it takes a control or window over, and its
// AfterProc turns the window's size, paint, scroll and visibility messages into calls that place,
// refresh or hide them. TSkinScrollbar also paints a border and takes over the frame's painting in
// BeforeProc. A skin change has the overlays forget their pictures before they are painted again.
// Unsubclass lets the window go first and then frees the overlays, unless FStatus is 6.
constexpr UINT SkinReattachScrollbar = 0x3517;
constexpr UINT SkinPaintBorderRequest = 0xBC4B;
// A border request counts only with this value in LParam. The same value goes back in Result, so
// the sender can tell that the request was answered.
constexpr LPARAM SkinRequestMark = 16802;

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char above 127 can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Null for a null control, for one without the property and for one whose property is not an
// integer, so a non-null result can go straight to GetOrdProp and SetOrdProp.
const TPropInfo* FixedColorProperty(const TObject* control) {
    const TPropInfo* prop = control ? GetPropInfo(control, "FixedColor") : nullptr;
    return prop && prop->PropType->Kind == TTypeKind::tkInteger ? prop : nullptr;
}

// The overlay belongs to the skinner as a component but has no window to follow yet: the caller
// must attach it.
TWScrollbar* MakeOverlay(TComponent* owner, bool enabled, bool visible) {
    auto* bar = new TWScrollbar(owner);
    bar->SetEnabled(enabled);
    if (!visible) bar->HideScrollbar();
    return bar;
}

void Repaint(TWScrollbar* bar) {
    if (bar && bar->FVisible) bar->Repaint();
}

void Refresh(TWScrollbar* bar) {
    if (bar && bar->FVisible) bar->Refresh();
}

void ForgetPictures(std::initializer_list<TWScrollbar*> bars) {
    for (TWScrollbar* bar : bars)
        if (bar) bar->ForgetPicture();
}

// Takes the field by reference so that it is null afterwards; the handlers test for null and skip
// an overlay that is gone.
void FreeOverlay(TWScrollbar*& bar) {
    delete bar;
    bar = nullptr;
}

}  // namespace

// The corner takes its columns from the vertical bar and its rows from the horizontal one. With
// the vertical bar at 180 to 197 across, the horizontal at 80 to 97 down and shifts of 2, it runs
// from 182,82 to 199,99; with shifts of 0 it starts at 180,80 and ends at the same point.
bool FillScrollCorner(HWND window, TWScrollbar* horizontal, TWScrollbar* vertical, int leftShift, int topShift,
                      TColor colour) {
    if (!horizontal || !vertical || !horizontal->FVisible || !vertical->FVisible) return false;
    const TRect corner{vertical->FBarRect.left + leftShift, horizontal->FBarRect.top + topShift,
                       vertical->FBarRect.right + 2, horizontal->FBarRect.bottom + 2};
    // The bars lie in the non-client area, which only a window DC reaches. When there is none,
    // false tells the caller that the corner is still unpainted.
    HDC dc = GetWindowDC(window);
    if (!dc) return false;
    FillColor(dc, corner, colour);
    ReleaseDC(window, dc);
    return true;
}

// The style is read on each call because a window can gain or lose a bar while it runs. A hidden
// overlay whose window has no such bar stays hidden.
void RefreshOverlay(TWScrollbar* bar, HWND window, DWORD barStyle) {
    if (!bar) return;
    if (bar->FVisible)
        bar->Refresh();
    else if (GetWindowLongPtrA(window, GWL_STYLE) & barStyle)
        bar->SetPosition(window);
}

// ---- TSkinScrollbar

const TClassInfo& TSkinScrollbar::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinScrollbar>("TSkinScrollbar", &TSkinControl::StaticClass());
    return info;
}

TSkinScrollbar::TSkinScrollbar(TComponent* owner) : TSkinControl(owner) {}

// Does nothing for a null control or on a second call, which would otherwise replace the overlays
// and save the skinner's own handler as the old one.
void TSkinScrollbar::InitScrollbar(TWinControl* control, TSkinData* skinData, TFormSkinner* skinForm, TCanvas* canvas) {
    if (FInited || !control) return;
    TakeControl(control, skinData, skinForm, canvas);
    // Compared in lower case, so the spelling of the enum name does not matter. Any other value
    // counts as a border until the next line rules it out.
    FBorder = Lower(GetEnumProperty(control, "BorderStyle")) != "bsnone";
    if (control->ClassName() == "TImageScrollBox" || FMode == 1) FBorder = false;
    if (const TPropInfo* fixed = FixedColorProperty(control)) {
        // Kept so that Unsubclass can put the control's own fixed colour back; FChangeColor
        // records that there is one to restore.
        FOldColor = static_cast<TColor>(GetOrdProp(control, *fixed));
        FChangeColor = true;
        SetOrdProp(control, *fixed, FaceColour());
    }
    FHScrollbar = MakeOverlay(this, control->Enabled(), control->Visible());
    FHScrollbar->Attach(this, control, 0);
    FVScrollbar = MakeOverlay(this, control->Enabled(), control->Visible());
    FVScrollbar->Attach(this, control, 1);
    // MakeOverlay hid them before they were attached; hiding them again makes them end up hidden
    // whatever attaching did.
    if (!control->Visible()) {
        FHScrollbar->HideScrollbar();
        FVScrollbar->HideScrollbar();
    }
    // The old handler has to be saved before the swap, or messages passed on to it would come
    // straight back to the skinner.
    FOldWindowProc = control->WindowProc;
    control->WindowProc = TEvent<TMessage&>::Of<&TSkinControl::NewWndProc>(this);
    FInited = true;
    FStatus = 1;
    // RDW_FRAME brings a WM_NCPAINT, and with it the first border and placing of the overlays
    // through BeforeProc. It works only together with RDW_INVALIDATE.
    RedrawWindow(FHandle, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

bool TSkinScrollbar::BeforeProc(TMessage& message) {
    if (message.Msg != WM_NCPAINT) return TSkinControl::BeforeProc(message);
    // Under Wine the system's frame of a window with a bar costs more than everything the theme
    // draws in the window; when the theme covers all of it, nothing of it would show.
    const bool covered = ThemeCoversFrame();
    // The system's frame must come before the border and the overlays, as it would paint over
    // them.
    if (!covered) Default(message);
    FCornerFilled = false;
    if (FBorder) {
        HDC dc = GetWindowDC(FHandle);
        if (dc) {
            BENCPAINT(dc);
            ReleaseDC(FHandle, dc);
        }
    }
    // A bar switched on or off, or given a new range, is painted with the frame: the overlays
    // follow it there.
    RefreshOverlay(FVScrollbar, FHandle, WS_VSCROLL);
    RefreshOverlay(FHScrollbar, FHandle, WS_HSCROLL);
    // Nothing else paints the corner between the bars until the next client paint.
    if (covered) FillCorner();
    // The message is finished here: its default handling has run above or was left out on purpose.
    return false;
}

// A window with a client edge, FBorder set and a vertical bar under a shown overlay is covered.
// Give it WS_BORDER as well, or hide that overlay, and the system has to paint the frame again.
bool TSkinScrollbar::ThemeCoversFrame() const {
    if (!HasScrollbarPicture(FSkinData)) return false;
    const LONG_PTR style = GetWindowLongEx(FHandle, GWL_STYLE), exStyle = GetWindowLongEx(FHandle, GWL_EXSTYLE);
    // The border painted is the client edge's two pixels, or none for a window without one.
    constexpr LONG_PTR otherBorders = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME;
    constexpr LONG_PTR otherEdges = WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;
    if ((style & otherBorders) || (exStyle & otherEdges)) return false;
    // Both mismatches count: a client edge without a themed border would stay unpainted, and a
    // themed border without an edge has no two pixels of frame to fill.
    if (FBorder != ((exStyle & WS_EX_CLIENTEDGE) != 0)) return false;
    // A bar the window does not have needs no overlay and counts as covered.
    const auto barCovered = [&](const TWScrollbar* bar, DWORD barStyle) {
        return !(style & barStyle) || (bar && bar->FVisible);
    };
    return barCovered(FVScrollbar, WS_VSCROLL) && barCovered(FHScrollbar, WS_HSCROLL);
}

// The flag stays false while an overlay is hidden or no DC is to be had, so the next call tries
// again. Once filled, the corner costs nothing until a handler clears the flag.
void TSkinScrollbar::FillCorner() {
    if (!FCornerFilled) FCornerFilled = FillScrollCorner(FHandle, FHScrollbar, FVScrollbar, 2, 2, FaceColour());
}

// A window DC has its origin at the window's top left, so the screen rectangle is reduced to its
// size: 100,50 to 300,250 becomes 0,0 to 200,200.
void TSkinScrollbar::BENCPAINT(HDC dc) {
    RECT window{};
    if (!GetWindowRect(FHandle, &window)) return;
    try {
        DrawBorder(dc, {0, 0, window.right - window.left, window.bottom - window.top});
    } catch (...) {
        // A border that fails to paint leaves the system's.
    }
}

// Two rings of one pixel each, shadow outside and face inside, which together match the client
// edge's two pixels. For a 100 by 50 window the shadow takes rows 0 and 49, and the face rows 1
// and 48 between columns 1 and 98.
void TSkinScrollbar::DrawBorder(HDC dc, const TRect& r) {
    const TColor shadow = FSkinData ? FSkinData->Colors[csButtonShadow] : clBtnShadow;
    const TColor face = FaceColour();
    FillColor(dc, {r.Left, r.Top, r.Right, r.Top + 1}, shadow);
    FillColor(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, shadow);
    FillColor(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, shadow);
    FillColor(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, shadow);
    FillColor(dc, {r.Left + 1, r.Top + 1, r.Right - 1, r.Top + 2}, face);
    FillColor(dc, {r.Left + 1, r.Bottom - 2, r.Right - 1, r.Bottom - 1}, face);
    FillColor(dc, {r.Left + 1, r.Top + 1, r.Left + 2, r.Bottom - 1}, face);
    FillColor(dc, {r.Right - 2, r.Top + 1, r.Right - 1, r.Bottom - 1}, face);
}

void TSkinScrollbar::SetScrollbarPos() {
    if (FHScrollbar) FHScrollbar->SetPosition(FHandle);
    if (FVScrollbar) FVScrollbar->SetPosition(FHandle);
}

// The low word of WParam is the scroll code, such as SB_LINEDOWN (1). The high word can carry a
// thumb position and must be cut off before the code is kept as the hot part.
void TSkinScrollbar::ShowPart(TWScrollbar* bar, WPARAM code) {
    if (!bar) return;
    bar->FHotPart = LOWORD(code);
    bar->Refresh();
}

void TSkinScrollbar::AfterProc(TMessage& message) {
    switch (message.Msg) {
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
        FAuxFlag = true;
        FCornerFilled = false;
        SetScrollbarPos();
        break;
    case WM_PAINT:
        // The bars lie outside the client area a paint covers: only what changed is painted.
        try {
            DrawControl(nullptr, {});
        } catch (...) {
            // A skin that fails to draw must not break the control's messages.
        }
        break;
    case WM_HSCROLL: ShowPart(FHScrollbar, message.WParam); break;
    case WM_VSCROLL: ShowPart(FVScrollbar, message.WParam); break;
    // A wheel message names no bar and no part, so both overlays are refreshed and the hot parts
    // stay as they were.
    case WM_MOUSEWHEEL:
        Refresh(FHScrollbar);
        Refresh(FVScrollbar);
        break;
    // WParam is zero when the control is being hidden. The corner needs filling again once both
    // bars are back.
    case CM_VISIBLECHANGED:
        FCornerFilled = false;
        if (message.WParam != 0) {
            SetScrollbarPos();
        } else {
            if (FHScrollbar) FHScrollbar->HideScrollbar();
            if (FVScrollbar) FVScrollbar->HideScrollbar();
        }
        break;
    case CM_ENABLEDCHANGED:
        if (FHScrollbar) FHScrollbar->SetEnabled(FControl->Enabled());
        if (FVScrollbar) FVScrollbar->SetEnabled(FControl->Enabled());
        Repaint(FHScrollbar);
        Repaint(FVScrollbar);
        break;
    // Posted rather than sent, so the form skinner acts on it only after the current message is
    // done.
    case CM_RECREATEWND:
        // The new window is skinned by a new skinner once the form skinner hears of it.
        if (FSkinForm && FSkinForm->WindowHandle)
            PostMessageA(FSkinForm->WindowHandle, SkinReattachScrollbar, reinterpret_cast<WPARAM>(FHandle), 0);
        break;
    case SkinPaintBorderRequest:
        if (message.LParam != SkinRequestMark) {
            TSkinControl::AfterProc(message);
            break;
        }
        // The sender supplies the DC in WParam. With none, nothing is painted, but the request is
        // still answered.
        if (message.WParam) BENCPAINT(reinterpret_cast<HDC>(message.WParam));
        FCornerFilled = false;
        message.Result = SkinRequestMark;
        break;
    default: TSkinControl::AfterProc(message);
    }
}

void TSkinScrollbar::DrawControl(HDC, const TRect&) {
    RefreshOverlay(FVScrollbar, FHandle, WS_VSCROLL);
    RefreshOverlay(FHScrollbar, FHandle, WS_HSCROLL);
    // Only the frame's painting, a move or a bar coming or going covers the corner again.
    FillCorner();
}

// The pictures are dropped first, as a repaint before that could still show the old skin. The
// fixed colour follows the new skin while FOldColor keeps the control's own.
void TSkinScrollbar::SkinChange() {
    FCornerFilled = false;
    ForgetPictures({FHScrollbar, FVScrollbar});
    if (const TPropInfo* fixed = FixedColorProperty(FControl)) SetOrdProp(FControl, *fixed, FaceColour());
    // While the form draws nothing (a theme change in progress) the bars are painted with the
    // form's children when it draws again; repainting them now would draw nothing.
    if (!FHandle || IsWindowVisible(FHandle)) {
        Repaint(FHScrollbar);
        Repaint(FVScrollbar);
    }
    if (FHandle) RedrawWindow(FHandle, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

// The fixed colour goes back first, while FControl is still at hand. The overlays go last, once
// the base class has let the control go.
void TSkinScrollbar::Unsubclass() {
    if (FChangeColor) {
        if (const TPropInfo* fixed = FixedColorProperty(FControl)) SetOrdProp(FControl, *fixed, FOldColor);
        // The saved colour is the fixed colour's, not the control's own.
        FChangeColor = false;
    }
    TSkinControl::Unsubclass();
    if (FStatus != 6) FreeScrollbars();
}

void TSkinScrollbar::FreeScrollbars() {
    FreeOverlay(FHScrollbar);
    FreeOverlay(FVScrollbar);
}

// ---- TSkinScrollbarH

const TClassInfo& TSkinScrollbarH::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinScrollbarH>("TSkinScrollbarH", &TSkinControl::StaticClass());
    return info;
}

TSkinScrollbarH::TSkinScrollbarH(TComponent* owner) : TSkinControl(owner) {}

// The overlays are made before the base class takes the window, so FSkinData is set early to be in
// place while they attach.
void TSkinScrollbarH::Inithwnd(HWND window, TSkinData* skinData, TCanvas* canvas, TFormSkinner* skinForm) {
    if (FInited) return;
    FSkinData = skinData;
    // A plain window has no Enabled or Visible property to ask, so its overlays start enabled.
    // IsWindowVisible is also false when a parent is hidden.
    const bool visible = IsWindowVisible(window);
    FHScrollbar = MakeOverlay(this, true, visible);
    FHScrollbar->AttachHwnd(this, window, 0);
    FVScrollbar = MakeOverlay(this, true, visible);
    FVScrollbar->AttachHwnd(this, window, 1);
    TSkinControl::Inithwnd(window, skinData, canvas, skinForm);
}

void TSkinScrollbarH::AfterProc(TMessage& message) {
    if (!IsWindowVisible(FHandle) && FVScrollbar) FVScrollbar->HideScrollbar();
    switch (message.Msg) {
    case WM_SIZE:
    case WM_NCPAINT:
        if (FHScrollbar) FHScrollbar->SetPosition(FHandle);
        if (FVScrollbar) FVScrollbar->SetPosition(FHandle);
        PaintControl(nullptr);
        break;
    case WM_HSCROLL:
        if (FHScrollbar) {
            FHScrollbar->FHotPart = LOWORD(message.WParam);
            FHScrollbar->Refresh();
        }
        break;
    case WM_VSCROLL:
        if (FVScrollbar) {
            FVScrollbar->FHotPart = LOWORD(message.WParam);
            FVScrollbar->Refresh();
        }
        break;
    default: TSkinControl::AfterProc(message);
    }
}

// No flag is kept here, so the corner is filled on each draw, starting at the bars' own edges
// without a shift.
void TSkinScrollbarH::DrawControl(HDC, const TRect&) {
    Refresh(FHScrollbar);
    Refresh(FVScrollbar);
    FillScrollCorner(FHandle, FHScrollbar, FVScrollbar, 0, 0, FaceColour());
}

void TSkinScrollbarH::SkinChange() {
    ForgetPictures({FHScrollbar, FVScrollbar});
    TSkinControl::SkinChange();
}

void TSkinScrollbarH::Unsubclass() {
    TSkinControl::Unsubclass();
    if (FStatus != 6) {
        FreeOverlay(FHScrollbar);
        FreeOverlay(FVScrollbar);
    }
}

// ---- TSkinScControl

const TClassInfo& TSkinScControl::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinScControl>("TSkinScControl", &TSkinControl::StaticClass());
    return info;
}

TSkinScControl::TSkinScControl(TComponent* owner) : TSkinControl(owner) {}

void TSkinScControl::InitScrollbar(TWinControl* control, TSkinData* skinData, TFormSkinner* skinForm, TCanvas* canvas) {
    if (FInited || !control) return;
    TakeControl(control, skinData, skinForm, canvas);
    FScrollbar = MakeOverlay(this, control->Enabled(), control->Visible());
    // The overlay lies over the whole control, so it has to carry the control's hint itself.
    FScrollbar->SetShowHint(control->ShowHint());
    FScrollbar->SetHint(control->Hint());
    // Kind 2 stands for a scroll-bar control, where 0 and 1 name a window's horizontal and
    // vertical bars.
    FScrollbar->Attach(this, control, 2);
    if (!control->Visible()) FScrollbar->HideScrollbar();
    FOldWindowProc = control->WindowProc;
    control->WindowProc = TEvent<TMessage&>::Of<&TSkinControl::NewWndProc>(this);
    FInited = true;
    FStatus = 1;
}

void TSkinScControl::AfterProc(TMessage& message) {
    if (!FScrollbar) {
        TSkinControl::AfterProc(message);
        return;
    }
    switch (message.Msg) {
    case WM_WINDOWPOSCHANGED: FScrollbar->SetPosition(FHandle); break;
    case WM_NCPAINT:
        // The control may have been given a new window since, so the handle is read again before
        // the overlay is placed by it.
        FHandle = FControl->Handle();
        FScrollbar->SetPosition(FHandle);
        break;
    // Both can move the thumb without a size or paint message, so the overlay is repainted at
    // once.
    case SBM_SETSCROLLINFO:
    case CN_VSCROLL: FScrollbar->Repaint(); break;
    case CM_VISIBLECHANGED:
        if (message.WParam == 0)
            FScrollbar->HideScrollbar();
        else
            FScrollbar->SetPosition(FHandle);
        break;
    default: TSkinControl::AfterProc(message);
    }
}

void TSkinScControl::DrawControl(HDC, const TRect&) {
    if (FScrollbar) FScrollbar->Repaint();
}

void TSkinScControl::SkinChange() {
    ForgetPictures({FScrollbar});
    TSkinControl::SkinChange();
}

void TSkinScControl::Unsubclass() {
    TSkinControl::Unsubclass();
    if (FStatus != 6) FreeOverlay(FScrollbar);
}
