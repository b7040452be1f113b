/*
 * Calls the sysutils routines from scripts and compares the printed results: texts, numbers,
 * dates, buffers, records and object variables. Most tests are tables of a script and its output
 * handed to ExpectPrinted, which runs each as a program of its own, so no script variable carries
 * over between cases. The cases concentrate on the places where a script value has to stand in for
 * a pointer, a raw buffer, a set or a record.
 */
#include "framework/core/ExceptionClasses.h"
#include "framework/core/tests/PinnedFormats.h"
#include "script/lib/bindings/tests/sysutils/SysUtilsCases.h"

namespace {

using sysutilstest::ExpectPrinted;

TEST(SysUtilsRoutines, StringReplaceTakesTheScriptsSetOfFlags) {
    bindingtest::TBindingEngine engine;
    // Without rfReplaceAll the replacement stops after the first match. The last case fixes the
    // flags' ordinals, 0 and 1.
    ExpectPrinted({
        {"print StringReplace('aaa', 'a', 'b', []);", "baa\n"},
        {"print StringReplace('aaa', 'a', 'b', [rfReplaceAll]);", "bbb\n"},
        {"print StringReplace('Aaa', 'a', 'b', [rfIgnoreCase]);", "baa\n"},
        {"print StringReplace('AaA', 'a', '-', [rfReplaceAll, rfIgnoreCase]);", "---\n"},
        {"print rfReplaceAll, rfIgnoreCase;", "0\n1\n"},
    });
}

TEST(SysUtilsRoutines, TextsNumbersAndDates) {
    bindingtest::TBindingEngine engine;
    PinnedFormats pinned;
    // Some results to know before changing a case: IncMonth from 31 January 2024 stops at 29
    // February, the last day there is. DateTime 1.5 is day 693594 + 1 at noon, so 693595 *
    // 86400000 + 43200000 gives 59926651200000 milliseconds. StrLCat's 4 limits the whole text,
    // not the part added. A second DisposeStr of the same pointer, or one of a number NewStr never
    // gave, raises an error the script can catch. PfModuleTypeMask is above the signed 32-bit
    // range and must still print as positive.
    ExpectPrinted({
        {"print UpperCase('abc'), CompareStr('b', 'a'), CompareText('abc', 'ABC'), AnsiSameText('x', 'X');", "ABC\n1\n0\ntrue\n"},
        {"print Trim('  a  ') + '|', QuotedStr('it''s'), AdjustLineBreaks(\"a\\nb\\rc\") == \"a\\r\\nb\\r\\nc\";",
         "a|\n'it''s'\ntrue\n"},
        {"print IntToStr(-5), IntToHex(255, 4), StrToIntDef('x', 7), StrToInt64('5000000000') / 2;",
         "-5\n00FF\n7\n2500000000\n"},
        {"try { StrToInt('x'); } catch (e) { print e.Description; }", "'x' is not a valid integer value\n"},
        {"var s = 'a'; AppendStr(s, 'bc'); print s;", "abc\n"},
        {"print StrLen('abc'), StrCopy('', 'xyz'), StrLCat('ab', 'cdef', 4), StrPos('hello', 'll'), StrUpper('ab');",
         "3\nxyz\nabcd\nllo\nAB\n"},
        {"print Format('%d-%s-%.1f', [7, 'x', 2.26]), FloatToStrF(1234.5, ffNumber, 15, 2), CurrToStr(1.5);",
         "7-x-2.3\n1,234.50\n1.5\n"},
        {"print FormatFloat('0.00', 2.125), FormatFloat('#,##0.0;(#,##0.0)', -1234.5), FormatCurr('0.0000', 1.5);",
         "2.13\n(1,234.5)\n1.5000\n"},
        {"var y = 0; var m = 0; var d = 0;\nDecodeDate(EncodeDate(2024, 2, 29), y, m, d);\nprint y, m, d, IsLeapYear(2024);",
         "2024\n2\n29\ntrue\n"},
        {"print DateToStr(IncMonth(EncodeDate(2024, 1, 31), 1)), DayOfWeek(EncodeDate(2026, 3, 7));", "2024/02/29\n7\n"},
        {"print FormatDateTime('yyyy-mm-dd hh:nn', StrToDateTime('2026/3/7 14:05'));", "2026-03-07 14:05\n"},
        {"var t = EncodeDate(2026, 3, 7) + 0.5;\nReplaceTime(t, 0.25);\nprint TimeToStr(t);", "6:00:00\n"},
        {"print TimeStampToDateTime(DateTimeToTimeStamp(1.5)), TimeStampToMSecs(DateTimeToTimeStamp(1.5));",
         "1.5\n59926651200000\n"},
        // "表" is 95 5C: its trail byte is no delimiter.
        {"print ByteType('a\x95\x5c', 3), LastDelimiter('\\', 'a\\b\x95\x5c'), AnsiPos('b', 'abc');",
         "2\n2\n2\n"},
        {"print WrapText('aa bb cc', '|', [32], 4), ExtractFileExt('a.txt'), ChangeFileExt('a.txt', '.bak');",
         "aa |bb |cc\n.txt\na.bak\n"},
        {"var p = NewStr('held');\nAssignStr(p, 'other');\nDisposeStr(p);\ntry { DisposeStr(p); } catch (e) { print e.Description; }",
         "Invalid pointer operation\n"},
        {"try { DisposeStr(12345); } catch (e) { print e.Description; }", "Invalid pointer operation\n"},
        {"print PfModuleTypeMask == 3221225472.0, PfModuleTypeMask > 0, PfLibraryModule, UfImplicitUnit;",
         "true\ntrue\n2147483648\n16\n"},
    });
}

TEST(SysUtilsRoutines, BuffersTakeTheScriptsValuesAndStayWithinThem) {
    bindingtest::TBindingEngine engine;
    PinnedFormats pinned;
    // A count may not go past the value it reads: an integer has four bytes, so comparing five is
    // out of range, and so is a format length of 9 for '%d'. Output is cut to the room there is:
    // 12345 into the two characters of 'ab' leaves "12", while FormatBuf takes its own size and
    // can fill an empty text. In FormatBuf the number after the format is its length: 3 of '%d!%s'
    // uses only '%d!'. Currency keeps four decimals, so 1.23456 becomes 1.2346, and a failed
    // TextToFloat leaves the variable alone.
    ExpectPrinted({
        {"print CompareMem('abcd', 'abxy', 2), CompareMem('abcd', 'abxy', 3), CompareMem(258, 258, 4), CompareMem(1, 2, 0);",
         "true\nfalse\ntrue\ntrue\n"},
        {"CompareMem('ab', 'abc', 3);", "error@2: Index out of range\n"},
        {"CompareMem(1, 1, 5);", "error@2: Index out of range\n"},
        // StrFmt has the script's text and its null; StrLFmt its own size.
        {"print StrFmt('..........', '%d-%s', [7, 'x']), StrFmt('ab', '%d', [12345]);", "7-x\n12\n"},
        {"print StrLFmt('', 3, '%s!', ['long']), StrLFmt('', 100, '%d', [42]);", "lon\n42\n"},
        {"var b = '';\nprint FormatBuf(b, 4, '%d|%s', 5, [42, 'xyz']), b;", "4\n42|x\n"},
        {"var b = 'zz';\nprint FormatBuf(b, 3, '%d!%s', 3, [42, 'q']), b;", "3\n42!\n"},
        {"var b = '';\nFormatBuf(b, 4, '%d', 9, [1]);", "error@3: Index out of range\n"},
        // No null follows the digits: the rest of the script's text stays.
        {"var b = '..........';\nprint FloatToText(b, 1234.5, fvExtended, ffNumber, 15, 2), b;", "8\n1,234.50..\n"},
        {"var b = '......';\nprint FloatToText(b, 2.5, fvCurrency, ffFixed, 0, 2), b;", "4\n2.50..\n"},
        {"var b = 'xy';\nprint FloatToText(b, 1234.5, fvExtended, ffGeneral, 15, 0), b;", "2\n12\n"},
        {"var b = '............';\nprint FloatToTextFmt(b, -1234.5, fvExtended, '#,##0.0;(#,##0.0)'), b;",
         "9\n(1,234.5)...\n"},
        {"var v;\nprint TextToFloat('2.5', v, fvExtended), v;", "true\n2.5\n"},
        {"var v = 1.5;\nprint TextToFloat('x', v, fvExtended), v;", "false\n1.5\n"},
        {"var v;\nTextToFloat('1.23456', v, fvCurrency);\nprint v;", "1.2346\n"},
        {"var v = 0;\nTextToFloat('2.5', v, fvExtended);", "error@3: Incompatible types\n"},
    });
}

TEST(SysUtilsRoutines, FloatToDecimalFillsTheScriptsRecord) {
    bindingtest::TBindingEngine engine;
    const std::string record = "TFloatRec r = new TFloatRec();\n";
    const std::string shown = "\nprint r.Exponent, r.Negative, r.Digits;";
    // The digits stand after an imagined decimal point and the exponent moves it: 123.456 is
    // 0.123456 times 10 to the 3rd. For -0.00125 two digits are asked for, so 125 rounds to 13
    // with exponent -2. The currency case is limited by its two decimals instead: 12.3456 becomes
    // 12.35, digits 1235. Zero has no digits and exponent 0.
    const sysutilstest::TCase cases[] = {
        {"FloatToDecimal(r, 123.456, fvExtended, 15, 0);", "3\nfalse\n123456\n"},
        {"FloatToDecimal(r, -0.00125, fvExtended, 2, 0);", "-2\ntrue\n13\n"},
        {"FloatToDecimal(r, 12.3456, fvCurrency, 19, 2);", "2\nfalse\n1235\n"},
        {"FloatToDecimal(r, 7, fvExtended, 15, 0);", "1\nfalse\n7\n"},
        // A Double has 17 significant digits; the longest leave no trace when fewer follow.
        {"FloatToDecimal(r, 1 / 3, fvExtended, 18, 0); print r.Digits;\nFloatToDecimal(r, 0, fvExtended, 15, 0);",
         "33333333333333331\n0\nfalse\n\n"},
    };
    for (const sysutilstest::TCase& c : cases) EXPECT_EQ(sysutilstest::RunScript(record + c.Text + shown), c.Printed) << c.Text;
    EXPECT_EQ(sysutilstest::RunScript(record + "FloatToDecimal(r, 'x', fvExtended, 15, 0);"),
              "error@3: Incompatible types\n");
}

TEST(SysUtilsRoutines, SystemTimesAreRecordsOfTheScript) {
    bindingtest::TBindingEngine engine;
    PinnedFormats pinned;
    // 0.75 of a day is 18:00. wDayOfWeek counts from Sunday as 0, so this Saturday is 6, whereas
    // DayOfWeek gives 7 for the same date. Setting wHour and converting back shows that the
    // script's change to the record reaches the routine.
    ExpectPrinted({
        {"TSystemTime t = new TSystemTime();\nDateTimeToSystemTime(EncodeDate(2026, 3, 7) + 0.75, t);\n"
         "print t.wYear, t.wMonth, t.wDay, t.wDayOfWeek, t.wHour, t.wMinute;\nt.wHour = 6;\n"
         "print FormatDateTime('yyyy-mm-dd hh:nn', SystemTimeToDateTime(t));",
         "2026\n3\n7\n6\n18\n0\n2026-03-07 06:00\n"},
    });
}

TEST(SysUtilsRoutines, FreeAndNilFreesTheObjectOnceAndEmptiesTheVariable) {
    bindingtest::TBindingEngine engine;
    TObject* probe = new sysutils::Exception("probe");
    // The second FreeAndNil(p) finds the variable already null and must do nothing. The object
    // made by the script goes through the same path as the one handed in from C++.
    EXPECT_EQ(sysutilstest::RunScript("var p = Probe;\nFreeAndNil(p);\nprint p == null;\nFreeAndNil(p);\n"
                                      "TObject o = new TObject();\nFreeAndNil(o);\nprint o == null;",
                                      {{"Probe", probe}}),
              "true\ntrue\n");
    // After a successful run probe points to freed memory, so it is only looked up here and not
    // used. The result is kept because the delete below may run only if the script did not free
    // the object; otherwise it would be freed twice.
    const bool freed = !IsLiveObject(probe);
    EXPECT_TRUE(freed);
    if (!freed) delete probe;
    // A variable that holds a number is refused rather than taken for an object.
    EXPECT_EQ(sysutilstest::RunScript("var n = 5;\nFreeAndNil(n);"), "error@3: Incompatible types\n");
}

}  // namespace
