#pragma once
#include "framework/platform/Locale.h"

// File dates are the packed local date and time of the file system's old directory entries: the
// year from 1980, month and day in the high word, hours, minutes and two-second steps in the low.
// FileAge, FindFirst and FileGetDate answer them; -1 is no date.
int FileDateOf(const platform::LocalTime& time);
platform::LocalTime LocalTimeOfFileDate(int fileDate);

// The date of the open file's last change; -1 when the handle has none.
int FileGetDate(int handle);
// 0 or the system's error code.
int FileSetDate(int handle, int age);
