/*
 * Turns mouse, keyboard, action and group events into one button state, from which the drawing
 * code picks colours, glyph effect and frame. Three flags stand behind that state: FMouseInside
 * for hovering, FPressing for a mouse button held since MouseDown, and FDown for the lasting
 * position of a grouped button. Messages arrive through Dispatch, the handlers update the flags
 * and call Set_ButtonState, and then ask for a repaint themselves. Changes to the group go out
 * through GroupUpdateStatus and come in through CMButtonPressed.
 */
#include "widgets/win32/ShineSpeedButton.h"

#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/ActionList.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Label.h"
#include "framework/ui/WinControl.h"

using enum T_ShineButtonState;

namespace {
// In these lists a name's position, counted from 0, is its ordinal, and the defaults in the
// property table use those ordinals: the 5 given for ActiveImage picks aiFrameLight, the 1 for
// FrameType picks ftNormalFrame. Reordering a list changes what those defaults mean.
constexpr const char* FrameTypeNames[] = {"ftFlatFrame", "ftNormalFrame", "ftEnclosedFrame"};
constexpr const char* ActiveImageNames[] = {"aiNoLight",   "aiXorLight",   "aiHalfLight",    "aiQuaterLight",
                                            "aiAddLight",  "aiFrameLight", "aiFrameLight2",  "aiMaskLight"};
constexpr const char* DecorationImageNames[] = {"diDefault", "diGrayscale", "diAlphaHalfTrans", "diAlphaQuaterTrans",
                                                "diMaskTrans"};
constexpr const char* LayoutNames[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
constexpr TTypeInfo FrameTypeInfo = EnumTypeInfo("TFrameType", FrameTypeNames);
constexpr TTypeInfo ActiveImageInfo = EnumTypeInfo("TActiveImageType", ActiveImageNames);
constexpr TTypeInfo DecorationImageInfo = EnumTypeInfo("TDecorationImageType", DecorationImageNames);
constexpr TTypeInfo LayoutInfo = EnumTypeInfo("TButtonLayout", LayoutNames);
constexpr TTypeInfo ColorsRef = ClassTypeInfo("TShineBtnColors", &TShineBtnColors::StaticClass);
constexpr TTypeInfo FontRef = ClassTypeInfo("TFont", &TFont::StaticClass);
constexpr TTypeInfo BitmapRef = ClassTypeInfo("TBitmap", &TBitmap::StaticClass);
constexpr int HoverPollMs = 200;

bool Pressed(T_ShineButtonState s) { return s == _sbsActiveDown || s == _sbsDown; }
}  // namespace

// Exchanges the red and blue bytes, as TColor keeps red lowest and a 32-bit pixel keeps blue
// lowest: 0x0000FF becomes 0xFF0000, and green stays where it is. ColorToRGB comes first so that
// system colours such as clBtnFace are resolved to real ones. The top byte of the result is 0, as
// the glyph code expects.
std::uint32_t SwapColorRB(TColor color) {
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color));
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

TShiftState CurrentShiftState() {
    TShiftState shift;
    // The high bit of GetKeyState says that the key is held; the low bit is only its toggle state
    // and must be masked out.
    auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    if (down(VK_SHIFT)) shift.Include(TShiftStateFlag::ssShift);
    if (down(VK_MENU)) shift.Include(TShiftStateFlag::ssAlt);
    if (down(VK_CONTROL)) shift.Include(TShiftStateFlag::ssCtrl);
    if (down(VK_LBUTTON)) shift.Include(TShiftStateFlag::ssLeft);
    if (down(VK_RBUTTON)) shift.Include(TShiftStateFlag::ssRight);
    if (down(VK_MBUTTON)) shift.Include(TShiftStateFlag::ssMiddle);
    return shift;
}

const TClassInfo& TShineSpeedButton::StaticClass() {
    using C = TShineSpeedButton;
    // SetDown does nothing while the group index is 0, so GroupIndex has to be set before Down;
    // the table lists them in that order.
    static const TPropInfo props[] = {
        Property<&TControl::Caption, &TControl::SetCaption>("Caption", TypeInfos::String),
        Property<&C::GroupIndex, &C::SetGroupIndex>("GroupIndex", TypeInfos::Integer, 0),
        Property<&C::ShowAccelChar, &C::SetShowAccelChar>("ShowAccelChar", TypeInfos::Boolean, 1),
        Property<&C::Alignment, &C::SetAlignment>("Alignment", TypeInfos::Alignment, 2),
        Property<&C::AlMargin, &C::SetAlMargin>("AlMargin", TypeInfos::Integer, -1),
        Property<&C::Down, &C::SetDown>("Down", TypeInfos::Boolean, 0),
        Property<&C::ActionCheckedDown, &C::SetActionCheckedDown>("ActionCheckedDown", TypeInfos::Boolean, 0),
        Property<&C::ClickDownHook, &C::SetClickDownHook>("ClickDownHook", TypeInfos::Boolean, 0),
        Property<&C::AccelCharDown, &C::SetAccelCharDown>("AccelCharDown", TypeInfos::Boolean, 0),
        Property<&C::FrameType, &C::SetFrameType>("FrameType", FrameTypeInfo, 1),
        Property<&C::Transparent, &C::SetTransparent>("Transparent", TypeInfos::Boolean, 0),
        Property<&C::ActiveFrame, &C::SetActiveFrame>("ActiveFrame", TypeInfos::Boolean, 1),
        Property<&C::UpFrame, &C::SetUpFrame>("UpFrame", TypeInfos::Boolean, 1),
        Property<&C::DownFrame, &C::SetDownFrame>("DownFrame", TypeInfos::Boolean, 1),
        Property<&C::ActiveImage, &C::SetActiveImage>("ActiveImage", ActiveImageInfo, 5),
        Property<&C::UpImage, &C::SetUpImage>("UpImage", DecorationImageInfo, 0),
        Property<&C::DownImage, &C::SetDownImage>("DownImage", DecorationImageInfo, 0),
        Property<&C::DisabledImage, &C::SetDisabledImage>("DisabledImage", DecorationImageInfo, 0),
        Property<&C::DisabledHighlight, &C::SetDisabledHighlight>("DisabledHighlight", TypeInfos::Color, clBtnHighlight),
        Property<&C::DisabledShadow, &C::SetDisabledShadow>("DisabledShadow", TypeInfos::Color, clBtnShadow),
        Property<&C::ActiveColors, &C::SetActiveColors>("ActiveColors", ColorsRef),
        Property<&C::ActiveColorsEnabled, &C::SetActiveColorsEnabled>("ActiveColorsEnabled", TypeInfos::Boolean, 0),
        Property<&C::Colors, &C::SetColors>("Colors", ColorsRef),
        Property<&C::PressedColors, &C::SetPressedColors>("PressedColors", ColorsRef),
        Property<&C::ShineColor, &C::SetShineColor>("ShineColor", TypeInfos::Color, clYellow),
        Property<&C::FontHighlight, &C::SetFontHighlight>("FontHighlight", TypeInfos::Color, clNone),
        Property<&C::FontShadow, &C::SetFontShadow>("FontShadow", TypeInfos::Color, clNone),
        Property<&C::ActiveFont, &C::SetActiveFont>("ActiveFont", FontRef),
        Property<&C::AllowAllUp, &C::SetAllowAllUp>("AllowAllUp", TypeInfos::Boolean, 0),
        Property<&C::Layout, &C::SetLayout>("Layout", LayoutInfo, 0),
        Property<&C::Margin, &C::SetMargin>("Margin", TypeInfos::Integer, -1),
        Property<&C::Spacing, &C::SetSpacing>("Spacing", TypeInfos::Integer, 4),
        Property<&C::Glyph, &C::SetGlyph>("Glyph", BitmapRef),
        Property<&C::OnMouseEnter, &C::OnMouseEnter>("OnMouseEnter", TypeInfos::MouseMoveEvent),
        Property<&C::OnMouseLeave, &C::OnMouseLeave>("OnMouseLeave", TypeInfos::MouseMoveEvent),
    };
    static const TClassInfo info = ClassInfoOf<TShineSpeedButton>("TShineSpeedButton", &TGraphicControl::StaticClass(), props);
    return info;
}

TShineSpeedButton::TShineSpeedButton(TComponent* owner)
    : TGraphicControl(owner),
      FColors(std::make_unique<TShineBtnColors>(clBtnFace)),
      FActiveColors(std::make_unique<TShineBtnColors>(clHighlightText)),
      FPressedColors(std::make_unique<TShineBtnColors>(clBtnHighlight)),
      FActiveFont(std::make_unique<TFont>()),
      FGlyph(std::make_unique<TBitmap>()),
      FActiveButtonTimer(std::make_unique<TTimer>(nullptr)) {
    // The three colour sets and the active font share one handler, so changing a colour inside a
    // set reaches the button just as replacing the whole set does.
    const TNotifyEvent changed = TNotifyEvent::Of<&TShineSpeedButton::FontsAndColorsOnChange>(this);
    FColors->OnChange = changed;
    FActiveColors->OnChange = changed;
    FPressedColors->OnChange = changed;
    FActiveFont->SetColor(clHighlight);
    FActiveFont->OnChange = changed;
    Font()->SetColor(clBtnText);
    FGlyph->SetTransparentColor(clOlive);
    FGlyph->OnChange = TNotifyEvent::Of<&TShineSpeedButton::GlyphOnChange>(this);
    // The timer rests until MouseEnter starts it. It is created without an owner, as the
    // unique_ptr already holds it.
    FActiveButtonTimer->SetEnabled(false);
    FActiveButtonTimer->SetInterval(HoverPollMs);
    FActiveButtonTimer->SetOnTimer(TNotifyEvent::Of<&TShineSpeedButton::ActiveButtonTimerOnTimer>(this));
    // csCaptureMouse keeps moves and the release coming while a press is dragged off the button,
    // which MouseMove and MouseUp depend on. csOpaque matches the initial opaque look and is kept
    // in step by SetTransparent.
    SetControlStyle(TControlStyle{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csOpaque,
                                  TControlStyleFlag::csDoubleClicks});
    SetBounds(Left(), Top(), 25, 25);
    SetCaption("");
}

TShineSpeedButton::~TShineSpeedButton() {
    Destroying();
    // Stopped before the members go, so that no tick calls into a button being destroyed.
    FActiveButtonTimer->SetEnabled(false);
}

// ---- properties

void TShineSpeedButton::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    // csOpaque promises that the button covers its whole area. It must go when the button turns
    // transparent, because Paint then draws directly over the background and needs it to be there.
    TControlStyle style = ControlStyle();
    if (value) style.Exclude(TControlStyleFlag::csOpaque);
    else style.Include(TControlStyleFlag::csOpaque);
    SetControlStyle(style);
    Invalidate();
}

void TShineSpeedButton::SetActiveColorsEnabled(bool value) {
    FActiveColorsEnabled = value;
    Invalidate();
}

void TShineSpeedButton::SetFontHighlight(TColor value) {
    FFontHighlight = value;
    Invalidate();
}

void TShineSpeedButton::SetFontShadow(TColor value) {
    FFontShadow = value;
    Invalidate();
}

void TShineSpeedButton::SetActiveFont(TFont* value) {
    // Null is ignored, since ImageDraw needs an active font to assign from.
    if (!value) return;
    FActiveFont->Assign(value);
    Invalidate();
}

void TShineSpeedButton::SetGlyph(TBitmap* value) {
    // The handler is taken off while the picture is replaced and then called once by hand, so the
    // conversion runs on the finished bitmap. The value is copied by Assign, so the caller keeps
    // its own. Null empties the glyph, which leaves nothing to convert.
    const TNotifyEvent onChange = FGlyph->OnChange;
    FGlyph->OnChange.Clear();
    if (value) FGlyph->Assign(value);
    else FGlyph->SetHandle(nullptr);
    FGlyph->OnChange = onChange;
    if (value) GlyphOnChange(nullptr);
    Invalidate();
}

// Drawing reads 32-bit pixels (top byte clear) or one-bit ones, never anything else.
void TShineSpeedButton::GlyphOnChange(TObject*) {
    // One-bit glyphs are left alone because they get their colours from the control and its font
    // at each paint. The handler is detached during the conversion, as a change of format could
    // otherwise call it again from within.
    if (!FGlyph->Empty() && FGlyph->PixelFormat() != TPixelFormat::pf1bit) {
        const TNotifyEvent onChange = FGlyph->OnChange;
        FGlyph->OnChange.Clear();
        FGlyph->SetPixelFormat(TPixelFormat::pf32bit);
        for (int y = 0; y < FGlyph->Height(); ++y) {
            auto* row = static_cast<std::uint32_t*>(FGlyph->ScanLine(y));
            for (int x = 0; x < FGlyph->Width(); ++x) row[x] &= 0x00FFFFFF;
        }
        FGlyph->OnChange = onChange;
    }
    Invalidate();
}

// ---- states

void TShineSpeedButton::Set_ButtonState(T_ShineButtonState state) {
    // Stores the state before telling OnButtonState, and says nothing if it is unchanged. It does
    // not repaint: Paint calls it too, and other callers choose between Repaint and Invalidate.
    if (state == FButtonState) return;
    FButtonState = state;
    OnButtonState(this);
}

void TShineSpeedButton::ButtonStateActiveChange(T_ShineButtonState state) {
    if (state == FButtonState) return;
    Set_ButtonState(state);
    Repaint();
}

// OnMouseEnter fires in any case, but the button lights up only if it is enabled, not already
// hovered, and no window of this thread has captured the mouse, so dragging from another control
// across it changes nothing. The timer then watches for the pointer leaving.
void TShineSpeedButton::MouseEnter(TShiftState shift, int x, int y) {
    OnMouseEnter(this, shift, x, y);
    if (FMouseInside || !Enabled() || GetCapture()) return;
    FMouseInside = true;
    if (FButtonState == _sbsUp) Set_ButtonState(_sbsActiveUp);
    else if (FButtonState == _sbsDown) Set_ButtonState(_sbsActiveDown);
    Repaint();
    FActiveButtonTimer->SetEnabled(true);
}

// During a press the hover state is left as it is, because MouseUp settles it afterwards through
// UpdateTracking. Otherwise each active state falls back to its resting partner, so a grouped
// button that is down stays down.
void TShineSpeedButton::MouseLeave(TShiftState shift, int x, int y) {
    OnMouseLeave(this, shift, x, y);
    if (!FMouseInside || !Enabled() || FPressing) return;
    FActiveButtonTimer->SetEnabled(false);
    FMouseInside = false;
    if (FButtonState == _sbsActiveUp) Set_ButtonState(_sbsUp);
    else if (FButtonState == _sbsActiveDown) Set_ButtonState(_sbsDown);
    Repaint();
}

void TShineSpeedButton::CMMouseEnter(TMessage& message) {
    TGraphicControl::Dispatch(message);
    // The position comes from the cursor and not from the message, since UpdateTracking sends this
    // message with both parameters 0.
    POINT p;
    GetCursorPos(&p);
    const TPoint at = ScreenToClient({p.x, p.y});
    MouseEnter(CurrentShiftState(), at.X, at.Y);
}

void TShineSpeedButton::CMMouseLeave(TMessage& message) {
    TGraphicControl::Dispatch(message);
    POINT p;
    GetCursorPos(&p);
    const TPoint at = ScreenToClient({p.x, p.y});
    MouseLeave(CurrentShiftState(), at.X, at.Y);
}

// The safety net for a pointer that left without the leave reaching the button.
void TShineSpeedButton::ActiveButtonTimerOnTimer(TObject*) {
    // Polling ends in the cases where MouseLeave would do nothing anyway; the next successful
    // MouseEnter starts it again.
    if (!FMouseInside || !Enabled() || FPressing) {
        FActiveButtonTimer->SetEnabled(false);
        return;
    }
    POINT p;
    GetCursorPos(&p);
    const TPoint at = ScreenToClient({p.x, p.y});
    if (at.X >= 0 && at.Y >= 0 && at.X < ClientWidth() && at.Y < ClientHeight()) return;
    MouseLeave(CurrentShiftState(), at.X, at.Y);
}

void TShineSpeedButton::UpdateTracking() {
    if (!Enabled() || !Parent()) return;
    POINT p;
    GetCursorPos(&p);
    const TPoint local = Parent()->ScreenToClient({p.x, p.y});
    TControl* under = Parent()->ControlAtPos(local, false);
    // The flag is deliberately set to the opposite of the truth. MouseEnter returns early if the
    // pointer already counts as inside and MouseLeave if it does not, so this gets the message
    // past that check, and the handler then sets the flag right. With the pointer on the button it
    // is first false, then CM_MOUSEENTER makes it true.
    FMouseInside = under != this;
    Perform(FMouseInside ? CM_MOUSELEAVE : CM_MOUSEENTER, 0, 0);
}

// ---- pressing

void TShineSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    // Only the left button starts a press. FPressing, set below, is what lets MouseMove and
    // MouseUp treat later events as part of it.
    if (button != TMouseButton::mbLeft || !Enabled()) return;
    Set_ButtonState(_sbsActiveDown);
    if (!FDown) Invalidate();
    FPressing = true;
}

void TShineSpeedButton::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!FPressing) {
        // Catches an enter that was missed or refused, for instance while another control held the
        // capture.
        if (!FMouseInside) UpdateTracking();
        return;
    }
    const bool inside = x > 0 && x < ClientWidth() && y > 0 && y < ClientHeight();
    // Dragging off the button shows how it would rest if released there, up or, for a grouped
    // button that is down, down; dragging back shows it pressed again.
    const T_ShineButtonState state = inside ? _sbsActiveDown : FDown ? _sbsDown : _sbsUp;
    if (state != FButtonState) {
        Set_ButtonState(state);
        Invalidate();
    }
}

// Without a group the button springs back up. In a group a release inside flips FDown, though
// SetDown refuses to let a down button up unless FAllowAllUp is set, so it then simply stays down.
// A release outside leaves FDown alone and restores the look that belongs to it.
void TShineSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    if (!FPressing) return;
    const bool inside = x >= 0 && x < ClientWidth() && y >= 0 && y < ClientHeight();
    if (FGroupIndex == 0) {
        Set_ButtonState(_sbsUp);
        // Forgetting the hover here is harmless to the look, since UpdateTracking at the end finds
        // the pointer afresh.
        FMouseInside = false;
        FDown = false;
        if (inside) Repaint();
    } else if (inside) {
        SetDown(!FDown);
        if (FDown) Repaint();
    } else {
        Set_ButtonState(FDown ? _sbsActiveDown : _sbsActiveUp);
        Repaint();
    }
    // Must be cleared before UpdateTracking, because MouseLeave ignores a button that is still
    // being pressed. The click comes after the state and FDown are settled, so its handler reads
    // the final values.
    FPressing = false;
    if (inside) Click();
    UpdateTracking();
}

void TShineSpeedButton::Click() {
    if (!FClickDownHook) {
        TGraphicControl::Click();
        return;
    }
    // With FClickDownHook the button looks pressed for as long as the click handlers run, which
    // also makes a click from the keyboard visible. Repaint shows this before the handlers start;
    // Invalidate would only mark the button for painting later.
    const T_ShineButtonState saved = FButtonState;
    Set_ButtonState(_sbsActiveDown);
    Repaint();
    TGraphicControl::Click();
    Set_ButtonState(saved);
    Repaint();
}

void TShineSpeedButton::WMLButtonDblClk(TMessage& message) {
    TGraphicControl::Dispatch(message);
    if (Pressed(FButtonState)) DblClick();
}

void TShineSpeedButton::CMEnabledChanged(TMessage& message) {
    TGraphicControl::Dispatch(message);
    // A change of Enabled in either direction lets the button up, whether or not it belongs to a
    // group.
    FDown = false;
    Set_ButtonState(Enabled() ? _sbsUp : _sbsDisableUp);
    Invalidate();
}

void TShineSpeedButton::CMDialogChar(TMessage& message) {
    if (FShowAccelChar && IsAccel(static_cast<unsigned>(message.WParam), Caption()) && Enabled() && Visible() && Parent() &&
        Parent()->Showing()) {
        // The toggle comes before Click so that the handler sees the new position; it has no
        // effect on a button without a group. The result of 1 marks the key as used, and the
        // message is not passed on to the base class.
        if (FAccelCharDown) SetDown(!FDown);
        Click();
        message.Result = 1;
        return;
    }
    TGraphicControl::Dispatch(message);
}

// ---- groups

void TShineSpeedButton::SetDown(bool value) {
    // A button outside a group has no lasting down position, so the call is ignored there. In both
    // branches below FDown is stored before GroupUpdateStatus, which passes the new value on to
    // the group.
    if (value == FDown || FGroupIndex == 0) return;
    if (FAllowAllUp) {
        FDown = value;
        GroupUpdateStatus(FGroupIndex);
        Set_ButtonState(value ? _sbsDown : _sbsUp);
        Repaint();
        return;
    }
    if (!value) return;  // only another button of the group lets a down one up
    FDown = true;
    GroupUpdateStatus(FGroupIndex);
    Set_ButtonState(_sbsDown);
    Repaint();
}

void TShineSpeedButton::SetAllowAllUp(bool value) {
    if (value == FAllowAllUp) return;
    FAllowAllUp = value;
    // The group shares this setting: each member that hears the broadcast copies it in
    // CMButtonPressed.
    GroupUpdateStatus(FGroupIndex);
}

void TShineSpeedButton::SetGroupIndex(int value) {
    if (value == FGroupIndex) return;
    // GroupUpdateStatus stores the index itself before it broadcasts.
    GroupUpdateStatus(value);
}

// The framework's speed buttons of the group hear this button as one of their own: a
// temporary speed button with this button's group state tells them.
void TShineSpeedButton::GroupUpdateStatus(int index) {
    // Stored ahead of the early return, because SetGroupIndex relies on this line even when the
    // button has no parent. Index 0 means no group, and without a parent there are no siblings to
    // tell.
    FGroupIndex = index;
    if (index == 0 || !Parent()) return;
    // The speed button announces itself on each change of its group state: its group, then,
    // when this button is down, its going down.
    auto broadcaster = std::make_unique<TSpeedButton>(this);
    // Recorded before the temporary button gets a parent and starts to announce itself, so that
    // CMButtonPressed can tell this button's own broadcast from another's. Without that check a
    // button going down would hear its own message and let itself up again.
    FGroupBroadcaster = broadcaster.get();
    broadcaster->SetVisible(false);
    broadcaster->SetParent(Parent());
    // The setting goes in before the group index, so it is already right when the first
    // announcement is heard. FDown follows last, as it needs the group.
    broadcaster->SetAllowAllUp(FAllowAllUp);
    broadcaster->SetGroupIndex(FGroupIndex);
    broadcaster->SetDown(FDown);
    broadcaster->SetParent(nullptr);
    broadcaster.reset();
    // Cleared only after the temporary button is gone, so anything it sends while being removed is
    // still recognised.
    FGroupBroadcaster = nullptr;
}

void TShineSpeedButton::CMButtonPressed(TMessage& message) {
    if (static_cast<int>(message.WParam) != FGroupIndex) return;
    auto* sender = reinterpret_cast<TSpeedButton*>(message.LParam);
    // The sender may be a real speed button or the temporary one of another shining button; both
    // are TSpeedButton, so the same code serves for either.
    if (!sender || sender == FGroupBroadcaster) return;
    // When another member goes down this one comes up, which keeps at most one down. A sender that
    // is up changes only the shared setting.
    if (sender->Down() && FDown) {
        FDown = false;
        Set_ButtonState(_sbsUp);
        Invalidate();
    }
    // Written straight to the field, since SetAllowAllUp would broadcast again and set the members
    // answering each other.
    FAllowAllUp = sender->AllowAllUp();
}

// ---- actions

bool TShineSpeedButton::ActionDown(bool& checked) const {
    // Reports false, and leaves checked untouched, if there is no action or it belongs to no list;
    // callers set checked beforehand.
    auto* action = dynamic_cast<TCustomAction*>(Action());
    if (!action || !action->ActionList()) return false;
    checked = action->Checked();
    return true;
}

void TShineSpeedButton::ActionChange(TBasicAction* sender, bool checkDefaults) {
    TGraphicControl::ActionChange(sender, checkDefaults);
    auto* action = dynamic_cast<TCustomAction*>(sender);
    if (!action) return;
    TCustomActionList* list = action->ActionList();
    TImageList* images = list ? list->Images() : nullptr;
    // The action's image only fills an empty glyph, so a picture assigned to the button has
    // precedence. An index outside the list, such as -1, is skipped.
    if (FGlyph->Empty() && images && action->ImageIndex() >= 0 && action->ImageIndex() < images->Count()) {
        TBitmap picture;
        picture.SetPixelFormat(TPixelFormat::pf32bit);
        picture.SetSize(images->Width(), images->Height());
        // The ground is filled first so that pixels the image leaves out have one known colour
        // instead of leftover contents.
        picture.Canvas()->Brush()->SetColor(clFuchsia);
        picture.Canvas()->FillRect({0, 0, images->Width(), images->Height()});
        images->Draw(picture.Canvas(), 0, 0, action->ImageIndex());
        // SetGlyph copies the picture, so the local bitmap may end with this block.
        SetGlyph(&picture);
    }
    bool checked = false;
    if (FActionCheckedDown && ActionDown(checked)) SetDown(checked);
}

void TShineSpeedButton::SetActionCheckedDown(bool value) {
    if (value == FActionCheckedDown) return;
    FActionCheckedDown = value;
    bool checked = false;
    // Takes over the action's present state at once instead of waiting for its next change.
    // SetDown's rules still hold, so this needs a group index other than 0.
    if (value && ActionDown(checked)) SetDown(checked);
}

void TShineSpeedButton::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TShineSpeedButton> table[] = {
        {WM_LBUTTONDBLCLK, &TShineSpeedButton::WMLButtonDblClk},
        {CM_ENABLEDCHANGED, &TShineSpeedButton::CMEnabledChanged},
        {CM_DIALOGCHAR, &TShineSpeedButton::CMDialogChar},
        {CM_FONTCHANGED, &TShineSpeedButton::CMInvalidate},
        {CM_TEXTCHANGED, &TShineSpeedButton::CMInvalidate},
        {CM_SYSCOLORCHANGE, &TShineSpeedButton::CMInvalidate},
        {CM_MOUSEENTER, &TShineSpeedButton::CMMouseEnter},
        {CM_MOUSELEAVE, &TShineSpeedButton::CMMouseLeave},
        {CM_BUTTONPRESSED, &TShineSpeedButton::CMButtonPressed},
    };
    // Messages outside the table go to the base class. Handlers that also want the default
    // treatment call TGraphicControl::Dispatch by its full name; a plain Dispatch would come back
    // here and recurse without end.
    if (!DispatchTo(this, table, message)) TGraphicControl::Dispatch(message);
}

void RegisterShineSpeedButtonClasses() {
    RegisterClasses({&TShineSpeedButton::StaticClass(), &TShineBtnColors::StaticClass()});
}
