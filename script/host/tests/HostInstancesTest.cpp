// Instances of class records with their host members: fields bound by object name, record
// storage, host variables of structure and dynamic-array types, host objects and interface
// variables.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/TypeInfo.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/FieldList.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/tests/ClassEngineStandIn.h"
#include "script/host/DefinitionListView.h"
#include "script/engine/Code.h"
#include "script/engine/MethodBody.h"
#include "script/host/FieldVariables.h"
#include "script/host/HostCalls.h"
#include "script/host/tests/HostFixture.h"

namespace {

// Catch-all member routines: a read answers the name and its index arguments, a write records
// the name and the value (the last argument).
void ReadAny(TVOVMethodBody& body) {
    // The name comes first and each index follows after a colon: "colour" read with the index 3
    // gives "colour:3".
    std::string text = body.Name;
    for (int i = 0; i < body.ParamCount; ++i) text += ":" + body.GetParameter(i).GetAsString();
    body.Result->SetAsString(text);
}
// The catch-all routines are plain functions without an object of their own, so the last write is
// recorded in a global for the test to read.
std::string Written;
void WriteAny(TVOVMethodBody& body) {
    // Index arguments come before the value, so the value is found at ParamCount - 1 whatever
    // their number. Writing 7 to "size" records "size=7".
    Written = body.Name + "=" + body.GetParameter(body.ParamCount - 1).GetAsString();
}

class THostedThing : public TInterfacedObject {
    TESS_CLASS(THostedThing)
};

const TClassInfo& THostedThing::StaticClass() {
    static const TClassInfo info = ClassInfoOf<THostedThing>("THostedThing", &TObject::StaticClass());
    return info;
}

class HostInstances : public HostFixture {
protected:
    // The two members refer to each other. View is declared first and so made first, with a
    // reference to an Engine that does not exist yet; Engine then gets the address of the finished
    // View. Reversing the declarations would hand Engine the address of an unmade View.
    HostInstances() : View(List(), Engine), Engine(&View) { List().AddRTTIType(HResultInfo); }
    static constexpr TTypeInfo HResultInfo = IntegerTypeInfo("HRESULT");
    std::int32_t Index(const std::string& name) { return Engine.Names.Add(name); }
    // The symbol is created at the level of the class, so fields of the same name in different
    // classes stay apart.
    void Field(TVOVClassRec* c, const std::string& name) { c->AddField(Engine.Symbol(name, KindVAR, c->ClassID), 0); }
    Variant Read(TZOVOrovuzObject* o, const std::string& name) {
        Variant v;
        o->GetProperty(Index(name), 0, v);
        return v;
    }
    // The object a symbol holds.
    TZOVOrovuzObject* ObjectOf(std::int32_t id) {
        Variant v;
        Engine.Symbols.GetVariant(id, v);
        return LiveScriptObject(v);
    }
    TVOVMemberRec* RootMember(const std::string& name) {
        // Record 0 holds the top-level definitions, those registered without an owning class.
        return Engine.Classes.GetRecord(0)->MemberList.GetMemberRec(name, false);
    }
    TVOVDefinitionListView View;
    TClassEngineStandIn Engine;
};

}  // namespace

TEST_F(HostInstances, FieldsRegisteredByObjectNameLiveInHostMemory) {
    TVOVClassRec* base = Engine.Class("A");
    Field(base, "g");
    TVOVClassRec* derived = Engine.Class("T", "A");
    // The ancestor pointer is set by hand, in addition to the name passed above, so that instances
    // of T also have the field g.
    derived->Ancestor = base;
    Field(derived, "f");
    std::int32_t f = 5;
    std::int32_t g = 7;
    // Object, class and field names are given in another case than the script's "Obj", "T" and
    // "f"; the binding has to match them regardless.
    AddFieldVariable(Engine.FieldList(), "obj", "t", "F", "Integer", &f);
    AddFieldVariable(Engine.FieldList(), "OBJ", "T", "g", "Integer", &g);

    TZOVOrovuzObject* bound = derived->CreateScriptObject("Obj");
    EXPECT_EQ(Read(bound, "f").VInteger, 5);
    EXPECT_EQ(Read(bound, "g").VInteger, 7);  // declared by the ancestor, registered for T
    bound->PutProperty(Index("f"), Variant(9), 0);
    // The write went straight to the host's variable, not to a copy kept by the object.
    EXPECT_EQ(f, 9);

    // An object under an unregistered name has fields of its own: they start empty, and writing 1
    // to its f leaves the host's f at 9.
    TZOVOrovuzObject* other = derived->CreateScriptObject("other");
    EXPECT_EQ(Read(other, "f").Type(), varEmpty);
    other->PutProperty(Index("f"), Variant(1), 0);
    EXPECT_EQ(f, 9);
    // An instance of the ancestor under the same name: the registration names T, not A.
    EXPECT_EQ(Read(base->CreateScriptObject("obj"), "g").Type(), varEmpty);
}

TEST_F(HostInstances, HostRecordsGetStorageAndImportedClassesTheirNamedAncestor) {
    TVOVClassDefinition* pair = List().AddRecordType("TPair", 8, nullptr);
    pair->AddToScripter(Engine);
    TZOVOrovuzObject* instance = pair->FindClassRec(Engine)->CreateScriptObject("");
    ASSERT_NE(instance->ExtraPtr, nullptr);
    EXPECT_EQ(instance->ExtraPtrSize, 8);
    const char zeros[8] = {};
    EXPECT_EQ(std::memcmp(instance->ExtraPtr, zeros, 8), 0);

    TVOVClassDefinition* baseDef = List().AddClass1("TBase", nullptr, nullptr, nullptr, nullptr);
    TVOVClassDefinition* derivedDef = List().AddClass1("TDerived", nullptr, baseDef, nullptr, nullptr);
    baseDef->AddToScripter(Engine);
    derivedDef->AddToScripter(Engine);
    TVOVClassRec* derived = derivedDef->FindClassRec(Engine);
    // The class record has no ancestor pointer although the definition names TBase. The link has
    // to be found through the definition when an instance is made.
    ASSERT_EQ(derived->Ancestor, nullptr);
    // The field is added after both classes were registered, so finding it in the new TDerived
    // instance shows that the ancestor's fields are collected at creation.
    Field(baseDef->FindClassRec(Engine), "x");
    EXPECT_NE(derived->CreateScriptObject("")->PropertyList.FindProperty(Index("x"), Engine.Names), nullptr);
}

TEST_F(HostInstances, StructureAndDynamicArrayVariablesWorkOnHostMemory) {
    TVOVClassDefinition* point = List().AddRecordType("TPoint2", 8, nullptr);
    List().AddRecordField(point, "X", "Integer", 0);
    TVOVClassDefinition* ints = List().AddDynamicArrayType("TInts", "Integer", nullptr);
    // Two 32-bit numbers fill the 8 bytes that TPoint2 was registered with.
    std::int32_t origin[2] = {3, 4};
    auto* values = static_cast<std::int32_t*>(AllocateDynamicArray(2, 4));
    TVOVVariableDefinition* originDef = List().AddVariable("Origin", "TPoint2", origin, nullptr, nullptr);
    // For a dynamic array the address of the pointer variable is registered, whereas the record
    // above is registered by the address of its own data.
    TVOVVariableDefinition* valuesDef = List().AddVariable("Values", "TInts", &values, nullptr, nullptr);
    TVOVVariableDefinition* plainDef = List().AddVariable("Count", "Integer", origin, nullptr, nullptr);
    // The types go in before the variables declared with them, because each variable's object is
    // made from its type.
    for (TVOVDefinition* d : std::initializer_list<TVOVDefinition*>{point, ints, originDef, valuesDef, plainDef})
        d->AddToScripter(Engine);

    const TVOVMemberRec* originMember = RootMember("Origin");
    ASSERT_NE(originMember, nullptr);
    // A structure variable becomes an ordinary symbol holding an object, so its member has neither
    // the KindVAR kind nor a definition. The plain integer Count, checked further down, stays
    // bound to the host.
    EXPECT_EQ(originMember->Kind, 0);
    EXPECT_EQ(originMember->Definition, nullptr);
    EXPECT_EQ(Engine.Symbols.GetImported(originMember->ID), 1);
    TZOVOrovuzObject* originObject = ObjectOf(originMember->ID);
    ASSERT_NE(originObject, nullptr);
    EXPECT_EQ(originObject->ExtraPtr, static_cast<void*>(origin));
    // The object works directly on the test's array, so it must not free that memory. The same
    // mark protects the dynamic array's block.
    EXPECT_TRUE(originObject->DontFree);

    TZOVOrovuzObject* valuesObject = ObjectOf(RootMember("Values")->ID);
    ASSERT_NE(valuesObject, nullptr);
    EXPECT_EQ(valuesObject->ExtraPtr, static_cast<void*>(values));
    EXPECT_TRUE(valuesObject->DontFree);

    EXPECT_EQ(RootMember("Count")->Kind, KindVAR);
    // A negated index as the id refers to the definition in the shared list, where the value is
    // read and written.
    EXPECT_EQ(RootMember("Count")->ID, -plainDef->Index);
    Engine.ObjectList().Clear();  // the host's memory must survive its objects
    EXPECT_EQ(origin[1], 4);
    EXPECT_EQ(DynamicArrayLength(values), 2);
    // The block still belongs to the test after the objects are gone, so it is freed here, once.
    FreeDynamicArrayBlock(values);
}

TEST_F(HostInstances, HostObjectsAndInterfaceVariablesGetTheirScriptObjects) {
    const TGUID iid{0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    List().AddClass2(&THostedThing::StaticClass(), nullptr, nullptr, nullptr, ckClass)->AddToScripter(Engine);
    List().AddInterfaceType("IHosted", iid, "", TGUID(), nullptr)->AddToScripter(Engine);
    THostedThing thing;
    TVOVObjectDefinition* object = List().AddObject("Thing", &thing, nullptr, nullptr);
    object->AddToScripter(Engine);
    TZOVOrovuzObject* wrapper = LiveScriptObject(object->Value);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->Instance(), &thing);
    EXPECT_EQ(wrapper->RunStage, 0);
    const TVOVMemberRec* member = RootMember("Thing");
    // Adding the same definition again must change nothing: the member and the script object stay
    // the ones made the first time.
    object->AddToScripter(Engine);
    EXPECT_EQ(RootMember("Thing"), member);
    EXPECT_EQ(LiveScriptObject(object->Value), wrapper);

    IInterface* held = nullptr;
    TVOVInterfaceVarDefinition* intfVar = List().AddInterfaceVar("Held", &held, iid, nullptr, nullptr);
    intfVar->AddToScripter(Engine);
    TZOVOrovuzObject* intfObject = LiveScriptObject(intfVar->Value);
    ASSERT_NE(intfObject, nullptr);
    // The object keeps the address of the variable, not the interface in it, which is why it can
    // be made while `held` is still null.
    EXPECT_EQ(intfObject->IntfVar, static_cast<void*>(&held));
    EXPECT_EQ(intfObject->RunStage, 0);
    // The variable was declared by interface id alone; the id leads to the type registered with
    // the same one.
    EXPECT_EQ(intfObject->ClassRec->Name, "IHosted");
    intfVar->AddToScripter(Engine);
    EXPECT_EQ(LiveScriptObject(intfVar->Value), intfObject);
}

TEST_F(HostInstances, MembersAClassDoesNotOfferGoToItsCatchAllRoutines) {
    TVOVHostCalls calls(Engine.Code(), Engine, List());
    Engine.Code().HostCaller = &calls;
    TVOVClassDefinition* def =
        List().AddClass2(&THostedThing::StaticClass(), nullptr, &ReadAny, &WriteAny, ckClass);
    def->AddToScripter(Engine);
    TZOVOrovuzObject* object = def->FindClassRec(Engine)->CreateScriptObject("");
    Variant index(3);
    // The index is pushed before the read, and the 1 passed to GetProperty says how many arguments
    // are waiting on the stack.
    Engine.Code().Stack.Push(&index);
    Variant colour;
    object->GetProperty(Index("colour"), 1, colour);
    EXPECT_EQ(VarToText(colour), "colour:3");
    object->PutProperty(Index("size"), Variant(7), 0);
    EXPECT_EQ(Written, "size=7");
    EXPECT_EQ(def->GetProcDef->Name, "");  // the name is the routine's only during the call
    // Both the index of the read and the value of the write have been taken off the stack again.
    EXPECT_EQ(Engine.Code().Stack.Count(), 0);

    // The element routines of a dynamic-array type are its catch-all routines.
    TVOVClassDefinition* ints = List().AddDynamicArrayType("TInts", "Integer", nullptr);
    ints->AddToScripter(Engine);
    TZOVOrovuzObject* array = ints->FindClassRec(Engine)->CreateScriptObject("");
    auto* values = static_cast<std::int32_t*>(AllocateDynamicArray(2, 4));
    values[1] = 42;
    array->ExtraPtr = values;
    // The test allocated the block and frees it below, so the object must not free it too.
    array->DontFree = true;
    // The element number is passed as the property name and counts from 0, so "1" reaches
    // values[1].
    EXPECT_EQ(Read(array, "1").VInteger, 42);
    array->PutProperty(Index("0"), Variant(5), 0);
    EXPECT_EQ(values[0], 5);
    FreeDynamicArrayBlock(values);
    // The caller object is a local of this test and the engine outlives it, so the pointer is
    // cleared before the test ends.
    Engine.Code().HostCaller = nullptr;
}
