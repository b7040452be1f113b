/*
 * Registers variant type constants, two file classes and a set of Pascal-style routines when the
 * first start-up call is counted. Most routines belong to the namespace that
 * TVuvEdevadRegistration creates, while the constants, the classes and whatever goes through
 * TopRoutine are owned by kTopLevel. Functions that read the method body are registered by name
 * and argument count; ordinary C++ functions get a heading and a typed adaptor. Chr additionally
 * gets a pure form, which must agree with the routine it stands for.
 */
#include "script/lib/languages/VuvEdevadLibrary.h"

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/RandomGenerator.h"
#include "script/engine/TypeTables.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/PureTextRoutines.h"
#include "script/host/Registration.h"
#include "script/lib/languages/DezAMath.h"
#include "script/lib/languages/VuvEdevadConsole.h"
#include "script/lib/languages/VuvEdevadFiles.h"
#include "script/lib/languages/VuvEdevadMath.h"
#include "script/lib/languages/VuvEdevadText.h"
#include "script/lib/languages/VuvEdevadVarArrays.h"

namespace {

int InitCount = 0;
// The owner number for entries outside the namespace; the namespace itself is registered under the
// same number.
constexpr std::int32_t kTopLevel = -1;

// Chr's whole work on a script integer: the call passes the integer's 32 bits and the routine
// reads the low byte of them as its Byte.
bool PureChr(const std::int32_t* arguments, std::string& result) {
    // The cast keeps the low byte: 321 is 0x141, which leaves 0x41, so Chr receives 65, and -1
    // becomes 255. Since each integer has a low byte, no argument is refused and the result is
    // always true. The explicit length of 1 makes a zero character count as text too.
    result.assign(1, vuvedevadlib::Chr(static_cast<std::uint8_t>(arguments[0])));
    return true;
}

class TVuvEdevadRegistration {
public:
    TVuvEdevadRegistration() : FSpace(RegisterNamespace("vuvEdevadNamespace", -1, 0)) {}

    void Wrapper(const char* name, TVOVMethodImpl proc, std::int32_t paramCount) const {
        RegisterStdRoutine(name, proc, paramCount, FSpace, 0);
    }
    // Parameter 0 an Integer by reference, any number of arguments.
    void ByReference(const char* name, TVOVMethodImpl proc) const {
        RegisterStdRoutineEx2(name, proc, -1, {typeINTEGER, typeVOID}, {true, false}, FSpace, 0);
    }
    void Routine(const char* heading, const TVOVTypedAdaptor& adaptor) const { RegisterRoutine(heading, adaptor, FSpace, 0); }
    // Static because it uses no namespace number; the owner is the only difference from Routine.
    static void TopRoutine(const char* heading, const TVOVTypedAdaptor& adaptor) {
        RegisterRoutine(heading, adaptor, kTopLevel, 0);
    }

private:
    std::int32_t FSpace;
};

// The codes up to 0x101 fit within varTypeMask, while varArray and varByRef are bits above it, so
// a script can take them apart: 0x2003 masked with 0xFFF leaves 3, which is varInteger.
void RegisterConstants() {
    const std::pair<const char*, std::int32_t> constants[] = {
        {"varEmpty", 0},      {"varNull", 1},        {"varSmallint", 2}, {"varInteger", 3},  {"varSingle", 4},
        {"varDouble", 5},     {"varCurrency", 6},    {"varDate", 7},     {"varOleStr", 8},   {"varDispatch", 9},
        {"varError", 10},     {"varBoolean", 11},    {"varVariant", 12}, {"varUnknown", 13}, {"varByte", 17},
        {"varStrArg", 0x48},  {"varString", 0x100},  {"varAny", 0x101},  {"varTypeMask", 0xFFF},
        {"varArray", 0x2000}, {"varByRef", 0x4000},
    };
    for (const auto& [name, value] : constants) RegisterConstant(name, Variant(value), kTopLevel, 0);
}

void RegisterVuvEdevadLibrary() {
    using namespace vuvedevadlib;
    RegisterConstants();
    const TVuvEdevadRegistration r;
    // The trigonometric and hyperbolic entries are the dezA library's own functions under other
    // names, so both libraries give the same results and a change there shows here. The prefix is
    // needed because the using directive above covers only vuvedevadlib.
    r.Wrapper("ArcCos", &dezalib::Acos, 1);
    r.Wrapper("ArcTan", &dezalib::Atan, 1);
    r.Wrapper("ArcSin", &dezalib::Asin, 1);
    r.Wrapper("ArcTan2", &dezalib::Atan2, 2);
    r.Wrapper("Cos", &dezalib::Cos, 1);
    r.Wrapper("Tan", &dezalib::Tan, 1);
    r.Wrapper("Sin", &dezalib::Sin, 1);
    r.Wrapper("Cosh", &dezalib::Cosh, 1);
    r.Wrapper("Tanh", &dezalib::Tanh, 1);
    r.Wrapper("Sinh", &dezalib::Sinh, 1);
    r.ByReference("Inc", &Inc);
    r.ByReference("Dec", &Dec);
    r.Wrapper("Pos", &Pos, 2);
    r.Wrapper("Copy", &Copy, 3);
    r.Wrapper("Delete", &Delete, 3);
    r.Wrapper("Insert", &Insert, 3);
    // These take and return a Variant through an adaptor, unlike the wrappers above, so Exp here
    // is a different function from the dezA library's Exp.
    r.Routine("function Abs(const X: Variant): Variant;", MakeRoutineAdaptor<&Abs>());
    r.Routine("function Exp(const X: Variant): Variant;", MakeRoutineAdaptor<&Exp>());
    r.Routine("function Ln(const X: Variant): Variant;", MakeRoutineAdaptor<&Ln>());
    r.Wrapper("Sqr", &Sqr, 1);
    r.Routine("function Trunc(const X: Variant): Integer;", MakeRoutineAdaptor<&Trunc>());
    r.Routine("function Random(Range: Integer): Integer;", MakeRoutineAdaptor<&RandomBelow>());
    TVuvEdevadRegistration::TopRoutine("function Chr(X: Byte): Char;", MakeRoutineAdaptor<&Chr>());
    // The pure form is filed under the Invoke of the adaptor registered just above. Both lines
    // must name the same function, or the pure form would be tied to a routine that scripts do not
    // call.
    RegisterPureTextRoutine(MakeRoutineAdaptor<&Chr>().Invoke, &PureChr);
    r.Wrapper("Ord", &Ord, 1);
    // AssignFile and the wrapper lookup recognise these classes by name, comparing with
    // "TFileWrapper" and "TextFile", so a class renamed in its StaticClass must be renamed in
    // those comparisons as well.
    RegisterClassType(&TFileWrapper::StaticClass(), kTopLevel, 0);
    RegisterClassType(&TextFile::StaticClass(), kTopLevel, 0);
    r.Wrapper("AssignFile", &AssignFile, 2);
    r.Wrapper("Eoln", &Eoln, 1);
    r.Wrapper("SeekEoln", &SeekEoln, 1);
    r.Wrapper("Eof", &Eof, 1);
    r.Wrapper("SeekEof", &SeekEof, 1);
    r.Wrapper("Append", &Append, 1);
    r.Wrapper("Flush", &Flush, 1);
    r.Wrapper("Reset", &Reset, 1);
    r.Wrapper("Rewrite", &Rewrite, 1);
    r.Wrapper("CloseFile", &CloseFile, 1);
    // A count of -1 accepts any number of arguments; these four loop over the actual count, and a
    // text file in front is taken as the target instead of a value.
    r.Wrapper("write", &Write, -1);
    r.Wrapper("writeln", &WriteLine, -1);
    r.Wrapper("read", &Read, -1);
    r.Wrapper("readln", &ReadLine, -1);
    TVuvEdevadRegistration::TopRoutine("function VarArrayCreate(const Bounds: array of Integer; VarType: Integer): Variant;",
                                       MakeRoutineAdaptor<&vuvedevadlib::VarArrayCreate>());
    TVuvEdevadRegistration::TopRoutine("function VarArrayOf(const Values: array of Variant): Variant;",
                                       MakeRoutineAdaptor<&vuvedevadlib::VarArrayOf>());
    TVuvEdevadRegistration::TopRoutine("function VarArrayDimCount(const A: Variant): Integer;",
                                       MakeRoutineAdaptor<&vuvedevadlib::VarArrayDimCount>());
    TVuvEdevadRegistration::TopRoutine("function VarArrayLowBound(const A: Variant; Dim: Integer): Integer;",
                                       MakeRoutineAdaptor<&vuvedevadlib::VarArrayLowBound>());
    TVuvEdevadRegistration::TopRoutine("function VarArrayHighBound(const A: Variant; Dim: Integer): Integer;",
                                       MakeRoutineAdaptor<&vuvedevadlib::VarArrayHighBound>());
    TVuvEdevadRegistration::TopRoutine("function VarIsArray(const A: Variant): Boolean;",
                                       MakeRoutineAdaptor<&vuvedevadlib::VarIsArray>());
    TVuvEdevadRegistration::TopRoutine("function Round(X: Extended): Int64;", MakeRoutineAdaptor<&Round>());
}

}  // namespace

void InitVuvEdevadLibrary() {
    // Only a call that finds the count at 0 goes on; later ones merely raise it, so they neither
    // reseed the generator in the middle of a run nor register the names twice.
    if (InitCount++ > 0) return;
    // This is the generator that the dezA start-up seeds too, so when both libraries start, the
    // later one sets the seed.
    Randomize();
    RegisterVuvEdevadLibrary();
}

void FinishVuvEdevadLibrary() {
    // Stops at 0, so a surplus finish cannot drive the count negative and let more than one later
    // start-up through the test above.
    if (InitCount > 0) --InitCount;
}
