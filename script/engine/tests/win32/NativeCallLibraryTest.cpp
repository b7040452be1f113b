// Real x64 calls into a library the project builds: records by value and as results follow the
// platform's own rules here, which the host build's executor does not share.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Variant.h"
#include "script/engine/BaseCall.h"
#include "script/engine/DllList.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/TypeTables.h"

namespace {

// Calls the test library's routines through Base_call::Call the way a script declaration would,
// with addresses of arguments and a list of type ids.
class NativeLibraryCall : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitEngineBase(); }

    void* Routine(const char* name) { return LoadDllRoutine(Libraries, TESS_TEST_LIBRARY, name); }

    // Calls with by-value arguments of the given types and record sizes (the result's last).
    void Call(const char* name, std::vector<std::int32_t> types, std::vector<void*> params,
              std::vector<std::int32_t> sizes = {}, TVOVCallConv conv = ccStdCall, void* instance = nullptr,
              bool indirect = false, void* address = nullptr) {
        // Tests give sizes only as far as the last record; the rest become 0. For one record
        // argument and an integer result, {8} grows to {8, 0}.
        sizes.resize(types.size(), 0);
        // The last entry of types and params describes the result, so both are one longer than the
        // argument list. A given address replaces the lookup by name, which interface slots need.
        Base_call::Call(address ? address : Routine(name), nullptr, instance, false, conv, params, types, types,
                        std::vector<bool>(types.size(), false), sizes, indirect);
    }

    // GoogleTest builds a new fixture object for each test, so each test starts with its own list.
    TVovDllList Libraries;
};

// Must match TessSmallRecord byte for byte. At 8 bytes it fits one register, both as argument and
// as result.
struct TSmall {
    std::int32_t X, Y;
};
// Must match TessLargeRecord. At 24 bytes it fits no register, so on Windows x64 it travels by
// address, and as a result through a hidden pointer.
struct TLarge {
    std::int32_t Items[6];
};

TEST_F(NativeLibraryCall, IntegersFloatingValuesAndTheirResults) {
    // Eight arguments fill the four register places and put four more on the stack.
    std::array<std::int32_t, 8> args = {1, 2, 3, 4, 5, 6, 7, 8};
    std::int64_t weighted = 0;
    std::vector<void*> params;
    for (auto& a : args) params.push_back(&a);
    params.push_back(&weighted);
    Call("TessTestLibraryWeighted", {typeINTEGER, typeINTEGER, typeINTEGER, typeINTEGER, typeINTEGER, typeINTEGER,
                                     typeINTEGER, typeINTEGER, typeINT64},
         params);
    // 1*1 + 2*2 + ... + 8*8 = 204. The weights differ, so two swapped arguments would change the
    // sum.
    EXPECT_EQ(weighted, 204);

    std::int32_t a = 1, g = 7;
    double b = 0.5, e = 2.25, mixed = 0;
    float c = 0.25f, f = 3.5f;
    // Needs more than 32 bits, so a value cut to an integer would show in the sum.
    std::int64_t d = 1LL << 40;
    Call("TessTestLibraryMixed", {typeINTEGER, typeDOUBLE, typeSINGLE, typeINT64, typeDOUBLE, typeSINGLE, typeINTEGER, typeDOUBLE},
         {&a, &b, &c, &d, &e, &f, &g, &mixed}, {}, ccRegister);
    // The last terms are 2.25 * 10, 3.5 * 100 and 7 * 1000. Integer and floating arguments share
    // the four register places by position, so e, f and g go on the stack.
    EXPECT_DOUBLE_EQ(mixed, 1 + 0.5 + 0.25 + static_cast<double>(1LL << 40) + 22.5 + 350 + 7000);

    float single = 5, half = 0;
    Call("TessTestLibraryHalf", {typeSINGLE, typeSINGLE}, {&single, &half}, {}, ccCDecl);
    EXPECT_EQ(half, 2.5f);

    std::int64_t big = 3, shifted = 0;
    std::int32_t by = 40;
    Call("TessTestLibraryShift", {typeINT64, typeINTEGER, typeINT64}, {&big, &by, &shifted}, {}, ccPascal);
    EXPECT_EQ(shifted, 3LL << 40);
}

TEST_F(NativeLibraryCall, EveryConventionNameCallsTheSameWay) {
    // Windows x64 has one calling convention for these routines, so the declared name must make no
    // difference. Safecall is tested apart because it changes what the result means.
    for (const TVOVCallConv conv : {ccRegister, ccPascal, ccCDecl, ccStdCall}) {
        std::int64_t big = 5, shifted = 0;
        std::int32_t by = 33;
        Call("TessTestLibraryShift", {typeINT64, typeINTEGER, typeINT64}, {&big, &by, &shifted}, {}, conv);
        EXPECT_EQ(shifted, 5LL << 33) << "convention " << conv;
    }
}

TEST_F(NativeLibraryCall, TextAndVariantResults) {
    char* text = NewNativeText<char>(std::string_view("ab"));
    std::int32_t times = 3;
    char* repeated = nullptr;
    // The library takes the result pointer first, yet here the result stays last, as in other
    // calls.
    Call("TessTestLibraryRepeat", {typeSTRING, typeINTEGER, typeSTRING}, {&text, &times, &repeated});
    EXPECT_EQ(NativeTextOf(repeated), "ababab");
    // The returned text carries one reference, which now belongs to the test.
    ReleaseNativeText(repeated);
    ReleaseNativeText(text);

    double value = 5;
    // The routine writes the type code and the value straight into this variant's memory, so its
    // layout must agree with the library's.
    Variant half;
    Call("TessTestLibraryVariantHalf", {typeDOUBLE, typeVARIANT}, {&value, &half});
    EXPECT_EQ(half.Type(), varDouble);
    EXPECT_EQ(half.VDouble, 2.5);
}

TEST_F(NativeLibraryCall, RecordsByValueAndAsResults) {
    TSmall small{6, 7};
    std::int32_t result = 0;
    Call("TessTestLibrarySmallProduct", {typeRECORD, typeINTEGER}, {&small, &result}, {8});
    EXPECT_EQ(result, 42);

    TLarge large{{1, 2, 3, 4, 5, 6}};
    Call("TessTestLibraryLargeSum", {typeRECORD, typeINTEGER}, {&large, &result}, {24});
    EXPECT_EQ(result, 21);
    EXPECT_EQ(large.Items[0], 1);  // the routine changed its own copy

    std::int32_t n = 5;
    TSmall madeSmall{};
    // The 0 stands for the integer argument, which puts the record size at the result's place.
    Call("TessTestLibraryMakeSmall", {typeINTEGER, typeRECORD}, {&n, &madeSmall}, {0, 8});
    EXPECT_EQ(madeSmall.X, 5);
    EXPECT_EQ(madeSmall.Y, 6);
    TLarge madeLarge{};
    Call("TessTestLibraryMakeLarge", {typeINTEGER, typeRECORD}, {&n, &madeLarge}, {0, 24});
    EXPECT_EQ(madeLarge.Items[0], 5);
    EXPECT_EQ(madeLarge.Items[5], 30);
}

TEST_F(NativeLibraryCall, OpenArraysInterfaceSlotsAndSafecall) {
    std::vector<std::int32_t> items = {0, 0, 10, 20, 30};  // an 8-byte header, then three elements
    items[1] = 3;
    // A dynamic array is passed as the address of its first element, with its length 3 just before
    // it. The routine receives two arguments from this one: the address and the highest index, 2.
    void* array = &items[2];
    std::int32_t sum = 0;
    Call("TessTestLibrarySumOpen", {typeDYNAMICARRAY, typeINTEGER}, {&array, &sum});
    EXPECT_EQ(sum, 60);

    void* counter = nullptr;
    Call("TessTestLibraryCounter", {typePOINTER}, {&counter});
    void** table = *static_cast<void***>(counter);
    std::int32_t add = 5, total = 0;
    for (int round = 1; round <= 2; ++round) {
        // Slot 3 is Add, after the three standard interface methods. Being indirect, the call
        // reads the code address from the slot, and counter goes in as the object. The object
        // keeps its total, giving 5 and then 10.
        Call("", {typeINTEGER, typeINTEGER}, {&add, &total}, {}, ccStdCall, counter, true, &table[3]);
        EXPECT_EQ(total, 5 * round);
    }

    std::int32_t a = 84, b = 2, quotient = 0;
    Call("TessTestLibrarySafeDivide", {typeINTEGER, typeINTEGER, typeINTEGER}, {&a, &b, &quotient}, {}, ccSafeCall);
    EXPECT_EQ(quotient, 42);
    b = 0;
    // The routine answers a zero divisor with a failure HRESULT, which the call must turn into an
    // Exception.
    EXPECT_THROW(Call("TessTestLibrarySafeDivide", {typeINTEGER, typeINTEGER, typeINTEGER}, {&a, &b, &quotient}, {},
                      ccSafeCall),
                 Exception);
}

TEST_F(NativeLibraryCall, AnExceptionOfTheLibraryReachesTheCaller) {
    std::int32_t code = 3;
    // A second round shows that calls still work after an exception has unwound through the first.
    for (int round = 0; round < 2; ++round) {
        try {
            Call("TessTestLibraryThrows", {typeINTEGER, typeVOID}, {&code, nullptr});
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "thrown in the library 3");
        }
    }
}

}  // namespace
