// The recording scripter answers the front ends' questions about names and types as the engine
// does, so that a front end's tests see the same behaviour.
#include <gtest/gtest.h>

#include "script/engine/EngineFailure.h"
#include "script/engine/TypeTables.h"
#include "script/lang/testkit/RecordingScripter.h"

namespace {

TEST(RecordingServices, IdAssociations) {
    TRecordingScripter scripter;
    EXPECT_EQ(scripter.MapId(60), 60);
    scripter.AddIdAssociation(60, typeINTEGER);
    scripter.AddIdAssociation(61, 60);
    scripter.AddIdAssociation(60, typeSTRING);  // the last pair for an id holds
    EXPECT_EQ(scripter.MapId(60), typeSTRING);
    EXPECT_EQ(scripter.MapId(61), 60);
}

TEST(RecordingServices, DynamicArrayTypesAndHostTypeNames) {
    TRecordingScripter scripter;
    scripter.HostTypeNames.insert("TStrings");
    scripter.AddDynamicArrayType("TInts", "Integer");
    const std::int32_t id = scripter.ClassIdOfName("tints");
    EXPECT_LT(id, 0);
    scripter.AddDynamicArrayType("TInts", "String");
    EXPECT_EQ(scripter.ClassIdOfName("TInts"), id);
    EXPECT_EQ(scripter.DynamicArrayTypes.at("TInts"), "String");
    try {
        scripter.AddDynamicArrayType("TStrings", "Integer");
        ADD_FAILURE() << "a host type name was taken";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Redeclared identifier TStrings");
    }
    EXPECT_EQ(scripter.DynamicArrayTypes.count("TStrings"), 0u);
    EXPECT_EQ(scripter.ClassIdOfName("TStrings"), 0);
}

TEST(RecordingServices, CellsFlagAndClassIds) {
    TRecordingScripter scripter;
    scripter.Params["TOTAL"] = Variant(5);
    ASSERT_NE(scripter.ParamCell("Total"), nullptr);
    EXPECT_EQ(scripter.ParamCell("Total")->VInteger, 5);
    EXPECT_EQ(scripter.ParamCell("Other"), nullptr);
    EXPECT_FALSE(scripter.IsEvaluating());
    scripter.Evaluating = true;
    EXPECT_TRUE(scripter.IsEvaluating());
    scripter.AddClass(70, "Box", "", "", 0, ckClass, false);
    EXPECT_EQ(scripter.ClassIdOfName("Box"), 70);
    EXPECT_EQ(scripter.ClassIdOfName("Nothing"), 0);
}

// Look-ups see the records tests append to Classes themselves, between and after earlier
// look-ups; the newest record of a name or an id answers, and a list cut back forgets the rest.
TEST(RecordingServices, ClassLookUpsFollowTheClassList) {
    TRecordingScripter scripter;
    scripter.AddClass(70, "Box", "", "", 0, ckClass, false);
    EXPECT_EQ(scripter.ClassIdOfName("Array"), 0);
    TRecordingScripter::ClassRecord array;
    array.ClassID = -7;
    array.Name = "Array";
    scripter.Classes.push_back(array);
    EXPECT_EQ(scripter.ClassIdOfName("ARRAY"), -7);
    ASSERT_NE(scripter.FindClass(-7), nullptr);
    EXPECT_EQ(scripter.FindClass(-7)->Name, "Array");
    scripter.AddClass(71, "box", "", "", 0, ckClass, false);
    scripter.AddClass(70, "Crate", "", "", 0, ckClass, false);
    EXPECT_EQ(scripter.ClassIdOfName("Box"), 71);
    EXPECT_EQ(scripter.FindClass(70)->Name, "Crate");
    scripter.Classes.resize(1);
    EXPECT_EQ(scripter.ClassIdOfName("Array"), 0);
    EXPECT_EQ(scripter.FindClass(-7), nullptr);
    EXPECT_EQ(scripter.ClassIdOfName("Box"), 70);
}

}  // namespace
