#include "framework/ui/DateTimePicker.h"

#include <cmath>

#include "framework/core/Properties.h"
#include "framework/ui/CommonControls.h"

namespace {
constexpr const char* DTDateModeNames[] = {"dmComboBox", "dmUpDown"};
constexpr const char* DateTimeKindNames[] = {"dtkDate", "dtkTime"};

SYSTEMTIME ToSystemTime(TDateTime value) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, millisecond);
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wDayOfWeek = static_cast<WORD>(DayOfWeek(value) - 1);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    time.wMilliseconds = static_cast<WORD>(millisecond);
    return time;
}

TDateTime FromSystemTime(const SYSTEMTIME& time) {
    return EncodeDate(time.wYear, time.wMonth, time.wDay) +
           EncodeTime(time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
}
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo DTDateMode = EnumTypeInfo("TDTDateMode", DTDateModeNames);
constexpr TTypeInfo DateTimeKind = EnumTypeInfo("TDateTimeKind", DateTimeKindNames);
}  // namespace TypeInfos

const TClassInfo& TDateTimePicker::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TDateTimePicker::DateMode, &TDateTimePicker::SetDateMode>("DateMode", TypeInfos::DTDateMode, 0),
        Property<&TDateTimePicker::Kind, &TDateTimePicker::SetKind>("Kind", TypeInfos::DateTimeKind, 0),
        Property<&TDateTimePicker::OnChange, &TDateTimePicker::OnChange>("OnChange", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TDateTimePicker>("TDateTimePicker", &TWinControl::StaticClass(), props);
    return info;
}

TDateTimePicker::TDateTimePicker(TComponent* owner) : TWinControl(owner), FDateTime(Now()) {
    SetBounds(0, 0, 186, 21);
    SetTabStop(true);
}

void TDateTimePicker::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_DATE_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, DATETIMEPICK_CLASSA);
    params.ExStyle |= WS_EX_CLIENTEDGE;  // a field, sunk like an edit
    if (FKind == TDateTimeKind::dtkTime)
        params.Style |= DTS_TIMEFORMAT;
    else if (FDateMode == TDTDateMode::dmUpDown)
        params.Style |= DTS_UPDOWN;
}

void TDateTimePicker::CreateWnd() {
    TWinControl::CreateWnd();
    WriteWindow();
}

// A new window starts from the kept value, whatever made the old one go.
void TDateTimePicker::DestroyWnd() {
    ReadWindow();
    TWinControl::DestroyWnd();
}

void TDateTimePicker::ReadWindow() {
    if (!HandleAllocated()) return;
    SYSTEMTIME time{};
    if (SendMessageA(Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) == GDT_VALID)
        FDateTime = FromSystemTime(time);
}

void TDateTimePicker::WriteWindow() {
    if (!HandleAllocated()) return;
    SYSTEMTIME time = ToSystemTime(FDateTime);
    SendMessageA(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

void TDateTimePicker::SetDateMode(TDTDateMode value) {
    if (FDateMode == value) return;
    ReadWindow();
    FDateMode = value;
    RecreateWnd();
}

void TDateTimePicker::SetKind(TDateTimeKind value) {
    if (FKind == value) return;
    ReadWindow();
    FKind = value;
    RecreateWnd();
}

TDateTime TDateTimePicker::DateTime() const {
    const_cast<TDateTimePicker*>(this)->ReadWindow();
    return FDateTime;
}

void TDateTimePicker::SetDateTime(TDateTime value) {
    FDateTime = value;
    WriteWindow();
}

TDateTime TDateTimePicker::Date() const { return std::floor(DateTime()); }

void TDateTimePicker::SetDate(TDateTime value) { SetDateTime(std::floor(value) + Time()); }

TDateTime TDateTimePicker::Time() const {
    const TDateTime value = DateTime();
    return value - std::floor(value);
}

void TDateTimePicker::SetTime(TDateTime value) { SetDateTime(Date() + (value - std::floor(value))); }

void TDateTimePicker::CNNotify(TMessage& message) {
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    if (header && header->code == static_cast<UINT>(DTN_DATETIMECHANGE)) {
        ReadWindow();
        OnChange(this);
    }
}

void TDateTimePicker::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TDateTimePicker> table[] = {{CN_NOTIFY, &TDateTimePicker::CNNotify}};
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
