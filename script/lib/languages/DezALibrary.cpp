/*
 * Publishes the constants and routines that scripts find in one namespace, when the first start-up
 * call is counted. TDezARegistration creates the namespace and passes its number as the owner of
 * each entry. Entries come in two shapes: a heading with a typed adaptor around an ordinary C++
 * function, or a bare name with an argument count for a function that reads the method body
 * itself.
 */
#include "script/lib/languages/DezALibrary.h"

#include <cstdint>
#include <numbers>

#include "framework/core/RandomGenerator.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/lib/languages/DezAFiles.h"
#include "script/lib/languages/DezAMath.h"
#include "script/lib/languages/DezAText.h"

namespace {

int InitCount = 0;

class TDezARegistration {
public:
    // The number returned here is the owner of everything registered through this object, so the
    // namespace exists before its first entry.
    TDezARegistration() : FOwner(RegisterNamespace("dezANamespace", -1, 0)) {}

    void Constant(const char* name, const Variant& value) const { RegisterConstant(name, value, FOwner, 0); }
    void Routine(const char* heading, const TVOVTypedAdaptor& adaptor) const {
        RegisterRoutine(heading, adaptor, FOwner, 0);
    }
    // Without a heading nothing else tells the engine how many arguments the routine takes, so
    // paramCount has to match the parameters that proc reads.
    void Wrapper(const char* name, TVOVMethodImpl proc, std::int32_t paramCount) const {
        RegisterStdRoutine(name, proc, paramCount, FOwner, 0);
    }

private:
    std::int32_t FOwner;
};

void RegisterDezALibrary() {
    using namespace dezalib;
    const TDezARegistration r;
    r.Constant("PI", Variant(std::numbers::pi));
    // A default-constructed Variant, not the Integer 0.
    r.Constant("NULL", Variant());
    r.Routine("function abs(I: Integer): Integer;", MakeRoutineAdaptor<&Abs>());
    r.Routine("function random(B1, B2: Integer): Integer;", MakeRoutineAdaptor<&RandomBetween>());
    r.Wrapper("sqrt", &Sqrt, 1);
    r.Wrapper("log", &Log, 1);
    r.Wrapper("exp", &Exp, 1);
    r.Wrapper("tanh", &Tanh, 1);
    r.Wrapper("cosh", &Cosh, 1);
    r.Wrapper("sinh", &Sinh, 1);
    r.Wrapper("atan", &Atan, 1);
    r.Wrapper("acos", &Acos, 1);
    r.Wrapper("asin", &Asin, 1);
    r.Wrapper("atan2", &Atan2, 2);
    r.Wrapper("tan", &Tan, 1);
    r.Wrapper("cos", &Cos, 1);
    r.Wrapper("sin", &Sin, 1);
    // Pairs the same function addresses as the wrappers above with their pure forms, so a routine
    // swapped for another function here needs the same change there.
    RegisterPureMaths();
    r.Routine("function isspace(C: Char): Boolean;", MakeRoutineAdaptor<&IsSpace>());
    r.Routine("function isupper(C: Char): Boolean;", MakeRoutineAdaptor<&IsUpper>());
    r.Routine("function islower(C: Char): Boolean;", MakeRoutineAdaptor<&IsLower>());
    r.Routine("function isalnum(C: Char): Boolean;", MakeRoutineAdaptor<&IsAlnum>());
    r.Routine("function isalpha(C: Char): Boolean;", MakeRoutineAdaptor<&IsAlpha>());
    r.Routine("function isnum(C: Char): Boolean;", MakeRoutineAdaptor<&IsNum>());
    r.Routine("function atof(S: String): Variant;", MakeRoutineAdaptor<&Atof>());
    r.Routine("function atoi(S: String): Variant;", MakeRoutineAdaptor<&Atoi>());
    r.Routine("function atol(S: String): Int64;", MakeRoutineAdaptor<&Atol>());
    r.Routine("function strlen(S: String): Integer;", MakeRoutineAdaptor<&Strlen>());
    r.Routine("function strncpy(S1: PChar; const S2: PChar; I: Integer): PChar;", MakeRoutineAdaptor<&Strncpy>());
    r.Routine("function toupper(S: String): String;", MakeRoutineAdaptor<&ToUpper>());
    r.Routine("function tolower(S: String): String;", MakeRoutineAdaptor<&ToLower>());
    r.Routine("function getdir: String;", MakeRoutineAdaptor<&GetDir>());
    r.Routine("procedure rmdir(S: String);", MakeRoutineAdaptor<&RmDir>());
    // rndir and rename are one routine under two names.
    r.Routine("function rndir(S1, S2: String): Boolean;", MakeRoutineAdaptor<&Rename>());
    r.Routine("procedure chdir(S: String);", MakeRoutineAdaptor<&ChDir>());
    r.Routine("procedure mkdir(S: String);", MakeRoutineAdaptor<&MkDir>());
    r.Routine("function remove(S: String): Boolean;", MakeRoutineAdaptor<&Remove>());
    r.Routine("function rename(S1, S2: String): Boolean;", MakeRoutineAdaptor<&Rename>());
    r.Routine("function fexists(S1: String): Boolean;", MakeRoutineAdaptor<&FExists>());
}

}  // namespace

void InitDezALibrary() {
    // The test sees the count before the increment: the first call finds 0 and goes on, a second
    // finds 1, raises it to 2 and leaves without seeding or registering again.
    if (InitCount++ > 0) return;
    Randomize();
    RegisterDezALibrary();
}

void FinishDezALibrary() {
    // Without the guard an unmatched finish would leave -1, and the next two start-ups would both
    // register.
    if (InitCount > 0) --InitCount;
}
