#pragma once
#include <memory>
#include <new>

#include "framework/ui/Canvas.h"
#include "framework/ui/Monitor.h"
#include "framework/ui/ScrollingWinControl.h"

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum class TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                       poMainFormCenter, poOwnerFormCenter };
enum class TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
// How Tile arranges the children of an MDI form: one above another, or side by side.
enum class TTileMode { tbHorizontal, tbVertical };
// How Print scales the form's picture: pixel for pixel, to the same size on paper, or to the page.
enum class TPrintScale { poNone, poProportional, poPrintToFit };
// The display a form prefers to appear on.
enum class TDefaultMonitor { dmDesktop, dmPrimary, dmMainForm, dmActiveForm };
// What a window's state change asks of it.
enum class TShowAction { saIgnore, saRestore, saMinimize, saMaximize };
enum class TFormStateFlag { fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = TSet<TFormStateFlag>;

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;

namespace TypeInfos {
extern const TTypeInfo FormBorderStyle, BorderIcon, BorderIcons, Position, FormStyle, WindowState, CloseEvent,
    CloseQueryEvent, CloseAction, TileMode, PrintScale, DefaultMonitor, ShowAction;
}

// What a form's Menu must be: the menu classes implement it.
class IFormMenu {
public:
    virtual ~IFormMenu() = default;
    virtual HMENU MenuHandle() = 0;
};

class TBitmap;
class TForm;

// What a host that embeds a form hears of it. The form holds the host's object counted, and
// tells it when the form is resized and when it goes.
class IOleForm : public IUnknown {
public:
    virtual void STDMETHODCALLTYPE OnDestroy() = 0;
    virtual void STDMETHODCALLTYPE OnResize() = 0;
};

// A top-level window built from its stored description: a class derived from TForm has a
// description in the program's resources under its class name, which AfterConstruction reads
// (components, properties, event handlers bound to the class's published methods by name)
// before OnCreate runs. Forms are made with Create<T>(owner) or Application->CreateForm.
class TCustomForm : public TScrollingWinControl {
    TESS_CLASS(TCustomForm)
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;
    // Every way a form is freed (its owner, Release, a unique_ptr) is a delete: this one raises
    // OnDestroy while the derived form and its members are still whole, then destroys the form.
    // The allocation that pairs with these deletes.
    static void* operator new(std::size_t size);
    static void operator delete(TCustomForm* form, std::destroying_delete_t);
    // Frees the memory of a form whose constructor failed.
    static void operator delete(void* memory);

    // Makes a form of class T and reads its description.
    template <class T>
    static T* Create(TComponent* owner) {
        std::unique_ptr<T> form(new T(owner));
        form->AfterConstruction();
        return form.release();
    }
    static TCustomForm* CreateOf(TClass formClass, TComponent* owner);
    // Makes a form of class T without its stored description, to be filled in code.
    template <class T>
    static T* CreateNew(TComponent* owner) {
        std::unique_ptr<T> form(new T(owner));
        form->FCreatedNew = true;
        form->AfterConstruction();
        return form.release();
    }
    // Reads the stored description and raises OnCreate; called once, right after construction.
    void AfterConstruction() override;
    // Raises OnDestroy once, for a form whose construction finished, then marks the form as
    // going; every delete calls it, and calling it first changes nothing.
    void BeforeDestruction() override;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool value) { FKeyPreview = value; }
    TComponent* Menu() const { return FMenu; }
    void SetMenu(TComponent* menu);
    // Forgets a menu bar that is freed.
    void Notification(TComponent* component, TOperation operation) override;
    int StoredClientWidth() const { return ClientWidth(); }
    void SetStoredClientWidth(int value) { SetClientWidth(value); }
    int StoredClientHeight() const { return ClientHeight(); }
    void SetStoredClientHeight(int value) { SetClientHeight(value); }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }
    TCanvas* Canvas() const { return FCanvas.get(); }
    TFormState FormState() const { return FFormState; }
    // The display that holds the larger part of the form.
    TMonitor* Monitor();
    const std::string& HelpFile() const { return FHelpFile; }
    void SetHelpFile(const std::string& file) { FHelpFile = file; }
    // Whether the form takes files dropped on it from other programs.
    bool DropTarget() const { return AcceptsDroppedFiles(); }
    void SetDropTarget(bool value) { SetAcceptsDroppedFiles(value); }
    // The embedded object that has the focus within the form, if any.
    TWinControl* ActiveOleControl() const { return FActiveOleControl; }
    void SetActiveOleControl(TWinControl* control) { FActiveOleControl = control; }
    IOleForm* OleFormObject() const { return FOleFormObject; }
    void SetOleFormObject(IOleForm* object);
    TPrintScale PrintScale() const { return FPrintScale; }
    void SetPrintScale(TPrintScale scale) { FPrintScale = scale; }

    // The window of an MDI form that holds its children (null for other forms).
    HWND ClientHandle() const { return FClientHandle; }
    // The MDI child that is active in this MDI form.
    TForm* ActiveMDIChild() const;

    // The client area as it is drawn now, children included.
    std::unique_ptr<TBitmap> GetFormImage();
    // Prints the picture of the client area on one page of the printer, scaled by PrintScale.
    void Print();
    // Ends what the mouse is doing in the form (a drag, a pressed button) before something else
    // takes the input.
    void SendCancelMode(TControl* sender);
    // Whether the form takes a key before its child control sees it; plain forms leave every
    // key to the child.
    virtual bool WantChildKey(TControl* child, TMessage& message);

    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    bool Active() const { return FActive; }
    void FocusControl(TWinControl* control);
    // Called when a control of the form receives the focus: the form's active control follows,
    // the old one gets CM_EXIT and the new one CM_ENTER.
    bool SetFocusedControl(TWinControl* control);
    // Forgets a control that goes away or can no longer have the focus.
    void DefocusControl(TWinControl* control, bool removing);
    // Keys that are commands of the form (menu shortcuts); the menus answer here.
    virtual bool IsShortCut(TMessage& message);

    void Show();
    void Hide() { SetVisible(false); }
    void Close();
    bool CloseQuery();
    void Release();
    int ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }
    void SetFocus() override;
    // Brings the actions of the form up to date; runs when the application goes idle: the
    // visible controls and the menu bar's own items update their actions.
    virtual void UpdateActions();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnPaint;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Dispatch(TMessage& message) override;
    void PaintWindow(HDC dc) override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Resize() override;
    void Loaded() override;
    virtual void DoCreate();
    virtual void DoShow() { OnShow(this); }
    virtual void DoHide() { OnHide(this); }
    virtual void DoClose(TCloseAction& action) { OnClose(this, action); }
    virtual void Paint() { OnPaint(this); }
    // Whether the class has a stored description to read; forms the framework builds in code
    // (the plain form classes, a floating dock form) have none.
    virtual bool HasDescription() const;

private:
    void ReadDescription();
    static LRESULT CALLBACK MDIFrameDefWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    static void SetMDIChildParams(TCreateParams& params);
    void CreateClientWindow();
    void DestroyMDIChildWindows();
    void PlaceForShowing();
    void SetWindowFocus();
    void CloseModal();
    void WMClose(TMessage& message);
    void WMActivate(TMessage& message);
    void WMPaint(TMessage& message);
    void CMShowingChanged(TMessage& message);
    void CMDialogKey(TMessage& message);
    void CMDialogChar(TMessage& message);
    void CMRelease(TMessage& message);
    void CMMenuChanged(TMessage& message);
    void CMChildKey(TMessage& message);

    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TBorderIcons FBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TPosition FPosition = TPosition::poDesigned;
    TFormStyle FFormStyle = TFormStyle::fsNormal;
    TWindowState FWindowState = TWindowState::wsNormal;
    bool FKeyPreview = false;
    TComponent* FMenu = nullptr;
    int FPixelsPerInch = 96;
    int FTextHeight = 12;
    std::unique_ptr<TControlCanvas> FCanvas;
    TFormState FFormState;
    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocusedControl = nullptr;
    bool FActive = false;
    TModalResult FModalResult = mrNone;
    bool FConstructed = false;
    bool FCreatedNew = false;
    std::string FHelpFile;
    TWinControl* FActiveOleControl = nullptr;
    IOleForm* FOleFormObject = nullptr;
    TPrintScale FPrintScale = TPrintScale::poProportional;
    HWND FClientHandle = nullptr;
};

class TForm : public TCustomForm {
    TESS_CLASS(TForm)
public:
    explicit TForm(TComponent* owner) : TCustomForm(owner) {}

    // The arrangements of an MDI form's children, done by the system's MDI client window; on
    // other forms they do nothing.
    void ArrangeIcons();
    void Cascade();
    void Tile();
    TTileMode TileMode() const { return FTileMode; }
    void SetTileMode(TTileMode mode) { FTileMode = mode; }
    // Activates the next or the previous MDI child.
    void Next();
    void Previous();

private:
    void SendToClient(UINT message, WPARAM wParam, LPARAM lParam);

    TTileMode FTileMode = TTileMode::tbHorizontal;
};

// The form a control sits on; EInvalidOperation naming the control when it sits on none.
TCustomForm* ValidParentForm(const TControl* control);
