/*
 * Wraps the Windows progress bar, track bar and up-down controls as window classes with published
 * properties. Each setter stores its value in a field and, when a window exists, sends it on as a
 * message; settings that are window styles recreate the window instead. CreateParams turns the
 * fields into styles and CreateWnd sends the rest, so a control can be set up before it has a
 * window and survives losing one. While a window exists, Position is read from the system control.
 * User input comes back as CN_ messages through Dispatch, which update the kept position or raise
 * events.
 */
#include "framework/ui/RangeControls.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/CommonControls.h"

namespace {
// The names in these tables follow the order of the enumerators in the header, so a change to an
// enumeration has to be made in both places.
constexpr const char* UDBtnTypeNames[] = {"btNext", "btPrev"};
constexpr const char* TickStyleNames[] = {"tsNone", "tsAuto", "tsManual"};
constexpr const char* TickMarkNames[] = {"tmBottomRight", "tmTopLeft", "tmBoth"};
constexpr const char* UDAlignButtonNames[] = {"udLeft", "udRight"};
constexpr const char* UpDownDirectionNames[] = {"updNone", "updUp", "updDown"};
constexpr TTypeInfo WinControlRef = ClassTypeInfo("TWinControl", &TWinControl::StaticClass);
}  // namespace

namespace TypeInfos {
// These constants get external linkage from the extern declaration in the header; without that
// include above them they would be local to this file.
constexpr TTypeInfo UDBtnType = EnumTypeInfo("TUDBtnType", UDBtnTypeNames);
constexpr TTypeInfo TickStyle = EnumTypeInfo("TTickStyle", TickStyleNames);
constexpr TTypeInfo TickMark = EnumTypeInfo("TTickMark", TickMarkNames);
constexpr TTypeInfo UDAlignButton = EnumTypeInfo("TUDAlignButton", UDAlignButtonNames);
constexpr TTypeInfo UpDownDirection = EnumTypeInfo("TUpDownDirection", UpDownDirectionNames);
// Describes the arguments of TUDClickEvent in their order: the sender first, then the button.
constexpr TParamInfo UDClickEventParams[] = {{0, "Sender", "TObject"}, {0, "Button", "TUDBtnType"}};
constexpr TTypeInfo UDClickEvent = MethodTypeInfo<TUDClickEvent>("TUDClickEvent", UDClickEventParams);
}  // namespace TypeInfos

namespace {
// The system controls track the mouse themselves, so the framework's own capture and click
// handling is switched off for them.
void WithoutMouseCapture(TControl* control) {
    control->SetControlStyle(control->ControlStyle() -
                             TControlStyle{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents});
}

// A position within Min and Max, whichever of them is the larger.
int WithinRange(int value, int min, int max) { return std::clamp(value, std::min(min, max), std::max(min, max)); }
}  // namespace

const TClassInfo& TProgressBar::StaticClass() {
    // The number at the end of each entry equals the initial value of its field in the header,
    // such as 100 for Max and 10 for Step; the two have to be changed together.
    static const TPropInfo props[] = {
        Property<&TProgressBar::Max, &TProgressBar::SetMax>("Max", TypeInfos::Integer, 100),
        Property<&TProgressBar::Min, &TProgressBar::SetMin>("Min", TypeInfos::Integer, 0),
        Property<&TProgressBar::Orientation, &TProgressBar::SetOrientation>("Orientation", TypeInfos::ProgressBarOrientation, 0),
        Property<&TProgressBar::Position, &TProgressBar::SetPosition>("Position", TypeInfos::Integer, 0),
        Property<&TProgressBar::Smooth, &TProgressBar::SetSmooth>("Smooth", TypeInfos::Boolean, 0),
        Property<&TProgressBar::Step, &TProgressBar::SetStep>("Step", TypeInfos::Integer, 10),
    };
    static const TClassInfo info = ClassInfoOf<TProgressBar>("TProgressBar", &TWinControl::StaticClass(), props);
    return info;
}

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {
    WithoutMouseCapture(this);
    SetBounds(0, 0, 150, 16);
}

void TProgressBar::CreateParams(TCreateParams& params) {
    // The common control class must be registered before a window can be based on it.
    InitCommonControlClasses(ICC_PROGRESS_CLASS);
    TWinControl::CreateParams(params);
    CreateSubClass(params, PROGRESS_CLASSA);
    // Both settings are styles given at creation, which is why SetSmooth and SetOrientation
    // recreate the window.
    if (FSmooth) params.Style |= PBS_SMOOTH;
    if (FOrientation == TProgressBarOrientation::pbVertical) params.Style |= PBS_VERTICAL;
}

void TProgressBar::CreateWnd() {
    TWinControl::CreateWnd();
    // The range goes before the position, because the control clamps a position to its current
    // range. With FMax 500 and FPosition 300, sending the position first would leave it at 100,
    // the end of the control's default range.
    SendMessageA(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(FMin), FMax);
    SendMessageA(Handle(), PBM_SETSTEP, static_cast<WPARAM>(FStep), 0);
    SendMessageA(Handle(), PBM_SETPOS, static_cast<WPARAM>(FPosition), 0);
}

// A new window starts from the kept position, whatever made the old one go.
void TProgressBar::DestroyWnd() {
    // Read while the window still exists; afterwards only the field is left, and CreateWnd sends
    // it to the next window.
    FPosition = Position();
    TWinControl::DestroyWnd();
}

void TProgressBar::SetMin(int value) {
    FMin = value;
    // One message carries both limits, so FMax is sent again along with the new minimum.
    if (HandleAllocated()) SendMessageA(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(FMin), FMax);
}

void TProgressBar::SetMax(int value) {
    FMax = value;
    if (HandleAllocated()) SendMessageA(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(FMin), FMax);
}

int TProgressBar::Position() const {
    // Handle is not a const method, hence the cast; HandleAllocated is tested first so that a mere
    // query does not ask for a window.
    if (HandleAllocated()) return static_cast<int>(SendMessageA(const_cast<TProgressBar*>(this)->Handle(), PBM_GETPOS, 0, 0));
    return FPosition;
}

void TProgressBar::SetPosition(int value) {
    // With a range of 0 to 100, a value of 130 is kept as 100 and -5 as 0. Limits given the wrong
    // way round, such as Min 10 and Max 0, still work: 15 becomes 10.
    FPosition = WithinRange(value, FMin, FMax);
    if (HandleAllocated()) SendMessageA(Handle(), PBM_SETPOS, static_cast<WPARAM>(FPosition), 0);
}

void TProgressBar::SetStep(int value) {
    FStep = value;
    if (HandleAllocated()) SendMessageA(Handle(), PBM_SETSTEP, static_cast<WPARAM>(value), 0);
}

void TProgressBar::SetSmooth(bool value) {
    // An unchanged value returns early and spares the window from being destroyed and made again.
    if (value == FSmooth) return;
    FSmooth = value;
    RecreateWnd();
}

void TProgressBar::SetOrientation(TProgressBarOrientation value) {
    if (value == FOrientation) return;
    FOrientation = value;
    RecreateWnd();
}

const TClassInfo& TTrackBar::StaticClass() {
    // The trailing numbers match the field defaults in the header; for TickStyle, 1 is tsAuto, the
    // second enumerator.
    static const TPropInfo props[] = {
        Property<&TTrackBar::Frequency, &TTrackBar::SetFrequency>("Frequency", TypeInfos::Integer, 1),
        Property<&TTrackBar::LineSize, &TTrackBar::SetLineSize>("LineSize", TypeInfos::Integer, 1),
        Property<&TTrackBar::Max, &TTrackBar::SetMax>("Max", TypeInfos::Integer, 10),
        Property<&TTrackBar::Min, &TTrackBar::SetMin>("Min", TypeInfos::Integer, 0),
        Property<&TTrackBar::Orientation, &TTrackBar::SetOrientation>("Orientation", TypeInfos::TrackBarOrientation, 0),
        Property<&TTrackBar::PageSize, &TTrackBar::SetPageSize>("PageSize", TypeInfos::Integer, 2),
        Property<&TTrackBar::Position, &TTrackBar::SetPosition>("Position", TypeInfos::Integer, 0),
        Property<&TTrackBar::TickMarks, &TTrackBar::SetTickMarks>("TickMarks", TypeInfos::TickMark, 0),
        Property<&TTrackBar::TickStyle, &TTrackBar::SetTickStyle>("TickStyle", TypeInfos::TickStyle, 1),
        Property<&TTrackBar::OnChange, &TTrackBar::OnChange>("OnChange", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TTrackBar>("TTrackBar", &TWinControl::StaticClass(), props);
    return info;
}

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
    WithoutMouseCapture(this);
    SetBounds(0, 0, 150, 45);
    SetTabStop(true);
}

void TTrackBar::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_BAR_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, TRACKBAR_CLASSA);
    params.Style |= FOrientation == TTrackBarOrientation::trVertical ? TBS_VERT : TBS_HORZ;
    // tsManual adds neither style, so the marks between the ends come from SetTick alone.
    if (FTickStyle == TTickStyle::tsNone) params.Style |= TBS_NOTICKS;
    else if (FTickStyle == TTickStyle::tsAuto) params.Style |= TBS_AUTOTICKS;
    // tmBottomRight needs no flag, as it is the control's default. TBS_TOP has the same value as
    // TBS_LEFT, so tmTopLeft also serves a vertical bar.
    if (FTickMarks == TTickMark::tmBoth) params.Style |= TBS_BOTH;
    else if (FTickMarks == TTickMark::tmTopLeft) params.Style |= TBS_TOP;
}

void TTrackBar::CreateWnd() {
    TWinControl::CreateWnd();
    // FALSE holds back the redraw while the limits are set; the final TBM_SETPOS passes TRUE and
    // draws the finished state. The position comes after the limits because the control clamps it
    // to them.
    SendMessageA(Handle(), TBM_SETRANGEMIN, FALSE, FMin);
    SendMessageA(Handle(), TBM_SETRANGEMAX, FALSE, FMax);
    SendMessageA(Handle(), TBM_SETLINESIZE, 0, FLineSize);
    SendMessageA(Handle(), TBM_SETPAGESIZE, 0, FPageSize);
    // The frequency takes effect only with automatic ticks: 5 on a range of 0 to 20 marks every
    // fifth position.
    SendMessageA(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(FFrequency), 0);
    SendMessageA(Handle(), TBM_SETPOS, TRUE, FPosition);
}

void TTrackBar::DestroyWnd() {
    // Taken before the inherited call, while the control can still answer.
    FPosition = Position();
    TWinControl::DestroyWnd();
}

void TTrackBar::SetMin(int value) {
    FMin = value;
    if (HandleAllocated()) SendMessageA(Handle(), TBM_SETRANGEMIN, TRUE, value);
}

void TTrackBar::SetMax(int value) {
    FMax = value;
    if (HandleAllocated()) SendMessageA(Handle(), TBM_SETRANGEMAX, TRUE, value);
}

int TTrackBar::Position() const {
    if (HandleAllocated()) return static_cast<int>(SendMessageA(const_cast<TTrackBar*>(this)->Handle(), TBM_GETPOS, 0, 0));
    return FPosition;
}

void TTrackBar::SetPosition(int value) {
    value = WithinRange(value, FMin, FMax);
    // Compares the clamped value with the live position, so setting the same position again raises
    // no OnChange. With Max 10, setting 12 while the slider is at 10 does nothing.
    if (value == Position()) return;
    // Stored before the message and the event, so that CNScroll finds nothing new if it sees this
    // same position.
    FPosition = value;
    if (HandleAllocated()) SendMessageA(Handle(), TBM_SETPOS, TRUE, value);
    OnChange(this);
}

void TTrackBar::SetFrequency(int value) {
    FFrequency = value;
    if (HandleAllocated()) SendMessageA(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(value), 0);
}

void TTrackBar::SetLineSize(int value) {
    FLineSize = value;
    if (HandleAllocated()) SendMessageA(Handle(), TBM_SETLINESIZE, 0, value);
}

void TTrackBar::SetPageSize(int value) {
    FPageSize = value;
    if (HandleAllocated()) SendMessageA(Handle(), TBM_SETPAGESIZE, 0, value);
}

void TTrackBar::SetOrientation(TTrackBarOrientation value) {
    if (value == FOrientation) return;
    FOrientation = value;
    RecreateWnd();
}

void TTrackBar::SetTickStyle(TTickStyle value) {
    if (value == FTickStyle) return;
    FTickStyle = value;
    RecreateWnd();
}

void TTrackBar::SetTick(int value) {
    // The object keeps no record of the mark: it belongs to the present window, and a call before
    // the window exists has no effect.
    if (HandleAllocated()) SendMessageA(Handle(), TBM_SETTIC, 0, value);
}

void TTrackBar::SetTickMarks(TTickMark value) {
    if (value == FTickMarks) return;
    FTickMarks = value;
    RecreateWnd();
}

// One drag sends several scroll messages, so the position decides rather than the message. Going
// from 3 to 4 raises OnChange once; a closing message that still finds 4 raises nothing.
void TTrackBar::CNScroll(TMessage&) {
    const int position = Position();
    if (position != FPosition) {
        FPosition = position;
        OnChange(this);
    }
}

void TTrackBar::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TTrackBar> table[] = {
        {CN_HSCROLL, &TTrackBar::CNScroll},
        {CN_VSCROLL, &TTrackBar::CNScroll},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}

const TClassInfo& TCustomUpDown::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomUpDown>("TCustomUpDown", &TWinControl::StaticClass());
    return info;
}

TCustomUpDown::TCustomUpDown(TComponent* owner) : TWinControl(owner) {
    WithoutMouseCapture(this);
    SetBounds(0, 0, 17, 25);
}

void TCustomUpDown::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_UPDOWN_CLASS);
    TWinControl::CreateParams(params);
    CreateSubClass(params, UPDOWN_CLASSA);
    if (FOrientation == TUDOrientation::udHorizontal) params.Style |= UDS_HORZ;
    if (FWrap) params.Style |= UDS_WRAP;
    if (FArrowKeys) params.Style |= UDS_ARROWKEYS;
    // The style is the negative of the property: it is added when separators are not wanted.
    if (!FThousands) params.Style |= UDS_NOTHOUSANDS;
    // This style makes the control write its position into the associate's text, so it is set only
    // when there is an associate.
    if (FAssociate) params.Style |= UDS_SETBUDDYINT;
}

void TCustomUpDown::CreateWnd() {
    TWinControl::CreateWnd();
    SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(FMin), FMax);
    // A single acceleration entry starting at second 0: the step is FIncrement from the first
    // moment and does not grow while the arrow is held.
    UDACCEL accel{0, static_cast<UINT>(FIncrement)};
    SendMessageA(Handle(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    // The associate is attached before the position is sent, so that its text receives the
    // starting value.
    if (FAssociate) SendMessageA(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(FAssociate->Handle()), 0);
    SendMessageA(Handle(), UDM_SETPOS32, 0, FPosition);
}

void TCustomUpDown::SetAssociate(TWinControl* value) {
    FAssociate = value;
    // Asks to be told when the associate is destroyed, which arrives in Notification. The window
    // is then recreated because UDS_SETBUDDYINT depends on whether there is an associate.
    if (value) value->FreeNotification(this);
    RecreateWnd();
}

void TCustomUpDown::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // The test against FAssociate matters because an earlier associate may still send its notice
    // here. Clearing the pointer keeps CreateWnd from using a destroyed control.
    if (operation == TOperation::opRemove && component == FAssociate) {
        FAssociate = nullptr;
        if (HandleAllocated()) SendMessageA(Handle(), UDM_SETBUDDY, 0, 0);
    }
}

void TCustomUpDown::SetMin(int value) {
    FMin = value;
    if (HandleAllocated()) SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(FMin), FMax);
}

void TCustomUpDown::SetMax(int value) {
    FMax = value;
    if (HandleAllocated()) SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(FMin), FMax);
}

int TCustomUpDown::Position() const {
    if (HandleAllocated())
        return static_cast<int>(SendMessageA(const_cast<TCustomUpDown*>(this)->Handle(), UDM_GETPOS32, 0, 0));
    return FPosition;
}

void TCustomUpDown::SetPosition(int value) {
    // Clamped like the progress bar's position, and no event is raised for a change made by the
    // program.
    FPosition = WithinRange(value, FMin, FMax);
    if (HandleAllocated()) SendMessageA(Handle(), UDM_SETPOS32, 0, FPosition);
}

void TCustomUpDown::SetIncrement(int value) {
    FIncrement = value;
    if (!HandleAllocated()) return;
    UDACCEL accel{0, static_cast<UINT>(value)};
    SendMessageA(Handle(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void TCustomUpDown::SetOrientation(TUDOrientation value) {
    if (value == FOrientation) return;
    FOrientation = value;
    RecreateWnd();
}

void TCustomUpDown::SetWrap(bool value) {
    FWrap = value;
    RecreateWnd();
}

void TCustomUpDown::SetArrowKeys(bool value) {
    FArrowKeys = value;
    RecreateWnd();
}

void TCustomUpDown::SetThousands(bool value) {
    FThousands = value;
    RecreateWnd();
}

// Raises OnChanging and lets every change through; a descendant refuses a change by answering
// false, as TSpinButton does.
bool TCustomUpDown::CanChange(TUDBtnType) {
    OnChanging(this);
    return true;
}

void TCustomUpDown::CNNotify(TMessage& message) {
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    // Every notification begins with an NMHDR, so the code is checked before the message is read
    // as the larger NMUPDOWN.
    if (header->code != UDN_DELTAPOS) return;
    const auto* change = reinterpret_cast<const NMUPDOWN*>(message.LParam);
    const TUDBtnType button = change->iDelta > 0 ? TUDBtnType::btNext : TUDBtnType::btPrev;
    // UDN_DELTAPOS arrives before the position changes, and a nonzero result cancels the change. A
    // proposed delta of 1 gives btNext, one of -1 gives btPrev.
    message.Result = CanChange(button) ? 0 : 1;
}

void TCustomUpDown::CNScroll(TMessage& message) {
    // This code comes with a new position; others, such as SB_ENDSCROLL when the arrow is
    // released, are passed over so that they raise no click.
    if (LOWORD(message.WParam) != SB_THUMBPOSITION) return;
    const int position = Position();
    // The message does not name the arrow, so it is worked out from the kept position: 5 to 6 is
    // btNext, 6 to 5 is btPrev. FPosition must therefore be updated after this line.
    const TUDBtnType button = position >= FPosition ? TUDBtnType::btNext : TUDBtnType::btPrev;
    FPosition = position;
    ArrowClicked(button);
}

void TCustomUpDown::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomUpDown> table[] = {
        {CN_NOTIFY, &TCustomUpDown::CNNotify},
        {CN_HSCROLL, &TCustomUpDown::CNScroll},
        {CN_VSCROLL, &TCustomUpDown::CNScroll},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}

// The properties are published here and not in TCustomUpDown, so TSpinButton does not inherit them
// as published ones.
const TClassInfo& TUpDown::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TUpDown::ArrowKeys, &TUpDown::SetArrowKeys>("ArrowKeys", TypeInfos::Boolean, 1),
        Property<&TUpDown::Associate, &TUpDown::SetAssociate>("Associate", WinControlRef),
        Property<&TUpDown::Increment, &TUpDown::SetIncrement>("Increment", TypeInfos::Integer, 1),
        Property<&TUpDown::Max, &TUpDown::SetMax>("Max", TypeInfos::SmallInt, 100),
        Property<&TUpDown::Min, &TUpDown::SetMin>("Min", TypeInfos::SmallInt, 0),
        Property<&TUpDown::Orientation, &TUpDown::SetOrientation>("Orientation", TypeInfos::UDOrientation, 1),
        Property<&TUpDown::Position, &TUpDown::SetPosition>("Position", TypeInfos::SmallInt, 0),
        Property<&TUpDown::Thousands, &TUpDown::SetThousands>("Thousands", TypeInfos::Boolean, 1),
        Property<&TUpDown::Wrap, &TUpDown::SetWrap>("Wrap", TypeInfos::Boolean, 0),
        Property<&TUpDown::OnChanging, &TUpDown::OnChanging>("OnChanging", TypeInfos::NotifyEvent),
        Property<&TUpDown::OnClick, &TUpDown::OnClick>("OnClick", TypeInfos::UDClickEvent),
    };
    static const TClassInfo info = ClassInfoOf<TUpDown>("TUpDown", &TCustomUpDown::StaticClass(), props);
    return info;
}

const TClassInfo& TSpinButton::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TSpinButton::OnDownClick, &TSpinButton::OnDownClick>("OnDownClick", TypeInfos::NotifyEvent),
        Property<&TSpinButton::OnUpClick, &TSpinButton::OnUpClick>("OnUpClick", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TSpinButton>("TSpinButton", &TCustomUpDown::StaticClass(), props);
    return info;
}

// The arrows keep a middle position of their own, so both always respond.
TSpinButton::TSpinButton(TComponent* owner) : TCustomUpDown(owner) {
    // With a step of 1 from position 1, up would reach 2 and down 0, both within the range, so
    // neither arrow is ever at its end.
    SetMin(0);
    SetMax(2);
    SetPosition(1);
    SetBounds(0, 0, 20, 25);
}

bool TSpinButton::CanChange(TUDBtnType button) {
    if (button == TUDBtnType::btNext) OnUpClick(this);
    else OnDownClick(this);
    // The refusal makes CNNotify answer 1, so the control stays at its middle position and the
    // next press finds the same state.
    return false;
}
