/*
 * Acts as a scope guard over global format variables. The snapshot member copies the globals, the
 * constructor body then assigns fixed values, and the destructor writes the snapshot back. A
 * variable added here has to appear in all three places, or its value leaks into later tests.
 */
#pragma once
#include <string>

#include "framework/core/FormatSettings.h"

// The format variables pinned to the Japanese locale's conventions for one test; the values the
// test found come back when it ends, whatever it assigned.
class PinnedFormats {
public:
    // FSaved is initialised before this body runs, so it already holds the earlier values when the
    // first global is overwritten.
    PinnedFormats() {
        CurrencyString = "\\";
        CurrencyFormat = 0;
        NegCurrFormat = 1;
        ThousandSeparator = ',';
        DecimalSeparator = '.';
        CurrencyDecimals = 0;
        DateSeparator = '/';
        ShortDateFormat = "yyyy/mm/dd";
        // The text is written as byte escapes, so its bytes do not depend on the encoding of the
        // source file.
        LongDateFormat = "yyyy'\x94\x4e'm'\x8c\x8e'd'\x93\xfa'";
        TimeSeparator = ':';
        TimeAMString = "\x8c\xdf\x91\x4f";
        TimePMString = "\x8c\xdf\x8c\xe3";
        ShortTimeFormat = "h:mm";
        LongTimeFormat = "h:mm:ss";
        TwoDigitYearCenturyWindow = 0;
        ListSeparator = ',';
    }
    // Runs as well when a test leaves early through a failed ASSERT, which returns from the test
    // body.
    ~PinnedFormats() {
        CurrencyString = FSaved.CurrencyString;
        CurrencyFormat = FSaved.CurrencyFormat;
        NegCurrFormat = FSaved.NegCurrFormat;
        ThousandSeparator = FSaved.ThousandSeparator;
        DecimalSeparator = FSaved.DecimalSeparator;
        CurrencyDecimals = FSaved.CurrencyDecimals;
        DateSeparator = FSaved.DateSeparator;
        ShortDateFormat = FSaved.ShortDateFormat;
        LongDateFormat = FSaved.LongDateFormat;
        TimeSeparator = FSaved.TimeSeparator;
        TimeAMString = FSaved.TimeAMString;
        TimePMString = FSaved.TimePMString;
        ShortTimeFormat = FSaved.ShortTimeFormat;
        LongTimeFormat = FSaved.LongTimeFormat;
        TwoDigitYearCenturyWindow = FSaved.TwoDigitYearCenturyWindow;
        ListSeparator = FSaved.ListSeparator;
    }
    // A copy would write the same snapshot back a second time when it ended, over whatever had
    // been assigned in between.
    PinnedFormats(const PinnedFormats&) = delete;
    PinnedFormats& operator=(const PinnedFormats&) = delete;

private:
    // The :: is needed in each initialiser: inside this struct the bare name means the member,
    // which would then be initialised from itself.
    struct Saved {
        std::string CurrencyString = ::CurrencyString;
        std::uint8_t CurrencyFormat = ::CurrencyFormat, NegCurrFormat = ::NegCurrFormat;
        char ThousandSeparator = ::ThousandSeparator, DecimalSeparator = ::DecimalSeparator;
        std::uint8_t CurrencyDecimals = ::CurrencyDecimals;
        char DateSeparator = ::DateSeparator;
        std::string ShortDateFormat = ::ShortDateFormat, LongDateFormat = ::LongDateFormat;
        char TimeSeparator = ::TimeSeparator;
        std::string TimeAMString = ::TimeAMString, TimePMString = ::TimePMString;
        std::string ShortTimeFormat = ::ShortTimeFormat, LongTimeFormat = ::LongTimeFormat;
        std::uint16_t TwoDigitYearCenturyWindow = ::TwoDigitYearCenturyWindow;
        char ListSeparator = ::ListSeparator;
    } FSaved;
};
