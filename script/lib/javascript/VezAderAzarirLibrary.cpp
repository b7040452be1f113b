/*
 * Tells the engine which classes, members and global functions scripts can use, and which object
 * classes stand in for primitives. The first start-up call sets the boxing classes, then fills the
 * global DefinitionList with one namespace and the classes in it, and last registers the pure
 * string members. Each class is described by a chain of calls on a temporary TClassRegistration,
 * which ties script names to the routines of the other library files. DefinitionList must exist
 * before start-up, as it is used without a check.
 */
#include "script/lib/javascript/VezAderAzarirLibrary.h"

#include <initializer_list>

#include "script/engine/ClassList.h"
#include "script/engine/ScriptValue.h"
#include "script/host/DefinitionList.h"
#include "script/lib/javascript/VezAderAzarirArray.h"
#include "script/lib/javascript/VezAderAzarirDate.h"
#include "script/lib/javascript/VezAderAzarirFunction.h"
#include "script/lib/javascript/VezAderAzarirGlobals.h"
#include "script/lib/javascript/VezAderAzarirMath.h"
#include "script/lib/javascript/VezAderAzarirMembers.h"
#include "script/lib/javascript/VezAderAzarirObject.h"
#include "script/lib/javascript/VezAderAzarirString.h"

namespace {

// Start-up calls not yet matched by a finish. Only a start-up that finds 0 here does the
// registering.
int InitCount = 0;

using namespace vezAderAzarir;

// Points the engine's hooks at this library's object classes, so that a primitive used as an
// object is wrapped in one that the members registered below can work on.
void SetBoxingClasses() {
    BooleanClass = &ScriptObjectClassOf<TVEZAderAzarirBooleanObject>;
    NumberClass = &ScriptObjectClassOf<TVEZAderAzarirNumberObject>;
    StringClass = &ScriptObjectClassOf<TVEZAderAzarirStringObject>;
    DateClass = &ScriptObjectClassOf<TVEZAderAzarirDateObject>;
    FunctionClass = &ScriptObjectClassOf<TVEZAderAzarirFunctionObject>;
}

// A class with its member hooks; every member takes any number of arguments.
class TClassRegistration {
public:
    // Adds the class to the list at once, so what follows in the chain finds FClass ready. `read`
    // and `write` are the hooks for member names the class does not declare.
    TClassRegistration(const char* name, TVOVDefinition* space, TVOVMethodImpl read, TVOVMethodImpl write)
        : FName(name), FClass(DefinitionList->AddClass1(name, space, nullptr, read, write)) {}

    // Under the class's name, "Create" and "New".
    const TClassRegistration& Constructor(TVOVMethodImpl proc) const {
        // One routine serves all three names, so Date can be made as "Date", "Create" or "New"
        // with the same handling of arguments.
        for (const char* name : {FName, "Create", "New"}) DefinitionList->AddMethod3(name, proc, -1, FClass, false);
        return *this;
    }
    const TClassRegistration& Member(const char* name, TVOVMethodImpl proc) const {
        DefinitionList->AddMethod3(name, proc, -1, FClass, false);
        return *this;
    }
    // A member that reads only the value of the object it is called on and keeps no hold of it,
    // so a call on a primitive may borrow the box of the previous such call.
    const TClassRegistration& ValueMember(const char* name, TVOVMethodImpl proc) const {
        // The flag is a promise about the routine: one that changed its object or kept a pointer
        // to it would disturb a later call that borrows the same box. Check this before moving a
        // Member here.
        DefinitionList->AddMethod3(name, proc, -1, FClass, false)->ReadsCalledValueOnly = true;
        return *this;
    }
    // The class's reader of names it does not declare reads only the object's value and
    // properties, so a read on a primitive may lend its box too.
    const TClassRegistration& ValueReader() const {
        // The flag sits on the definition of the read hook given to the constructor, so it covers
        // undeclared names only; declared members carry their own flag.
        FClass->GetProcDef->ReadsCalledValueOnly = true;
        return *this;
    }
    const TClassRegistration& StaticMember(const char* name, TVOVMethodImpl proc) const {
        // Differs from Member only in the last argument, which makes the routine callable on the
        // class without an object.
        DefinitionList->AddMethod3(name, proc, -1, FClass, true);
        return *this;
    }

private:
    // Not copied, so the text must live as long as this object; the string literals used below do.
    const char* FName;
    // Only referred to here. The definition stays in the list after this helper is gone at the end
    // of its statement.
    TVOVClassDefinition* FClass;
};

void RegisterVezAderAzarirLibrary() {
    TVOVDefinitionList& list = *DefinitionList;
    TVOVClassDefinition* space = list.AddNamespace("vezAderAzarirNamespace", nullptr);
    // alert and eval are declared with one parameter, the next three with any number. Eval reads
    // its parameter 0 without looking at the count, while parseInt, parseFloat and isNaN test for
    // an empty call themselves.
    list.AddMethod3("alert", &Alert, 1, space, true);
    list.AddMethod3("eval", &Eval, 1, space, true);
    list.AddMethod3("parseInt", &ParseInt, -1, space, true);
    list.AddMethod3("parseFloat", &ParseFloat, -1, space, true);
    list.AddMethod3("isNaN", &IsNaNRoutine, -1, space, true);
    // The same value that parseInt and parseFloat return and isNaN compares with, so the constant
    // and the functions agree.
    list.AddConstant("NaN", Variant(NaN), space, true, TVOVClassKind::ckNone, nullptr);
    // Plain members without the borrowing flag: an Object is a thing with its own identity and
    // properties, not a box around a primitive.
    TClassRegistration("Object", space, &ReadMember, &WriteMember)
        .Constructor(&ConstructObject)
        .Member("toString", &ToStringMember)
        .Member("valueOf", &ValueOfMember);
    // A box around a primitive, so both the reader and the members are marked as reading the value
    // only, and repeated calls on primitives need not make a new box each time.
    TClassRegistration("Boolean", space, &ReadMember, &WriteMember)
        .ValueReader()
        .Constructor(&ConstructBoolean)
        .ValueMember("toString", &ToStringMember)
        .ValueMember("valueOf", &ValueOfMember);
    // Registered with Member because the setters change the object they are called on, which a
    // borrowed box must not undergo. getYear shares the routine of getFullYear, so it gives the
    // full year, 2024 and not 124.
    TClassRegistration("Date", space, &ReadMember, &WriteMember)
        .Constructor(&ConstructDate)
        .Member("valueOf", &ValueOfMember)
        .Member("getTime", &GetTime)
        .Member("getYear", &GetFullYear)
        .Member("getFullYear", &GetFullYear)
        .Member("getUTCFullYear", &GetUTCFullYear)
        .Member("getMonth", &GetMonth)
        .Member("getUTCMonth", &GetUTCMonth)
        .Member("getDate", &GetDate)
        .Member("getUTCDate", &GetUTCDate)
        .Member("getDay", &GetDay)
        .Member("getUTCDay", &GetUTCDay)
        .Member("getHours", &GetHours)
        .Member("getUTCHours", &GetUTCHours)
        .Member("getMinutes", &GetMinutes)
        .Member("getUTCMinutes", &GetUTCMinutes)
        .Member("getSeconds", &GetSeconds)
        .Member("getUTCSeconds", &GetUTCSeconds)
        .Member("getMilliseconds", &GetMilliseconds)
        .Member("getUTCMilliseconds", &GetUTCMilliseconds)
        .Member("setTime", &SetTime)
        .Member("setMilliseconds", &SetMilliseconds)
        .Member("setUTCMilliseconds", &SetUTCMilliseconds)
        .Member("setSeconds", &SetSeconds)
        .Member("setUTCSeconds", &SetUTCSeconds)
        .Member("setMinutes", &SetMinutes)
        .Member("setUTCMinutes", &SetUTCMinutes)
        .Member("setHours", &SetHours)
        .Member("setUTCHours", &SetUTCHours)
        .Member("setDate", &SetDate)
        .Member("setUTCDate", &SetUTCDate)
        .Member("setMonth", &SetMonth)
        .Member("setUTCMonth", &SetUTCMonth)
        .Member("setFullYear", &SetFullYear)
        .Member("setUTCFullYear", &SetUTCFullYear)
        .Member("toString", &DateToString)
        .Member("toGMTString", &ToGMTString)
        .Member("getTimezoneOffset", &GetTimezoneOffset)
        .Member("valueOf", &ValueOfMember);
    // Has no constructor: the routines work from their arguments alone and never look at Self, so
    // all are static.
    TClassRegistration("Math", space, &ReadMember, &WriteMember)
        .StaticMember("abs", &MathAbs)
        .StaticMember("acos", &MathAcos)
        .StaticMember("asin", &MathAsin)
        .StaticMember("atan", &MathAtan)
        .StaticMember("atan2", &MathAtan2)
        .StaticMember("ceil", &MathCeil)
        .StaticMember("cos", &MathCos)
        .StaticMember("exp", &MathExp)
        .StaticMember("floor", &MathFloor)
        .StaticMember("log", &MathLog)
        .StaticMember("max", &MathMax)
        .StaticMember("min", &MathMin)
        .StaticMember("pow", &MathPow)
        .StaticMember("random", &MathRandom)
        .StaticMember("round", &MathRound)
        .StaticMember("sin", &MathSin)
        .StaticMember("sqrt", &MathSqrt)
        .StaticMember("tan", &MathTan);
    // Calling the constructor with arguments compiles a function, and the compiled function is the
    // call's value, not an object made here.
    TClassRegistration("Function", space, &ReadMember, &WriteMember)
        .Constructor(&ConstructFunction)
        .Member("valueOf", &ValueOfMember);
    // Has a read hook of its own where the other boxed primitives share ReadMember, and its own
    // valueOf. The members are flagged as reading the value only, so a loop of charAt calls on a
    // primitive can go on using one box.
    TClassRegistration("String", space, &ReadStringMember, &WriteMember)
        .ValueReader()
        .Constructor(&ConstructString)
        .ValueMember("anchor", &Anchor)
        .ValueMember("big", &Big)
        .ValueMember("blink", &Blink)
        .ValueMember("bold", &Bold)
        .ValueMember("charAt", &CharAt)
        .ValueMember("charCodeAt", &CharCodeAt)
        .ValueMember("concat", &StringConcat)
        .ValueMember("fixed", &Fixed)
        .ValueMember("fontcolor", &FontColor)
        .ValueMember("fontsize", &FontSize)
        .ValueMember("fromCharCode", &FromCharCode)
        .ValueMember("indexOf", &IndexOf)
        .ValueMember("lastIndexOf", &LastIndexOf)
        .ValueMember("italics", &Italics)
        .ValueMember("link", &Link)
        .ValueMember("match", &Match)
        .ValueMember("replace", &Replace)
        .ValueMember("search", &Search)
        .ValueMember("slice", &StringSlice)
        .ValueMember("small", &Small)
        .ValueMember("strike", &Strike)
        .ValueMember("sub", &Sub)
        .ValueMember("sup", &Sup)
        .ValueMember("split", &Split)
        .ValueMember("substr", &Substr)
        .ValueMember("substring", &Substr)
        .ValueMember("toLowerCase", &ToLowerCase)
        .ValueMember("toUpperCase", &ToUpperCase)
        .ValueMember("toString", &ToStringMember)
        .ValueMember("valueOf", &StringValueOf);
    // Set up like Boolean: the value is all that toString and valueOf need, so the box may be
    // lent.
    TClassRegistration("Number", space, &ReadMember, &WriteMember)
        .ValueReader()
        .Constructor(&ConstructNumber)
        .ValueMember("toString", &ToStringMember)
        .ValueMember("valueOf", &ValueOfMember);
    // Both hooks are its own because numbered names lead to elements of the engine array and not
    // to ordinary properties. Nothing is flagged as value-only: push, pop, sort and others change
    // the array, and even reading past the end lengthens it.
    TClassRegistration("Array", space, &ReadArrayMember, &WriteArrayMember)
        .Constructor(&ConstructArray)
        .Member("toString", &ArrayToString)
        .Member("concat", &ArrayConcat)
        .Member("join", &ArrayJoin)
        .Member("pop", &ArrayPop)
        .Member("push", &ArrayPush)
        .Member("reverse", &ArrayReverse)
        .Member("shift", &ArrayShift)
        .Member("slice", &ArraySlice)
        .Member("sort", &ArraySort)
        .Member("unshift", &ArrayUnshift)
        .Member("valueOf", &ValueOfMember);
}

}  // namespace

void InitVezAderAzarirLibrary() {
    // The count rises on every call, also on those that return here, so each start-up needs its
    // own finish.
    if (InitCount++ > 0) return;
    SetBoxingClasses();
    RegisterVezAderAzarirLibrary();
    RegisterPureStringMembers();
}

void FinishVezAderAzarirLibrary() {
    // Takes nothing out of DefinitionList and leaves the boxing classes set. The test keeps a
    // finish without a start-up from driving the count below 0, which would make later counts
    // wrong.
    if (InitCount > 0) --InitCount;
}
