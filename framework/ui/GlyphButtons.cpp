/*
 * Two kinds of button share TButtonGlyph, which lays out and draws a picture with a caption. The
 * speed button has no window: its mouse methods keep FPressed, FMouseInside and FDown, Paint reads
 * them, and buttons of a group keep in step by sending CM_BUTTONPRESSED to their siblings. The
 * bitmap button is a system button switched to owner drawing, so CNDrawItem takes pressing, focus
 * and disabling from the flags the system passes. Both reduce their condition to a TButtonState
 * before calling TButtonGlyph::Draw.
 */
#include "framework/ui/GlyphButtons.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/Form.h"
#include "framework/ui/GdiObjects.h"

namespace {
constexpr const char* ButtonLayoutNames[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
constexpr const char* ButtonStateNames[] = {"bsUp", "bsDisabled", "bsDown", "bsExclusive"};
constexpr const char* BitBtnKindNames[] = {"bkCustom", "bkOK",    "bkCancel", "bkHelp",   "bkYes", "bkNo",
                                           "bkClose",  "bkAbort", "bkRetry",  "bkIgnore", "bkAll"};

// What choosing a kind sets on a button. With mrNone the button gives no modal result; bkClose
// closes its form through TBitBtn::Click instead.
struct TKindLook {
    const char* Caption;
    TModalResult Result;
};
// The captions and modal results of the kinds after bkCustom.
constexpr TKindLook KindLooks[] = {{"OK", mrOk},        {"Cancel", mrCancel}, {"&Help", mrNone},  {"&Yes", mrYes},
                                   {"&No", mrNo},       {"&Close", mrNone},   {"Abort", mrAbort}, {"&Retry", mrRetry},
                                   {"&Ignore", mrIgnore}, {"&All", mrAll}};
}  // namespace
namespace TypeInfos {
constexpr TTypeInfo ButtonLayout = EnumTypeInfo("TButtonLayout", ButtonLayoutNames);
constexpr TTypeInfo ButtonState = EnumTypeInfo("TButtonState", ButtonStateNames);
constexpr TTypeInfo BitBtnKind = EnumTypeInfo("TBitBtnKind", BitBtnKindNames);
constexpr TTypeInfo BitmapRef = ClassTypeInfo("TBitmap", &TBitmap::StaticClass);
}  // namespace TypeInfos

// ---- glyph

TButtonGlyph::TButtonGlyph() : FGlyph(std::make_unique<TBitmap>()) {}

// Measures picture and caption, treats them as one block along the axis of `layout`, and centres
// each on the other axis. Positions are worked out relative to `rect`, whose corner is added when
// drawing.
void TButtonGlyph::Draw(HDC dc, const TRect& rect, const std::string& caption, TButtonLayout layout, int margin,
                        int spacing, TButtonState state, HFONT font, TColor textColor) const {
    const bool hasGlyph = !FGlyph->Empty();
    // The bitmap holds its images side by side in equal widths, so FNumGlyphs must be at least 1
    // here. A bitmap 32 wide with 2 images gives 16 each.
    const int glyphWidth = hasGlyph ? FGlyph->Width() / FNumGlyphs : 0;
    const int glyphHeight = hasGlyph ? FGlyph->Height() : 0;
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT textRect{0, 0, rect.Width(), 0};
    // DT_CALCRECT only measures; as the rectangle starts at 0, 0, its right and bottom are the
    // width and height of the text.
    if (!caption.empty()) DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &textRect, DT_CALCRECT | DT_SINGLELINE);
    const int textWidth = caption.empty() ? 0 : textRect.right, textHeight = caption.empty() ? 0 : textRect.bottom;
    // The gap counts only when there are two things to separate.
    if (!hasGlyph || caption.empty()) spacing = 0;
    const bool horizontal = layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
    const int total = horizontal ? glyphWidth + spacing + textWidth : glyphHeight + spacing + textHeight;
    const int room = horizontal ? rect.Width() : rect.Height();
    // A negative margin centres the block. With a room of 75, a glyph of 16, a gap of 4 and a text
    // of 30, the total is 50, the start 12, and blGlyphLeft puts the text at 32.
    const int start = margin >= 0 ? margin : (room - total) / 2;
    TPoint glyphAt, textAt;
    // A pressed or held button moves its contents one pixel right and down.
    const int shift = state == TButtonState::bsDown || state == TButtonState::bsExclusive ? 1 : 0;
    switch (layout) {
        case TButtonLayout::blGlyphLeft:
            glyphAt = {start, (rect.Height() - glyphHeight) / 2};
            textAt = {start + glyphWidth + spacing, (rect.Height() - textHeight) / 2};
            break;
        case TButtonLayout::blGlyphRight:
            // Here the margin counts from the far edge. With the sizes above and a margin of 5,
            // the text starts at 20 and the glyph at 54, ending at 70, 5 short of the edge.
            textAt = {room - start - total, (rect.Height() - textHeight) / 2};
            glyphAt = {textAt.X + textWidth + spacing, (rect.Height() - glyphHeight) / 2};
            break;
        case TButtonLayout::blGlyphTop:
            glyphAt = {(rect.Width() - glyphWidth) / 2, start};
            textAt = {(rect.Width() - textWidth) / 2, start + glyphHeight + spacing};
            break;
        case TButtonLayout::blGlyphBottom:
            textAt = {(rect.Width() - textWidth) / 2, room - start - total};
            glyphAt = {(rect.Width() - glyphWidth) / 2, textAt.Y + textHeight + spacing};
            break;
    }
    if (hasGlyph) {
        int image = static_cast<int>(state);
        // The state picks the image by its number, and a short strip falls back. With three images
        // bsExclusive uses the one for bsDown; with two, bsDisabled has its own and bsDown shares
        // the first.
        if (image >= FNumGlyphs) image = state == TButtonState::bsExclusive && FNumGlyphs > 2 ? 2 : 0;
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, FGlyph->Handle());
        // The bottom left pixel of the first image names the transparent colour for every image.
        const COLORREF transparent = GetPixel(source, 0, glyphHeight - 1);
        TransparentBlt(dc, rect.Left + glyphAt.X + shift, rect.Top + glyphAt.Y + shift, glyphWidth, glyphHeight, source,
                       image * glyphWidth, 0, glyphWidth, glyphHeight, transparent);
        // The bitmap is released before its context goes, as a bitmap can be selected into only
        // one context at a time.
        SelectObject(source, old);
        DeleteDC(source);
    }
    if (!caption.empty()) {
        SetBkMode(dc, TRANSPARENT);
        RECT r = Bounds(rect.Left + textAt.X + shift, rect.Top + textAt.Y + shift, textWidth, textHeight).ToRECT();
        if (state == TButtonState::bsDisabled) {
            // Disabled text looks engraved: a light copy one pixel right and down, then the shadow
            // colour over it at the proper place.
            OffsetRect(&r, 1, 1);
            SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
            DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DT_SINGLELINE);
            OffsetRect(&r, -1, -1);
            SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
        } else {
            SetTextColor(dc, ColorRef(textColor));
        }
        DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DT_SINGLELINE);
    }
    // Puts the caller's font back, which lets the callers delete theirs afterwards.
    SelectObject(dc, oldFont);
}

// ---- speed button

const TClassInfo& TSpeedButton::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp>("AllowAllUp", TypeInfos::Boolean, 0),
        Property<&TSpeedButton::Caption, &TSpeedButton::SetCaption>("Caption", TypeInfos::String),
        Property<&TSpeedButton::Down, &TSpeedButton::SetDown>("Down", TypeInfos::Boolean, 0),
        Property<&TSpeedButton::Flat, &TSpeedButton::SetFlat>("Flat", TypeInfos::Boolean, 0),
        Property<&TSpeedButton::Glyph, &TSpeedButton::SetGlyph>("Glyph", TypeInfos::BitmapRef),
        Property<&TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex>("GroupIndex", TypeInfos::Integer, 0),
        Property<&TSpeedButton::Layout, &TSpeedButton::SetLayout>("Layout", TypeInfos::ButtonLayout, 0),
        Property<&TSpeedButton::Margin, &TSpeedButton::SetMargin>("Margin", TypeInfos::Integer, -1),
        Property<&TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs>("NumGlyphs", TypeInfos::Integer, 1),
        Property<&TSpeedButton::Spacing, &TSpeedButton::SetSpacing>("Spacing", TypeInfos::Integer, 4),
    };
    static const TClassInfo info = ClassInfoOf<TSpeedButton>("TSpeedButton", &TGraphicControl::StaticClass(), props);
    return info;
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
    // MouseUp calls Click itself, once Down has changed, so the standard click events are switched
    // off.
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csClickEvents});
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetAllowAllUp(bool value) {
    FAllowAllUp = value;
    // Passes the new setting on, since the buttons of a group share one AllowAllUp.
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool value) {
    // A button outside a group cannot stay down.
    if (FGroupIndex == 0) value = false;
    if (value == FDown) return;
    if (FDown && !FAllowAllUp) return;  // in a group one stays down
    FDown = value;
    // Only going down needs telling; a button that comes up leaves the others as they are.
    if (value) UpdateExclusive();
    Invalidate();
}

void TSpeedButton::SetFlat(bool value) {
    FFlat = value;
    Invalidate();
}

void TSpeedButton::SetGlyph(TBitmap* value) {
    FGlyph.Glyph()->Assign(value);
    Invalidate();
}

void TSpeedButton::SetGroupIndex(int value) {
    FGroupIndex = value;
    // Joining a group while down raises the button that was down there, and the group takes over
    // this button's AllowAllUp.
    UpdateExclusive();
}

void TSpeedButton::SetLayout(TButtonLayout value) {
    FLayout = value;
    Invalidate();
}

void TSpeedButton::SetMargin(int value) {
    FMargin = value;
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int value) {
    FGlyph.SetNumGlyphs(value);
    Invalidate();
}

void TSpeedButton::SetSpacing(int value) {
    FSpacing = value;
    Invalidate();
}

// Tells the other buttons of the group that this one is down (and whether all may be up).
void TSpeedButton::UpdateExclusive() {
    if (FGroupIndex == 0 || !Parent()) return;
    // WParam carries the group and LParam the sender, which the receivers read back in
    // CMButtonPressed.
    TMessage message{CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex), reinterpret_cast<LPARAM>(this), 0};
    // Every sibling gets the message, whatever its class; the receiving speed buttons sort out by
    // group whether it concerns them.
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (Parent()->Controls(i) != this) Parent()->Controls(i)->WindowProc(message);
}

void TSpeedButton::CMButtonPressed(TMessage& message) {
    auto* sender = reinterpret_cast<TSpeedButton*>(message.LParam);
    if (static_cast<int>(message.WParam) != FGroupIndex || sender == this) return;
    if (sender->Down() && FDown) {
        // Set directly, because SetDown would refuse to raise the button in a group that must keep
        // one down.
        FDown = false;
        Invalidate();
    }
    // Copied even if the sender is up, as this is also how SetAllowAllUp reaches the group.
    FAllowAllUp = sender->AllowAllUp();
}

void TSpeedButton::Click() { TGraphicControl::Click(); }

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft || !Enabled()) return;
    // Down does not change yet. The button only looks pressed until MouseUp decides.
    FPressed = true;
    Invalidate();
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!FPressed) return;
    // Dragging off a pressed button raises it and dragging back presses it again; a repaint is
    // needed only when the pointer crosses the edge.
    const bool inside = ClientRect().Contains({x, y});
    if (inside != FMouseInside) {
        FMouseInside = inside;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    if (!FPressed || button != TMouseButton::mbLeft) return;
    // Cleared before Click, so a handler that causes a repaint no longer sees the button as
    // pressed.
    FPressed = false;
    const bool inside = ClientRect().Contains({x, y});
    if (inside) {
        // Down settles before Click, so a handler reads the new value. A button already down comes
        // up only if the group allows all up, but Click runs in either case. Releasing outside
        // changes nothing and raises no click.
        if (FGroupIndex != 0) {
            if (!FDown) SetDown(true);
            else if (FAllowAllUp) SetDown(false);
        }
        Click();
    }
    Invalidate();
}

void TSpeedButton::CMMouseEnter(TMessage& message) {
    FMouseInside = true;
    // Only a flat button looks different under the pointer.
    if (FFlat) Invalidate();
    // Names the base class on purpose: the virtual Dispatch would find this handler in the table
    // again and never end.
    TGraphicControl::Dispatch(message);
}

void TSpeedButton::CMMouseLeave(TMessage& message) {
    FMouseInside = false;
    if (FFlat) Invalidate();
    TGraphicControl::Dispatch(message);
}

void TSpeedButton::CMTextChanged(TMessage&) { Invalidate(); }

void TSpeedButton::Paint() {
    HDC dc = Canvas()->Handle();
    RECT r = ClientRect().ToRECT();
    // A press shows only while the pointer is over the button, but a held button stays sunken
    // wherever the pointer is.
    const bool pushed = FDown || (FPressed && FMouseInside);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (FDown && !FPressed) {
        // Held down: the face is dithered as the system shows a checked button.
        HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_3DLIGHT));
        RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        FillRect(dc, &inner, brush);
        DeleteObject(brush);
    }
    if (!FFlat) DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    else if (pushed) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    else if (FMouseInside && Enabled()) DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    // Disabled wins over the rest. A held button shows bsExclusive at rest and bsDown while it is
    // pressed again.
    TButtonState state = TButtonState::bsUp;
    if (!Enabled()) state = TButtonState::bsDisabled;
    else if (FDown && !FPressed) state = TButtonState::bsExclusive;
    else if (pushed) state = TButtonState::bsDown;
    // Starts null so that FontHandleOf has nothing to delete; the font lives for this one
    // painting.
    HFONT font = nullptr;
    FontHandleOf(*Font(), font);
    FGlyph.Draw(dc, ClientRect(), Caption(), FLayout, FMargin, FSpacing, state, font, Font()->Color());
    DeleteObject(font);
}

void TSpeedButton::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TSpeedButton> table[] = {
        {CM_BUTTONPRESSED, &TSpeedButton::CMButtonPressed},
        {CM_MOUSEENTER, &TSpeedButton::CMMouseEnter},
        {CM_MOUSELEAVE, &TSpeedButton::CMMouseLeave},
        {CM_TEXTCHANGED, &TSpeedButton::CMTextChanged},
    };
    // Messages not handled by the table go on to the base class.
    if (!DispatchTo(this, table, message)) TGraphicControl::Dispatch(message);
}

// ---- bitmap button

const TClassInfo& TBitBtn::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TBitBtn::Glyph, &TBitBtn::SetGlyph>("Glyph", TypeInfos::BitmapRef),
        Property<&TBitBtn::Kind, &TBitBtn::SetKind>("Kind", TypeInfos::BitBtnKind, 0),
        Property<&TBitBtn::Layout, &TBitBtn::SetLayout>("Layout", TypeInfos::ButtonLayout, 0),
        Property<&TBitBtn::Margin, &TBitBtn::SetMargin>("Margin", TypeInfos::Integer, -1),
        Property<&TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs>("NumGlyphs", TypeInfos::Integer, 1),
        Property<&TBitBtn::Spacing, &TBitBtn::SetSpacing>("Spacing", TypeInfos::Integer, 4),
        Property<&TBitBtn::Style, &TBitBtn::SetStyle>("Style", TypeInfos::ButtonStyle, 0),
    };
    static const TClassInfo info = ClassInfoOf<TBitBtn>("TBitBtn", &TButton::StaticClass(), props);
    return info;
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

TBitBtn::~TBitBtn() {
    Destroying();
    // The window goes while this object is still a full TBitBtn, so messages sent during its
    // destruction can still reach the handlers here. The font follows, when no more drawing can
    // ask for it.
    DestroyHandle();
    if (FFont) DeleteObject(FFont);
}

void TBitBtn::CreateParams(TCreateParams& params) {
    TButton::CreateParams(params);
    // The button types share one field of the style and are not separate flags, so the old type is
    // cleared before BS_OWNERDRAW goes in.
    params.Style = (params.Style & ~static_cast<DWORD>(BS_TYPEMASK)) | BS_OWNERDRAW;
}

void TBitBtn::SetGlyph(TBitmap* value) {
    FGlyph.Glyph()->Assign(value);
    Invalidate();
}

void TBitBtn::SetKind(TBitBtnKind value) {
    // Setting the same kind again keeps a caption or result changed since.
    if (value == FKind) return;
    FKind = value;
    if (value == TBitBtnKind::bkCustom) return;
    // bkCustom has no row, hence the minus one: bkCancel is 2 and takes row 1, "Cancel" with
    // mrCancel.
    const TKindLook& look = KindLooks[static_cast<int>(value) - 1];
    SetCaption(look.Caption);
    SetModalResult(look.Result);
    // Yes answers Enter as OK does, and No answers Escape as Cancel does. The other kinds clear
    // both settings.
    SetDefault(value == TBitBtnKind::bkOK || value == TBitBtnKind::bkYes);
    SetCancel(value == TBitBtnKind::bkCancel || value == TBitBtnKind::bkNo);
}

void TBitBtn::SetStyle(TButtonStyle value) {
    FStyle = value;
    Invalidate();
}

void TBitBtn::Click() {
    // Found before the click handlers run, so a change they make to Kind or the parent does not
    // alter which form closes.
    TCustomForm* form = FKind == TBitBtnKind::bkClose ? GetParentForm(this) : nullptr;
    TButton::Click();
    if (form) form->Close();
}

void TBitBtn::SetLayout(TButtonLayout value) {
    FLayout = value;
    Invalidate();
}

void TBitBtn::SetMargin(int value) {
    FMargin = value;
    Invalidate();
}

void TBitBtn::SetNumGlyphs(int value) {
    FGlyph.SetNumGlyphs(value);
    Invalidate();
}

void TBitBtn::SetSpacing(int value) {
    FSpacing = value;
    Invalidate();
}

void TBitBtn::CNDrawItem(TMessage& message) {
    // The system passes the context, rectangle and state to draw with.
    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    RECT r = draw->rcItem;
    const bool pushed = draw->itemState & ODS_SELECTED;
    const bool focused = draw->itemState & ODS_FOCUS;
    if (FStyle == TButtonStyle::bsWin31) {
        TCanvas canvas;
        canvas.SetHandle(draw->hDC);
        DrawButtonFace(&canvas, TRect::From(r), 2, FStyle, true, pushed, Default() || focused);
        // The context belongs to the system, so the canvas lets go of it before it is destroyed.
        canvas.SetHandle(nullptr);
    } else {
        FillRect(draw->hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
        if (Default() || focused) {
            FrameRect(draw->hDC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            // The black frame takes the outermost pixel, and the edge moves inside it.
            InflateRect(&r, -1, -1);
        }
        DrawEdge(draw->hDC, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
    TButtonState state = TButtonState::bsUp;
    if (draw->itemState & ODS_DISABLED) state = TButtonState::bsDisabled;
    else if (pushed) state = TButtonState::bsDown;
    // Uses the full item rectangle, not the shrunken `r`, so the contents stay put when the black
    // frame comes or goes. FFont is remade on each drawing, which picks up font changes.
    FGlyph.Draw(draw->hDC, TRect::From(draw->rcItem), Caption(), FLayout, FMargin, FSpacing, state,
                FontHandleOf(*Font(), FFont), Font()->Color());
    if (focused) {
        RECT focus = draw->rcItem;
        // On a button of 75 by 25 the focus rectangle measures 67 by 17.
        InflateRect(&focus, -4, -4);
        DrawFocusRect(draw->hDC, &focus);
    }
    // Tells the system that the item has been drawn.
    message.Result = 1;
}

void TBitBtn::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TBitBtn> table[] = {
        {CN_DRAWITEM, &TBitBtn::CNDrawItem},
    };
    if (!DispatchTo(this, table, message)) TButton::Dispatch(message);
}
