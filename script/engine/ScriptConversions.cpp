/*
 * Converts script values between the types that operators and host calls need. ToNumber is the
 * centre: the integer conversions and the NaN test go through it. Objects are mostly converted by
 * way of their default value. Results come back in an output argument, which some conversions
 * leave untouched for values they do not handle, so a caller should start with a known value
 * there.
 */
#include "script/engine/ScriptConversions.h"

#include <cmath>

#include "framework/core/Conversions.h"
#include "framework/core/DateTime.h"
#include "framework/core/VariantConvert.h"
#include "framework/core/VariantOps.h"
#include "script/engine/EngineDates.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"

namespace {

double TextToNumber(const std::string& text) {
    // A text that is not a number gives NaN rather than an error.
    if (!IsNumericString(text)) return NaN;
    std::string local = text;
    const std::size_t dot = local.find('.');
    // StrToFloat reads the local decimal separator, while script text uses a dot: where the
    // separator is a comma, "1.5" is read as "1,5". The change is made on a copy.
    if (dot != std::string::npos) local[dot] = DecimalSeparator;
    return StrToFloat(local);
}

// Compares with == and so relies on the engine's NaN constant being equal to itself, which an IEEE
// NaN is not; StoreInteger therefore tests isfinite as well.
bool IsSentinel(double d) { return d == NaN || d == POSITIVE_INFINITY || d == NEGATIVE_INFINITY; }

// The low 32 bits of the rounded value; fmod of a whole double by 2^32 is exact.
void StoreInteger(Variant& result, double d) {
    if (IsSentinel(d) || !std::isfinite(d)) {
        result = Variant(0);
        return;
    }
    // Rounds first, by default with halves going to the even number, so 2.5 gives 2. Values beyond
    // 32 bits wrap: 4294967295 gives -1.
    double low = std::fmod(std::nearbyint(d), 4294967296.0);
    // A negative remainder is raised into the unsigned range, because converting a negative double
    // to an unsigned integer is undefined. For -1 this gives 4294967295, which is stored as -1.
    if (low < 0) low += 4294967296.0;
    result = Variant(static_cast<std::int32_t>(static_cast<std::uint32_t>(low)));
}

}  // namespace

void ToPrimitive(const Variant& v, Variant& result) {
    if (v.VType == varScriptObject) {
        result = VariantToScriptObject(v)->DefaultValue();
        return;
    }
    result = v;
}

std::string ToString(const Variant& v) {
    // The commonest two, a text and an integer, without the general conversion's copies.
    if (v.VType == varString) return v.Text();
    if (v.VType == varInteger) return std::to_string(v.VInteger);
    if (v.VType == varScriptObject) {
        TZOVOrovuzObject* object = VariantToScriptObject(v);
        // An array still listed as being printed would come out as dots, so the printing starts
        // with an empty list.
        if (object->Engine()) object->Engine()->PrintCycles.clear();
        return object->ToString();
    }
    if (v.VType == varDouble) {
        // The special values are tested before the general conversion, which would otherwise turn
        // the constants into digits.
        if (v.VDouble == NaN) return "NaN";
        if (v.VDouble == INFINITY_VALUE) return "infinity";
        if (v.VDouble == -INFINITY_VALUE) return "-infinity";
        std::string text = VarToText(v);
        // The general conversion may write a decimal comma; script text has a dot, so "1,5"
        // becomes "1.5".
        const std::size_t comma = text.find(',');
        if (comma != std::string::npos) text[comma] = '.';
        return text;
    }
    if (v.VType == varBoolean) return v.VBoolean ? "true" : "false";
    return VarToText(v);
}

// Undefined gives NaN but null gives 0. Numeric text always gives a double, so "12" becomes 12.0,
// and types without a case of their own pass through unchanged.
void ToNumber(const Variant& v, Variant& result) {
    switch (v.VType) {
    case varEmpty: result = Variant(NaN); return;
    case varNull: result = Variant(0); return;
    case varBoolean: result = Variant(v.VBoolean ? 1 : 0); return;
    case varString: result = Variant(TextToNumber(v.Text())); return;
    case varOleStr: result = Variant(TextToNumber(VarToText(v))); return;
    case varScriptObject: ToNumber(VariantToScriptObject(v)->DefaultValue(), result); return;
    default: result = v; return;
    }
}

void ToInt32(const Variant& v, Variant& result) {
    // The commonest case by far (indexes, host arguments): already a 32-bit integer.
    if (v.VType == varInteger) {
        result = v;
        return;
    }
    Variant n;
    ToNumber(v, n);
    // A number of another type code leaves the result as it was; ToInteger starts with an empty
    // one and returns 0 then.
    if (n.VType == varInteger || n.VType == varByte)
        result = n.VType == varInteger ? n : Variant(std::int32_t(n.VByte));
    else if (n.VType == varDouble)
        StoreInteger(result, n.VDouble);
}

std::int32_t ToInteger(const Variant& v) {
    if (v.VType == varInteger) return v.VInteger;
    Variant result;
    ToInt32(v, result);
    return result.VType == varInteger ? result.VInteger : 0;
}

// Doubles go through StoreInteger here as well, so they come out wrapped to 32 bits.
void ToInt64(const Variant& v, Variant& result) {
    Variant n;
    ToNumber(v, n);
    if (n.VType == varInteger)
        result = n;
    else if (n.VType == varDouble)
        StoreInteger(result, n.VDouble);
}

void ToBoolean(const Variant& v, Variant& result) {
    switch (v.VType) {
    case varEmpty:
    case varNull: result = Variant(false); return;
    case varInteger: result = Variant(v.VInteger != 0); return;
    case varDouble: result = Variant(v.VDouble != 0); return;
    // Only the empty text is false; "0" and "false" are both true.
    case varString:
    case varOleStr: result = Variant(!(v.VType == varString ? v.Text().empty() : v.OleText().empty())); return;
    case varBoolean: result = v; return;
    case varScriptObject: ToBoolean(VariantToScriptObject(v)->DefaultValue(), result); return;
    default: result = Variant(!VarEquals(v, Variant(0))); return;
    }
}

// The result is an ECMA time held in a double. A double is taken as such a time already, and a
// value that is no double, date or object gives the current time.
void ToDate(const Variant& v, Variant& result) {
    switch (v.VType) {
    case varDouble: result = v; return;
    case varDate: result = Variant(static_cast<double>(DelphiDateTimeToEcmaTime(v.VDate))); return;
    case varScriptObject: ToDate(VariantToScriptObject(v)->DefaultValue(), result); return;
    default: result = Variant(static_cast<double>(DelphiDateTimeToEcmaTime(Now()))); return;
    }
}

void ToObject(const Variant& v, TVOVValueEngine& engine, Variant& result) {
    switch (v.VType) {
    case varEmpty:
    case varNull:
    // These values have no object form: the result stays as it was, without an error.
    case varUnknown: return;
    case varInteger:
    case varDouble: result = ScriptObjectToVariant(engine.Box(TVOVObjectKind::Number, v)); return;
    case varDate: {
        // Boxed dates hold the ECMA time, so the host date is converted before boxing.
        Variant time;
        ToDate(v, time);
        result = ScriptObjectToVariant(engine.Box(TVOVObjectKind::Date, time));
        return;
    }
    case varOleStr:
    case varString: result = ScriptObjectToVariant(engine.Box(TVOVObjectKind::String, v)); return;
    case varBoolean: result = ScriptObjectToVariant(engine.Box(TVOVObjectKind::Boolean, v)); return;
    case varDispatch: result = ScriptObjectToVariant(engine.CreateAutomationHolder(v)); return;
    case varScriptObject: result = v; return;
    default: throw TZOVOrovuzFailure("Incompatible types");
    }
}

// True for the infinities too, and for whatever ToNumber turns into NaN, such as undefined or text
// that is no number.
bool IsNaN(const Variant& v) {
    Variant n;
    ToNumber(v, n);
    if (n.VType != varDouble) return false;
    return IsSentinel(n.VDouble);
}

// Only structure objects are duplicated; for another object the result refers to the same one.
void DuplicateObject(const Variant& v, Variant& result) {
    if (IsStructureObject(v)) {
        result = ScriptObjectToVariant(VariantToScriptObject(v)->Duplicate());
        return;
    }
    result = v;
}
