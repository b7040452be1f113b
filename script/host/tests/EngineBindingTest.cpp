// Definitions entering an engine (a bare one over a real symbol table and class list) and
// routines bound from a library.
#include <gtest/gtest.h>

#include "framework/core/Component.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/ClassList.h"
#include "script/engine/DllList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/tests/ClassEngineStandIn.h"
#include "script/host/DefinitionListView.h"
#include "script/host/tests/HostFixture.h"

namespace {

// Checks how definitions become part of an engine and how a routine from a library ends up on a
// method definition. A definition is first registered in a list, then AddToScripter enters it into
// the engine's class records, where the tests look it up by name. An owning class has to be
// entered before its members, otherwise the member is refused with an error. The fixture supplies
// the list and an engine built over a view of it, so ids found in the records can be traced back
// to definitions.
class EngineBindingTest : public HostFixture {
protected:
    // The list's first definition (Index 0, which no symbol id can name) is a type, as at start-up.
    EngineBindingTest() : View(List(), Engine), Engine(&View) { List().AddRTTIType(HResultInfo); }
    static constexpr TTypeInfo HResultInfo = IntegerTypeInfo("HRESULT");
    // Tries to enter the definition and turns the outcome into text the tests can compare. On
    // success the definition stays in the engine; an exception of another type is not caught and
    // ends the test.
    std::string Failure(TVOVDefinition& def) {
        try {
            def.AddToScripter(Engine);
        } catch (const TZOVOrovuzFailure& e) {
            return e.Message();
        }
        return "no failure";
    }
    // View and Engine are constructed from each other. Members are built in declaration order, so
    // View is handed Engine before Engine's constructor has run, while Engine gets the address of
    // a finished View.
    TVOVDefinitionListView View;
    TClassEngineStandIn Engine;
};

}  // namespace

TEST_F(EngineBindingTest, ClassesAndMembersJoinTheEngineOnce) {
    TVOVClassDefinition* ns = List().AddNamespace("Shapes", nullptr);
    TVOVClassDefinition* circle = List().AddClass1("TCircle", ns, nullptr, nullptr, nullptr);
    TVOVMethodDefinition* area = List().AddMethod1("function Area: Double;", nullptr, circle, false);
    TVOVConstantDefinition* pi = List().AddConstant("Pi", Variant(3.14), nullptr, true, ckNone, nullptr);
    EXPECT_EQ(Failure(*area), "Class \"TCircle\" not imported");
    // The namespace goes in before the class because the class is also entered as a member of the
    // namespace's record, which is checked below.
    ns->AddToScripter(Engine);
    circle->AddToScripter(Engine);
    const int classes = Engine.Classes.Count();
    circle->AddToScripter(Engine);
    EXPECT_EQ(Engine.Classes.Count(), classes);
    TVOVClassRec* record = circle->FindClassRec(Engine);
    ASSERT_NE(record, nullptr);
    // Definitions of this list are known in the engine by their negated Index, so Index 7 would
    // give id -7.
    EXPECT_EQ(record->ClassID, -circle->Index);
    EXPECT_EQ(record->ClassDef, circle);
    EXPECT_EQ(record->OwnerName, "Shapes");
    EXPECT_NE(ns->FindClassRec(Engine)->MemberList.GetMemberRec("TCircle", false), nullptr);
    area->AddToScripter(Engine);
    const TVOVMemberRec* member = record->MemberList.GetMemberRec("Area", false);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->ID, -area->Index);
    EXPECT_EQ(member->Kind, KindSUB);
    EXPECT_EQ(member->Definition, area);
    pi->AddToScripter(Engine);
    // Pi was registered without an owner, so it lands in record 0, which takes the global members.
    const TVOVMemberRec* constant = Engine.Classes.GetRecord(0)->MemberList.GetMemberRec("Pi", false);
    ASSERT_NE(constant, nullptr);
    EXPECT_EQ(constant->ID, -pi->Index);
    EXPECT_EQ(Engine.Symbols.GetName(member->ID), "Area");
    EXPECT_EQ(Engine.Symbols.GetKind(constant->ID), KindCONST);
}

TEST_F(EngineBindingTest, LocalDefinitionsGetSymbolsOfTheEngine) {
    TVOVDefinitionList local(false);
    // Takes Index 0, so that Answer has a nonzero Index and the negated value compared below
    // cannot match merely by being zero.
    local.AddConstant("Before", Variant(1), nullptr, true, ckNone, nullptr);
    TVOVConstantDefinition* c = local.AddConstant("Answer", Variant(42), nullptr, true, ckNone, nullptr);
    c->AddToScripter(Engine);
    const TVOVMemberRec* member = Engine.Classes.GetRecord(0)->MemberList.GetMemberRec("Answer", false);
    ASSERT_NE(member, nullptr);
    // Unlike the shared list's definitions, this one gets a positive id: a symbol of the engine's
    // own, whose value is the negated Index. With Index 1 the symbol holds -1.
    ASSERT_GT(member->ID, 0);
    EXPECT_EQ(Engine.Symbols.GetKind(member->ID), KindHCONST);
    Variant v;
    Engine.Symbols.GetVariant(member->ID, v);
    EXPECT_EQ(v.VInteger, -c->Index);
    // A live engine sees a new registration at once.
    Engine.Running = true;
    local.AddConstant("Late", Variant(2), nullptr, true, ckNone, &Engine);
    EXPECT_NE(Engine.Classes.GetRecord(0)->MemberList.GetMemberRec("Late", false), nullptr);
    // Given the engine, unregistering also takes the member out of its class record, not just out
    // of the list.
    local.UnregisterAll(dkConstant, &Engine);
    EXPECT_EQ(Engine.Classes.GetRecord(0)->MemberList.GetMemberRec("Late", false), nullptr);
}

TEST_F(EngineBindingTest, FieldsJoinTheRecordOfTheirHostClass) {
    TVOVClassDefinition* component = List().AddClass2(&TComponent::StaticClass(), nullptr, nullptr, nullptr, ckClass);
    List().AddField(&TComponent::StaticClass(), "FTag", "Integer", 8);
    TVOVFieldDefinition* field = List().FindField("TComponent", "FTag");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Failure(*field), "Class \"TComponent\" not imported");
    component->AddToScripter(Engine);
    field->AddToScripter(Engine);
    EXPECT_NE(Engine.Classes.FindImportedClass(&TComponent::StaticClass())->MemberList.GetMemberRec("FTag", false),
              nullptr);
}

TEST_F(EngineBindingTest, LibraryRoutinesAreBoundOnDemand) {
    TVovDllList dlls;
    // Declares a two-integer routine with a by-reference second parameter, then adds the library
    // name and the routine name, in that order, as constants owned by it. LoadFromDll is given
    // only the returned id.
    const auto declare = [&](const std::string& dll, const std::string& routine) {
        const std::int32_t sub = Engine.Routine("Add", Engine.Root(), {typeINTEGER, typeINTEGER});
        Engine.Symbols.Rec(TVOVSymbolTable::GetParamID(sub, 2)).ByRef = 1;
        Engine.Symbols.Rec(sub).CallConv = ccCDecl;
        Engine.Symbol(dll, KindCONST, sub);
        Engine.Symbol(routine, KindCONST, sub);
        return sub;
    };
    TVOVMethodDefinition* m = List().AddMethod3("Add", nullptr, 0, nullptr, true);
    const std::int32_t sub = declare(TESS_TEST_LIBRARY, "TessTestLibraryAdd");
    m->LoadFromDll(Engine.Symbols, dlls, sub);
    ASSERT_NE(m->Address, nullptr);
    using TAdd = int (*)(int, int);
    EXPECT_EQ(reinterpret_cast<TAdd>(m->Address)(2, 3), 5);
    EXPECT_EQ(m->ParamCount, 2);
    // Both lists hold one entry more than ParamCount: two parameters give three entries, the last
    // being 0 here and true in ByRefs.
    EXPECT_EQ(m->ParamTypes, (std::vector<std::int32_t>{typeINTEGER, typeINTEGER, 0}));
    EXPECT_EQ(m->ByRefs, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(m->CallConv, ccCDecl);
    EXPECT_EQ(dlls.GetCount(), 1);

    const auto failure = [&](std::int32_t s) {
        try {
            m->LoadFromDll(Engine.Symbols, dlls, s);
        } catch (const TZOVOrovuzFailure& e) {
            return e.Message();
        }
        return std::string("no failure");
    };
    EXPECT_EQ(failure(declare("no_such_library_here.dll", "X")), "Cannot load dll no_such_library_here.dll ");
    EXPECT_NE(m->Address, nullptr);  // nothing changed
    // Here the library loads but the lookup fails, and the address bound earlier is cleared; a
    // library that cannot be loaded leaves it as it was.
    EXPECT_EQ(failure(declare(TESS_TEST_LIBRARY, "Missing")),
              std::string("Function Missing not found in dll ") + TESS_TEST_LIBRARY);
    EXPECT_EQ(m->Address, nullptr);
    // The second request for the same library reused its entry, and the one that could not be
    // loaded added none.
    EXPECT_EQ(dlls.GetCount(), 1);
}
