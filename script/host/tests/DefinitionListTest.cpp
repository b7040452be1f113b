/*
 * Checks how the definition list stores, numbers, finds, replaces and removes what host code
 * registers, and how definitions read and write host memory. Two numbers must be kept apart
 * throughout: a definition's place in the list, which can be emptied and filled again, and its
 * Index, which a later definition in that place does not take over. Most tests work on the list of
 * the fixture; those that remove entries build a list of their own. Near the end the finders are
 * compared with plain scans over the same list, so a change to how they search has to keep the
 * scans' answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/FileStream.h"
#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/TypeInfo.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/SymbolTable.h"
#include "script/host/tests/HostFixture.h"

namespace {

using DefinitionListTest = HostFixture;

// Gives the message of the Exception that f raises, or "no failure" when it returns normally, so
// that a missing failure shows up as a differing text. Exceptions of other types pass through.
std::string FailureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no failure";
}

// The interface id that COM gives IUnknown; the other id only has to differ from it.
const TGUID IID_IUnknownTest{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const TGUID IID_IChild{7, 0, 0, {1}};

// Has an empty body because the test only registers it and never calls it.
void WrapperRoutine(TVOVMethodBody&) {}

}  // namespace

TEST_F(DefinitionListTest, NamespacesAndClassesAreFoundAgainByNameAndOwner) {
    TVOVClassDefinition* ns = List().AddNamespace("Graphics", nullptr);
    // The same name under the same owner gives the existing namespace; under another owner, as in
    // the next call, it makes a new one.
    EXPECT_EQ(List().AddNamespace("Graphics", nullptr), ns);
    TVOVClassDefinition* inner = List().AddNamespace("Graphics", ns);
    EXPECT_NE(inner, ns);
    EXPECT_TRUE(HasModifier(ns->Modifiers, modSTATIC));
    TVOVClassDefinition* pen = List().AddClass1("TPen", ns, nullptr, nullptr, nullptr);
    // A class is recognised here whatever the case of its name and whatever owner is given. The
    // definition found keeps its first owner and ancestor: the null owner and the ancestor passed
    // now change nothing, as the next checks show.
    EXPECT_EQ(List().AddClass1("tpen", nullptr, inner, nullptr, nullptr), pen);
    EXPECT_EQ(pen->Owner, ns);
    EXPECT_EQ(pen->Ancestor, nullptr);
    EXPECT_EQ(pen->FullName(), "Graphics.TPen");
    EXPECT_EQ(List().LookupFullName("Graphics.Graphics"), inner);
    EXPECT_EQ(List().Lookup("TPen", dkClass, ns), pen);
    // Lookup, unlike AddClass1, tells upper from lower case.
    EXPECT_EQ(List().Lookup("TPEN", dkClass, ns), nullptr);
}

TEST_F(DefinitionListTest, FrameworkClassesBringTheirMissingAncestorsFirst) {
    TVOVClassDefinition* component = List().AddClass2(&TComponent::StaticClass(), nullptr, nullptr, nullptr, ckClass);
    // Registering one class made three entries, the root of its ancestry first, so an ancestor has
    // a lower Index than its descendants.
    ASSERT_EQ(List().Count(), 3);
    EXPECT_EQ(List().GetRecord(0)->Name, "TObject");
    EXPECT_EQ(List().GetRecord(1)->Name, "TPersistent");
    EXPECT_EQ(List().GetRecord(2), component);
    EXPECT_EQ(component->Index, 2);
    EXPECT_EQ(component->Ancestor, List().GetRecord(1));
    EXPECT_EQ(component->HostClass, &TComponent::StaticClass());
    EXPECT_EQ(List().AddClass2(&TComponent::StaticClass(), nullptr, nullptr, nullptr, ckClass), component);
    EXPECT_EQ(List().Count(), 3);
    EXPECT_EQ(List().FindClassDef(&TPersistent::StaticClass()), List().GetRecord(1));
    // Catch-all wrappers join a class registered before.
    List().AddClass2(&TComponent::StaticClass(), nullptr, WrapperRoutine, nullptr, ckClass);
    // The wrapper is kept as a method definition of its own with ParamCount -1, and the class
    // registered earlier takes it on instead of being added again.
    ASSERT_NE(component->GetProcDef, nullptr);
    EXPECT_EQ(static_cast<TVOVMethodDefinition*>(component->GetProcDef)->ParamCount, -1);
}

TEST_F(DefinitionListTest, ConstantsChangeInPlaceWithinTheirOwner) {
    TVOVClassDefinition* ns = List().AddNamespace("NS", nullptr);
    TVOVConstantDefinition* top = List().AddConstant("Limit", Variant(1), nullptr, true, ckNone, nullptr);
    // Registering the name again under the same owner changes the value in the existing
    // definition, so pointers to it stay valid. Under another owner the same name is a separate
    // constant, which makes two positions in all.
    EXPECT_EQ(List().AddConstant("Limit", Variant(2), nullptr, true, ckNone, nullptr), top);
    EXPECT_EQ(top->Value.VInteger, 2);
    EXPECT_NE(List().AddConstant("Limit", Variant(3), ns, true, ckNone, nullptr), top);
    EXPECT_EQ(List().ConstantPositions.Count(), 2);
    EXPECT_EQ(top->TypeId, typeINTEGER);
    EXPECT_EQ(top->TypeName, "INTEGER");
    // A Single is set up by hand to show a value whose type gets no type id: the constant is still
    // registered, but with TypeId 0 and an empty type name.
    Variant half;
    half.VType = varSingle;
    half.VSingle = 0.5f;
    TVOVConstantDefinition* single = List().AddConstant("Half", half, nullptr, true, ckNone, nullptr);
    EXPECT_EQ(single->TypeId, 0);
    EXPECT_EQ(single->TypeName, "");
}

TEST_F(DefinitionListTest, EmptiedPlacesAreRefilledWithNewIndexes) {
    // The places first hold A, B and NS with the Indexes 0, 1 and 2. Once A is removed, C goes
    // into place 0 but gets Index 3, so the list then reads 3, 1, 2 by Index.
    TVOVDefinitionList local(false);
    local.AddConstant("A", Variant(1), nullptr, true, ckNone, nullptr);
    local.AddConstant("B", Variant(2), nullptr, true, ckNone, nullptr);
    local.AddNamespace("NS", nullptr);
    EXPECT_EQ(local.FindRecordByIndex(0), local.GetRecord(0));  // found at its place just before it goes
    // The caller's memo is only a hint about where to look. It may be unset, out of date or past
    // the end, and the finder must check it before it trusts it.
    int memo = -1;  // a caller's own memo of the place it found last
    EXPECT_EQ(local.FindRecordByIndex(0, memo), local.GetRecord(0));
    EXPECT_EQ(memo, 0);
    // Removal leaves a null at the place and does not close the gap, so code that walks the list
    // has to allow for empty places.
    local.Unregister("A", dkConstant, nullptr);
    EXPECT_EQ(local.GetRecord(0), nullptr);
    EXPECT_EQ(local.FindRecordByIndex(0), nullptr);
    EXPECT_EQ(local.FindRecordByIndex(0, memo), nullptr);
    EXPECT_EQ(local.ConstantPositions.Count(), 1);
    TVOVConstantDefinition* c = local.AddConstant("C", Variant(3), nullptr, true, ckNone, nullptr);
    EXPECT_EQ(local.GetRecord(0), c);
    EXPECT_EQ(c->Index, 3);
    // Index 0 is not given out again, so an old Index cannot reach the definition that now stands
    // in its place.
    EXPECT_EQ(local.FindRecordByIndex(0), nullptr);
    EXPECT_EQ(local.FindRecordByIndex(0, memo), nullptr);  // the remembered place holds another Index now
    EXPECT_EQ(local.FindRecordByIndex(3, memo), c);
    // Far past the end of a list of three. The finder still has to find Index 2 and put the memo
    // right.
    int beyond = 99;
    EXPECT_EQ(local.FindRecordByIndex(2, beyond)->Index, 2);
    EXPECT_EQ(beyond, 2);
    // The Indexes no longer follow the order of the places, so the search cannot count on a sorted
    // list.
    for (std::int32_t index : {1, 2, 3}) EXPECT_EQ(local.GetRecordByIndex(index)->Index, index);
    // GetRecordByIndex raises for an unknown Index, where FindRecordByIndex answers null.
    EXPECT_EQ(FailureOf([&] { local.GetRecordByIndex(0); }), "Property is not found");
    EXPECT_EQ(FailureOf([&] { local.GetRecordByIndex(99); }), "Property is not found");
    EXPECT_EQ(local.Lookup("C", dkConstant, nullptr), c);
    local.UnregisterAll(dkConstant, nullptr);
    // Unlike Unregister above, UnregisterAll is expected to leave ConstantPositions at its two
    // entries.
    EXPECT_EQ(local.ConstantPositions.Count(), 2);
}

TEST_F(DefinitionListTest, EnumerationsFromTextRegisterEachValueTwice) {
    // The blanks around the name and before the closing bracket must not end up in the names.
    TVOVClassDefinition* e = List().AddEnumTypeByDef(" TMode = (mdRead, mdWrite = 4, mdBoth ) ");
    EXPECT_EQ(e->Name, "TMode");
    EXPECT_EQ(e->ClassKind, ckEnum);
    // A value written out does not move the running number: mdRead takes 0, mdWrite states 4, and
    // mdBoth goes on with 1, not with 5 as it would in C++.
    const std::pair<const char*, int> values[] = {{"mdRead", 0}, {"mdWrite", 4}, {"mdBoth", 1}};
    for (const auto& [name, value] : values) {
        // Each value is found both at the top level and under the enumeration, so three names make
        // the six constants counted below.
        for (TVOVDefinition* owner : {static_cast<TVOVDefinition*>(nullptr), static_cast<TVOVDefinition*>(e)}) {
            const TVOVDefinition* c = List().Lookup(name, dkConstant, owner);
            ASSERT_NE(c, nullptr) << name;
            EXPECT_EQ(c->Value.VInteger, value) << name;
            EXPECT_EQ(static_cast<const TVOVConstantDefinition*>(c)->ClassKind, ckEnum);
        }
    }
    EXPECT_EQ(List().ConstantPositions.Count(), 6);
}

TEST_F(DefinitionListTest, TypesFromTypeInformation) {
    // Static storage keeps these descriptions at the same address for the rest of the process;
    // FindRTTITypeDef is asked by address further down.
    static const char* const modeNames[] = {"mA", "mB"};
    static const TTypeInfo modes = EnumTypeInfo("TModes", modeNames);
    static const TTypeInfo modeSet = SetTypeInfo("TModeSet", modes);
    static const TTypeInfo stamp = FloatTypeInfo("tdatetime", TFloatType::ftDate);
    static const TTypeInfo handle = IntegerTypeInfo("HWND");
    TVOVRTTITypeDefinition* set = List().AddRTTIType(modeSet);
    EXPECT_EQ(List().AddRTTIType(modeSet), set);
    EXPECT_EQ(set->GetFinalType(), typeSET);
    // The enumeration was never registered by itself: adding the set type brought it in together
    // with its constants.
    ASSERT_NE(List().FindRTTITypeDef(&modes), nullptr);
    EXPECT_EQ(List().FindClassDefByName("TModes")->ClassKind, ckEnum);
    EXPECT_TRUE(List().FindClassDefByName("TModeSet")->IsSet);
    EXPECT_EQ(List().Lookup("mB", dkConstant, nullptr)->Value.VInteger, 1);
    EXPECT_EQ(List().AddRTTIType(stamp)->GetFinalType(), typeDOUBLE);
    List().AddRTTIType(handle);
    // Registering an integer type also makes its name an alias of INTEGER, which is found whatever
    // the case.
    EXPECT_EQ(FindTypeAlias("hwnd", true), "INTEGER");
    EXPECT_EQ(List().FindRTTITypeDefByName("hwnd")->Name, "HWND");
    int bits = 0;
    TVOVVariableDefinition* v = List().AddVariable("Modes", "TModeSet", &bits, nullptr, nullptr);
    // The variable gets its type id through the registered type name, so the set type has to be
    // known before the variable is added.
    EXPECT_EQ(v->TypeId, typeSET);
}

TEST_F(DefinitionListTest, DeclaredPropertiesFindAccessorsOfTheirOwnClassOnly) {
    List().AddClass2(&TComponent::StaticClass(), nullptr, nullptr, nullptr, ckClass);
    // This getter belongs to the ancestor on purpose: an accessor is looked for only in the class
    // that declares the property.
    List().AddMethod2(&TPersistent::StaticClass(), "function GetOwner: TPersistent;", nullptr);
    // Spelled differently from the declaration below, which shows that accessor names are matched
    // without regard to case.
    TVOVMethodDefinition* getter = List().AddMethod2(&TComponent::StaticClass(), "function getname: string;", nullptr);
    List().AddField(&TComponent::StaticClass(), "FTag", "Integer", 8);
    TVOVPropertyDefinition* name =
        List().AddProperty3(&TComponent::StaticClass(), "property Name: string read GetName write FTag;");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Name, "Name");
    EXPECT_EQ(name->ReadDef, getter);
    EXPECT_EQ(name->WriteDef, List().FindField("TCOMPONENT", "ftag"));
    EXPECT_EQ(name->PropTypeName, "string");
    TVOVPropertyDefinition* owner =
        List().AddProperty3(&TComponent::StaticClass(), "property Owner: TPersistent read GetOwner; default;");
    // The getter stands in TPersistent, so it is not found. The property is registered all the
    // same, without a read accessor.
    EXPECT_EQ(owner->ReadDef, nullptr);
    EXPECT_TRUE(HasModifier(owner->Modifiers, modDEFAULT));
    List().AddMethod2(&TComponent::StaticClass(), "function GetProc: TWndMethod;", nullptr);
    // Counted after the getter is added, so that the two declarations that follow, one answered
    // with null and one with an Exception, can be shown to add nothing.
    const int count = List().Count();
    EXPECT_EQ(List().AddProperty3(&TComponent::StaticClass(), "property WindowProc: TWndMethod read GetProc;"), nullptr);
    EXPECT_EQ(FailureOf([&] { List().AddProperty3(&TComponent::StaticClass(), "property X: Integer read 1;"); }),
              "Identifier expected");
    EXPECT_EQ(List().Count(), count);
}

TEST_F(DefinitionListTest, MethodsByHeadingAndTheirAccessorsByIndex) {
    TVOVMethodDefinition* m = List().AddMethod1("function Add(A, B: Integer): Integer; cdecl;", nullptr, nullptr, true);
    EXPECT_TRUE(HasModifier(m->Modifiers, modSTATIC));
    EXPECT_EQ(List().GetKind(m->Index), KindSUB);
    EXPECT_EQ(List().GetCount(m->Index), 2);
    // Parameters are numbered from 1, and A and B share the type written once after them.
    EXPECT_EQ(List().GetParamTypeName(m->Index, 1), "Integer");
    EXPECT_EQ(List().GetParamName(m->Index, 2), "B");
    // Position 3 is one past the two parameters. It does not fail but answers "X2" as the type
    // name and an empty parameter name.
    EXPECT_EQ(List().GetParamTypeName(m->Index, 3), "X2");
    EXPECT_EQ(List().GetParamName(m->Index, 3), "");
    EXPECT_EQ(List().GetTypeName(m->Index), "Integer");
    // Both bad headings raise, and the count must be the same afterwards, so a heading has to be
    // fully accepted before anything is stored.
    const int count = List().Count();
    EXPECT_EQ(FailureOf([&] { List().AddMethod1("function Add(A, B: Integer) Integer;", nullptr, nullptr, true); }),
              ": expected.");
    std::string many = "procedure Many(";
    // Builds 21 parameters; the last one, P20, closes the bracket instead of adding a separator.
    for (int i = 0; i < 21; ++i) many += "P" + std::to_string(i) + (i < 20 ? ": Integer; " : ": Integer);");
    EXPECT_EQ(FailureOf([&] { List().AddMethod1(many, nullptr, nullptr, true); }), "Too many parameters");
    EXPECT_EQ(List().Count(), count);
    TVOVClassDefinition* component = List().AddClass2(&TComponent::StaticClass(), nullptr, nullptr, nullptr, ckClass);
    TVOVMethodDefinition* fake = List().AddFakeMethod(&TComponent::StaticClass(), "constructor Create(AOwner: TComponent);", nullptr);
    EXPECT_TRUE(fake->IsFake);
    // Registering the constructor leaves the list ending in entries named TComponent and New, and
    // the second is found as a method of the class. One call can therefore add more than one
    // definition.
    const std::vector<std::string> names{List().GetRecord(List().Count() - 2)->Name, List().GetRecord(List().Count() - 1)->Name};
    EXPECT_EQ(names, (std::vector<std::string>{"TComponent", "New"}));
    EXPECT_EQ(List().FindMethod("tcomponent", "NEW")->Owner, component);
    // Nothing has been removed from this list, so place and Index still agree.
    EXPECT_EQ(List().GetRecord(List().Count() - 1)->Index, List().Count() - 1);
}

TEST_F(DefinitionListTest, InterfaceMethodsAreNumberedAfterTheirAncestors) {
    List().AddInterfaceType("IUnknown", IID_IUnknownTest, "", TGUID(), nullptr);
    const char* headers[] = {"function QueryInterface(const IID: TGUID; out Obj): HResult; stdcall;",
                             "function _AddRef: Integer; stdcall;", "function _Release: Integer; stdcall;"};
    int slot = 0;
    // The slots count from 1, as slot is raised before it is compared.
    for (const char* h : headers) EXPECT_EQ(List().AddMethod6(IID_IUnknownTest, h)->IntfMethodIndex, ++slot);
    TVOVClassDefinition* child = List().AddInterfaceType("IChild", IID_IChild, "IUnknown", IID_IUnknownTest, nullptr);
    EXPECT_EQ(child->Ancestor, List().FindInterfaceTypeDef(IID_IUnknownTest));
    // The ancestor's three methods hold the slots 1 to 3, so the child's first own method gets 4.
    // The ancestor's methods must therefore be registered before the child's.
    EXPECT_EQ(List().AddMethod6(IID_IChild, "procedure Run;")->IntfMethodIndex, 4);
    const int count = List().Count();
    // An id that was never registered raises before the method is added, so no method is left
    // without its interface.
    EXPECT_EQ(FailureOf([&] { List().AddMethod6(TGUID{9}, "procedure Lost;"); }), "Interface is not imported!");
    EXPECT_EQ(List().Count(), count);
    // Run is a procedure without a result, yet it becomes the read accessor of an Integer
    // property: the name decides here.
    TVOVPropertyDefinition* p = List().AddInterfaceProperty(IID_IChild, "property Count: Integer read Run;");
    EXPECT_EQ(p->ReadDef, List().FindMethod("IChild", "Run"));
}

TEST_F(DefinitionListTest, DumpWritesPositionAndLinePerEntry) {
    TVOVClassDefinition* ns = List().AddNamespace("NS", nullptr);
    List().AddClass1("TThing", ns, ns, nullptr, nullptr);
    List().AddMethod1("procedure Go;", nullptr, ns, false);
    List().AddConstant("Nothing", Variant(), ns, true, ckNone, nullptr);
    List().AddConstant("Two", Variant(2), nullptr, true, ckNone, nullptr);
    static const TTypeInfo handle = IntegerTypeInfo("HWND");
    List().AddRTTIType(handle);
    TVOVClassDefinition* rec = List().AddRecordType("TPoint", 8, nullptr);
    List().AddRecordField(rec, "X", "Integer", 0);
    // Only the field is added: the dump shows it at place 8, right after the record field, with
    // TComponent given by name and no entry for the class itself.
    List().AddField(&TComponent::StaticClass(), "FTag", "Integer", 8);
    int v = 0;
    List().AddVariable("Counter", "Integer", &v, nullptr, nullptr);
    List().AddObject("Main", nullptr, nullptr, nullptr);
    List().AddInterfaceVar("Intf", nullptr, TGUID(), nullptr, nullptr);
    List().AddProperty2(nullptr, "Size", nullptr, nullptr, false);
    const std::string file = ::testing::TempDir() + "DefinitionList.dmp";
    List().Dump(file);
    TStringList lines;
    lines.LoadFromFile(file);
    // Removed before the comparisons, so the file goes away even when one of them fails.
    std::remove(file.c_str());
    // Each definition takes two lines, its place and its description, so the thirteen entries make
    // 26 lines. Place and Index are equal only because nothing was removed from this list.
    const std::vector<std::string> expected = {
        "0", "Class =NS Ancestor =nil Index =0",
        "1", "Class =NS.TThing Ancestor =NS Index =1",
        "2", "Method =NS.Go Index =2",
        "3", "Constant =NS.Nothing Index =3 Value = Undefined",
        "4", "Constant =Two Index =4 Value =2",
        "5", "RTTIType =HWND Index =5",
        "6", "Class =TPoint Ancestor =nil Index =6",
        "7", "RecordField =X Type =Integer Offset =0 Index =7",
        "8", "Field =FTag Type =Integer Class =TComponent Offset =8 Index =8",
        "9", "Variable =Counter Index =9",
        "10", "Object =Main Index =10",
        "11", "InterfaceVar =Intf Index =11",
        "12", "Property =Size Index =12",
    };
    // Must stop the test when the counts differ, since the loop below would otherwise read past
    // the end of the expected lines.
    ASSERT_EQ(lines.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < lines.Count(); ++i) EXPECT_EQ(lines.Strings(i), expected[static_cast<std::size_t>(i)]) << i;
}

TEST_F(DefinitionListTest, HostMemoryIsReadAndWrittenThroughItsDefinitions) {
    struct TPointData {
        std::int32_t X, Y;
    } point{3, -4};
    TVOVClassDefinition* rec = List().AddRecordType("TPoint", 8, nullptr);
    // Y follows a four-byte X, which gives the offset 4 within the record's 8 bytes. The offset
    // has to match the host's real layout, since values are read and written straight at that
    // address.
    TVOVRecordFieldDefinition* y = List().AddRecordField(rec, "Y", "Integer", 4);
    EXPECT_EQ(y->TypeId, typeINTEGER);
    EXPECT_EQ(y->GetFieldValue(nullptr, &point).VInteger, -4);
    y->SetFieldValue(nullptr, &point, Variant(99));
    EXPECT_EQ(point.Y, 99);
    // A field whose type name is a registered record gets the record type id, even if that record
    // is the one it belongs to.
    EXPECT_EQ(List().AddRecordField(rec, "Where", "TPoint", 0)->TypeId, typeRECORD);
    std::int32_t counter = 7;
    TVOVVariableDefinition* v = List().AddVariable("Counter", "Integer", &counter, nullptr, nullptr);
    EXPECT_EQ(v->GetValue(nullptr).VInteger, 7);
    v->SetValue(nullptr, Variant(8));
    EXPECT_EQ(counter, 8);
    std::int32_t other = 1;
    // The same name under the same owner keeps the definition but moves it to the new address: it
    // now reads 1 from other, no longer 8 from counter.
    EXPECT_EQ(List().AddVariable("Counter", "Integer", &other, nullptr, nullptr), v);
    EXPECT_EQ(v->GetValue(nullptr).VInteger, 1);
}

TEST_F(DefinitionListTest, ACharacterArrayOfARecordIsATextThatStaysInItsBytes) {
    // Before and After stand guard on both sides of the array, so a write that goes one byte too
    // far shows up. With char members only there is no padding, and Digits begins at offset 1.
    struct TDigitsData {
        char Before = 'b';
        char Digits[4] = {'1', '2', '3', '4'};
        char After = 'a';
    } data;
    TVOVClassDefinition* rec = List().AddRecordType("TDigitsData", sizeof(TDigitsData), nullptr);
    TVOVRecordFieldDefinition* digits = List().AddRecordField(rec, "Digits", "Array [0..3] of char", 1);
    EXPECT_EQ(digits->CharCount, 4);
    EXPECT_EQ(VarToText(digits->GetFieldValue(nullptr, &data)), "1234") << "no null inside: the whole array";
    const struct {
        const char* Written;
        const char* Bytes;  // the array's four bytes afterwards, nulls as '.'
    } writes[] = {
        {"56", "56.."}, {"", "...."}, {"abcdef", "abcd"}, {"a\x82\xa0\x82\xa2", "a\x82\xa0."},
    };
    for (const auto& w : writes) {
        digits->SetFieldValue(nullptr, &data, Variant(std::string(w.Written)));
        std::string bytes(data.Digits, 4);
        std::replace(bytes.begin(), bytes.end(), '\0', '.');
        EXPECT_EQ(bytes, w.Bytes) << w.Written;
        EXPECT_EQ(data.Before, 'b');
        EXPECT_EQ(data.After, 'a');
    }
    // Reading ends at the first null, so the last text written comes back with its three bytes.
    EXPECT_EQ(VarToText(digits->GetFieldValue(nullptr, &data)), "a\x82\xa0");
    // Spellings that are no character array from 0 to a stated bound: another element type, a
    // lower bound of 1, a missing upper bound, and a plain String. They are still added as fields,
    // with CharCount 0.
    for (const char* other : {"array[0..3] of Byte", "array[1..3] of Char", "array[0..] of Char", "String"})
        EXPECT_EQ(List().AddRecordField(rec, "Other", other, 1)->CharCount, 0) << other;
}

namespace {

// The finders as the plain scans they stand for.
const TVOVDefinition* ScanLookup(const TVOVDefinitionList& list, const std::string& name, TVOVDefKind kind,
                                 const TVOVDefinition* owner) {
    // Answers the first match in the order of the given positions. A position may lead to an
    // emptied place, hence the test for null.
    const auto inPositions = [&](const TVOVIds& positions) -> const TVOVDefinition* {
        for (int i = 0; i < positions.Count(); ++i) {
            const TVOVDefinition* d = list.GetRecord(positions.GetID(i));
            if (d && d->Owner == owner && d->Name == name) return d;
        }
        return nullptr;
    };
    // Constants and classes are scanned in the order of their position lists, the other kinds by
    // place. The order matters as soon as more than one entry matches, because the first one is
    // the answer.
    if (kind == dkConstant) return inPositions(list.ConstantPositions);
    if (kind == dkClass) return inPositions(list.ClassPositions);
    for (int p = 0; p < list.Count(); ++p) {
        const TVOVDefinition* d = list.GetRecord(p);
        if (d && d->Kind == kind && d->Owner == owner && d->Name == name) return d;
    }
    return nullptr;
}

// Matches the owner by name and not by identity, both names without regard to case. Methods of the
// namespaces "a" and "A" are thus candidates for the same question, and the one at the lowest
// place wins.
const TVOVDefinition* ScanMember(const TVOVDefinitionList& list, TVOVDefKind kind, const std::string& className,
                                 const std::string& name) {
    for (int p = 0; p < list.Count(); ++p) {
        const TVOVDefinition* d = list.GetRecord(p);
        if (d && d->Kind == kind && d->Owner && SameText(d->Name, name) && SameText(d->Owner->Name, className)) return d;
    }
    return nullptr;
}

}  // namespace

TEST_F(DefinitionListTest, FindersAnswerAsTheScansWouldAfterRemovalsAndRefills) {
    TVOVDefinitionList local(false);
    // The null entry stands for the top level, so it takes part as an owner like the namespaces
    // added later.
    std::vector<TVOVClassDefinition*> owners{nullptr};
    // Pairs that differ only in case tell the case-sensitive finders from the others.
    const std::vector<std::string> names{"a", "A", "b", "Item", "ITEM", "x"};
    for (int round = 0; round < 6; ++round) {
        // Takes the parent from the middle of the list: rounds 0 and 1 add to the top level, 2 and
        // 3 to the first namespace, 4 and 5 to the second.
        owners.push_back(local.AddNamespace(names[static_cast<std::size_t>(round)], owners[static_cast<std::size_t>(round) / 2]));
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Shifts the owners from round to round, so the same name ends up under different
            // owners. In round 1 there are three owners, and i = 1 gives (1 + 1) % 3 = 2, the
            // newest namespace.
            TVOVDefinition* owner = owners[(i + static_cast<std::size_t>(round)) % owners.size()];
            const std::string& name = names[i];
            local.AddConstant(name, Variant(round), owner, true, ckNone, nullptr);
            static std::int32_t value = 0;
            local.AddVariable(name, "Integer", &value, owner, nullptr);
            local.AddMethod3(name, nullptr, 0, owner, false);
            // Classes carry the suffix 0 or 1 by turns, so from the third round on their names
            // come up again, with other owners.
            local.AddClass1(name + std::to_string(round % 2), owner, nullptr, nullptr, nullptr);
        }
        // Removing between the rounds leaves places for later additions to fill, so place order
        // and order of adding drift apart. Round 1, for example, takes away the constant "A" that
        // was just added to the newest namespace.
        local.Unregister(names[static_cast<std::size_t>(round)], round % 2 ? dkConstant : dkVariable, owners.back());
        local.Unregister("Item", dkVariable, nullptr);
    }
    for (const TVOVDefinition* owner : owners)
        for (const std::string& name : names)
            for (TVOVDefKind kind : {dkConstant, dkVariable, dkMethod, dkClass}) {
                // Compares addresses, so finding another entry of the same name fails as well.
                // Where the scan finds nothing, the finder has to answer null too.
                EXPECT_EQ(local.Lookup(name, kind, owner), ScanLookup(local, name, kind, owner)) << name << kind;
                // Classes were registered only with a suffix, so this is the question that can
                // find them.
                EXPECT_EQ(local.Lookup(name + "0", kind, owner), ScanLookup(local, name + "0", kind, owner));
            }
    for (const TVOVDefinition* owner : owners) {
        // FindMethod needs the name of an owner, which the top level does not have.
        if (!owner) continue;
        for (const std::string& name : names)
            EXPECT_EQ(local.FindMethod(owner->Name, name), ScanMember(local, dkMethod, owner->Name, name)) << name;
    }
    for (const std::string& name : names) {
        const TVOVDefinition* scan = nullptr;
        // Stops at the first match in the order of ClassPositions, ignoring case, which is the
        // entry FindClassDefByName has to choose.
        for (int i = 0; i < local.ClassPositions.Count() && !scan; ++i) {
            const TVOVDefinition* d = local.GetRecord(local.ClassPositions.GetID(i));
            if (d && d->Kind == dkClass && SameText(d->Name, name + "1")) scan = d;
        }
        EXPECT_EQ(local.FindClassDefByName(name + "1"), scan);
    }
}

// A page registers its objects again on every run: each registration takes the place the last
// one freed, so the list keeps its length, and only the first re-registration sizes the list of
// free places (to one place) for every later run.
TEST_F(DefinitionListTest, AnObjectRegisteredAgainEachRunTakesThePlaceItsLastRegistrationFreed) {
    TVOVDefinitionList local(false);
    local.AddConstant("Before", Variant(1), nullptr, true, ckNone, nullptr);
    TComponent page(nullptr);
    // Placed between two constants, so that filling place 1 again cannot be mistaken for adding at
    // the end.
    local.AddObject("Form1", &page, nullptr, nullptr);
    local.AddConstant("After", Variant(2), nullptr, true, ckNone, nullptr);
    const int count = local.Count();
    for (int run = 0; run < 5; ++run) {
        local.Unregister("Form1", dkObject, nullptr);
        // The place must be empty before the object is registered again, or the check that follows
        // would prove nothing about reuse.
        EXPECT_EQ(local.GetRecord(1), nullptr);
        const TVOVDefinition* again = local.AddObject("Form1", &page, nullptr, nullptr);
        EXPECT_EQ(local.GetRecord(1), again) << run;
        EXPECT_EQ(local.Count(), count) << run;
        EXPECT_EQ(local.Lookup("Form1", dkObject, nullptr), again);
    }
}
