#pragma once
#include <memory>
#include <string>

#include "framework/core/Alignment.h"
#include "framework/core/BiDiMode.h"
#include "framework/core/Component.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/ui/ControlTypes.h"
#include "framework/ui/DockTree.h"
#include "framework/ui/Messages.h"

class TControl;
class TWinControl;
class TCustomForm;
class TBasicAction;
class TActionLink;
class TDragImageList;

enum class TControlStateFlag { csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing,
                               csCreating, csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking };
using TControlState = TSet<TControlStateFlag>;

enum class TControlStyleFlag { csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed,
                               csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible,
                               csReplicatable, csNoStdEvents, csDisplayDragImage, csReflector, csActionClient,
                               csMenuEvents };
using TControlStyle = TSet<TControlStyleFlag>;

// A message handler chosen by the message number; classes keep a table of these and pass
// numbers they do not handle to their base class's Dispatch.
template <class C>
struct TMessageEntry {
    UINT Msg;
    void (C::*Handler)(TMessage&);
};

template <class C, std::size_t N>
bool DispatchTo(C* self, const TMessageEntry<C> (&table)[N], TMessage& message) {
    for (const TMessageEntry<C>& entry : table)
        if (entry.Msg == message.Msg) {
            (self->*entry.Handler)(message);
            return true;
        }
    return false;
}

// What a control's PopupMenu must be to show on a right click: the menu classes implement it.
class IPopupMenu {
public:
    virtual ~IPopupMenu() = default;
    // Shows the menu at a screen point for the control that was clicked.
    virtual void PopupFor(TControl* control, int x, int y) = 0;
};

// The method a control's messages go through first; replaced to watch or filter them.
using TWndMethod = TEvent<TMessage&>;

// A visual part of a form: bounds within its parent, visibility, colour and font that may follow
// the parent's, the mouse events, and message handling by number. Windowed controls derive from
// TWinControl; controls drawn on their parent's window from TGraphicControl.
class TControl : public TComponent {
    TESS_CLASS(TControl)
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return FLeft; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    int Top() const { return FTop; }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    int Width() const { return FWidth; }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    int Height() const { return FHeight; }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
    int ClientWidth() const { return ClientRect().Width(); }
    void SetClientWidth(int value);
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientHeight(int value);
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);
    TSizeConstraints* Constraints() const { return FConstraints.get(); }
    void SetConstraints(TSizeConstraints* value) { FConstraints->Assign(value); }

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and every parent up to the form shows too.
    virtual bool Showing() const;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* font) { FFont->Assign(font); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& hint) { FHint = hint; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    // Right-to-left layout: the reading order and how far the control's alignment, scroll bar
    // and text flags follow it. ParentBiDiMode takes the parent's mode.
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode value);
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool value);
    bool IsRightToLeft() const { return FBiDiMode != bdLeftToRight; }
    bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
    bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
    bool UseRightToLeftScrollBar() const { return FBiDiMode == bdRightToLeft || FBiDiMode == bdRightToLeftNoAlign; }
    // DrawText flags for the mode: left and right alignment swapped where the alignment follows
    // it (centred text stays), and right-to-left reading where the text reads so.
    int DrawTextBiDiModeFlags(int flags) const;
    int DrawTextBiDiModeFlagsReadingOnly() const;
    // The alignment of the control's contents; left unless a class aligns them otherwise.
    virtual TAlignment GetControlsAlignment() const { return TAlignment::taLeftJustify; }
    // The text (Caption of labels and forms, Text of edits): the window text of windowed controls.
    std::string Text() const;
    void SetText(const std::string& text);
    std::string Caption() const { return Text(); }
    void SetCaption(const std::string& text) { SetText(text); }
    // The text through the window-text messages, as another window reads and writes it: copied
    // into a buffer of `bufSize` bytes with its terminating zero, answering the bytes copied.
    int GetTextBuf(char* buffer, int bufSize);
    int GetTextLen();
    void SetTextBuf(const char* buffer);
    TComponent* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TComponent* menu);

    // Dragging: a drag carries data to a control that takes it, a dock drag carries the control
    // itself to a dock site, or out of every site to float.
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor cursor) { FDragCursor = cursor; }
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind kind) { FDragKind = kind; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode mode) { FDragMode = mode; }
    // Starts dragging the control, at once or once the pointer has moved `threshold` pixels
    // (the mouse object's DragThreshold when negative) with the button down; nothing while
    // another drag runs.
    void BeginDrag(bool immediate, int threshold = -1);
    // Ends the drag this control started: dropped on the control under the pointer when that one
    // accepts it, or cancelled.
    void EndDrag(bool drop);
    bool Dragging() const;
    // A control over which a drag moves is asked whether it would take it (OnDragOver), and one
    // that takes it is given it (OnDragDrop).
    virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
    virtual void DragDrop(TObject* source, int x, int y);
    // The images a drag of this control shows at the pointer; none unless a class has some.
    virtual TDragImageList* GetDragImages() { return nullptr; }

    // Docking: the site the control is docked in (a dock form while it floats), the sizes it
    // takes docked beside others and floating, and where it goes from code.
    TWinControl* HostDockSite() const { return FHostDockSite; }
    void SetHostDockSite(TWinControl* site) { Dock(site, BoundsRect()); }
    // Docked in a dock form of its own.
    bool Floating() const;
    // The class of the form the control floats in (TCustomDockForm unless changed).
    TClass FloatingDockSiteClass() const { return FFloatingDockSiteClass; }
    void SetFloatingDockSiteClass(TClass value) { FFloatingDockSiteClass = value; }
    // Width docked on the left or right, height docked on the top or bottom, size floating:
    // each the present size until set.
    int LRDockWidth() const { return FLRDockWidth > 0 ? FLRDockWidth : Width(); }
    void SetLRDockWidth(int value) { FLRDockWidth = value; }
    int TBDockHeight() const { return FTBDockHeight > 0 ? FTBDockHeight : Height(); }
    void SetTBDockHeight(int value) { FTBDockHeight = value; }
    int UndockWidth() const { return FUndockWidth > 0 ? FUndockWidth : Width(); }
    void SetUndockWidth(int value) { FUndockWidth = value; }
    int UndockHeight() const { return FUndockHeight > 0 ? FUndockHeight : Height(); }
    void SetUndockHeight(int value) { FUndockHeight = value; }
    TDockOrientation DockOrientation() const { return FDockOrientation; }
    void SetDockOrientation(TDockOrientation value) { FDockOrientation = value; }
    // Moves the control into a dock site (null: out of every site) at a rectangle of the site's
    // client area; the site it leaves hears of it first.
    virtual void Dock(TWinControl* newDockSite, const TRect& rect);
    // Floats the control in a new dock form whose client area takes the screen rectangle.
    bool ManualFloat(const TRect& screenPos);
    // Puts this control in the place `control` holds in its site, and docks `control` into
    // `newDockSite` beside `dropControl` on the side `controlSide` (floating when the site is null).
    bool ReplaceDockedControl(TControl* control, TWinControl* newDockSite, TControl* dropControl, TAlign controlSide);

    // The action the control follows (caption, enabled, visible, hint, OnClick) and executes on
    // a click.
    TBasicAction* Action() const;
    void SetAction(TBasicAction* action);
    TActionLink* ActionLink() const { return FActionLink.get(); }
    // Brings the action up to date; the form calls it for its visible controls when idle.
    virtual void InitiateAction();

    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState state) { FControlState = state; }
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle style) { FControlStyle = style; }

    bool MouseCapture() const;
    void SetMouseCapture(bool value);

    // Messages: Perform passes one through WindowProc (which is WndProc unless replaced) and
    // answers its result; WndProc hands it to Dispatch, which finds the handler by number or
    // leaves it to DefaultHandler.
    LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);
    TWndMethod WindowProc;
    virtual void WndProc(TMessage& message);
    virtual void Dispatch(TMessage& message);
    virtual void DefaultHandler(TMessage& message);

    virtual void Invalidate();
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }
    void BringToFront();
    void SendToBack();

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;
    void Loaded() override;

    virtual void Click();
    virtual void DblClick();
    // A press of a mouse button at a point of the client area: OnMouseDown.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;
    TContextPopupEvent OnContextPopup;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TCanResizeEvent OnCanResize;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDock;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDock;
    TStartDragEvent OnStartDrag;

protected:
    // Scales position, size and a font of the control's own by m/d.
    virtual void ChangeScale(int m, int d);
    virtual void Resize() { OnResize(this); }
    // Whether the control may take a new size; the handler may change the size asked for.
    virtual bool CanResize(int& width, int& height);
    // The size a request ends with: the old one when CanResize refuses, then held to Constraints.
    void CheckNewSize(int& width, int& height);
    virtual void DoStartDrag(TDragObject*& dragObject) { OnStartDrag(this, dragObject); }
    virtual void DoEndDrag(TObject* target, int x, int y) { OnEndDrag(this, target, x, y); }
    virtual void DoStartDock(TDragObject*& dragObject) { OnStartDock(this, dragObject); }
    virtual void DoEndDock(TObject* target, int x, int y) { OnEndDock(this, target, x, y); }
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void VisibleChanging() {}
    virtual void FontChanged();
    // Tells the parent that this control's bounds, alignment or visibility changed.
    void RequestAlign();
    void UpdateAnchorRules();
    virtual void DoContextPopup(TPoint mousePos, bool& handled) { OnContextPopup(this, mousePos, handled); }
    virtual std::string GetText() const { return FText; }
    virtual void StoreText(const std::string& text);
    void Notification(TComponent* component, TOperation operation) override;
    // The link a control of this class keeps with its action; descendants that follow more of
    // the action (a check mark, an image) make their own.
    virtual std::unique_ptr<TActionLink> CreateActionLink();
    // Takes the action's values; while the control is read from its description, only into
    // properties that still have their defaults.
    virtual void ActionChange(TBasicAction* sender, bool checkDefaults);

    // Message handlers.
    void WMLButtonDown(TMessage& message);
    void WMLButtonDblClk(TMessage& message);
    void WMLButtonUp(TMessage& message);
    void WMRButtonDown(TMessage& message);
    void WMRButtonUp(TMessage& message);
    void WMMButtonDown(TMessage& message);
    void WMMButtonUp(TMessage& message);
    void WMMouseMove(TMessage& message);
    void WMContextMenu(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    void CMColorChanged(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMParentColorChanged(TMessage& message);
    void CMParentFontChanged(TMessage& message);
    void CMParentShowHintChanged(TMessage& message);
    void CMVisibleChanged(TMessage& message);
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void CMHitTest(TMessage& message);
    void CMParentBiDiModeChanged(TMessage& message);

    std::string FText;
    TControlStyle FControlStyle;
    TControlState FControlState;

private:
    friend class TWinControl;
    void DoMouseDown(TMessage& message, TMouseButton button, TShiftState shift);
    void DoMouseUp(TMessage& message, TMouseButton button);
    void FontChangedHandler(TObject*) { FontChanged(); }
    friend class TDragSession;
    // Messages to the control a drag started from steer the drag; answers whether it took one.
    bool DragMessage(TMessage& message);
    // A control going away leaves the drag: the drag it started ends without events, and one
    // over it no longer takes it for its target.
    void LeaveDrag();
    void ConstraintsChanged(TObject*);

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TAlign FAlign = TAlign::alNone;
    TAnchors FAnchors{TAnchorKind::akLeft, TAnchorKind::akTop};
    std::unique_ptr<TSizeConstraints> FConstraints;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clWindow;
    bool FParentColor = true;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    TCursor FCursor = crDefault;
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
    TComponent* FPopupMenu = nullptr;
    TCursor FDragCursor = crDrag;
    TDragKind FDragKind = TDragKind::dkDrag;
    TDragMode FDragMode = dmManual;
    std::unique_ptr<TActionLink> FActionLink;
    bool FMouseInControl = false;
    // Distances to the parent's right and bottom edges, kept for right and bottom anchors.
    int FAnchorRight = 0;
    int FAnchorBottom = 0;
    bool FAnchorsKnown = false;
    TWinControl* FHostDockSite = nullptr;
    TClass FFloatingDockSiteClass;
    int FLRDockWidth = 0;
    int FTBDockHeight = 0;
    int FUndockWidth = 0;
    int FUndockHeight = 0;
    TDockOrientation FDockOrientation = TDockOrientation::doNoOrient;
};

// The form a control sits on, or null.
TCustomForm* GetParentForm(const TControl* control);
// The control whose window is `handle`, or null for windows that are not the framework's.
TWinControl* FindControl(HWND handle);
// The framework's windowed control at a screen point (the window there or its nearest parent
// that is one), or null.
TWinControl* FindFrameworkWindow(const TPoint& pos);
// The control a drag at a screen point is over: a windowless child there, else the windowed
// control; disabled children count when `allowDisabled`.
TControl* FindDragTarget(const TPoint& pos, bool allowDisabled);
// Left and right justification swapped; centred stays.
void ChangeBiDiModeAlignment(TAlignment& alignment);
// Cancels the drag that runs, if one does.
void CancelDrag();
// The window procedure every framework window starts with: it joins the window being created to
// its control and hands each message to the control's WindowProc.
LRESULT CALLBACK InitWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
// Sends a message to the application's window; 0 without one.
LRESULT SendAppMessage(UINT msg, WPARAM wParam, LPARAM lParam);
// Moves the origin of a device context by (dx, dy): what is drawn at (0, 0) lands at (dx, dy).
void MoveWindowOrg(HDC dc, int dx, int dy);
// The window property by which FindControl finds a window's control: its name ("ControlOfs",
// then this module's instance in 16 and the thread id in 8 upper-case hexadecimal digits) and
// the global atom of that name, under which the property is set.
const std::string& ControlPropertyName();
ATOM ControlAtom();
// The control that holds the mouse: a windowed control through its window, a graphic control
// through its parent's window.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);
