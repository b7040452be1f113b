// Dates and times: encoding, the clock, months, and text in the format variables.
#include <cstddef>

#include "framework/core/DateRoutines.h"
#include "framework/core/DateText.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

// A Comp: a whole number in 64 bits, the engine's value a Double.
struct TCompValue {
    // The wrapper struct gives a Comp a C++ type of its own, so an adaptor signature can tell it
    // from a plain 64-bit integer and pick the specialization below.
    std::int64_t Value = 0;
};

// This tells the adaptors how a TCompValue is matched, read and written. It has to be declared
// before the rows further down use the type, since a specialization may not follow the first use
// that would instantiate the general template.
template <>
struct adaptor_detail::Native<TCompValue> {
    // The set holds typeCOMP alone, so no other engine type is listed as matching this value.
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCOMP});
    // All eight bytes are taken as an integer with no conversion, so p must point at a full 64-bit
    // cell. The second argument is unnamed and has no effect.
    static TCompValue Read(void* p, std::int32_t) { return {*static_cast<const std::int64_t*>(p)}; }
    // Eight bytes are written whatever the second argument says, so the target cell must be at
    // least that wide.
    static void Write(void* p, std::int32_t, TCompValue v) { *static_cast<std::int64_t*>(p) = v.Value; }
};

// The system's calendar time is a record scripts make and read field by field.
template <>
inline constexpr bool IsAdaptorRecord<TSystemTime> = true;

namespace sysutils_rows {

namespace {

using namespace bindings;

// A time stamp is eight bytes, the engine's value of a type it does not know: Time in the low
// half, Date in the high half.
TVOVHandle StampValue(const TTimeStamp& stamp) {
    // Both halves go through uint32_t before they are widened. Without that step a negative Time
    // would be sign-extended and its upper one bits would overwrite Date. For Date 2 and Time 5
    // the result is 2 * 4294967296 + 5 = 8589934597.
    return {static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(stamp.Date)) << 32) |
                                      static_cast<std::uint32_t>(stamp.Time))};
}

// This undoes StampValue, so the two must change together: 8589934597 splits into Time 5 and Date
// 2 again.
TTimeStamp StampOf(TVOVHandle value) {
    // The value is made unsigned so that the right shift below brings in zeros even when Date is
    // negative and the top bit is set.
    const auto bits = static_cast<std::uint64_t>(value.Value);
    // The braces fill the record by position, with the low half first as Time and the high half
    // second as Date. Casting each half to int32_t restores a negative number.
    return {static_cast<std::int32_t>(bits & 0xFFFFFFFFu), static_cast<std::int32_t>(bits >> 32)};
}

}  // namespace

// In these rows a TDateTime travels as a double, a Word as a 16-bit unsigned integer, and a var
// parameter as a C++ reference, which is how ReplaceTime and ReplaceDate change the script's own
// variable. Time stamps pass through StampOf on the way in and StampValue on the way out.
TBindingTable DateRows() {
    using W = std::uint16_t;
    // The TSystemTime Record row is followed directly by its fields and comes before the two
    // routines whose headings name the type. Sizes and offsets are taken from the C++ struct, so a
    // script's field access lands on the same bytes that the framework reads; each field is
    // declared as a Word and must stay 16 bits wide.
    return {
        Routine("function DateTimeToTimeStamp(DateTime: TDateTime): TTimeStamp;",
                MakeRoutineAdaptor<[](double moment) { return StampValue(DateTimeToTimeStamp(moment)); }>()),
        Routine("function TimeStampToDateTime(const TimeStamp: TTimeStamp): TDateTime;",
                MakeRoutineAdaptor<[](TVOVHandle stamp) { return TimeStampToDateTime(StampOf(stamp)); }>()),
        Routine("function MSecsToTimeStamp(MSecs: Comp): TTimeStamp;",
                MakeRoutineAdaptor<[](TCompValue milliseconds) {
                    // A double holds whole numbers exactly up to 9007199254740992, so a larger
                    // count may be rounded: 9007199254740993 arrives as 9007199254740992. In the
                    // other direction, TimeStampToMSecs below drops any fraction by truncating
                    // toward zero.
                    return StampValue(MSecsToTimeStamp(static_cast<double>(milliseconds.Value)));
                }>()),
        Routine("function TimeStampToMSecs(const TimeStamp: TTimeStamp): Comp;",
                MakeRoutineAdaptor<[](TVOVHandle stamp) { return TCompValue{static_cast<std::int64_t>(TimeStampToMSecs(StampOf(stamp)))}; }>()),
        Routine("function EncodeDate(Year, Month, Day: Word): TDateTime;",
                MakeRoutineAdaptor<[](W year, W month, W day) { return EncodeDate(year, month, day); }>()),
        Routine("function EncodeTime(Hour, Min, Sec, MSec: Word): TDateTime;",
                MakeRoutineAdaptor<[](W hour, W minute, W second, W ms) { return EncodeTime(hour, minute, second, ms); }>()),
        Routine("procedure DecodeDate(Date: TDateTime; var Year, Month, Day: Word);",
                MakeRoutineAdaptor<[](double date, W& year, W& month, W& day) {
                    // DecodeDate fills int variables, and an int reference cannot bind to the
                    // script's 16-bit words, so the parts pass through locals.
                    int y, m, d;
                    // The locals hold no value until this call sets them. If it throws, the
                    // script's variables have not been touched yet.
                    DecodeDate(date, y, m, d);
                    // The narrowing keeps the low 16 bits: 2024 passes unchanged, while 65537
                    // would turn into 1.
                    year = static_cast<W>(y), month = static_cast<W>(m), day = static_cast<W>(d);
                }>()),
        Routine("procedure DecodeTime(Time: TDateTime; var Hour, Min, Sec, MSec: Word);",
                MakeRoutineAdaptor<[](double time, W& hour, W& minute, W& second, W& ms) {
                    int h, n, s, z;
                    // The arguments run from hour to millisecond, with n for the minutes. A time
                    // of 0.75 is three quarters of a day, so it gives 18, 0, 0, 0.
                    DecodeTime(time, h, n, s, z);
                    // The words are assigned only after the whole time has been decoded, so a
                    // script never sees a partly filled set.
                    hour = static_cast<W>(h), minute = static_cast<W>(n), second = static_cast<W>(s), ms = static_cast<W>(z);
                }>()),
        Record("TSystemTime", sizeof(TSystemTime)),
        RecordField("wYear", "Word", offsetof(TSystemTime, wYear)),
        RecordField("wMonth", "Word", offsetof(TSystemTime, wMonth)),
        RecordField("wDayOfWeek", "Word", offsetof(TSystemTime, wDayOfWeek)),
        RecordField("wDay", "Word", offsetof(TSystemTime, wDay)),
        RecordField("wHour", "Word", offsetof(TSystemTime, wHour)),
        RecordField("wMinute", "Word", offsetof(TSystemTime, wMinute)),
        RecordField("wSecond", "Word", offsetof(TSystemTime, wSecond)),
        RecordField("wMilliseconds", "Word", offsetof(TSystemTime, wMilliseconds)),
        Routine("procedure DateTimeToSystemTime(DateTime: TDateTime; var SystemTime: TSystemTime);",
                MakeRoutineAdaptor<[](double moment, TSystemTime& time) { DateTimeToSystemTime(moment, time); }>()),
        Routine("function SystemTimeToDateTime(const SystemTime: TSystemTime): TDateTime;",
                MakeRoutineAdaptor<[](const TSystemTime& time) { return SystemTimeToDateTime(time); }>()),
        Routine("function DayOfWeek(Date: TDateTime): Integer;", MakeRoutineAdaptor<[](double date) { return DayOfWeek(date); }>()),
        Routine("function Date: TDateTime;", MakeRoutineAdaptor<[] { return Date(); }>()),
        Routine("function Time: TDateTime;", MakeRoutineAdaptor<[] { return Time(); }>()),
        Routine("function Now: TDateTime;", MakeRoutineAdaptor<[] { return Now(); }>()),
        Routine("function IncMonth(const Date: TDateTime; NumberOfMonths: Integer): TDateTime;",
                MakeRoutineAdaptor<[](double date, std::int32_t months) { return IncMonth(date, months); }>()),
        Routine("procedure ReplaceTime(var DateTime: TDateTime; const NewTime: TDateTime);",
                MakeRoutineAdaptor<[](double& target, double time) { ReplaceTime(target, time); }>()),
        Routine("procedure ReplaceDate(var DateTime: TDateTime; const NewDate: TDateTime);",
                MakeRoutineAdaptor<[](double& target, double date) { ReplaceDate(target, date); }>()),
        Routine("function IsLeapYear(Year: Word): Boolean;", MakeRoutineAdaptor<[](W year) { return IsLeapYear(year); }>()),
        Routine("function DateToStr(Date: TDateTime): string;", MakeRoutineAdaptor<[](double date) { return DateToStr(date); }>()),
        Routine("function TimeToStr(Time: TDateTime): string;", MakeRoutineAdaptor<[](double time) { return TimeToStr(time); }>()),
        Routine("function DateTimeToStr(DateTime: TDateTime): string;",
                MakeRoutineAdaptor<[](double moment) { return DateTimeToStr(moment); }>()),
        Routine("function StrToDate(const S: string): TDateTime;", MakeRoutineAdaptor<[](const std::string& s) { return StrToDate(s); }>()),
        Routine("function StrToTime(const S: string): TDateTime;", MakeRoutineAdaptor<[](const std::string& s) { return StrToTime(s); }>()),
        Routine("function StrToDateTime(const S: string): TDateTime;",
                MakeRoutineAdaptor<[](const std::string& s) { return StrToDateTime(s); }>()),
        Routine("function FormatDateTime(const Format: string; DateTime: TDateTime): string;",
                MakeRoutineAdaptor<[](const std::string& format, double moment) { return FormatDateTime(format, moment); }>()),
        Routine("procedure DateTimeToString(var Result: string; const Format: string;  DateTime: TDateTime);",
                MakeRoutineAdaptor<[](std::string& result, const std::string& format, double moment) {
                    // The text goes into the script's own variable through the reference and
                    // nothing is returned, whereas FormatDateTime above hands its text back as the
                    // function result.
                    DateTimeToString(result, format, moment);
                }>()),
    };
}

}  // namespace sysutils_rows
