/*
 * Wraps the system's pager window, which scrolls one child control. FControl, FOrientation and
 * FPosition hold the settings while there is no window; CreateParams and CreateWnd apply them when
 * one is made. Afterwards the pager itself is asked for the position and the button states. The
 * pager in turn asks for the child's size by a notification that Dispatch routes to CNNotify. The
 * scrolled control isn't owned, so Notification drops the pointer when that control is removed.
 */
#include "framework/ui/PageScroller.h"

#include "framework/core/Properties.h"
#include "framework/ui/CommonControls.h"
#include "framework/ui/UiErrors.h"

namespace {
// The names in these three tables stand in the order of the enumerators in the header; a change to
// one needs the same change in the other.
constexpr const char* OrientationNames[] = {"soHorizontal", "soVertical"};
constexpr const char* ButtonNames[] = {"sbFirst", "sbLast"};
constexpr const char* ButtonStateNames[] = {"bsNormal", "bsInvisible", "bsGrayed", "bsDepressed", "bsHot"};
constexpr TTypeInfo WinControlRef = ClassTypeInfo("TWinControl", &TWinControl::StaticClass);
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo PageScrollerOrientation = EnumTypeInfo("TPageScrollerOrientation", OrientationNames);
constexpr TTypeInfo PageScrollerButton = EnumTypeInfo("TPageScrollerButton", ButtonNames);
constexpr TTypeInfo PageScrollerButtonState = EnumTypeInfo("TPageScrollerButtonState", ButtonStateNames);
}  // namespace TypeInfos

const TClassInfo& TPageScroller::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TPageScroller::Control, &TPageScroller::SetControl>("Control", WinControlRef),
        Property<&TPageScroller::Orientation, &TPageScroller::SetOrientation>("Orientation",
                                                                              TypeInfos::PageScrollerOrientation, 0),
        Property<&TPageScroller::Position, &TPageScroller::SetPosition>("Position", TypeInfos::Integer, 0),
    };
    static const TClassInfo info = ClassInfoOf<TPageScroller>("TPageScroller", &TWinControl::StaticClass(), props);
    return info;
}

TPageScroller::TPageScroller(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 150, 45); }

void TPageScroller::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_PAGESCROLLER_CLASS);
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_PAGESCROLLERA);
    // The direction is a window style fixed here at creation, which is why SetOrientation
    // recreates the window.
    params.Style |= FOrientation == TPageScrollerOrientation::soVertical ? PGS_VERT : PGS_HORZ;
}

void TPageScroller::CreateWnd() {
    TWinControl::CreateWnd();
    // The child is attached before the position is sent, since the position refers to the child
    // being scrolled.
    ShowChild();
    if (FControl && FPosition) SendMessageA(Handle(), PGM_SETPOS, 0, FPosition);
}

void TPageScroller::ShowChild() {
    if (!HandleAllocated()) return;
    // Without a control a null window is sent, which detaches the former child.
    SendMessageA(Handle(), PGM_SETCHILD, 0, reinterpret_cast<LPARAM>(FControl ? FControl->Handle() : nullptr));
}

void TPageScroller::SetControl(TWinControl* value) {
    if (value == FControl) return;
    // The old control's notification is withdrawn first, because this object no longer needs to
    // hear of its removal.
    if (FControl) FControl->RemoveFreeNotification(this);
    FControl = value;
    // A scroll position belongs to the control it was set for, so a new control starts at 0.
    FPosition = 0;
    if (value) {
        // Asks to be told when the control goes away; Notification relies on this to clear
        // FControl.
        value->FreeNotification(this);
        value->SetParent(this);
    }
    ShowChild();
}

void TPageScroller::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FControl) {
        FControl = nullptr;
        // FControl is already null here, so this call detaches the child from the pager.
        ShowChild();
    }
}

void TPageScroller::SetOrientation(TPageScrollerOrientation value) {
    if (value == FOrientation) return;
    FOrientation = value;
    RecreateWnd();
}

int TPageScroller::Position() const {
    if (!HandleAllocated()) return FPosition;
    // The arrow buttons scroll the pager without updating FPosition, so a live window is asked
    // instead. The const_cast lets this const method call Handle().
    return static_cast<int>(SendMessageA(const_cast<TPageScroller*>(this)->Handle(), PGM_GETPOS, 0, 0));
}

void TPageScroller::SetPosition(int value) {
    // The check comes before the assignment, so a refused call leaves FPosition as it was.
    if (!FControl) throw EInvalidOperation("The page scroller has no control to scroll");
    FPosition = value;
    if (HandleAllocated()) SendMessageA(Handle(), PGM_SETPOS, 0, value);
}

TPageScrollerButtonState TPageScroller::GetButtonState(TPageScrollerButton button) const {
    if (!HandleAllocated()) return TPageScrollerButtonState::bsInvisible;
    const LPARAM which = button == TPageScrollerButton::sbFirst ? PGB_TOPORLEFT : PGB_BOTTOMORRIGHT;
    const auto state = static_cast<DWORD>(SendMessageA(const_cast<TPageScroller*>(this)->Handle(), PGM_GETBUTTONSTATE, 0, which));
    // The state is a set of flags, and the first match in this order decides: hot and depressed
    // together give bsHot. No flag at all means the button is invisible, the same answer as
    // without a window.
    if (state & PGF_HOT) return TPageScrollerButtonState::bsHot;
    if (state & PGF_DEPRESSED) return TPageScrollerButtonState::bsDepressed;
    if (state & PGF_GRAYED) return TPageScrollerButtonState::bsGrayed;
    if (state & PGF_NORMAL) return TPageScrollerButtonState::bsNormal;
    return TPageScrollerButtonState::bsInvisible;
}

// The pager asks how large the control it scrolls is.
void TPageScroller::CNNotify(TMessage& message) {
    auto* header = reinterpret_cast<NMHDR*>(message.LParam);
    if (!header || header->code != static_cast<UINT>(PGN_CALCSIZE) || !FControl) return;
    // The larger structure may be assumed only after the code has been matched. The answer is
    // written into the sender's structure, in the one dimension that dwFlag asks for.
    auto* size = reinterpret_cast<NMPGCALCSIZE*>(header);
    if (size->dwFlag == PGF_CALCWIDTH) size->iWidth = FControl->Width();
    if (size->dwFlag == PGF_CALCHEIGHT) size->iHeight = FControl->Height();
}

void TPageScroller::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TPageScroller> table[] = {{CN_NOTIFY, &TPageScroller::CNNotify}};
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
