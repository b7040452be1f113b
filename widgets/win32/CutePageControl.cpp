/*
 * Turns a page control's window into an OLE drop target and switches pages while a drag rests on a
 * tab. CreateWnd registers the window and WMDestroy revokes it, so the settings that need a new
 * window go through RecreateWnd. During a drag, DragEnter stores the data object, DragOver finds
 * the tab and starts a timer or switches at once, and DragLeave or Drop clears both. LastDragTab
 * is shared by all these controls, while the data, timer and tab are held by each one. Hover hints
 * follow a separate path, from MouseMove to CMHintShow.
 */
#include "widgets/win32/CutePageControl.h"

#include "framework/core/Properties.h"
#include "framework/ui/Application.h"
#include "framework/ui/HintWindow.h"

int LastDragTab = -1;

namespace {
constexpr TParamInfo DragDropParams[] = {{0, "Sender", "TObject"}, {0, "Data", "IDataObject"}, {0, "X", "Integer"},
                                         {0, "Y", "Integer"},      {0, "ShiftState", "TShiftState"}};
// Accept is marked pfVar because the event takes it as bool&, which is how a handler refuses a
// tab.
constexpr TParamInfo DragOverParams[] = {{0, "Sender", "TObject"},          {0, "Data", "IDataObject"},
                                         {0, "X", "Integer"},               {0, "Y", "Integer"},
                                         {0, "ShiftState", "TShiftState"}, {pfVar, "Accept", "Boolean"}};
constexpr TTypeInfo DragDropEventType = MethodTypeInfo<TOLEDragDropEvent>("TOLEDragDropEvent", DragDropParams);
constexpr TTypeInfo DragOverEventType = MethodTypeInfo<TOLEDragOverEvent>("TOLEDragOverEvent", DragOverParams);

bool Designing(const TComponent* c) { return c->ComponentState().Contains(TComponentStateFlag::csDesigning); }

int OleStarts = 0;
}  // namespace

void StartOle() {
    // Only the first start reaches OLE. After two starts, one FinishOle takes the count from 2 to
    // 1 and OLE stays up until the second.
    if (OleStarts++ == 0) OleInitialize(nullptr);
}

void FinishOle() {
    // The test for a positive count ignores a surplus finish. A count of -1 would make the next
    // StartOle skip OleInitialize.
    if (OleStarts > 0 && --OleStarts == 0) OleUninitialize();
}

TShiftState KeyStateToShiftState(DWORD keyState) {
    TShiftState shift;
    if (keyState & MK_LBUTTON) shift.Include(TShiftStateFlag::ssLeft);
    if (keyState & MK_RBUTTON) shift.Include(TShiftStateFlag::ssRight);
    if (keyState & MK_SHIFT) shift.Include(TShiftStateFlag::ssShift);
    if (keyState & MK_CONTROL) shift.Include(TShiftStateFlag::ssCtrl);
    if (keyState & MK_MBUTTON) shift.Include(TShiftStateFlag::ssMiddle);
    return shift;
}

DWORD KeyStateToDropEffect(DWORD keyState) {
    // Shift alone still means move; it matters only together with Ctrl, where it turns a copy into
    // a link.
    if (!(keyState & MK_CONTROL)) return DROPEFFECT_MOVE;
    return (keyState & MK_SHIFT) ? DROPEFFECT_LINK : DROPEFFECT_COPY;
}

const TClassInfo& TCutePageControl::StaticClass() {
    // The trailing numbers equal the field initialisers in the header, such as 1 for
    // FlatSeparators and 1000 for WaitTime, so change both together.
    static const TPropInfo props[] = {
        Property<&TCutePageControl::FlatSeparators, &TCutePageControl::SetFlatSeparators>("FlatSeparators", TypeInfos::Boolean, 1),
        Property<&TCutePageControl::MultiSelect, &TCutePageControl::SetMultiSelect>("MultiSelect", TypeInfos::Boolean, 0),
        Property<&TCutePageControl::TabHoverHint, &TCutePageControl::SetTabHoverHint>("TabHoverHint", TypeInfos::Boolean, 0),
        Property<&TCutePageControl::WaitTime, &TCutePageControl::SetWaitTime>("WaitTime", TypeInfos::Cardinal, 1000),
        Property<&TCutePageControl::OLEDragDrop, &TCutePageControl::SetOLEDragDrop>("OLEDragDrop", TypeInfos::Boolean, 0),
        Property<&TCutePageControl::OnOLEDragDrop, &TCutePageControl::OnOLEDragDrop>("OnOLEDragDrop", DragDropEventType),
        Property<&TCutePageControl::OnOLEDragEnter, &TCutePageControl::OnOLEDragEnter>("OnOLEDragEnter", DragDropEventType),
        Property<&TCutePageControl::OnOLEDragOver, &TCutePageControl::OnOLEDragOver>("OnOLEDragOver", DragOverEventType),
    };
    static const TClassInfo info = ClassInfoOf<TCutePageControl>("TCutePageControl", &TPageControl::StaticClass(), props);
    return info;
}

TCutePageControl::TCutePageControl(TComponent* owner) : TPageControl(owner) {}

TCutePageControl::~TCutePageControl() {
    Destroying();
    // The window goes while the object is still a TCutePageControl. In the base destructor a
    // virtual Dispatch would no longer reach WMDestroy, and the drop target would stay registered.
    DestroyHandle();
    ReleaseDragData();
}

TTabSheet* TCutePageControl::Add() {
    auto* sheet = new TTabSheet(Owner());
    sheet->SetPageControl(this);
    sheet->SetVisible(true);
    return sheet;
}

int TCutePageControl::TabIndexAtPos(int x, int y) {
    TCHITTESTINFO hit{{x, y}, 0};
    const auto index = static_cast<int>(SendMessageA(Handle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // The control fills in flags during the call. The index counts the tabs shown, so use
    // PageOfTab to get the sheet.
    return hit.flags == TCHT_NOWHERE ? -1 : index;
}

void TCutePageControl::SetFlatSeparators(bool value) {
    if (value == FFlatSeparators) return;
    FFlatSeparators = value;
    SetExtStyles();
}

void TCutePageControl::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    // Multi-select is a creation style added in CreateParams, so it needs a new window, whereas
    // the separators are set by a message.
    RecreateWnd();
}

void TCutePageControl::SetTabHoverHint(bool value) {
    // Forgetting the tab, even when the value is unchanged, makes the next mouse move over a tab
    // read its sheet's hint afresh.
    FHintTab = -1;
    if (value == FTabHoverHint) return;
    FTabHoverHint = value;
    if (value) SetShowHint(true);
}

void TCutePageControl::SetWaitTime(unsigned value) {
    if (value == FWaitTime) return;
    FWaitTime = value;
    if (FDragTimer) FDragTimer->SetInterval(value);
}

void TCutePageControl::SetOLEDragDrop(bool value) {
    if (value == FOLEDragDrop) return;
    FOLEDragDrop = value;
    // Registration happens in CreateWnd, so the window is rebuilt to apply the new value. A form
    // being designed just stores it.
    if (!Designing(this)) RecreateWnd();
}

void TCutePageControl::SetExtStyles() {
    SendMessageA(Handle(), TCM_SETEXTENDEDSTYLE, 0, FFlatSeparators ? TCS_EX_FLATSEPARATORS : 0);
}

void TCutePageControl::CreateParams(TCreateParams& params) {
    TPageControl::CreateParams(params);
    if (FMultiSelect) params.Style |= TCS_MULTISELECT;
}

void TCutePageControl::CreateWnd() {
    TPageControl::CreateWnd();
    if (FOLEDragDrop && !Designing(this)) {
        // AddRef here counts nothing, so the external lock is what tells COM that the object is
        // held while registered. WMDestroy gives it back.
        CoLockObjectExternal(static_cast<IDropTarget*>(this), TRUE, FALSE);
        RegisterDragDrop(Handle(), this);
    }
}

void TCutePageControl::WMDestroy(TMessage& message) {
    // Revoking needs a live window handle, so it comes before the base handles the message.
    RevokeDragDrop(Handle());
    CoLockObjectExternal(static_cast<IDropTarget*>(this), FALSE, TRUE);
    TPageControl::Dispatch(message);
}

void TCutePageControl::CMRecreateWnd(TMessage& message) {
    TPageControl::Dispatch(message);
    // The extended style belongs to the window and is lost with the old one, so it is sent again
    // after the base has run.
    SetExtStyles();
    Invalidate();
}

HRESULT TCutePageControl::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropTarget) {
        *object = static_cast<IDropTarget*>(this);
        // No AddRef is called for the returned pointer, because the count is a constant 1 and the
        // component's owner decides its lifetime.
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// Without a drop handler nothing takes the data, so nothing is offered to the source: a
// source told "move" would delete what it dragged.
DWORD TCutePageControl::AnsweredEffect(DWORD keyState, DWORD allowed) const {
    if (!OnOLEDragDrop) return DROPEFFECT_NONE;
    const DWORD effect = KeyStateToDropEffect(keyState);
    // With Ctrl held the keys ask for copy (1); a source that allows only move (2) gives 1 & 2 =
    // 0, so the answer is none.
    return (allowed & effect) ? effect : DROPEFFECT_NONE;
}

void TCutePageControl::ReleaseDragData() {
    if (FDragData) FDragData->Release();
    // Clearing the pointer lets DragEnter, DragLeave, Drop and the destructor all call this
    // without releasing twice.
    FDragData = nullptr;
}

void TCutePageControl::FreeDragTimer() {
    delete FDragTimer;
    FDragTimer = nullptr;
}

HRESULT TCutePageControl::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    try {
        ReleaseDragData();
        // The effect comes in as what the source allows and goes out as the answer, so it must be
        // read before it is overwritten.
        const DWORD allowed = *effect;
        *effect = DROPEFFECT_NONE;
        FDragData = data;
        LastDragTab = -1;  // a drag that enters over the tab the last one ended on must switch too
        if (!FDragData) return S_OK;
        // DragOver is not given the data object, so this reference keeps it alive until
        // ReleaseDragData.
        FDragData->AddRef();
        *effect = AnsweredEffect(keyState, allowed);
        OnOLEDragEnter(this, FDragData, point.x, point.y, KeyStateToShiftState(keyState));
    } catch (...) {
        // A C++ exception must not pass through the COM call into OLE, so it is reported here and
        // the method still returns S_OK.
        Application->HandleException(this);
    }
    return S_OK;
}

HRESULT TCutePageControl::DragOver(DWORD keyState, POINTL point, DWORD* effect) {
    try {
        const DWORD allowed = *effect;
        *effect = DROPEFFECT_NONE;
        if (!FDragData) return S_OK;
        *effect = AnsweredEffect(keyState, allowed);
        // OLE gives screen coordinates but the hit test wants client ones. The handlers still
        // receive the screen point.
        const TPoint client = ScreenToClient({point.x, point.y});
        FDragTab = TabIndexAtPos(client.X, client.Y);
        // Acceptance also governs the page switch, apart from the effect: with no drop handler the
        // effect is none, yet resting on a tab can still bring its page forward.
        bool accept = FDragTab >= 0;
        if (accept) OnOLEDragOver(this, FDragData, point.x, point.y, KeyStateToShiftState(keyState), accept);
        if (!accept) *effect = DROPEFFECT_NONE;
        // DragOver is called repeatedly, so the wait restarts only when the tab changes. With a
        // wait of 1000, moving from tab 1 to tab 2 after 600 ms drops the old timer and starts a
        // full 1000 ms for tab 2.
        if (FDragTab != LastDragTab) {
            FreeDragTimer();
            if (accept && FWaitTime > 0) {
                FDragTimer = new TTimer(this);
                FDragTimer->SetInterval(FWaitTime);
                FDragTimer->SetEnabled(true);
                FDragTimer->SetOnTimer(TNotifyEvent::Of<&TCutePageControl::DTimerTimer>(this));
            } else if (accept) {
                // A wait of 0 switches within this call, without a timer.
                SwitchToDragTab();
            }
        }
        // An exception above skips this line, so the next DragOver still sees a changed tab and
        // tries again.
        LastDragTab = FDragTab;
    } catch (...) {
        Application->HandleException(this);
    }
    return S_OK;
}

HRESULT TCutePageControl::DragLeave() {
    // Without this the timer could switch pages after the pointer had left.
    FreeDragTimer();
    ReleaseDragData();
    return S_OK;
}

HRESULT TCutePageControl::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    try {
        const DWORD allowed = *effect;
        *effect = DROPEFFECT_NONE;
        // OLE sends no DragLeave after a drop, so Drop does that cleanup itself. The timer goes
        // first, so no page switch can fire while the handler runs.
        FreeDragTimer();
        if (FDragData) {
            *effect = AnsweredEffect(keyState, allowed);
            OnOLEDragDrop(this, data, point.x, point.y, KeyStateToShiftState(keyState));
        }
    } catch (...) {
        Application->HandleException(this);
    }
    // Placed after the try block so that the data is released even when the handler throws.
    ReleaseDragData();
    return S_OK;
}

void TCutePageControl::DTimerTimer(TObject*) {
    if (FDragTab >= 0) SwitchToDragTab();
    // The timer would tick again, so it is stopped after one switch. It is disabled rather than
    // deleted because its own event is still running.
    if (FDragTimer) FDragTimer->SetEnabled(false);
}

// The tab counts among the tabs shown; its sheet is the one with that visible tab, not the
// page of that number, which may be a closed page whose tab is hidden.
void TCutePageControl::SwitchToDragTab() {
    bool allowChange = true;
    OnChanging(this, allowChange);
    if (!allowChange) return;
    SetActivePage(PageOfTab(FDragTab));
    Change();
}

void TCutePageControl::MouseMove(TShiftState, int x, int y) {
    if (!FTabHoverHint) return;
    const int index = TabIndexAtPos(x, y);
    if (index == FHintTab) return;
    // The hint is emptied first, so that space beside the tabs does not keep the previous tab's
    // text.
    SetHint("");
    if (index >= 0)
        if (TTabSheet* sheet = PageOfTab(index)) SetHint(sheet->Hint());
    // Drops the hint already shown or pending, so that the new tab's text can take its place.
    Application->CancelHint();
    FHintTab = index;
}

void TCutePageControl::CMHintShow(TMessage& message) {
    TPageControl::Dispatch(message);
    if (!FTabHoverHint) return;
    const auto* info = reinterpret_cast<const THintInfo*>(message.LParam);
    // Set after the base has run, so this answer wins: -1 off the tabs refuses the hint, and 0 on
    // a tab lets it show.
    message.Result = TabIndexAtPos(info->CursorPos.X, info->CursorPos.Y) < 0 ? -1 : 0;
}

void TCutePageControl::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCutePageControl> table[] = {
        {CM_HINTSHOW, &TCutePageControl::CMHintShow},
        {CM_RECREATEWND, &TCutePageControl::CMRecreateWnd},
        {WM_DESTROY, &TCutePageControl::WMDestroy},
    };
    // The table's handlers call TPageControl::Dispatch themselves, with the class named, since a
    // plain virtual call would come back to this table.
    if (!DispatchTo(this, table, message)) TPageControl::Dispatch(message);
}
