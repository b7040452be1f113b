/*
 * Keeps the lists of themed windows and menus and decides when a window gains or loses its
 * skinner. Windows arrive from the hooks or from a queued action that the timer runs; AddForm
 * filters them, picks a component and has the factory build the skinner. A main manager owns the
 * lists, while a sub-manager borrows its host's through AssignData, so each skinner records the
 * Instance that made it. A SkinState of 6 marks a skinner for removal by a later sweep. A manager
 * State of 4 means it is finished, and several removal methods then do nothing.
 */
#include "theme/data/win32/SkinManage.h"

#include <algorithm>

#include "framework/core/Object.h"
#include "framework/ui/Application.h"
#include "framework/ui/Control.h"
#include "framework/ui/Form.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/Screen.h"
#include "framework/ui/Timer.h"
#include "framework/ui/WinControl.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/Skinners.h"
#include "theme/forms/SharedScratch.h"

TSkinManage* SkinManager = nullptr;
// The module this code was linked into, set by StartSkinManagerUnit; WindowInfo compares it with a
// window's own module.
HINSTANCE myinstance = nullptr;
std::string PropName;
UINT RM_GetObjectInstance = 0;
DWORD WinVersion = 0;
namespace {
ATOM ThemeControlAtom = 0;

std::string ClassNameOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Takes the pointer out of the list without deleting the object, which stays the caller's task. A
// null list or an absent item changes nothing.
template <class T>
void Erase(std::vector<T*>* list, T* item) {
    if (!list) return;
    list->erase(std::remove(list->begin(), list->end(), item), list->end());
}

// Every skinner leaves the lists as it is freed, so an entry is always a live skinner. (The object
// registry cannot tell: a library module's skinners are registered in that module's own.)
bool IsSkinner(TFormSkinner* skinner) { return skinner != nullptr; }

// A window taking a new theme is resized, laid out, cropped and has each control repaint: drawn
// after every step, a window of a few controls costs the better part of a second under Wine.
// With drawing switched off around the change, a shown top-level window is drawn once, after it.
void ChangeThemeDrawingOnce(TFormSkinner* skinner) {
    const HWND window = skinner->WindowHandle;
    // Hidden windows are left out because switching drawing back on with WM_SETREDRAW would make
    // them visible.
    const bool once = IsWindowVisible(window) && !(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD);
    if (once) SendMessageA(window, WM_SETREDRAW, FALSE, 0);
    skinner->SkinChange();
    // The theme change runs code of the window and its controls, so the window may be gone by now.
    if (!once || !IsWindow(window)) return;
    SendMessageA(window, WM_SETREDRAW, TRUE, 0);
    // Nothing was painted while drawing was off, so the frame, the background and the child
    // windows all have to be invalidated.
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
}  // namespace

const TClassInfo& TSkinManage::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinManage>("TSkinManage", &TObject::StaticClass());
    return info;
}

// A sub-manager records only its module here and gets its lists from AssignData; a main manager
// points at lists it owns. The timer stays off until an action is queued and TimerChanged passes
// on the queue's settings.
TSkinManage::TSkinManage(bool isSubManager) : TSkinActionQueue(isSubManager), FTimer(std::make_unique<TTimer>(nullptr)) {
    if (isSubManager) {
        Instance = myinstance;
    } else {
        FOwnLists = std::make_unique<TSkinLists>();
        SkinForms = &FOwnLists->SkinForms;
        SkinMenus = &FOwnLists->SkinMenus;
        SkinDatas = &FOwnLists->SkinDatas;
        Threads = &FOwnLists->Threads;
    }
    FTimer->SetEnabled(false);
    FTimer->SetInterval(100);
    FTimer->SetOnTimer(TNotifyEvent::Of<&TSkinManage::OnTimer>(this));
}

TSkinManage::~TSkinManage() {
    // Set before anything is freed, so that DeleteForm, DeleteDeleted and similar calls made
    // during the teardown return at once.
    State = 4;
    Enabled = false;
    // Stops queued actions from firing during the teardown; TimerChanged checks for the null this
    // leaves.
    FTimer.reset();
    if (!IsSubManager()) {
        for (auto& thread : *Threads) UnhookWindowsHookEx(thread->Hook);
        Threads->clear();
        if (!SubManagers.empty() || !SkinForms->empty()) DeleteAllForms();
        DeleteAllMenus();
        // Sub-managers still point into FOwnLists, so they are detached before those lists are
        // destroyed with this object.
        DeleteAllSub();
    } else if (Host) {
        // Always out of the host's list, hooked or not, so the host never reaches a freed manager.
        Host->DeleteSub(this);
        if (CBTHook) DeleteSubForm(Instance);
    }
    if (CBTHook) UnhookWindowsHookEx(CBTHook);
    CBTHook = nullptr;
}

void TSkinManage::TimerChanged() {
    if (!FTimer) return;
    FTimer->SetInterval(Interval());
    FTimer->SetEnabled(TimerEnabled());
}

void TSkinManage::InstallHook() {
    // One hook per manager: a second call must not overwrite the handle needed for unhooking.
    if (CBTHook) return;
    WinVersion = GetVersion();
    // The hook covers just the calling thread; other threads go through InstallThread. The module
    // is null because the procedure lies in this process.
    CBTHook = SetWindowsHookExA(WH_CBT, &SkinHookCBT, nullptr, GetCurrentThreadId());
}

void TSkinManage::InstallThread(DWORD threadId) {
    if (!Threads) return;
    // A thread already listed keeps its single hook, since a second one would report each window
    // twice.
    for (auto& thread : *Threads)
        if (thread->ThreadId == threadId) return;
    auto thread = std::make_unique<TSkinThread>();
    thread->ThreadId = threadId;
    thread->Hook = SetWindowsHookExA(WH_CBT, &SkinHookCBT2, nullptr, threadId);
    Threads->push_back(std::move(thread));
}

void TSkinManage::UnInstallThread(DWORD threadId) {
    if (!Threads) return;
    for (auto it = Threads->begin(); it != Threads->end(); ++it) {
        if ((*it)->ThreadId != threadId) continue;
        UnhookWindowsHookEx((*it)->Hook);
        Threads->erase(it);
        // Erasing invalidates the iterator, so the loop must end here.
        return;
    }
}

// A component is listed once. The first one of type sfMainform becomes MainSkinData and keeps that
// place until it is removed; later ones do not replace it.
void TSkinManage::AddSkinData(TSkinData* component) {
    if (!SkinDatas) return;
    if (std::find(SkinDatas->begin(), SkinDatas->end(), component) == SkinDatas->end()) SkinDatas->push_back(component);
    if (!MainSkinData && component->SkinFormtype == TSkinFormType::sfMainform) MainSkinData = component;
}

void TSkinManage::RemoveSkinData(TSkinData* component) {
    Erase(SkinDatas, component);
    // Sub-managers took copies of these pointers, so clearing them here alone would leave a
    // sub-manager with a freed component.
    if (MainSkinData == component) MainSkinData = nullptr;
    if (ActionSkinData == component) ActionSkinData = nullptr;
    for (TSkinActionQueue* sub : SubManagers) {
        auto* manager = static_cast<TSkinManage*>(sub);
        if (manager->MainSkinData == component) manager->MainSkinData = nullptr;
        if (manager->ActionSkinData == component) manager->ActionSkinData = nullptr;
    }
    // A window themed by the component going (a dialog kept hidden beyond its main form) is given
    // back now: its skinner and its controls' skinners would otherwise paint from a freed theme.
    if (State == 4 || !SkinForms) return;
    DeleteDeleted();
    // Walks backwards and checks the index again, because giving one skinner back can run code
    // that shortens the list further.
    for (std::size_t i = SkinForms->size(); i-- > 0;)
        if (i < SkinForms->size() && (*SkinForms)[i]->SkinData == component) GiveBack((*SkinForms)[i]);
}

// With a host, this manager takes the host's list pointers, not copies of the lists, so a window
// added by either is seen by both. With null it is cut off: the lists and Host are cleared,
// theming is disabled and the hook removed.
void TSkinManage::AssignData(TSkinManage* host) {
    if (host) {
        SkinForms = host->SkinForms;
        SkinMenus = host->SkinMenus;
        SkinDatas = host->SkinDatas;
        Threads = host->Threads;
        MainSkinData = host->MainSkinData;
        Enabled = host->Enabled;
        Host = host;
        State = 1;
        // The host needs this entry to pass on actions and to detach the sub-manager when the host
        // is destroyed first.
        host->SubManagers.push_back(this);
        return;
    }
    SkinForms = nullptr;
    SkinMenus = nullptr;
    SkinDatas = nullptr;
    Threads = nullptr;
    MainSkinData = nullptr;
    // With Host null, the destructor will not call DeleteSub on a host that may be gone.
    Host = nullptr;
    Enabled = false;
    State = 4;
    if (CBTHook) UnhookWindowsHookEx(CBTHook);
    CBTHook = nullptr;
}

// Gathers the facts the filters judge, so that they need no window calls of their own. FormTag is
// filled in only when a form is given.
TSkinWindowInfo TSkinManage::WindowInfo(HWND window, TControl* form) const {
    TSkinWindowInfo info;
    info.ClassName = ClassNameOf(window);
    info.Style = static_cast<std::uint32_t>(GetWindowLongPtrA(window, GWL_STYLE));
    info.ExStyle = static_cast<std::uint32_t>(GetWindowLongPtrA(window, GWL_EXSTYLE));
    if (HWND parent = GetParent(window)) info.ParentClassName = ClassNameOf(parent);
    RECT r{};
    GetWindowRect(window, &r);
    // A window 200 wide and 0 high has no area: both dimensions must differ from zero.
    info.HasArea = r.right != r.left && r.bottom != r.top;
    info.OwnModule = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) == myinstance;
    info.HasForm = form != nullptr;
    if (form) info.FormTag = form->Tag();
    return info;
}

// The leading :: selects the free function; without it the name would find this method.
bool TSkinManage::NestedForm(HWND window) const { return ::NestedForm(WindowInfo(window, nullptr)); }

// Themes a window if nothing refuses it, and returns true only when a skinner was added. The
// checks run in order: existing skinner, the window filter, the application's say, then a
// component with a decoded theme.
bool TSkinManage::AddForm(HWND window) {
    if (!Enabled || !SkinForms) return false;
    // Clears out skinners marked 6 first, so that a window being themed anew is not refused for
    // its old one.
    DeleteDeleted();
    if (!IsWindow(window)) return false;
    TSkinWindowInfo info;
    // Asking the window itself also finds a skinner that is absent from this manager's list.
    info.AnswersSkinned = SendMessageA(window, SkinIsSkinnedMessage, 0, 0) == 1;
    info.HasSkinner = FindSkinForm(window) != nullptr;
    if (info.AnswersSkinned || info.HasSkinner) return false;
    TControl* form = FindTForm(window);
    // Replaces info as a whole; both answers above were false if this point is reached.
    info = WindowInfo(window, form);
    if (AddFormFilter(info, Force) != TSkinRefusal::None) return false;
    if (!OnBeforeSkin(window, info.ClassName)) return false;
    TSkinData* component = nullptr;
    FindSkindata(component, window);
    if (!component || component->Empty) return false;
    TSkinnerFactory* factory = SkinnerFactory();
    if (!factory) return false;

    TFormSkinner* skinner = factory->CreateFormSkinner(form);
    skinner->WindowHandle = window;
    // Marks whose skinner this is: DeleteAllForms, DeleteSubForm and DeleteDeleted free shared
    // entries by this value.
    skinner->Manager = Instance;
    skinner->WindowName = info.ClassName;
    if (form)
        skinner->InitTform(component, form);
    else
        skinner->InitDlg(component);
    // Listed only after initialisation, so FindSkinForm does not find the skinner while it is
    // being set up.
    SkinForms->push_back(skinner);
    // Posted, not sent, so the window gets it after the creation or activation now under way has
    // returned.
    PostMessageA(window, CN_SkinActive, 0, 1000);
    return true;
}

// Runs the same kind of checks as AddForm, but the component's SkinControls decide by MenuKind and
// there is no application event.
bool TSkinManage::AddMenu(HWND window) {
    if (!Enabled || !SkinMenus) return false;
    if (SendMessageA(window, SkinIsSkinnedMessage, 0, 0) == 1 || FindSkinMenu(window)) return false;
    TSkinData* component = nullptr;
    FindSkindata(component, window);
    if (!component || component->Empty) return false;
    if (!MenuKindAllows(MenuKind, component->SkinControls)) return false;
    TSkinnerFactory* factory = SkinnerFactory();
    if (!factory) return false;
    TMenuSkinner* skinner = factory->CreateMenuSkinner();
    if (!skinner) return false;  // popup menus keep the system's look
    skinner->WindowHandle = window;
    skinner->InitSkin(window, component, 0);
    SkinMenus->push_back(skinner);
    // FindPopupMenu may have set the flag before this skinner existed, so it is passed on here.
    if (FrameworkMenu) skinner->FrameworkMenu = true;
    return true;
}

// A null window finds nothing, so a skinner whose handle is still null is never returned by
// mistake.
TFormSkinner* TSkinManage::FindSkinForm(HWND window) const {
    if (!SkinForms || !window) return nullptr;
    for (TFormSkinner* skinner : *SkinForms)
        if (IsSkinner(skinner) && skinner->WindowHandle == window) return skinner;
    return nullptr;
}

bool TSkinManage::FindSkinMenu(HWND window) const {
    if (!SkinMenus) return false;
    return std::any_of(SkinMenus->begin(), SkinMenus->end(), [&](TMenuSkinner* m) { return m->WindowHandle == window; });
}

void TSkinManage::FindSkindata(TSkinData*& component, HWND window) const {
    component = nullptr;
    if (!SkinDatas) return;
    // Built in the order of SkinDatas, so the index chosen from it points at the matching
    // component.
    std::vector<TSkinDataChoice> choices;
    for (TSkinData* data : *SkinDatas) {
        // The owner window stays 0 if the owner is not a windowed control or has no handle yet.
        TSkinDataChoice choice{data->SkinFormtype, 0};
        if (auto* owner = dynamic_cast<TWinControl*>(data->Owner()); owner && owner->HandleAllocated())
            choice.OwnerWindow = reinterpret_cast<std::uintptr_t>(owner->Handle());
        choices.push_back(choice);
    }
    const int index = ChooseSkinData(choices, reinterpret_cast<std::uintptr_t>(window), ClassNameOf(window));
    // A negative index means no component suits the window, and the caller gets null.
    if (index >= 0) component = (*SkinDatas)[static_cast<std::size_t>(index)];
}

// Compares the screen's forms first, then falls back to FindControlx, whose result may be a
// control that is not a form.
TControl* TSkinManage::FindTForm(HWND window) const {
    if (Screen) {
        for (int i = 0; i < Screen->CustomFormCount(); ++i) {
            TCustomForm* form = Screen->CustomForms(i);
            if (form->HandleAllocated() && form->Handle() == window) return form;
        }
    }
    return FindControlx(window);
}

// Hidden forms are passed over here; the activation hook offers them to AddForm once they are
// activated.
void TSkinManage::ActiveForm(TControl* form) {
    auto* control = dynamic_cast<TWinControl*>(form);
    if (!control || !control->Visible() || !control->HandleAllocated()) return;
    if (GetWindowLongPtrA(control->Handle(), GWL_STYLE) & WS_CHILD) return;
    AddForm(control->Handle());
}

bool TSkinManage::OnBeforeSkin(HWND window, const std::string& className) {
    bool doSkin = true;
    // With no main component there are no options or event to consult, so the window is allowed.
    if (!MainSkinData) return doSkin;
    TSkinWindowInfo info;
    info.ClassName = className;
    info.Style = static_cast<std::uint32_t>(GetWindowLongPtrA(window, GWL_STYLE));
    doSkin = BeforeSkinAllows(info, MainSkinData->Options);
    MainSkinData->DoFormSkin(window, className, doSkin);
    return doSkin;
}

// Frees a skinner only if it has a framework form; one made for a plain dialog is left in place
// and the result is false.
bool TSkinManage::DeleteForm(HWND window) {
    if (State == 4) return false;
    TFormSkinner* skinner = FindSkinForm(window);
    if (!skinner || !skinner->Form) return false;
    skinner->SkinState = 4;
    // The window must stop calling into the skinner before the skinner is deleted.
    skinner->UnSubclass();
    Erase(SkinForms, skinner);
    delete skinner;
    return true;
}

// Only drops the entry; the skinner object is not deleted here.
void TSkinManage::DeleteForm2(HWND window) {
    if (State == 4) return;
    Erase(SkinForms, FindSkinForm(window));
}

void TSkinManage::ForgetSkinner(TFormSkinner* skinner) { Erase(SkinForms, skinner); }

void TSkinManage::ForgetMenu(TMenuSkinner* skinner) { Erase(SkinMenus, skinner); }

// Frees the skinners marked 6 that this manager made. Entries of other managers stay, because an
// object should be freed by the module that created it.
void TSkinManage::DeleteDeleted() {
    if (State == 4 || !SkinForms) return;
    // Going backwards keeps the remaining indices right: erasing entry 2 does not move entries 0
    // and 1.
    for (std::size_t i = SkinForms->size(); i-- > 0;) {
        TFormSkinner* skinner = (*SkinForms)[i];
        if (!IsSkinner(skinner)) {
            SkinForms->erase(SkinForms->begin() + static_cast<std::ptrdiff_t>(i));
        } else if (skinner->SkinState == 6 && skinner->Manager == Instance) {
            SkinForms->erase(SkinForms->begin() + static_cast<std::ptrdiff_t>(i));
            delete skinner;
        }
    }
}

// Sweeps like DeleteDeleted but takes marked skinners of any manager; the saSweep action uses it.
void TSkinManage::DeleteForm3() {
    if (State == 4 || !SkinForms) return;
    for (std::size_t i = SkinForms->size(); i-- > 0;) {
        TFormSkinner* skinner = (*SkinForms)[i];
        if (!IsSkinner(skinner) || skinner->SkinState != 6) continue;
        SkinForms->erase(SkinForms->begin() + static_cast<std::ptrdiff_t>(i));
        delete skinner;
    }
}

void TSkinManage::DeleteAllForms() {
    // Turned off first so that AddForm refuses windows activated while skinners are being freed.
    Enabled = false;
    if (!SkinForms) return;
    for (std::size_t i = SkinForms->size(); i-- > 0;) {
        // Deleting a skinner may take other entries out, so the index is checked against the
        // current size.
        if (i >= SkinForms->size()) continue;
        TFormSkinner* skinner = (*SkinForms)[i];
        if (!IsSkinner(skinner) || skinner->Manager != Instance) continue;
        SkinForms->erase(SkinForms->begin() + static_cast<std::ptrdiff_t>(i));
        skinner->UnSubclass3();
        delete skinner;
    }
}

// Used when a library's manager goes: the host's list is shared, so only the skinners carrying
// this instance are taken out.
void TSkinManage::DeleteSubForm(HINSTANCE instance) {
    if (!SkinForms) return;
    for (std::size_t i = SkinForms->size(); i-- > 0;) {
        if (i >= SkinForms->size()) continue;
        TFormSkinner* skinner = (*SkinForms)[i];
        if (!IsSkinner(skinner) || skinner->Manager != instance) continue;
        SkinForms->erase(SkinForms->begin() + static_cast<std::ptrdiff_t>(i));
        delete skinner;
    }
}

void TSkinManage::DeleteAllMenus() {
    if (!SkinMenus) return;
    while (!SkinMenus->empty()) {
        TMenuSkinner* skinner = SkinMenus->back();
        // Removed before deletion, so the list holds no freed skinner and the loop shortens it on
        // each pass.
        SkinMenus->pop_back();
        delete skinner;
    }
}

void TSkinManage::DeleteAllSub() {
    // The list is moved away first, so the loop does not depend on SubManagers while each
    // sub-manager is being detached.
    const std::vector<TSkinActionQueue*> subs = std::move(SubManagers);
    SubManagers.clear();
    // A sub-manager leaves this list as it is freed, so every entry is live.
    for (TSkinActionQueue* sub : subs) static_cast<TSkinManage*>(sub)->AssignData(nullptr);
}

void TSkinManage::DeleteSub(TSkinManage* subManager) {
    SubManagers.erase(std::remove(SubManagers.begin(), SubManagers.end(), subManager), SubManagers.end());
}

bool TSkinManage::DeleteMenu(HWND window) {
    if (!SkinMenus) return false;
    auto it = std::find_if(SkinMenus->begin(), SkinMenus->end(), [&](TMenuSkinner* m) { return m->WindowHandle == window; });
    if (it == SkinMenus->end()) return false;
    TMenuSkinner* skinner = *it;
    skinner->UnSubClass();
    SkinMenus->erase(it);
    delete skinner;
    // Both values describe the menus now open, so they are reset when the last one closes and do
    // not carry over to the next popup.
    if (SkinMenus->empty()) {
        FrameworkMenu = false;
        MenuKind = 0;
    }
    return true;
}

void TSkinManage::SetPopMenu() {
    if (!SkinMenus) return;
    for (TMenuSkinner* skinner : *SkinMenus) skinner->FrameworkMenu = true;
}

// Gives the handle to the newest skinner that has none. With skinners A (handle set) and B (none)
// in the list, B receives it; if all have one, nothing changes.
void TSkinManage::SetHMenu(HMENU menu) {
    if (!SkinMenus) return;
    for (auto it = SkinMenus->rbegin(); it != SkinMenus->rend(); ++it) {
        if ((*it)->MenuHandle) continue;
        (*it)->MenuHandle = menu;
        return;
    }
}

TBitmap* TSkinManage::GetMenuBg(HMENU menu) const {
    if (!SkinMenus) return nullptr;
    for (TMenuSkinner* skinner : *SkinMenus)
        if (skinner->MenuHandle == menu) return skinner->Background();
    return nullptr;
}

// Sets FrameworkMenu if the menu belongs to a popup component on one of the forms. It never clears
// the flag; DeleteMenu does that when no menu is left.
void TSkinManage::FindPopupMenu(HMENU menu) {
    if (!Screen) return;
    for (int i = 0; i < Screen->CustomFormCount(); ++i) {
        TCustomForm* form = Screen->CustomForms(i);
        for (int c = 0; c < form->ComponentCount(); ++c)
            if (auto* popup = dynamic_cast<TPopupMenu*>(form->Components(c)); popup && popup->Handle() == menu)
                FrameworkMenu = true;
    }
}

void TSkinManage::DeleteSysbtn() {
    if (!SkinForms) return;
    for (TFormSkinner* skinner : *SkinForms)
        if (IsSkinner(skinner) && skinner->SkinData == ActionSkinData) skinner->DeleteSysbtn();
}

void TSkinManage::SetMDIMax(bool value) {
    if (value == MDIMaximized) return;
    // Recorded even when the option below leaves the children alone, so the next call compares
    // with the true state.
    MDIMaximized = value;
    if (MainSkinData && MainSkinData->Options.Contains(TSkinOption::xoMDIChildBorder)) return;
    ApplyMDIMax(value);
}

// Applies the change whatever the xoMDIChildBorder option says, unlike SetMDIMax.
void TSkinManage::SetMDIMax2(bool value) {
    if (value == MDIMaximized) return;
    MDIMaximized = value;
    ApplyMDIMax(value);
    SkinAddLog(value ? "***** SetMdiMax True" : "***** SetMdiMax Flase");
}

// When maximised, a child loses the region its skinner gave it. Otherwise a minimised child only
// has its buttons switched on, and any other child becomes normal and is cropped to the theme's
// shape.
void TSkinManage::ApplyMDIMax(bool value) {
    if (!SkinForms) return;
    for (TFormSkinner* skinner : *SkinForms) {
        if (!IsSkinner(skinner) || skinner->FormStyle != TSkinFormStyle::sfsMDIChild) continue;
        if (value) {
            if (skinner->RegionOwned) skinner->Uncropwindow();
            skinner->EnableSysbtn(true);
        } else if (skinner->WindowState == TSkinWindowState::swsMin) {
            skinner->EnableSysbtn(true);
        } else {
            skinner->WindowState = TSkinWindowState::swsNormal;
            skinner->Cropwindow();
            skinner->EnableSysbtn(false);
            // If cropping left no region of its own, the child is repainted explicitly.
            if (!skinner->RegionOwned) skinner->Refresh();
        }
    }
}

void TSkinManage::SetCaption() {
    if (!SkinForms) return;
    for (TFormSkinner* skinner : *SkinForms) {
        if (!IsSkinner(skinner) || skinner->FormStyle != TSkinFormStyle::sfsMDIChild) continue;
        const LONG_PTR style = GetWindowLongPtrA(skinner->WindowHandle, GWL_STYLE);
        SetWindowLongPtrA(skinner->WindowHandle, GWL_STYLE, style | WS_CAPTION);
    }
}

int TSkinManage::GetMDIChildNum() const {
    if (!SkinForms) return 0;
    return static_cast<int>(std::count_if(SkinForms->begin(), SkinForms->end(), [](TFormSkinner* skinner) {
        return IsSkinner(skinner) && skinner->FormStyle == TSkinFormStyle::sfsMDIChild;
    }));
}

// Goes through the window's properties for one whose name starts with "ControlOfs", the
// framework's mark, and stops at the first match. The result is true when none is found.
bool TSkinManage::IsDllForm(HWND window) const {
    struct Search {
        bool Framework = false;
    } search;
    EnumPropsExA(
        window,
        [](HWND, LPSTR name, HANDLE, ULONG_PTR data) -> BOOL {
            if (HIWORD(reinterpret_cast<ULONG_PTR>(name)) == 0) return TRUE;  // an atom, not a text
            if (std::string_view(name).starts_with("ControlOfs")) {
                reinterpret_cast<Search*>(data)->Framework = true;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return !search.Framework;
}

// Themes a window anew: the old skinner is detached, marked 6 and swept, because AddForm refuses a
// window that still has one. Pending messages are handled before and after.
void TSkinManage::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != SkinReskinMessage || wParam != 7) return;
    HWND window = reinterpret_cast<HWND>(lParam);
    Application->ProcessMessages();
    Sleep(10);
    if (TFormSkinner* skinner = FindSkinForm(window)) {
        skinner->UnSubclass();
        skinner->SkinState = 6;
    }
    DeleteDeleted();
    Sleep(10);
    Application->ProcessMessages();
    AddForm(window);
}

void TSkinManage::GiveBack(TFormSkinner* skinner) {
    // Detached before the repaint, so that the window is drawn without the theme; the skinner must
    // still exist for RePaint.
    skinner->UnSubclass();
    skinner->RePaint();
    Erase(SkinForms, skinner);
    delete skinner;
}

// Carries out the queued action for a component that themes one form: each search stops at the
// first match, and sub-managers are not told.
void TSkinManage::RunOnlyThisFormAction(TSkinData* component) {
    switch (Action) {
    case saSkinAll:
        Enabled = true;
        // AddForm hands Force to the window filter; it is lifted as soon as the form has been
        // offered.
        Force = true;
        if (Screen)
            for (int i = Screen->CustomFormCount() - 1; i >= 0; --i)
                if (Screen->CustomForms(i) == component->Owner()) {
                    ActiveForm(Screen->CustomForms(i));
                    break;
                }
        Force = false;
        break;
    case saUnskinAll:
        Enabled = false;
        DeleteDeleted();
        for (std::size_t i = SkinForms ? SkinForms->size() : 0; i-- > 0;)
            if ((*SkinForms)[i]->SkinData == component) {
                GiveBack((*SkinForms)[i]);
                // The list has just lost an entry, and one form is all this component themes.
                break;
            }
        break;
    case saThemeChanged:
        DeleteDeleted();
        // The conditional yields a copy of the list, so changes made to SkinForms by SkinChange do
        // not disturb the loop.
        for (TFormSkinner* skinner : SkinForms ? *SkinForms : std::vector<TFormSkinner*>{})
            if (skinner->SkinData == component) {
                skinner->DeleteSysbtn();
                skinner->InitSkinData();
                skinner->SkinChange();
                break;
            }
        break;
    case saSweep: DeleteForm3(); break;
    default: break;
    }
}

// Carries out the queued action for all windows, and for saSkinAll and saUnskinAll informs the
// sub-managers.
void TSkinManage::RunAction(TSkinData* component) {
    switch (Action) {
    case saSkinAll:
        Enabled = true;
        Force = true;
        DeleteDeleted();
        if (Screen)
            for (int i = Screen->CustomFormCount() - 1; i >= 0; --i) ActiveForm(Screen->CustomForms(i));
        Force = false;
        if (!IsSubManager())
            for (TSkinActionQueue* sub : SubManagers) {
                sub->ActionSkinData = component;
                sub->Enabled = true;
                // Each sub-manager runs the action from its own timer after the delay, by which
                // time this manager's pass has normally ended.
                sub->SetAction(saSkinAll, SubManagerActionDelay);
            }
        break;
    case saUnskinAll:
        // Disabled before windows are given back, so that an activation in between does not theme
        // one again.
        Enabled = false;
        DeleteDeleted();
        while (SkinForms && !SkinForms->empty()) GiveBack(SkinForms->front());
        // Switching sub-managers off is enough: their windows were in the shared list that the
        // loop has just emptied.
        if (!IsSubManager())
            for (TSkinActionQueue* sub : SubManagers) sub->Enabled = false;
        break;
    case saThemeChanged: {
        DeleteDeleted();
        if (!SkinForms) break;
        // Works on a copy because a theme change can alter the list while the loops run.
        const std::vector<TFormSkinner*> skinners = *SkinForms;
        // All skinners take the new theme's data before the first window is redrawn, so no window
        // repaints while another still holds old data.
        for (TFormSkinner* skinner : skinners)
            if (skinner->SkinData == component) {
                skinner->DeleteSysbtn();
                skinner->InitSkinData();
            }
        for (TFormSkinner* skinner : skinners)
            if (IsSkinner(skinner) && skinner->SkinData == component) ChangeThemeDrawingOnce(skinner);
        break;
    }
    case saSweep: DeleteForm3(); break;
    default: break;
    }
}

// Runs one queued action per tick and then reports the change to the component.
void TSkinManage::OnTimer(TObject*) {
    // Stopped first, so a tick cannot repeat the action and a new one queued during the work keeps
    // its timer.
    StopTimer();
    TSkinData* component = ActionSkinData;
    if (!component) return;
    if (component->SkinFormtype == TSkinFormType::sfOnlyThisForm) {
        // This test comes before the action is looked at, so such a component never reaches the
        // broader RunAction.
        RunOnlyThisFormAction(component);
    } else if (Action == saReskinWindow) {
        TFormSkinner* skinner = FindSkinForm(ReskinWindow);
        if (!skinner) return;
        skinner->UnSubclass();
        // The mark lets DeleteDeleted free the skinner, after which AddForm can build a fresh one
        // for the same window.
        skinner->SkinState = 6;
        DeleteDeleted();
        AddForm(ReskinWindow);
        return;
    } else {
        RunAction(component);
    }
    component->DoSkinChanged();
    ActionSkinData = nullptr;
}

void StartSkinManagerUnit() {
    HMODULE module = nullptr;
    // Asking by an address in this code gives the library's own handle when it is built into one,
    // not the program's. The reference count is unchanged, so no release is owed.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&StartSkinManagerUnit), &module);
    myinstance = module;
    // The framework's own property name, so FindControlx and the framework find the same control.
    PropName = ControlPropertyName();
    // The system returns the same message number for the same text, so modules using the same name
    // agree on it.
    RM_GetObjectInstance = RegisterWindowMessageA(PropName.c_str());
    if (!ThemeControlAtom) ThemeControlAtom = GlobalAddAtomA(PropName.c_str());
}

// Deleting the manager removes its hooks and frees its skinners; a null pointer is accepted. The
// zeroed atom lets a later start add it again.
void FinishSkinManagerUnit() {
    delete SkinManager;
    SkinManager = nullptr;
    if (ThemeControlAtom) GlobalDeleteAtom(ThemeControlAtom);
    ThemeControlAtom = 0;
    PropName.clear();
}
