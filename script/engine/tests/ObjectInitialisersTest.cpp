// Field initialisers of new instances and the static initialisation of a class, run on nested
// runs of the machine over hand-made rows.
#include <gtest/gtest.h>

#include <string>

#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/tests/ClassEngineStandIn.h"

namespace {

class ObjectInitialisers : public ::testing::Test {
protected:
    ObjectInitialisers() {
        // Errors reported by the machine are collected instead of shown, so a test can check both
        // their number and their text.
        Code.OnError = [this](const std::string& message) { Errors.push_back(message); };
    }
    // Rows take symbol ids as operands and not values, so a constant has to be entered in the
    // symbol table first.
    std::int32_t Const(const Variant& v) { return Engine.Symbols.AppVariantConst(v, true); }
    // The variable's symbol is created under the class's own id before it becomes a member. The
    // caller sets InitPos afterwards if the field has an initialiser.
    TVOVMemberRec* Field(TVOVClassRec* c, const std::string& name, TVOVModifierList modifiers = 0) {
        return c->AddField(Engine.Symbol(name, KindVAR, c->ClassID), modifiers);
    }
    // The rows of an initialiser as the front ends fence them: NOP (the InitPos), SKIP, the
    // assignment, HALT.
    std::int32_t Initialiser(std::int32_t field, const Variant& v) {
        const std::int32_t at = Code.Add(OP_NOP, 0, 0, 0);
        Code.Add(OP_SKIP, 0, 0, 0);
        Code.Add(OP_ASSIGN, field, Const(v), field);
        // HALT ends the nested run; without it the machine would carry on into the rows of the
        // next initialiser.
        Code.Add(OP_HALT, 0, 0, 0);
        return at;
    }
    // An initialiser whose second row fails (a class cannot be called); returns its InitPos.
    std::int32_t FailingInitialiser(std::int32_t& failingRow) {
        const std::int32_t at = Code.Add(OP_NOP, 0, 0, 0);
        // The row number goes back through the parameter, so a test can check that the machine
        // stopped exactly there.
        failingRow = Code.Add(OP_CALL, Engine.Symbol("TNoRoutine", KindTYPE, Engine.Root()), 0, 0);
        Code.Add(OP_HALT, 0, 0, 0);
        return at;
    }
    // Reads through the object's property, whereas ValueOf goes straight to the symbol table.
    // Using both shows whether an object's slot and the field agree.
    Variant Read(TZOVOrovuzObject* o, const std::string& name) {
        Variant v;
        o->GetProperty(Engine.Names.Add(name), 0, v);
        return v;
    }
    Variant ValueOf(std::int32_t id) {
        Variant v;
        Engine.Symbols.GetVariant(id, v);
        return v;
    }

    TClassEngineStandIn Engine;
    // A reference into Engine, which must therefore be declared first.
    TVOVCode& Code = Engine.Code();
    std::vector<std::string> Errors;
};

}  // namespace

TEST_F(ObjectInitialisers, InstancesRunTheInitialisersOfTheirVisibleFields) {
    TVOVClassRec* base = Engine.Class("A");
    TVOVMemberRec* baseX = Field(base, "x");
    TVOVMemberRec* baseY = Field(base, "y");
    baseX->InitPos = Initialiser(baseX->ID, Variant(1));
    baseY->InitPos = Initialiser(baseY->ID, Variant(2));
    TVOVClassRec* derived = Engine.Class("T", "A");
    // The ancestor link is set by hand, and it is what leads from the derived class to the fields
    // of the base.
    derived->Ancestor = base;
    TVOVMemberRec* x = Field(derived, "x");
    x->InitPos = Initialiser(x->ID, Variant(5));
    // Odd values are put into the machine's state beforehand, so that the checks at the end can
    // show the nested runs restored it.
    Code.N = 3;
    Code.Optimization = true;

    TZOVOrovuzObject* object = derived->CreateScriptObject("");
    EXPECT_EQ(Read(object, "x").VInteger, 5);
    EXPECT_EQ(Read(object, "y").VInteger, 2);
    // Counting by position finds a second slot called "x", which a lookup by name could hide. The
    // derived x replaces the base's, so its initialiser gives 5 and the base's 1 must not show.
    int xs = 0;
    for (int i = 0; i < object->PropertyList.Count(); ++i)
        if (object->GetPropertyName(i) == "x") ++xs;
    EXPECT_EQ(xs, 1);
    EXPECT_EQ(Read(base->CreateScriptObject(""), "x").VInteger, 1);
    EXPECT_EQ(Code.N, 3);  // the machine's state comes back
    EXPECT_TRUE(Code.Optimization);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(ObjectInitialisers, AFailingInitialiserRaisesTheEngineErrorAtItsRow) {
    TVOVClassRec* c = Engine.Class("T");
    TVOVMemberRec* f = Field(c, "f");
    std::int32_t failingRow = 0;
    f->InitPos = FailingInitialiser(failingRow);
    // Taken before the failing creation, to show that it adds exactly one object.
    const int objects = Engine.ObjectList().Count();
    try {
        c->CreateScriptObject("");
        ADD_FAILURE() << "the initialiser's error was lost";
    } catch (const TZOVOrovuzFailure& e) {
        ASSERT_EQ(Errors.size(), 1u);
        EXPECT_EQ(e.Message(), Errors[0]);
        // Unlike a successful run, a failed one leaves the machine at the failing row, so the
        // error's position can still be read.
        EXPECT_EQ(Code.N, failingRow);
    }
    EXPECT_EQ(Engine.ObjectList().Count(), objects + 1);  // the new object stays in the list
}

TEST_F(ObjectInitialisers, StaticInitialisationSeesItsModeRowsAndFillsTheClassObject) {
    TVOVClassRec* c = Engine.Class("T");
    TVOVMemberRec* s = Field(c, "s", ModifierBit(modSTATIC));
    TVOVMemberRec* t = Field(c, "t", ModifierBit(modSTATIC));
    // A static initialiser part recorded at its last row before the code, a mode row.
    const std::int32_t modeRow = Code.Add(OP_UPCASE_ON, 0, 0, 0);
    Code.Add(OP_ASSIGN, s->ID, Const(Variant(3)), s->ID);
    Code.Add(OP_HALT, 0, 0, 0);
    c->StaticInitList.Add(modeRow);
    t->InitPos = Initialiser(t->ID, Variant(7));
    // The class objects must exist before the static fields are initialised, since t is read back
    // through one below.
    Engine.Classes.CreateClassObjects(0);

    EXPECT_TRUE(c->InitStaticFields());
    EXPECT_EQ(ValueOf(s->ID).VInteger, 3);
    EXPECT_TRUE(Code.Upcase);  // the walk back ran the mode row
    EXPECT_EQ(Read(c->LiveClassObject(), "t").VInteger, 7);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(ObjectInitialisers, AStaticInitialiserErrorStopsTheRest) {
    TVOVClassRec* c = Engine.Class("T");
    TVOVMemberRec* a = Field(c, "a", ModifierBit(modSTATIC));
    TVOVMemberRec* b = Field(c, "b", ModifierBit(modSTATIC));
    TVOVMemberRec* d = Field(c, "d", ModifierBit(modSTATIC));
    a->InitPos = Initialiser(a->ID, Variant(1));
    std::int32_t failingRow = 0;
    b->InitPos = FailingInitialiser(failingRow);
    d->InitPos = Initialiser(d->ID, Variant(4));
    // The -1 tells a field whose initialiser never ran from one that was set to 4.
    Engine.Symbols.PutVariant(d->ID, Variant(-1));

    // A static failure is reported through OnError and a false result, where creating an instance
    // throws. Fields are taken in order: a keeps its 1, b fails, and d is not reached.
    EXPECT_FALSE(c->InitStaticFields());
    EXPECT_EQ(ValueOf(a->ID).VInteger, 1);
    EXPECT_EQ(ValueOf(d->ID).VInteger, -1);
    EXPECT_EQ(Errors.size(), 1u);
}

TEST_F(ObjectInitialisers, TheFirstConstructorBlockOfTheLineRunsOnceOnTheNewObject) {
    Engine.HostClass(&TVOVDelegate::StaticClass());
    TVOVClassRec* base = Engine.Class("A");
    TVOVClassRec* derived = Engine.Class("T", "A");
    derived->Ancestor = base;
    const std::int32_t seen = Engine.Symbol("seen", KindVAR, Engine.Root());
    const std::int32_t count = Engine.Symbol("count", KindVAR, Engine.Root());
    Engine.Symbols.PutVariant(count, Variant(0));
    // The ancestor's block (the derived class has none): seen := this; count := count + 1.
    const std::int32_t block = Engine.Symbol("Setup", KindSUB, base->ClassID);
    Engine.Symbol("", KindVAR, block);
    const std::int32_t self = Engine.Symbol("this", KindVAR, block);
    // Keeps a run of earlier rows from falling into the block.
    Code.Add(OP_HALT, 0, 0, 0);
    // The block's entry is the row about to be added, so this has to come directly before its
    // first row.
    Engine.Symbols.PutVariant(block, Variant(Code.Card + 1));
    Code.Add(OP_ASSIGN, seen, self, seen);
    Code.Add(OP_PLUS, count, Const(Variant(1)), count);
    Code.Add(OP_RET, 0, 0, 0);
    base->AddMethod(block, 0)->InitPos = 1;
    Engine.Symbols.LinkVariables(Code, block, false);
    Engine.Symbols.AllocateSubroutines();
    Engine.Classes.CreateClassObjects(0);
    SetupSubs(Engine, 1);
    // Taken once the set-up is complete, so a difference later could come just from creating the
    // object, which must leave no rows or symbols behind.
    const std::int32_t card = Code.Card;
    const std::int32_t symbols = Engine.Symbols.Card();

    TZOVOrovuzObject* object = derived->CreateScriptObject("");
    EXPECT_TRUE(Errors.empty()) << (Errors.empty() ? "" : Errors[0]);
    EXPECT_EQ(LiveScriptObject(ValueOf(seen)), object);
    // One run, although the line has two classes and the block was found on the ancestor.
    EXPECT_EQ(ValueOf(count).VInteger, 1);
    EXPECT_EQ(Code.Card, card);
    EXPECT_EQ(Engine.Symbols.Card(), symbols);
}

// The root namespace's class object outlives a recompilation; its slots must follow the members
// compiled each time, or a slot would keep a member record that is gone.
TEST_F(ObjectInitialisers, TheRootClassObjectFollowsTheMembersOfEachCompilation) {
    TVOVClassRec* root = Engine.Classes.FindClass(Engine.Root());
    ASSERT_NE(root, nullptr);
    TVOVMemberRec* old = Field(root, "old", ModifierBit(modSTATIC));
    old->InitPos = Initialiser(old->ID, Variant(1));
    Engine.Classes.CreateClassObjects(0);
    ASSERT_TRUE(root->InitStaticFields());
    // Kept to show that the same object is still in use after the reset.
    TZOVOrovuzObject* object = root->LiveClassObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Read(object, "old").VInteger, 1);

    // The reset drops the compiled members, so the pointer old must not be used after it. The
    // class object stays, but its slot for "old" has to go.
    Engine.Classes.ResetCompileStage();
    EXPECT_EQ(root->LiveClassObject(), object);
    EXPECT_EQ(object->PropertyList.IndexOf(Engine.Names.Add("old")), -1);

    TVOVMemberRec* fresh = Field(root, "fresh", ModifierBit(modSTATIC));
    fresh->InitPos = Initialiser(fresh->ID, Variant(2));
    // The second compilation repeats the same order as the first: members, class objects, static
    // initialisation. The surviving object gets a slot for the new field.
    Engine.Classes.CreateClassObjects(0);
    ASSERT_TRUE(root->InitStaticFields());
    const TVOVProperty* slot = object->PropertyList.GetObject(Engine.Names.Add("fresh"));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Member, fresh);
    EXPECT_EQ(slot->PValue(), Engine.Symbols.GetAddr(fresh->ID));  // bound to the field, not a copy
    EXPECT_EQ(Read(object, "fresh").VInteger, 2);
}
