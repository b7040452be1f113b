#pragma once

// The time zone the Date class of vezAderAzarir scripts reads. The system's zone is its standard
// offset from UTC: daylight saving is not applied, whatever the season. Tests pin a zone of their
// own.
class TDateZone {
public:
    virtual ~TDateZone() = default;
    // Minutes by which local time is ahead of UTC (540 in Japan).
    virtual int MinutesAhead() = 0;
};

// The zone the Date class uses: the one installed last, else the system's.
TDateZone& DateZone();
// Installs a zone (null: the system's again) and returns the one it replaces, or null for the
// system's.
TDateZone* SetDateZone(TDateZone* zone);
