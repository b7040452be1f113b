/*
 * Publishes the language's constants and routines to the script engine under one namespace.
 * InitZodOvavoLibrary counts its calls and lets the one that finds the count at 0 seed the
 * generator and register; FinishZodOvavoLibrary lowers the count. Registration walks two local
 * tables, so a new routine needs a row here besides its implementation in one of the included
 * headers.
 */
#include "script/lib/languages/ZodOvavoLibrary.h"

#include <cstdint>
#include <utility>

#include "framework/core/RandomGenerator.h"
#include "script/host/Registration.h"
#include "script/lib/languages/DezAMath.h"
#include "script/lib/languages/ZodOvavoArrays.h"
#include "script/lib/languages/ZodOvavoDates.h"
#include "script/lib/languages/ZodOvavoInspection.h"
#include "script/lib/languages/ZodOvavoMath.h"
#include "script/lib/languages/ZodOvavoObjects.h"
#include "script/lib/languages/ZodOvavoText.h"

namespace {

// Starts not yet matched by a finish. It is a plain int without a lock, so starts and finishes
// must not run at the same time on different threads.
int InitCount = 0;

// One row of the routine table: the name scripts use, the function that runs and the number of
// arguments it is registered with.
struct TZodOvavoRoutine {
    const char* Name;
    TVOVMethodImpl Proc;
    std::int32_t ParamCount;  // -1: any number
};

void RegisterZodOvavoLibrary() {
    using namespace zodovavolib;
    // Ties the constants and routines below to the namespace just made, so it has to be registered
    // before them.
    const std::int32_t space = RegisterNamespace("zodOvavoNamespace", -1, 0);
    // These are the numbers VarType answers with, so scripts can compare the two: an object gives
    // 9, vbObject, and a string 8, vbString. An array gives 8192, vbArray, without its element
    // type added.
    const std::pair<const char*, std::int32_t> constants[] = {
        {"vbEmpty", 0},    {"vbNull", 1},   {"vbInteger", 2}, {"vbLong", 3},       {"vbSingle", 4}, {"vbDouble", 5},
        {"vbCurrency", 6}, {"vbDate", 7},   {"vbString", 8},  {"vbObject", 9},     {"vbError", 10}, {"vbBoolean", 11},
        {"vbVariant", 12}, {"vbDataObject", 13}, {"vbByte", 17}, {"vbArray", 8192},
    };
    for (const auto& [name, value] : constants) RegisterConstant(name, Variant(value), space, 0);
    // The script name and the function often differ: CCurr, CDate and CDbl all run CNumber,
    // IsEmpty and IsNull share one test, and Sqr is the square root, not the square. Rows with -1
    // accept any number of arguments, so those functions must look at ParamCount themselves before
    // reading an optional one. Substr is Mid with exactly three arguments. The dezalib functions
    // are qualified because they live in another namespace.
    const TZodOvavoRoutine routines[] = {
        {"Abs", &Abs, 1},
        {"Array", &Array, -1},
        {"Asc", &Asc, 1},
        {"Atn", &dezalib::Atan, 1},
        {"CBool", &CBool, 1},
        {"CByte", &CByte, 1},
        {"CCurr", &CNumber, 1},
        {"CDate", &CNumber, 1},
        {"CDbl", &CNumber, 1},
        {"Chr", &Chr, 1},
        {"CInt", &CInteger, 1},
        {"CLng", &CInteger, 1},
        {"Cos", &dezalib::Cos, 1},
        {"CreateObject", &CreateObject, 1},
        {"Date", &Today, 1},
        {"DateAdd", &Today, 1},
        {"DateDiff", &Today, 1},
        {"DatePart", &Today, 1},
        {"DateSerial", &DateSerial, 3},
        {"DateValue", &DateValue, 1},
        {"Day", &Day, 1},
        {"Eval", &Eval, 1},
        {"Exp", &Exp, 1},
        {"Filter", &Filter, -1},
        {"FormatCurrency", &FormatCurrency, -1},
        {"FormatDateTime", &FormatDateTime, -1},
        {"FormatNumber", &FormatNumber, -1},
        {"FormatPercent", &FormatPercent, -1},
        {"GetLocale", &GetLocale, 0},
        {"GetObject", &GetObject, 1},
        {"GetRef", &GetRef, 1},
        {"Hex", &Hex, 1},
        {"Hour", &Hour, 1},
        {"InputBox", &InputBox, -1},
        {"InStr", &InStr, -1},
        {"InStrRev", &InStrRev, -1},
        {"Int", &Int, 1},
        {"Fix", &Fix, 1},
        {"IsArray", &IsArray, 1},
        {"IsDate", &IsDate, 1},
        {"IsEmpty", &IsUndefinedValue, 1},
        {"IsNull", &IsUndefinedValue, 1},
        {"IsNumeric", &IsNumeric, 1},
        {"IsObject", &IsObject, 1},
        {"Join", &Join, -1},
        {"LBound", &LBound, -1},
        {"LCase", &LCase, 1},
        {"Left", &Left, 2},
        {"Len", &Len, 1},
        {"Log", &dezalib::Log, 1},
        {"LTrim", &LTrim, 1},
        {"RTrim", &RTrim, 1},
        {"Trim", &Trim, 1},
        {"Mid", &Mid, -1},
        {"Minute", &Minute, 1},
        {"Month", &Month, 1},
        {"MonthName", &MonthName, -1},
        {"MsgBox", &MsgBox, 1},
        {"Now", &Now, 0},
        {"Replace", &Replace, 3},
        {"RGB", &RGB, 3},
        {"Right", &Right, 2},
        {"Rnd", &Rnd, -1},
        {"Round", &Round, -1},
        {"Second", &Second, 1},
        {"Sgn", &Sgn, 1},
        {"Sin", &dezalib::Sin, 1},
        {"Space", &Space, 1},
        {"Split", &Split, -1},
        {"Sqr", &dezalib::Sqrt, 1},
        {"StrComp", &StrComp, 2},
        {"Tan", &dezalib::Tan, 1},
        {"Time", &Time, 0},
        {"Timer", &Timer, 0},
        {"TimeSerial", &TimeSerial, 3},
        {"TimeValue", &TimeValue, 1},
        {"TypeName", &TypeName, 1},
        {"UBound", &UBound, 2},
        {"UCase", &UCase, 1},
        {"VarType", &VarType, 1},
        {"Weekday", &Weekday, 1},
        {"Year", &Year, 1},
        {"Substr", &Mid, 3},
    };
    // The table is gone when this function returns, but the names are string literals and the
    // functions are static code, so the pointers in it stay valid.
    for (const TZodOvavoRoutine& r : routines) RegisterStdRoutine(r.Name, r.Proc, r.ParamCount, space, 0);
}

}  // namespace

void InitZodOvavoLibrary() {
    // The old count is tested and the new one stored in the same step, so a nested start raises
    // the count and returns without registering a second time.
    if (InitCount++ > 0) return;
    Randomize();
    RegisterZodOvavoLibrary();
}

void FinishZodOvavoLibrary() {
    // An unmatched finish must not push the count below 0: from -1, the next two starts would both
    // pass the test in InitZodOvavoLibrary and register everything twice.
    if (InitCount > 0) --InitCount;
}
