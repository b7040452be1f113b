/*
 * Keeps the date, range, first weekday and colours that calendar controls share, and carries them
 * to and from the window. The fields hold the values; ReadWindow and the Write methods, empty in
 * the base class, are the hooks through which a derived control exchanges them with its window.
 * CreateWnd writes everything out and DestroyWnd reads the date back first, so a value survives
 * the making of a new window. TMonthCalColors sends its colours to its owner's window itself. Two
 * functions convert between TDateTime and SYSTEMTIME.
 */
#include "framework/ui/CommonCalendar.h"

#include <cmath>

#include "framework/core/Properties.h"

namespace {
// In the order of TCalDayOfWeek, which starts at Monday; SYSTEMTIME starts its week at Sunday, so
// the two numberings must not be mixed.
constexpr const char* CalDayOfWeekNames[] = {"dowMonday", "dowTuesday",  "dowWednesday", "dowThursday",
                                             "dowFriday", "dowSaturday", "dowSunday",    "dowLocaleDefault"};
constexpr TTypeInfo CalColorsType = ClassTypeInfo("TMonthCalColors", &TMonthCalColors::StaticClass);
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo CalDayOfWeek = EnumTypeInfo("TCalDayOfWeek", CalDayOfWeekNames);
}  // namespace TypeInfos

SYSTEMTIME ToSystemTime(TDateTime value) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, millisecond);
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    // SYSTEMTIME counts weekdays from Sunday as 0 and DayOfWeek from 1, hence the step down.
    time.wDayOfWeek = static_cast<WORD>(DayOfWeek(value) - 1);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    time.wMilliseconds = static_cast<WORD>(millisecond);
    return time;
}

TDateTime FromSystemTime(const SYSTEMTIME& time) {
    // The day makes the whole part of the value and the time its fraction, which Date and SetDate
    // rely on. The weekday in the record is not used.
    return EncodeDate(time.wYear, time.wMonth, time.wDay) +
           EncodeTime(time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
}

// ---- colours

const TClassInfo& TMonthCalColors::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TMonthCalColors::BackColor, &TMonthCalColors::SetBackColor>("BackColor", TypeInfos::Color, clWindow),
        Property<&TMonthCalColors::TextColor, &TMonthCalColors::SetTextColor>("TextColor", TypeInfos::Color, clWindowText),
        Property<&TMonthCalColors::TitleBackColor, &TMonthCalColors::SetTitleBackColor>("TitleBackColor", TypeInfos::Color,
                                                                                        clActiveCaption),
        Property<&TMonthCalColors::TitleTextColor, &TMonthCalColors::SetTitleTextColor>("TitleTextColor", TypeInfos::Color,
                                                                                        clWhite),
        Property<&TMonthCalColors::MonthBackColor, &TMonthCalColors::SetMonthBackColor>("MonthBackColor", TypeInfos::Color,
                                                                                        clWhite),
        Property<&TMonthCalColors::TrailingTextColor, &TMonthCalColors::SetTrailingTextColor>(
            "TrailingTextColor", TypeInfos::Color, clInactiveCaptionText),
    };
    static const TClassInfo info = ClassInfoOf<TMonthCalColors>("TMonthCalColors", &TPersistent::StaticClass(), props);
    return info;
}

// The colours stand in the order of the MCSC_ indexes. They repeat the defaults given in
// StaticClass, and Apply takes them as the untouched state, so a change here belongs in both
// places.
TMonthCalColors::TMonthCalColors(TCommonCalendar* owner)
    : FOwner(owner), FColors{clWindow, clWindowText, clActiveCaption, clWhite, clWhite, clInactiveCaptionText} {}

TPersistent* TMonthCalColors::GetOwner() const { return FOwner; }

void TMonthCalColors::SetColor(int part, TColor value) {
    FColors[part] = value;
    // Colours a script makes apart from a calendar stay its own.
    if (FOwner && FOwner->CalColors() == this && FOwner->HandleAllocated())
        SendMessageA(FOwner->Handle(), FOwner->ColorMessage(), static_cast<WPARAM>(part),
                     static_cast<LPARAM>(ColorToRGB(value)));
}

// A colour left as it was made is the window's own already (and a theme may have set it).
void TMonthCalColors::Apply() const {
    // Made without an owner, this object only supplies the starting colours to compare with and
    // sends nothing to a window.
    const TMonthCalColors made;
    // SetColor stores the value that is already there, so the cast changes nothing in this object;
    // the call is made for its message to the window.
    for (int part = 0; part <= MCSC_TRAILINGTEXT; ++part)
        if (FColors[part] != made.FColors[part]) const_cast<TMonthCalColors*>(this)->SetColor(part, FColors[part]);
}

void TMonthCalColors::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TMonthCalColors*>(source);
    // A null source or one of another class ends up here and is left to the base class.
    if (!other) return TPersistent::Assign(source);
    // Going through SetColor lets an existing window follow each colour. The owner is not copied.
    for (int part = 0; part <= MCSC_TRAILINGTEXT; ++part) SetColor(part, other->FColors[part]);
}

// ---- calendars

const TClassInfo& TCommonCalendar::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCommonCalendar::CalColors, &TCommonCalendar::SetCalColors>("CalColors", CalColorsType),
        Property<&TCommonCalendar::Date, &TCommonCalendar::SetDate>("Date", TypeInfos::DateTime),
        Property<&TCommonCalendar::DateTime, &TCommonCalendar::SetDateTime>("DateTime", TypeInfos::DateTime),
        Property<&TCommonCalendar::FirstDayOfWeek, &TCommonCalendar::SetFirstDayOfWeek>(
            "FirstDayOfWeek", TypeInfos::CalDayOfWeek, static_cast<int>(TCalDayOfWeek::dowLocaleDefault)),
        Property<&TCommonCalendar::MaxDate, &TCommonCalendar::SetMaxDate>("MaxDate", TypeInfos::DateTime),
        Property<&TCommonCalendar::MinDate, &TCommonCalendar::SetMinDate>("MinDate", TypeInfos::DateTime),
        Property<&TCommonCalendar::ShowToday, &TCommonCalendar::SetShowToday>("ShowToday", TypeInfos::Boolean, 1),
        Property<&TCommonCalendar::ShowTodayCircle, &TCommonCalendar::SetShowTodayCircle>("ShowTodayCircle",
                                                                                          TypeInfos::Boolean, 1),
        Property<&TCommonCalendar::WeekNumbers, &TCommonCalendar::SetWeekNumbers>("WeekNumbers", TypeInfos::Boolean, 0),
        Property<&TCommonCalendar::OnChange, &TCommonCalendar::OnChange>("OnChange", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TCommonCalendar>("TCommonCalendar", &TWinControl::StaticClass(), props);
    return info;
}

TCommonCalendar::TCommonCalendar(TComponent* owner)
    : TWinControl(owner), FDateTime(Now()), FCalColors(std::make_unique<TMonthCalColors>(this)) {
    SetTabStop(true);
}

TCommonCalendar::~TCommonCalendar() = default;

void TCommonCalendar::CreateWnd() {
    TWinControl::CreateWnd();
    // The range goes first, so that the window already has its limits when it is given the date.
    WriteRange();
    WriteWindow();
    WriteFirstDayOfWeek();
    FCalColors->Apply();
}

// A new window starts from the kept value, whatever made the old one go.
void TCommonCalendar::DestroyWnd() {
    // This has to come before the base call, since afterwards there is no window left to read.
    ReadWindow();
    TWinControl::DestroyWnd();
}

DWORD TCommonCalendar::CalendarStyles() const {
    DWORD styles = 0;
    // The first two styles switch a feature off, so they are set when the field is false; the week
    // numbers work the other way round.
    if (!FShowToday) styles |= MCS_NOTODAY;
    if (!FShowTodayCircle) styles |= MCS_NOTODAYCIRCLE;
    if (FWeekNumbers) styles |= MCS_WEEKNUMBERS;
    return styles;
}

TDateTime TCommonCalendar::DateTime() const {
    // The user may have changed the date in the window since it was last read, so the field is
    // refreshed before it is answered.
    const_cast<TCommonCalendar*>(this)->ReadWindow();
    return FDateTime;
}

void TCommonCalendar::SetDateTime(TDateTime value) {
    FDateTime = value;
    // The hooks are called whether or not there is a window, so an override has to check for one
    // itself. OnChange is not raised here.
    WriteWindow();
}

TDateTime TCommonCalendar::Date() const { return std::floor(DateTime()); }

void TCommonCalendar::SetDate(TDateTime value) {
    const TDateTime current = DateTime();
    // Only the day changes and the time of day stays: with 45000.75 kept, setting 45010.25 gives
    // 45010.75.
    SetDateTime(std::floor(value) + (current - std::floor(current)));
}

void TCommonCalendar::SetMinDate(TDateTime value) {
    FMinDate = value;
    WriteRange();
}

void TCommonCalendar::SetMaxDate(TDateTime value) {
    FMaxDate = value;
    WriteRange();
}

void TCommonCalendar::SetFirstDayOfWeek(TCalDayOfWeek value) {
    FFirstDayOfWeek = value;
    WriteFirstDayOfWeek();
}

void TCommonCalendar::BoldDays(const std::vector<std::uint32_t>& days, std::uint32_t& monthBoldInfo) const {
    monthBoldInfo = 0;
    // The test also protects the shift: day 0 would wrap round to a huge count, and days above 32
    // would shift past the width of the type. Days 1, 3 and 40 give binary 101, which is 5.
    for (std::uint32_t day : days)
        if (day >= 1 && day <= 31) monthBoldInfo |= std::uint32_t{1} << (day - 1);
}
