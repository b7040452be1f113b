// The boxes member references make for primitives, lent from a call that read only the box's
// value to the next primitive of the same kind, and never otherwise.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "script/engine/AccessBoxes.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/tests/FakeValueEngine.h"

namespace {

class AccessBoxes : public ::testing::Test {
protected:
    Variant BoxFor(std::int32_t ref, const Variant& value) {
        Variant box;
        Boxes.Box(ref, value, Engine, box);
        return box;
    }
    // A member call on `ref` of a routine that reads only the called object's value.
    void ValueCall(std::int32_t ref, const Variant& box) {
        if (Boxes.TakeFresh(ref, box)) Boxes.Keep(box);
    }
    static std::string ValueOf(const Variant& box) { return ToString(LiveScriptObject(box)->DefaultValue()); }

    TFakeValueEngine Engine;
    TVOVAccessBoxes Boxes;
};

const Variant Text(const char* s) { return Variant(std::string(s)); }

TEST_F(AccessBoxes, ABoxWhoseCallReadOnlyItsValueCarriesTheNextPrimitiveOfItsKind) {
    const Variant text = BoxFor(1, Text("ab"));
    ValueCall(1, text);
    const Variant again = BoxFor(2, Text("cd"));
    EXPECT_EQ(LiveScriptObject(again), LiveScriptObject(text));
    EXPECT_EQ(ValueOf(again), "cd");
    ValueCall(2, again);
    // Each kind keeps its own box.
    const Variant number = BoxFor(3, Variant(5));
    EXPECT_NE(LiveScriptObject(number), LiveScriptObject(text));
    EXPECT_EQ(Engine.KindOf(*LiveScriptObject(number)), TVOVObjectKind::Number);
    ValueCall(3, number);
    EXPECT_EQ(LiveScriptObject(BoxFor(4, Variant(7.5))), LiveScriptObject(number));
    EXPECT_EQ(LiveScriptObject(BoxFor(5, Text("ef"))), LiveScriptObject(text));
    EXPECT_EQ(Engine.Objects.size(), 2u);
}

// Whatever may have let the box be seen by more than the call leaves it to the script.
TEST_F(AccessBoxes, ABoxIsLentOnlyFromTheFirstCallOnTheReferenceThatMadeIt) {
    struct TCase {
        const char* What;
        void (*Between)(TVOVAccessBoxes& boxes, TFakeValueEngine& engine, const Variant& box);
        std::int32_t CalledRef;
    };
    const TCase cases[] = {
        {"a call on another reference", [](TVOVAccessBoxes&, TFakeValueEngine&, const Variant&) {}, 2},
        {"a reference set to an object since", [](TVOVAccessBoxes& boxes, TFakeValueEngine&, const Variant&) { boxes.Forget(); }, 1},
        {"another box made since",
         [](TVOVAccessBoxes& boxes, TFakeValueEngine& engine, const Variant&) {
             Variant other;
             boxes.Box(2, Variant(std::string("x")), engine, other);
         },
         1},
        // A call of another routine (a script method getting the box as `this`) came first.
        {"an earlier call on the reference",
         [](TVOVAccessBoxes& boxes, TFakeValueEngine&, const Variant& box) { boxes.TakeFresh(1, box); }, 1},
    };
    for (const TCase& c : cases) {
        TFakeValueEngine engine;
        TVOVAccessBoxes boxes;
        Variant box;
        boxes.Box(1, Variant(std::string("ab")), engine, box);
        c.Between(boxes, engine, box);
        if (boxes.TakeFresh(c.CalledRef, box)) boxes.Keep(box);
        Variant next;
        boxes.Box(3, Variant(std::string("cd")), engine, next);
        EXPECT_NE(LiveScriptObject(next), LiveScriptObject(box)) << c.What;
        EXPECT_EQ(ValueOf(box), "ab") << c.What;
    }
}

TEST_F(AccessBoxes, AKeptBoxThatIsGoneOrOfAnotherThreadIsNotLent) {
    const Variant first = BoxFor(1, Text("ab"));
    ValueCall(1, first);
    Engine.Destroy(static_cast<TFakeObject*>(LiveScriptObject(first)));
    const Variant second = BoxFor(2, Text("cd"));
    ASSERT_NE(LiveScriptObject(second), nullptr);
    EXPECT_EQ(ValueOf(second), "cd");
    ValueCall(2, second);
    std::thread([&] { EXPECT_NE(LiveScriptObject(BoxFor(3, Text("ef"))), LiveScriptObject(second)); }).join();
    EXPECT_EQ(ValueOf(second), "cd");
}

// A class declared while the run goes on (an evaluation) may take over the boxes of a kind: the
// kept box, of the class before, is not lent then.
TEST_F(AccessBoxes, AKeptBoxOfAClassNoLongerBoxingItsKindIsNotLent) {
    const Variant first = BoxFor(1, Text("ab"));
    ValueCall(1, first);
    static_cast<TFakeObject*>(LiveScriptObject(first))->Kind = TVOVObjectKind::Plain;
    const Variant second = BoxFor(2, Text("cd"));
    EXPECT_NE(LiveScriptObject(second), LiveScriptObject(first));
    EXPECT_EQ(ValueOf(second), "cd");
    EXPECT_EQ(ValueOf(first), "ab");
}

TEST_F(AccessBoxes, NothingBoxesNoValue) {
    EXPECT_TRUE(IsUndefined(BoxFor(1, Variant())));
    EXPECT_FALSE(Boxes.TakeFresh(1, Variant()));
    Engine.CanBox = false;
    EXPECT_THROW(BoxFor(1, Text("ab")), TZOVOrovuzFailure);
}

}  // namespace
