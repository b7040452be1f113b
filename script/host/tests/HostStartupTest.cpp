/*
 * Exercises the definitions that host start-up puts into the global DefinitionList: first by
 * looking up records, aliases, interface methods and constants, then by comparing positions in the
 * list, and last by calling registered routines through their adaptors. The fixture starts the
 * engine base before the host definitions and stops them in reverse order, once per test. The
 * calling test builds raw argument arrays by hand, so it also owns the native blocks and texts it
 * allocates and has to release them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/StringList.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/DeclarationLists.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionList.h"
#include "script/host/HostStartup.h"

namespace {

class HostStartup : public ::testing::Test {
protected:
    HostStartup() {
        InitEngineBase();
        InitHostDefinitions();
    }
    ~HostStartup() override {
        FinishHostDefinitions();
        FinishEngineBase();
    }
    // Counts by comparing Owner pointers with the record's own definition, so a field of the same
    // name in another record is not counted. An unknown record name gives a null owner, and the
    // result is then the number of fields that have no owner.
    int RecordFields(const std::string& record) const {
        const TVOVDefinition* owner = DefinitionList->FindClassDefByName(record);
        int n = 0;
        for (int i = 0; i < DefinitionList->Count(); ++i) {
            const TVOVDefinition* d = DefinitionList->GetRecord(i);
            if (d && d->Kind == dkRecordField && d->Owner == owner) ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(HostStartup, RecordsAliasesInterfaceAndConstantsArePresent) {
    EXPECT_EQ(RecordFields("TGUID"), 11);
    EXPECT_EQ(RecordFields("TPoint"), 2);
    EXPECT_EQ(RecordFields("TRect"), 4);
    EXPECT_EQ(RecordFields("TSize"), 2);
    // 16 bytes over the four fields counted above makes 4 bytes a field.
    EXPECT_EQ(DefinitionList->FindClassDefByName("TRect")->RecordSize, 16);
    // The flag decides whether the lower-case spelling is found: dword gives Cardinal with true
    // and an empty string with false.
    EXPECT_EQ(FindTypeAlias("dword", true), "Cardinal");
    EXPECT_EQ(FindTypeAlias("dword", false), "");
    EXPECT_EQ(FindTypeAlias("TCLSID", false), "TGUID");
    EXPECT_EQ(FindTypeAlias("HRESULT", false), "INTEGER");
    const TVOVMethodDefinition* release = DefinitionList->FindMethod("IUnknown", "_Release");
    ASSERT_NE(release, nullptr);
    // IUnknown declares QueryInterface, _AddRef and _Release in that order, so an index of 3 means
    // that the numbering starts at 1.
    EXPECT_EQ(release->IntfMethodIndex, 3);
    const TVOVMethodDefinition* query = DefinitionList->FindMethod("IUnknown", "QueryInterface");
    // The first parameter is the 16-byte GUID. Index 2 lies past the two parameters and holds the
    // result type.
    EXPECT_EQ(query->ParamSizes[0], 16);
    EXPECT_EQ(query->ParamTypes[2], typeINTEGER);
    // The constant is stored as a signed 32-bit integer, so 0x80004001 has to be compared as
    // -2147467263.
    EXPECT_EQ(DefinitionList->Lookup("E_NOTIMPL", dkConstant, nullptr)->Value.VInteger,
              static_cast<std::int32_t>(0x80004001u));
    EXPECT_EQ(DefinitionList->Lookup("varInt64", dkConstant, nullptr)->Value.VInteger, 20);
    EXPECT_EQ(DefinitionList->Lookup("null", dkConstant, nullptr)->Value.Type(), varEmpty);
}

namespace {

// Position of the first definition of that name and kind.
int PositionOf(const std::string& name, TVOVDefKind kind) {
    for (int i = 0; i < DefinitionList->Count(); ++i)
        if (const TVOVDefinition* d = DefinitionList->GetRecord(i); d && d->Kind == kind && d->Name == name) return i;
    return -1;
}

}  // namespace

TEST_F(HostStartup, StepsRegisterInTheirOrder) {
    // Landmarks of the start-up steps, listed in the order in which they must appear in the list.
    // Adding a step or moving one means adapting this table.
    const std::pair<const char*, TVOVDefKind> order[] = {
        {"TRect", dkClass},       {"TObject", dkClass}, {"GetInterface", dkMethod}, {"IUnknown", dkClass},
        {"VovArray", dkMethod},   {"isVBArray", dkMethod}, {"TVOVDelegate", dkClass}, {"TVOVError", dkClass},
        {"TVOVArray", dkClass},   {"_Put", dkMethod},   {"null", dkConstant},       {"varInt64", dkConstant},
        {"Format", dkMethod},     {"IntfRefCount", dkMethod}};
    int last = -1;
    for (const auto& [name, kind] : order) {
        const int position = PositionOf(name, kind);
        // A missing definition gives -1, which fails even for the first entry because last also
        // starts at -1.
        EXPECT_GT(position, last) << name;
        last = position;
    }
    EXPECT_EQ(DefinitionList->FindClassDef(&TVOVArray::StaticClass())->ClassKind, ckArray);
    for (const char* name : {"Create", "ClassInfo", "ClassName", "ClassParent", "ClassType", "Destroy", "Free",
                             "InheritsFrom", "InstanceSize", "GetInterface"}) {
        const TVOVMethodDefinition* m = DefinitionList->FindMethod("TObject", name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_TRUE(m->Adaptor) << name;
        EXPECT_EQ(m->HostClass, &TObject::StaticClass());
    }
    // Two of the routines carry a Special mark besides their adaptor; Free shows that having an
    // adaptor does not imply one.
    EXPECT_EQ(DefinitionList->FindMethod("TObject", "ClassName")->Special, TVOVFrameworkRoutine::frClassName);
    EXPECT_EQ(DefinitionList->FindMethod("TObject", "ClassType")->Special, TVOVFrameworkRoutine::frClassType);
    EXPECT_EQ(DefinitionList->FindMethod("TObject", "Free")->Special, TVOVFrameworkRoutine::frNone);
    for (const char* name : {"Create", "Get", "Put", "ClearIndexes", "AddIndex", "_Get", "_Put"})
        EXPECT_TRUE(DefinitionList->FindMethod("TVOVArray", name)->Adaptor) << name;
    EXPECT_EQ(ArrayParamMethods->IndexOf("Format") >= 0, true);
}

TEST_F(HostStartup, FrameworkRoutinesRunThroughTheirAdaptors) {
    const auto method = [](const char* cls, const char* name) {
        return DefinitionList->FindMethod(cls, name)->Adaptor;
    };
    // InheritsFrom on a class, with a class argument.
    TClass ancestor = &TObject::StaticClass();
    bool inherits = false;
    // One slot per parameter, followed by a slot for the result. The result's address is also
    // handed to Invoke separately, and both point at the same variable.
    void* classArgs[] = {&ancestor, &inherits};
    const std::int32_t classTypes[] = {typeCLASSREF, typeBOOLEAN};
    // A class-level call has a null instance and names the class instead: TVOVArray is asked
    // whether it descends from TObject.
    method("TObject", "InheritsFrom").Invoke({nullptr, &TVOVArray::StaticClass(), classArgs, classTypes, &inherits});
    EXPECT_TRUE(inherits);

    // The array's constructor and element access with open arrays of integers.
    auto* bounds = static_cast<std::int32_t*>(AllocateDynamicArray(1, 4));
    // The value is an inclusive upper bound: 2 gives the elements 0, 1 and 2, hence the ElemCount
    // of 3 below.
    bounds[0] = 2;
    TObject* created = nullptr;
    void* createArgs[] = {&bounds, &created};
    const std::int32_t createTypes[] = {typeINTEGER, typeCLASS};
    method("TVOVArray", "Create").Invoke({nullptr, &TVOVArray::StaticClass(), createArgs, createTypes, &created});
    // Takes ownership of the object the constructor adaptor made, so it is deleted even when a
    // later assertion ends the test.
    std::unique_ptr<TVOVArray> array(dynamic_cast<TVOVArray*>(created));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->ElemCount, 3);
    Variant value("seven");
    void* putArgs[] = {&bounds, &value};
    const std::int32_t putTypes[] = {typeINTEGER, typeVARIANT};
    // The same block now serves as the index list, so the value goes to element 2, the last one.
    // Put has no result, hence the null at the end.
    method("TVOVArray", "Put").Invoke({array.get(), nullptr, putArgs, putTypes, nullptr});
    EXPECT_EQ(VarToText(array->Get(std::vector<std::int32_t>{2})), "seven");
    FreeDynamicArrayBlock(bounds);

    // Format with an array of const.
    auto* args = static_cast<std::byte*>(AllocateDynamicArray(2, 16));
    // Each element takes 16 bytes, so the second one starts at args + 16.
    PutVariantValue(nullptr, args, Variant(5), typeTVarRec);
    PutVariantValue(nullptr, args + 16, Variant("x"), typeTVarRec);
    char* format = NewNativeText<char>("%d-%s");
    char* text = nullptr;
    void* formatArgs[] = {&format, &args, &text};
    const std::int32_t formatTypes[] = {typeSTRING, typeTVarRec, typeSTRING};
    const auto* formatDef = static_cast<TVOVMethodDefinition*>(DefinitionList->Lookup("Format", dkMethod, nullptr));
    formatDef->Adaptor.Invoke({nullptr, nullptr, formatArgs, formatTypes, &text});
    EXPECT_EQ(NativeTextOf(text), "5-x");
    ReleaseNativeText(text);
    ReleaseNativeText(format);
    // The elements are TVarRec values, so the element type is named here, while the plain integer
    // block above was freed without one.
    EraseDynamicArray(nullptr, args, typeTVarRec);
}
