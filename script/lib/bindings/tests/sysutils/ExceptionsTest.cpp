/*
 * Checks how scripts create exceptions, what a handler receives for errors raised by the
 * framework, and the routines around them. In a catch block a script can read the message from
 * e.Description or fetch the exception object through ExceptObject. Other tests cover the read and
 * write lock, the language table, and package routines that accept only loaded modules. Plain
 * numbers given where a routine or record is expected end the script with a type error.
 */
#include "script/lib/bindings/tests/sysutils/SysUtilsCases.h"

namespace {

using sysutilstest::ExpectPrinted;

TEST(SysUtilsExceptions, ScriptsMakeExceptionsByEveryForm) {
    bindingtest::TBindingEngine engine;
    // The Fmt forms fill the message from an array, so '%d of %s' with 2 and x gives 2 of x, and
    // the Help forms set HelpContext from the last argument. The object made with CreateHelp still
    // answers for its class, message and help context after FreeInstance. A number is accepted by
    // CreateResHelp and CreateRes but not by CreateResFmtHelp.
    ExpectPrinted({
        {"Exception e = new Exception('boom');\nprint e.ClassName(), e.Message, e.HelpContext;\n"
         "e.Message = 'other';\ne.HelpContext = 7;\nprint e.Message, e.HelpContext;\ne.Free();",
         "Exception\nboom\n0\nother\n7\n"},
        {"EInOutError e = EInOutError.CreateFmtHelp('%d of %s', [2, 'x'], 5);\nprint e.ClassName(), e.Message, e.HelpContext;",
         "EInOutError\n2 of x\n5\n"},
        {"var e = EWin32Error.CreateFmt('code %d', [6]);\nprint e.ClassName(), e.Message;", "EWin32Error\ncode 6\n"},
        {"var e = EHeapException.CreateHelp('heap', 3);\ne.FreeInstance();\nprint e.ClassName(), e.Message, e.HelpContext;",
         "EHeapException\nheap\n3\n"},
        // Texts of the string table the program does not carry are empty, as a nil record's.
        {"var e = EExternal.CreateResHelp(65000, 4);\nprint e.ClassName(), e.Message == '', e.HelpContext;",
         "EExternal\ntrue\n4\n"},
        {"var e = Exception.CreateResFmtHelp(null, [1], 2);\nprint e.Message == '', e.HelpContext;", "true\n2\n"},
        // The record forms stand first, and no script number is a record.
        {"var e = Exception.CreateResFmtHelp(65000, [1], 2);", "error@2: Incompatible types\n"},
        {"var e = Exception.CreateRes(1234567);\nprint e.Message == '', LoadStr(-1) == '', FmtLoadStr(65001, [1]) == '';",
         "true\ntrue\ntrue\n"},
    });
}

TEST(SysUtilsExceptions, TheHandlerReceivesTheFrameworksExceptionAsAnObject) {
    bindingtest::TBindingEngine engine;
    // ExceptObject keeps the specific class where there is one, such as EHeapException or
    // EWin32Error, while Abort arrives as a plain Exception. A text thrown by the script itself is
    // also wrapped in an Exception with that text as its message. The Win32Check message is
    // compared with e.Description, not with a fixed text, because it depends on the system's last
    // error.
    ExpectPrinted({
        {"try { StrToInt('x'); } catch (e) { Exception o = ExceptObject();\nprint o.ClassName(), o.Message, e.Description; }",
         "Exception\n'x' is not a valid integer value\n'x' is not a valid integer value\n"},
        {"try { Abort(); } catch (e) { Exception o = ExceptObject();\nprint o.ClassName(), o.Message; }",
         "Exception\nOperation aborted\n"},
        {"try { OutOfMemoryError(); } catch (e) { print ExceptObject().ClassName(), e.Description; }",
         "EHeapException\nOut of memory\n"},
        {"try { DisposeStr(12345); } catch (e) { print ExceptObject().ClassName(); }", "EHeapException\n"},
        {"try { Win32Check(false); } catch (e) { EWin32Error o = ExceptObject();\nprint o.ClassName(), o.Message == e.Description; }",
         "EWin32Error\ntrue\n"},
        {"print Win32Check(true), ExceptAddr(), SysErrorMessage(2) != '';", "true\n0\ntrue\n"},
        {"try { throw 'mine'; } catch (e) { Exception o = ExceptObject();\nprint o.Message; }", "mine\n"},
    });
}

TEST(SysUtilsExceptions, ProcessRoutinesLanguagesAndTheSynchronizer) {
    bindingtest::TBindingEngine engine;
    // A null procedure is accepted where the number 1234 is refused. The language 1041 is
    // hexadecimal 0411, so the lookups by number and by '$0411' must give the same name. Reads may
    // nest, and a read may open inside a write. Once all sections are closed a further EndRead
    // raises an error. BeginWrite inside a read also raises one, and the read section stays open,
    // so the script still has to end it.
    ExpectPrinted({
        {"Beep();\nAddExitProc(null);\nAddTerminateProc(null);\nprint CallTerminateProcs(), GDAL();\nRCS();\nRPR();\n"
         "print FindCmdLineSwitch('no-such-switch', [45, 47], true);",
         "true\n0\nfalse\n"},
        {"AddExitProc(1234);", "error@2: Incompatible types\n"},
        {"TObject s = new TObject();\nTGUID g = new TGUID();\ng.D40 = 192;\ng.D47 = 70;\nvar i;\n"
         "print Supports(s, g, i);\ns.Free();",
         "false\n"},
        {"TLanguages l = Languages();\nvar i = l.IndexOf(1041);\nprint i >= 0, l.Ext[i], l.LocaleID[i], l.Count > 0;\n"
         "print l.NameFromLCID('$0411') == l.Name[i], l.NameFromLocaleID(1041) == l.Name[i], l.ID[i];",
         "true\nJPN\n1041\ntrue\ntrue\ntrue\n$00000411\n"},
        {"var s = new TMultiReadExclusiveWriteSynchronizer();\ns.BeginRead();\ns.BeginRead();\ns.EndRead();\ns.EndRead();\n"
         "s.BeginWrite();\ns.BeginRead();\ns.EndRead();\ns.EndWrite();\n"
         "try { s.EndRead(); } catch (e) { print e.Description; }\n"
         "s.BeginRead();\ntry { s.BeginWrite(); } catch (e) { print e.Description; }\ns.EndRead();\ns.Free();",
         "EndRead without BeginRead\nBeginWrite inside a read section\n"},
    });
}

TEST(SysUtilsExceptions, AnExceptionIsToldByItsClassAndMessage) {
    bindingtest::TBindingEngine engine;
    // The result is the length of the text: 20 characters for the first line, 1 for the line break
    // and 32 for the message make 53. With a size of 10 only 9 characters are stored, leaving one
    // place for the terminator, so the text is cut to its first word. The old content of b is
    // replaced, not kept behind the new text.
    ExpectPrinted({
        {"try { StrToInt('x'); } catch (e) { var b = '';\nprint ExceptionErrorMessage(ExceptObject(), ExceptAddr(), b, 64), b; }",
         "53\nException Exception.\n'x' is not a valid integer value\n"},
        {"Exception e = new Exception('cut');\nvar b = 'old text';\nprint ExceptionErrorMessage(e, null, b, 10), b;\ne.Free();",
         "9\nException\n"},
    });
    // ShowException writes to the standard error stream, so capturing has to start before the
    // script runs. The script's own output stays empty, and the captured text ends with a line
    // break that ExceptionErrorMessage does not add.
    testing::internal::CaptureStderr();
    EXPECT_EQ(sysutilstest::RunScript("EInOutError e = new EInOutError('shown');\nShowException(e, null);\ne.Free();"), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception EInOutError.\nshown\n");
}

TEST(SysUtilsExceptions, AModuleIsOnlyWhatLoadPackageAnswered) {
    bindingtest::TBindingEngine engine;
    // AnsiPos giving 1 means the message starts with that text; the rest is left open. The numbers
    // 12345, 0 and 1 are all refused as modules, and the flags variable f keeps its 3 when
    // GetPackageInfo fails. In the last case the number 1234 in place of the callback is rejected
    // before the module is looked at, so the type error appears instead of the module message.
    ExpectPrinted({
        {"try { LoadPackage('no-such-package-library'); } catch (e) { print AnsiPos('Cannot load package', e.Description); }", "1\n"},
        {"try { UnloadPackage(12345); } catch (e) { print e.Description; }", "The module is not a loaded package\n"},
        {"var f = 3;\ntry { GetPackageInfo(0, null, f, null); } catch (e) { print e.Description, f; }",
         "The module is not a loaded package\n3\n"},
        {"try { FinalizePackage(1); } catch (e) { print e.Description; }", "The module is not a loaded package\n"},
        {"var f = 0;\nGetPackageInfo(0, null, f, 1234);", "error@3: Incompatible types\n"},
    });
}

}  // namespace
