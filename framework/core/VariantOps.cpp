/*
 * Does arithmetic, negation, comparison and equality on variants, and raises doubles to powers. A
 * binary operation resolves by-reference operands, looks up their two base classes in one table
 * and passes the converted values to the integer, currency, date, text or double routine that the
 * pair calls for. Comparison uses the same table but takes 64-bit integers out first, because they
 * belong to no base class. Nothing is kept between calls: results are new variants, and failures
 * are thrown.
 */
#include "framework/core/VariantOps.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "framework/core/MathErrors.h"
#include "framework/core/VariantConvert.h"
#include "framework/core/VariantErrors.h"

namespace {

using C = TVarBaseClass;

// How an operation is done, by the base classes of the left (row) and right (column) operand.
constexpr C kPairClass[8][8] = {
    // invalid  null     integer     real        currency    string      boolean     date
    {C::Invalid, C::Invalid, C::Invalid, C::Invalid, C::Invalid, C::Invalid, C::Invalid, C::Invalid},  // invalid
    {C::Invalid, C::Null, C::Null, C::Null, C::Null, C::Null, C::Null, C::Null},                       // null
    {C::Invalid, C::Null, C::Integer, C::Real, C::Currency, C::Real, C::Integer, C::Date},             // integer
    {C::Invalid, C::Null, C::Real, C::Real, C::Currency, C::Real, C::Real, C::Date},                   // real
    {C::Invalid, C::Null, C::Currency, C::Currency, C::Currency, C::Currency, C::Currency, C::Date},   // currency
    {C::Invalid, C::Null, C::Real, C::Real, C::Currency, C::String, C::Boolean, C::Date},              // string
    {C::Invalid, C::Null, C::Integer, C::Real, C::Currency, C::Boolean, C::Boolean, C::Date},          // boolean
    {C::Invalid, C::Null, C::Date, C::Date, C::Date, C::Date, C::Date, C::Date},                       // date
};

// The enumerators of TVarBaseClass serve directly as indexes, so their order and the order of the
// table's rows and columns must change together.
C PairClass(const Variant& left, const Variant& right) {
    return kPairClass[static_cast<int>(VarBaseClass(left.VType))][static_cast<int>(VarBaseClass(right.VType))];
}

// Relies on the order of TVarOp: IntDivide and the operations declared after it work on integers,
// those before it do not.
bool IsIntegerOp(TVarOp op) { return op >= TVarOp::IntDivide; }

// An infinite result counts as overflow only when both operands were finite; an infinity that was
// already an operand passes through.
double CheckedReal(double result, double a, double b) {
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) throw EOverflow();
    return result;
}

// Takes the four arithmetic operations only. An operation other than add, subtract or multiply is
// carried out as a division, so callers must keep the integer operations away.
double RealOp(double a, TVarOp op, double b) {
    switch (op) {
    case TVarOp::Add: return CheckedReal(a + b, a, b);
    case TVarOp::Subtract: return CheckedReal(a - b, a, b);
    case TVarOp::Multiply: return CheckedReal(a * b, a, b);
    default: break;
    }
    if (b == 0) {
        if (a == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return CheckedReal(a / b, a, b);
}

// Add, subtract and multiply never wrap: a result that does not fit 32 bits becomes a double, so
// 2147483647 + 1 gives 2147483648.0.
Variant IntegerOp(std::int32_t a, TVarOp op, std::int32_t b) {
    const std::uint32_t ua = static_cast<std::uint32_t>(a);
    switch (op) {
    case TVarOp::Add: return std::int64_t(a) + b == std::int32_t(std::int64_t(a) + b) ? Variant(a + b) : Variant(double(a) + b);
    case TVarOp::Subtract:
        return std::int64_t(a) - b == std::int32_t(std::int64_t(a) - b) ? Variant(a - b) : Variant(double(a) - b);
    case TVarOp::Multiply: {
        // The product of two 32-bit integers always fits 64 bits, so it can be formed first and
        // tested for its range afterwards.
        const std::int64_t product = std::int64_t(a) * b;
        return product == std::int32_t(product) ? Variant(std::int32_t(product)) : Variant(double(a) * double(b));
    }
    case TVarOp::Divide: return Variant(RealOp(a, op, b));
    case TVarOp::IntDivide:
        if (b == 0) throw EDivByZero();
        // The quotient would be 2147483648, one more than the type holds, and the plain division
        // would be undefined.
        if (a == std::numeric_limits<std::int32_t>::min() && b == -1) throw EIntOverflow();
        return Variant(a / b);
    case TVarOp::Modulus:
        if (b == 0) throw EDivByZero();
        // The remainder by -1 is 0 for every number; answering it directly avoids the undefined
        // minimum % -1.
        return Variant(b == -1 ? 0 : a % b);
    // Only the low five bits of the count are used, so a shift by 33 moves by 1. Working on the
    // unsigned copy keeps the sign bit out of it.
    case TVarOp::ShiftLeft: return Variant(static_cast<std::int32_t>(ua << (b & 31)));
    // Zeros come in from the left, also for negative numbers: -1 shifted right by 28 gives 15.
    case TVarOp::ShiftRight: return Variant(static_cast<std::int32_t>(ua >> (b & 31)));
    case TVarOp::And: return Variant(a & b);
    case TVarOp::Or: return Variant(a | b);
    case TVarOp::Xor: return Variant(a ^ b);
    }
    throw EVariantInvalidOpError();
}

// Turns a scaled amount into its 64-bit form. The upper limit is excluded because 2^63 itself does
// not fit, and the negated test also turns down a NaN.
std::int64_t CheckedCurrency(long double value) {
    const long double rounded = std::nearbyintl(value);
    if (!(rounded >= -9223372036854775808.0L && rounded < 9223372036854775808.0L)) throw EOverflow();
    return static_cast<std::int64_t>(rounded);
}

// Both operands are counts of ten-thousandths. Sums keep that scale, while products and quotients
// need one correction each.
Variant CurrencyOp(std::int64_t a, TVarOp op, std::int64_t b) {
    const long double la = a, lb = b;
    switch (op) {
    case TVarOp::Add: return Variant::Currency(CheckedCurrency(la + lb));
    case TVarOp::Subtract: return Variant::Currency(CheckedCurrency(la - lb));
    // The product carries the factor 10000 twice, so one is divided out: 1.5 * 2 is 15000 * 20000
    // / 10000 = 30000, which is 3.
    case TVarOp::Multiply: return Variant::Currency(CheckedCurrency(la * lb / 10000));
    default: break;
    }
    if (b == 0) {
        if (a == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    // The division cancels the scale, so it is put back first: 1.5 / 2 is 15000 * 10000 / 20000 =
    // 7500, which is 0.75.
    return Variant::Currency(CheckedCurrency(la * 10000 / lb));
}

// The result is a wide text only when both sides are; a mixed pair is joined as byte text.
Variant Concatenate(const Variant& left, const Variant& right) {
    if (left.VType == varOleStr && right.VType == varOleStr) return Variant(std::u16string_view(left.OleText() + right.OleText()));
    return Variant(VarToText(left) + VarToText(right));
}

// A date moved by a number stays a date, whereas the difference of two dates is a plain number of
// days. Products and quotients are plain numbers too.
Variant DateOp(const Variant& left, TVarOp op, const Variant& right) {
    const double result = RealOp(VarToDouble(left), op, VarToDouble(right));
    const bool dateMinusDate = op == TVarOp::Subtract && left.VType == varDate && right.VType == varDate;
    if ((op == TVarOp::Add || op == TVarOp::Subtract) && !dateMinusDate) return Variant::Date(result);
    return Variant(result);
}

// Expects operands that are already dereferenced. In the table an invalid class outweighs null, so
// null with an empty value throws, while null with any valid class gives null.
Variant PlainBinaryOp(const Variant& left, TVarOp op, const Variant& right) {
    const C pair = PairClass(left, right);
    if (pair == C::Invalid) throw EVariantInvalidOpError();
    if (pair == C::Null) return Variant::Null();
    if (IsIntegerOp(op)) {
        // Two Booleans, or a Boolean and a text, combine logically and give a Boolean; shifts and
        // integer division of such a pair still go through integers.
        if (pair == C::Boolean && op >= TVarOp::And) {
            const bool a = VarToBoolean(left), b = VarToBoolean(right);
            return Variant(op == TVarOp::And ? a && b : op == TVarOp::Or ? a || b : a != b);
        }
        // Real, currency and text operands are rounded to integers before the operation: 2.5
        // IntDivide 1 works on 2, the even neighbour, and gives 2.
        return IntegerOp(VarToInteger(left), op, VarToInteger(right));
    }
    switch (pair) {
    case C::Integer:
        // Plain division leaves the switch and is done in doubles, so 7 / 2 gives 3.5.
        if (op != TVarOp::Divide) return IntegerOp(VarToInteger(left), op, VarToInteger(right));
        break;
    case C::Currency: return CurrencyOp(VarToCurrency(left), op, VarToCurrency(right));
    case C::String:
        // Two texts are joined by Add alone; for the other arithmetic they are read as numbers, so
        // "2" * "3" gives 6.
        if (op == TVarOp::Add) return Concatenate(left, right);
        break;
    case C::Date: return DateOp(left, op, right);
    default: break;
    }
    return Variant(RealOp(VarToDouble(left), op, VarToDouble(right)));
}

int Sign(auto a, auto b) { return a < b ? -1 : a > b ? 1 : 0; }

// The first differing byte decides; when one text is the start of the other, the shorter is lower,
// so "ab" comes before "abc".
int CompareTexts(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    const int bytes = common ? std::memcmp(a.data(), b.data(), common) : 0;
    if (bytes != 0) return bytes < 0 ? -1 : 1;
    return Sign(a.size(), b.size());
}

// Texts are left out on purpose: a 64-bit integer against a text does not take the numeric path,
// so VarCompare throws and VarEquals gives false.
bool IsNumberCode(TVarType type) {
    const C base = VarBaseClass(type);
    return type == varInt64 || base == C::Integer || base == C::Real || base == C::Currency || base == C::Boolean ||
           base == C::Date;
}

// 64-bit integers fall outside the class table, yet addresses handed out as integers must order
// and compare with other numbers.
int CompareWithInt64(const Variant& left, const Variant& right) {
    // Two whole numbers are compared as 64-bit integers, because doubles merge neighbours beyond
    // 2^53: 9007199254740993 would equal 9007199254740992.
    const bool exact = (left.VType == varInt64 || VarBaseClass(left.VType) == C::Integer) &&
                       (right.VType == varInt64 || VarBaseClass(right.VType) == C::Integer);
    if (exact) return Sign(VarToInt64(left), VarToInt64(right));
    const auto wide = [](const Variant& v) {
        return v.VType == varInt64 ? static_cast<long double>(v.VInt64) : static_cast<long double>(VarToDouble(v));
    };
    return Sign(wide(left), wide(right));
}

int PlainCompare(const Variant& left, const Variant& right) {
    // This test must come before the class check, which would refuse a 64-bit integer as invalid.
    if ((left.VType == varInt64 || right.VType == varInt64) && IsNumberCode(left.VType) && IsNumberCode(right.VType))
        return CompareWithInt64(left, right);
    const C leftClass = VarBaseClass(left.VType), rightClass = VarBaseClass(right.VType);
    if (leftClass == C::Invalid || rightClass == C::Invalid) throw EVariantInvalidOpError();
    if (leftClass == C::Null || rightClass == C::Null) return Sign(leftClass != C::Null, rightClass != C::Null);
    // The pair decides what is compared: the text "10" is above the number 9, but below the text
    // "9".
    switch (PairClass(left, right)) {
    case C::Integer: return Sign(VarToInteger(left), VarToInteger(right));
    case C::Currency: return Sign(VarToCurrency(left), VarToCurrency(right));
    case C::String:
        // Byte texts are compared where they are, not copied first: sorts compare texts again and again.
        if (left.VType == varString && right.VType == varString) return CompareTexts(left.Text(), right.Text());
        return CompareTexts(VarToText(left), VarToText(right));
    case C::Boolean: return Sign(VarToBoolean(left), VarToBoolean(right));
    default: return Sign(VarToDouble(left), VarToDouble(right));
    }
}

// Squares the factor once per bit of the exponent and multiplies in those whose bit is set: for
// 2^10 these are 4 and 256, giving 1024. A negative exponent yields the reciprocal.
double IntPower(double base, std::int64_t exponent) {
    std::uint64_t n = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent) : exponent;
    double result = 1;
    for (double factor = base; n; n >>= 1, factor *= factor)
        if (n & 1) result *= factor;
    return exponent < 0 ? 1 / result : result;
}

}  // namespace

// A type code not listed falls into Invalid. That includes varInt64, so arithmetic on it throws
// and comparisons must handle it apart.
TVarBaseClass VarBaseClass(TVarType type) {
    switch (type) {
    case varNull: return C::Null;
    case varSmallint:
    case varInteger:
    case varByte: return C::Integer;
    case varSingle:
    case varDouble: return C::Real;
    case varCurrency: return C::Currency;
    case varOleStr:
    case varString: return C::String;
    case varBoolean: return C::Boolean;
    case varDate: return C::Date;
    default: return C::Invalid;
    }
}

Variant VarBinaryOp(const Variant& left, TVarOp op, const Variant& right) {
    if (left.IsByRef() || right.IsByRef()) return PlainBinaryOp(Dereference(left), op, Dereference(right));
    return PlainBinaryOp(left, op, right);
}

Variant VarNeg(const Variant& source) {
    const Variant value = Dereference(source);
    switch (VarBaseClass(value.VType)) {
    case C::Invalid: throw EVariantInvalidOpError();
    case C::Null: return Variant::Null();
    case C::Integer:
    case C::Boolean: {
        const std::int32_t n = VarToInteger(value);
        // The smallest integer has no positive counterpart in 32 bits, so its negation becomes the
        // double 2147483648.
        return n == std::numeric_limits<std::int32_t>::min() ? Variant(-double(n)) : Variant(-n);
    }
    case C::Currency: return Variant::Currency(CheckedCurrency(-static_cast<long double>(value.VCurrency)));
    case C::Date: return Variant::Date(-value.VDate);
    default: return Variant(-VarToDouble(value));
    }
}

// A Boolean is negated logically; other values are converted to an integer and have their bits
// inverted, so 5 gives -6.
Variant VarNot(const Variant& source) {
    const Variant value = Dereference(source);
    switch (VarBaseClass(value.VType)) {
    case C::Invalid: throw EVariantInvalidOpError();
    case C::Null: return Variant::Null();
    case C::Boolean: return Variant(value.VBoolean == 0);
    default: return Variant(~VarToInteger(value));
    }
}

int VarCompare(const Variant& left, const Variant& right) {
    if (left.IsByRef() || right.IsByRef()) return PlainCompare(Dereference(left), Dereference(right));
    return PlainCompare(left, right);
}

bool VarEquals(const Variant& left, const Variant& right) {
    const Variant a = Dereference(left);
    const Variant b = Dereference(right);
    // Without this exception a 64-bit 5 and a 32-bit 5 would be unequal, as their type codes
    // differ.
    const bool numbers64 = (a.VType == varInt64 || b.VType == varInt64) && IsNumberCode(a.VType) && IsNumberCode(b.VType);
    if (!numbers64 && (VarBaseClass(a.VType) == C::Invalid || VarBaseClass(b.VType) == C::Invalid))
        return a.VType == b.VType && a.VBits == b.VBits;
    return PlainCompare(a, b) == 0;
}

// The order of the tests matters: an exponent of 0 is answered first, so 0 to the power 0 is 1,
// and a zero base never reaches the logarithm.
double Power(double base, double exponent) {
    if (exponent == 0) return 1;
    if (base == 0) {
        if (exponent > 0) return 0;
        throw EZeroDivide();
    }
    // Whole exponents go through multiplication, which also serves negative bases: -2 to the power
    // 3 is -8. The limit keeps the cast in range and infinite exponents out.
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0)
        return IntPower(base, static_cast<std::int64_t>(exponent));
    if (base < 0) throw EInvalidOp();
    return std::exp(exponent * std::log(base));
}
