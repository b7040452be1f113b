/*
 * Wraps the system's date-time picker and keeps FDateTime in step with it. CreateParams turns the
 * settings into window styles; WriteWindow and WriteRange push the value and its limits to the
 * window, and ReadWindow fetches the value back when CNNotify reports a change. The three
 * transfers do nothing until the window exists, so the fields alone hold the state before that.
 */
#include "framework/ui/DateTimePicker.h"

#include <cmath>

#include "framework/core/Properties.h"

namespace {
constexpr const char* DTDateModeNames[] = {"dmComboBox", "dmUpDown"};
constexpr const char* DateTimeKindNames[] = {"dtkDate", "dtkTime"};
constexpr const char* DTDateFormatNames[] = {"dfShort", "dfLong"};
constexpr const char* DTCalAlignmentNames[] = {"dtaLeft", "dtaRight"};
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo DTDateMode = EnumTypeInfo("TDTDateMode", DTDateModeNames);
constexpr TTypeInfo DateTimeKind = EnumTypeInfo("TDateTimeKind", DateTimeKindNames);
constexpr TTypeInfo DTDateFormat = EnumTypeInfo("TDTDateFormat", DTDateFormatNames);
constexpr TTypeInfo DTCalAlignment = EnumTypeInfo("TDTCalAlignment", DTCalAlignmentNames);
}  // namespace TypeInfos

const TClassInfo& TDateTimePicker::StaticClass() {
    // The 0 given for the four enumerations is the ordinal of the value each field starts with.
    static const TPropInfo props[] = {
        Property<&TDateTimePicker::CalAlignment, &TDateTimePicker::SetCalAlignment>("CalAlignment",
                                                                                    TypeInfos::DTCalAlignment, 0),
        Property<&TDateTimePicker::DateFormat, &TDateTimePicker::SetDateFormat>("DateFormat", TypeInfos::DTDateFormat, 0),
        Property<&TDateTimePicker::DateMode, &TDateTimePicker::SetDateMode>("DateMode", TypeInfos::DTDateMode, 0),
        Property<&TDateTimePicker::Kind, &TDateTimePicker::SetKind>("Kind", TypeInfos::DateTimeKind, 0),
        Property<&TDateTimePicker::Time, &TDateTimePicker::SetTime>("Time", TypeInfos::DateTime),
    };
    static const TClassInfo info = ClassInfoOf<TDateTimePicker>("TDateTimePicker", &TCommonCalendar::StaticClass(), props);
    return info;
}

TDateTimePicker::TDateTimePicker(TComponent* owner) : TCommonCalendar(owner) { SetBounds(0, 0, 186, 21); }

void TDateTimePicker::CreateParams(TCreateParams& params) {
    // Registers the picker's window class, which must exist before CreateSubClass names it.
    InitCommonControlClasses(ICC_DATE_CLASSES);
    TCommonCalendar::CreateParams(params);
    CreateSubClass(params, DATETIMEPICK_CLASSA);
    params.ExStyle |= WS_EX_CLIENTEDGE;  // a field, sunk like an edit
    // DTS_TIMEFORMAT already includes the DTS_UPDOWN bit, so a time picker has spin arrows
    // whatever FDateMode says.
    if (FKind == TDateTimeKind::dtkTime)
        params.Style |= DTS_TIMEFORMAT;
    else if (FDateMode == TDTDateMode::dmUpDown)
        params.Style |= DTS_UPDOWN;
    if (FDateFormat == TDTDateFormat::dfLong) params.Style |= DTS_LONGDATEFORMAT;
    if (FCalAlignment == TDTCalAlignment::dtaRight) params.Style |= DTS_RIGHTALIGN;
}

void TDateTimePicker::ReadWindow() {
    if (!HandleAllocated()) return;
    SYSTEMTIME time{};
    // An answer other than GDT_VALID leaves FDateTime as it was.
    if (SendMessageA(Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) == GDT_VALID)
        FDateTime = FromSystemTime(time);
}

void TDateTimePicker::WriteWindow() {
    if (!HandleAllocated()) return;
    SYSTEMTIME time = ToSystemTime(FDateTime);
    SendMessageA(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

void TDateTimePicker::WriteRange() {
    if (!HandleAllocated()) return;
    // Both ends are converted, but only those flagged in `limits` count: with FMinDate 0 and
    // FMaxDate set, GDTR_MAX alone is sent and the lower end is open.
    SYSTEMTIME range[2] = {ToSystemTime(FMinDate), ToSystemTime(FMaxDate)};
    const WPARAM limits = (FMinDate != 0 ? GDTR_MIN : 0) | (FMaxDate != 0 ? GDTR_MAX : 0);
    SendMessageA(Handle(), DTM_SETRANGE, limits, reinterpret_cast<LPARAM>(range));
}

// The whole part of a TDateTime counts days and the fraction is the time of day: 45000.75 gives
// 0.75, which is 18:00.
TDateTime TDateTimePicker::Time() const {
    const TDateTime value = DateTime();
    return value - std::floor(value);
}

void TDateTimePicker::SetTime(TDateTime value) { SetDateTime(Date() + (value - std::floor(value))); }

void TDateTimePicker::CNNotify(TMessage& message) {
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    if (!header) return;
    switch (header->code) {
        case static_cast<UINT>(DTN_DATETIMECHANGE):
            // Read before OnChange, so that the handler sees the new value.
            ReadWindow();
            OnChange(this);
            break;
        case static_cast<UINT>(DTN_DROPDOWN): FDroppedDown = true; break;
        case static_cast<UINT>(DTN_CLOSEUP): FDroppedDown = false; break;
        default: break;
    }
}

void TDateTimePicker::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TDateTimePicker> table[] = {{CN_NOTIFY, &TDateTimePicker::CNNotify}};
    if (!DispatchTo(this, table, message)) TCommonCalendar::Dispatch(message);
}
