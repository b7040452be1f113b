/*
 * Packs local times into 32-bit file dates and unpacks them, and uses both directions for the
 * change time of an open file.
 */
#include "framework/core/FileDates.h"

#include "framework/platform/FileDetails.h"

int FileDateOf(const platform::LocalTime& time) {
    // The year has seven bits, 0 to 127 counted from 1980, so 2107 is the last one that fits.
    if (time.Year < 1980 || time.Year > 2107) return -1;
    const unsigned date = ((time.Year - 1980) << 9) | (time.Month << 5) | time.Day;
    // Five bits hold the halved seconds, so an odd second comes back one lower: 59 is stored as 29
    // and read as 58.
    const unsigned clock = (time.Hour << 11) | (time.Minute << 5) | (time.Second / 2);
    return static_cast<int>((date << 16) | clock);
}

platform::LocalTime LocalTimeOfFileDate(int fileDate) {
    // Dates from 2044 on set the top bit and are negative as an int; unsigned shifts keep the sign
    // out of the year.
    const auto bits = static_cast<unsigned>(fileDate);
    platform::LocalTime time;
    time.Year = static_cast<int>(bits >> 25) + 1980;
    time.Month = static_cast<int>((bits >> 21) & 15);
    time.Day = static_cast<int>((bits >> 16) & 31);
    time.Hour = static_cast<int>((bits >> 11) & 31);
    time.Minute = static_cast<int>((bits >> 5) & 63);
    time.Second = static_cast<int>(bits & 31) * 2;
    return time;
}

int FileGetDate(int handle) {
    platform::LocalTime time;
    if (!platform::HandleModifiedTime(handle, time)) return -1;
    return FileDateOf(time);
}

int FileSetDate(int handle, int age) {
    return platform::ChangeHandleModifiedTime(handle, LocalTimeOfFileDate(age));
}
