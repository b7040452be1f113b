/*
 * Checks how calls from scripts to native routines are laid out and carried out under the Windows
 * x64 convention. Signature builds the parallel lists that describe a routine, with the result as
 * the last entry. PlanNativeCall turns such lists into a plan that is compared as text, without
 * calling anything. TCall hands the same kind of lists, plus pointers to the values, to
 * Base_call::Call, which really calls the small routines defined here. The fixture runs
 * InitEngineBase once before the suite's tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Extended.h"
#include "framework/core/Variant.h"
#include "script/engine/BaseCall.h"
#include "script/engine/NativeCallPlan.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/TypeTables.h"

namespace {

// A routine's signature as the host-call handler describes it: argument types (by value unless
// marked), record sizes, and the result type last.
struct TSignature {
    // The four lists have one entry per argument and a last one for the result, so an index means
    // the same position in each of them.
    std::vector<std::int32_t> Types;
    std::vector<std::int32_t> ParamTypes;
    std::vector<bool> ByRefs;
    std::vector<std::int32_t> Sizes;
};

// Describes a routine whose arguments all go by value; a test that needs references sets ByRefs
// afterwards. Sizes may be shorter than the type list, and the rest is filled with 0. The result's
// size comes after those of the arguments, so with one argument {0, 24} describes a 24-byte
// result.
TSignature Signature(std::vector<std::int32_t> args, std::int32_t result, std::vector<std::int32_t> sizes = {}) {
    TSignature s;
    s.Types = std::move(args);
    s.Types.push_back(result);
    // Copied after the result has been added, so that both type lists have the same length.
    s.ParamTypes = s.Types;
    s.ByRefs.assign(s.Types.size(), false);
    s.Sizes = std::move(sizes);
    s.Sizes.resize(s.Types.size(), 0);
    return s;
}

class NativeCall : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitEngineBase(); }
};

// In the plan texts a0 is the value of the first argument, &a0 its address and &copy(a0) the
// address of a copy. The first four words go in registers. Stack words start at [rsp+32] because
// the convention reserves 32 bytes below them for the callee's use.
TEST_F(NativeCall, PlansFollowTheX64Convention) {
    struct Case {
        const char* what;
        TVOVSelfKind self;
        TVOVCallConv conv;
        TSignature sig;
        const char* plan;
    };
    TSignature byRef = Signature({typeINTEGER, typeDOUBLE}, typeVOID);
    byRef.ByRefs[0] = byRef.ByRefs[1] = true;
    // One open array goes by value and one by reference, and both must become the same two words,
    // data and high bound. The three arguments thus fill five words, and the last bound lands on
    // the stack.
    TSignature openArrays = Signature({typeDYNAMICARRAY, typeINTEGER, typeDYNAMICARRAY}, typeINTEGER);
    openArrays.ByRefs[2] = true;
    // A position uses up its register of either kind: a double in second place goes in XMM1, and
    // RDX is left out. Records of 4 and 8 bytes travel in the word itself, but those of 12 and 3
    // bytes go as the address of a copy, since a register takes only sizes 1, 2, 4 and 8. Hidden
    // words shift the rest: after Self and a result pointer, the first argument is in R8.
    const std::vector<Case> cases = {
        {"Self and three integers: the third in R9, the conventions alike", TVOVSelfKind::Self, ccRegister,
         Signature({typeINTEGER, typeINTEGER, typeINTEGER}, typeVOID), "RCX=self RDX=a0 R8=a1 R9=a2"},
        {"stdcall the same", TVOVSelfKind::Self, ccStdCall, Signature({typeINTEGER, typeINTEGER, typeINTEGER}, typeVOID),
         "RCX=self RDX=a0 R8=a1 R9=a2"},
        {"floating values take the register of their position", TVOVSelfKind::None, ccCDecl,
         Signature({typeINTEGER, typeDOUBLE, typeSINGLE, typeINT64, typeDOUBLE, typeSINGLE}, typeDOUBLE),
         "RCX=a0 XMM1=a1 XMM2=a2:single R9=a3 [rsp+32]=a4 [rsp+40]=a5:single -> XMM0"},
        {"small records in a word, others as a copy", TVOVSelfKind::None, ccRegister,
         Signature({typeRECORD, typeRECORD, typeRECORD, typeRECORD}, typeINTEGER, {4, 8, 12, 3}),
         "RCX=a0 RDX=a1 R8=&copy(a2) R9=&copy(a3) -> RAX"},
        {"variants and short strings by address", TVOVSelfKind::None, ccPascal,
         Signature({typeVARIANT, typeSHORTSTRING, typeSTRING}, typeVOID), "RCX=&copy(a0) RDX=&a1 R8=a2"},
        {"a string result through the pointer after Self", TVOVSelfKind::Self, ccRegister,
         Signature({typeINTEGER, typeINTEGER}, typeSTRING), "RCX=self RDX=&result R8=a0 R9=a1 -> result[8]"},
        {"a large record result first", TVOVSelfKind::None, ccCDecl, Signature({typeINTEGER}, typeRECORD, {0, 24}),
         "RCX=&result RDX=a0 -> result[24]"},
        {"an 8-byte record result in RAX", TVOVSelfKind::None, ccCDecl, Signature({}, typeRECORD, {8}), " -> RAX"},
        {"safecall: the result pointer last", TVOVSelfKind::None, ccSafeCall,
         Signature({typeINTEGER, typeINTEGER}, typeINTEGER), "RCX=a0 RDX=a1 R8=&result -> HRESULT -> result[8]"},
        {"safecall without a result", TVOVSelfKind::Self, ccSafeCall, Signature({typeINTEGER}, typeVOID),
         "RCX=self RDX=a0 -> HRESULT"},
        {"a constructor: the class and the flag 1", TVOVSelfKind::Constructor, ccRegister,
         Signature({typeINTEGER}, typeCLASS), "RCX=self RDX=1 R8=a0 -> RAX"},
        {"by reference: addresses", TVOVSelfKind::None, ccStdCall, byRef, "RCX=&a0 RDX=&a1"},
        {"open arrays: storage and high bound", TVOVSelfKind::None, ccStdCall, openArrays,
         "RCX=data(a0) RDX=high(a0) R8=a1 R9=data(a2) [rsp+32]=high(a2) -> RAX"},
        {"extended as a double, single result", TVOVSelfKind::None, ccCDecl, Signature({typeEXTENDED}, typeSINGLE),
         "XMM0=double(a0) -> XMM0:single"},
        {"interface and variant results through the pointer", TVOVSelfKind::Self, ccStdCall,
         Signature({}, typeVARIANT), "RCX=self RDX=&result -> result[16]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TVOVCallPlan plan = PlanNativeCall(c.self, c.conv, c.sig.Types, c.sig.ParamTypes, c.sig.ByRefs, c.sig.Sizes);
        EXPECT_EQ(plan.Describe(), c.plan);
    }
}

TEST_F(NativeCall, TypesWithoutAByValueFormAreRefused) {
    for (const std::int32_t type : {typeARRAY, typeFILE, typeTEXTFILE, typeCLASSREF, typeCOMP, typeMETHOD, typeWIDECHAR}) {
        SCOPED_TRACE(VOVTypes.GetName(type));
        // The refused type stands second, behind an ordinary integer, so the by-reference plan
        // below must show its address in RDX.
        const TSignature s = Signature({typeINTEGER, type}, typeVOID);
        try {
            PlanNativeCall(TVOVSelfKind::None, ccStdCall, s.Types, s.ParamTypes, s.ByRefs, s.Sizes);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Type missmatch!");
        }
        TSignature byRef = s;
        byRef.ByRefs[1] = true;  // by reference every type travels as an address
        EXPECT_EQ(PlanNativeCall(TVOVSelfKind::None, ccStdCall, byRef.Types, byRef.ParamTypes, byRef.ByRefs, byRef.Sizes)
                      .Describe(),
                  "RCX=a0 RDX=&a1");
    }
}

// Routines of this program called natively, one per argument and result kind.
std::int64_t Weighted(int a, int b, int c, int d, int e, int f, int g, int h) {
    // Every argument has its own weight, so two different values that change places alter the sum.
    return a + 2LL * b + 3LL * c + 4LL * d + 5LL * e + 6LL * f + 7LL * g + 8LL * h;
}
// Integers and floating values are mixed and mostly weighted differently, so a value taken from
// the wrong kind of register or the wrong stack word shows in the result.
double Mixed(int a, double b, float c, std::int64_t d, double e, float f, int g) {
    return a + b + static_cast<double>(c) + static_cast<double>(d) + e * 10 + static_cast<double>(f) * 100 + g * 1000;
}
float Half(float a) { return a / 2; }
unsigned char SmallByte(int a) { return static_cast<unsigned char>(a); }
int Increment(int* p) { return ++*p; }
// Two 32-bit fields make 8 bytes, the largest record that still travels in a register itself.
struct TPair {
    std::int32_t X;
    std::int32_t Y;
};
int PairProduct(TPair p) { return p.X * p.Y; }
struct TWide {
    std::int32_t Items[6];
};
// A record of 24 bytes arrives as the address of the caller's copy, whichever convention.
int ChangeOwnCopy(TWide* w) {
    int sum = 0;
    for (std::int32_t& item : w->Items) {
        sum += item;
        // Overwrites what it was given, so the test can tell whether the routine got a copy or the
        // caller's own record.
        item = 0;
    }
    return sum;
}
// The result pointer comes before the ordinary argument, as in the plan for string results. The
// slot is overwritten without releasing what it held, so an old text has to be released by whoever
// makes the call.
void MakeText(char** result, int n) { *result = NewNativeText<char>(std::string(static_cast<std::size_t>(n), 'x')); }
void MakeVariant(Variant* result, double d) { *result = Variant(d * 2); }
// high is the last index and not the count, hence the <= in the loop; with -1 the loop does not
// run at all.
int SumOpen(const std::int32_t* items, std::int64_t high) {
    int sum = 0;
    for (std::int64_t i = 0; i <= high; ++i) sum += items[i];
    return sum;
}
// Returns the address it received plus a, so the result shows which pointer arrived as Self. The
// address is never read through, and any number can stand for an object.
std::int64_t Method(void* self, int a) { return reinterpret_cast<std::intptr_t>(self) + a; }
// Gives the class back only when the hidden flag arrived as 1, so a null result means that the
// words were misplaced.
void* Constructor(void* cls, std::int64_t flag, int) { return flag == 1 ? cls : nullptr; }
// Follows the safecall form: the returned number is a status, 0 for success, and the quotient goes
// through the last pointer. With a divisor of 0 that pointer is left untouched.
std::int32_t SafeDivide(int a, int b, int* result) {
    if (b == 0) return static_cast<std::int32_t>(0x80070057u);
    *result = a / b;
    return 0;
}
// Returns all 32 bits, so any narrowing seen in the test is done by the call and not by this
// routine.
std::int32_t Ordinal(int a) { return a; }
double Third(double a) { return a / 3; }
[[noreturn]] void Throws(int code) { throw Exception("thrown by the host " + std::to_string(code)); }

// The routine's type is lost here, and the compiler can no longer check the call. The signature
// given to TCall must therefore match the routine by hand.
void* Code(auto* routine) { return reinterpret_cast<void*>(routine); }

// One call through Base_call::Call with the arguments' native values.
struct TCall {
    TSignature Sig;
    // Addresses of the native values in the order of the signature, with the cell for the result
    // last. They are plain pointers, so the variables must live until Run returns.
    std::vector<void*> Params;
    // code is the routine's address or, with indirect set, the address of a slot that holds it.
    // instance is passed as Self; without an instance, a classRef takes that place.
    void Run(void* code, TVOVCallConv conv = ccStdCall, void* instance = nullptr, void* classRef = nullptr,
             bool isConstructor = false, bool indirect = false) {
        Base_call::Call(code, classRef, instance, isConstructor, conv, Params, Sig.Types, Sig.ParamTypes, Sig.ByRefs,
                        Sig.Sizes, indirect);
    }
};

TEST_F(NativeCall, IntegersBeyondTheRegistersGoOnTheStack) {
    std::array<std::int32_t, 8> args = {1, -2, 3, -4, 5, -6, 7, -8};
    std::int64_t result = 0;
    TCall call{Signature(std::vector<std::int32_t>(8, typeINTEGER), typeINT64), {}};
    for (auto& a : args) call.Params.push_back(&a);
    call.Params.push_back(&result);
    call.Run(Code(Weighted));
    // Four arguments fit in registers and four go on the stack. The alternating signs give -36, so
    // a lost sign shows as well.
    EXPECT_EQ(result, Weighted(1, -2, 3, -4, 5, -6, 7, -8));

    // Words the routine does not read are harmless to it; this many take the heap path.
    std::vector<std::int32_t> many(40, 0);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<std::int32_t>(i + 1);
    TCall longCall{Signature(std::vector<std::int32_t>(many.size(), typeINTEGER), typeINT64), {}};
    // The vector already has its final size, so these element addresses stay valid; growing it
    // later would invalidate them.
    for (auto& a : many) longCall.Params.push_back(&a);
    longCall.Params.push_back(&result);
    longCall.Run(Code(Weighted));
    // Weighted reads the first eight of the forty words, the values 1 to 8, which give 204.
    EXPECT_EQ(result, Weighted(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(NativeCall, FloatingValuesTravelInTheirOwnRegisters) {
    std::int32_t a = 1, g = 7;
    double b = 0.5, e = 2.25;
    float c = 0.25f, f = 3.5f;
    // Needs more than 32 bits, so a word cut to half its width would change the sum.
    std::int64_t d = 1LL << 40;
    double result = 0;
    // The first four values use RCX, XMM1, XMM2 and R9; the remaining double, single and integer
    // go on the stack.
    TCall call{Signature({typeINTEGER, typeDOUBLE, typeSINGLE, typeINT64, typeDOUBLE, typeSINGLE, typeINTEGER}, typeDOUBLE),
               {&a, &b, &c, &d, &e, &f, &g, &result}};
    call.Run(Code(Mixed), ccRegister);
    EXPECT_DOUBLE_EQ(result, Mixed(1, 0.5, 0.25f, 1LL << 40, 2.25, 3.5f, 7));

    float single = 5, half = 0;
    TCall singles{Signature({typeSINGLE}, typeSINGLE), {&single, &half}};
    singles.Run(Code(Half));
    EXPECT_EQ(half, 2.5f);

    // Third works on doubles while the cells hold 10-byte extended values, so the call has to
    // convert both ways: 1.5 goes in and 0.5 comes back as extended.
    std::array<std::uint8_t, 10> extended = DoubleToExtended(1.5);
    std::array<std::uint8_t, 10> third{};
    TCall extendeds{Signature({typeEXTENDED}, typeEXTENDED), {extended.data(), third.data()}};
    extendeds.Run(Code(Third));
    EXPECT_DOUBLE_EQ(ExtendedToDouble(third), 0.5);
}

TEST_F(NativeCall, SmallResultsClearTheirCellAndEnumerationsKeepTheirWidth) {
    std::int32_t arg = 0x1234;
    // Starts with all bits set, so bytes the call fails to write would show. SmallByte turns
    // 0x1234 into 0x34, and the whole 32-bit cell must then read 0x34.
    std::uint32_t cell = ~0u;
    TCall byte{Signature({typeINTEGER}, typeBYTE), {&arg, &cell}};
    byte.Run(Code(SmallByte));
    EXPECT_EQ(cell, 0x34u);

    struct Case {
        std::int32_t type;
        std::int32_t size;
        std::uint32_t expected;
    };
    // Size 1 keeps the low byte, 0x34. Size 0 for the enumeration and size 4 for the set both keep
    // 0x1234.
    for (const Case& c : {Case{typeENUMERATION, 1, 0x34}, Case{typeENUMERATION, 0, 0x1234}, Case{typeSET, 1, 0x34},
                          Case{typeSET, 4, 0x1234}}) {
        cell = ~0u;
        TCall ordinal{Signature({typeINTEGER}, c.type, {0, c.size}), {&arg, &cell}};
        ordinal.Run(Code(Ordinal));
        EXPECT_EQ(cell, c.expected) << VOVTypes.GetName(c.type) << " of " << c.size;
    }
}

TEST_F(NativeCall, ReferencesRecordsAndOpenArrays) {
    std::int32_t counter = 41, result = 0;
    TCall byRef{Signature({typeINTEGER}, typeINTEGER), {&counter, &result}};
    // With this flag the routine receives the address of counter itself, so 41 becomes 42 in place
    // and is also returned.
    byRef.Sig.ByRefs[0] = true;
    byRef.Run(Code(Increment));
    EXPECT_EQ(counter, 42);
    EXPECT_EQ(result, 42);

    TPair pair{6, 7};
    TCall small{Signature({typeRECORD}, typeINTEGER, {8}), {&pair, &result}};
    small.Run(Code(PairProduct));
    EXPECT_EQ(result, 42);

    TWide wide{{1, 2, 3, 4, 5, 6}};
    // Its 24 bytes do not fit a word, so the routine gets the address of a copy. It adds up 21 and
    // zeroes that copy, leaving wide as it was.
    TCall large{Signature({typeRECORD}, typeINTEGER, {24}), {&wide, &result}};
    large.Run(Code(ChangeOwnCopy));
    EXPECT_EQ(result, 21);
    EXPECT_EQ(wide.Items[5], 6);  // the routine changed its copy only

    void* array = AllocateDynamicArray(4, 4);
    // Fills in 10, 20, 30 and 40. The sum of 100 is reached only if the routine gets 3 as the high
    // bound.
    for (std::int32_t i = 0; i < 4; ++i) static_cast<std::int32_t*>(array)[i] = 10 * (i + 1);
    for (const bool reference : {false, true}) {
        result = 0;
        // The parameter is the address of the variable that holds the array pointer, in the
        // by-value round as well as the by-reference one.
        TCall open{Signature({typeDYNAMICARRAY}, typeINTEGER), {&array, &result}};
        open.Sig.ByRefs[0] = reference;
        open.Run(Code(SumOpen));
        EXPECT_EQ(result, 100);
    }
    FreeDynamicArrayBlock(array);
}

TEST_F(NativeCall, TextAndVariantResultsComeThroughTheResultPointer) {
    std::int32_t n = 5;
    // The result cell starts with a text of its own, because a call may store its result over an
    // earlier one.
    char* text = NewNativeText<char>(std::string_view("old"));
    TCall texts{Signature({typeINTEGER}, typeSTRING), {&n, &text}};
    texts.Run(Code(MakeText));
    EXPECT_EQ(NativeTextOf(text), "xxxxx");  // the old text was released (the sanitizers watch)
    ReleaseNativeText(text);

    double d = 1.25;
    Variant v;
    TCall variants{Signature({typeDOUBLE}, typeVARIANT), {&d, &v}};
    variants.Run(Code(MakeVariant));
    EXPECT_EQ(v.Type(), varDouble);
    EXPECT_EQ(v.VDouble, 2.5);
}

TEST_F(NativeCall, SelfConstructorsAndInterfaceSlots) {
    std::int32_t a = 3;
    std::int64_t result = 0;
    auto* self = reinterpret_cast<void*>(std::intptr_t{0x1000});
    TCall method{Signature({typeINTEGER}, typeINT64), {&a, &result}};
    method.Run(Code(Method), ccRegister, self);
    EXPECT_EQ(result, 0x1003);
    method.Run(Code(Method), ccRegister, nullptr, self);  // a class method: the class as Self
    EXPECT_EQ(result, 0x1003);

    void* made = nullptr;
    TCall constructor{Signature({typeINTEGER}, typeCLASS), {&a, &made}};
    // No instance is given: the class goes in as the first word and the flag 1 as the second,
    // which pushes a back to the third.
    constructor.Run(Code(Constructor), ccRegister, nullptr, self, true);
    EXPECT_EQ(made, self);

    // A COM-layout object: its first word is the address of its method table.
    void* table[4] = {nullptr, nullptr, nullptr, Code(Method)};
    void* object[1] = {table};
    // The code argument is the address of the table's entry at index 3, and the last flag makes
    // the call fetch the routine from there. The object itself arrives as Self, so the result is
    // its address plus 3.
    method.Run(&table[3], ccStdCall, object, nullptr, false, true);
    EXPECT_EQ(result, reinterpret_cast<std::intptr_t>(object) + 3);
}

TEST_F(NativeCall, SafecallResultsAndFailures) {
    std::int32_t a = 84, b = 2, result = 0;
    TCall call{Signature({typeINTEGER, typeINTEGER}, typeINTEGER), {&a, &b, &result}};
    call.Run(Code(SafeDivide), ccSafeCall);
    EXPECT_EQ(result, 42);
    // Params holds addresses, so changing b is enough to change the next call. The status
    // SafeDivide then returns must come out as an exception that carries its eight hex digits.
    b = 0;
    try {
        call.Run(Code(SafeDivide), ccSafeCall);
        ADD_FAILURE() << "no failure";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Safecall error 80070057");
    }
}

TEST_F(NativeCall, WhatTheRoutineThrowsReachesTheCaller) {
    std::int32_t code = 7;
    // A routine without a result still has a last entry in the lists, and its pointer may be null.
    TCall call{Signature({typeINTEGER}, typeVOID), {&code, nullptr}};
    for (int round = 0; round < 2; ++round) {  // the stack is sound after the first
        try {
            // The exception has to pass up through the native call with its type and message
            // intact.
            call.Run(Code(Throws));
            ADD_FAILURE() << "nothing thrown";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "thrown by the host 7");
        }
    }
}

}  // namespace
