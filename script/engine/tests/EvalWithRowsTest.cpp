// The run-time resolution of a name left open by the compiler, on hand-made rows: through the
// namespaces in use (rebinding and the rewrite into a member reference) and through a class
// standing in a with block for its static members.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/VariantConvert.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/tests/RoutineRowsFixture.h"

namespace {

class EvalWithRows : public RoutineRowsFixture {
protected:
    EvalWithRows() : Space(Engine.Class("Space")) {}

    // A static member of Space of the kind; a static field's value lives in its own symbol.
    std::int32_t StaticField(const std::string& name, const Variant& value) {
        const std::int32_t id = Engine.Symbol(name, KindVAR, Space->ClassID);
        Table.PutVariant(id, value);
        Space->AddField(id, ModifierBit(modSTATIC));
        return id;
    }
    // twice(p) = p + p, a static method of Space.
    std::int32_t StaticTwice() {
        const std::int32_t twice = Routine("twice", 1);
        Table.SetLevel(twice, Space->ClassID);
        Space->AddMethod(twice, ModifierBit(modSTATIC));
        return twice;
    }
    void TwiceBody(std::int32_t twice) {
        Body(twice);
        Add(OP_PLUS, Param(twice, 1), Param(twice, 1), Result(twice));
        Add(OP_RET);
    }
    // The symbol a front end makes for a name it could not resolve.
    std::int32_t Open(const std::string& name) { return Var(name); }

    TVOVClassRec* Space;
};

// Every later use of the name goes to the member itself, so the lookup runs once.
TEST_F(EvalWithRows, AStaticMethodOfAUsedNamespaceRebindsEveryUseOfTheName) {
    const std::int32_t twice = StaticTwice();
    const std::int32_t name = Open("twice");
    const std::int32_t a = Var("a", Variant(21));
    const std::int32_t r1 = Var("r1");
    const std::int32_t r2 = Var("r2");
    Add(OP_USE_NAMESPACE, Space->ClassID);
    const std::int32_t first = Add(OP_EVAL_WITH, 0, 0, name);
    Call(name, {a}, r1);
    const std::int32_t second = Add(OP_EVAL_WITH, 0, 0, name);
    const std::int32_t call = Call(name, {r1}, r2);
    Add(OP_HALT);
    TwiceBody(twice);
    Prepare();
    Space->CreateClassObject();
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(VarToInteger(Value(r1)), 42);
    EXPECT_EQ(VarToInteger(Value(r2)), 84);
    EXPECT_EQ(Code.Row(first).Op, OP_NOP);
    EXPECT_EQ(Code.Row(second).Op, OP_NOP);
    EXPECT_EQ(Code.Row(call).Arg1, twice);
}

// A host object of the namespace is rebound the same way; its row becomes a NOP.
TEST_F(EvalWithRows, AStaticHostObjectOfAUsedNamespaceRebindsTheName) {
    const std::int32_t object = Engine.Symbol("Host1", KindHOBJECT, Space->ClassID);
    Space->AddField(object, ModifierBit(modSTATIC));
    const std::int32_t name = Open("Host1");
    Add(OP_USE_NAMESPACE, Space->ClassID);
    const std::int32_t eval = Add(OP_EVAL_WITH, 0, 0, name);
    Add(OP_HALT);
    const std::int32_t with = Add(OP_BEGIN_WITH, name);  // not run: shows the rebinding
    Prepare();
    Space->CreateClassObject();
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(Code.Row(eval).Op, OP_NOP);
    EXPECT_EQ(Code.Row(with).Arg1, object);
}

// The row becomes a member reference into the namespace and runs as one from then on, so a
// later change of the field is read through it.
TEST_F(EvalWithRows, AStaticFieldOfAUsedNamespaceTurnsTheRowIntoACreateRef) {
    const std::int32_t field = StaticField("limit", Variant(3));
    const std::int32_t name = Open("limit");
    const std::int32_t out = Var("out");
    Add(OP_USE_NAMESPACE, Space->ClassID);
    const std::int32_t eval = Add(OP_EVAL_WITH, 0, 0, name);
    Add(OP_ASSIGN, out, name, out);
    Add(OP_HALT);
    Prepare();
    Space->CreateClassObject();
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(VarToInteger(Value(out)), 3);
    EXPECT_EQ(Code.Row(eval).Op, OP_CREATE_REF);
    EXPECT_EQ(Code.Row(eval).Arg1, Space->ClassID);
    EXPECT_EQ(Code.Row(eval).Arg2, 0);

    Table.PutVariant(field, Variant(4));
    Code.NamespaceStack.Clear();
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(VarToInteger(Value(out)), 4);
}

// A class in a with block answers for its static members; a name it lacks goes to the next
// entry down.
TEST_F(EvalWithRows, AClassInAWithBlockAnswersForItsStaticMembers) {
    const std::int32_t field = StaticField("limit", Variant(3));
    const std::int32_t twice = Routine("seven", 0);
    Table.SetLevel(twice, Space->ClassID);
    Space->AddMethod(twice, ModifierBit(modSTATIC));
    TVOVClassRec* other = Engine.Class("Other");
    const std::int32_t otherField = Engine.Symbol("outer", KindVAR, other->ClassID);
    Table.PutVariant(otherField, Variant("from the outer entry"));
    other->AddField(otherField, ModifierBit(modSTATIC));

    const std::int32_t limit = Open("limit");
    const std::int32_t seven = Open("seven");
    const std::int32_t outer = Open("outer");
    const std::int32_t r1 = Var("r1");
    const std::int32_t r2 = Var("r2");
    const std::int32_t r3 = Var("r3");
    Add(OP_BEGIN_WITH, other->ClassID);
    Add(OP_BEGIN_WITH, Space->ClassID);
    const std::int32_t self = Add(OP_EVAL_WITH, 0, 0, field);  // the member's own symbol
    Add(OP_EVAL_WITH, 0, 0, limit);
    Add(OP_ASSIGN, r1, limit, r1);
    Add(OP_EVAL_WITH, 0, 0, seven);  // no argument list follows: called at once
    Add(OP_ASSIGN, r2, seven, r2);
    Add(OP_EVAL_WITH, 0, 0, outer);
    Add(OP_ASSIGN, r3, outer, r3);
    Add(OP_END_WITH);
    Add(OP_END_WITH);
    Add(OP_HALT);
    Body(twice);
    Add(OP_ASSIGN, Result(twice), Const(Variant(7)), Result(twice));
    Add(OP_RET);
    Prepare();
    Space->CreateClassObject();
    other->CreateClassObject();
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(Code.Row(self).Op, OP_NOP);
    EXPECT_EQ(VarToInteger(Value(r1)), 3);
    EXPECT_EQ(VarToInteger(Value(r2)), 7);
    EXPECT_EQ(VarToText(Value(r3)), "from the outer entry");
    EXPECT_EQ(Code.WithStack.Count(), 0);
}

}  // namespace
