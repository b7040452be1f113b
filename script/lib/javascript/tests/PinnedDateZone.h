#pragma once

#include "script/lib/javascript/DateZone.h"

// A zone so many minutes ahead of UTC for the Date class, for the life of the object.
class TPinnedDateZone : public TDateZone {
public:
    explicit TPinnedDateZone(int minutesAhead) : FMinutesAhead(minutesAhead), FPrevious(SetDateZone(this)) {}
    ~TPinnedDateZone() override { SetDateZone(FPrevious); }
    TPinnedDateZone(const TPinnedDateZone&) = delete;
    TPinnedDateZone& operator=(const TPinnedDateZone&) = delete;
    int MinutesAhead() override { return FMinutesAhead; }

private:
    int FMinutesAhead;
    TDateZone* FPrevious;
};
