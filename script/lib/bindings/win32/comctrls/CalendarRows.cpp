// Month calendars, date-time pickers and the colours of their calendars.
#include "framework/ui/DateTimePicker.h"
#include "framework/ui/MonthCalendar.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

// An open array of day numbers ("array of LongWord"): 32-bit elements, as the engine keeps them.
struct TLongWordArray {
    // Unsigned, to match LongWord and the vector that BoldDays is given.
    std::vector<std::uint32_t> Values;
};
template <>
struct adaptor_detail::Native<TLongWordArray> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCARDINAL});
    // Only Read is provided, so the type serves for parameters a script passes in. The type
    // argument stays unnamed because Types admits a single type and there is nothing to choose
    // between.
    static TLongWordArray Read(void* p, std::int32_t) {
        const std::vector<std::int32_t> values = AdaptorReadIntegers(p);
        // The engine's reader yields signed elements; the range constructor converts each one
        // modulo 2^32, which keeps its bits: -1 becomes 4294967295. An empty array gives an empty
        // vector.
        return {std::vector<std::uint32_t>(values.begin(), values.end())};
    }
};
// Marks the type as standing for an "array of" parameter, as in the BoldDays heading.
template <>
inline constexpr bool adaptor_detail::IsOpenArray<TLongWordArray> = true;

namespace comctrls_rows {

using namespace bindings;

// Builds the rows for the calendar colours, the common calendar class, the month calendar and the
// date-time picker, with type rows among them.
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
        Method("procedure BoldDays(Days: array of LongWord; var MonthBoldInfo: LongWord);",
               MakeMethodAdaptor<[](TCommonCalendar* self, TLongWordArray days, std::uint32_t& info) {
                   // info is a reference because the heading declares MonthBoldInfo as var: what
                   // BoldDays stores there goes back to the script's variable.
                   self->BoldDays(days.Values, info);
               }>()),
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
