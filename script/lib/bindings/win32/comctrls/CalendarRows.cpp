// Month calendars, date-time pickers and the colours of their calendars.
#include "framework/ui/DateTimePicker.h"
#include "framework/ui/MonthCalendar.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

TBindingTable CalendarRows() {
    using DTP = TDateTimePicker;
    return {
        Class(&TMonthCalColors::StaticClass()),
        Method("constructor Create(AOwner: TCommonCalendar);", ConstructorWith<TCommonCalendar*>()),
        Method(AssignHeading, Assign<TMonthCalColors>()),
        Type(TypeInfos::CalDayOfWeek),
        Class(&TCommonCalendar::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<TCommonCalendar>()),
        Class(&TMonthCalendar::StaticClass()),
        Method(CreateHeading, Constructor()),
        Type(TypeInfos::DateTimeKind),
        Type(TypeInfos::DTDateMode),
        Type(TypeInfos::DTDateFormat),
        Type(TypeInfos::DTCalAlignment),
        Class(&DTP::StaticClass()),
        Method(CreateHeading, Constructor()),
        Shim("function TDateTimePicker_GetDroppedDown:Boolean;", Reads<DTP, &DTP::DroppedDown>()),
        Property("property DroppedDown:Boolean read TDateTimePicker_GetDroppedDown;"),
    };
}

}  // namespace comctrls_rows
