// The zodOvavo parser compiling a text into a program that is already there, as the language's
// evaluation does: on the parser's own state, with the scopes the caller seeds.
#include <gtest/gtest.h>

#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/testkit/FrontEndCompile.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/RowDump.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

namespace {

// Binds the parser to the program and seeds its scopes: the root namespace, and `with` open.
void Seed(TZODOvavoParser& parser, TRecordingScripter& scripter, std::int32_t with, const std::string& text) {
    parser.SetScripter(&scripter);
    parser.LevelStack.Clear();
    parser.LevelStack.Push(TVOVStackItem(0));
    parser.LevelStack.Push(TVOVStackItem(scripter.Table.RootNamespaceID()));
    parser.UsingStack.Clear();
    parser.WithStack.Clear();
    if (with != 0) parser.WithStack.Push(TVOVStackItem(with));
    parser.Scanner->SetSourceCode(text);
    parser.Call_SCANNER();
}

TEST(ZodOvavoSourceElements, AppendsTheStatementsRowsAndNothingAround) {
    TRecordingScripter scripter;
    TZODOvavoParser parser;
    CompileTestText(parser, scripter, "Dim total = 1\n");
    const std::int32_t moduleRows = scripter.Rows.Card;
    const std::int32_t total = parser.LookUpID("TOTAL");
    ASSERT_NE(total, 0);

    Seed(parser, scripter, total, "total = total * 2 : Total += 1\nprint total\n. anything after the end");
    parser.Gen(OP_DECLARE_OFF, 0, 0, 0);
    parser.Parse_SourceElements();
    // The "." that ends the statements stays the current token.
    EXPECT_EQ(parser.CurrToken.ID, ID_POINT);
    parser.Gen(OP_HALT, 0, 0, 0);
    EXPECT_EQ(DumpRowsWithoutSeparators(scripter.Rows, scripter.Table, moduleRows + 1),
              "DECLARE OFF(0, 0, 0)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, total)\nEVAL WITH(0, 0, total)\n*(total, 2, total)\n"
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, total)\n+(total, 1, total)\nEVAL WITH(0, 0, total)\nPRINT(total, 0, 0)\n"
              "HALT(0, 0, 0)\n");

    // A syntax error reaches the caller and leaves the parser fit for the next text.
    Seed(parser, scripter, 0, "total = \nx = 1");
    EXPECT_THROW(parser.Parse_SourceElements(), TZOVOrovuzFailure);
    scripter.Rows.Card = 0;
    CompileTestText(parser, scripter, "Dim n\nn = 2");
    EXPECT_EQ(parser.WithStack.Count(), 0);
    EXPECT_EQ(parser.PendingLines.size(), 0u);
}

}  // namespace
