#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Color.h"
#include "framework/core/DateTime.h"
#include "framework/ui/CommonControls.h"
#include "framework/ui/WinControl.h"

enum class TCalDayOfWeek { dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday, dowSunday, dowLocaleDefault };
namespace TypeInfos {
extern const TTypeInfo CalDayOfWeek;
}

class TCommonCalendar;

// The colours of a calendar's parts: its background, its days, its title's background and text,
// the month's background and the days of the months beside it. Each is handed to the calendar's
// window as it is set.
class TMonthCalColors : public TPersistent {
    TESS_CLASS(TMonthCalColors)
public:
    using TCreateArg = TCommonCalendar*;
    explicit TMonthCalColors(TCommonCalendar* owner = nullptr);

    TColor BackColor() const { return FColors[MCSC_BACKGROUND]; }
    void SetBackColor(TColor value) { SetColor(MCSC_BACKGROUND, value); }
    TColor TextColor() const { return FColors[MCSC_TEXT]; }
    void SetTextColor(TColor value) { SetColor(MCSC_TEXT, value); }
    TColor TitleBackColor() const { return FColors[MCSC_TITLEBK]; }
    void SetTitleBackColor(TColor value) { SetColor(MCSC_TITLEBK, value); }
    TColor TitleTextColor() const { return FColors[MCSC_TITLETEXT]; }
    void SetTitleTextColor(TColor value) { SetColor(MCSC_TITLETEXT, value); }
    TColor MonthBackColor() const { return FColors[MCSC_MONTHBK]; }
    void SetMonthBackColor(TColor value) { SetColor(MCSC_MONTHBK, value); }
    TColor TrailingTextColor() const { return FColors[MCSC_TRAILINGTEXT]; }
    void SetTrailingTextColor(TColor value) { SetColor(MCSC_TRAILINGTEXT, value); }

    void Assign(const TPersistent* source) override;
    TPersistent* GetOwner() const override;

private:
    friend class TCommonCalendar;
    void SetColor(int part, TColor value);
    // Hands every colour to the owner's window.
    void Apply() const;

    TCommonCalendar* FOwner;
    TColor FColors[MCSC_TRAILINGTEXT + 1];
};

// What month calendars and date-time pickers share: the date shown, the range it may take, the
// calendar's colours and layout. The value is kept while the control has no window.
class TCommonCalendar : public TWinControl {
    TESS_CLASS(TCommonCalendar)
public:
    explicit TCommonCalendar(TComponent* owner);
    ~TCommonCalendar() override;

    TMonthCalColors* CalColors() const { return FCalColors.get(); }
    void SetCalColors(TMonthCalColors* value) { FCalColors->Assign(value); }
    // The whole value; Date is its day part.
    TDateTime DateTime() const;
    void SetDateTime(TDateTime value);
    TDateTime Date() const;
    void SetDate(TDateTime value);
    // The earliest and latest date the calendar takes; 0 is no limit.
    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime value);
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime value);
    TCalDayOfWeek FirstDayOfWeek() const { return FFirstDayOfWeek; }
    void SetFirstDayOfWeek(TCalDayOfWeek value);
    bool ShowToday() const { return FShowToday; }
    void SetShowToday(bool value) { SetRecreating(FShowToday, value); }
    bool ShowTodayCircle() const { return FShowTodayCircle; }
    void SetShowTodayCircle(bool value) { SetRecreating(FShowTodayCircle, value); }
    bool WeekNumbers() const { return FWeekNumbers; }
    void SetWeekNumbers(bool value) { SetRecreating(FWeekNumbers, value); }

    // Makes `monthBoldInfo` the bits of the days of the month in `days` (bit 0 for day 1); days
    // outside 1 to 31 are not days of a month and are left out.
    void BoldDays(const std::vector<std::uint32_t>& days, std::uint32_t& monthBoldInfo) const;

    TNotifyEvent OnChange;

protected:
    friend class TMonthCalColors;
    void CreateWnd() override;
    void DestroyWnd() override;
    // The message that hands the window one colour of its calendar.
    virtual UINT ColorMessage() const { return MCM_SETCOLOR; }
    // The window's value read into FDateTime, and FDateTime written to the window.
    virtual void ReadWindow() {}
    virtual void WriteWindow() {}
    virtual void WriteRange() {}
    virtual void WriteFirstDayOfWeek() {}
    // The calendar styles every kind of window takes (MCS_*).
    DWORD CalendarStyles() const;

    // A setting the window takes only when made: what the window holds is read back first.
    template <class T>
    void SetRecreating(T& field, T value) {
        if (field == value) return;
        ReadWindow();
        field = value;
        RecreateWnd();
    }

    TDateTime FDateTime;
    TDateTime FMinDate = 0;
    TDateTime FMaxDate = 0;

private:

    std::unique_ptr<TMonthCalColors> FCalColors;
    TCalDayOfWeek FFirstDayOfWeek = TCalDayOfWeek::dowLocaleDefault;
    bool FShowToday = true;
    bool FShowTodayCircle = true;
    bool FWeekNumbers = false;
};

// Converts between the framework's dates and the system's.
SYSTEMTIME ToSystemTime(TDateTime value);
TDateTime FromSystemTime(const SYSTEMTIME& time);
