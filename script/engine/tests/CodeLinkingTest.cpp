/*
 * Feeds hand-written rows to the code object, runs one pass over them (jump linking, peephole
 * optimization or the text dump) and compares the result. Rows are numbered from 1, and their
 * operands are mostly ids in the symbol table that the fixture shares with the code. A label is a
 * symbol whose value is a row number, and linking replaces the label's id in a jump by the row to
 * land on. Tests with several cases clear the rows before each one but go on using the same
 * variables.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/platform/Files.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/FakeValueEngine.h"

namespace {

using TRow = std::array<std::int32_t, 4>;  // Op, Arg1, Arg2, Res

class CodeLinking : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitEngineBase(); }

    // Columns left out of a row are zero, so {OP_NOP} stands for an operation with three empty
    // operands.
    void Emit(const std::vector<TRow>& rows) {
        for (const TRow& r : rows) Code.Add(r[0], r[1], r[2], r[3]);
    }
    std::vector<TRow> Rows() const {
        std::vector<TRow> rows;
        for (std::int32_t n = 1; n <= Code.Card; ++n) {
            const TVOVCodeRec& r = Code.Row(n);
            rows.push_back({r.Op, r.Arg1, r.Arg2, r.Res});
        }
        return rows;
    }
    // Only the row number is stored, so a label can be made before its row is emitted, or for the
    // place just past the last row.
    std::int32_t Label(std::int32_t row) {
        const std::int32_t id = Table.AppLabel();
        Table.PutVariant(id, Variant(row));
        return id;
    }
    std::int32_t Var(const char* name) {
        const std::int32_t id = Table.AppVariant(Variant(), true);
        Table.SetName(id, name);
        return id;
    }

    // Members are constructed in this order, and Table is built from Names, and Code from Table
    // and Values, so Code has to stay last.
    TVOVNameList Names;
    TVOVSymbolTable Table{Names};
    TFakeValueEngine Values;
    TVOVCode Code{Table, Values};
};

// A jump should pass the SEPARATOR of its target's line. Linking therefore looks forward over NOP
// rows and separators to the last separator, or back over NOP rows to the one before the
// instruction. With NOPs at 3 and 4 and a separator at 2, label 3 links to 2; with no separator
// next to it, the label's own row stays.
TEST_F(CodeLinking, JumpsLandOnTheLineOfTheirTarget) {
    const std::int32_t s = OP_SEPARATOR, print = OP_PRINT, x = Var("x");
    struct Case {
        const char* what;
        std::vector<TRow> rows;      // row 1 is the jump to the label set at `labelRow`
        std::int32_t labelRow;
        std::int32_t linked;         // the jump's Arg1 afterwards
    };
    const std::vector<Case> cases = {
        {"label before two separators: the second", {{0}, {s, 1, 1, 0}, {s, 1, 2, 0}, {print, x, 0, 0}}, 2, 3},
        {"label before three separators: the last", {{0}, {s, 1, 1, 0}, {s, 1, 2, 0}, {s, 1, 3, 0}, {print, x, 0, 0}}, 2, 4},
        {"label before one separator: that one", {{0}, {print, x, 0, 0}, {s, 1, 1, 0}, {print, x, 0, 0}}, 3, 3},
        {"label on an instruction after a separator", {{0}, {s, 1, 1, 0}, {print, x, 0, 0}}, 3, 2},
        {"label on NOP rows before a separator", {{0}, {OP_NOP}, {OP_NOP}, {s, 1, 1, 0}, {print, x, 0, 0}}, 2, 4},
        {"NOP rows between a separator and the instruction: the separator",
         {{0}, {s, 1, 1, 0}, {OP_NOP}, {OP_NOP}, {print, x, 0, 0}}, 3, 2},
        {"label inside a line: the row itself", {{0}, {print, x, 0, 0}, {print, x, 0, 0}}, 3, 3},
        {"label after the last row", {{0}, {print, x, 0, 0}}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Code.ResetCompileStage();
        std::vector<TRow> rows = c.rows;
        // The jump replaces the empty first row here because its label needs a symbol made for
        // this case.
        rows[0] = {OP_GO_FALSE, Label(c.labelRow), x, 0};
        Emit(rows);
        Code.LinkGoTo(1, Code.Card);
        EXPECT_EQ(Code.Row(1).Arg1, c.linked);
    }
}

// In an OP_EXIT an operand of 0 means that there is no label, so it is left alone; the second
// OP_EXIT has one and is linked like the other jumps.
TEST_F(CodeLinking, EveryJumpKindIsLinkedAndExitZeroIsNot) {
    const std::int32_t x = Var("x"), target = Label(8);
    Emit({{OP_GO, target, 0, 0}, {OP_GO_FALSE, target, x, 0}, {OP_GO_FALSE_EX, target, x, 0},
          {OP_GO_TRUE, target, x, 0}, {OP_GO_TRUE_EX, target, x, 0}, {OP_TRY_ON, target, 0, 0},
          {OP_EXIT, 0, 0, 0}, {OP_PRINT, x, 0, 0}, {OP_EXIT, target, 0, 0}});
    Code.LinkGoTo(1, Code.Card);
    const std::vector<TRow> expected = {{OP_GO, 8, 0, 0}, {OP_GO_FALSE, 8, x, 0}, {OP_GO_FALSE_EX, 8, x, 0},
                                        {OP_GO_TRUE, 8, x, 0}, {OP_GO_TRUE_EX, 8, x, 0}, {OP_TRY_ON, 8, 0, 0},
                                        {OP_EXIT, 0, 0, 0}, {OP_PRINT, x, 0, 0}, {OP_EXIT, 8, 0, 0}};
    EXPECT_EQ(Rows(), expected);
}

TEST_F(CodeLinking, AJumpToAGoIsShortenedByOneLink) {
    const std::int32_t x = Var("x");
    // 1 jumps to the GO at 3, which jumps to the GO at 5, which jumps to the PRINT at 7.
    Emit({{OP_GO_TRUE, Label(3), x, 0}, {OP_PRINT, x, 0, 0}, {OP_GO, Label(5), 0, 0}, {OP_PRINT, x, 0, 0},
          {OP_GO, Label(7), 0, 0}, {OP_PRINT, x, 0, 0}, {OP_PRINT, x, 0, 0}});
    Code.LinkGoTo(1, Code.Card);
    EXPECT_EQ(Code.Row(1).Arg1, 5);  // still passes through one GO
    // Row 3 aims at the GO in row 5 and takes over that one's target, 7. Row 5 aims at a PRINT, so
    // its own label decides.
    EXPECT_EQ(Code.Row(3).Arg1, 7);
    EXPECT_EQ(Code.Row(5).Arg1, 7);
}

TEST_F(CodeLinking, OnlyTheGivenRowsAreLinked) {
    const std::int32_t x = Var("x"), label = Label(2);
    Emit({{OP_GO, label, 0, 0}, {OP_PRINT, x, 0, 0}, {OP_GO, label, 0, 0}});
    Code.LinkGoTo(3, 3);
    // Row 1 lies outside the range and still holds the label's symbol id, not a row number.
    EXPECT_EQ(Code.Row(1).Arg1, label);
    EXPECT_EQ(Code.Row(3).Arg1, 2);
    Code.LinkGoTo(3, 2);  // an empty range
    EXPECT_EQ(Code.Row(3).Arg1, 2);
}

// Both failures carry the same message and cut the code back from four rows to the failing row 2.
// They differ in the dump: with _IsDump set, it is written for a label without a value but not for
// operand 0.
TEST_F(CodeLinking, MissingAndUnsetLabelsFailAtTheirRow) {
    const std::int32_t x = Var("x");
    for (const bool unset : {false, true}) {
        SCOPED_TRACE(unset ? "label never set" : "no label");
        Code.ResetCompileStage();
        const std::int32_t label = unset ? Table.AppLabel() : 0;
        Emit({{OP_PRINT, x, 0, 0}, {OP_GO_FALSE, label, x, 0}, {OP_PRINT, x, 0, 0}, {OP_HALT}});
        bool dumped = false;
        _IsDump = true;
        Code.OnWriteDumps = [&] { dumped = true; };
        try {
            Code.LinkGoTo(1, Code.Card);
            ADD_FAILURE() << "no failure";
        } catch (const TZOVOrovuzFailure& e) {
            EXPECT_STREQ(e.what(), "Label not found");
        }
        // This flag lives outside the fixture, so left on it would carry over into later tests.
        _IsDump = false;
        EXPECT_EQ(Code.Card, 2);
        EXPECT_EQ(dumped, unset);
    }
}

TEST_F(CodeLinking, PeepholeRowsBeforeAndAfter) {
    // The $$ names mark t and u as temporaries, the only results here that folding may redirect
    // into another variable.
    const std::int32_t a = Var("a"), b = Var("b"), x = Var("x"), y = Var("y"), t = Var("$$1"), u = Var("$$2");
    const std::int32_t f = Var("f"), local = Var("i"), global = Var("g");
    Table.SetLocal(local);
    struct Case {
        const char* what;
        std::vector<TRow> in;
        std::vector<TRow> out;
    };
    // Folding a + b into x writes the sum straight to x and turns the assignment into a NOP, so
    // the row count and the numbers of later rows stay the same. It must not happen when the
    // source is a named variable or is read again later, since that source would then never get
    // its value. A call whose result is unread has its Res set to 0 instead, and a dropped look-up
    // of a local keeps its Res.
    const std::vector<Case> cases = {
        {"sum into a temporary assigned to a variable",
         {{OP_PLUS, a, b, t}, {OP_ASSIGN, x, t, x}},
         {{OP_PLUS, a, b, x}, {OP_NOP, 0, 0, 0}}},
        {"comparison and address folded too",
         {{OP_LT_EX, a, b, t}, {OP_ASSIGN, x, t, x}, {OP_ASSIGN_ADDRESS, a, 0, u}, {OP_ASSIGN, y, u, y}},
         {{OP_LT_EX, a, b, x}, {OP_NOP, 0, 0, 0}, {OP_ASSIGN_ADDRESS, a, 0, y}, {OP_NOP, 0, 0, 0}}},
        {"POWER, unary plus and identity keep both rows",
         {{OP_POWER, a, b, t}, {OP_ASSIGN, x, t, x}, {OP_UNARY_PLUS, a, 0, u}, {OP_ASSIGN, y, u, y}},
         {{OP_POWER, a, b, t}, {OP_ASSIGN, x, t, x}, {OP_UNARY_PLUS, a, 0, u}, {OP_ASSIGN, y, u, y}}},
        {"a named variable as the source is assigned",  // y = a + b; x = y;
         {{OP_PLUS, a, b, y}, {OP_ASSIGN, x, y, x}},
         {{OP_PLUS, a, b, y}, {OP_ASSIGN, x, y, x}}},
        {"a temporary read again later keeps its row",
         {{OP_MULT, a, b, t}, {OP_ASSIGN, x, t, x}, {OP_PRINT, t, 0, 0}},
         {{OP_MULT, a, b, t}, {OP_ASSIGN, x, t, x}, {OP_PRINT, t, 0, 0}}},
        {"a call result read later is kept, an unread one dropped",
         {{OP_CALL, f, 0, t}, {OP_PRINT, t, 0, 0}, {OP_CALL, f, 2, u}, {OP_PRINT, a, 0, 0}},
         {{OP_CALL, f, 0, t}, {OP_PRINT, t, 0, 0}, {OP_CALL, f, 2, 0}, {OP_PRINT, a, 0, 0}}},
        {"a call is never folded into an assignment",
         {{OP_CALL, f, 0, t}, {OP_ASSIGN, x, t, x}},
         {{OP_CALL, f, 0, t}, {OP_ASSIGN, x, t, x}}},
        {"with-look-ups of locals vanish, of globals stay",
         {{OP_EVAL_WITH, 0, 0, local}, {OP_EVAL_WITH, 0, 0, global}, {OP_PRINT, a, 0, 0}},
         {{OP_NOP, 0, 0, local}, {OP_EVAL_WITH, 0, 0, global}, {OP_PRINT, a, 0, 0}}},
        {"the last row is only looked at with the one before it",
         {{OP_PRINT, a, 0, 0}, {OP_CALL, f, 0, t}},
         {{OP_PRINT, a, 0, 0}, {OP_CALL, f, 0, t}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Code.ResetCompileStage();
        Emit(c.in);
        Code.PeepholeOptimization(1, Code.Card);
        EXPECT_EQ(Rows(), c.out);
    }
}

// Just rows 1 to 3 are optimized, but t is read in row 5, in module 2. The search for readers has
// to go past the given range, or the call's result would be dropped as unread.
TEST_F(CodeLinking, CallResultsReadInOtherModulesAreKept) {
    const std::int32_t f = Var("f"), t = Var("$$1");
    Emit({{OP_SEPARATOR, 1, 0, 0}, {OP_CALL, f, 0, t}, {OP_HALT}, {OP_SEPARATOR, 2, 0, 0}, {OP_PRINT, t, 0, 0}});
    Code.PeepholeOptimization(1, 3);
    EXPECT_EQ(Code.Row(2).Res, t);
}

TEST_F(CodeLinking, DumpListsEveryRowInItsColumns) {
    // The expected text contains the ids 47, 48 and 49, so these three have to be made first and
    // in this order.
    const std::int32_t x = Var("x"), t = Var("$$1"), f = Var("f");
    const std::int32_t five = Table.AppVariantConst(Variant(5));
    const std::int32_t typeName = Names.Add("TPoint");
    // Operands print by their role: a variable as name and id, the constant as its value 5, a jump
    // target as its row with ^, and the type operand of SET_TYPE as a name from the name list. A
    // separator prints its source line and its Res, here 7.
    Emit({{OP_SEPARATOR, 1, 0, 0},
          {OP_PLUS, x, five, t},
          {OP_SEPARATOR, 1, 1, 7},
          {OP_GO_FALSE, 5, t, 0},
          {OP_CALL, f, 2, t},
          {OP_SET_TYPE, x, typeName, 0},
          {OP_HALT}});
    Code.Row(2).AltID = 3;
    Code.N = 4;
    Code.OnModuleName = [](std::int32_t module) { return module == 1 ? std::string("main") : std::string("?"); };
    Code.OnSourceLine = [](std::int32_t, std::int32_t line) { return line == 1 ? std::string("if (x + 5) f(1, 2);") : ""; };
    const std::vector<std::string> expected = {
        "     Module         main **********************",
        "    1   Line     0                                           :    0",
        "    2              +         x[   47]                 5        $$1[   48] alt = 3",
        "    3   Line     1                       if (x + 5) f(1, 2); :    7",
        "    4       GO_FALSE               5^        $$1[   48]           ",
        "    5           CALL         f[   49]                 2        $$1[   48] alt = 0",
        "    6       SET_TYPE         x[   47]            TPoint           ",
        "    7           HALT                                              ",
        "N = 4",
        "Card = 7",
    };
    const std::string text = Code.DumpText();
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        // Every line has to end in CR LF, the last one too; stopping here also keeps npos out of
        // the arithmetic below.
        ASSERT_NE(end, std::string::npos);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // The loop below indexes expected by the line number, so a different count has to stop the
    // test first.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;

    // The file is compared byte for byte with the text, line ends included, and removed even if
    // that comparison fails, as EXPECT_EQ does not leave the test.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tess-code-linking-Code.dmp";
    Code.Dump(file.string());
    EXPECT_EQ(platform::ReadWholeFile(file.string()), text);
    std::filesystem::remove(file);
}

}  // namespace
