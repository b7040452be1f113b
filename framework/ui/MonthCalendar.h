#pragma once
#include "framework/ui/CommonCalendar.h"

// The system's month calendar: a month's days to pick from. OnChange follows every day the user
// picks.
class TMonthCalendar : public TCommonCalendar {
    TESS_CLASS(TMonthCalendar)
public:
    explicit TMonthCalendar(TComponent* owner);

protected:
    void CreateParams(TCreateParams& params) override;
    void Dispatch(TMessage& message) override;
    void ReadWindow() override;
    void WriteWindow() override;
    void WriteRange() override;
    void WriteFirstDayOfWeek() override;

private:
    void CNNotify(TMessage& message);
};
