/*
 * Wraps the system's month calendar window and keeps its selected day in step with FDateTime. The
 * Write methods push the kept date, range and first weekday into the window, and ReadWindow pulls
 * the selection back. All four do nothing until the handle exists. When the user picks a day, the
 * notification goes through Dispatch to CNNotify, which reads the window and then raises OnChange.
 */
#include "framework/ui/MonthCalendar.h"

#include <cmath>

#include "framework/core/Properties.h"

const TClassInfo& TMonthCalendar::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMonthCalendar>("TMonthCalendar", &TCommonCalendar::StaticClass());
    return info;
}

TMonthCalendar::TMonthCalendar(TComponent* owner) : TCommonCalendar(owner) { SetBounds(0, 0, 191, 154); }

void TMonthCalendar::CreateParams(TCreateParams& params) {
    // The date classes are initialised first, because the window can't be created from
    // MONTHCAL_CLASSA until that class is registered.
    InitCommonControlClasses(ICC_DATE_CLASSES);
    TCommonCalendar::CreateParams(params);
    CreateSubClass(params, MONTHCAL_CLASSA);
    params.Style |= CalendarStyles();
}

void TMonthCalendar::ReadWindow() {
    if (!HandleAllocated()) return;
    SYSTEMTIME time{};
    if (SendMessageA(Handle(), MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&time)))
        // The calendar keeps days: the kept time of day stays.
        FDateTime = EncodeDate(time.wYear, time.wMonth, time.wDay) + (FDateTime - std::floor(FDateTime));
}

void TMonthCalendar::WriteWindow() {
    if (!HandleAllocated()) return;
    SYSTEMTIME time = ToSystemTime(FDateTime);
    SendMessageA(Handle(), MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&time));
}

void TMonthCalendar::WriteRange() {
    if (!HandleAllocated()) return;
    SYSTEMTIME range[2] = {ToSystemTime(FMinDate), ToSystemTime(FMaxDate)};
    // A limit of 0 means none. Both array entries are filled, but the flags tell the calendar
    // which to use: with FMinDate 0 and FMaxDate set, just GDTR_MAX is passed.
    const WPARAM limits = (FMinDate != 0 ? GDTR_MIN : 0) | (FMaxDate != 0 ? GDTR_MAX : 0);
    SendMessageA(Handle(), MCM_SETRANGE, limits, reinterpret_cast<LPARAM>(range));
}

void TMonthCalendar::WriteFirstDayOfWeek() {
    // For the locale default nothing is sent, which leaves the calendar's own first day in place.
    if (!HandleAllocated() || FirstDayOfWeek() == TCalDayOfWeek::dowLocaleDefault) return;
    SendMessageA(Handle(), MCM_SETFIRSTDAYOFWEEK, 0, static_cast<LPARAM>(FirstDayOfWeek()));
}

void TMonthCalendar::CNNotify(TMessage& message) {
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    if (header && header->code == static_cast<UINT>(MCN_SELCHANGE)) {
        // Reading comes before the event so that an OnChange handler already sees the new date.
        ReadWindow();
        OnChange(this);
    }
}

void TMonthCalendar::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TMonthCalendar> table[] = {{CN_NOTIFY, &TMonthCalendar::CNNotify}};
    if (!DispatchTo(this, table, message)) TCommonCalendar::Dispatch(message);
}
