#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "framework/core/MemoryStream.h"
#include "framework/core/VariantErrors.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"
#include "script/engine/MessageReporter.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/FakeValueEngine.h"

namespace {

// An engine's code with its symbol table, and a small builder of hand-made rows.
class CodeFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitEngineBase(); }

    // A source line: its SEPARATOR row (module 1).
    std::int32_t Line(std::int32_t line) { return Code.Add(OP_SEPARATOR, 1, line, 0); }
    std::int32_t Emit(std::int32_t op, std::int32_t arg1 = 0, std::int32_t arg2 = 0, std::int32_t res = 0) {
        return Code.Add(op, arg1, arg2, res);
    }
    // A program of lines 0..count-1, each one SKIP-free row (a pragma), then HALT on its own line.
    std::vector<std::int32_t> Lines(int count) {
        std::vector<std::int32_t> separators;
        for (int i = 0; i < count; ++i) {
            separators.push_back(Line(i));
            Emit(OP_DECLARE_ON);
        }
        Line(count);
        Emit(OP_HALT);
        return separators;
    }
    void Start() {
        Code.N = 0;
        Code.Terminated = false;
    }

    TVOVNameList Names;
    TVOVSymbolTable Table{Names};
    TFakeValueEngine Values;
    TVOVCode Code{Table, Values};
};

using CodeBuffer = CodeFixture;

TEST_F(CodeBuffer, GrowsByTheLengthRule) {
    EXPECT_EQ(Code.Length(), 64);
    for (int i = 0; i < 55; ++i) Emit(OP_SKIP);
    EXPECT_EQ(Code.Length(), 64);
    Emit(OP_SKIP);
    EXPECT_EQ(Code.Length(), 311);
    EXPECT_EQ(Code.Card, 56);
}

TEST_F(CodeBuffer, HelpersWorkOnTheLastRowAndAllRows) {
    const std::int32_t object = Table.AppVariant(Variant(), true);
    Emit(OP_CALL, object, 2, 0);
    Emit(OP_EVAL_WITH, 0, 0, object);
    Emit(OP_CREATE_OBJECT, object);
    Emit(OP_NOP);
    Emit(OP_NOP);
    Emit(OP_NOP);
    Code.N = 1;
    EXPECT_EQ(Code.CurrOP(), OP_NOP);  // the last row, not row N
    Code.RemoveNops();
    EXPECT_EQ(Code.Card, 3);
    EXPECT_EQ(Code.Row(4).Op, OP_NOP);  // the rows keep their contents
    EXPECT_EQ(Code.FindCreateObjectStmt(object), 3);
    EXPECT_EQ(Code.FindCreateObjectStmt(object + 1), Code.Card);
    Code.ReplaceID(object, object + 5);
    EXPECT_EQ(Code.Row(1).Arg1, object + 5);
    EXPECT_EQ(Code.Row(2).Op, OP_NOP);
    EXPECT_EQ(Code.Row(2).Res, 0);

    Code.N = 2;
    Code.SaveState();
    Emit(OP_SKIP);
    Code.N = 4;
    Code.RestoreState();
    EXPECT_EQ(Code.Card, 3);
    EXPECT_EQ(Code.N, 2);

    Code.ResetCompileStage();
    EXPECT_EQ(Code.Card, 0);
    EXPECT_EQ(Code.Row(1).Op, 0);
    EXPECT_EQ(Code.Row(1).Arg1, 0);
    EXPECT_EQ(Emit(OP_SKIP), 1);
}

class CodeStream : public CodeFixture {
protected:
    // Rows 1..5 of a small module: a line, a GO, a call with two arguments, a fast form.
    void Build() {
        Sym = Table.AppVariant(Variant(1), true);
        Line(0);
        Emit(OP_GO, 4, Sym);
        Emit(OP_CALL, Sym, 2, Sym);
        Emit(OP_PLUS, Sym, 20, Sym);  // an id among the reserved ones
        Emit(OP_HALT);
        Code.Row(4).Op = FOP_PLUS_INTEGER1;  // rewritten while running
        Code.InitRows.Add(2);
    }
    std::int32_t Sym = 0;
};

TEST_F(CodeStream, SavesTheEmittedRowsAndLoadsThemShifted) {
    Build();
    TMemoryStream stream;
    Code.SaveToStream(stream, 1, 5);
    stream.SetPosition(0);
    // Load into a second engine whose own code and symbols come first.
    TVOVNameList names;
    TVOVSymbolTable table{names};
    for (int i = 0; i < 10; ++i) table.AppVariant(Variant(), true);
    TVOVCode other{table, Values};
    for (int i = 0; i < 7; ++i) other.Add(OP_SKIP, 0, 0, 0);
    const std::int32_t idDelta = table.Card() - 46;
    table.AppVariant(Variant(1), true);  // the module's symbol
    other.LoadFromStream(stream, 7, idDelta);
    EXPECT_EQ(other.Card, 12);
    const TVOVCodeRec& go = other.Row(9);
    EXPECT_EQ(go.Op, OP_GO);
    EXPECT_EQ(go.Arg1, 11);               // the row shifted by the row delta
    EXPECT_EQ(go.Arg2, Sym + idDelta);    // the id by the id delta
    EXPECT_EQ(other.Row(10).Arg2, 2);     // an argument count is never shifted
    EXPECT_EQ(other.Row(11).Op, OP_PLUS); // the emitted operation, not the fast form
    EXPECT_EQ(other.Row(11).Arg2, 20);    // reserved ids stay
    EXPECT_EQ(other.Row(8).Op, OP_SEPARATOR);
    EXPECT_EQ(other.InitRows.GetID(0), 9);
}

TEST_F(CodeStream, DamagedPiecesAreRefusedWithoutChange) {
    Build();
    TMemoryStream good;
    Code.SaveToStream(good, 1, 5);
    const std::string bytes(good.Memory(), static_cast<std::size_t>(good.Size()));
    // Offsets: From, To, then rows of six integers from byte 8.
    const auto wordAt = [](int row, int word) { return 8 + (row - 1) * 24 + word * 4; };
    const struct {
        const char* Name;
        int Offset;
        std::int32_t Value;
        bool Truncate;
    } damages[] = {
        {"operation that is no emitted one", wordAt(5, 0), -150, false},
        {"operation beyond the set", wordAt(5, 0), -300, false},
        {"jump past the rows", wordAt(2, 1), 6, false},
        {"jump before the rows", wordAt(2, 1), 0, false},
        {"unknown host definition", wordAt(3, 3), -7, false},
        {"negative argument count", wordAt(3, 2), -1, false},
        {"early end", wordAt(4, 2), 0, true},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.Name);
        std::string damaged = bytes;
        if (damage.Truncate) {
            damaged.resize(static_cast<std::size_t>(damage.Offset));
        } else {
            for (int i = 0; i < 4; ++i) damaged[static_cast<std::size_t>(damage.Offset + i)] = static_cast<char>(damage.Value >> (8 * i));
        }
        TMemoryStream stream;
        stream.WriteBuffer(damaged.data(), static_cast<std::int64_t>(damaged.size()));
        stream.SetPosition(0);
        const std::int32_t card = Code.Card;
        const TVOVCodeRec last = Code.Row(card);
        EXPECT_ANY_THROW(Code.LoadFromStream(stream, 5, 0));
        EXPECT_EQ(Code.Card, card);
        EXPECT_EQ(Code.Row(card + 1).Op, 0);
        EXPECT_EQ(Code.Row(card).Op, last.Op);
        EXPECT_EQ(Code.InitRows.Count(), 1);
    }
}

TEST_F(CodeStream, IdsPastTheSymbolsAreHandedBackForTheModulesStillToCome) {
    Build();
    TMemoryStream stream;
    Code.SaveToStream(stream, 1, 5);
    stream.SetPosition(0);
    EXPECT_EQ(Code.LoadFromStream(stream, 5, 0), 0);
    // The call's routine (row 3, first operand) and the sum's result (row 4) name later modules.
    std::string bytes(stream.Memory(), static_cast<std::size_t>(stream.Size()));
    const std::int32_t later = Table.Card() + 4000;
    const auto put = [&](int offset, std::int32_t value) {
        for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(offset + i)] = static_cast<char>(value >> (8 * i));
    };
    put(8 + 2 * 24 + 4, later - 1);
    put(8 + 3 * 24 + 12, later);
    TMemoryStream forward;
    forward.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    forward.SetPosition(0);
    EXPECT_EQ(Code.LoadFromStream(forward, 10, 0), later);
    EXPECT_EQ(Code.Row(13).Arg1, later - 1);
}

// A parameter's type row names its type through the saving engine's name list: loading gives it
// this engine's index of the same name, and an index past the list is refused.
TEST_F(CodeStream, TypeNameRowsTakeThisEnginesNameIndex) {
    const std::int32_t parameter = Table.AppVariant(Variant(), true);
    const std::int32_t saved = Names.Add("Saved");
    const std::int32_t here = Names.Add("Here");
    Emit(OP_SET_TYPE, parameter, saved);
    Emit(OP_HALT);
    TMemoryStream stream;
    Code.SaveToStream(stream, 1, 2);
    stream.SetPosition(0);
    Code.LoadFromStream(stream, 2, 0, TVOVNameIndexMap{{saved, here}});
    EXPECT_EQ(Code.Row(3).Arg1, parameter);
    EXPECT_EQ(Code.Row(3).Arg2, here);

    stream.SetPosition(0);
    const std::int32_t card = Code.Card;
    EXPECT_THROW(Code.LoadFromStream(stream, 4, 0, TVOVNameIndexMap{{saved, Names.Count()}}), TZOVOrovuzFailure);
    EXPECT_EQ(Code.Card, card);
}

using RunLoop = CodeFixture;

TEST_F(RunLoop, RunsToHaltAndSkipsRunsOfNops) {
    Line(0);
    Emit(OP_NOP);
    Emit(OP_NOP);
    Emit(OP_NOP);
    Emit(OP_OPTIMIZATION_OFF);
    Emit(OP_HALT);
    Emit(OP_OPTIMIZATION_ON);
    int terminated = 0;
    Code.OnTerminated = [&] { ++terminated; };
    Start();
    Code.Run(0);
    EXPECT_TRUE(Code.Terminated);
    EXPECT_EQ(Code.N, 6);
    EXPECT_FALSE(Code.Optimization);
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(Code.RunDepth, 0);
}

TEST_F(RunLoop, BreakpointsStopEveryModeOnceAndResume) {
    for (int mode : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        Code.ResetCompileStage();
        const auto lines = Lines(4);
        Code.AddBreakpoint(lines[2], "line 3", 7);
        Start();
        // Modes that stop on their own are resumed until the breakpoint.
        while (!(Code.N == lines[2] && !Code.Terminated)) {
            Code.Run(mode, lines[2]);
            ASSERT_FALSE(Code.Terminated);
        }
        EXPECT_EQ(Code.LineID(), 2);
        EXPECT_EQ(Code.ModuleID(), 1);
        Code.Run(0);  // resuming runs that line without stopping there again
        EXPECT_TRUE(Code.Terminated);
    }
    EXPECT_TRUE(Code.RemoveBreakpoint(Code.GetBreakpoint(0)->Row));
    EXPECT_FALSE(Code.RemoveBreakpoint(1));
}

TEST_F(RunLoop, SteppingModesStopWhereTheyShould) {
    const auto lines = Lines(4);
    // Trace into stops at each executable line.
    Start();
    std::vector<std::int32_t> stops;
    for (Code.Run(2); !Code.Terminated; Code.Run(2)) stops.push_back(Code.N);
    EXPECT_EQ(stops, (std::vector<std::int32_t>{lines[0], lines[1], lines[2], lines[3]}));
    // Next line stops at the first SEPARATOR at or after the start.
    Start();
    Code.N = lines[1];
    Code.Run(4);
    EXPECT_EQ(Code.N, lines[2]);
    // Run to a row.
    Start();
    Code.Run(3, lines[3]);
    EXPECT_EQ(Code.N, lines[3]);
    // Step over: while the argument stack stands higher than at the start (inside a call), lines
    // pass; back at the start height it stops.
    Start();
    Code.N = lines[0];
    Code.OnRunningUpdate = [&] {
        if (Code.N == lines[2]) Code.Stack.Push(TVOVStackItem(1));  // entering a call
        if (Code.N == lines[3]) Code.Stack.Pop();                   // its return
    };
    Code.RunningUpdateActive = true;
    Code.Run(1);
    EXPECT_EQ(Code.N, lines[1]);
    Code.Run(1);
    EXPECT_EQ(Code.N, lines[3]) << "stopped inside the call";
}

TEST_F(RunLoop, HooksRunForEveryRowAndForHostRowsWithUserData) {
    const std::int32_t plain = Table.AppVariant(Variant(), true);
    const std::int32_t tagged = Table.AppVariant(Variant(), true);
    Line(0);
    Emit(OP_CALL, tagged, 0, 0);
    Emit(OP_GET_PUBLISHED_PROPERTY, tagged, 0, 0);
    Emit(OP_PRINT, tagged);  // no host row: its own handler runs
    Emit(OP_CALL, plain, 0, 0);
    std::vector<std::int32_t> synced;
    int updates = 0;
    Code.HasUserData = [&](std::int32_t id) { return id == tagged; };
    Code.OnRunningSync = [&] {
        synced.push_back(Code.N);
        ++Code.N;  // the host ran the row
    };
    Code.OnRunningUpdate = [&] { ++updates; };
    Code.OnPrint = [](const std::string&) {};
    Code.RunningUpdateActive = false;
    Start();
    Code.Run(0);
    EXPECT_EQ(synced, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(updates, 0);  // the update hook waits for its flag
    Code.RunningUpdateActive = true;
    synced.clear();
    Start();
    Code.Run(0);
    EXPECT_EQ(synced.size(), 2u);
    EXPECT_EQ(updates, 3);  // once per row that ran to its end (the plain CALL fails first)
}

TEST_F(RunLoop, LineQueriesAndExecutableLines) {
    Line(0);
    Emit(OP_SKIP);
    Line(1);
    Line(2);
    Emit(OP_HALT);
    Line(3);
    Emit(OP_DECLARE_ON);
    Line(4);
    EXPECT_EQ(Code.ModuleID(), 0);
    EXPECT_EQ(Code.LineID(), -1);
    EXPECT_EQ(Code.NextLineID(), -1);
    const bool expected[] = {false, false, false, false, false, false, true, false, false};
    for (std::int32_t row = 0; row <= 8; ++row) EXPECT_EQ(Code.IsExecutableLine(row), expected[row]) << row;
    Code.N = 7;
    EXPECT_EQ(Code.LineID(), 3);
    EXPECT_EQ(Code.NextLineID(), 8);
}

TEST_F(RunLoop, PrintGoesToTheEventOrTheMessageBox) {
    const std::int32_t text = Table.AppVariant(Variant("hello"), true);
    Line(0);
    Emit(OP_PRINT, text);
    Emit(OP_PRINT_HTML, Table.UndefinedID());
    Emit(OP_HALT);
    std::vector<std::string> printed;
    Code.OnPrint = [&](const std::string& s) { printed.push_back(s); };
    Start();
    Code.Run(0);
    EXPECT_EQ(printed, (std::vector<std::string>{"hello", "null"}));

    struct : TVOVMessageReporter {
        void Show(const std::string& caption, const std::string& t, TVOVMessageIcon) override { Shown.push_back(caption + ":" + t); }
        std::vector<std::string> Shown;
    } reporter;
    SetMessageReporter(&reporter);
    Code.OnPrint = nullptr;
    Start();
    Code.Run(0);
    SetMessageReporter(nullptr);
    EXPECT_EQ(reporter.Shown, (std::vector<std::string>{"ZOVOrovuz:hello", "ZOVOrovuz:null"}));
}

TEST_F(RunLoop, TellsTheThreeKindsOfFailureApart) {
    const std::int32_t hostRoutine = Table.AppVariant(Variant(), true);
    Line(0);
    Line(1);
    Emit(OP_CALL, hostRoutine, 0, 0);
    Emit(OP_HALT);
    Code.HasUserData = [&](std::int32_t id) { return id == hostRoutine; };
    std::vector<std::string> errors;
    Code.OnError = [&](const std::string& message) { errors.push_back(message + "@" + std::to_string(Code.LineID())); };

    Code.OnRunningSync = [] { throw TZOVOrovuzFailure("Engine failure"); };
    Start();
    Code.Run(0);
    EXPECT_TRUE(Code.Terminated);
    EXPECT_EQ(Code.ErrorN, 3);

    Code.OnRunningSync = [] { throw EVariantInvalidOpError(); };
    Start();
    Code.Run(0);
    EXPECT_TRUE(Code.Terminated);  // no try block takes it: the run ends
    EXPECT_EQ(errors, (std::vector<std::string>{"Engine failure@1", "Invalid variant operation@1"}));

    Code.OnRunningSync = [] { throw std::bad_alloc(); };
    Code.SaveState();
    Start();
    EXPECT_THROW(Code.Run(3, 0), std::bad_alloc);
    EXPECT_EQ(Code.RunDepth, 0);
    EXPECT_EQ(Code.RunMode, 0);
    EXPECT_EQ(Code.StateStack.Count(), 7);  // the one state saved before the run
    // The object stays usable.
    Code.OnRunningSync = nullptr;
    Code.HasUserData = nullptr;
    Start();
    Code.Run(0);
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[2].rfind("Property \"", 0), 0u);  // an empty value cannot be called
    Code.RestoreState();
}

TEST_F(RunLoop, RefusesUnknownModesAndRowsPastTheEnd) {
    Line(0);
    Emit(OP_SKIP);
    Start();
    EXPECT_THROW(Code.Run(5), Exception);
    EXPECT_EQ(Code.N, 0);
    Code.Run(0);  // no HALT: the end of the rows ends the run
    EXPECT_TRUE(Code.Terminated);
}

TEST_F(RunLoop, RunStageResetRestoresTheCompiledState) {
    Lines(1);
    Code.InitRunStage();
    Start();
    Code.Run(0);
    Code.ResetRunStage();
    EXPECT_EQ(Code.N, 0);
    EXPECT_FALSE(Code.Terminated);
    EXPECT_EQ(Code.StateStack.Count(), 0);
}

TEST_F(RunLoop, PragmasSetTheirFlags) {
    Line(0);
    for (std::int32_t op : {OP_DECLARE_OFF, OP_UPCASE_ON, OP_VBARRAYS_ON, OP_OPTIMIZATION_OFF, OP_CHECK_CLASS, OP_SET_TYPE, OP_HALT})
        Emit(op);
    std::string defined;
    Start();
    Code.Run(0);
    EXPECT_FALSE(Code.DeclareOn);
    EXPECT_TRUE(Code.Upcase);
    EXPECT_TRUE(Code.VBArrays);
    EXPECT_FALSE(Code.Optimization);
}

}  // namespace
