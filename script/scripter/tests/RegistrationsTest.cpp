// Registrations of one script component's engine: replacement, survival of resets, entering a
// compilation.
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/Component.h"
#include "script/engine/ClassList.h"
#include "script/engine/ObjectRegistry.h"
#include "script/host/DefinitionKinds.h"
#include "script/lang/dezA/DezAParser.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"

namespace {

// Each test gets a fresh engine. Count shows what is registered with it, RootMember what has
// entered the compilation, and the tests compare the two because a registration can exist without
// its member.
class RegistrationsTest : public ::testing::Test {
protected:
    RegistrationsTest() {
        InitScripterUnit();
        Owner = std::make_unique<TComponent>(nullptr);
        CreateComponent<TDezA>(Owner.get());
        Scripter = CreateComponent<ROvaVuzozude>(Owner.get());
    }
    // The reset must be explicit: members are destroyed only after this body ends, so without it
    // the components would outlive FinishScripterUnit.
    ~RegistrationsTest() override {
        Owner.reset();
        FinishScripterUnit();
    }
    TVOVBaseScripter& Engine() { return Scripter->Scripter(); }
    // Counts matching records instead of stopping at the first, so a replaced name gives 1 and a
    // doubled one 2. Null records are skipped.
    int Count(TVOVDefKind kind, const std::string& name) {
        int n = 0;
        for (int i = 0; i < Engine().OwnDefinitions.Count(); ++i) {
            const TVOVDefinition* def = Engine().OwnDefinitions.GetRecord(i);
            if (def && def->Kind == kind && def->Name == name) ++n;
        }
        return n;
    }
    // Looks only in the root namespace's own member list. The class found is used unchecked, so
    // the root namespace must already exist.
    const TVOVMemberRec* RootMember(const std::string& name) {
        return Engine().Classes.FindClass(Engine().Symbols.RootNamespaceID())->MemberList.GetMemberRec(name, true);
    }

    std::unique_ptr<TComponent> Owner;
    ROvaVuzozude* Scripter = nullptr;
};

}  // namespace

TEST_F(RegistrationsTest, ObjectsReplaceByNameAndEnterTheCompilation) {
    TComponent form1(nullptr), form2(nullptr);
    TComponent child(&form2);
    Scripter->RegisterObject("Form1", &form1, -1);
    // The wrapper and the root member are looked up only after both calls have entered the
    // definitions.
    Engine().AddDefs();
    Engine().AddLocalDefs();
    const TZOVOrovuzObject* wrapper1 = Engine().ObjectList().FindScriptObject(&form1);
    ASSERT_NE(wrapper1, nullptr);
    ASSERT_NE(RootMember("Form1"), nullptr);
    // Same name, other instance: the record count stays 1, while the wrapper of form1 and the root
    // member entered for it are gone at once.
    Scripter->RegisterObject("Form1", &form2, -1);
    EXPECT_EQ(Count(dkObject, "Form1"), 1);
    EXPECT_EQ(Engine().ObjectList().FindScriptObject(&form1), nullptr);
    EXPECT_EQ(RootMember("Form1"), nullptr);
    EXPECT_NE(DefinitionList->FindClassDef(&TComponent::StaticClass()), nullptr);
    // The simple variant does not replace by name, so the count rises from 1 to 2.
    Scripter->RegisterObjectSimple("Form1", &form1, -1);
    EXPECT_EQ(Count(dkObject, "Form1"), 2);
    Scripter->UnregisterAllObjects();
    EXPECT_EQ(Count(dkObject, "Form1"), 0);
    // The test never registered this object, and it must outlast UnregisterAllObjects.
    EXPECT_EQ(Count(dkObject, "ErrorObject"), 1);
}

TEST_F(RegistrationsTest, ConstantsAndVariablesSurviveResets) {
    int value = 5;
    Scripter->RegisterConstant("Answer", Variant(41), -1);
    Scripter->RegisterConstant("Answer", Variant(42), -1);
    Scripter->RegisterVariable("Counter", "Integer", &value, -1);
    Scripter->RegisterVariable("Counter", "Integer", &value, -1);
    EXPECT_EQ(Count(dkConstant, "Answer"), 1);
    EXPECT_EQ(Count(dkVariable, "Counter"), 1);
    // After the reset the two Add calls enter the definitions again, with no new Register calls.
    Engine().ResetCompileStage();
    Engine().SetState(ssInit);
    Engine().AddDefs();
    Engine().AddLocalDefs();
    EXPECT_NE(RootMember("Answer"), nullptr);
    EXPECT_NE(RootMember("Counter"), nullptr);
    // Removes the registration and also the member already entered in the root namespace.
    Scripter->UnregisterConstant("Answer", -1);
    EXPECT_EQ(Count(dkConstant, "Answer"), 0);
    EXPECT_EQ(RootMember("Answer"), nullptr);
    Scripter->UnregisterAllVariables();
    EXPECT_EQ(Count(dkVariable, "Counter"), 0);
    Scripter->RegisterField("Form1", "TForm1", "Edit1", "TEdit", &value);
    ASSERT_EQ(Engine().FieldList().Count(), 1);
    EXPECT_NE(Engine().FieldList().GetRecord(0)->Variable, nullptr);  // what instances bind to
    Engine().DisconnectObjects();
    EXPECT_EQ(Engine().FieldList().Count(), 0);
}
