#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Interface.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/tests/RoutineRowsFixture.h"

namespace {

class AssignRows : public RoutineRowsFixture {
protected:
    // Runs the single row N and gives the row run next.
    std::int32_t Step(std::int32_t row) {
        Code.N = row;
        Code.RunInstruction();
        return Code.N;
    }
    template <class F>
    static std::string Thrown(F f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    std::string Failure(std::int32_t row) {
        return Thrown([&] { Step(row); });
    }
    // An object of a class T with the field "width".
    Variant Instance() {
        TVOVClassRec* c = Engine.Class("T");
        c->AddField(Engine.Symbol("width", KindVAR, c->ClassID), 0);
        return ScriptObjectToVariant(c->CreateScriptObject(""));
    }
};

TEST_F(AssignRows, ConditionalJumpsByTheirTruthRules) {
    struct Case {
        Variant value;
        int plain;    // GO_TRUE jumps (1), falls through (0), or the comparison with 0 fails (-1)
        bool script;  // GO_TRUE(EX) jumps
    };
    const std::vector<Case> cases = {
        {Variant(false), 0, false}, {Variant(true), 1, true}, {Variant(0), 0, false},      {Variant(1), 1, true},
        {Variant(0.0), 0, false},   {Variant(NaN), 1, false}, {Variant(""), -1, false},    {Variant("0"), 0, true},
        {Variant("x"), -1, true},   {Variant(), 1, false},    {Variant::Null(), 1, false},  // not equal to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(VarToText(c.value) + " of code " + std::to_string(c.value.VType));
        Code.ResetCompileStage();
        const std::int32_t v = Var("v", c.value);
        Add(OP_GO_TRUE, 10, v);
        Add(OP_GO_FALSE, 10, v);
        Add(OP_GO_TRUE_EX, 10, v);
        Add(OP_GO_FALSE_EX, 10, v);
        if (c.plain < 0) {
            EXPECT_NE(Failure(1), "");  // no number: the variant comparison fails
        } else {
            EXPECT_EQ(Step(1), c.plain ? 10 : 2);
            EXPECT_EQ(Step(2), c.plain ? 3 : 10);
        }
        EXPECT_EQ(Step(3), c.script ? 10 : 4);
        EXPECT_EQ(Step(4), c.script ? 5 : 10);
    }
    Code.ResetCompileStage();
    Add(OP_GO, 7);
    EXPECT_EQ(Step(1), 7);
}

TEST_F(AssignRows, AssignmentRaisesTheChangedEventForNamedVariablesOnly) {
    std::vector<std::int32_t> changed;
    Code.OnChangedVariable = [&](std::int32_t id) { changed.push_back(id); };
    const std::int32_t named = Var("total");
    const std::int32_t temporary = Var("$t1");
    const std::int32_t source = Var("s", Variant("text"));
    Add(OP_ASSIGN, named, source, named);
    Add(OP_ASSIGN, temporary, source, temporary);
    Add(OP_TO_STRING, Const(Variant(1.5)), 0, named);
    Add(OP_HALT);
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(changed, (std::vector<std::int32_t>{named, named}));
    EXPECT_EQ(VarToText(Value(temporary)), "text");
    EXPECT_EQ(VarToText(Value(named)), "1.5");
    Table.SetName(temporary, "renamed");
    EXPECT_FALSE(Table.IsTemporary(temporary));
}

// An integer converts to itself in place: a text the target held is released, and the change of a
// named variable is still reported.
TEST_F(AssignRows, AnIntegerConvertsToItselfOverAText) {
    std::vector<std::int32_t> changed;
    Code.OnChangedVariable = [&](std::int32_t id) { changed.push_back(id); };
    const std::int32_t target = Var("total", Variant("old text"));
    Add(OP_TO_INTEGER, Var("count", Variant(7)), 0, target);
    Add(OP_HALT);
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(Value(target).VType, varInteger);
    EXPECT_EQ(VarToInteger(Value(target)), 7);
    EXPECT_EQ(changed, std::vector<std::int32_t>{target});
}

// A top-level row that converted an integer in place keeps its two cells: later runs see the
// source's new value, a source of another type still converts, a text in the target is released,
// a target that became an alias is written through, and every change of the named target is
// reported.
TEST_F(AssignRows, AnIntegerRowKeepsItsCellsAndStillSeesWhatTheyHold) {
    std::vector<std::int32_t> changed;
    Code.OnChangedVariable = [&](std::int32_t id) { changed.push_back(id); };
    const std::int32_t count = Var("count", Variant(7));
    const std::int32_t target = Var("total");
    const std::int32_t aliased = Var("aliased", Variant(0));
    Table.PutVariant(target, Variant(0));
    const std::int32_t row = Add(OP_TO_INTEGER, count, 0, target);
    Add(OP_HALT);
    struct Turn {
        Variant source;
        Variant target;  // put into the target before the run (empty: as it is)
        int expected;
    };
    const std::vector<Turn> turns = {
        {Variant(7), Variant(), 7},  {Variant(8), Variant("old text"), 8}, {Variant("12"), Variant(), 12},
        {Variant(2.5), Variant(), 2}, {Variant(9), Variant(), 9},
    };
    for (const Turn& turn : turns) {
        Table.PutVariant(count, turn.source);
        if (turn.target.VType != varEmpty) Table.PutVariant(target, turn.target);
        EXPECT_EQ(Step(row), row + 1);
        EXPECT_EQ(Value(target).VType, varInteger);
        EXPECT_EQ(VarToInteger(Value(target)), turn.expected);
    }
    EXPECT_EQ(changed.size(), turns.size());
    Code.Row(row).Res = aliased;  // a row made anew for another target: no cells kept
    Code.Row(row).ResCache = Code.Row(row).Arg1Cache = 0;
    Table.PutVariant(count, Variant(5));
    Step(row);
    CreateAlias(Table.GetAddr(target), *Table.GetAddr(aliased));
    Table.PutVariant(count, Variant(6));
    Step(row);
    EXPECT_EQ(VarToInteger(Value(target)), 6);  // through the alias
    EXPECT_EQ(VarToInteger(Value(aliased)), 6);
}

// The run loop converts a kept row's integer in place as the handler does: a text in the target is
// released, and a target that became an alias is written through.
TEST_F(AssignRows, TheRunLoopConvertsAnIntegerAsTheHandlerDoes) {
    const std::int32_t count = Var("count", Variant(7));
    const std::int32_t target = Var("total", Variant(0));
    const std::int32_t aliased = Var("aliased", Variant(0));
    Add(OP_TO_INTEGER, count, 0, target);
    Add(OP_HALT);
    ASSERT_EQ(Execute(), "");  // the first pass keeps the cells
    Table.PutVariant(target, Variant("old text"));
    Table.PutVariant(count, Variant(8));
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(Value(target).VType, varInteger);
    EXPECT_EQ(VarToInteger(Value(target)), 8);
    CreateAlias(Table.GetAddr(aliased), *Table.GetAddr(target));  // total now stands for aliased
    Table.PutVariant(count, Variant(6));
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(Table.GetAddr(target)->VType, varAlias);
    EXPECT_EQ(VarToInteger(Value(aliased)), 6);
}

// Inside a routine, where no row keeps its cells, an integer still converts to itself in place:
// a text the target held is released, an alias is written through, and a source of another type
// converts as before. The routine converts its parameter into a local and that into a variable.
TEST_F(AssignRows, ConversionsInsideARoutineGiveWhatTheHandlerGives) {
    const std::int32_t f = Routine("f", 1);
    const std::int32_t local = Local(f, "t");
    const std::int32_t x = Var("x");
    const std::int32_t total = Var("total");
    const std::int32_t aliased = Var("aliased", Variant(0));
    Call(f, {x}, 0);
    Add(OP_HALT);
    Body(f);
    Add(OP_TO_INTEGER, Param(f, 1), 0, local);
    Add(OP_TO_INTEGER, local, 0, total);
    Add(OP_RET);
    Prepare();
    struct Turn {
        Variant source;
        Variant target;  // put into the target before the run (empty: as it is)
        int expected;
    };
    const std::vector<Turn> turns = {
        {Variant(7), Variant("old text"), 7}, {Variant(2.5), Variant(), 2}, {Variant("12"), Variant(), 12},
        {Variant(-5), Variant("another text"), -5}, {Variant(9), Variant(), 9},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.expected);
        Table.PutVariant(x, turn.source);
        if (turn.target.VType != varEmpty) Table.PutVariant(total, turn.target);
        ASSERT_EQ(Execute(), "");
        EXPECT_EQ(Value(total).VType, varInteger);
        EXPECT_EQ(VarToInteger(Value(total)), turn.expected);
    }
    CreateAlias(Table.GetAddr(aliased), *Table.GetAddr(total));  // total now stands for aliased
    Table.PutVariant(x, Variant(6));
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(Table.GetAddr(total)->VType, varAlias);
    EXPECT_EQ(VarToInteger(Value(aliased)), 6);
}

TEST_F(AssignRows, ConversionsFollowTheScriptRules) {
    struct Case {
        std::int32_t* op;
        Variant value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {&OP_TO_INTEGER, Variant("12"), "12"}, {&OP_TO_INTEGER, Variant(2.5), "2"},
        {&OP_TO_INTEGER, Variant(3.5), "4"},   {&OP_TO_STRING, Variant(true), "true"},
        {&OP_TO_STRING, Variant(), ""},        {&OP_TO_BOOLEAN, Variant(""), "False"},
        {&OP_TO_BOOLEAN, Variant("a"), "True"},  {&OP_TO_INTEGER, Variant(7), "7"},
    };
    for (const Case& c : cases) {
        Code.ResetCompileStage();
        const std::int32_t res = Var("r");
        Add(*c.op, Var("v", c.value), 0, res);
        Step(1);
        EXPECT_EQ(VarToText(Value(res)), c.expected) << GetOperName(*c.op);
    }
}

TEST_F(AssignRows, AddressesMakeAliasesThatLaterAssignmentsWriteThrough) {
    const std::int32_t x = Var("x", Variant(1));
    const std::int32_t ref = Var("ref");
    const std::int32_t other = Var("other");
    const std::int32_t plain = Var("plain");
    const std::int32_t value = Var("value", Variant(5));
    const std::int32_t seen = Var("seen");
    Add(OP_ASSIGN_ADDRESS, 0, x, ref);
    Add(OP_ASSIGN, ref, value, ref);              // through the alias into x
    Add(OP_ASSIGN_RESULT, other, ref, other);     // the source is an alias: its address is taken
    Add(OP_ASSIGN_RESULT, plain, value, plain);   // a plain source: assigned
    Add(OP_GET_TERMINAL, other, 0, seen);
    Add(OP_HALT);
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(VarToInteger(Value(x)), 5);
    EXPECT_TRUE(IsAlias(*Table.GetAddr(other)));
    EXPECT_FALSE(IsAlias(*Table.GetAddr(plain)));
    EXPECT_EQ(VarToInteger(Value(plain)), 5);
    EXPECT_EQ(Table.GetAddr(seen), Table.GetAddr(x));
    EXPECT_EQ(Code.AddressValue.VType, varEmpty);  // the main program has no this
}

TEST_F(AssignRows, AssignRowsBecomeFastAfterTheirFirstRun) {
    Code.Optimization = true;
    const std::int32_t x = Var("x", Variant(0));
    const std::int32_t flag = Var("flag", Variant(true));
    const std::int32_t number = Var("n", Variant(1));
    const std::int32_t assign = Add(OP_ASSIGN, x, Const(Variant(3)), x);
    const std::int32_t jump = Add(OP_GO_FALSE, 4, flag);
    const std::int32_t numberJump = Add(OP_GO_FALSE, 4, number);
    Add(OP_HALT);
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(Code.Row(assign).Op, FOP_ASSIGN);
    EXPECT_EQ(Code.Row(jump).Op, FOP_GO_FALSE1);
    EXPECT_EQ(Code.Row(numberJump).Op, OP_GO_FALSE);  // a number keeps the generic jump
    Table.PutVariant(flag, Variant(false));
    Table.PutVariant(x, Variant(0));
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(VarToInteger(Value(x)), 3);
}

TEST_F(AssignRows, MemberReferencesAndHostBoundSymbols) {
    const Variant object = Instance();
    const std::int32_t name = CreateNameIndex("width", Engine);
    VariantToScriptObject(object)->PutProperty(name, Variant(4), 0);
    const std::int32_t ref = Table.AppReference(object, name, maAny);
    Variant v;
    Table.GetValue(ref, v);
    EXPECT_EQ(VarToInteger(v), 4);
    Table.PutValue(ref, Variant(9));
    VariantToScriptObject(object)->GetProperty(name, 0, v);
    EXPECT_EQ(VarToInteger(v), 9);

    // Through a reference whose object was never assigned.
    const std::int32_t empty = Table.AppReference(Variant(), name, maAny);
    const std::int32_t source = Var("s", Variant(1));
    Add(OP_ASSIGN, empty, source, empty);
    EXPECT_EQ(Failure(1), "Incompatible types");
    EXPECT_EQ(Thrown([&] { Table.GetValue(empty, v); }), "Incompatible types");

    const std::int32_t constant = Var("Limit", Variant(3));
    Table.SetKind(constant, KindHCONST);
    EXPECT_EQ(Thrown([&] { Table.PutValue(constant, Variant(1)); }), "Cannot write read-only property Limit");
    const std::int32_t interface = Var("Intf", Variant(3));
    Table.SetKind(interface, KindHINTF);
    Table.PutValue(interface, Variant(1));
    Table.SetKind(interface, KindVAR);
    EXPECT_EQ(VarToInteger(Value(interface)), 3);
}

namespace {

// A counted interface that outlives the engines of the tests.
class TCountedThing : public IInterface {
public:
    std::int32_t QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE_CODE; }
    std::uint32_t AddRef() override { return ++Count; }
    std::uint32_t Release() override { return --Count; }
    std::uint32_t Count = 0;
};

TCountedThing OldThing;
TCountedThing NewThing;

}  // namespace

TEST_F(AssignRows, AnInterfaceAssignedOverAHostInterfaceVariableReachesTheHost) {
    TVOVClassRec* intfClass = Engine.Class("IThing");
    intfClass->ClassKind = TVOVClassKind::ckInterface;
    IInterface* hostVariable = &OldThing;
    OldThing.AddRef();
    TZOVOrovuzObject* standing = intfClass->CreateScriptObject("");
    standing->IntfVar = &hostVariable;
    TZOVOrovuzObject* given = intfClass->CreateScriptObject("");
    given->SetIntf(&NewThing);
    const std::int32_t target = Var("target", ScriptObjectToVariant(standing));
    const std::int32_t source = Var("source", ScriptObjectToVariant(given));
    Add(OP_ASSIGN, target, source, target);
    Add(OP_HALT);
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(hostVariable, &NewThing);
    EXPECT_EQ(OldThing.Count, 0u);
    EXPECT_EQ(NewThing.Count, 2u);  // the given object's and the host variable's
    EXPECT_EQ(standing->RunStage, 0);
    hostVariable->Release();
    hostVariable = nullptr;
    standing->IntfVar = nullptr;
}

TEST_F(AssignRows, ParametersNeverAssignedAliasTheirArguments) {
    const std::int32_t f = Routine("f", 2);
    const std::int32_t g = Routine("g", 1);
    Table.SetByRef(Param(g, 1), 1);
    const std::int32_t local = Local(f, "local");
    Add(OP_HALT);
    Body(f);
    Add(OP_ASSIGN, Param(f, 1), Const(Variant(1)), Param(f, 1));
    Add(OP_ASSIGN, local, Param(f, 2), local);
    Add(OP_RET);
    Body(g);
    Add(OP_RET);
    Table.LinkVariables(Code, f, false);
    EXPECT_EQ(Table.GetByRef(Param(f, 1)), 0);
    EXPECT_EQ(Table.GetByRef(Param(f, 2)), 2);
    // The chain: the assigned parameter, then the local.
    EXPECT_EQ(Table.Rec(f).Next, Param(f, 1));
    EXPECT_EQ(Table.Rec(Param(f, 1)).Next, local);
    EXPECT_EQ(Table.Rec(local).Next, -1);
    EXPECT_EQ(Table.MaxLocals(), 2);

    // A routine without variables has no frame.
    Table.LinkVariables(Code, g, false);
    EXPECT_EQ(Table.Rec(g).Next, 0);
    Table.AllocateSub(g);
    EXPECT_EQ(Table.OpenFrameCells(), 0);

    // Once aliasing, a parameter that is assigned or passed by reference is refused at its row.
    Table.SetByRef(Param(f, 1), 2);
    Code.N = 0;
    EXPECT_EQ(Thrown([&] { Table.LinkVariables(Code, f, false); }), "Left side cannot be assigned to");
    EXPECT_EQ(Code.N, 2);
    Code.Row(2).Op = OP_NOP;
    Code.Row(2).Res = 0;
    const std::int32_t push = Add(OP_PUSH, Param(f, 1), 1, g);
    EXPECT_EQ(Thrown([&] { Table.LinkVariables(Code, f, false); }), "Left side cannot be assigned to");
    EXPECT_EQ(Code.N, push);
    // A by-value parameter passed on by reference keeps a cell of its own.
    Table.SetByRef(Param(f, 1), 0);
    Table.LinkVariables(Code, f, false);
    EXPECT_EQ(Table.GetByRef(Param(f, 1)), 0);
}

TEST_F(AssignRows, SavedStatesEraseTheEntriesAddedSince) {
    std::vector<std::string> erased;
    Table.OnEraseObject = [&](const Variant& v) { erased.push_back(VariantToScriptObject(v)->ClassRec->Name); };
    const Variant object = Instance();
    const std::int32_t card = Table.Card();
    const std::int32_t memory = Table.MemBoundVar();
    Table.SaveState();
    Table.AppVariant(Variant("temporary"), true);
    Table.AppVariant(object, true);
    Table.RestoreState();
    EXPECT_EQ(Table.Card(), card);
    EXPECT_EQ(Table.MemBoundVar(), memory);
    EXPECT_EQ(erased, (std::vector<std::string>{"T"}));
    EXPECT_EQ(Table.SavedStateCount(), 0);
}

}  // namespace
