#include <gtest/gtest.h>

#include <sstream>

#include "framework/core/Component.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/StringList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/ClassEngineStandIn.h"

namespace {

// List is only a reference into Engine, and a new fixture for each test means that ids and record
// positions start afresh.
class ClassList : public ::testing::Test {
protected:
    TClassEngineStandIn Engine;
    TVOVClassList& List = Engine.Classes;
};

// A name lookup ignores case and the last record wins: "point" finds the later "Point" although an
// exact match was added earlier.
TEST_F(ClassList, FindersByNameHostClassInstanceAndGuid) {
    TVOVClassRec* lower = Engine.Class("point");
    TVOVClassRec* upper = Engine.Class("Point");
    EXPECT_EQ(List.FindClassByName("point"), upper);
    EXPECT_EQ(List.FindClassByName("POINT"), upper);
    EXPECT_EQ(List.FindClassByName(""), nullptr);
    EXPECT_EQ(List.FindClass(lower->ClassID), lower);
    EXPECT_EQ(List.FindClass(9999), nullptr);

    // The numbers 1 and 2 become the record ids -1 and -2. The interface has no host class to take
    // a name from, so it is given one.
    TClassDefinitionStandIn strings(1, &TStrings::StaticClass());
    TClassDefinitionStandIn intf(2, nullptr, TVOVClassKind::ckInterface, "IThing");
    intf.Guid.D1 = 0x1234;
    TVOVDefinition* defs[] = {&strings, &intf};
    List.AddDefinitionList(defs);
    TStringList instance;
    TComponent unrelated(nullptr);
    EXPECT_EQ(List.FindClassByInstance(&instance), List.FindClass(-1));  // through the registered parent
    EXPECT_EQ(List.FindClassByInstance(&unrelated), nullptr);
    EXPECT_EQ(List.FindImportedClass(&TStrings::StaticClass()), List.FindClass(-1));
    // Unlike the lookup by instance, this one does not climb to the parent: TStringList finds
    // nothing though TStrings is registered.
    EXPECT_EQ(List.FindImportedClass(&TStringList::StaticClass()), nullptr);
    TGUID guid;
    guid.D1 = 0x1234;
    EXPECT_EQ(List.FindClassByGuid(guid), List.FindClass(-2));
    guid.D1 = 0x1235;
    EXPECT_EQ(List.FindClassByGuid(guid), nullptr);
}

// Adding the root's id again yields the root record whatever name and modifiers are passed. For
// another id, an existing record comes back only with the static modifier; without it a second
// record is made for the same id.
TEST_F(ClassList, AddClassReturnsTheRootAndExistingStaticNestedClasses) {
    TVOVClassRec* root = List.GetRecord(0);
    EXPECT_EQ(List.AddClass(Engine.Root(), "Other", "", "", 0, TVOVClassKind::ckClass, false), root);
    TVOVClassRec* ns = Engine.Class("NS");
    EXPECT_EQ(List.AddClass(ns->ClassID, "NS", "", "", ModifierBit(modSTATIC), TVOVClassKind::ckClass, false), ns);
    EXPECT_NE(List.AddClass(ns->ClassID, "NS", "", "", 0, TVOVClassKind::ckClass, false), ns);
    // The list asks the engine for the current module, so this value must be set before the class
    // is added.
    Engine.Module = 3;
    TVOVClassRec* added = List.AddClass(Engine.Symbol("T", KindTYPE, 0), "T", "", "TBase", ModifierBit(modPRIVATE),
                                        TVOVClassKind::ckStructure, true);
    EXPECT_EQ(added->ModuleID, 3);
    EXPECT_EQ(added->AncestorName, "TBase");
    EXPECT_EQ(added->ClassKind, TVOVClassKind::ckStructure);
    EXPECT_EQ(added->UpperCaseNameIndex, Engine.Names.UpperCaseIndex(added->NameIndex));
}

// Builds A, with B inside it and C inside B. An owner path starts below the root, though the
// root's own name is accepted as the path.
TEST_F(ClassList, NestingPaths) {
    TVOVClassRec* a = Engine.Class("A", "", true);
    TVOVClassRec* b = Engine.Class("B", "", true, a->ClassID);
    TVOVClassRec* c = Engine.Class("C", "", true, b->ClassID);
    const std::vector<std::string> none, fromRoot{"NonameNamespace"}, ab{"A", "B"}, abUpper{"a", "b"}, ax{"A", "X"};
    struct Case {
        const std::vector<std::string>* owners;
        const char* name;
        TVOVClassRec* found;
    };
    // B is not found without its owner A, a wrong step such as A, X ends the search with null, and
    // the root does not count as a class nested in itself.
    const Case cases[] = {
        {&none, "A", a},   {&fromRoot, "A", a}, {&none, "B", nullptr}, {&ab, "C", c},
        {&abUpper, "c", c}, {&ax, "C", nullptr}, {&none, "NonameNamespace", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(List.FindNestedClass(*k.owners, k.name), k.found);
    }
    EXPECT_EQ(List.FindMember(a->ClassID, Engine.Names.Add("b"), TVOVMemberAccess::maAny)->ID, b->ClassID);
    EXPECT_EQ(List.FindMember(12345, 1, TVOVMemberAccess::maAny), nullptr);
}

TEST_F(ClassList, FindersOfLargeListsFollowAdditionsAndRemovals) {
    // Enough records and root members that the finders search through their indexes.
    TVOVClassRec* root = List.GetRecord(0);
    // This variable enters the root before the class of the same name, so the nested search meets
    // a member that is not a class first.
    root->AddMember(Engine.Names.Add("Shadow"), Engine.Symbol("Shadow", KindVAR, Engine.Root()), KindVAR, 0, true);
    std::vector<TVOVClassRec*> units;
    for (int i = 0; i < 30; ++i) units.push_back(Engine.Class("Unit" + std::to_string(i), "", true));
    TVOVClassRec* shadow = Engine.Class("Shadow", "", true);
    // From here "unit7" has two right answers: the lookup by name gives this later record, while
    // the nested lookup has no exact match and takes the first folded one, units[7].
    TVOVClassRec* again = Engine.Class("UNIT7", "", true);
    const std::vector<std::string> none;
    struct Case {
        const char* name;
        TVOVClassRec* byName;
        TVOVClassRec* nested;
    };
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.name);
            EXPECT_EQ(List.FindClassByName(k.name), k.byName);
            EXPECT_EQ(List.FindNestedClass(none, k.name), k.nested);
        }
    };
    // The last record of a name; the first nested class of a name, by exact then folded name;
    // a member of the name that is no class is passed over.
    check({{"Unit12", units[12], units[12]}, {"UNIT12", units[12], units[12]}, {"unit7", again, units[7]},
           {"Shadow", shadow, shadow}, {"Unit99", nullptr, nullptr}});
    EXPECT_EQ(List.FindClass(units[20]->ClassID), units[20]);

    // Removals shift every later position.
    const std::int32_t goneID = units[3]->ClassID;
    // The loop runs on after the deletion and skips the record that slides into the gap, which
    // does no harm as only one can match. The id was saved beforehand because the record must not
    // be read once deleted.
    for (int i = 0; i < List.Count(); ++i)
        if (List.GetRecord(i) == units[3]) List.DeleteRecord(i);
    // The root lists its nested classes by id, apart from the records, so this entry is removed as
    // well.
    root->DeleteMember(goneID);
    // Added after the removals, to show that the finders pick up new entries once positions have
    // shifted.
    TVOVClassRec* late = Engine.Class("Late", "", true);
    check({{"Unit3", nullptr, nullptr}, {"Unit29", units[29], units[29]}, {"late", late, late}});
    EXPECT_EQ(List.FindClass(units[29]->ClassID), units[29]);
    EXPECT_EQ(List.FindClass(goneID), nullptr);
}

// Registering TComponent alone gives its record members for the published properties. They have no
// symbol, hence id 0, and are found by name: "NAME" with case folded, "Tag" by its exact spelling.
TEST_F(ClassList, PublishedPropertiesBecomeMembers) {
    TClassDefinitionStandIn component(1, &TComponent::StaticClass());
    TVOVDefinition* defs[] = {&component};
    List.AddDefinitionList(defs);
    const TVOVClassRec* rec = List.FindClass(-1);
    ASSERT_NE(rec, nullptr);
    const TVOVMemberRec* name = rec->GetMember(Engine.Names.Add("NAME"), true);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->IsPublished);
    EXPECT_EQ(name->Kind, KindPROP);
    EXPECT_EQ(name->ID, 0);
    EXPECT_NE(rec->GetMember(Engine.Names.Add("Tag"), false), nullptr);
    EXPECT_TRUE(rec->HasPublishedProperty("Tag"));
    EXPECT_FALSE(rec->HasPublishedProperty("Caption"));
}

// The run reset goes back to the state at InitRunStage, and the compile reset drops the script
// classes but keeps the root and the host classes.
TEST_F(ClassList, StageResets) {
    TClassDefinitionStandIn host(1, &TComponent::StaticClass());
    TVOVDefinition* defs[] = {&host};
    List.AddDefinitionList(defs);
    List.GetRecord(0)->AddMember(Engine.Names.Add("TComponent"), -1, KindTYPE, 0, true);
    TVOVClassRec* ns = Engine.Class("NS");
    Engine.Class("P", "", false, ns->ClassID);
    TVOVClassRec* q = Engine.Class("Q", "P", false, ns->ClassID);
    Engine.Class("Top");
    // Ancestor links are set here and on Temp so that the resets also run over records that point
    // at one another.
    q->Ancestor = List.FindClassByName("P");
    // The six are the root, the host class, NS, P, Q and Top.
    EXPECT_EQ(List.Count(), 6);

    List.InitRunStage();
    TVOVClassRec* temp = Engine.Class("Temp");
    temp->Ancestor = List.FindClassByName("Top");
    List.ResetRunStage();
    EXPECT_EQ(List.Count(), 6);

    List.ResetCompileStage();
    // Only the root and host class -1 remain; NS, P, Q and Top are gone.
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List.GetRecord(1)->ClassID, -1);
    EXPECT_EQ(List.GetRecord(0)->MemberList.Count(), 1);  // the host class's nesting stays
}

// Saves records 1 to 2, so the root stays out, and loads them behind the root that the second
// engine already has.
TEST_F(ClassList, StreamRoundTrip) {
    TVOVClassRec* a = Engine.Class("A");
    const std::int32_t field = Engine.Symbol("x", KindVAR, a->ClassID);
    a->AddField(field, ModifierBit(modSTATIC));
    Engine.Class("B", "A");
    TMemoryStream stream;
    List.SaveToStream(stream, 1, 2);
    TClassEngineStandIn other;
    // Loaded records refer to symbols by id, so the second engine needs the same names at the same
    // ids. The root is symbol 46 and the first one made by a test is 47, where the loop starts.
    for (int i = 47; i <= Engine.Symbols.Card(); ++i) other.Symbol(Engine.Symbols.GetName(i), KindVAR, 0);
    stream.SetPosition(0);
    other.Classes.LoadFromStream(stream);
    ASSERT_EQ(other.Classes.Count(), 3);
    EXPECT_EQ(other.Classes.GetRecord(1)->Name, "A");
    EXPECT_EQ(other.Classes.GetRecord(2)->AncestorName, "A");
    EXPECT_EQ(other.Classes.FindClass(a->ClassID)->MemberList.GetMemberID("x", false), field);

    TMemoryStream empty;
    // A first position past the last is an empty range: no record is written, yet the stream still
    // gets its 8 bytes.
    List.SaveToStream(empty, 3, 2);
    EXPECT_EQ(empty.Size(), 8);
    TMemoryStream truncated;
    SaveInteger(0, truncated);
    // The stream ends right after this large number with no record data behind it, so loading has
    // to throw instead of returning.
    SaveInteger(100000, truncated);
    truncated.SetPosition(0);
    EXPECT_THROW(other.Classes.LoadFromStream(truncated), TZOVOrovuzFailure);
}

// TPoint gets one member of each sort, so each section of its dump has a line, while TBase shows
// the sections empty.
TEST_F(ClassList, DumpListsEveryRecordLineByLine) {
    TVOVClassRec* base = Engine.Class("TBase");
    TVOVClassRec* point = Engine.Class("TPoint", "TBase");
    // Without these two links the dump has no Ancestor and Owner lines, as the expected text for
    // TBase shows.
    point->Ancestor = base;
    point->OwnerRec = List.GetRecord(0);
    TVOVMemberRec* x = point->AddField(Engine.Symbol("x", KindVAR, point->ClassID), ModifierBit(modSTATIC));
    x->InitPos = 12;
    point->AddMethod(Engine.Routine("Move", point->ClassID), 0);
    const std::int32_t getter = Engine.Routine("GetLen", point->ClassID);
    TVOVMemberRec* len = point->AddProperty(Engine.Symbol("Len", KindPROP, point->ClassID), 0);
    len->ReadID = getter;
    // With id 0 there is no symbol to name the property, yet the dump still prints Tag.
    point->AddMember(Engine.Names.Add("Tag"), 0, KindPROP, 0, true)->IsPublished = true;
    // No symbol name is known for id -4, so the expected line shows the id and static but not
    // Inner.
    point->AddMember(Engine.Names.Add("Inner"), -4, KindTYPE, ModifierBit(modSTATIC), true);

    std::vector<std::string> lines;
    std::istringstream in(List.DumpText());
    // getline cuts at the newline and substr drops one more character, which fits lines that end
    // in CR LF.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
    // Ids are padded to four places, so two spaces before the number are right only while ids have
    // two digits, as they do here. Names in property lines are padded to ten, so a missing
    // accessor leaves ten blanks.
    const std::string b = std::to_string(base->ClassID), p = std::to_string(point->ClassID), blank(10, ' ');
    const std::vector<std::string> expected = {
        "", "NonameNamespace[  46]", std::string(35, '*'), "Fields:", "Methods:", "Properties:",
        "Nested classes:", "[  " + b + "]TBase", "[  " + p + "]TPoint", "",
        "TBase[  " + b + "]", std::string(35, '*'), "Fields:", "Methods:", "Properties:", "Nested classes:",
        "", "TPoint[  " + p + "]", std::string(35, '*'),
        "Ancestor: TBase[  " + b + "]", "Owner: NonameNamespace[  46]",
        "Fields:", "[  " + std::to_string(x->ID) + "]x Init: 12 static [SOURCE]",
        "Methods:", "[  " + std::to_string(point->MemberList.GetRecord(1)->ID) + "]Move [SOURCE]",
        "Properties:",
        "[  " + std::to_string(len->ID) + "]       Len ReadID = [  " + std::to_string(getter) + "]    GetLen WriteID = [   0]" + blank + " [SOURCE]",
        "[   0]       Tag ReadID = [   0]" + blank + " WriteID = [   0]" + blank,
        "Nested classes:", "[  -4] static",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
