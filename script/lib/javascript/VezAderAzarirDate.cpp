/*
 * Implements the Date class of the scripts on top of one stored number, a millisecond count of
 * local time. The routines reach the called object through CalledDate and do nothing when it is
 * not a Date. Getters decode that number into seven fields, in the local or the UTC view, and hand
 * one of them back; setters decode, overwrite some fields, encode all seven again and store the
 * result. The UTC view is worked out at each call by subtracting the zone's shift, and a UTC
 * setter adds the shift back before it stores. Months count from 1 inside and from 0 in scripts,
 * and the change is made where values enter or leave.
 */
#include "script/lib/javascript/VezAderAzarirDate.h"

#include <cstdint>

#include "framework/core/VariantConvert.h"
#include "script/engine/EngineDates.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptConversions.h"
#include "script/lib/javascript/DateZone.h"
#include "script/lib/javascript/VezAderAzarirCalls.h"

namespace {

constexpr double kMSecsPerMinute = 60000;

// Takes no date, so one offset serves whatever time value is being shifted. With a zone 120
// minutes ahead this is 7200000.
double ZoneShift() { return DateZone().MinutesAhead() * kMSecsPerMinute; }

// The stored value is a Variant and SetTime puts in whatever ToNumber gives, so it is brought to a
// double before the shift is subtracted.
double TimeValue(const Variant& value) { return VarToDouble(value); }

}  // namespace

TDateTime TVEZAderAzarirDateObject::DelphiDate() const { return EcmaTimeToDelphiDateTime(FDefaultValue); }

TDateTime TVEZAderAzarirDateObject::UTCDelphiDate() const {
    return EcmaTimeToDelphiDateTime(Variant(TimeValue(FDefaultValue) - ZoneShift()));
}

void TVEZAderAzarirDateObject::SetDelphiDate(TDateTime x) {
    FDefaultValue = Variant(static_cast<double>(DelphiDateTimeToEcmaTime(x)));
}

// The leading :: is needed: inside the class the plain name finds this method, not the conversion
// function.
std::string TVEZAderAzarirDateObject::ToString() { return ::ToString(Variant::Date(DelphiDate())); }

namespace vezAderAzarir {

namespace {

// The seven fields of a date-time, in the order the setters' arguments follow them.
enum TDateField { kYear, kMonth, kDay, kHour, kMinute, kSecond, kMillisecond, kFieldCount };

// Which reading of the stored local time a routine works in. Decoding and storing back must use
// the same view, or the date moves by the zone's offset.
enum class TView { Local, UTC };

// Field is indexed by TDateField. The month in it runs from 1 to 12, as the encoders and decoders
// count it.
struct TDateFields {
    int Field[kFieldCount] = {};
    int WeekDay = 0;  // 0 for Sunday
};

// Null when the call has no Self or Self is another kind of object; callers then return without
// touching the result or the object.
TVEZAderAzarirDateObject* CalledDate(const TVOVMethodBody& body) {
    return dynamic_cast<TVEZAderAzarirDateObject*>(body.GetSelf());
}

TDateFields Decode(const TVEZAderAzarirDateObject& date, TView view) {
    const TDateTime dt = view == TView::Local ? date.DelphiDate() : date.UTCDelphiDate();
    TDateFields fields;
    int* f = fields.Field;
    DecodeDate(dt, f[kYear], f[kMonth], f[kDay]);
    DecodeTime(dt, f[kHour], f[kMinute], f[kSecond], f[kMillisecond]);
    // DayOfWeek counts from 1 for Sunday, scripts from 0, so a Wednesday comes as 4 and leaves as
    // 3.
    fields.WeekDay = DayOfWeek(dt) - 1;
    return fields;
}

// All seven fields as one date-time; EConvertError for a field out of its range.
TDateTime Encode(const TDateFields& fields) {
    const int* f = fields.Field;
    // Day and time of day are joined through a time stamp, which keeps them apart, and not by
    // adding two date-times. Before 1899-12-30 the day number is negative while the fraction still
    // counts forward: -2 plus 0.25 would be -1.75, which reads as 18:00 of day -1 instead of 06:00
    // of day -2.
    TTimeStamp stamp = DateTimeToTimeStamp(EncodeDate(f[kYear], f[kMonth], f[kDay]));
    stamp.Time = DateTimeToTimeStamp(EncodeTime(f[kHour], f[kMinute], f[kSecond], f[kMillisecond])).Time;
    return TimeStampToDateTime(stamp);
}

void GiveField(TVOVMethodBody& body, TView view, TDateField field) {
    if (TVEZAderAzarirDateObject* date = CalledDate(body)) {
        const int value = Decode(*date, view).Field[field];
        // Only the month is renumbered: January is decoded as 1 and given as 0.
        body.Result->SetAsInteger(field == kMonth ? value - 1 : value);
    }
}

// Apart from GiveField because the weekday follows from the date and is not one of the fields a
// setter can replace.
void GiveWeekDay(TVOVMethodBody& body, TView view) {
    if (TVEZAderAzarirDateObject* date = CalledDate(body)) body.Result->SetAsInteger(Decode(*date, view).WeekDay);
}

// Replaces up to `count` fields from `first` on with the call's arguments, in order (a month
// argument counts from 0), and stores the date-time they make.
void ReplaceFields(TVOVMethodBody& body, TView view, TDateField first, int count) {
    TVEZAderAzarirDateObject* date = CalledDate(body);
    if (!date) return;
    // Fields without an argument keep what is decoded here, so this must be the view the arguments
    // are meant in.
    TDateFields fields = Decode(*date, view);
    for (int i = 0; i < count && i < body.ParamCount; ++i) {
        const int field = first + i;
        // The arguments fill neighbouring fields in enum order. setMonth(0, 31) writes 1 to kMonth
        // and 31 to kDay. The callers choose `count` so that first + count stays within
        // kFieldCount.
        fields.Field[field] = ToInteger(Argument(body, i)) + (field == kMonth ? 1 : 0);
    }
    // Nothing is stored until this succeeds. Fields are not carried over: setSeconds(75) raises
    // the encoder's error and does not add a minute.
    const TDateTime encoded = Encode(fields);
    if (view == TView::Local) {
        date->SetDelphiDate(encoded);
        return;
    }
    // The fields were in UTC, the stored value is local, so the shift goes back on. With a zone
    // 120 minutes ahead, local 10:00 decodes as 08:00; setUTCHours(9) encodes 09:00 and stores
    // 11:00.
    date->SetDefaultValue(Variant(static_cast<double>(DelphiDateTimeToEcmaTime(encoded)) + ZoneShift()));
}

void GiveText(TVOVMethodBody& body, TView view) {
    if (TVEZAderAzarirDateObject* date = CalledDate(body)) {
        const TDateTime dt = view == TView::Local ? date->DelphiDate() : date->UTCDelphiDate();
        // Both views are written in the same format, so the text itself does not tell which one it
        // shows.
        body.Result->SetAsString(ToString(Variant::Date(dt)));
    }
}

}  // namespace

void ConstructDate(TVOVMethodBody& body) {
    Variant result;
    TDateTime dt = 0;
    if (body.ParamCount == 1) {
        result = Argument(body, 0);
        // A day count, not milliseconds: 25569 is 1970-01-01 and becomes the time value 0.
        dt = VarToDouble(result);
    } else if (body.ParamCount == 3) {
        // The script's month counts from 0 and the encoder's from 1: (2024, 0, 31) is 31 January
        // 2024, at midnight.
        dt = EncodeDate(ToInteger(Argument(body, 0)), ToInteger(Argument(body, 1)) + 1, ToInteger(Argument(body, 2)));
        result = Variant::Date(dt);
    } else {
        dt = Now();
        result = Variant::Date(dt);
    }
    // The value is checked before the object is made: a refused one leaves no half-made Date.
    const double time = static_cast<double>(DelphiDateTimeToEcmaTime(dt));
    ConstructCalled<TVEZAderAzarirDateObject>(body, "Date")->SetDefaultValue(Variant(time));
    // The new object is the call's Self; the result is a separate value, the argument as it was
    // given or else a date Variant.
    body.Result->SetAsVariant(result);
}

// Hands out the stored local count without a zone shift. It goes through a Variant because
// present-day millisecond counts do not fit in 32 bits.
void GetTime(TVOVMethodBody& body) {
    Variant number;
    ToNumber(body.DefaultValue(), number);
    body.Result->SetAsVariant(number);
}

void GetFullYear(TVOVMethodBody& body) { GiveField(body, TView::Local, kYear); }
void GetUTCFullYear(TVOVMethodBody& body) { GiveField(body, TView::UTC, kYear); }
void GetMonth(TVOVMethodBody& body) { GiveField(body, TView::Local, kMonth); }
void GetUTCMonth(TVOVMethodBody& body) { GiveField(body, TView::UTC, kMonth); }
void GetDate(TVOVMethodBody& body) { GiveField(body, TView::Local, kDay); }
void GetUTCDate(TVOVMethodBody& body) { GiveField(body, TView::UTC, kDay); }
void GetDay(TVOVMethodBody& body) { GiveWeekDay(body, TView::Local); }
void GetUTCDay(TVOVMethodBody& body) { GiveWeekDay(body, TView::UTC); }
void GetHours(TVOVMethodBody& body) { GiveField(body, TView::Local, kHour); }
void GetUTCHours(TVOVMethodBody& body) { GiveField(body, TView::UTC, kHour); }
void GetMinutes(TVOVMethodBody& body) { GiveField(body, TView::Local, kMinute); }
void GetUTCMinutes(TVOVMethodBody& body) { GiveField(body, TView::UTC, kMinute); }
void GetSeconds(TVOVMethodBody& body) { GiveField(body, TView::Local, kSecond); }
void GetUTCSeconds(TVOVMethodBody& body) { GiveField(body, TView::UTC, kSecond); }
void GetMilliseconds(TVOVMethodBody& body) { GiveField(body, TView::Local, kMillisecond); }
void GetUTCMilliseconds(TVOVMethodBody& body) { GiveField(body, TView::UTC, kMillisecond); }

// The sign is turned because scripts expect UTC minus local time: a zone 120 minutes ahead gives
// -120.
void GetTimezoneOffset(TVOVMethodBody& body) { body.Result->SetAsInteger(-DateZone().MinutesAhead()); }

void SetTime(TVOVMethodBody& body) {
    TVEZAderAzarirDateObject* date = CalledDate(body);
    if (!date) return;
    if (body.ParamCount == 0) {
        date->SetDelphiDate(Now());
        return;
    }
    Variant number;
    ToNumber(Argument(body, 0), number);
    // Stored unshifted, as GetTime gives it, so setTime(other.getTime()) makes both dates equal.
    date->SetDefaultValue(number);
}

// The last argument is how many fields a setter may replace. It ends the seconds and minutes
// setters at the milliseconds, and the month and year setters at the day, so these never reach the
// time of day.
void SetMilliseconds(TVOVMethodBody& body) { ReplaceFields(body, TView::Local, kMillisecond, 1); }
void SetUTCMilliseconds(TVOVMethodBody& body) { ReplaceFields(body, TView::UTC, kMillisecond, 1); }
void SetSeconds(TVOVMethodBody& body) { ReplaceFields(body, TView::Local, kSecond, 2); }
void SetUTCSeconds(TVOVMethodBody& body) { ReplaceFields(body, TView::UTC, kSecond, 2); }
void SetMinutes(TVOVMethodBody& body) { ReplaceFields(body, TView::Local, kMinute, 3); }
void SetUTCMinutes(TVOVMethodBody& body) { ReplaceFields(body, TView::UTC, kMinute, 3); }
void SetHours(TVOVMethodBody& body) { ReplaceFields(body, TView::Local, kHour, 1); }
void SetUTCHours(TVOVMethodBody& body) { ReplaceFields(body, TView::UTC, kHour, 1); }
void SetDate(TVOVMethodBody& body) { ReplaceFields(body, TView::Local, kDay, 1); }
void SetUTCDate(TVOVMethodBody& body) { ReplaceFields(body, TView::UTC, kDay, 1); }
void SetMonth(TVOVMethodBody& body) { ReplaceFields(body, TView::Local, kMonth, 2); }
void SetUTCMonth(TVOVMethodBody& body) { ReplaceFields(body, TView::UTC, kMonth, 2); }
void SetFullYear(TVOVMethodBody& body) { ReplaceFields(body, TView::Local, kYear, 3); }
void SetUTCFullYear(TVOVMethodBody& body) { ReplaceFields(body, TView::UTC, kYear, 3); }

void DateToString(TVOVMethodBody& body) { GiveText(body, TView::Local); }
void ToGMTString(TVOVMethodBody& body) { GiveText(body, TView::UTC); }

}  // namespace vezAderAzarir
