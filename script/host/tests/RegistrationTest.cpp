/*
 * Drives the registration functions one kind at a time and inspects the definitions they add:
 * owner, user data, parameter types and the library they came from. The functions return indexes
 * that later calls take as the owner, with -1 for the top level, so owners must be registered
 * before what they hold. Further tests cover repeated registration, checks made before anything is
 * added, the conversion of large constants, and the loading of import libraries. The host classes
 * and native functions at the top exist mainly to supply class information and addresses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/Operations.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/host/tests/HostFixture.h"

namespace {

class TRegisteredThing : public TObject {
    TESS_CLASS(TRegisteredThing)
public:
    std::int32_t Field = 0;
};
// The name contains Class without the type being a class reference, which is the case the retyping
// test needs.
class TThingClassHolder : public TObject {
    TESS_CLASS(TThingClassHolder)
};

// The information is built once and kept for the life of the program. Its address identifies the
// class, as in the FindClassDef lookup below, so it must never be a copy.
const TClassInfo& TRegisteredThing::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TRegisteredThing>("TRegisteredThing", &TObject::StaticClass());
    return info;
}
const TClassInfo& TThingClassHolder::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TThingClassHolder>("TThingClassHolder", &TObject::StaticClass());
    return info;
}

void Wrapper(TVOVMethodBody&) {}
// Registered for its address only. No test calls it through a definition, which is why headings
// with other signatures, such as Hold, can use it too.
extern "C" int NativeSum(int a, int b) { return a + b; }
std::int32_t HostCounter = 0;
constexpr const char* ColourNames[] = {"clRed", "clGreen"};
constexpr TTypeInfo ColourInfo = EnumTypeInfo("TRegColour", ColourNames);

using Registration = HostFixture;

// Registers one definition after another and checks each right after it was added. The user data
// values run from 1 to 18 in the order of the table, so a new row needs a number in the matching
// place of userData.
TEST_F(Registration, EachFunctionAddsItsKindUnderItsOwnerWithTheUserData) {
    const std::int32_t space = RegisterNamespace("Space", -1, 1);
    const std::int32_t thing = RegisterClassType(&TRegisteredThing::StaticClass(), space, 2);
    const std::int32_t record = RegisterRecordType("TRegRecord", 8, -1, 3);
    struct Case {
        const char* Owner;  // "" top level
        const char* Name;
        TVOVDefKind Kind;
        std::function<void()> Register;
    };
    const TClass cls = &TRegisteredThing::StaticClass();
    // The first three rows have an empty Register because their definitions were made above, where
    // their indexes were needed. Order counts in the rest: IReg comes before Go, which names its
    // interface by GUID alone.
    const Case cases[] = {
        {"", "Space", dkClass, [] {}},
        {"Space", "TRegisteredThing", dkClass, [] {}},
        {"", "TRegRecord", dkClass, [] {}},
        {"TRegRecord", "A", dkRecordField, [&] { RegisterRecordField(record, "A", "Integer", 0, 4); }},
        {"TRegisteredThing", "Sum", dkMethod, [&] { RegisterMethod(cls, "function Sum(a, b: Integer): Integer;", reinterpret_cast<void*>(&NativeSum), false, 5); }},
        {"TRegisteredThing", "Shim", dkMethod, [&] { RegisterMethod(cls, "function Shim: Integer;", reinterpret_cast<void*>(&NativeSum), true, 6); }},
        {"TRegisteredThing", "Read", dkMethod, [&] { RegisterStdMethod(cls, "Read", &Wrapper, 0, 7); }},
        {"TRegisteredThing", "Field", dkField, [&] { RegisterField(cls, "Field", "Integer", 8, 8); }},
        {"TRegisteredThing", "Value", dkProperty, [&] { RegisterProperty(cls, "property Value: Integer read Sum;", 9); }},
        {"Space", "Plus", dkMethod, [&] { RegisterRoutine("function Plus(a, b: Integer): Integer;", reinterpret_cast<void*>(&NativeSum), space, 10); }},
        {"Space", "Any", dkMethod, [&] { RegisterStdRoutine("Any", &Wrapper, -1, space, 11); }},
        {"", "Typed", dkMethod, [] { RegisterStdRoutineEx("Typed", &Wrapper, 1, {typeINTEGER, typeSTRING}, -1, 12); }},
        {"Space", "Answer", dkConstant, [&] { RegisterConstant("Answer", Variant(42), space, 13); }},
        {"", "Counter", dkVariable, [] { RegisterVariable("Counter", "Integer", &HostCounter, -1, 14); }},
        {"", "TRegBytes", dkClass, [] { RegisterDynamicArrayType("TRegBytes", "Byte", -1, 15); }},
        {"", "TRegColour", dkRTTIType, [] { RegisterRTTItype(ColourInfo, 16); }},
        {"", "IReg", dkClass, [] { RegisterInterfaceType("IReg", TGUID{1, 2, 3, {4}}, "", TGUID(), -1, 17); }},
        {"IReg", "Go", dkMethod, [] { RegisterInterfaceMethod(TGUID{1, 2, 3, {4}}, "procedure Go; stdcall;", 9, 18); }},
    };
    const std::int32_t userData[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Register();
        const TVOVDefinition* def = nullptr;
        // Searches from the end so that the newest definition of that name and kind is found. The
        // owner is not part of the search and is checked separately below.
        for (int p = List().Count() - 1; p >= 0 && !def; --p)
            if (TVOVDefinition* d = List().GetRecord(p); d && d->Name == c.Name && d->Kind == c.Kind) def = d;
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->Kind, c.Kind);
        EXPECT_EQ(def->Owner ? def->Owner->Name : "", c.Owner);
        EXPECT_EQ(def->UserData, static_cast<std::uint32_t>(userData[i++]));
    }
    EXPECT_EQ(thing, List().FindClassDef(cls)->Index);
    EXPECT_TRUE(List().FindMethod("TRegisteredThing", "Shim")->IsFake);
    // The method index is the one passed in, not a position worked out from the interface.
    EXPECT_EQ(List().FindMethod("IReg", "Go")->IntfMethodIndex, 9);
    const auto* typed = static_cast<TVOVMethodDefinition*>(List().Lookup("Typed", dkMethod, nullptr));
    // One parameter was declared, so the list holds its type and then the result's.
    EXPECT_EQ(typed->ParamTypes, (std::vector<std::int32_t>{typeINTEGER, typeSTRING}));
}

// Both have the same C++ signature, so their adaptors differ in nothing but the function behind
// them.
std::int32_t AdaptedSum(std::int32_t a, std::int32_t b) { return a + b; }
std::int32_t AdaptedProduct(std::int32_t a, std::int32_t b) { return a * b; }

TEST_F(Registration, RepeatedRegistrationsReuseTheirDefinition) {
    const std::int32_t space = RegisterNamespace("Space", -1, 0);
    EXPECT_EQ(RegisterNamespace("Space", -1, 0), space);
    // Taken after the namespace exists, so the counts below measure routines alone.
    const int before = List().Count();
    for (int run = 0; run < 3; ++run)
        RegisterRoutine("function Plus(a, b: Integer): Integer;", reinterpret_cast<void*>(&NativeSum), -1, run);
    EXPECT_EQ(List().Count(), before + 1);
    // The definition is reused but its user data is overwritten: the runs pass 0, 1 and 2, and 2
    // remains.
    EXPECT_EQ(List().Lookup("Plus", dkMethod, nullptr)->UserData, 2u);
    // The same heading and address under another owner make a separate definition.
    RegisterRoutine("function Plus(a, b: Integer): Integer;", reinterpret_cast<void*>(&NativeSum), space, 0);
    EXPECT_EQ(List().Count(), before + 2);
    // The same for a routine served by a typed adaptor; another adaptor under the heading is a new routine.
    for (int run = 0; run < 3; ++run)
        RegisterRoutine("function Twice(a, b: Integer): Integer;", MakeRoutineAdaptor<&AdaptedSum>(), -1, run);
    EXPECT_EQ(List().Count(), before + 3);
    EXPECT_EQ(List().Lookup("Twice", dkMethod, nullptr)->UserData, 2u);
    RegisterRoutine("function Twice(a, b: Integer): Integer;", MakeRoutineAdaptor<&AdaptedProduct>(), -1, 0);
    EXPECT_EQ(List().Count(), before + 4);
}

// The type list must hold one entry per parameter plus one for the result: 2 parameters need 3
// types, so {1, 8} is refused. With a count of -1, as for C, two types are accepted.
TEST_F(Registration, TypeCountsAreCheckedBeforeAnythingIsAdded) {
    struct Case {
        std::function<void()> Register;
        const char* Failure;  // "" when accepted
    };
    const TClass cls = &TRegisteredThing::StaticClass();
    RegisterClassType(cls, -1, 0);
    const Case cases[] = {
        {[] { RegisterStdRoutineEx("A", &Wrapper, 2, {1, 8, 12}, -1, 0); }, ""},
        {[] { RegisterStdRoutineEx("B", &Wrapper, 2, {1, 8}, -1, 0); }, "Incorrect type number in RegisterStdRoutineEx"},
        {[] { RegisterStdRoutineEx2("C", &Wrapper, -1, {1, 8}, {true, false}, -1, 0); }, ""},
        {[] { RegisterStdRoutineEx2("D", &Wrapper, 3, {1, 8}, {true, false}, -1, 0); }, "Incorrect type number in RegisterStdRoutineEx"},
        {[&] { RegisterStdMethodEx(cls, "E", &Wrapper, 0, {8}, 0); }, ""},
        {[&] { RegisterStdMethodEx(cls, "F", &Wrapper, 1, {8}, 0); }, "Incorrect type number in RegisterStdMethodEx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Failure);
        const int before = List().Count();
        // An empty text marks a row that must be accepted, so testing its first character is
        // enough.
        if (*c.Failure) {
            try {
                c.Register();
                ADD_FAILURE() << "accepted";
            } catch (const Exception& e) {
                EXPECT_EQ(std::string(e.what()), c.Failure);
            }
            // The count is unchanged, so the refusal happened before a definition was added.
            EXPECT_EQ(List().Count(), before);
        } else {
            c.Register();
            EXPECT_EQ(List().Count(), before + 1);
        }
    }
    // The count of -1 is kept as given and not replaced by a number derived from the types.
    const auto* c = static_cast<TVOVMethodDefinition*>(List().Lookup("C", dkMethod, nullptr));
    EXPECT_EQ(c->ParamCount, -1);
    EXPECT_EQ(c->ByRefs, (std::vector<bool>{true, false}));
}

TEST_F(Registration, Int64ConstantsBeyondThe32BitMagnitudeAreDoubles) {
    // The limit is on the magnitude, so it is symmetrical: -2147483647 stays an integer, while
    // -2147483648 becomes a double although it would fit in 32 bits. INT64_MIN has no positive
    // counterpart in 64 bits and checks that end of the range.
    const std::pair<std::int64_t, TVarType> cases[] = {
        {2147483647, varInteger}, {-2147483647, varInteger}, {-2147483648LL, varDouble},
        {2147483648LL, varDouble}, {INT64_MIN, varDouble}};
    for (const auto& [value, type] : cases) {
        RegisterInt64Constant("K", value, -1, 0);
        // Looked up anew in each round because K is registered repeatedly, and the lookup has to
        // give the latest value.
        const Variant& v = List().Lookup("K", dkConstant, nullptr)->Value;
        EXPECT_EQ(v.Type(), type) << value;
        if (type == varDouble) {
            // The doubles here are powers of two, up to 2^63 in magnitude, so they are represented
            // exactly and can be compared for equality.
            EXPECT_EQ(v.VDouble, static_cast<double>(value));
        }
    }
}

// Before the class is known, the parser judges by the name and takes H for a class reference.
// RegisterClassType then corrects the parameter in the existing definition, seen through the same
// pointer, and leaves N alone.
TEST_F(Registration, AClassNamedClassRetypesParametersRegisteredBefore) {
    RegisterRoutine("procedure Hold(H: TThingClassHolder; N: Integer);", reinterpret_cast<void*>(&NativeSum), -1, 0);
    const auto* hold = static_cast<TVOVMethodDefinition*>(List().Lookup("Hold", dkMethod, nullptr));
    EXPECT_EQ(hold->ParamTypes[0], typeCLASSREF);
    RegisterClassTypeEx(&TThingClassHolder::StaticClass(), nullptr, nullptr, -1, 0);
    EXPECT_EQ(hold->ParamTypes[0], typeCLASSREF);  // the Ex form does not apply the rule
    RegisterClassType(&TThingClassHolder::StaticClass(), -1, 0);
    EXPECT_EQ(hold->ParamTypes[0], typeCLASS);
    EXPECT_EQ(hold->ParamTypes[1], typeINTEGER);
}

TEST_F(Registration, CallContextAndUnitData) {
    TObject self;
    __Self = &self;
    EXPECT_EQ(_Self(), &self);
    // Cleared before the local object goes out of scope, so the global does not keep a dangling
    // pointer.
    __Self = nullptr;
    // Must run before the operator codes below are compared.
    InitRegistrationData();
    EXPECT_EQ(_OP_CALL, OP_CALL);
    EXPECT_EQ(_OP_PUT_PROPERTY, OP_PUT_PROPERTY);
    EXPECT_NE(_OP_PRINT, 0);
    EXPECT_EQ(vovVersion, 2.8);
    EXPECT_EQ(vovCompiledModuleVersion, 1);
}

TEST_F(Registration, ImportLibrariesMarkExactlyWhatTheyRegistered) {
    RegisterNamespace("Before", -1, 0);
    // A library that cannot be found gives 0 and no exception, unlike the failures in the next
    // test.
    EXPECT_EQ(LoadImportLibrary("no-such-import-library.dll"), 0);
    const std::int64_t handle = LoadImportLibrary(TESS_IMPORT_LIBRARY);
    ASSERT_NE(handle, 0);
    int marked = 0;
    for (int i = 0; i < List().Count(); ++i)
        if (const TVOVDefinition* d = List().GetRecord(i); d && d->LibHandle == handle) ++marked;
    // The import library registers four things: a namespace, a routine, a constant and a variable.
    // The namespace made beforehand by the host keeps the handle -1.
    EXPECT_EQ(marked, 4);
    EXPECT_EQ(List().LookupFullName("Before")->LibHandle, -1);
    const TVOVDefinition* add = List().LookupFullName("ImportSpace.ImportAdd");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->UserData, 12u);
    EXPECT_EQ(List().Lookup("ImportAnswer", dkConstant, nullptr)->Value.VInteger, 42);
    auto* counter = static_cast<TVOVVariableDefinition*>(List().Lookup("ImportCounter", dkVariable, nullptr));
    // Address points at the variable inside the library, so it is read before the library is
    // freed.
    EXPECT_EQ(*static_cast<std::int32_t*>(counter->Address), 7);
    FreeImportLibrary(handle);
}

TEST_F(Registration, ImportLibraryFailuresAreReported) {
    const int before = List().Count();
    try {
        LoadImportLibrary(TESS_TEST_LIBRARY);
        ADD_FAILURE() << "a library without the export was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  std::string("Import library ") + TESS_TEST_LIBRARY + " does not export RegisterDllProcs");
    }
    EXPECT_EQ(List().Count(), before);
    // This library registers valid entries first and an unreadable heading last. The exception
    // does not undo the earlier entries, so ImportAdd can still be found.
    EXPECT_THROW(LoadImportLibrary(TESS_IMPORT_LIBRARY_FAILING), Exception);
    const TVOVDefinition* add = List().LookupFullName("ImportSpace.ImportAdd");
    ASSERT_NE(add, nullptr);
    // The throwing load returned no handle, so the one stored in a surviving definition is used to
    // free the library.
    FreeImportLibrary(add->LibHandle);
}

}  // namespace
