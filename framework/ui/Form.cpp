/*
 * Gives a form its published property tables, its window, and its life from creation through
 * showing, focus and closing to deletion. Construction makes a hidden form known to Screen;
 * AfterConstruction then reads the stored description and raises OnCreate, and the delete operator
 * raises OnDestroy before the destructors run. Window messages enter through Dispatch and change
 * shared state: FActive, the active and focused controls, FWindowState and FModalResult. Setters
 * store a value first and touch the window when one exists, while CreateParams and CreateWnd apply
 * the stored values to a new window. ShowModal runs its own message loop, which ends once
 * FModalResult is set and CloseModal has not taken it back.
 */
#include "framework/ui/Form.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/ActionList.h"
#include "framework/ui/Application.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Screen.h"
#include "framework/ui/StoredDescription.h"
#include "framework/ui/UiErrors.h"

namespace {

// The strings in these tables stand in the order of the enumerators in the header, so a value is
// the index of its name: bsSizeable is 2 and the third string is "bsSizeable". An enumerator added
// or moved in the header has to be added or moved here as well.
constexpr const char* FormBorderStyleNames[] = {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow",
                                                "bsSizeToolWin"};
constexpr const char* BorderIconNames[] = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
constexpr const char* PositionNames[] = {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                         "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"};
constexpr const char* FormStyleNames[] = {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"};
constexpr const char* WindowStateNames[] = {"wsNormal", "wsMinimized", "wsMaximized"};
constexpr const char* CloseActionNames[] = {"caNone", "caHide", "caFree", "caMinimize"};
constexpr const char* TileModeNames[] = {"tbHorizontal", "tbVertical"};
constexpr const char* PrintScaleNames[] = {"poNone", "poProportional", "poPrintToFit"};
constexpr const char* DefaultMonitorNames[] = {"dmDesktop", "dmPrimary", "dmMainForm", "dmActiveForm"};
constexpr const char* ShowActionNames[] = {"saIgnore", "saRestore", "saMinimize", "saMaximize"};
constexpr TTypeInfo WinControlRef = ClassTypeInfo("TWinControl", &TWinControl::StaticClass);

}  // namespace

namespace TypeInfos {
// A constexpr object at namespace scope would normally be private to this source file. These have
// external linkage because the header declares them extern first, so a new one that other sources
// need must be added to that declaration too.
constexpr TTypeInfo FormBorderStyle = EnumTypeInfo("TFormBorderStyle", FormBorderStyleNames);
constexpr TTypeInfo BorderIcon = EnumTypeInfo("TBorderIcon", BorderIconNames);
constexpr TTypeInfo BorderIcons = SetTypeInfo("TBorderIcons", BorderIcon);
constexpr TTypeInfo Position = EnumTypeInfo("TPosition", PositionNames);
constexpr TTypeInfo FormStyle = EnumTypeInfo("TFormStyle", FormStyleNames);
constexpr TTypeInfo WindowState = EnumTypeInfo("TWindowState", WindowStateNames);
constexpr TTypeInfo CloseAction = EnumTypeInfo("TCloseAction", CloseActionNames);
constexpr TTypeInfo TileMode = EnumTypeInfo("TTileMode", TileModeNames);
constexpr TTypeInfo PrintScale = EnumTypeInfo("TPrintScale", PrintScaleNames);
constexpr TTypeInfo DefaultMonitor = EnumTypeInfo("TDefaultMonitor", DefaultMonitorNames);
constexpr TTypeInfo ShowAction = EnumTypeInfo("TShowAction", ShowActionNames);
// The pfVar flag marks the parameter that TCloseEvent passes by reference, through which a handler
// hands its answer back. The entries must follow the order and types of the event's signature.
constexpr TParamInfo CloseEventParams[] = {{0, "Sender", "TObject"}, {pfVar, "Action", "TCloseAction"}};
constexpr TParamInfo CloseQueryEventParams[] = {{0, "Sender", "TObject"}, {pfVar, "CanClose", "Boolean"}};
constexpr TTypeInfo CloseEvent = MethodTypeInfo<TCloseEvent>("TCloseEvent", CloseEventParams);
constexpr TTypeInfo CloseQueryEvent = MethodTypeInfo<TCloseQueryEvent>("TCloseQueryEvent", CloseQueryEventParams);
}  // namespace TypeInfos

const TClassInfo& TCustomForm::StaticClass() {
    // Where a property ends with a number, it agrees with the field's initial value: BorderStyle 2
    // is bsSizeable, PrintScale 1 is poProportional, and BorderIcons 7 is 1 + 2 + 4, the bits of
    // the first three icons. Change an initial value in the header and the number here has to
    // follow.
    static const TPropInfo props[] = {
        Property<&TCustomForm::ActiveControl, &TCustomForm::SetActiveControl>("ActiveControl", WinControlRef),
        Property<&TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons>("BorderIcons", TypeInfos::BorderIcons, 7),
        Property<&TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle>("BorderStyle", TypeInfos::FormBorderStyle, 2),
        Property<&TCustomForm::Caption, &TCustomForm::SetCaption>("Caption", TypeInfos::String),
        Property<&TCustomForm::StoredClientHeight, &TCustomForm::SetStoredClientHeight>("ClientHeight", TypeInfos::Integer),
        Property<&TCustomForm::StoredClientWidth, &TCustomForm::SetStoredClientWidth>("ClientWidth", TypeInfos::Integer),
        Property<&TCustomForm::FormStyle, &TCustomForm::SetFormStyle>("FormStyle", TypeInfos::FormStyle, 0),
        Property<&TCustomForm::HelpFile, &TCustomForm::SetHelpFile>("HelpFile", TypeInfos::String),
        Property<&TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview>("KeyPreview", TypeInfos::Boolean, 0),
        Property<&TCustomForm::Menu, &TCustomForm::SetMenu>("Menu", TypeInfos::ComponentRef),
        Property<&TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch>("PixelsPerInch", TypeInfos::Integer),
        Property<&TCustomForm::Position, &TCustomForm::SetPosition>("Position", TypeInfos::Position, 0),
        Property<&TCustomForm::PrintScale, &TCustomForm::SetPrintScale>("PrintScale", TypeInfos::PrintScale, 1),
        Property<&TCustomForm::TextHeight, &TCustomForm::SetTextHeight>("TextHeight", TypeInfos::Integer),
        Property<&TCustomForm::WindowState, &TCustomForm::SetWindowState>("WindowState", TypeInfos::WindowState, 0),
        Property<&TCustomForm::OnActivate, &TCustomForm::OnActivate>("OnActivate", TypeInfos::NotifyEvent),
        Property<&TCustomForm::OnClose, &TCustomForm::OnClose>("OnClose", TypeInfos::CloseEvent),
        Property<&TCustomForm::OnCloseQuery, &TCustomForm::OnCloseQuery>("OnCloseQuery", TypeInfos::CloseQueryEvent),
        Property<&TCustomForm::OnCreate, &TCustomForm::OnCreate>("OnCreate", TypeInfos::NotifyEvent),
        Property<&TCustomForm::OnDeactivate, &TCustomForm::OnDeactivate>("OnDeactivate", TypeInfos::NotifyEvent),
        Property<&TCustomForm::OnDestroy, &TCustomForm::OnDestroy>("OnDestroy", TypeInfos::NotifyEvent),
        Property<&TCustomForm::OnHide, &TCustomForm::OnHide>("OnHide", TypeInfos::NotifyEvent),
        Property<&TCustomForm::OnPaint, &TCustomForm::OnPaint>("OnPaint", TypeInfos::NotifyEvent),
        Property<&TCustomForm::OnShow, &TCustomForm::OnShow>("OnShow", TypeInfos::NotifyEvent),
    };
    // Being local statics, the table and this record are built on the first call. The parent's
    // StaticClass is called while building, so the base class record exists first, whatever order
    // the source files are initialised in.
    static const TClassInfo info = ClassInfoOf<TCustomForm>("TCustomForm", &TScrollingWinControl::StaticClass(), props);
    return info;
}

const TClassInfo& TForm::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TForm::TileMode, &TForm::SetTileMode>("TileMode", TypeInfos::TileMode, 0),
    };
    static const TClassInfo info = ClassInfoOf<TForm>("TForm", &TCustomForm::StaticClass(), props);
    return info;
}

// Stored descriptions are not read here, because the constructors of derived classes have not run
// yet and their members do not exist; AfterConstruction does that later. The form starts hidden at
// 320 by 240, and the description may then replace these values.
TCustomForm::TCustomForm(TComponent* owner) : TScrollingWinControl(owner), FCanvas(std::make_unique<TControlCanvas>()) {
    FControlStyle = {TControlStyleFlag::csAcceptsControls, TControlStyleFlag::csCaptureMouse,
                     TControlStyleFlag::csClickEvents, TControlStyleFlag::csSetCaption,
                     TControlStyleFlag::csDoubleClicks};
    FCanvas->SetControl(this);
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    SetParentFont(false);
    Screen->AddForm(this);
}

TCustomForm* TCustomForm::CreateOf(TClass formClass, TComponent* owner) {
    // The check must come before the static_cast below, which would be undefined for an object
    // that is not a form. A null class is reported as "?".
    if (!formClass || !formClass->InheritsFrom(&TCustomForm::StaticClass()))
        throw EInvalidOperation(std::string(formClass ? formClass->Name : "?") + " is not a form class");
    // The unique_ptr owns the form until its description is read: if AfterConstruction throws, the
    // form is deleted, and since FConstructed is still false no OnDestroy is raised.
    std::unique_ptr<TCustomForm> form(static_cast<TCustomForm*>(CreateObject(formClass, owner)));
    form->AfterConstruction();
    return form.release();
}

void* TCustomForm::operator new(std::size_t size) { return ::operator new(size); }

void TCustomForm::operator delete(void* memory) { ::operator delete(memory); }

// The address is taken first because dynamic_cast to void pointer finds the start of the most
// derived object, which is the block that was allocated, and it needs the object alive. The
// destructor call is virtual, so derived destructors run too, after BeforeDestruction has seen the
// complete object.
void TCustomForm::operator delete(TCustomForm* form, std::destroying_delete_t) {
    void* memory = dynamic_cast<void*>(form);
    form->BeforeDestruction();
    form->~TCustomForm();
    ::operator delete(memory);
}

void TCustomForm::BeforeDestruction() {
    if (FConstructed) {
        // Cleared before the handler runs, so a second call of BeforeDestruction does not raise
        // OnDestroy again.
        FConstructed = false;
        try {
            OnDestroy(this);
        } catch (...) {
            // The exception is reported instead of passed on, since operator delete is noexcept by
            // default and an exception leaving it would end the program.
            Application->HandleException(this);
        }
    }
    TScrollingWinControl::BeforeDestruction();
}

TCustomForm::~TCustomForm() {
    // The order matters: the embedding host is told and released while the form still has its
    // window, then the window goes, then the owned components. This happens in the body because
    // virtual calls still reach the overrides of TCustomForm here, such as DestroyWnd and
    // Notification, which they would not do from a base destructor. RemoveForm comes last and
    // undoes the AddForm of the constructor.
    Destroying();
    if (FOleFormObject) {
        FOleFormObject->OnDestroy();
        SetOleFormObject(nullptr);
    }
    if (Application) Application->ControlDestroyed(this);
    DestroyHandle();
    DestroyComponents();
    FCanvas->FreeHandle();
    Screen->RemoveForm(this);
}

void TCustomForm::AfterConstruction() {
    FFormState.Include(TFormStateFlag::fsCreating);
    try {
        ReadDescription();
    } catch (...) {
        FFormState.Exclude(TFormStateFlag::fsCreating);
        throw;
    }
    FFormState.Exclude(TFormStateFlag::fsCreating);
    // Set before DoCreate, so a form whose OnCreate handler failed still gets its OnDestroy. A
    // form whose description could not be read has left by the exception above and gets neither
    // event.
    FConstructed = true;
    DoCreate();
    if (Visible()) UpdateControlState();
}

bool TCustomForm::HasDescription() const {
    // Compares the exact class, not ancestry: a plain TForm has no description, while a class
    // derived from it is expected to have one unless it overrides this method.
    return ClassType() != &TForm::StaticClass() && ClassType() != &TCustomForm::StaticClass();
}

void TCustomForm::ReadDescription() {
    // The leading colons select the free function of the same name; without them the member would
    // be looked up instead.
    if (!FCreatedNew && HasDescription()) ::ReadDescription(this, &TCustomForm::StaticClass());
}

// An exception in OnCreate is reported, and the form is made all the same.
void TCustomForm::DoCreate() {
    try {
        OnCreate(this);
    } catch (...) {
        Application->HandleException(this);
    }
}

void TCustomForm::Loaded() {
    TScrollingWinControl::Loaded();
    Realign();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    // Border style and icons are turned into window styles in CreateParams, so a change shows only
    // after the window is made again.
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
    if (icons == FBorderIcons) return;
    FBorderIcons = icons;
    RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    if (style == FFormStyle) return;
    auto isMDI = [](TFormStyle s) { return s == TFormStyle::fsMDIForm || s == TFormStyle::fsMDIChild; };
    // Worked out before FFormStyle is overwritten, as it needs both the old and the new style.
    // Going from fsMDIChild to fsNormal counts as a change of kind although the new style is not
    // an MDI one; going from fsNormal to fsStayOnTop does not.
    const bool windowKindChanges = isMDI(style) || isMDI(FFormStyle);
    FFormStyle = style;
    if (!HandleAllocated()) return;
    // An MDI frame or child is a different kind of window; staying on top is a window position.
    if (windowKindChanges) RecreateWnd();
    else
        SetWindowPos(Handle(), style == TFormStyle::fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TWindowState TCustomForm::WindowState() const {
    // The user can minimise or maximise a window without SetWindowState being called, so a showing
    // form is asked for its real state. Otherwise the stored value answers, which is the state the
    // form will take when shown.
    if (HandleAllocated() && Showing()) {
        HWND window = const_cast<TCustomForm*>(this)->Handle();
        if (IsIconic(window)) return TWindowState::wsMinimized;
        if (IsZoomed(window)) return TWindowState::wsMaximized;
        return TWindowState::wsNormal;
    }
    return FWindowState;
}

void TCustomForm::SetWindowState(TWindowState state) {
    // Stored even when nothing can be shown yet: CMShowingChanged uses the value for its first
    // ShowWindow. The command table below is indexed by the enumerator, so its order must match
    // TWindowState.
    FWindowState = state;
    if (!HandleAllocated() || !Showing()) return;
    static constexpr int commands[] = {SW_SHOWNORMAL, SW_MINIMIZE, SW_SHOWMAXIMIZED};
    ShowWindow(Handle(), commands[static_cast<int>(state)]);
}

TMonitor* TCustomForm::Monitor() { return Screen->MonitorOfWindow(Handle()); }

void TCustomForm::SetMenu(TComponent* menu) {
    if (menu == FMenu) return;
    // The registration moves from the old menu to the new one, so that Notification hears when the
    // current menu is freed and clears FMenu before it can dangle. A component that is not an
    // IFormMenu is kept in FMenu but gives the window no menu bar.
    if (FMenu) FMenu->RemoveFreeNotification(this);
    FMenu = menu;
    if (menu) menu->FreeNotification(this);
    if (HandleAllocated()) {
        auto* formMenu = dynamic_cast<IFormMenu*>(menu);
        ::SetMenu(Handle(), formMenu ? formMenu->MenuHandle() : nullptr);
    }
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TScrollingWinControl::Notification(component, operation);
    if (operation != TOperation::opRemove || component != FMenu) return;
    FMenu = nullptr;
    if (HandleAllocated()) ::SetMenu(Handle(), nullptr);
}

void TCustomForm::CreateParams(TCreateParams& params) {
    TScrollingWinControl::CreateParams(params);
    // Assigns rather than adds, dropping the style bits the base class chose while keeping its
    // other parameters. A form with the default border and icons ends up with a caption, a sizing
    // frame, the system menu and both the minimise and maximise boxes, besides the two clipping
    // bits.
    params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    params.ExStyle = BiDiExStyle();
    switch (FBorderStyle) {
        case TFormBorderStyle::bsNone: params.Style |= WS_POPUP; break;
        case TFormBorderStyle::bsSingle: params.Style |= WS_CAPTION | WS_BORDER; break;
        case TFormBorderStyle::bsSizeable: params.Style |= WS_CAPTION | WS_THICKFRAME; break;
        case TFormBorderStyle::bsDialog:
            params.Style |= WS_POPUP | WS_CAPTION | DS_MODALFRAME;
            params.ExStyle |= WS_EX_DLGMODALFRAME;
            break;
        case TFormBorderStyle::bsToolWindow:
            params.Style |= WS_CAPTION | WS_BORDER;
            params.ExStyle |= WS_EX_TOOLWINDOW;
            break;
        case TFormBorderStyle::bsSizeToolWin:
            params.Style |= WS_CAPTION | WS_THICKFRAME;
            params.ExStyle |= WS_EX_TOOLWINDOW;
            break;
    }
    // The system menu is the condition for the other buttons: without biSystemMenu the minimise
    // and maximise icons have no effect. Dialogs and both tool window styles stop at the system
    // menu, so a bsDialog form with the default icons gets WS_SYSMENU and neither box.
    if (FBorderStyle != TFormBorderStyle::bsNone && FBorderIcons.Contains(TBorderIcon::biSystemMenu)) {
        params.Style |= WS_SYSMENU;
        if (FBorderStyle != TFormBorderStyle::bsDialog && FBorderStyle != TFormBorderStyle::bsToolWindow &&
            FBorderStyle != TFormBorderStyle::bsSizeToolWin) {
            if (FBorderIcons.Contains(TBorderIcon::biMinimize)) params.Style |= WS_MINIMIZEBOX;
            if (FBorderIcons.Contains(TBorderIcon::biMaximize)) params.Style |= WS_MAXIMIZEBOX;
        }
    }
    if (FFormStyle == TFormStyle::fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
    // poDefault leaves both place and size to the system, while poDefaultPosOnly and
    // poDefaultSizeOnly leave it one of the two; in those cases the form's own bounds are
    // overwritten here.
    if (FPosition == TPosition::poDefault || FPosition == TPosition::poDefaultPosOnly) params.X = params.Y = CW_USEDEFAULT;
    if (FPosition == TPosition::poDefault || FPosition == TPosition::poDefaultSizeOnly)
        params.Width = params.Height = CW_USEDEFAULT;
    if (!Enabled()) params.Style |= WS_DISABLED;
    // For a window that is not a child, the parent handle names its owner, so such a form stays
    // above the application's window and is destroyed with it.
    params.WndParent = Application ? Application->Handle() : nullptr;
    params.WindowClass.hbrBackground = nullptr;
    if (FFormStyle == TFormStyle::fsMDIForm) params.WindowClass.lpfnWndProc = MDIFrameDefWndProc;
    // Comes last, so the changes for an MDI child apply on top of the choices made above.
    if (FFormStyle == TFormStyle::fsMDIChild) SetMDIChildParams(params);
}

void TCustomForm::CreateWnd() {
    TScrollingWinControl::CreateWnd();
    if (FFormStyle == TFormStyle::fsMDIForm) CreateClientWindow();
    // SetMenu skips the window when there is no handle, so a menu assigned earlier is attached
    // here. The same line puts the menu back after RecreateWnd.
    if (auto* formMenu = dynamic_cast<IFormMenu*>(FMenu)) ::SetMenu(Handle(), formMenu->MenuHandle());
}

// The menu bar belongs to the menu component: taken off first, it outlives the window (which
// would otherwise destroy it), so the window can be made again with the same menu.
void TCustomForm::DestroyWnd() {
    if (FMenu && HandleAllocated()) ::SetMenu(Handle(), nullptr);
    DestroyMDIChildWindows();
    TScrollingWinControl::DestroyWnd();
    // The client window is a child of the form's window and is destroyed with it, so the old
    // handle must not be kept.
    FClientHandle = nullptr;
}

void TCustomForm::Dispatch(TMessage& message) {
    // Menu messages are tried first, then the table, and what is left goes to the base class. A
    // message listed in the table does not reach the base class from here unless its handler
    // passes it on.
    if (DispatchMenuMessage(message)) return;
    static constexpr TMessageEntry<TCustomForm> table[] = {
        {WM_CLOSE, &TCustomForm::WMClose},
        {WM_ACTIVATE, &TCustomForm::WMActivate},
        {WM_PAINT, &TCustomForm::WMPaint},
        {CM_SHOWINGCHANGED, &TCustomForm::CMShowingChanged},
        {CM_DIALOGKEY, &TCustomForm::CMDialogKey},
        {CM_DIALOGCHAR, &TCustomForm::CMDialogChar},
        {CM_RELEASE, &TCustomForm::CMRelease},
        {CM_MENUCHANGED, &TCustomForm::CMMenuChanged},
        {CM_CHILDKEY, &TCustomForm::CMChildKey},
    };
    if (!DispatchTo(this, table, message)) TScrollingWinControl::Dispatch(message);
}

void TCustomForm::WMPaint(TMessage& message) {
    FControlState.Include(TControlStateFlag::csCustomPaint);
    PaintHandler(message);
    FControlState.Exclude(TControlStateFlag::csCustomPaint);
}

void TCustomForm::PaintWindow(HDC dc) {
    FCanvas->PaintOn(dc, [this] { Paint(); });
}

// The message is not handed to the default procedure, which would destroy the window at once;
// Close decides whether the form is hidden, minimised, freed or left open.
void TCustomForm::WMClose(TMessage&) { Close(); }

void TCustomForm::WMActivate(TMessage& message) {
    // The low word holds the activation state and the high word whether the window is minimised,
    // so comparing the whole WParam would give wrong answers.
    const bool active = LOWORD(message.WParam) != WA_INACTIVE;
    if (active == FActive) {
        DefaultHandler(message);
        return;
    }
    FActive = active;
    if (active) {
        Screen->SetActiveForm(this);
        FFormState.Include(TFormStateFlag::fsActivated);
        // A real change of activation is not passed to DefaultHandler, so the focus has to be
        // placed here. Screen and FActive are updated beforehand, and an OnActivate handler sees
        // the new state.
        SetWindowFocus();
        OnActivate(this);
    } else {
        OnDeactivate(this);
    }
}

void TCustomForm::SetWindowFocus() {
    if (!HandleAllocated()) return;
    // An active control that has become hidden or disabled cannot take the focus, so the form's
    // own window takes it and keyboard input still has a target.
    TWinControl* target = FActiveControl && FActiveControl->CanFocus() ? FActiveControl : nullptr;
    ::SetFocus(target ? target->Handle() : Handle());
}

void TCustomForm::PlaceForShowing() {
    TCustomForm* center = nullptr;
    // Centring halves the space left over: a 320 by 240 form on a 1920 by 1080 screen goes to 800,
    // 420. Over a form at 100, 50 of size 800 by 600 it goes to 100 + 240 = 340 and 50 + 180 =
    // 230. An owner that is not a form falls back to the main form; with no main form, or when the
    // form is itself the centre, the screen is used. Other positions leave the bounds alone.
    switch (FPosition) {
        case TPosition::poScreenCenter:
        case TPosition::poDesktopCenter:
            SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
            return;
        case TPosition::poMainFormCenter:
            center = Application->MainForm();
            break;
        case TPosition::poOwnerFormCenter:
            center = dynamic_cast<TCustomForm*>(Owner());
            if (!center) center = Application->MainForm();
            break;
        default:
            return;
    }
    if (!center || center == this) {
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
        return;
    }
    SetBounds(center->Left() + (center->Width() - Width()) / 2, center->Top() + (center->Height() - Height()) / 2,
              Width(), Height());
}

void TCustomForm::CMShowingChanged(TMessage&) {
    HWND window = Handle();
    if (Showing()) {
        // OnShow runs before the form is placed and shown, so a handler that resizes the form
        // still gets it centred by its new size.
        DoShow();
        PlaceForShowing();
        static constexpr int commands[] = {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
        ShowWindow(window, commands[static_cast<int>(FWindowState)]);
        if (FFormStyle == TFormStyle::fsStayOnTop)
            SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        // An MDI child is activated within its frame; the frame keeps the foreground.
        if (FFormStyle == TFormStyle::fsMDIChild) SendMessageA(GetParent(window), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
        else SetForegroundWindow(window);
        SetWindowFocus();
        return;
    }
    FWindowState = WindowState();
    ShowWindow(window, SW_HIDE);
    DoHide();
}

void TCustomForm::CMDialogKey(TMessage& message) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    // GetKeyState is negative while a key is down, so this block handles keys pressed without Alt.
    // Ctrl+Tab leaves the switch by break and is offered to the controls below.
    if (GetKeyState(VK_MENU) >= 0) {
        switch (message.WParam) {
            case VK_TAB:
                if (GetKeyState(VK_CONTROL) < 0) break;
                SelectNext(FActiveControl, !shift, true);
                message.Result = 1;
                return;
            case VK_LEFT:
            case VK_RIGHT:
            case VK_UP:
            case VK_DOWN:
                // Arrows move among the controls that share the active control's parent, right and
                // down going forward. They return even when nothing was found, with Result
                // untouched, and are not offered to the loop below.
                if (FActiveControl && FActiveControl->Parent()) {
                    const bool forward = message.WParam == VK_RIGHT || message.WParam == VK_DOWN;
                    if (TWinControl* next =
                            FActiveControl->Parent()->FindNextControl(FActiveControl, forward, false, true)) {
                        next->SetFocus();
                        message.Result = 1;
                    }
                }
                return;
        }
    }
    // Other keys (Enter, Escape) go to the controls: a default or cancel button answers.
    for (int i = 0; i < ControlCount() && !message.Result; ++i)
        message.Result = Controls(i)->Perform(CM_DIALOGKEY, message.WParam, message.LParam);
}

void TCustomForm::CMDialogChar(TMessage& message) {
    for (int i = 0; i < ControlCount() && !message.Result; ++i)
        message.Result = Controls(i)->Perform(CM_DIALOGCHAR, message.WParam, message.LParam);
}

void TCustomForm::CMRelease(TMessage&) { delete this; }

// The menu bar changed: it goes back on the window (whoever took it off hears of the change
// first) and is drawn again.
void TCustomForm::CMMenuChanged(TMessage&) {
    auto* formMenu = dynamic_cast<IFormMenu*>(FMenu);
    if (!formMenu || !HandleAllocated()) return;
    ::SetMenu(Handle(), formMenu->MenuHandle());
    DrawMenuBar(Handle());
}

// A shortcut goes to the popup menus of the focused control and its parents, then to the menu
// bar, then to the form's action lists in the order they were made.
bool TCustomForm::IsShortCut(TMessage& message) {
    const TShortCut shortCut = ShortCutFromMessage(message.WParam, message.LParam);
    if (shortCut == 0) return false;
    // The walk starts at the active control and climbs through its parents, so the innermost popup
    // menu wins when two menus use the same shortcut. With no active control, no popup menu is
    // asked.
    for (TControl* c = FActiveControl; c; c = c->Parent())
        if (auto* popup = dynamic_cast<TMenu*>(c->PopupMenu()); popup && popup->IsShortCut(shortCut)) return true;
    if (auto* menu = dynamic_cast<TMenu*>(FMenu); menu && menu->IsShortCut(shortCut)) return true;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* list = dynamic_cast<TCustomActionList*>(Components(i)); list && list->IsShortCut(shortCut)) return true;
    return false;
}

namespace {
void UpdateControlActions(TWinControl* container) {
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* control = container->Controls(i);
        // Skipping an invisible container also skips the controls inside it, since the recursion
        // happens after this test.
        if (!control->Visible()) continue;
        control->InitiateAction();
        if (auto* win = dynamic_cast<TWinControl*>(control)) UpdateControlActions(win);
    }
}
}  // namespace

void TCustomForm::UpdateActions() {
    if (!Showing()) return;
    InitiateAction();
    if (auto* menu = dynamic_cast<TMenu*>(FMenu))
        for (int i = 0; i < menu->Items()->Count(); ++i)
            if (TMenuItem* item = menu->Items()->Items(i); item->Visible()) item->InitiateAction();
    UpdateControlActions(this);
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control == FActiveControl) return;
    // While the form is loading, the control is stored without checks or focus, as its parent and
    // visibility may not be final yet. SetWindowFocus tests CanFocus later.
    const bool loading = ComponentState().Contains(TComponentStateFlag::csLoading);
    if (control && !loading) {
        if (control == this || GetParentForm(control) != this)
            throw EInvalidOperation("Invalid control for ActiveControl");
        if (!control->CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    }
    FActiveControl = control;
    // On an inactive form the control is only remembered, and WMActivate focuses it when the form
    // becomes active. Passing null clears the active control without moving the focus.
    if (!loading && FActive && control) ::SetFocus(control->Handle());
}

void TCustomForm::FocusControl(TWinControl* control) {
    // Read before SetActiveControl: an active form has its focus moved there, whereas an inactive
    // but showing form gets it from the call below.
    const bool wasActive = FActive;
    SetActiveControl(control);
    if (!wasActive && Showing() && control && HandleAllocated()) ::SetFocus(control->Handle());
}

bool TCustomForm::SetFocusedControl(TWinControl* control) {
    if (control == FFocusedControl) return true;
    TWinControl* old = FFocusedControl;
    FFocusedControl = control;
    // When the form's own window takes the focus, the last active control is kept, so that
    // SetWindowFocus can return to it.
    if (control != this) FActiveControl = control;
    Screen->SetActiveControl(control);
    if (control) Application->ActivateKeyboardFor(control->UseRightToLeftReading());
    if (old) old->Perform(CM_EXIT, 0, 0);
    // The CM_EXIT handler may move the focus itself. If leaving A for B makes A's handler focus C,
    // the nested call sends CM_EXIT to B and CM_ENTER to C; back here FFocusedControl is C, so B
    // gets no late CM_ENTER.
    if (control && FFocusedControl == control) control->Perform(CM_ENTER, 0, 0);
    return true;
}

void TCustomForm::DefocusControl(TWinControl* control, bool removing) {
    // A container takes its focused descendant with it, so the record moves up to the container's
    // parent, without CM_EXIT being sent from here.
    if (removing && control->ContainsControl(FFocusedControl)) FFocusedControl = control->Parent();
    if (control->ContainsControl(FActiveControl)) {
        FActiveControl = nullptr;
        // A control that stays but can no longer hold the focus gives it to the form's window.
        // During removal the focus is not moved from here.
        if (FActive && !removing && HandleAllocated()) ::SetFocus(Handle());
    }
    if (removing && FFocusedControl == control) FFocusedControl = nullptr;
}

void TCustomForm::SetFocus() {
    if (!Visible() || !Enabled()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    SetWindowFocus();
}

void TCustomForm::Show() {
    SetVisible(true);
    // Needed for a form that is already visible but behind others, where SetVisible has nothing to
    // change.
    if (HandleAllocated()) BringWindowToTop(Handle());
}

bool TCustomForm::CloseQuery() {
    // Starts as true, so the form may close unless a handler clears it.
    bool canClose = true;
    OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    if (FFormState.Contains(TFormStateFlag::fsModal)) {
        // A modal form is not closed here. The result wakes the loop in ShowModal, whose
        // CloseModal asks CloseQuery and raises OnClose, so the questions are not asked twice.
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = TCloseAction::caHide;
    const bool isMain = Application->MainForm() == static_cast<TCustomForm*>(this);
    if (isMain) action = TCloseAction::caFree;
    DoClose(action);
    if (action == TCloseAction::caNone) return;
    // For the main form, whatever action OnClose leaves other than caNone ends the application,
    // even caHide or caMinimize.
    if (isMain) {
        Application->Terminate();
        return;
    }
    switch (action) {
        case TCloseAction::caHide: Hide(); break;
        case TCloseAction::caMinimize: SetWindowState(TWindowState::wsMinimized); break;
        case TCloseAction::caFree: Release(); break;
        default: break;
    }
}

void TCustomForm::Release() {
    // Posting delays the delete until the message loop picks it up, so an event handler of the
    // form can call Release and still return into a living object. Without a window there is no
    // queue to post to and the form is gone when this returns, so callers must not use it
    // afterwards.
    if (HandleAllocated()) PostMessageA(Handle(), CM_RELEASE, 0, 0);
    else delete this;
}

void TCustomForm::CloseModal() {
    // Starting with caNone makes a refused CloseQuery and a refusing OnClose end the same way: the
    // result goes back to mrNone and the modal loop continues. Other actions are not carried out
    // here; they let ShowModal hide the form, so caFree does not free it.
    TCloseAction action = TCloseAction::caNone;
    if (CloseQuery()) {
        action = TCloseAction::caHide;
        DoClose(action);
    }
    if (action == TCloseAction::caNone) FModalResult = mrNone;
}

int TCustomForm::ShowModal() {
    if (Visible() || !Enabled() || FFormState.Contains(TFormStateFlag::fsModal))
        throw EInvalidOperation("Cannot make a visible window modal");
    ReleaseCapture();
    FFormState.Include(TFormStateFlag::fsModal);
    HWND previous = GetActiveWindow();
    // Every other window of the program waits until the form closes.
    std::vector<HWND> disabled;
    for (int i = 0; i < Screen->CustomFormCount(); ++i) {
        TCustomForm* form = Screen->CustomForms(i);
        // Only windows that are enabled now are recorded. If dialog A, opened over main form M,
        // opens dialog B, then M is already disabled and B records A alone; closing B enables A
        // and leaves M waiting for A.
        if (form != this && form->HandleAllocated() && IsWindowEnabled(form->Handle())) {
            disabled.push_back(form->Handle());
            EnableWindow(form->Handle(), FALSE);
        }
    }
    auto restore = [&] {
        for (HWND window : disabled)
            if (IsWindow(window)) EnableWindow(window, TRUE);
        FFormState.Exclude(TFormStateFlag::fsModal);
        if (previous && IsWindow(previous)) SetActiveWindow(previous);
    };
    try {
        FModalResult = mrNone;
        Show();
        do {
            Application->HandleMessage();
            // Termination ends the loop without asking CloseQuery. In the other case CloseModal
            // may reset the result, which is why the loop condition is tested after it.
            if (Application->Terminated()) FModalResult = mrCancel;
            else if (FModalResult != mrNone) CloseModal();
        } while (FModalResult == mrNone);
        Hide();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return FModalResult;
}

TCustomForm* ValidParentForm(const TControl* control) {
    TCustomForm* form = GetParentForm(control);
    if (!form) throw EInvalidOperation("Control '" + (control ? control->Name() : std::string()) + "' has no parent window");
    return form;
}

void TCustomForm::SetOleFormObject(IOleForm* object) {
    if (object == FOleFormObject) return;
    // The new object is counted before the old one is released, since releasing the old one could
    // otherwise drop the last reference to the new one.
    if (object) object->AddRef();
    if (FOleFormObject) FOleFormObject->Release();
    FOleFormObject = object;
}

void TCustomForm::Resize() {
    TScrollingWinControl::Resize();
    if (FOleFormObject) FOleFormObject->OnResize();
}

bool TCustomForm::WantChildKey(TControl*, TMessage&) { return false; }

// A key a child is about to get: a key the form wants moves between the form's controls and
// goes no further.
void TCustomForm::CMChildKey(TMessage& message) {
    // WParam carries the key and LParam the child's pointer. The key is repackaged as WM_KEYDOWN,
    // so WantChildKey overrides see it as an ordinary key message. Once wanted, it counts as used
    // even if CM_DIALOGKEY moves nothing.
    TMessage key{WM_KEYDOWN, message.WParam, 0, 0};
    if (!WantChildKey(reinterpret_cast<TControl*>(message.LParam), key)) return;
    Perform(CM_DIALOGKEY, message.WParam, 0);
    message.Result = 1;
}

void TCustomForm::SendCancelMode(TControl* sender) {
    if (FActive && FActiveControl) FActiveControl->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(sender));
    // The call repeats itself down into the active MDI child before the window holding the mouse
    // capture is told. The capture is released last, so that window can still react to
    // WM_CANCELMODE while holding it.
    if (TForm* child = ActiveMDIChild()) child->SendCancelMode(sender);
    if (HWND capture = GetCapture()) SendMessageA(capture, WM_CANCELMODE, 0, 0);
    ReleaseCapture();
}
