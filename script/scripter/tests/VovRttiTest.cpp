// The host-side functions over script values: objects by name and position, property lists,
// arrays of both kinds, and instances of script classes made by name.
#include <gtest/gtest.h>

#include "framework/core/Component.h"
#include "framework/core/StringList.h"
#include "framework/core/VariantArray.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptPrinting.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/VovRtti.h"
#include "script/scripter/tests/DezAScripter.h"
#include "script/scripter/tests/ScripterFixture.h"

using namespace Vov_rtti;

namespace {

// Gives each test a scripter whose main module has already been run, so the host functions find
// the classes Point and Plain by name. Script output collects in Printed, one line for each print.
class VovRtti : public ::testing::Test {
protected:
    VovRtti() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
        Scripter = CreateDezAScripter(Owner);
        Scripter->Scripter().OnPrint = [this](TObject*, const std::string& s) { Printed += s + "\n"; };
        // Point's constructor prints its argument, which lets a test see that it was called and
        // with what. Sum and OnTop differ in name prefix, which matters to the listing of property
        // names.
        LoadMainModule(*Scripter,
                       "class Point {\n"
                       "  function Point(a) { print a; }\n"
                       "  int x; int y;\n"
                       "  property int Sum { get { return x + y; } set { x = value; } }\n"
                       "  property int OnTop { get { return 1; } }\n"
                       "}\n"
                       "class Plain { int z; }\n");
        Scripter->Run(0, "", 0);
    }
    ~VovRtti() override {
        // Reporter is a member and is destroyed after this body, so the engine's pointer to it is
        // withdrawn first.
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }
    TRecordingReporter Reporter;
    TComponent Owner{nullptr};
    ROvaVuzozude* Scripter;
    std::string Printed;
};

TEST_F(VovRtti, ObjectsByNameAndPosition) {
    ASSERT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription();
    Variant point;
    CreateScriptObject(*Scripter, "Point", point);
    ASSERT_TRUE(IsVovObject(point));
    // Values of other kinds are answered with false, not with an exception as in the property read
    // at the end of this test.
    EXPECT_FALSE(IsVovObject(Variant("text")));
    EXPECT_FALSE(IsVovObject(Variant(3)));
    EXPECT_EQ(GetVovObjectClassName(point), "Point");
    PutVovObjectProperty(point, "x", Variant(3));
    PutVovObjectProperty(point, "y", Variant(4));
    EXPECT_EQ(GetVovObjectProperty(point, "x").VInteger, 3);
    EXPECT_EQ(GetVovObjectPropertyAsString(point, "y"), "4");
    const int count = GetVovObjectPropertyCount(point);
    ASSERT_GE(count, 2);
    // In creation order: the constructor's slot, then the fields.
    EXPECT_EQ(GetVovObjectPropertyByIndex(point, 1).VInteger, 3);
    // Positions count from 0, with the constructor at 0, x at 1 and y at 2. The value written by
    // position must then be read back by name.
    PutVovObjectPropertyByIndex(point, 2, Variant(10));
    EXPECT_EQ(GetVovObjectProperty(point, "y").VInteger, 10);

    TStringList names;
    GetVovPropNames(point, names, {});
    EXPECT_EQ(names.Text(), "Sum\r\n");  // no fields, no "On..." property
    names.Clear();
    // The set of kinds narrows the listing: Sum, listed for the empty set, does not count as
    // published.
    GetVovPropNames(point, names, {TVovPropKind::pkPublished});
    EXPECT_EQ(names.Count(), 0);

    EXPECT_THROW(GetVovObjectProperty(Variant(1), "x"), TZOVOrovuzFailure);
}

TEST_F(VovRtti, CreatingByClassName) {
    // An unknown class name raises nothing and leaves the result variant untouched, which the text
    // put in beforehand makes visible.
    Variant kept("as was");
    CreateScriptObject(*Scripter, "Nothing", kept);
    EXPECT_EQ(kept.Text(), "as was");
    // A class without constructor: made, nothing called.
    Variant plain;
    CreateScriptObjectEx(*Scripter, "Plain", {}, plain);
    EXPECT_EQ(GetVovObjectClassName(plain), "Plain");
    TVOVVarRec five;
    five.VInteger = 5;
    Variant point;
    // The arguments are passed as a pointer to the first record and a count, here one.
    CreateScriptObjectEx(*Scripter, "Point", {&five, 1}, point);
    EXPECT_EQ(Printed, "5\n");
}

TEST_F(VovRtti, ArraysOfBothKinds) {
    // The pair is the low and high bound of a single dimension, so the array has five elements, 0
    // to 4.
    const std::int32_t bounds[] = {0, 4};
    Variant array = VarArrayCreate(bounds);
    const std::int32_t two[] = {2};
    SCOPED_TRACE("variant array");
    PutArrayValue(array, two, Variant(9));
    EXPECT_EQ(GetArrayValue(array, two).VInteger, 9);
    EXPECT_EQ(GetArrayHighBound(array, 1), 4);
    EXPECT_EQ(GetArrayLowBound(array, 1), 0);

    // Here a high index of 2 makes three elements, 0 to 2. GetArrayHighBound then gives 3, one
    // past the last index, whereas the 4 it gives for the variant array is itself a valid index.
    const std::int32_t high[] = {2};
    SCOPED_TRACE("script array");
    Variant list = NewScriptArray(Scripter->Scripter(), high);
    const std::int32_t one[] = {1};
    PutArrayValue(list, one, Variant(5));
    EXPECT_EQ(GetArrayValue(list, one).VInteger, 5);
    // Writing to an element that already holds a value replaces it, so 50 takes the place of 5.
    PutArrayValue(list, one, Variant(50));
    EXPECT_EQ(GetArrayValue(list, one).VInteger, 50);
    EXPECT_EQ(GetArrayLowBound(list, 1), 0);
    EXPECT_EQ(GetArrayHighBound(list, 1), 3);  // a script array's element count
}

}  // namespace
