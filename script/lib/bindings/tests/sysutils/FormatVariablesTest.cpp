/*
 * Checks that the format variables a script reads and writes are the framework's own and not
 * copies. A script prints a value, assigns another and formats again; the test then reads the same
 * global from C++.
 */
#include "framework/core/Conversions.h"
#include "framework/core/tests/PinnedFormats.h"
#include "script/lib/bindings/tests/sysutils/SysUtilsCases.h"

namespace {

using sysutilstest::RunScript;

TEST(FormatVariables, AScriptsWritesChangeHowTheFrameworkFormatsAndParses) {
    bindingtest::TBindingEngine engine;
    PinnedFormats pinned;
    // With 'dd/mm/yyyy' the slash prints as DateSeparator, and StrToDate reads the day first:
    // '8.3.2026' is 8 March, one day after the 7th, so the difference is 1.
    EXPECT_EQ(RunScript("print FloatToStr(1.5), DecimalSeparator, Format('%.2f', [2.25]);\n"
                        "DecimalSeparator = ',';\nprint FloatToStr(1.5), StrToFloat('2,5'), Format('%.2f', [2.25]);\n"
                        "print DateToStr(EncodeDate(2026, 3, 7));\nShortDateFormat = 'dd/mm/yyyy';\nDateSeparator = '.';\n"
                        "print DateToStr(EncodeDate(2026, 3, 7)), StrToDate('8.3.2026') - EncodeDate(2026, 3, 7);"),
              "1.5\n.\n2.25\n1,5\n2,5\n2,25\n2026/03/07\n07.03.2026\n1\n");
    // The framework's own callers see the script's values.
    EXPECT_EQ(DecimalSeparator, ',');
    EXPECT_EQ(FloatToStr(0.5), "0,5");
    EXPECT_EQ(ShortDateFormat, "dd/mm/yyyy");
}

TEST(FormatVariables, EveryVariableReadsAndWritesTheFrameworksValue) {
    bindingtest::TBindingEngine engine;
    PinnedFormats pinned;
    // CurrencyFormat 3 puts the currency text after the number with a space, and NegCurrFormat 8
    // does so with a leading minus. The value 300 does not fit in a byte: a binding that wrote
    // only the low one would give 44.
    EXPECT_EQ(RunScript("print CurrencyString, CurrencyFormat, NegCurrFormat, ThousandSeparator, CurrencyDecimals;\n"
                        "print TimeSeparator, ShortTimeFormat, LongTimeFormat, TwoDigitYearCenturyWindow, ListSeparator;\n"
                        "print EmptyStr == '', HexDisplayPrefix;\n"
                        "CurrencyString = 'EUR'; CurrencyFormat = 3; NegCurrFormat = 8; CurrencyDecimals = 2;\n"
                        "print Format('%m|%m', [1234.5, -1.0]);\nTwoDigitYearCenturyWindow = 300; print TwoDigitYearCenturyWindow;"),
              "\\\n0\n1\n,\n0\n:\nh:mm\nh:mm:ss\n0\n,\ntrue\n$\n1,234.50 EUR|-1.00 EUR\n300\n");
    EXPECT_EQ(CurrencyString, "EUR");
    EXPECT_EQ(TwoDigitYearCenturyWindow, 300);
}

}  // namespace
