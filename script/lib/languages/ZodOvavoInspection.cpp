/*
 * Answers a script's questions about the type of a value, mostly from the variant's type code
 * alone. TypeOf reads the code of the first argument, failing when there is none, and then
 * NameOfType gives it a name or LanguageType a number. IsArray and IsNumeric look further, since
 * an engine array hides behind an object and a string may hold a number.
 */
#include "script/lib/languages/ZodOvavoInspection.h"

#include <cstdint>

#include "script/engine/EngineStrings.h"
#include "script/engine/ScriptValue.h"
#include "script/lib/languages/ZodOvavoArrays.h"
#include "script/lib/languages/ZodOvavoCalls.h"

namespace zodovavolib {
namespace {

TVarType TypeOf(const TVOVMethodBody& body) { return Argument(body, 0).VType; }

const char* NameOfType(TVarType type) {
    // Tested before the switch because an array's code also carries its element type: 8192 + 12
    // would match no case.
    if (type >= varArray) return "Array";
    switch (type) {
    case varEmpty: return "Empty";
    case varNull: return "Null";
    // The language calls 16-bit whole numbers Integer and 32-bit ones Long, so varInteger is not
    // named "Integer".
    case varSmallint: return "Integer";
    case varInteger: return "Long";
    case varSingle: return "Single";
    case varDouble: return "Double";
    case varCurrency: return "Currency";
    case varDate: return "Date";
    case varDispatch: return "Dispatch";
    case varBoolean: return "Boolean";
    case varVariant: return "Variant";
    case varScriptObject: return "Object";
    case varByte: return "Byte";
    case varString: return "String";
    default: return "";
    }
}

std::int32_t LanguageType(TVarType type) {
    if (type >= varArray) return varArray;
    // Script objects (14) and script strings (256) lie outside the ranges below and would come out
    // as varEmpty, so they are mapped first, to 9 and 8.
    if (type == varScriptObject) return varDispatch;
    if (type == varString) return varOleStr;
    if (type <= varDate || (type >= varDispatch && type <= varVariant) || type == varByte) return type;
    return varEmpty;
}

}  // namespace

void IsArray(TVOVMethodBody& body) {
    const Variant x = Argument(body, 0);
    // The two tests cover the two kinds of array; an engine array carries a script object's type
    // code, so IsObject is true for it as well.
    body.Result->SetAsBoolean(IsVBArray(x) || EngineArrayOf(x) != nullptr);
}

void IsDate(TVOVMethodBody& body) { body.Result->SetAsBoolean(TypeOf(body) == varDouble); }

void IsUndefinedValue(TVOVMethodBody& body) { body.Result->SetAsBoolean(IsUndefined(Argument(body, 0))); }

void IsNumeric(TVOVMethodBody& body) {
    const Variant x = Argument(body, 0);
    const TVarType type = x.VType;
    // Strings count only when their whole text passes the engine's number test, which runs last
    // and only for strings.
    body.Result->SetAsBoolean(type == varInteger || type == varDouble || type == varByte ||
                              (type == varString && IsNumericString(x.Text())));
}

void IsObject(TVOVMethodBody& body) { body.Result->SetAsBoolean(TypeOf(body) == varScriptObject); }

void VarType(TVOVMethodBody& body) { body.Result->SetAsInteger(LanguageType(TypeOf(body))); }

void TypeName(TVOVMethodBody& body) { body.Result->SetAsString(NameOfType(TypeOf(body))); }

void GetLocale(TVOVMethodBody& body) { body.Result->SetAsString(""); }

}  // namespace zodovavolib
