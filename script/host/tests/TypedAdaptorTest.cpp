/*
 * Tests the adaptors that let script calls reach C++ functions, first when a heading is registered
 * and then when a call is made. At registration the declared parameters and result are compared
 * with the C++ signature, and a mismatch is refused with its reason. For a call, Invoke gets an
 * instance, a class, argument addresses, type codes and a result address, and converts between
 * native values and C++ types. The tests allocate the native texts themselves and release them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/base/Exception.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NativeStrings.h"
#include "script/host/tests/HostFixture.h"

namespace {

class TAdaptedThing : public TObject {
    TESS_CLASS(TAdaptedThing)
public:
    std::int32_t Total = 0;
    // Adds to a running total and returns it, so repeated calls show whether they reached the same
    // instance.
    std::int32_t Add(std::int32_t n) { return Total += n; }
};

const TClassInfo& TAdaptedThing::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TAdaptedThing>("TAdaptedThing", &TObject::StaticClass());
    return info;
}

std::string Repeat(const std::string& text, std::int32_t times) {
    std::string out;
    for (std::int32_t i = 0; i < times; ++i) out += text;
    return out;
}

void Twice(std::int32_t& n) { n *= 2; }

using TypedAdaptorTest = HostFixture;

TEST_F(TypedAdaptorTest, HeadingsAreCheckedAgainstTheCppSignature) {
    struct Case {
        const char* Header;
        TVOVTypedAdaptor Adaptor;
        const char* Why;  // "" when the heading fits
    };
    // Some pairs fit without being identical: Longint serves for a 32-bit integer and ShortString
    // for a std::string result. A reference parameter needs var in the heading. The receiver of a
    // method adaptor is not counted, so Add declares one parameter although the lambda takes two.
    const Case cases[] = {
        {"function Repeat(const S: string; N: Integer): string;", MakeRoutineAdaptor<&Repeat>(), ""},
        {"function Repeat(const S: string; N: Longint): ShortString;", MakeRoutineAdaptor<&Repeat>(), ""},
        {"function Repeat(const S: string): string;", MakeRoutineAdaptor<&Repeat>(), "1 parameters declared, 2 taken"},
        {"function Repeat(const S: string; N: Double): string;", MakeRoutineAdaptor<&Repeat>(),
         "parameter 2 declared DOUBLE"},
        {"procedure Repeat(const S: string; N: Integer);", MakeRoutineAdaptor<&Repeat>(), "no result declared"},
        {"procedure Twice(var N: Integer);", MakeRoutineAdaptor<&Twice>(), ""},
        {"procedure Twice(N: Integer);", MakeRoutineAdaptor<&Twice>(), "parameter 1 passed by value"},
        {"function Twice(var N: Integer): Integer;", MakeRoutineAdaptor<&Twice>(), "no result taken"},
        {"function Add(N: Integer): Integer;",
         MakeMethodAdaptor<[](TAdaptedThing* self, std::int32_t n) { return self->Add(n); }>(), ""},
        {"class function Parent: TClass;", MakeClassAdaptor<[](TClass cls) { return cls->Parent; }>(), ""},
        {"function Parent: Boolean;", MakeClassAdaptor<[](TClass cls) { return cls->Parent; }>(),
         "result declared BOOLEAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Header);
        const int before = List().Count();
        if (*c.Why) {
            try {
                RegisterAdapted(c.Header, c.Adaptor);
                ADD_FAILURE() << "accepted";
            } catch (const Exception& e) {
                EXPECT_EQ(std::string(e.what()), std::string("Adaptor does not fit ") + c.Header + ": " + c.Why);
            }
            // A refused heading leaves no definition behind.
            EXPECT_EQ(List().Count(), before);
        } else {
            const TVOVMethodDefinition* def = RegisterAdapted(c.Header, c.Adaptor);
            EXPECT_TRUE(def->Adaptor);
            // The adaptor replaces the native address, so a definition has an adaptor and no
            // Address.
            EXPECT_EQ(def->Address, nullptr);
        }
    }
}

TEST_F(TypedAdaptorTest, InvokeReadsNativeValuesAndWritesTheResult) {
    const TVOVTypedAdaptor repeat = MakeRoutineAdaptor<&Repeat>();
    char* text = NewNativeText<char>("ab");
    // Integer arguments lie in 64-bit slots here although their type is a 32-bit integer.
    std::int64_t times = 3;
    char* result = nullptr;
    // The result's address closes the list and is passed again as the last member of the call.
    void* args[] = {&text, &times, &result};
    const std::int32_t types[] = {typeSTRING, typeINTEGER, typeSTRING};
    repeat.Invoke({nullptr, nullptr, args, types, &result});
    EXPECT_EQ(NativeTextOf(result), "ababab");
    ReleaseNativeText(result);
    ReleaseNativeText(text);

    std::int64_t n = 21;
    void* byRef[] = {&n};
    const std::int32_t intType[] = {typeINTEGER};
    MakeRoutineAdaptor<&Twice>().Invoke({nullptr, nullptr, byRef, intType, nullptr});
    // The routine writes through the slot's address as a 32-bit integer, so the low half is what
    // is compared: 21 * 2 = 42.
    EXPECT_EQ(static_cast<std::int32_t>(n), 42);
}

TEST_F(TypedAdaptorTest, ReceiversAreTypedAndClassMethodsTakeTheInstancesClass) {
    const TVOVTypedAdaptor add = MakeMethodAdaptor<[](TAdaptedThing* self, std::int32_t n) { return self->Add(n); }>();
    TAdaptedThing thing;
    std::int64_t n = 5;
    std::int64_t result = 0;
    void* args[] = {&n, &result};
    const std::int32_t types[] = {typeINTEGER, typeINTEGER};
    add.Invoke({&thing, nullptr, args, types, &result});
    add.Invoke({&thing, nullptr, args, types, &result});
    // Two calls with 5 on the same instance: the total goes from 0 to 5 and then to 10.
    EXPECT_EQ(static_cast<std::int32_t>(result), 10);
    TObject plain;
    // The receiver is checked before use: a plain TObject is not a TAdaptedThing, and a missing
    // instance is refused as well.
    EXPECT_THROW(add.Invoke({&plain, nullptr, args, types, &result}), TZOVOrovuzFailure);
    EXPECT_THROW(add.Invoke({nullptr, nullptr, args, types, &result}), TZOVOrovuzFailure);

    const TVOVTypedAdaptor name = MakeClassAdaptor<[](TClass cls) { return std::string(cls->Name); }>();
    char* text = nullptr;
    void* none[] = {&text};
    const std::int32_t stringType[] = {typeSTRING};
    // With an instance and no class, the adaptor takes the class of the instance. The second call
    // has no instance and uses the class passed in.
    name.Invoke({&thing, nullptr, none, stringType, &text});
    EXPECT_EQ(NativeTextOf(text), "TAdaptedThing");
    name.Invoke({nullptr, &TObject::StaticClass(), none, stringType, &text});
    EXPECT_EQ(NativeTextOf(text), "TObject");
    ReleaseNativeText(text);
}

}  // namespace
