/*
 * Gives controls their bounds, inherited look, text, mouse events and message handling. A message
 * sent with Perform goes through WindowProc to WndProc, which takes out drag messages and manages
 * the mouse capture, then to the table in Dispatch and, without an entry there, to DefaultHandler.
 * Setters such as SetColor and SetVisible store the value first and then perform a CM_ message, so
 * handlers see the new state. Moves and size changes meet in SetBounds, which applies the limits,
 * renews the anchor distances and asks for a realign. Setting a colour, font or hint flag directly
 * detaches it from the parent.
 */
#include "framework/ui/Control.h"

#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/Application.h"
#include "framework/ui/ControlActionLink.h"
#include "framework/ui/DockForm.h"
#include "framework/ui/Form.h"
#include "framework/ui/Mouse.h"
#include "framework/ui/Screen.h"
#include "framework/ui/WinControl.h"

namespace {

// A value taken from the parent counts as not stored; one of the control's own does.
bool IsColorStored(const TControl* c) { return !c->ParentColor(); }
bool IsFontStored(const TControl* c) { return !c->ParentFont(); }
bool IsShowHintStored(const TControl* c) { return !c->ParentShowHint(); }
bool IsBiDiModeStored(const TControl* c) { return !c->ParentBiDiMode(); }

// The macros keep the sign, which matters while the mouse is captured and leaves the control: a
// low word of 0xFFFB is x = -5, not 65531.
TPoint MessagePoint(const TMessage& m) { return {GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)}; }

}  // namespace

const TClassInfo& TControl::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TControl::Action, &TControl::SetAction>("Action", TypeInfos::BasicActionRef),
        Property<&TControl::Align, &TControl::SetAlign>("Align", TypeInfos::Align, 0),
        [] {
            // Entries with a storing condition are built by a lambda called on the spot, so
            // StoredFn can be set before the entry goes into the constant array.
            TPropInfo p = Property<&TControl::BiDiMode, &TControl::SetBiDiMode>("BiDiMode", TypeInfos::BiDiMode, 0);
            p.StoredFn = [](const TObject* o) { return IsBiDiModeStored(static_cast<const TControl*>(o)); };
            return p;
        }(),
        Property<&TControl::Anchors, &TControl::SetAnchors>("Anchors", TypeInfos::Anchors, 3),
        [] {
            TPropInfo p = Property<&TControl::Color, &TControl::SetColor>("Color", TypeInfos::Color);
            p.StoredFn = [](const TObject* o) { return IsColorStored(static_cast<const TControl*>(o)); };
            return p;
        }(),
        Property<&TControl::Constraints, &TControl::SetConstraints>("Constraints", TypeInfos::SizeConstraints),
        Property<&TControl::Cursor, &TControl::SetCursor>("Cursor", TypeInfos::Cursor, crDefault),
        Property<&TControl::DragCursor, &TControl::SetDragCursor>("DragCursor", TypeInfos::Cursor, crDrag),
        Property<&TControl::DragKind, &TControl::SetDragKind>("DragKind", TypeInfos::DragKind, 0),
        Property<&TControl::DragMode, &TControl::SetDragMode>("DragMode", TypeInfos::DragMode, 0),
        Property<&TControl::Enabled, &TControl::SetEnabled>("Enabled", TypeInfos::Boolean, 1),
        [] {
            TPropInfo p = Property<&TControl::Font, &TControl::SetFont>("Font", TypeInfos::Font);
            p.StoredFn = [](const TObject* o) { return IsFontStored(static_cast<const TControl*>(o)); };
            return p;
        }(),
        Property<&TControl::Height, &TControl::SetHeight>("Height", TypeInfos::Integer),
        Property<&TControl::Hint, &TControl::SetHint>("Hint", TypeInfos::String),
        Property<&TControl::Left, &TControl::SetLeft>("Left", TypeInfos::Integer),
        Property<&TControl::ParentBiDiMode, &TControl::SetParentBiDiMode>("ParentBiDiMode", TypeInfos::Boolean, 1),
        Property<&TControl::ParentColor, &TControl::SetParentColor>("ParentColor", TypeInfos::Boolean, 1),
        Property<&TControl::ParentFont, &TControl::SetParentFont>("ParentFont", TypeInfos::Boolean, 1),
        Property<&TControl::ParentShowHint, &TControl::SetParentShowHint>("ParentShowHint", TypeInfos::Boolean, 1),
        [] {
            TPropInfo p = Property<&TControl::ShowHint, &TControl::SetShowHint>("ShowHint", TypeInfos::Boolean, 0);
            p.StoredFn = [](const TObject* o) { return IsShowHintStored(static_cast<const TControl*>(o)); };
            return p;
        }(),
        Property<&TControl::Top, &TControl::SetTop>("Top", TypeInfos::Integer),
        Property<&TControl::Visible, &TControl::SetVisible>("Visible", TypeInfos::Boolean, 1),
        Property<&TControl::Width, &TControl::SetWidth>("Width", TypeInfos::Integer),
        Property<&TControl::OnCanResize, &TControl::OnCanResize>("OnCanResize", TypeInfos::CanResizeEvent),
        Property<&TControl::OnClick, &TControl::OnClick>("OnClick", TypeInfos::NotifyEvent),
        Property<&TControl::OnContextPopup, &TControl::OnContextPopup>("OnContextPopup", TypeInfos::ContextPopupEvent),
        Property<&TControl::OnDblClick, &TControl::OnDblClick>("OnDblClick", TypeInfos::NotifyEvent),
        Property<&TControl::OnDragDrop, &TControl::OnDragDrop>("OnDragDrop", TypeInfos::DragDropEvent),
        Property<&TControl::OnDragOver, &TControl::OnDragOver>("OnDragOver", TypeInfos::DragOverEvent),
        Property<&TControl::OnEndDock, &TControl::OnEndDock>("OnEndDock", TypeInfos::EndDragEvent),
        Property<&TControl::OnEndDrag, &TControl::OnEndDrag>("OnEndDrag", TypeInfos::EndDragEvent),
        Property<&TControl::OnMouseDown, &TControl::OnMouseDown>("OnMouseDown", TypeInfos::MouseEvent),
        Property<&TControl::OnMouseEnter, &TControl::OnMouseEnter>("OnMouseEnter", TypeInfos::NotifyEvent),
        Property<&TControl::OnMouseLeave, &TControl::OnMouseLeave>("OnMouseLeave", TypeInfos::NotifyEvent),
        Property<&TControl::OnMouseMove, &TControl::OnMouseMove>("OnMouseMove", TypeInfos::MouseMoveEvent),
        Property<&TControl::OnMouseUp, &TControl::OnMouseUp>("OnMouseUp", TypeInfos::MouseEvent),
        Property<&TControl::OnResize, &TControl::OnResize>("OnResize", TypeInfos::NotifyEvent),
        Property<&TControl::OnStartDock, &TControl::OnStartDock>("OnStartDock", TypeInfos::StartDockEvent),
        Property<&TControl::OnStartDrag, &TControl::OnStartDrag>("OnStartDrag", TypeInfos::StartDragEvent),
    };
    static const TClassInfo info = ClassInfoOf<TControl>("TControl", &TComponent::StaticClass(), props);
    return info;
}

TControl::TControl(TComponent* owner)
    : TComponent(owner), FConstraints(std::make_unique<TSizeConstraints>(this)), FFont(std::make_unique<TFont>()) {
    // WndProc is virtual, so a derived class's override gets the messages without binding
    // WindowProc again.
    WindowProc = TWndMethod::Of<&TControl::WndProc>(this);
    FFloatingDockSiteClass = &TCustomDockForm::StaticClass();
    FControlStyle = {TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents,
                     TControlStyleFlag::csSetCaption, TControlStyleFlag::csDoubleClicks};
    // A change the font reports ends in FontChanged, which makes the font the control's own.
    FFont->OnChange.Bind<&TControl::FontChangedHandler>(this);
    FConstraints->OnChange.Bind<&TControl::ConstraintsChanged>(this);
}

TControl::~TControl() {
    // The ties to other objects are cut while the members still exist. The mouse has to be
    // released before the parent is left, because MouseCapture can recognise a windowless control
    // only while FParent is set.
    Destroying();
    LeaveDrag();
    FActionLink.reset();
    if (Application) Application->ControlDestroyed(this);
    if (FHostDockSite) FHostDockSite->LoseDockClient(this);
    // A windowless control holds the mouse through its parent's window, which stays.
    if (MouseCapture()) SetMouseCapture(false);
    // In a destructor this call reaches TControl's own SetParent, not an override, as the derived
    // parts are already gone.
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    // Thrown before the old parent is left, so a refused call changes nothing.
    if (parent == this) throw EComponentError("A control cannot have itself as its parent");
    // FParent is not assigned here; the move is left to the two parents, the old one letting go
    // before the new one takes the control.
    if (FParent) FParent->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* parent) {
    // A parent that is not a windowed control, or null, is ignored and the control stays where it
    // is.
    if (auto* winParent = dynamic_cast<TWinControl*>(parent)) SetParent(winParent);
}

void TControl::Loaded() {
    TComponent::Loaded();
    if (FParent) {
        // SetParentColor and SetParentFont hold their messages back while the control is being
        // read; the parent's values are taken here instead, when reading is over.
        if (FParentBiDiMode) Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
        if (FParentColor) Perform(CM_PARENTCOLORCHANGED, 0, 0);
        if (FParentFont) Perform(CM_PARENTFONTCHANGED, 0, 0);
    }
}

bool TControl::CanResize(int& width, int& height) {
    // Consent is the default: only a handler can take it back.
    bool resize = true;
    OnCanResize(this, width, height, resize);
    return resize;
}

void TControl::CheckNewSize(int& width, int& height) {
    // The handler is asked only about a real change of size. The constraints come after it and
    // also apply to the old size put back by a refusal, so they have the last word.
    if ((width != FWidth || height != FHeight) && !CanResize(width, height)) {
        width = FWidth;
        height = FHeight;
    }
    FConstraints->Apply(width, height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // This may alter both sizes, so it must precede the comparison. If a control 100 wide asks for
    // 150 and is refused, the width is 100 again and, with nothing else changed, the call ends at
    // the next line.
    CheckNewSize(width, height);
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    // Worked out before the fields are overwritten; afterwards the sizes would compare equal each
    // time.
    const bool resized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    Invalidate();
    // A move made by the parent's own realigning must not renew the distances: right and bottom
    // anchors would then keep the moved position instead of the one they were set from.
    if (FParent && !FParent->FRealigning) UpdateAnchorRules();
    RequestAlign();
    // OnResize comes last, after the parent has been asked to realign, and not for a mere move.
    if (resized) Resize();
}

void TControl::ChangeScale(int m, int d) {
    // A zero divisor leaves the control as it is. MulDiv rounds to the nearest whole number, each
    // value by itself: from 96 to 120, a left of 10 is 12.5 and becomes 13.
    if (d == 0) return;
    SetBounds(MulDiv(FLeft, m, d), MulDiv(FTop, m, d), MulDiv(FWidth, m, d), MulDiv(FHeight, m, d));
    // A font that follows the parent is left alone; changing it here would make it the control's
    // own through FontChanged.
    if (!FParentFont) FFont->SetHeight(MulDiv(FFont->Height(), m, d));
}

// What the frame takes up, the width less the client width, is kept: a control 200 wide with a
// client width of 184, asked for 300, becomes 316 wide.
void TControl::SetClientWidth(int value) { SetWidth(FWidth - ClientWidth() + value); }
void TControl::SetClientHeight(int value) { SetHeight(FHeight - ClientHeight() + value); }

TPoint TControl::ClientOrigin() const {
    // A control without a parent is placed in screen coordinates. Otherwise the call climbs
    // through the parents and adds each position on the way: a child at (10, 20) in a parent whose
    // client origin is (100, 200) gets (110, 220).
    if (!FParent) return {FLeft, FTop};
    const TPoint p = FParent->ClientOrigin();
    return {p.X + FLeft, p.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint p) const {
    const TPoint origin = ClientOrigin();
    return {p.X + origin.X, p.Y + origin.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    const TPoint origin = ClientOrigin();
    return {p.X - origin.X, p.Y - origin.Y};
}

void TControl::SetAlign(TAlign align) {
    if (align == FAlign) return;
    FAlign = align;
    // The distances are taken from the present place, before the realign can move the control.
    UpdateAnchorRules();
    RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
    if (anchors == FAnchors) return;
    FAnchors = anchors;
    UpdateAnchorRules();
}

// The distances to the parent's right and bottom edges as the control is placed now (as designed,
// while its description is read), which right and bottom anchors keep when the parent resizes.
void TControl::UpdateAnchorRules() {
    if (!FParent) return;
    const TRect client = FParent->ClientRect();
    // In a client area 400 wide, a control at 300 with a width of 80 keeps 20 to the right edge.
    // The distance is negative when the control reaches past the edge.
    FAnchorRight = client.Width() - (FLeft + FWidth);
    FAnchorBottom = client.Height() - (FTop + FHeight);
    FAnchorsKnown = true;
}

// Asking for the present bounds again sends them through CheckNewSize, which applies the new
// limits; a size that already fits ends there.
void TControl::ConstraintsChanged(TObject*) { SetBounds(FLeft, FTop, FWidth, FHeight); }

void TControl::RequestAlign() {
    if (FParent) FParent->Realign();
    // A top-level form's neighbours are the screen's other aligned forms: they make room.
    else if (Screen && dynamic_cast<TCustomForm*>(this) &&
             !ComponentState().Contains(TComponentStateFlag::csDestroying))
        Screen->Realign();
}

// By this rule a control without a parent does not show, so a class that stands alone has to
// override it.
bool TControl::Showing() const { return FVisible && FParent && FParent->Showing(); }

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    // Runs while FVisible still has its old value, so an override that throws leaves the
    // visibility unchanged.
    VisibleChanging();
    FVisible = visible;
    Perform(CM_VISIBLECHANGED, visible, 0);
    RequestAlign();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetColor(TColor color) {
    // Setting the colour the control already has still makes it the control's own, but no message
    // is needed as nothing looks different.
    if (color == FColor) {
        FParentColor = false;
        return;
    }
    FColor = color;
    FParentColor = false;
    Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
    if (value == FParentColor) return;
    FParentColor = value;
    // Switching the flag off keeps the colour last taken from the parent. While the control is
    // being read, the parent's colour waits for Loaded.
    if (value && FParent && !ComponentState().Contains(TComponentStateFlag::csReading))
        Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::FontChanged() {
    // This also happens when CMParentFontChanged copies the parent's font, which is why that
    // handler sets the flag again afterwards.
    FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool value) {
    if (value == FParentFont) return;
    FParentFont = value;
    if (value && FParent && !ComponentState().Contains(TComponentStateFlag::csReading))
        Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::SetCursor(TCursor cursor) {
    if (cursor == FCursor) return;
    FCursor = cursor;
    Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetShowHint(bool value) {
    // There is no test for an equal value: setting the same one again still detaches the control
    // from its parent and sends the message.
    FShowHint = value;
    FParentShowHint = false;
    Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool value) {
    if (value == FParentShowHint) return;
    FParentShowHint = value;
    // Unlike colour and font, the parent's hint flag is taken even while the control is being
    // read, so Loaded has nothing to do for it.
    if (value && FParent) Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

std::string TControl::Text() const { return GetText(); }

void TControl::SetText(const std::string& text) {
    // GetText and StoreText are virtual, so a class that keeps its text elsewhere is compared
    // with, and written to, the right place.
    if (text == GetText()) return;
    StoreText(text);
    Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::StoreText(const std::string& text) {
    // No CM_TEXTCHANGED is sent from here; the callers, SetText and the WM_SETTEXT case, do that
    // once the text is stored.
    FText = text;
    Invalidate();
}

int TControl::GetTextBuf(char* buffer, int bufSize) {
    // A negative size is raised to 0, because cast to WPARAM it would turn into a huge buffer
    // size.
    return static_cast<int>(Perform(WM_GETTEXT, static_cast<WPARAM>(std::max(bufSize, 0)), reinterpret_cast<LPARAM>(buffer)));
}

int TControl::GetTextLen() { return static_cast<int>(Perform(WM_GETTEXTLENGTH, 0, 0)); }

// Null is passed on as an empty text, since the receiver builds a string from the pointer and
// needs a valid one.
void TControl::SetTextBuf(const char* buffer) { Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(buffer ? buffer : "")); }

void TControl::SetPopupMenu(TComponent* menu) {
    if (menu == FPopupMenu) return;
    // The control does not own the menu. It moves its request for notice from the old menu to the
    // new one, so that Notification can clear the pointer when the menu is freed.
    if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = menu;
    if (menu) menu->FreeNotification(this);
}

bool TControl::MouseCapture() const {
    HWND capture = GetCapture();
    // Without a parent only a windowed control can hold the mouse, and then through its own
    // window. With a parent, GetCaptureControl also tells windowless controls apart that share the
    // parent's window.
    if (!capture || !FParent) {
        auto* self = dynamic_cast<const TWinControl*>(this);
        return self && capture && self->FHandle == capture;
    }
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool value) {
    // Because of this test, a control that does not hold the mouse cannot release it from another
    // one that does.
    if (value == MouseCapture()) return;
    if (value) SetCaptureControl(this);
    else SetCaptureControl(nullptr);
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The message is handled before Perform returns and does not pass through the system's queue,
    // so this works for controls without a window too.
    TMessage message{msg, wParam, lParam, 0};
    WindowProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message) {
    // Messages that steer a drag are used up here, so a drag raises no ordinary mouse events or
    // clicks from them.
    if (DragMessage(message)) return;
    if ((message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) && FDragMode == dmAutomatic &&
        !ComponentState().Contains(TComponentStateFlag::csDesigning)) {
        // The press starts a drag in place of its normal handling: it is not dispatched, so it
        // raises no OnMouseDown and cannot become a click. Without a mouse object the drag starts
        // at once; -1 leaves the distance to the mouse object's threshold.
        BeginDrag(!Mouse || Mouse->DragImmediate(), -1);
        return;
    }
    if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST) {
        // A press keeps the mouse for the control until the button comes up.
        if (FControlStyle.Contains(TControlStyleFlag::csCaptureMouse)) {
            // Only the left button captures. This happens before Dispatch, so an OnMouseDown
            // handler already finds the mouse held.
            if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) {
                SetMouseCapture(true);
                FControlState.Include(TControlStateFlag::csLButtonDown);
            } else if (message.Msg == WM_LBUTTONUP) {
                // The mouse is let go before the release is dispatched, so an OnClick handler that
                // opens a dialog does not run with the mouse still held.
                FControlState.Exclude(TControlStateFlag::csLButtonDown);
                SetMouseCapture(false);
            }
        }
    }
    Dispatch(message);
}

void TControl::Dispatch(TMessage& message) {
    // Numbers without an entry, such as CM_TEXTCHANGED and CM_CURSORCHANGED, go on to
    // DefaultHandler, which here ignores them; a derived class that cares handles them in its own
    // table. A number added here must not appear twice, as the first match wins.
    static constexpr TMessageEntry<TControl> table[] = {
        {WM_LBUTTONDOWN, &TControl::WMLButtonDown},     {WM_LBUTTONDBLCLK, &TControl::WMLButtonDblClk},
        {WM_LBUTTONUP, &TControl::WMLButtonUp},         {WM_RBUTTONDOWN, &TControl::WMRButtonDown},
        {WM_RBUTTONUP, &TControl::WMRButtonUp},         {WM_MBUTTONDOWN, &TControl::WMMButtonDown},
        {WM_MBUTTONUP, &TControl::WMMButtonUp},         {WM_MOUSEMOVE, &TControl::WMMouseMove},
        {WM_CONTEXTMENU, &TControl::WMContextMenu},     {CM_ENABLEDCHANGED, &TControl::CMEnabledChanged},
        {CM_COLORCHANGED, &TControl::CMColorChanged},   {CM_FONTCHANGED, &TControl::CMFontChanged},
        {CM_PARENTCOLORCHANGED, &TControl::CMParentColorChanged},
        {CM_PARENTFONTCHANGED, &TControl::CMParentFontChanged},
        {CM_PARENTSHOWHINTCHANGED, &TControl::CMParentShowHintChanged},
        {CM_VISIBLECHANGED, &TControl::CMVisibleChanged}, {CM_MOUSEENTER, &TControl::CMMouseEnter},
        {CM_MOUSELEAVE, &TControl::CMMouseLeave},       {CM_HITTEST, &TControl::CMHitTest},
        {CM_PARENTBIDIMODECHANGED, &TControl::CMParentBiDiModeChanged},
    };
    if (!DispatchTo(this, table, message)) DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage& message) {
    switch (message.Msg) {
        case WM_GETTEXTLENGTH:
            message.Result = static_cast<LRESULT>(FText.size());
            break;
        case WM_GETTEXT: {
            // With no room even for the terminating zero the buffer is not touched; the
            // subtraction below would otherwise wrap round to a huge count.
            if (message.WParam == 0) break;
            // WParam counts the terminating zero: a text of 7 characters in a buffer of 4 is cut
            // to 3 and the zero, and the result is 3.
            const std::size_t n = std::min<std::size_t>(FText.size(), message.WParam - 1);
            auto* buffer = reinterpret_cast<char*>(message.LParam);
            FText.copy(buffer, n);
            buffer[n] = '\0';
            message.Result = static_cast<LRESULT>(n);
            break;
        }
        case WM_SETTEXT:
            StoreText(reinterpret_cast<const char*>(message.LParam));
            // Sent even when the text is the same as before, unlike in SetText.
            Perform(CM_TEXTCHANGED, 0, 0);
            message.Result = 1;
            break;
    }
}

void TControl::Invalidate() {
    if (!FParent || !FVisible) return;
    if (FParent->HandleAllocated()) {
        // The control is drawn on its parent's window, so the area is given by its bounds in the
        // parent's coordinates. The background is erased as well unless csOpaque says that the
        // control covers its whole area.
        RECT r = BoundsRect().ToRECT();
        InvalidateRect(FParent->Handle(), &r, !FControlStyle.Contains(TControlStyleFlag::csOpaque));
    }
}

void TControl::Update() {
    if (FParent) FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::BringToFront() {
    if (!FParent) return;
    auto& list = FParent->FControls;
    std::erase(list, this);
    // The end of the parent's list is the front and its beginning the back. Windowed controls are
    // also moved among the system's windows, so that both orders agree.
    list.push_back(this);
    if (auto* self = dynamic_cast<TWinControl*>(this); self && self->HandleAllocated())
        SetWindowPos(self->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
    RequestAlign();
}

void TControl::SendToBack() {
    if (!FParent) return;
    auto& list = FParent->FControls;
    std::erase(list, this);
    // The counterpart of BringToFront: first in the list is furthest back.
    list.insert(list.begin(), this);
    if (auto* self = dynamic_cast<TWinControl*>(this); self && self->HandleAllocated())
        SetWindowPos(self->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
    RequestAlign();
}

// OnClick runs when it is the control's own handler; otherwise the action executes, which runs
// its handler only when an update leaves it enabled.
void TControl::Click() {
    // ActionChange copies the action's OnExecute into OnClick. While the two are equal the click
    // goes through the link; a different handler set on the control runs instead of the action.
    if (OnClick && (!FActionLink || !FActionLink->Action() || OnClick != FActionLink->Action()->OnExecute()))
        OnClick(this);
    else if (FActionLink && FActionLink->Action())
        FActionLink->Execute(this);
    else
        OnClick(this);
}

TBasicAction* TControl::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TControl::SetAction(TBasicAction* action) {
    if (action == Action()) return;
    // The control stops listening to the old action before it follows another.
    if (TBasicAction* old = Action()) old->RemoveFreeNotification(this);
    if (!action) {
        // Only the link goes: the caption, state and handler taken from the action stay on the
        // control.
        FActionLink.reset();
        return;
    }
    // The link is made at the first action, by a virtual method so that a derived class can supply
    // its own kind, and is used again when the action is exchanged.
    if (!FActionLink) FActionLink = CreateActionLink();
    FActionLink->SetAction(action);
    ActionChange(action, ComponentState().Contains(TComponentStateFlag::csLoading));
    action->FreeNotification(this);
}

std::unique_ptr<TActionLink> TControl::CreateActionLink() { return std::make_unique<TControlActionLink>(this); }

void TControl::ActionChange(TBasicAction* sender, bool checkDefaults) {
    auto* action = dynamic_cast<TCustomAction*>(sender);
    // Only a TCustomAction carries these values; with another kind of action the control keeps its
    // own.
    if (!action) return;
    // While loading, what the description set wins: a caption "Save" stays, an empty one takes the
    // action's. In the same way a control already disabled or hidden stays so.
    if (!checkDefaults || Caption().empty()) SetCaption(action->Caption());
    if (!checkDefaults || Enabled()) SetEnabled(action->Enabled());
    if (!checkDefaults || Hint().empty()) SetHint(action->Hint());
    if (!checkDefaults || Visible()) SetVisible(action->Visible());
    if (!checkDefaults || !OnClick) OnClick = action->OnExecute();
}

void TControl::InitiateAction() {
    if (FActionLink) FActionLink->Update();
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    // Neither the menu nor the action is owned, so a pointer to one being freed must be dropped
    // here. The link goes with its action.
    if (component == FPopupMenu) FPopupMenu = nullptr;
    if (FActionLink && component == FActionLink->Action()) FActionLink.reset();
}
void TControl::DblClick() { OnDblClick(this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) { OnMouseDown(this, button, shift, x, y); }
void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }

void TControl::DoMouseDown(TMessage& message, TMouseButton button, TShiftState shift) {
    // This style silences the events only; default handling and the detection of clicks go on in
    // the callers.
    if (FControlStyle.Contains(TControlStyleFlag::csNoStdEvents)) return;
    const TPoint p = MessagePoint(message);
    MouseDown(button, KeysToShiftState(message.WParam) + shift, p.X, p.Y);
}

void TControl::DoMouseUp(TMessage& message, TMouseButton button) {
    if (FControlStyle.Contains(TControlStyleFlag::csNoStdEvents)) return;
    const TPoint p = MessagePoint(message);
    MouseUp(button, KeysToShiftState(message.WParam), p.X, p.Y);
}

void TControl::WMLButtonDown(TMessage& message) {
    // Remembers that the press began on this control; WMLButtonUp makes a click only of such a
    // press.
    if (FControlStyle.Contains(TControlStyleFlag::csClickEvents)) FControlState.Include(TControlStateFlag::csClicked);
    DefaultHandler(message);
    DoMouseDown(message, TMouseButton::mbLeft, {});
}

void TControl::WMLButtonDblClk(TMessage& message) {
    DefaultHandler(message);
    // The second press does not set csClicked, so a double click gives OnClick at the first
    // release, then OnDblClick and OnMouseDown with ssDouble, and at the second release OnMouseUp
    // alone.
    if (FControlStyle.Contains(TControlStyleFlag::csDoubleClicks)) DblClick();
    DoMouseDown(message, TMouseButton::mbLeft, {TShiftStateFlag::ssDouble});
}

void TControl::WMLButtonUp(TMessage& message) {
    DefaultHandler(message);
    if (FControlState.Contains(TControlStateFlag::csClicked)) {
        // Cleared before Click runs, so a handler that throws or lets further messages in does not
        // leave a stale press behind.
        FControlState.Exclude(TControlStateFlag::csClicked);
        // The capture brings the release here even from outside the control; there it cancels the
        // click. OnClick comes before OnMouseUp.
        if (ClientRect().Contains(MessagePoint(message))) Click();
    }
    DoMouseUp(message, TMouseButton::mbLeft);
}

void TControl::WMRButtonDown(TMessage& message) {
    DefaultHandler(message);
    DoMouseDown(message, TMouseButton::mbRight, {});
}

void TControl::WMRButtonUp(TMessage& message) {
    DoMouseUp(message, TMouseButton::mbRight);
    if (dynamic_cast<TWinControl*>(this)) {
        DefaultHandler(message);  // the system follows with WM_CONTEXTMENU
        return;
    }
    // The system sends no WM_CONTEXTMENU for a control without a window, so one is performed here
    // with the point in screen coordinates, as the system would give it.
    const TPoint screen = ClientToScreen(MessagePoint(message));
    Perform(WM_CONTEXTMENU, 0, MAKELPARAM(screen.X, screen.Y));
}

void TControl::WMMButtonDown(TMessage& message) {
    DefaultHandler(message);
    DoMouseDown(message, TMouseButton::mbMiddle, {});
}

void TControl::WMMButtonUp(TMessage& message) {
    DefaultHandler(message);
    DoMouseUp(message, TMouseButton::mbMiddle);
}

void TControl::WMMouseMove(TMessage& message) {
    DefaultHandler(message);
    if (FControlStyle.Contains(TControlStyleFlag::csNoStdEvents)) return;
    const TPoint p = MessagePoint(message);
    MouseMove(KeysToShiftState(message.WParam), p.X, p.Y);
}

void TControl::WMContextMenu(TMessage& message) {
    // A message that already has an answer is left alone.
    if (message.Result != 0) return;
    TPoint screen = MessagePoint(message);
    // Read as a point, -1 would be (-1, -1); the menu opens at the control's top left corner
    // instead.
    if (message.LParam == -1) screen = ClientToScreen({0, 0});  // from the keyboard
    bool handled = false;
    // The handler is asked first and gets client coordinates, while the menu below takes screen
    // coordinates.
    DoContextPopup(ScreenToClient(screen), handled);
    message.Result = handled;
    if (handled) return;
    // No menu, or a component that does not implement IPopupMenu, gives null and leaves the
    // message to the default handling.
    if (auto* menu = dynamic_cast<IPopupMenu*>(FPopupMenu)) {
        menu->PopupFor(this, screen.X, screen.Y);
        message.Result = 1;
        return;
    }
    DefaultHandler(message);
}

void TControl::CMEnabledChanged(TMessage&) { Invalidate(); }
void TControl::CMColorChanged(TMessage&) { Invalidate(); }
void TControl::CMFontChanged(TMessage&) { Invalidate(); }

void TControl::CMParentColorChanged(TMessage&) {
    // A control with a colour of its own ignores the parent's change.
    if (!FParentColor || !FParent) return;
    SetColor(FParent->Color());
    // SetColor has just cleared the flag, as it does for a direct setting; without this line the
    // control would follow its parent only once.
    FParentColor = true;
}

void TControl::CMParentFontChanged(TMessage&) {
    if (!FParentFont || !FParent) return;
    FFont->Assign(FParent->Font());
    FParentFont = true;
}

void TControl::CMParentShowHintChanged(TMessage&) {
    if (!FParentShowHint || !FParent) return;
    SetShowHint(FParent->ShowHint());
    // Set again for the same reason as in CMParentColorChanged: SetShowHint detaches the control.
    FParentShowHint = true;
}

void TControl::CMVisibleChanged(TMessage&) { Invalidate(); }

// The control the mouse entered or left gets the message with no parameter and raises its event;
// its parents then hear of it with the control in LParam.
void TControl::CMMouseEnter(TMessage& message) {
    if (message.LParam == 0) {
        FMouseInControl = true;
        OnMouseEnter(this);
    }
    // The innermost control puts itself in LParam and the parents pass it on unchanged. For a
    // label on a panel on a form, the form hears of the label, and neither panel nor form raises
    // its own event.
    if (FParent) FParent->Perform(CM_MOUSEENTER, 0, message.LParam ? message.LParam : reinterpret_cast<LPARAM>(this));
}

void TControl::CMMouseLeave(TMessage& message) {
    if (message.LParam == 0) {
        FMouseInControl = false;
        OnMouseLeave(this);
    }
    if (FParent) FParent->Perform(CM_MOUSELEAVE, 0, message.LParam ? message.LParam : reinterpret_cast<LPARAM>(this));
}

// The control's whole area takes the mouse unless a derived class answers otherwise.
void TControl::CMHitTest(TMessage& message) { message.Result = HTCLIENT; }

LRESULT SendAppMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!Application || !Application->Handle()) return 0;
    return SendMessageA(Application->Handle(), msg, wParam, lParam);
}

void MoveWindowOrg(HDC dc, int dx, int dy) {
    POINT origin{};
    GetWindowOrgEx(dc, &origin);
    // The window origin is subtracted from what is drawn, hence the minus: from (0, 0), a move by
    // (10, 5) sets (-10, -5). Starting from the present origin makes repeated moves add up.
    SetWindowOrgEx(dc, origin.x - dx, origin.y - dy, nullptr);
}

TCustomForm* GetParentForm(const TControl* control) {
    while (control && control->Parent()) control = control->Parent();
    // The topmost parent decides: a form placed inside another yields the outer one, and a topmost
    // control that is not a form, or a null control, yields null.
    return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(control));
}
