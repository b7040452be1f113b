/*
 * Orders and equates script values of mixed types. Objects are first reduced to primitive values
 * where the rules ask for it, then two texts compare by bytes and other values as numbers.
 * EqualityComparison calls itself, directly or through NumberAgainst, with converted operands
 * until a rule for their kinds decides. The sort rests on the less-than comparison alone.
 */
#include "script/engine/ScriptComparisons.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/core/VariantOps.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"

namespace {

bool IsNumeric(const Variant& v) { return v.VType == varInteger || v.VType == varDouble || v.VType == varInt64; }
bool IsText(const Variant& v) { return v.VType == varString || v.VType == varOleStr; }

// The prefix tests come first, so mismatch stops before the end of both texts and its iterators
// can be read. Bytes compare unsigned, which puts those above 127 after ASCII.
bool TextLess(const std::string& x, const std::string& y) {
    if (y.size() <= x.size() && x.compare(0, y.size(), y) == 0) return false;
    if (x.size() < y.size() && y.compare(0, x.size(), x) == 0) return true;
    const auto differ = std::mismatch(x.begin(), x.end(), y.begin(), y.end());
    return static_cast<unsigned char>(*differ.first) < static_cast<unsigned char>(*differ.second);
}

bool NumberAgainst(const Variant& number, const Variant& other) {
    Variant converted;
    ToNumber(other, converted);
    return EqualityComparison(number, converted);
}

bool SameKind(const Variant& x, const Variant& y) { return x.VType == y.VType || (IsNumeric(x) && IsNumeric(y)); }

// Expects operands that passed SameKind, as the switch looks only at the type of x. IsNaN is true
// for the infinities too, so an infinity does not equal itself.
bool EqualOfOneKind(const Variant& x, const Variant& y) {
    switch (x.VType) {
    case varEmpty:
    case varNull: return true;
    case varScriptObject: return x.VPointer == y.VPointer;
    default: break;
    }
    if (IsNumeric(x)) return !IsNaN(x) && !IsNaN(y) && VarCompare(x, y) == 0;
    return VarEquals(x, y);
}

}  // namespace

void RelationalComparison(const Variant& x, const Variant& y, Variant& result) {
    Variant px, py;
    ToPrimitive(x, px);
    ToPrimitive(y, py);
    // Both must be texts for the byte order: "10" is less than "9", but the number 10 is not less
    // than "9".
    if (IsText(px) && IsText(py)) {
        result = Variant(TextLess(ToString(px), ToString(py)));
        return;
    }
    Variant nx, ny;
    ToNumber(px, nx);
    ToNumber(py, ny);
    const bool nan = (nx.VType == varDouble && nx.VDouble == NaN) || (ny.VType == varDouble && ny.VDouble == NaN);
    if (!nan) result = Variant(VarCompare(nx, ny) < 0);
}

bool EqualityComparison(const Variant& x, const Variant& y) {
    if (SameKind(x, y)) return EqualOfOneKind(x, y);
    if (IsUndefined(x) && IsUndefined(y)) return true;
    if (IsNumeric(x) && (IsText(y) || IsBoolean(y))) return NumberAgainst(x, y);
    if (IsNumeric(y) && (IsText(x) || IsBoolean(x))) return NumberAgainst(y, x);
    const auto primitive = [](const Variant& v) { return IsNumeric(v) || IsBoolean(v) || IsText(v); };
    if (IsObject(x) && primitive(y)) {
        Variant px;
        ToPrimitive(x, px);
        return EqualityComparison(px, y);
    }
    if (IsObject(y) && primitive(x)) {
        Variant py;
        ToPrimitive(y, py);
        return EqualityComparison(x, py);
    }
    return false;
}

// Integer 1 and double 1 are equal loosely but not here.
bool StrictEqualityComparison(const Variant& x, const Variant& y) {
    return x.VType == y.VType && EqualityComparison(x, y);
}

// Each pass carries the least remaining item down to its place: 3,1,2 becomes 1,3,2 and then
// 1,2,3. The bound is the last index, not a count, so 0 or less does nothing.
void SortVariants(Variant* items, int last) {
    for (int i = 1; i <= last; ++i) {
        for (int j = last; j >= i; --j) {
            // Made anew each turn: a comparison with NaN leaves it empty, and the items then stay
            // where they are.
            Variant less;
            RelationalComparison(items[j], items[j - 1], less);
            if (less.VType == varBoolean && less.VBoolean) std::swap(items[j], items[j - 1]);
        }
    }
}
