#include <gtest/gtest.h>

#include "framework/core/MemoryStream.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/ClassEngineStandIn.h"

namespace {

class ClassRecords : public ::testing::Test {
protected:
    std::int32_t Index(const std::string& name) { return Engine.Names.Add(name); }
    std::int32_t Field(TVOVClassRec* c, const std::string& name, TVOVModifierList modifiers = 0, std::int32_t type = 0) {
        const std::int32_t id = Engine.Symbol(name, KindVAR, c->ClassID, type);
        c->AddField(id, modifiers);
        return id;
    }
    // A new routine symbol is made on each call, so two calls with one name give two overloads
    // with different ids.
    std::int32_t Method(TVOVClassRec* c, const std::string& name, std::initializer_list<std::int32_t> types = {}) {
        const std::int32_t id = Engine.Routine(name, c->ClassID, types);
        c->AddMethod(id, 0);
        return id;
    }
    TClassEngineStandIn Engine;
};

// The spellings count and Count keep the two fields apart: a case-sensitive search for count
// passes over the descendant's Count and reaches the base, while an upper-case search stops at the
// descendant.
TEST_F(ClassRecords, MemberSearchFollowsCaseRulesAndAncestors) {
    TVOVClassRec* base = Engine.Class("TBase", "", true);
    TVOVClassRec* derived = Engine.Class("TDerived", "TBase", true);
    const std::int32_t baseCount = Field(base, "count");
    const std::int32_t baseOnly = Field(base, "size");
    const std::int32_t derivedCount = Field(derived, "Count");
    // GetMemberID follows this pointer and not the ancestor's name, so without it the first lookup
    // that needs the base would give 0.
    derived->Ancestor = base;
    TVOVClassRec* strict = Engine.Class("TStrict");
    const std::int32_t strictX = Field(strict, "x");

    struct Case {
        TVOVClassRec* c;
        const char* name;
        bool upCase;
        std::int32_t id;
    };
    const Case cases[] = {
        {derived, "COUNT", true, derivedCount},  // the descendant's own member first
        {derived, "count", true, derivedCount},  // each class is searched whole before its ancestor
        {derived, "count", false, baseCount},
        {derived, "SIZE", true, baseOnly},       {derived, "SIZE", false, 0},
        {strict, "X", true, 0},                  // no upper-case index in a case-sensitive class
        {strict, "x", false, strictX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.c->MemberList.GetMemberID(c.name, c.upCase), c.id);
        const TVOVMemberRec* rec = c.c->MemberList.GetMemberRec(c.name, c.upCase);
        EXPECT_EQ(rec ? rec->ID : 0, c.id);
    }

    // maAny goes on to the ancestor, maMyClass stays in the class itself, and maMyBase starts at
    // the ancestor. So Count gives the base's count below, although the descendant has an exact
    // match.
    EXPECT_EQ(derived->FindMember(Index("size"), TVOVMemberAccess::maAny, false)->ID, baseOnly);
    EXPECT_EQ(derived->FindMember(Index("size"), TVOVMemberAccess::maMyClass, false), nullptr);
    EXPECT_EQ(derived->FindMember(Index("Count"), TVOVMemberAccess::maMyBase, true)->ID, baseCount);
    EXPECT_EQ(base->FindMember(Index("size"), TVOVMemberAccess::maMyBase, false), nullptr);
    EXPECT_EQ(derived->MemberList.GetMemberRecByID(baseOnly)->Owner, base);

    derived->Ancestor = nullptr;  // GetMemberRec finds ancestors by name, GetMemberID only linked
    EXPECT_EQ(derived->MemberList.GetMemberID("size", false), 0);
    EXPECT_EQ(derived->MemberList.GetMemberRec("size", false)->ID, baseOnly);
    // Deletion reaches ancestors too: asked on the derived list, it takes size out of the base,
    // which goes from two members to one.
    derived->MemberList.DeleteMember("SIZE", true);
    EXPECT_EQ(base->MemberList.Count(), 1);
}

TEST_F(ClassRecords, OverloadsAndOperators) {
    TVOVClassRec* base = Engine.Class("TBase");
    TVOVClassRec* c = Engine.Class("TVec", "TBase");
    const std::int32_t inherited = Method(base, "Add", {typeINTEGER});
    const std::int32_t one = Method(c, "Add", {typeINTEGER});
    const std::int32_t two = Method(c, "Add", {typeINTEGER, typeINTEGER});
    const std::int32_t name = Index("Add");

    EXPECT_EQ(c->FindOverloadedSubID(name, TVOVMemberAccess::maMyClass, 2), two);
    EXPECT_EQ(c->FindOverloadedSubID(name, TVOVMemberAccess::maMyClass, 3), 0);
    TVOVIds ids;
    // Own overloads come first, in the order they were added, then the inherited one, even though
    // it takes the same parameters as the first.
    c->FindOverloadedSubList(name, TVOVMemberAccess::maAny, ids);
    ASSERT_EQ(ids.Count(), 3);
    EXPECT_EQ(ids.GetID(0), one);
    EXPECT_EQ(ids.GetID(1), two);
    EXPECT_EQ(ids.GetID(2), inherited);
    EXPECT_EQ(c->Ancestor, base);  // relinked by name on the way

    const std::int32_t plus = Index("+");
    // The order of these three matters: the all-variant form comes first, so it would also take
    // string plus integer if the search stopped at the first compatible candidate.
    const std::int32_t compatible = Method(c, "+", {typeVARIANT, typeVARIANT});
    const std::int32_t exact = Method(c, "+", {typeSTRING, typeINTEGER});
    const std::int32_t laterCompatible = Method(c, "+", {typeVARIANT, typeINTEGER});
    EXPECT_EQ(c->FindBinaryOperatorID(plus, typeSTRING, typeINTEGER), exact);
    // Without an exact match the compatible candidate nearest the start wins.
    EXPECT_EQ(c->FindBinaryOperatorID(plus, typeDOUBLE, typeINTEGER), compatible);
    EXPECT_EQ(c->FindBinaryOperatorID(plus, typeVARIANT, typeINTEGER), laterCompatible);
    EXPECT_EQ(c->FindBinaryOperatorID(Index("*"), typeDOUBLE, typeDOUBLE), 0);
    const std::int32_t negate = Method(c, "-", {typeINTEGER});
    EXPECT_EQ(c->FindUnaryOperatorID(Index("-"), typeINTEGER), negate);
    EXPECT_EQ(c->FindUnaryOperatorID(Index("-"), typeDOUBLE), 0);
}

TEST_F(ClassRecords, ConstructorIsTheFirstRoutineOfTheClassItself) {
    TVOVClassRec* outer = Engine.Class("TOuter");
    TVOVClassRec* inner = Engine.Class("TInner", "", false, outer->ClassID);
    // The inner routine is created before the outer one, so GetConstructorID of TOuter has to pass
    // over it by its owner and not just take the earliest routine.
    const std::int32_t innerSub = Method(inner, "Inner");
    const std::int32_t outerSub = Method(outer, "Create");
    EXPECT_EQ(outer->GetConstructorID(), outerSub);
    EXPECT_EQ(inner->GetConstructorID(), innerSub);
    TVOVClassRec* empty = Engine.Class("TEmpty");
    Method(Engine.Class("TOther"), "Other");
    EXPECT_EQ(empty->GetConstructorID(), 0);

    EXPECT_TRUE(outer->IsNestedClass(inner->ClassID));
    EXPECT_EQ(outer->FindNestedClassID(Index("TInner")), inner->ClassID);
    // Adding a class that is already nested hands back its present member, so the list stays at
    // two: TInner and Create.
    EXPECT_EQ(outer->AddNestedClass(inner->ClassID, 0)->ID, inner->ClassID);
    EXPECT_EQ(outer->MemberList.Count(), 2);
}

TEST_F(ClassRecords, PrivateMembersWhoseTypeIsAScriptClass) {
    TVOVClassRec* base = Engine.Class("TBase");
    TVOVClassRec* derived = Engine.Class("TDerived", "TBase");
    derived->Ancestor = base;
    const std::int32_t scriptType = Engine.Symbol("TPart", KindVAR, Engine.Root());
    const std::int32_t secret = Field(base, "secret", ModifierBit(modPRIVATE), scriptType);
    const std::int32_t plain = Field(base, "plain", ModifierBit(modPRIVATE), typeINTEGER);
    const TVOVMemberRec& member = *base->MemberList.GetMemberRecByID(secret);

    Engine.Running = true;
    // The check depends on the routines the engine is in. One that belongs to a descendant is
    // enough to reach the base's private field; with main alone, a field of a script type is
    // refused and one of a built-in type still passes.
    Engine.Routines = {Engine.Routine("main", Engine.Root()), Engine.Routine("Go", derived->ClassID)};
    EXPECT_NO_THROW(member.CheckAccess());
    Engine.Routines = {Engine.Routine("main", Engine.Root())};
    try {
        member.CheckAccess();
        FAIL();
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Undeclared identifier TPart");
    }
    EXPECT_EQ(Engine.PointedAt, scriptType);
    EXPECT_NO_THROW(base->MemberList.GetMemberRecByID(plain)->CheckAccess());
}

TEST_F(ClassRecords, StreamShiftsIdsAndRowsButNotHostOrEmptyIds) {
    TVOVClassRec* c = Engine.Class("TPoint");
    const std::int32_t x = Field(c, "x");
    c->MemberList.GetRecord(0)->InitPos = 7;
    TVOVMemberRec* host = c->AddMember(Index("Caption"), -5, KindPROP, ModifierBit(modSTATIC), true);
    host->IndexCount = 2;
    // This member's own id is 0 but its ReadID names x, so each id is judged by itself: 0 stays
    // and ReadID moves by 100.
    c->AddMember(Index("Tag"), 0, KindPROP, 0, true)->ReadID = x;
    c->StaticInitList.Add(12);
    c->StaticInitList.Add(0);
    c->DestructorID = x;

    TMemoryStream stream;
    c->SaveToStream(stream);
    // The parts are 6 + 12 + 1 + 4 + 12 = 35 bytes: each name has two bytes before its characters,
    // and the init list is a count with two entries. Each member record adds 25 bytes. The
    // ancestor's name is empty, so just two names add characters.
    const std::int64_t fixed = 3 * 2 + 3 * 4 + 1 + 4 + (4 + 2 * 4);  // names, ids, kind, members, init list
    EXPECT_EQ(stream.Size(), fixed + std::int64_t(c->Name.size()) + std::int64_t(c->OwnerName.size()) + 3 * 25);

    stream.SetPosition(0);
    TVOVClassRec loaded(&Engine, TVOVClassKind::ckNone);
    // Ids move by 100 and code rows by 1000: InitPos 7 becomes 1007 and the init entry 12 becomes
    // 1012, while entry 0 stays 0.
    loaded.LoadFromStream(stream, 100, 1000);
    EXPECT_EQ(loaded.ClassID, c->ClassID + 100);
    EXPECT_EQ(loaded.DestructorID, x + 100);
    EXPECT_EQ(loaded.ModuleID, c->ModuleID);
    EXPECT_EQ(loaded.ClassKind, TVOVClassKind::ckClass);
    ASSERT_EQ(loaded.MemberList.Count(), 3);
    EXPECT_EQ(loaded.MemberList.GetRecord(0)->ID, x + 100);
    EXPECT_EQ(loaded.MemberList.GetRecord(0)->InitPos, 1007);
    EXPECT_EQ(loaded.MemberList.GetRecord(1)->ID, -5);
    EXPECT_EQ(loaded.MemberList.GetRecord(1)->IndexCount, 2);
    EXPECT_EQ(loaded.MemberList.GetRecord(1)->Modifiers, ModifierBit(modSTATIC));
    EXPECT_EQ(loaded.MemberList.GetRecord(2)->ID, 0);
    EXPECT_EQ(loaded.MemberList.GetRecord(2)->ReadID, x + 100);
    EXPECT_EQ(loaded.StaticInitList.GetID(0), 1012);
    EXPECT_EQ(loaded.StaticInitList.GetID(1), 0);
    // The stream holds the name but no index for it, so loading has to work out both name indexes
    // again.
    EXPECT_EQ(loaded.NameIndex, Index("TPoint"));
    EXPECT_NE(loaded.UpperCaseNameIndex, 0);

    // Name A, two empty names, the ids 1, 0 and 0, then 9 in the place of the class kind, with no
    // bytes after it.
    std::uint8_t garbage[] = {6, 1, 'A', 6, 0, 6, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    TMemoryStream bad;
    bad.WriteBuffer(garbage, sizeof garbage);
    bad.SetPosition(0);
    EXPECT_THROW(loaded.LoadFromStream(bad, 0, 0), TZOVOrovuzFailure);
}

TEST_F(ClassRecords, CompileStageResetKeepsHostMembers) {
    TVOVClassRec* c = Engine.Class("TForm1");
    Field(c, "x");
    Method(c, "Go");
    // Caption has id 0 and Show a negative one; both outlive the reset, while x and Go, added with
    // positive symbol ids, are removed.
    c->AddMember(Index("Caption"), 0, KindPROP, 0, true)->IsPublished = true;
    c->AddMember(Index("Show"), -3, KindSUB, 0, true);
    c->StaticInitList.Add(4);
    c->ResetCompileStage();
    ASSERT_EQ(c->MemberList.Count(), 2);
    EXPECT_EQ(c->MemberList.GetNameID(0), Index("Caption"));
    EXPECT_EQ(c->StaticInitList.Count(), 0);
    EXPECT_EQ(c->ModuleName(), "module0");
}

}  // namespace
