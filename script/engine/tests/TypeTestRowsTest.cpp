/*
 * Runs hand-built rows of the type-test operations and reads back what they leave in their result
 * variables. A test creates classes, variables and constants through the fixture, adds rows ending
 * in OP_HALT, and then calls Prepare before Execute. Execute returns the error text, which is
 * empty when the run succeeds. Values are compared as text, so a boolean reads "true" or "false".
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/VariantConvert.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineArrays.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/tests/RoutineRowsFixture.h"

namespace {

class TypeTestRows : public RoutineRowsFixture {
protected:
    // Runs before the test body, so the array class is already hosted when Engine.ArrayOf makes
    // arrays.
    TypeTestRows() { Engine.HostClass(&TVOVArray::StaticClass(), TVOVClassKind::ckArray); }

    // A class with fields named as given; its class object made.
    TVOVClassRec* ClassWithFields(const std::string& name, std::initializer_list<const char*> fields,
                                  const std::string& ancestor = "") {
        TVOVClassRec* record = Engine.Class(name, ancestor);
        for (const char* field : fields) record->AddField(Engine.Symbol(field, KindVAR, record->ClassID), 0);
        // The fields are added first and the class object is made last; instances are created from
        // the finished record.
        record->CreateClassObject();
        return record;
    }
    static Variant Instance(TVOVClassRec* record) { return ScriptObjectToVariant(record->CreateScriptObject("")); }
    std::string Text(std::int32_t id) { return ToString(Value(id)); }
};

TEST_F(TypeTestRows, TypeOfFollowsItsRulesInOrder) {
    TVOVClassRec* plain = ClassWithFields("P", {"a"});
    TVOVClassRec* function = ClassWithFields("F", {}, "Function");
    // Null answers "undefined", not "object" as in JavaScript. Arrays and instances of a class
    // descending from Function get their own answers instead of the general "object".
    const std::vector<std::pair<Variant, const char*>> cases = {
        {Variant("x"), "string"},          {Variant(true), "boolean"},        {Variant(1), "number"},
        {Variant(2.5), "number"},          {Variant(), "undefined"},          {Variant::Null(), "undefined"},
        {Engine.ArrayOf({Variant(1)}), "array"}, {Instance(plain), "object"}, {Instance(function), "function"},
    };
    std::vector<std::int32_t> results;
    for (const auto& [value, expected] : cases) {
        // The result's name is built before the push and the operand's after it, so r0 goes with
        // v1, r1 with v2. Typeof takes one operand, hence the 0 in the second place of the row.
        results.push_back(Var("r" + std::to_string(results.size())));
        Add(OP_TYPEOF, Var("v" + std::to_string(results.size()), value), 0, results.back());
    }
    Add(OP_HALT);
    Prepare();
    ASSERT_EQ(Execute(), "");
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Text(results[i]), cases[i].second) << i;
}

TEST_F(TypeTestRows, InAsksForAPropertyOrASetElement) {
    const std::int32_t object = Var("o", Instance(ClassWithFields("P", {"a"})));
    const std::int32_t set = Var("s", Engine.ArrayOf({Variant(1), Variant(3)}));
    // The array holds 1 and 3. The key 3 is an element but no position in a two-element array, so
    // "true" for it shows that values are compared, not indexes.
    const std::vector<std::pair<std::int32_t, std::int32_t>> tests = {
        {Const(Variant("a")), object}, {Const(Variant("zz")), object}, {Const(Variant(3)), set}, {Const(Variant(2)), set}};
    std::vector<std::int32_t> results;
    for (const auto& [key, holder] : tests) {
        results.push_back(Var("r" + std::to_string(results.size())));
        Add(OP_IN, key, holder, results.back());
    }
    const std::int32_t inSet = Var("inSet");
    // OP_IN accepts an object or an array as its holder; this row asks the same array through the
    // separate set operation.
    Add(OP_IN_SET, Const(Variant(1)), set, inSet);
    Add(OP_HALT);
    Prepare();
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(Text(results[0]) + Text(results[1]) + Text(results[2]) + Text(results[3]) + Text(inSet),
              "truefalsetruefalsetrue");
}

TEST_F(TypeTestRows, InstanceOfHoldsForTheSameClassOnly) {
    TVOVClassRec* base = ClassWithFields("P", {"a"});
    TVOVClassRec* derived = ClassWithFields("Q", {}, "P");
    const std::int32_t p = Var("p", Instance(base));
    const std::int32_t q = Var("q", Instance(derived));
    const std::int32_t same = Var("same");
    const std::int32_t ancestor = Var("ancestor");
    const std::int32_t own = Var("own");
    // The second operand is the id of the class itself, not a variable. The test is for the exact
    // class: q is a Q, and although Q descends from P, asking q for P gives false.
    Add(OP_INSTANCEOF, p, base->ClassID, same);
    Add(OP_INSTANCEOF, q, base->ClassID, ancestor);
    Add(OP_INSTANCEOF, q, derived->ClassID, own);
    Add(OP_HALT);
    Prepare();
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(Text(same) + Text(ancestor) + Text(own), "truefalsetrue");
}

TEST_F(TypeTestRows, GetNextPropStepsThroughThePropertiesAndEndsWithZero) {
    const std::int32_t object = Var("o", Instance(ClassWithFields("P", {"a", "b", "c"})));
    const std::int32_t name = Var("name");
    // Starting from 0 asks for the first property; each step then continues from the value the
    // previous one left.
    const std::int32_t counter = Var("counter", Variant(0));
    std::vector<std::pair<std::int32_t, std::int32_t>> steps;
    // Four steps for three properties, so that the last one runs past the end.
    for (int i = 0; i < 4; ++i) {
        steps.emplace_back(Var("n" + std::to_string(i)), Var("c" + std::to_string(i)));
        Add(OP_GET_NEXT_PROP, name, object, counter);
        // Name and counter are overwritten by the next step, so both are copied out at once. An
        // assignment row names its target twice, as first operand and as result.
        Add(OP_ASSIGN, steps.back().first, name, steps.back().first);
        Add(OP_ASSIGN, steps.back().second, counter, steps.back().second);
    }
    Add(OP_HALT);
    Prepare();
    ASSERT_EQ(Execute(), "");
    std::string seen;
    for (const auto& [n, c] : steps) seen += Text(n) + Text(c) + " ";
    // At the end the counter falls back to 0 and the name keeps its old value "c", so a loop has
    // to test the counter before it uses the name.
    EXPECT_EQ(seen, "a1 b2 c3 c0 ");
}

TEST_F(TypeTestRows, SaveResultKeepsAValueOnlyInsideAnEvaluation) {
    const std::int32_t v = Var("v", Variant(42));
    Add(OP_SAVE_RESULT, v);
    Add(OP_HALT);
    Prepare();
    ASSERT_EQ(Execute(), "");
    // Outside an evaluation the row ran without error but stored nothing.
    EXPECT_EQ(Code.LastResult.Type(), varEmpty);
    Code.RunDepth = 1;  // as when running code starts an evaluation
    // The same prepared rows run again; the changed depth alone makes the difference.
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(VarToInteger(Code.LastResult), 42);
}

TEST_F(TypeTestRows, GetAncestorNameNamesTheAncestorOrFails) {
    ClassWithFields("P", {});
    TVOVClassRec* derived = ClassWithFields("Q", {}, "P");
    const std::int32_t ancestor = Var("ancestor");
    const std::int32_t notAClass = Var("nothing");
    Add(OP_GET_ANCESTOR_NAME, derived->ClassID, 0, ancestor);
    // The operand is a plain variable, so the run stops here with an error that quotes the
    // variable's name.
    Add(OP_GET_ANCESTOR_NAME, notAClass, 0, ancestor);
    Add(OP_HALT);
    Prepare();
    EXPECT_EQ(Execute(), "Class \"nothing\" not found");
    // The first row had finished before the second failed. Its answer shows in the name of the
    // result entry, which became "P", and not in a value.
    EXPECT_EQ(Table.GetName(ancestor), "P");
}

}  // namespace
