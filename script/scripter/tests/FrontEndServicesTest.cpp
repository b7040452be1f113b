// What the engine object answers the front ends beyond class records: id associations, dynamic
// array types in the shared definition list, the host's parameter cells, the evaluation flag and
// class ids by name.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineLock.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/tests/HostForm.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

// The id of the first name the module left for the undeclared-name check.
std::int32_t FirstUnresolvedId(const TVOVBaseScripter& engine) {
    // 0 stands for no unresolved name, so callers check for it before using the id.
    return engine.UnresolvedNames.Count() > 0 ? engine.UnresolvedNames.GetRecord(0)->ID : 0;
}

TEST_F(ScripterFixture, AnAssociatedNamePassesTheUndeclaredNameCheck) {
    // The compile succeeds although TCount is unknown: the name is only noted among the unresolved
    // ones, and CheckForUndeclared turns it into an error later.
    ASSERT_TRUE(Compile("main", "TCount n;"));
    const std::int32_t alias = FirstUnresolvedId(*Engine);
    ASSERT_NE(alias, 0);
    Engine->CheckForUndeclared();
    ASSERT_TRUE(Engine->IsError());
    EXPECT_EQ(Engine->ErrorRecord().Description, "Undeclared identifier TCount");
    // Dropped so that the final IsError can only speak for the second check.
    Engine->DiscardError();

    Engine->AddIdAssociation(alias, typeINTEGER);
    EXPECT_EQ(Engine->MapId(alias), typeINTEGER);
    // An id without an association maps to itself.
    EXPECT_EQ(Engine->MapId(alias + 1), alias + 1);
    // The same check on the same name now passes, because its id leads to a known type.
    Engine->CheckForUndeclared();
    EXPECT_FALSE(Engine->IsError());
}

TEST_F(ScripterFixture, ADynamicArrayTypeIsSeenByEveryEngine) {
    ASSERT_TRUE(Compile("main", "int n;"));
    Engine->AddDynamicArrayType("TScriptInts", "Integer");
    const TVOVClassDefinition* def = DefinitionList->FindClassDefByName("TScriptInts");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->ClassKind, TVOVClassKind::ckDynamicArray);
    EXPECT_EQ(def->ElemTypeName, "Integer");
    // Types from the shared definition list have the negated index as their id, which keeps them
    // apart from the positive ids of classes a script declares.
    EXPECT_EQ(Engine->ClassIdOfName("TScriptInts"), -def->Index);

    TVOVBaseScripter second(nullptr);
    second.AddModule("other", "dezA");
    second.AddCode("other", "int m;");
    ASSERT_TRUE(second.CompileModule("other", Parser, false));
    // The type was declared through the first engine, yet the second finds it under the same id,
    // whatever the case of the name.
    EXPECT_EQ(second.ClassIdOfName("tscriptints"), -def->Index);

    // Compiled again, a script redeclares its type: the same definition is updated.
    Engine->AddDynamicArrayType("TScriptInts", "String");
    // The definition is updated in place, so its index, and with it the ids engines derive from
    // it, stays valid while the element type changes from Integer to String.
    EXPECT_EQ(DefinitionList->FindClassDefByName("TScriptInts"), def);
    EXPECT_EQ(def->ElemTypeName, "String");
}

TEST_F(ScripterFixture, ANameHeldByAHostTypeIsRefusedAndTheLockIsFreeAfterwards) {
    // One host entry of each kind: a class, a record and a namespace. A script type may take the
    // name of none of them.
    TVOVClassDefinition* host = DefinitionList->AddClass1("THostThing", nullptr, nullptr, nullptr, nullptr);
    DefinitionList->AddRecordType("THostRecord", 8, nullptr);
    DefinitionList->AddNamespace("HostSpace", nullptr);
    ASSERT_TRUE(Compile("main", "int n;"));
    // Counted after the host's own entries, so an entry left behind by a refused call would show.
    const int definitions = DefinitionList->Count();
    for (const char* name : {"THostThing", "thostrecord", "HostSpace"}) {
        try {
            Engine->AddDynamicArrayType(name, "Integer");
            ADD_FAILURE() << name << " was taken";
        } catch (const TZOVOrovuzFailure& e) {
            // The message repeats the name as the caller spelled it, so "thostrecord" stays in
            // lower case although it matched THostRecord.
            EXPECT_EQ(e.Message(), std::string("Redeclared identifier ") + name);
        }
    }
    EXPECT_EQ(DefinitionList->Count(), definitions);
    // The refusal has to come before any change: the host's class keeps its kind and gains no
    // element type.
    EXPECT_EQ(host->ClassKind, TVOVClassKind::ckClass);
    EXPECT_EQ(host->ElemTypeName, "");

    // Another thread takes the write side only when the refusals released it.
    auto writer = std::async(std::launch::async, [] {
        _BeginWrite();
        _EndWrite();
    });
    ASSERT_EQ(writer.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the lock was kept";
    // A new name is still accepted after the refusals.
    Engine->AddDynamicArrayType("TOtherInts", "Integer");
    EXPECT_NE(Engine->ClassIdOfName("TOtherInts"), 0);
}

TEST_F(ScripterFixture, TheCellTheHostPutUnderAName) {
    Engine->Params.SetParam("Total", Variant(5));
    Variant* cell = Engine->ParamCell("TOTAL");
    ASSERT_NE(cell, nullptr);
    // ParamCell hands out the host's own cell rather than a copy, and finds it whatever the case
    // of the name.
    EXPECT_EQ(cell, Engine->Params.GetAddress("Total"));
    EXPECT_EQ(cell->VInteger, 5);
    EXPECT_EQ(Engine->ParamCell("Other"), nullptr);
}

TEST_F(ScripterFixture, ClassIdsByName) {
    DefinitionList->AddClass1("THostThing", nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(Compile("main", "class Box { int size; }"));
    const TVOVClassRec* box = Engine->Classes.FindClassByName("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Engine->ClassIdOfName("Box"), box->ClassID);
    // The sign tells where a class comes from: positive for one the script declares, negative for
    // one in the definition list, 0 for an unknown name.
    EXPECT_GT(Engine->ClassIdOfName("Box"), 0);
    EXPECT_EQ(Engine->ClassIdOfName("THostThing"), -DefinitionList->FindClassDefByName("THostThing")->Index);
    EXPECT_EQ(Engine->ClassIdOfName("NoSuchClass"), 0);
}

// The engine a host routine below asks whether it runs inside an evaluation.
TVOVBaseScripter* AskedEngine = nullptr;
// The routine has no parameter through which to receive an engine, so it reads the global, which
// must be set before a script calls it.
bool Evaluating() { return AskedEngine->IsEvaluating(); }

TEST_F(ComponentTest, TheEvaluationFlagIsOnlyUpInsideEval) {
    RegisterRoutine("function Evaluating: Boolean;", MakeRoutineAdaptor<&Evaluating>(), -1, 0);
    THostForm form("print Evaluating();");
    // Set once the form has its engine and before the program runs.
    AskedEngine = &form.Scripter->Scripter();
    EXPECT_EQ(form.RunPrinted(), "false\n");
    Variant result;
    // The same routine that answered false in the ordinary run answers true when called through
    // Eval.
    ASSERT_TRUE(form.Scripter->Eval("Evaluating()", "dezA", result));
    EXPECT_TRUE(result.VBoolean);
    EXPECT_FALSE(AskedEngine->IsEvaluating());
    // The form and its engine end with this test, so the global must not keep pointing at them.
    AskedEngine = nullptr;
}

}  // namespace
