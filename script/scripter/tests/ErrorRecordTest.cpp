// The error record: one record per failure, with module, 1-based line, position and the line's
// text, shown once.
#include <gtest/gtest.h>

#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

// A script that fails to compile and what the record must then say. LineNumber counts from 1, and
// Line is the whole source line with its indentation but without its line end.
struct ErrorCase {
    const char* Text;
    const char* Description;
    std::int32_t LineNumber;
    const char* Line;
};

}  // namespace

TEST_F(ScripterFixture, ParseFailuresFillTheRecord) {
    const ErrorCase cases[] = {
        {"int a;\nint a;", "Redeclared identifier a", 2, "int a;"},
        {"x = 1;\n\nif a) x;", "( expected.", 3, "if a) x;"},
        {"print 1;\n#ifdef X\nprint 2;", "Missing ENDIF directive", 2, "#ifdef X"},
        {"while (a)\n  break nowhere;", "Label not found", 2, "  break nowhere;"},
    };
    for (const ErrorCase& c : cases) {
        // A new engine for each case, so neither the module "main" nor the error of the previous
        // case carries over. Reporter is shared and is cleared, which makes the count of 1 below
        // belong to this case alone.
        Engine = std::make_unique<TVOVBaseScripter>(nullptr);
        Reporter.Shown.clear();
        EXPECT_FALSE(Compile("main", c.Text)) << c.Text;
        ASSERT_TRUE(Engine->IsError()) << c.Text;
        const TVOVError& e = Engine->ErrorRecord();
        EXPECT_EQ(e.Description, c.Description) << c.Text;
        EXPECT_EQ(e.ScriptTime, "Compile-time");
        EXPECT_EQ(e.ModuleName, "main");
        EXPECT_EQ(e.LineNumber, c.LineNumber) << c.Text;
        EXPECT_EQ(e.Line, c.Line) << c.Text;
        EXPECT_EQ(e.TextPosition, Engine->Modules.GetModule(0)->GetTextPos(e.LineNumber, e.Position)) << c.Text;
        EXPECT_EQ(Reporter.Shown.size(), 1u) << c.Text;
    }
}

TEST_F(ScripterFixture, PositionIsTheScannerColumn) {
    EXPECT_FALSE(Compile("main", "x = 1;\nif (a x;"));
    const TVOVError& e = Engine->ErrorRecord();
    EXPECT_EQ(e.Position, 6);  // at the "x" where "=" was expected
    // "x = 1;" and its "\r\n" take 8 characters, although the text was given with "\n". Position 6
    // counts from 0 within the second line, and the 1 makes the result count from 1: 15.
    EXPECT_EQ(e.TextPosition, 8 + 1 + 6);
}

TEST_F(ScripterFixture, CheckOnlyRecordsWithoutShowing) {
    // The last argument asks for a check only: the record is filled, but nothing reaches the
    // reporter.
    EXPECT_FALSE(Compile("main", "if a) x;", true));
    EXPECT_TRUE(Engine->IsError());
    EXPECT_TRUE(Reporter.Shown.empty());
    Engine->DiscardError();
    EXPECT_FALSE(Engine->IsError());
    // DiscardError lowers the error flag and leaves the record's fields readable.
    EXPECT_EQ(Engine->ErrorRecord().LineNumber, 1);
}

TEST_F(ScripterFixture, ShowErrorTextAndHandler) {
    EXPECT_FALSE(Compile("main", "print 1;\nprint (;"));
    ASSERT_EQ(Reporter.Shown.size(), 1u);
    EXPECT_EQ(Reporter.Shown[0], "ZOVOrovuz|" + Engine->ErrorRecord().Description +
                                     "\r\nModule:main\r\nLine number:2\r\nprint (;\r\n");
    int shown = 0;
    // With a handler set, the failure goes to it instead of the reporter, whose count therefore
    // stays at 1.
    Engine->OnShowError = [&](TObject*) { ++shown; };
    Engine->AddModule("second", "dezA");
    Engine->AddCode("second", "print );");
    // The failure of "main" still stands, so it is dropped before the second module compiles.
    Engine->DiscardError();
    EXPECT_FALSE(Engine->CompileModule("second", Parser, false));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Reporter.Shown.size(), 1u);
    EXPECT_EQ(Engine->ErrorRecord().ModuleName, "second");
}

TEST_F(ScripterFixture, UndeclaredNameIsReportedAtItsRow) {
    EXPECT_TRUE(Compile("main", "int a;\nint b;\nint c;"));
    const std::int32_t unknown = Engine->Symbols.AppVariant(Undefined, true);
    Engine->Symbols.SetName(unknown, "TUnknown");
    // A name met on the second line, at column 4, bound to nothing.
    std::int32_t row = 1;
    while (!(Engine->Rows.Row(row).Op == OP_SEPARATOR && Engine->Rows.Row(row).Arg2 == 1)) ++row;
    Engine->UnresolvedNames.AddObject(unknown, std::make_unique<TVovIDRec>(TVovIDRec{unknown, row, 4}));
    Engine->CheckForUndeclared();
    ASSERT_TRUE(Engine->IsError());
    EXPECT_EQ(Engine->ErrorRecord().Description, "Undeclared identifier TUnknown");
    EXPECT_EQ(Engine->ErrorRecord().LineNumber, 2);
    EXPECT_EQ(Engine->ErrorRecord().Position, 4);
    // CheckForUndeclared records the error and leaves showing it to its caller.
    EXPECT_TRUE(Reporter.Shown.empty());
}
