// Compiling a text with any front end through the kit: the body after the mode rows, the set-up
// hook, and the failure's text and line.
#include <gtest/gtest.h>

#include <memory>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/lang/dezA/DezAParser.h"
#include "script/lang/testkit/FrontEndCompile.h"
#include "script/lang/tests/TestLanguage.h"

namespace {

std::unique_ptr<TVOVParser> NewDezAParser() { return std::make_unique<TVOVCParser>(); }

TEST(FrontEndCompile, BodySetUpAndFailure) {
    const TFrontEndCompile plain = CompileFrontEnd(NewDezAParser, "print 1;");
    EXPECT_EQ(plain.FailureText(), "no failure");
    EXPECT_EQ(plain.Body(), "NOP(0, 0, 0)\nPRINT(1, 0, 0)\n");
    // The options set before compiling decide the mode rows, which the body leaves out.
    const TFrontEndCompile declared = CompileFrontEnd(NewDezAParser, "print 1;", [](TVOVParser& parser, TRecordingScripter&) {
        parser.DeclareVariables = true;
    });
    EXPECT_EQ(declared.Scripter->Rows.Row(1).Op, OP_DECLARE_ON);
    EXPECT_EQ(declared.Body(), plain.Body());
    // A language whose programs start without mode rows shows all its rows.
    EXPECT_EQ(CompileFrontEnd(MakeTestParser, "print 1;").Body().rfind("modes missing:\n", 0), 0u);
    const TFrontEndCompile failed = CompileFrontEnd(NewDezAParser, "print 1;\nprint (;");
    EXPECT_EQ(failed.Failure, "Identifier expected");
    EXPECT_EQ(failed.FailureLine, 2);
}

}  // namespace
