#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"
#include "script/engine/EngineArrays.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptSets.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/ClassEngineStandIn.h"

namespace {

// Runs f and returns the message of the engine failure it raises. A call that does not fail yields
// a text that matches none of the expected messages, so a missing failure shows up as an ordinary
// mismatch. Exceptions of other types are not caught here and fail the test.
std::string FailureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const TZOVOrovuzFailure& e) {
        return e.what();
    }
    return "";
}

// A host member of a given kind: reads answer "host", writes are recorded.
class TMemberDefinition : public TVOVDefinition {
public:
    TMemberDefinition(TVOVDefKind kind, std::string name) : TVOVDefinition(nullptr, std::move(name), nullptr, kind) {}
    void ReadMember(TZOVOrovuzObject&, int, Variant& result) override { result = Variant("host"); }
    // The text form is kept, so a test can compare against a string whatever type was written.
    void WriteMember(TZOVOrovuzObject&, int, const Variant& value) override { Written = ToString(value); }
    Variant* MemberAddress(TZOVOrovuzObject&, int) override { return &Cell; }
    std::string Written;
    // MemberAddress hands out a pointer to this cell, so the definition has to outlive whoever
    // keeps that pointer.
    Variant Cell;
};

// GoogleTest constructs a fresh fixture for each test, so names, symbols, class records and
// objects held by the engine do not carry over from one test to the next.
class ObjectModel : public ::testing::Test {
protected:
    // Several tests make script arrays and expect each to have its wrapper object, so the array
    // class is registered before the body of a test runs.
    ObjectModel() { Engine.HostClass(&TVOVArray::StaticClass(), TVOVClassKind::ckArray); }
    // Add serves as look-up too: a name added before gives the same ID again. Spelling counts, so
    // "x" and "X" have different IDs, which the case-insensitive look-up test depends on.
    std::int32_t Index(const std::string& name) { return Engine.Names.Add(name); }
    // A member needs two entries: a symbol at the level of the class, which carries the type and a
    // value cell, and a member record in the class that refers to this symbol. Objects get a slot
    // for the member when they are created, so tests add fields before creating objects.
    TVOVMemberRec* Field(TVOVClassRec* c, const std::string& name, TVOVModifierList modifiers = 0, std::int32_t type = 0) {
        return c->AddField(Engine.Symbol(name, KindVAR, c->ClassID, type), modifiers);
    }
    // Pushes the indexes and then asks for the property, telling the object how many there are.
    // The count has to equal what was pushed, otherwise the object would take the wrong arguments
    // from the stack.
    Variant Read(TZOVOrovuzObject* o, const std::string& name, std::initializer_list<Variant> indexes = {}) {
        Engine.PushIndexes(indexes);
        Variant v;
        o->GetProperty(Index(name), static_cast<int>(indexes.size()), v);
        return v;
    }
    // The counterpart of Read. The new value is passed directly, and just the indexes go over the
    // argument stack.
    void Write(TZOVOrovuzObject* o, const std::string& name, const Variant& v, std::initializer_list<Variant> indexes = {}) {
        Engine.PushIndexes(indexes);
        o->PutProperty(Index(name), v, static_cast<int>(indexes.size()));
    }
    TClassEngineStandIn Engine;
};

// The field is stored under "x" in both classes and asked for as "X". The third argument of Class
// makes the second class case-insensitive, so only there does the look-up try again with the
// upper-case form of the names.
TEST_F(ObjectModel, FindPropertyFallsBackToUpperCaseOnlyInCaseInsensitiveClasses) {
    TVOVClassRec* strict = Engine.Class("TStrict");
    TVOVClassRec* loose = Engine.Class("TLoose", "", true);
    Field(strict, "x");
    Field(loose, "x");
    EXPECT_EQ(strict->CreateScriptObject("")->SafeGet(Index("X")), nullptr);
    EXPECT_NE(loose->CreateScriptObject("")->SafeGet(Index("X")), nullptr);
    // Get raises a failure where SafeGet answers null for the same missing member.
    EXPECT_EQ(FailureOf([&] { strict->CreateScriptObject("")->Get(Index("X")); }), "Property \"X\" not found");
    // The two spellings have IDs of their own but share one upper-case ID, which is what lets the
    // fallback compare names by number.
    EXPECT_EQ(Engine.Names.UpperCaseIndex(Index("Caption")), Engine.Names.UpperCaseIndex(Index("CAPTION")));
}

// An object is made with room for the slots of its members; slots added beyond it, and slots
// removed from it or from beyond it, leave every other slot at its address with its value.
TEST_F(ObjectModel, SlotsInAndBeyondTheObjectsRoomKeepTheirPlaces) {
    TVOVClassRec* c = Engine.Class("T");
    Field(c, "a");
    Field(c, "b");
    // The record has two members at this point, so the object is made with room for two slots; the
    // six slots created below lie beyond it.
    TZOVOrovuzObject* o = c->CreateScriptObject("");
    ASSERT_EQ(o->PropertyList.Count(), 2);
    // The addresses are noted before anything is deleted. The order matches the names array below,
    // so slots[i] belongs to names[i].
    std::vector<TVOVProperty*> slots{o->PropertyList.GetObject(Index("a")), o->PropertyList.GetObject(Index("b"))};
    for (const char* name : {"c", "d", "e", "f", "g", "h"})
        slots.push_back(o->CreateProperty(Index(name), &Undefined, nullptr));
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
    // Each slot gets its own position as its value, so a mixed-up slot is recognised by the number
    // read from it.
    for (int i = 0; i < 8; ++i) Write(o, names[i], Variant(i));
    // The generation number has to change when slots are removed, so that code which remembered a
    // position in the list can tell that it is out of date.
    const std::uint64_t generation = o->PropertyList.Generation();
    o->PropertyList.Delete(o->PropertyList.IndexOf(Index("a")));  // in the room
    o->PropertyList.Delete(o->PropertyList.IndexOf(Index("e")));  // beyond it
    EXPECT_NE(o->PropertyList.Generation(), generation);
    ASSERT_EQ(o->PropertyList.Count(), 6);
    EXPECT_EQ(o->PropertyList.IndexOf(Index("a")), -1);
    EXPECT_EQ(o->PropertyList.IndexOf(Index("e")), -1);
    // The positions left after removing 0 ("a") and 4 ("e"). Both the slot's address and its value
    // must be what they were before the removal.
    for (int i : {1, 2, 3, 5, 6, 7}) {
        EXPECT_EQ(o->PropertyList.GetObject(Index(names[i])), slots[static_cast<std::size_t>(i)]) << names[i];
        EXPECT_EQ(Read(o, names[i]).VInteger, i) << names[i];
    }
    // Positions close up although addresses stay: without "a" and "e", "b" moves from 1 to 0 and
    // "h" from 7 to 5. A caller may therefore keep a slot pointer across a removal, but not an
    // index.
    EXPECT_EQ(o->PropertyList.GetNameID(0), Index("b"));
    EXPECT_EQ(o->PropertyList.GetNameID(5), Index("h"));
    // Six records are left, so 5 is the last valid position and 6 is the first one refused.
    EXPECT_THROW(o->PropertyList.GetRecord(6), std::out_of_range);
    o->PropertyList.Clear();
    EXPECT_EQ(o->PropertyList.Count(), 0);
    // A name that was cleared can be used again, and the look-up must find the new slot and not a
    // leftover of the old one.
    TVOVProperty* again = o->CreateProperty(Index("a"), &Undefined, nullptr);
    EXPECT_EQ(o->PropertyList.GetObject(Index("a")), again);
}

TEST_F(ObjectModel, PlainSlotsWithIndexes) {
    TVOVClassRec* c = Engine.Class("T");
    Field(c, "s");
    Field(c, "a");
    Field(c, "v");
    Field(c, "o");
    TZOVOrovuzObject* inner = c->CreateScriptObject("");
    TZOVOrovuzObject* o = c->CreateScriptObject("");
    Write(o, "s", Variant("abc"));
    // The bound is the highest index, not the length: 2 gives elements 0, 1 and 2, which is why
    // index 2 is accepted and 3 is refused below.
    const std::int32_t bounds[] = {2};
    Write(o, "a", NewScriptArray(Engine, bounds));
    Variant variantArray;
    // This is a plain variant array, unlike the script array object in "a"; a slot has to index
    // both kinds with the same bounds.
    ArrayCreate(bounds, variantArray);
    Write(o, "v", variantArray);
    Write(o, "o", ScriptObjectToVariant(inner));

    // Characters of a text are counted from 1, while the arrays count from 0: index 2 of "abc" is
    // "b".
    EXPECT_EQ(ToString(Read(o, "s", {Variant(2)})), "b");
    // Writing to an index replaces one character with the first character of the new value: "abc"
    // with "xyz" at 1 becomes "xbc".
    Write(o, "s", Variant("xyz"), {Variant(1)});
    EXPECT_EQ(ToString(Read(o, "s")), "xbc");
    Write(o, "a", Variant(7), {Variant(2)});
    EXPECT_EQ(Read(o, "a", {Variant(2)}).VInteger, 7);
    Write(o, "v", Variant(8), {Variant(0)});
    EXPECT_EQ(Read(o, "v", {Variant(0)}).VInteger, 8);
    Write(o, "o", Variant("deep"), {Variant("s")});  // an object slot takes a member name first
    // Reading through the inner object itself shows that the slot refers to that object and does
    // not hold a copy.
    EXPECT_EQ(ToString(Read(inner, "s")), "deep");
    EXPECT_EQ(ToString(Read(o, "o", {Variant("s")})), "deep");

    // One failing access: the slot, the indexes to push and the message expected for both reading
    // and writing.
    struct Bad {
        const char* name;
        std::vector<Variant> indexes;
        const char* failure;
    };
    // The bad indexes sit just outside the valid ranges: 1 to 3 for the three-character text, 0 to
    // 2 for both arrays. One index too many gives a different message for a text than for an
    // array.
    const Bad cases[] = {
        {"s", {Variant(1), Variant(1)}, "Too many actual parameters"},
        {"s", {Variant(0)}, "Index out of range"},
        {"s", {Variant(4)}, "Index out of range"},
        {"a", {Variant(3)}, "Index out of range"},
        {"a", {Variant(-1)}, "Index out of range"},
        {"a", {Variant(0), Variant(0)}, "Too many parameters"},
        {"v", {Variant(3)}, "Index out of range"},
        {"nothing", {}, "Property \"nothing\" not found"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(std::string(b.name) + " " + b.failure);
        for (bool writing : {false, true}) {
            // The indexes are held in a vector here, so they are pushed one by one, in the same
            // order as a single call with a list would do.
            for (const Variant& v : b.indexes) Engine.PushIndexes({v});
            const int n = static_cast<int>(b.indexes.size());
            EXPECT_EQ(FailureOf([&] {
                          Variant r;
                          if (writing) o->PutProperty(Index(b.name), Variant("q"), n);
                          else o->GetProperty(Index(b.name), n, r);
                      }),
                      b.failure);
            // A call that fails may leave its indexes on the stack, and the next case would then
            // find the wrong arguments there.
            Engine.Arguments.Clear();
        }
    }
    EXPECT_EQ(ToString(Read(o, "s")), "xbc");  // failed writes changed nothing
    EXPECT_EQ(FailureOf([&] { Write(o, "s", Variant(""), {Variant(1)}); }), "Index out of range");
    // The comma expression pushes the index while the arguments are being evaluated and yields the
    // count 1. A single character of a text has no variant cell of its own, so asking for its
    // address is refused.
    EXPECT_EQ(FailureOf([&] { o->GetAddress(Index("s"), (Engine.PushIndexes({Variant(1)}), 1)); }),
              "Operator not applicable to this operand type");
}

TEST_F(ObjectModel, AccessorsImportedKindsAndDefaultProperty) {
    TVOVClassRec* c = Engine.Class("T");
    Field(c, "store");
    const std::int32_t getter = Engine.Routine("GetItem", c->ClassID);
    const std::int32_t setter = Engine.Routine("SetItem", c->ClassID);
    // The default modifier makes this the property that GetDefaultProperty uses when no name is
    // given.
    TVOVMemberRec* item = c->AddProperty(Engine.Symbol("Item", KindPROP, c->ClassID), ModifierBit(modDEFAULT));
    item->ReadID = getter;
    item->WriteID = setter;
    TVOVMemberRec* viaField = c->AddProperty(Engine.Symbol("Size", KindPROP, c->ClassID), 0);
    // An accessor ID can name a field instead of a routine. Record 0 is "store", the first member
    // added, so "Size" reads and writes that slot without calling anything.
    viaField->ReadID = viaField->WriteID = c->MemberList.GetRecord(0)->ID;
    TVOVMemberRec* broken = c->AddProperty(Engine.Symbol("Broken", KindPROP, c->ClassID), 0);
    // The symbol exists, but no member record was added for it, so the object has no slot to read
    // from.
    broken->ReadID = Engine.Symbol("missing", KindVAR, c->ClassID);

    TMemberDefinition constant(TVOVDefKind::dkConstant, "MaxCount"), property(TVOVDefKind::dkProperty, "Caption"),
        cls(TVOVDefKind::dkClass, "TInner"), object(TVOVDefKind::dkObject, "Form1");
    const std::pair<const char*, TVOVDefinition*> imported[] = {
        {"MaxCount", &constant}, {"Caption", &property}, {"TInner", &cls}, {"Form1", &object}};
    // Imported members are added with -1 where other members give a symbol ID; their behaviour
    // comes from the attached definition. The record keeps a pointer to it, so the definitions
    // must stay alive while the object is used.
    for (const auto& [name, def] : imported) c->AddMember(Index(name), -1, KindPROP, 0, true)->Definition = def;

    TZOVOrovuzObject* o = c->CreateScriptObject("");
    Engine.GetterResult = Variant(5);
    EXPECT_EQ(Read(o, "Item", {Variant(3)}).VInteger, 5);
    Write(o, "Item", Variant(9), {Variant(3)});
    // The calls are recorded in order, and the setter receives the index before the value: index
    // 3, then value 9.
    EXPECT_EQ(Engine.AccessorCalls, (std::vector<std::string>{"get GetItem 3", "set SetItem 3 9"}));
    Variant viaDefault;
    o->GetDefaultProperty(0, viaDefault);
    EXPECT_EQ(viaDefault.VInteger, 5);

    Write(o, "Size", Variant(4));
    EXPECT_EQ(Read(o, "store").VInteger, 4);
    // The message names the accessor that could not be found, not the property that was asked for.
    EXPECT_EQ(FailureOf([&] { Read(o, "Broken"); }), "Property \"missing\" not found");

    EXPECT_EQ(ToString(Read(o, "Caption")), "host");
    Write(o, "Caption", Variant("new"));
    EXPECT_EQ(property.Written, "new");
    EXPECT_EQ(ToString(Read(o, "MaxCount")), "host");
    EXPECT_EQ(FailureOf([&] { Write(o, "MaxCount", Variant(1)); }), "Cannot write read-only property MaxCount");
    // The kind of the definition decides: a property goes to the host both ways, a constant can
    // just be read, and a class is not readable as a member.
    EXPECT_EQ(FailureOf([&] { Read(o, "TInner"); }), "Property \"TInner\" not found");
    // A member of the object kind acts as a plain slot: 3 is stored and read back, and the
    // definition's "host" is not returned.
    Write(o, "Form1", Variant(3));
    EXPECT_EQ(Read(o, "Form1").VInteger, 3);

    TZOVOrovuzObject* plain = Engine.Class("TPlain")->CreateScriptObject("");
    EXPECT_EQ(FailureOf([&] {
                  Variant v;
                  plain->GetDefaultProperty(0, v);
              }),
              "Default property not found");
}

TEST_F(ObjectModel, StaticSlotsShareTheSymbolCellAcrossMemoryGrowth) {
    TVOVClassRec* c = Engine.Class("T");
    TVOVMemberRec* shared = Field(c, "count", ModifierBit(modSTATIC));
    TZOVOrovuzObject* a = c->CreateScriptObject("");
    TZOVOrovuzObject* b = c->CreateScriptObject("");
    Write(a, "count", Variant(1));
    // Adding 3000 values makes the symbol memory grow and move. A slot that held a raw address
    // from before the move would now read released memory.
    for (int i = 0; i < 3000; ++i) Engine.Symbols.AppVariant(Variant(i), true);  // the value memory moves
    EXPECT_EQ(Read(b, "count").VInteger, 1);
    // The symbol is read directly to show that the write through the object reached the shared
    // cell and not a copy in the slot.
    Variant v;
    Engine.Symbols.GetVariant(shared->ID, v);
    EXPECT_EQ(v.VInteger, 1);
    // The shared empty value serves as the starting value for slots, so a write that went into it
    // would change what other empty slots read.
    EXPECT_TRUE(IsUndefined(Undefined));
}

// Each kind of member enters a new object by its own rule: a field starts empty, a static field
// shares its symbol's cell, and a constant the host registered on the class starts with the
// constant's value. Several objects are made: each after the first takes the slots as planned.
TEST_F(ObjectModel, NewObjectsGiveEachKindOfMemberItsSlot) {
    TVOVClassRec* c = Engine.Class("T");
    Field(c, "f");
    TVOVMemberRec* shared = Field(c, "count", ModifierBit(modSTATIC));
    // The value is set before an object exists, so each object made below must find 3 in the
    // shared cell.
    Engine.Symbols.PutVariant(shared->ID, Variant(3));
    const std::int32_t limit = Engine.Symbol("Limit", KindCONST, c->ClassID);
    Engine.Symbols.PutVariant(limit, Variant(7));
    // The constant is added with its own symbol ID, from which a new object takes the value 7.
    c->AddMember(Index("Limit"), limit, KindCONST, 0, false);
    for (int made = 0; made < 3; ++made) {
        TZOVOrovuzObject* o = c->CreateScriptObject("");
        ASSERT_EQ(o->PropertyList.Count(), 3);
        EXPECT_TRUE(IsUndefined(o->PropertyList.GetObject(Index("f"))->Value));
        EXPECT_EQ(o->PropertyList.GetObject(Index("f"))->Owner, o);
        EXPECT_EQ(Read(o, "count").VInteger, 3);
        // The constant is checked in the slot's own Value field, as it is copied into the object.
        // The static field above is read through the property, since its value lives in the
        // symbol's cell.
        EXPECT_EQ(o->PropertyList.GetObject(Index("Limit"))->Value.VInteger, 7);
        EXPECT_EQ(Read(o, "Limit").VInteger, 7);
    }
}

// A slot keeps either a cell of its own elsewhere (a static member) or a host definition of its
// own (a host field): the one never takes the other's place.
TEST_F(ObjectModel, ASlotKeepsAHostCellOrAHostDefinitionNeverBoth) {
    TVOVClassRec* c = Engine.Class("T");
    Field(c, "f");
    TZOVOrovuzObject* o = c->CreateScriptObject("");
    TVOVProperty* field = o->PropertyList.GetObject(Index("f"));
    TMemberDefinition def(TVOVDefKind::dkVariable, "f");
    // An ordinary field accepts the definition. Its own cell stays the one PValue returns, yet
    // reading the property now goes to the host.
    field->SetOwnDefinition(&def);
    EXPECT_EQ(field->OwnDefinition(), &def);
    EXPECT_EQ(field->Definition(), &def);
    EXPECT_EQ(field->PValue(), &field->Value);
    EXPECT_EQ(ToString(Read(o, "f")), "host");

    // This record is built by hand and not added to the class, just to give the slot below the
    // static modifier.
    TVOVMemberRec unnamed(0, c);
    unnamed.Modifiers = ModifierBit(modSTATIC);
    Variant cell(5);
    TVOVProperty staticSlot(o, &cell, &unnamed);
    // The slot already refers to the outside cell, so the call leaves it unchanged: no definition
    // is stored and the value 5 stays reachable.
    staticSlot.SetOwnDefinition(&def);
    EXPECT_EQ(staticSlot.OwnDefinition(), nullptr);
    EXPECT_EQ(staticSlot.PValue(), &cell);
    EXPECT_EQ(staticSlot.PValue()->VInteger, 5);
}

TEST_F(ObjectModel, TextAndDeepCopyOfObjectsThatHoldThemselves) {
    TVOVClassRec* t = Engine.Class("T");
    Field(t, "n");
    Field(t, "s");
    TZOVOrovuzObject* o = t->CreateScriptObject("");
    Write(o, "n", Variant(1));
    Write(o, "s", Variant("a"));
    // The text lists the values of the slots in member order, without their names.
    EXPECT_EQ(ToStr(Engine, ScriptObjectToVariant(o)), "Object of T = {1,a}");
    EXPECT_EQ(ToStr(Engine, ScriptObjectToVariant(Engine.Class("E")->CreateScriptObject(""))), "Object of E = {}");

    TVOVClassRec* node = Engine.Class("TNode");
    Field(node, "self");
    // This field is declared with its own class as type. It is left unassigned, and its declared
    // type supplies the text printed for it.
    Field(node, "typed", 0, node->ClassID);
    TZOVOrovuzObject* loop = node->CreateScriptObject("");
    Write(loop, "self", ScriptObjectToVariant(loop));
    // A reference back to the object being printed becomes "...", which is what ends the
    // recursion.
    EXPECT_EQ(ToStr(Engine, ScriptObjectToVariant(loop)), "Object of TNode = {...,Object of TNode}");

    TZOVOrovuzObject* copy = loop->Duplicate();
    EXPECT_NE(copy, loop);
    // The copy's reference to itself leads to the copy. Pointing at the original would tie the two
    // together, and copying it anew each time would never end.
    EXPECT_EQ(LiveScriptObject(Read(copy, "self")), copy);
    EXPECT_EQ(LiveScriptObject(Read(loop, "self")), loop);

    TVOVClassRec* outer = Engine.Class("TOuter");
    Field(outer, "inner");
    TZOVOrovuzObject* source = outer->CreateScriptObject("");
    Write(source, "inner", ScriptObjectToVariant(o));
    TZOVOrovuzObject* deep = source->Duplicate();
    // Changes the inner object of the copy to 2; the original inner object must still hold 1, so
    // the copy went one level down.
    Write(LiveScriptObject(Read(deep, "inner")), "n", Variant(2));
    EXPECT_EQ(Read(o, "n").VInteger, 1);
}

TEST_F(ObjectModel, DeepCopyGivesAHeldDynamicArrayElementsOfItsOwn) {
    TVOVClassRec* texts = Engine.HostClass(nullptr, TVOVClassKind::ckDynamicArray, "TTexts");
    texts->ClassDef->ElemTypeId = typeSTRING;
    texts->ClassDef->ElemSize = 8;
    TZOVOrovuzObject* list = texts->CreateScriptObject("");
    // The object holds the address of the first element, with the array's header in front of it,
    // which is why the elements are read straight from ExtraPtr.
    list->ExtraPtr = VovArrayToDynamicArray(Engine.ArrayOf({Variant("x"), Variant("y")}), typeSTRING);
    list->ExtraPtrSize = -static_cast<std::int32_t>(sizeof(TVOVDynamicArrayHeader));
    TVOVClassRec* holder = Engine.Class("THolder");
    Field(holder, "list");
    TZOVOrovuzObject* source = holder->CreateScriptObject("");
    Write(source, "list", ScriptObjectToVariant(list));

    TZOVOrovuzObject* copy = LiveScriptObject(Read(source->Duplicate(), "list"));
    ASSERT_NE(copy, list);
    ASSERT_NE(copy->ExtraPtr, nullptr);
    // Sharing one block between the two objects would release it twice and let a change in one
    // show in the other.
    EXPECT_NE(copy->ExtraPtr, list->ExtraPtr);
    // Reads element i directly from memory. The step of 8 has to agree with the ElemSize set
    // above: element 1 starts at byte 8.
    const auto element = [&](TZOVOrovuzObject* o, int i) {
        Variant v;
        GetVariantValue(&Engine, static_cast<char*>(o->ExtraPtr) + 8 * i, typeSTRING, "", v);
        return ToString(v);
    };
    EXPECT_EQ(DynamicArrayLength(copy->ExtraPtr), 2);
    EXPECT_EQ(element(copy, 1), "y");
    // Both arrays release their texts when their objects go (ASan: each text freed once).
    PutVariantValue(&Engine, copy->ExtraPtr, Variant("changed"), typeSTRING);
    EXPECT_EQ(element(list, 0), "x");
}

// A stand-in for the script library's primitive wrappers.
class TBoxStandIn : public TZOVOrovuzObject {
public:
    using TZOVOrovuzObject::TZOVOrovuzObject;
    // Boxing stores the primitive through SetDefaultValue, and this hands it back, so the tests
    // can see which value and type reached the object.
    Variant DefaultValue() const override { return Primitive; }
    void SetDefaultValue(const Variant& v) override { Primitive = v; }
    Variant Primitive;
};

TEST_F(ObjectModel, BoxingNeedsTheClassReferencesAndTheRecords) {
    Variant boxed;
    // Neither the class references nor the records exist yet. Number is the class looked for
    // because 1.5 is a numeric value.
    EXPECT_EQ(FailureOf([&] { ToObject(Variant(1.5), Engine, boxed); }), "Class \"Number\" not found");
    // These references are global and not part of the fixture, so they are set back to null at the
    // end for the tests that follow.
    for (TZOVOrovuzObjectClass* slot : {&BooleanClass, &NumberClass, &StringClass, &DateClass, &FunctionClass})
        *slot = &ScriptObjectClassOf<TBoxStandIn>;
    // The references alone are not enough: a class record with the matching name must exist as
    // well.
    EXPECT_EQ(FailureOf([&] { ToObject(Variant(true), Engine, boxed); }), "Class \"Boolean\" not found");
    for (const char* name : {"Boolean", "Number", "String", "Date", "Function"}) Engine.Class(name);
    Engine.Classes.CreateClassObjects(0);
    ASSERT_NE(Engine.Classes.NumberClassRec, nullptr);

    TZOVOrovuzObject* fromText = Engine.Classes.CreateNumberObject(Variant("42"));
    // The text "42" is converted to the double 42.0, whereas the integer 42 further down keeps its
    // integer type.
    EXPECT_EQ(fromText->DefaultValue().VType, varDouble);
    EXPECT_EQ(fromText->DefaultValue().VDouble, 42.0);
    // Stage 1 marks the object as belonging to the run, so a reset of the run stage removes it.
    EXPECT_EQ(fromText->RunStage, 1);
    EXPECT_EQ(Engine.Classes.CreateNumberObject(Variant(42))->DefaultValue().VInteger, 42);
    ToObject(Variant("x"), Engine, boxed);
    EXPECT_TRUE(IsStringObject(boxed));
    EXPECT_EQ(ToString(VariantToScriptObject(boxed)->DefaultValue()), "x");
    ToObject(Variant(true), Engine, boxed);
    EXPECT_TRUE(IsBooleanObject(boxed));
    for (TZOVOrovuzObjectClass* slot : {&BooleanClass, &NumberClass, &StringClass, &DateClass, &FunctionClass})
        *slot = nullptr;
}

TEST_F(ObjectModel, ClassObjectsAndNamedRecords) {
    TVOVClassRec* base = Engine.Class("Object");
    TVOVClassRec* c = Engine.Class("T", "Object");
    TVOVMemberRec* counter = Field(c, "counter", ModifierBit(modSTATIC));
    Field(base, "shared", ModifierBit(modSTATIC));
    Field(c, "plain");
    // This pass creates the class objects and links the ancestors. The class object gets slots for
    // static members, so "plain" is left out.
    Engine.Classes.CreateClassObjects(0);
    EXPECT_EQ(c->Ancestor, base);
    EXPECT_EQ(Engine.Classes.ObjectClassRec, base);
    TZOVOrovuzObject* classObject = c->ClassObject;
    ASSERT_NE(classObject, nullptr);
    EXPECT_TRUE(classObject->IsClassObject);
    EXPECT_EQ(classObject->PropertyList.Count(), 1);  // the ancestor was not linked yet
    Variant value;
    // The symbol of the class holds its class object as a value, which is how a script reaches it
    // by the class name.
    Engine.Symbols.GetVariant(c->ClassID, value);
    EXPECT_EQ(LiveScriptObject(value), classObject);
    const int objects = Engine.ObjectList().Count();
    // Repeating the pass must not create a second set of objects; the existing class objects are
    // kept and completed.
    Engine.Classes.CreateClassObjects(0);
    EXPECT_EQ(Engine.ObjectList().Count(), objects);
    EXPECT_EQ(c->CreateClassObject(), classObject);
    // With the ancestor now linked, its static "shared" joins "counter", which raises the count
    // from 1 to 2.
    EXPECT_EQ(classObject->PropertyList.Count(), 2);
    Write(classObject, "counter", Variant(3));
    Engine.Symbols.GetVariant(counter->ID, value);
    EXPECT_EQ(value.VInteger, 3);
}

// A minimal reference-counted host class; it adds nothing of its own and serves to watch the
// count.
class TThing : public TInterfacedObject {
    TESS_CLASS(TThing)
};

const TClassInfo& TThing::StaticClass() {
    // The class information is built on the first call and then kept, so its address can serve as
    // the identity of the class.
    static const TClassInfo info = ClassInfoOf<TThing>("TThing", &TInterfacedObject::StaticClass());
    return info;
}

TEST_F(ObjectModel, WrappersOfInstancesClassesAndInterfaces) {
    // The count is taken before the three host objects below are made, so they alone may remain at
    // the end.
    const std::size_t liveBefore = LiveObjectCount();
    TComponent form(nullptr);
    TComponent owned(&form);
    TStringList unknown;
    Engine.HostClass(&TComponent::StaticClass());
    // TStringList itself is not registered, so this ancestor's record is the one its instance will
    // be wrapped with.
    TVOVClassRec* persistent = Engine.HostClass(&TPersistent::StaticClass());

    // The last argument chooses what happens when no class record fits: true raises a failure,
    // false gives a null result.
    TZOVOrovuzObject* first = DelphiInstanceToScriptObject(&form, Engine, true);
    const Variant firstValue = ScriptObjectToVariant(first);
    // Asking again must give the same wrapper, since the wrapper's identity stands for the
    // identity of the host instance.
    EXPECT_EQ(DelphiInstanceToScriptObject(&form, Engine, true), first);
    EXPECT_EQ(first->RunStage, 1);
    EXPECT_EQ(Engine.ObjectList().IndexOfDelphiObject(&form), Engine.ObjectList().Count() - 1);
    // Known only through its ancestor's record: the wrapper made so serves while the instance lives.
    TStrings* strings = &unknown;
    TZOVOrovuzObject* viaAncestor = DelphiInstanceToScriptObject(strings, Engine, true);
    EXPECT_EQ(viaAncestor->ClassRec, persistent);
    EXPECT_EQ(DelphiInstanceToScriptObject(strings, Engine, true), viaAncestor);
    TVOVClassList& list = Engine.Classes;
    // With this record gone, no registered class is left in the ancestry of the list, and the
    // wrapper made earlier no longer serves either.
    list.DeleteRecord(list.IndexOf(persistent->ClassID));
    EXPECT_EQ(DelphiInstanceToScriptObject(&unknown, Engine, false), nullptr);
    EXPECT_EQ(FailureOf([&] { DelphiInstanceToScriptObject(&unknown, Engine, true); }), "Class \"TStringList\" not imported");
    EXPECT_EQ(FailureOf([&] { WrapNewInstance(&unknown, Engine); }), "Class \"TStringList\" not imported");

    TZOVOrovuzObject* classWrapper = DelphiClassToScriptObject(&TComponent::StaticClass(), Engine);
    EXPECT_EQ(ToStr(Engine, ScriptObjectToVariant(classWrapper)), "Class of TComponent = {}");
    EXPECT_EQ(FailureOf([&] { DelphiClassToScriptObject(&TStringList::StaticClass(), Engine); }),
              "Class \"TStringList\" not imported");

    // The wrapper of the form was made with RunStage 1 and goes, while the form itself lives on
    // and can be wrapped again at once.
    Engine.ObjectList().ResetRunStage();
    EXPECT_FALSE(Engine.ObjectList().HasObject(firstValue));
    EXPECT_NE(DelphiInstanceToScriptObject(&form, Engine, true), nullptr);
    Engine.ObjectList().ResetCompileStage();
    EXPECT_EQ(Engine.ObjectList().Count(), 1);  // the class wrapper (RunStage 0)

    auto* thing = new TThing;
    IInterface* intf = thing;
    // The test holds a reference of its own. The count then shows what the wrapper does: 2 while
    // it exists, 1 after it is removed, and the release below drops the last one.
    intf->AddRef();
    // Without a registered interface class the result is null and no failure is raised, unlike for
    // classes.
    EXPECT_EQ(InterfaceToScriptObject(intf, Engine), nullptr);
    Engine.HostClass(nullptr, TVOVClassKind::ckInterface, "IThing");
    TZOVOrovuzObject* intfWrapper = InterfaceToScriptObject(intf, Engine);
    ASSERT_NE(intfWrapper, nullptr);
    EXPECT_EQ(IntfRefCount(intf), 2);
    Engine.ObjectList().RemoveObject(ScriptObjectToVariant(intfWrapper));
    EXPECT_EQ(IntfRefCount(intf), 1);
    intf->Release();

    Engine.ObjectList().Clear();
    EXPECT_EQ(LiveObjectCount(), liveBefore + 3);  // the host's form, component and list, never freed by the engine
}

TEST_F(ObjectModel, RemoveTailKeepsWhatIsStillHeld) {
    TComponent form(nullptr);
    // One component for each way of being held: by an owner, by a field, by an array element, by a
    // symbol, and one that is not held at all.
    TComponent owned(&form), byAField(nullptr), byAnElement(nullptr), bySymbol(nullptr), loose(nullptr);
    Engine.HostClass(&TComponent::StaticClass());
    TVOVClassRec* c = Engine.Class("T");
    Field(c, "f");
    TZOVOrovuzObject* holder = c->CreateScriptObject("");
    // The highest index is 0, so the array has exactly one element.
    const std::int32_t bounds[] = {0};
    Variant array = NewScriptArray(Engine, bounds);
    Variant keep = array;
    const std::int32_t variable = Engine.Symbol("v", KindVAR, Engine.Root());
    const std::int32_t arrayVariable = Engine.Symbol("arr", KindVAR, Engine.Root());
    Engine.Symbols.PutVariant(arrayVariable, keep);

    // The holder and the array already lie before this position, so just the wrappers made from
    // here on can be removed.
    const int from = Engine.ObjectList().Count();
    auto wrap = [&](TComponent& component) { return ScriptObjectToVariant(DelphiInstanceToScriptObject(&component, Engine, true)); };
    const Variant ownedWrapper = wrap(owned), fieldWrapper = wrap(byAField), elementWrapper = wrap(byAnElement),
                  symbolWrapper = wrap(bySymbol), looseWrapper = wrap(loose);
    Write(holder, "f", fieldWrapper);
    const std::int32_t zero[] = {0};
    // The array is reachable through the variable set above, so its element counts as held by a
    // live value.
    VovArrayOf(keep)->Put(zero, elementWrapper);
    Engine.Symbols.PutVariant(variable, symbolWrapper);

    Engine.ObjectList().RemoveTail(from, std::this_thread::get_id());
    TZOVOrovuzObjectList& objects = Engine.ObjectList();
    EXPECT_TRUE(objects.HasObject(ownedWrapper));
    EXPECT_TRUE(objects.HasObject(fieldWrapper));
    EXPECT_TRUE(objects.HasObject(elementWrapper));
    EXPECT_TRUE(objects.HasObject(symbolWrapper));
    // The local variant still refers to this wrapper, but variables of the host are not among the
    // holders that count.
    EXPECT_FALSE(objects.HasObject(looseWrapper));
}

// An array's own wrapper is not in the list's index of instances: a host handing the array back
// still gets that wrapper, a copy gets its own, and a new array at a freed one's address is not
// taken for it.
TEST_F(ObjectModel, AnArrayHandedBackByTheHostGetsItsOwnWrapper) {
    const std::int32_t bounds[] = {2};
    const Variant array = NewScriptArray(Engine, bounds);
    TVOVArray* instance = VovArrayOf(array);
    TZOVOrovuzObjectList& objects = Engine.ObjectList();
    // Taken with the first array in place, so the later counts are relative to it.
    const int count = objects.Count();
    EXPECT_EQ(DelphiInstanceToScriptObject(instance, Engine, true), VariantToScriptObject(array));
    EXPECT_EQ(objects.IndexOfDelphiObject(instance), count - 1);
    // The copy is an array instance of its own and comes with a new wrapper.
    const Variant copy = instance->Duplicate();
    TVOVArray* copied = VovArrayOf(copy);
    EXPECT_EQ(DelphiInstanceToScriptObject(copied, Engine, true), VariantToScriptObject(copy));
    EXPECT_EQ(DelphiInstanceToScriptObject(instance, Engine, true), VariantToScriptObject(array));
    // The copy accounts for the one extra object; handing the arrays back created no further
    // wrappers.
    EXPECT_EQ(objects.Count(), count + 1);

    objects.RemoveObject(array);
    // Several arrays are made so that one may well land at the address just freed. A leftover
    // entry for that address would then give the wrong wrapper.
    for (int i = 0; i < 8; ++i) {
        const Variant next = NewScriptArray(Engine, bounds);
        EXPECT_EQ(DelphiInstanceToScriptObject(VovArrayOf(next), Engine, true), VariantToScriptObject(next));
    }
    // The first array is gone while one copy and eight new arrays were added: count - 1 + 1 + 8.
    EXPECT_EQ(objects.Count(), count + 8);  // the copy and the new ones, the first array gone
}

// A look-up just before the object goes must not let a later one find it.
TEST_F(ObjectModel, AnObjectFoundJustBeforeItIsDestroyedIsNotFoundAfter) {
    TVOVClassRec* c = Engine.Class("TPoint", "", false);
    // The class is marked as a structure because the object is destroyed through RemoveStructure
    // below.
    c->ClassKind = TVOVClassKind::ckStructure;
    Field(c, "x");
    const Variant object = ScriptObjectToVariant(c->CreateScriptObject(""));
    ASSERT_NE(LiveScriptObject(object), nullptr);
    // The look-up is repeated so that it can be answered from what the first one remembered, which
    // is the state the removal has to invalidate.
    ASSERT_NE(LiveScriptObject(object), nullptr);
    Engine.ObjectList().RemoveStructure(object);
    EXPECT_EQ(LiveScriptObject(object), nullptr);
    EXPECT_EQ(FailureOf([&] { VariantToScriptObject(object); }), "Object has been destroyed");
}

TEST_F(ObjectModel, ADestroyedObjectFailsCleanlyThroughASecondVariable) {
    TVOVClassRec* c = Engine.Class("TPoint", "", false);
    c->ClassKind = TVOVClassKind::ckStructure;
    Field(c, "x");
    const Variant first = ScriptObjectToVariant(c->CreateScriptObject(""));
    // Copying the value copies the reference, so both variables name the same object.
    const Variant second = first;
    Engine.ObjectList().RemoveStructure(first);
    EXPECT_FALSE(Engine.ObjectList().HasObject(second));
    EXPECT_EQ(FailureOf([&] { VariantToScriptObject(second); }), "Object has been destroyed");
    // Printing and asking for an array tolerate the destroyed object and answer "nil" and null,
    // while converting and copying it raise a failure.
    EXPECT_EQ(ToStr(Engine, second), "nil");
    EXPECT_EQ(VovArrayOf(second), nullptr);
    Variant copy;
    EXPECT_EQ(FailureOf([&] { DuplicateObject(second, copy); }), "Object has been destroyed");
}

// A reset takes the run's objects whether they are all, most, few or none of the list: each one
// gone is found destroyed through a value met just before, each other one is found as before, in
// its place in the list, and a kept wrapper is still found by its instance.
TEST_F(ObjectModel, ARunStageResetTakesTheRunsObjectsAndKeepsTheOthers) {
    struct TCase {
        const char* Name;
        int Every;      // every Every-th object is the run's (1: all; 0: none) ...
        bool Inverted;  // ... or every one but those
    };
    const TCase cases[] = {{"all", 1, false}, {"none", 0, false}, {"few", 3, false}, {"most", 3, true}};
    TComponent kept(nullptr);
    Engine.HostClass(&TComponent::StaticClass());
    TVOVClassRec* c = Engine.Class("T");
    Field(c, "x");
    for (const TCase& k : cases) {
        // Each case starts from an empty list, which puts the wrapper at position 0 and the script
        // objects after it.
        Engine.ObjectList().Clear();
        TZOVOrovuzObject* wrapper = DelphiInstanceToScriptObject(&kept, Engine, true);
        // A new wrapper belongs to the run; stage 0 takes it out, so it has to survive the reset.
        wrapper->RunStage = 0;
        std::vector<Variant> values;
        std::vector<bool> runs;
        for (int i = 0; i < 60; ++i) {
            TZOVOrovuzObject* o = c->CreateScriptObject("");
            // Testing Every for 0 first avoids a division by zero in the "none" case. With 60
            // objects, "few" marks i = 0, 3, 6 and so on, 20 in all, and "most" marks the other
            // 40.
            const bool run = k.Every != 0 && (i % k.Every == 0) != k.Inverted;
            o->RunStage = run ? 1 : 0;
            values.push_back(ScriptObjectToVariant(o));
            runs.push_back(run);
            // Looks each object up just before the reset, so a remembered result could wrongly
            // outlive the object.
            ASSERT_EQ(LiveScriptObject(values.back()), o);
        }
        Engine.ObjectList().ResetRunStage();
        TZOVOrovuzObjectList& list = Engine.ObjectList();
        int place = 1;  // after the wrapper
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(list.HasObject(values[i]), !runs[i]) << k.Name << " " << i;
            EXPECT_EQ(LiveScriptObject(values[i]) == nullptr, runs[i]) << k.Name << " " << i;
            if (runs[i]) continue;
            ASSERT_LT(place, list.Count()) << k.Name;
            // The place moves on for survivors alone, which checks that they closed up without
            // changing their order.
            EXPECT_EQ(list.Get(place++), LiveScriptObject(values[i])) << k.Name << " " << i;
        }
        // Nothing may follow the last survivor, so the list holds exactly the wrapper and the kept
        // objects.
        EXPECT_EQ(place, list.Count()) << k.Name;
        EXPECT_EQ(list.FindScriptObject(&kept), wrapper) << k.Name;
        EXPECT_TRUE(list.HasObject(ScriptObjectToVariant(wrapper))) << k.Name;
    }
}

TEST_F(ObjectModel, CompileStageDropsScriptDelegatesOnly) {
    TVOVClassRec* delegates = Engine.HostClass(&TVOVDelegate::StaticClass());
    // Builds the wrapper by hand: an object from the class record, then the delegate and its host
    // class attached to it. The ID given to the delegate is what sets the two cases apart.
    auto wrapDelegate = [&](std::int32_t subID) {
        auto* delegate = new TVOVDelegate(&Engine, subID, 0);
        TZOVOrovuzObject* o = delegates->CreateScriptObject("");
        o->SetInstance(delegate);
        o->HostClass = &TVOVDelegate::StaticClass();
        return ScriptObjectToVariant(o);
    };
    // The delegate with ID -3 stands for a host routine and the one with ID 50 for a script
    // routine, whose code does not outlast a new compilation.
    const Variant host = wrapDelegate(-3), script = wrapDelegate(50);
    Engine.ObjectList().ResetCompileStage();
    // The object list holds the wrappers and the heap the delegates, so both are reset, and each
    // must drop the script one.
    Engine.CompileTimeHeap().ResetCompileStage();
    EXPECT_TRUE(Engine.ObjectList().HasObject(host));
    EXPECT_FALSE(Engine.ObjectList().HasObject(script));
    EXPECT_EQ(Engine.CompileTimeHeap().Count(), 1);
}

}  // namespace

namespace {

enum class TMode { mdOff, mdOn };
// The position in this table is the ordinal of the enumeration value, so the order must follow
// TMode: "true" is at 1, as mdOn is.
constexpr const char* ModeNames[] = {"false", "true"};
constexpr TTypeInfo ModeType = EnumTypeInfo("TMode", ModeNames);

// A host component with published properties of several kinds.
class TGadget : public TComponent {
    TESS_CLASS(TGadget)
public:
    explicit TGadget(TComponent* owner) : TComponent(owner) {}
    bool Visible = false;
    TMode Mode = TMode::mdOff;
    double Ratio = 0;
    std::string Caption;
};

const TClassInfo& TGadget::StaticClass() {
    // The table is static like the class information built from it, so it stays valid for as long
    // as that information is used. Each entry names the same field twice, once for reading and
    // once for writing.
    static const TPropInfo props[] = {
        Property<&TGadget::Visible, &TGadget::Visible>("Visible", TypeInfos::Boolean),
        Property<&TGadget::Mode, &TGadget::Mode>("Mode", ModeType),
        Property<&TGadget::Ratio, &TGadget::Ratio>("Ratio", TypeInfos::Double),
        Property<&TGadget::Caption, &TGadget::Caption>("Caption", TypeInfos::String),
    };
    static const TClassInfo info = ClassInfoOf<TGadget>("TGadget", &TComponent::StaticClass(), props);
    return info;
}

TEST_F(ObjectModel, PublishedPropertiesOfWrappedInstances) {
    TGadget form(nullptr);
    form.SetName("Form1");
    // The form owns the button, which makes the button reachable by its name as a member of the
    // form's wrapper.
    TGadget button(&form);
    button.SetName("BtnOk");
    TClassDefinitionStandIn gadget(7, &TGadget::StaticClass());
    TVOVDefinition* defs[] = {&gadget};
    // The class enters the engine through a list of definitions here, instead of through HostClass
    // as in the other tests.
    Engine.Classes.AddDefinitionList(defs);
    TZOVOrovuzObject* o = DelphiInstanceToScriptObject(&form, Engine, true);

    Write(o, "caption", Variant(12));  // a member of the class: the upper-case fallback finds it
    EXPECT_EQ(form.Caption, "12");
    // A text is matched against the names of the enumeration without regard to case, so "TRUE"
    // gives mdOn.
    Write(o, "Mode", Variant("TRUE"));
    EXPECT_EQ(form.Mode, TMode::mdOn);
    Write(o, "Mode", Variant("maybe"));  // names no value: nothing changes
    EXPECT_EQ(form.Mode, TMode::mdOn);
    Write(o, "Visible", Variant(true));
    EXPECT_TRUE(form.Visible);
    Write(o, "Ratio", Variant("2.5"));
    EXPECT_EQ(form.Ratio, 2.5);
    EXPECT_EQ(ToString(Read(o, "Visible")), "true");
    // Reading gives the ordinal of the enumeration value and not its name.
    EXPECT_EQ(Read(o, "Mode").VInteger, 1);
    EXPECT_EQ(Read(o, "Name").Text(), "Form1");

    EXPECT_TRUE(o->HasProperty("btnOK"));
    // The owned component is found although its name is spelled BtnOk, and it arrives wrapped as a
    // script object around the same instance.
    EXPECT_EQ(LiveScriptObject(Read(o, "btnOK"))->Instance(), &button);
    // An owned component can be read as a member but not assigned, and the failure on writing
    // names the class too.
    EXPECT_EQ(FailureOf([&] { Write(o, "btnOK", Variant(1)); }), "Property \"btnOK\" not found in TGadget");
    EXPECT_EQ(FailureOf([&] { Read(o, "Nothing"); }), "Property \"Nothing\" not found");
    EXPECT_FALSE(o->HasProperty("Nothing"));
}

}  // namespace
