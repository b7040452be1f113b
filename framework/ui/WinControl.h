#pragma once
#include <string>
#include <vector>

#include "framework/ui/Control.h"

// What CreateWnd needs to make a control's window; CreateParams fills it.
struct TCreateParams {
    std::string Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    HWND WndParent = nullptr;
    void* Param = nullptr;
    WNDCLASSA WindowClass{};
    std::string WinClassName;
    // The system class this control's window class is built on ("" for a plain window): its
    // window procedure becomes the control's default handler.
    std::string BaseClassName;
};

// A control with a window of its own: it holds child controls, takes the input focus, has a tab
// order among its siblings, and owns its window from CreateWnd to DestroyWnd. Windows are made
// when first needed (HandleNeeded) and remade when a property that is part of the window's
// creation changes (RecreateWnd).
class TWinControl : public TControl {
    TESS_CLASS(TWinControl)
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    // A control whose window sits in a window that is not the framework's (no parent control).
    template <class T>
    static T* CreateParented(HWND parentWindow) {
        T* control = new T(nullptr);
        control->SetParentWindow(parentWindow);
        return control;
    }
    // The same for a class known by its class reference.
    static TWinControl* CreateParentedControl(TClass cls, HWND parentWindow);

    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded();
    HWND ParentWindow() const { return FParentWindow; }
    void SetParentWindow(HWND window);

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(index); }
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    bool ContainsControl(const TControl* control) const;
    // Hands a message to each child in turn until one answers it with a non-zero result.
    void Broadcast(TMessage& message);
    // The direct child of that name (letter case ignored), or null.
    TControl* FindChildControl(const std::string& name) const;
    // The child control under a point of the client area, or null.
    TControl* ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls = false) const;

    void SetBounds(int left, int top, int width, int height) override;
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    bool Showing() const override { return FShowing; }
    void Invalidate() override;
    void Update() override;
    void Repaint() override;

    // Mirrors the children's places across the client area (and theirs too, with allLevels).
    virtual void FlipChildren(bool allLevels);
    // Lays the aligned and anchored children out again.
    void Realign();
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();

    // Focus and the tab order.
    virtual bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    // Every windowed descendant in tab order, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
    TImeMode ImeMode() const { return FImeMode; }
    // Applied to the input method whenever the control receives the focus.
    void SetImeMode(TImeMode mode);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value);
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool value);
    // Docking: a dock site takes controls dragged onto it with DragKind dkDock; with a dock
    // manager (UseDockManager) they share it in zones, else each keeps the place it was dropped at.
    bool DockSite() const { return FDockSite; }
    void SetDockSite(bool value);
    bool UseDockManager() const { return FUseDockManager; }
    void SetUseDockManager(bool value);
    TDockTree* DockManager() const { return FDockManager; }
    int DockClientCount() const { return static_cast<int>(FDockClients.size()); }
    TControl* DockClients(int index) const { return FDockClients.at(index); }
    int VisibleDockClientCount() const;
    // A dock drag moves over the site: where the control would go is put into the dock object,
    // then OnDockOver may refuse it.
    virtual void DockOver(TDragDockObject* source, int x, int y, TDragState state, bool& accept);
    // A dock drag is dropped on the site: the control docks at the dock object's rectangle.
    virtual void DockDrop(TDragDockObject* source, int x, int y);
    // Registers the window as a drop target for files from the shell (WM_DROPFILES).
    bool AcceptsDroppedFiles() const { return FAcceptFiles; }
    void SetAcceptsDroppedFiles(bool value);

    // A wheel message: OnMouseWheel and the steps first, else on to the parent window.
    virtual void MouseWheelHandler(TMessage& message);
    // Paints the control and its windowed children into a device context with the control's
    // corner at (x, y), as they show on the screen.
    void PaintTo(HDC dc, int x, int y);
    // Scales the control's size, and its children's places, sizes and own fonts, by m/d.
    void ScaleBy(int m, int d);
    // Scrolls the client area's contents and moves the children with them.
    void ScrollBy(int deltaX, int deltaY);
    // Paints through a bitmap of the client area, so the screen never shows a half-painted window.
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }

    // Shows or hides the window as the control and its parents say.
    void UpdateControlState();
    // A brush of the control's colour, the one its background is erased with.
    TBrush* Brush();

    void RecreateWnd();
    void DestroyHandle();

    // Paints the windowless children into `dc`, from `first` (all when null) up the z-order,
    // each with the origin moved to its corner and clipped to its bounds.
    void PaintControls(HDC dc, TControl* first);

    void WndProc(TMessage& message) override;
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    void SetChildOrder(TComponent* child, int order) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TDockDropEvent OnDockDrop;
    TDockOverEvent OnDockOver;
    TUnDockEvent OnUnDock;

protected:
    std::string GetText() const override;
    void StoreText(const std::string& text) override;
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    virtual void CreateWindowHandle(const TCreateParams& params);
    virtual void CreateHandle();
    virtual void DestroyWnd();
    virtual void DestroyWindowHandle();
    virtual void AlignControls(TControl* control, TRect& rect);
    void ChangeScale(int m, int d) override;
    std::unique_ptr<TActionLink> CreateActionLink() override;
    virtual void AdjustClientRect(TRect&) const {}
    virtual void PaintWindow(HDC dc);
    // A control comes to be docked in the site at a rectangle of its client area, or leaves it.
    virtual void DoAddDockClient(TControl* client, const TRect& rect);
    virtual void DoRemoveDockClient(TControl* client);
    // Whether a docked control may leave for `newTarget` (OnUnDock).
    virtual bool DoUnDock(TWinControl* newTarget, TControl* client);
    // Puts the dock rectangle, side and neighbour for the pointer into a dock drag's object.
    void PositionDockRect(TDragDockObject* source);
    void PaintHandler(TMessage& message);
    // Registers a window class built on a system class (BUTTON, EDIT, …) for this control.
    static void CreateSubClass(TCreateParams& params, const char* baseClassName);
    void UpdateShowing();

    virtual bool DoKeyDown(TMessage& message);
    virtual bool DoKeyPress(TMessage& message);
    virtual bool DoKeyUp(TMessage& message);
    // OnMouseWheel first; left unhandled, each whole notch is a step down or up.
    virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
    virtual bool DoMouseWheelDown(TShiftState shift, TPoint mousePos);
    virtual bool DoMouseWheelUp(TShiftState shift, TPoint mousePos);
    virtual void DoEnter() { OnEnter(this); }
    virtual void DoExit() { OnExit(this); }
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void KeyUp(WORD& key, TShiftState shift);

    void WMPaint(TMessage& message);
    void WMEraseBkgnd(TMessage& message);
    void WMSize(TMessage& message);
    void WMMove(TMessage& message);
    void WMSetFocus(TMessage& message);
    void WMKillFocus(TMessage& message);
    void WMKeyDown(TMessage& message);
    void WMKeyUp(TMessage& message);
    void WMChar(TMessage& message);
    void WMSysKeyDown(TMessage& message);
    void WMMouseWheel(TMessage& message);
    void WMSetCursor(TMessage& message);
    void WMCommand(TMessage& message);
    void WMNotify(TMessage& message);
    void WMCtlColor(TMessage& message);
    void WMOwnerItem(TMessage& message);
    void WMDestroy(TMessage& message);
    void WMNCDestroy(TMessage& message);
    void WMWindowPosChanged(TMessage& message);
    void WMWindowPosChanging(TMessage& message);
    void WMGetMinMaxInfo(TMessage& message);
    void CNKeyDown(TMessage& message);
    void CNChar(TMessage& message);
    void CMEnter(TMessage& message);
    void CMExit(TMessage& message);
    void CMShowingChanged(TMessage& message);
    void CMVisibleChanged(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    void CMColorChanged(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMCtl3DChanged(TMessage& message);
    void CMRecreateWnd(TMessage& message);
    void CMBiDiModeChanged(TMessage& message);
    // The extended window styles the reading order asks for (right-to-left reading, the scroll
    // bar on the left, right alignment).
    DWORD BiDiExStyle() const;

    // The brush the background is erased with, in the control's colour.
    HBRUSH BrushHandle();

    WNDPROC FDefWndProc = nullptr;

private:
    friend class TControl;
    void UpdateDockManager();
    void LoseDockClient(TControl* client);
    void ForgetDockClients();
    friend LRESULT CALLBACK InitWndProc(HWND, UINT, WPARAM, LPARAM);
    void AlignOne(TControl* control, TRect& rect);
    void NotifyChildren(UINT msg);
    void UpdateBounds();
    void ReleaseGdiObjects();
    void PaintDoubleBuffered();

    HWND FHandle = nullptr;
    HWND FParentWindow = nullptr;
    std::vector<TControl*> FControls;     // graphic and windowed children in z-order, bottom first
    std::vector<TWinControl*> FTabList;   // windowed children in tab order
    int FAlignLevel = 0;
    bool FShowing = false;
    bool FTabStop = false;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    bool FAcceptFiles = false;
    bool FRealigning = false;
    TImeMode FImeMode = TImeMode::imDontCare;
    HBRUSH FBrush = nullptr;
    TColor FBrushColor = clNone;
    HFONT FFontHandle = nullptr;
    int FWheelAccumulator = 0;
    bool FDoubleBuffered = false;
    std::unique_ptr<TBrush> FBrushObject;
    std::vector<TControl*> FDockClients;
    bool FDockSite = false;
    bool FUseDockManager = false;
    TDockTree* FDockManager = nullptr;  // holds a reference
};

// The dock sites that show, for a dock drag to look for one under the pointer.
const std::vector<TWinControl*>& DockSites();
