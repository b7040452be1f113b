#pragma once
#include <string>

#include "framework/core/DateTime.h"
#include "script/lib/javascript/VezAderAzarirObject.h"

class TVOVMethodBody;

// A Date of a vezAderAzarir script. Its value is a time value: milliseconds since 1970-01-01 00:00
// of local time, stored without any zone shift. The UTC view lies the zone's offset behind it.
class TVEZAderAzarirDateObject : public TVEZAderAzarirObject {
public:
    using TVEZAderAzarirObject::TVEZAderAzarirObject;

    // The local date-time of the time value.
    TDateTime DelphiDate() const;
    // The date-time in UTC: the local one shifted back by the zone's offset.
    TDateTime UTCDelphiDate() const;
    void SetDelphiDate(TDateTime x);
    // The local date-time in the framework's short date and long time format.
    std::string ToString() override;
};

// The members of the Date class. Getters give Integers; setters give nothing. A setter replaces
// the fields its arguments give (a missing optional argument keeps the field) and encodes all
// seven again, so a field the encoders refuse raises their error and the date keeps its value.
namespace vezAderAzarir {

// One argument: a day count since 1899-12-30; three: year, month from 0, day; otherwise now.
void ConstructDate(TVOVMethodBody& body);

void GetTime(TVOVMethodBody& body);
void GetFullYear(TVOVMethodBody& body);
void GetUTCFullYear(TVOVMethodBody& body);
void GetMonth(TVOVMethodBody& body);
void GetUTCMonth(TVOVMethodBody& body);
void GetDate(TVOVMethodBody& body);
void GetUTCDate(TVOVMethodBody& body);
void GetDay(TVOVMethodBody& body);
void GetUTCDay(TVOVMethodBody& body);
void GetHours(TVOVMethodBody& body);
void GetUTCHours(TVOVMethodBody& body);
void GetMinutes(TVOVMethodBody& body);
void GetUTCMinutes(TVOVMethodBody& body);
void GetSeconds(TVOVMethodBody& body);
void GetUTCSeconds(TVOVMethodBody& body);
void GetMilliseconds(TVOVMethodBody& body);
void GetUTCMilliseconds(TVOVMethodBody& body);
void GetTimezoneOffset(TVOVMethodBody& body);

void SetTime(TVOVMethodBody& body);
void SetMilliseconds(TVOVMethodBody& body);
void SetUTCMilliseconds(TVOVMethodBody& body);
void SetSeconds(TVOVMethodBody& body);
void SetUTCSeconds(TVOVMethodBody& body);
void SetMinutes(TVOVMethodBody& body);
void SetUTCMinutes(TVOVMethodBody& body);
// Reads only its first argument.
void SetHours(TVOVMethodBody& body);
void SetUTCHours(TVOVMethodBody& body);
void SetDate(TVOVMethodBody& body);
void SetUTCDate(TVOVMethodBody& body);
// The month counts from 0.
void SetMonth(TVOVMethodBody& body);
void SetUTCMonth(TVOVMethodBody& body);
void SetFullYear(TVOVMethodBody& body);
void SetUTCFullYear(TVOVMethodBody& body);

void DateToString(TVOVMethodBody& body);
void ToGMTString(TVOVMethodBody& body);

}  // namespace vezAderAzarir
