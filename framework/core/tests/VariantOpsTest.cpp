/*
 * Checks variant arithmetic, comparison and conversion, mostly through tables of operands and
 * expected results. One group runs an operator over all pairs of eight base classes and checks
 * just the result type. Others check computed values, the exception class of each failure,
 * comparison in both directions, and conversions under both decimal separators. The conversion
 * test changes the global DecimalSeparator and has to set it back, because later tests in the same
 * process read it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/core/Conversions.h"
#include "framework/core/MathErrors.h"
#include "framework/core/Variant.h"
#include "framework/core/VariantConvert.h"
#include "framework/core/VariantErrors.h"
#include "framework/core/VariantOps.h"

namespace {

// One value of each base class, in the order of the class table: invalid, null, integer, real,
// currency, string, boolean, date.
Variant Representative(int baseClass) {
    // The values are picked so that type rules alone decide the outcome: the text is a number and
    // so can be converted, and no operand from class 2 on is zero, so the division table meets no
    // zero divisor. Currency holds ten-thousandths, which makes 15000 stand for 1.5.
    switch (baseClass) {
    case 0: return Variant();
    case 1: return Variant::Null();
    case 2: return Variant(7);
    case 3: return Variant(2.5);
    case 4: return Variant::Currency(15000);
    case 5: return Variant("4");
    case 6: return Variant(true);
    default: return Variant::Date(2.0);
    }
}

// The result type of an operation on each pair of base classes; X: invalid variant operation.
constexpr int X = -1;

// Taking the array by reference keeps both dimensions in its type, so a table of another size does
// not compile. Rows are the left operand and columns the right.
void ExpectResultTypes(TVarOp op, const int (&expected)[8][8]) {
    for (int l = 0; l < 8; ++l) {
        for (int r = 0; r < 8; ++r) {
            // Names the pair in the failure message, since the loops run 64 checks through the
            // same two lines.
            SCOPED_TRACE("left class " + std::to_string(l) + ", right class " + std::to_string(r));
            if (expected[l][r] == X) {
                EXPECT_THROW(VarBinaryOp(Representative(l), op, Representative(r)), EVariantInvalidOpError);
            } else {
                EXPECT_EQ(VarBinaryOp(Representative(l), op, Representative(r)).VType, expected[l][r]);
            }
        }
    }
}

// The entries are variant type codes: 1 null, 3 integer, 5 double, 6 currency, 7 date, 256 string.
// An invalid operand fails even against null, and null wins over the rest. Two texts are joined,
// but a text with an integer gives a double. Boolean with integer stays integer, while two
// booleans give a double.
TEST(VariantOps, AddingEachPairOfBaseClassesGivesTheTablesResultType) {
    const int types[8][8] = {
        {X, X, X, X, X, X, X, X},          {X, 1, 1, 1, 1, 1, 1, 1},        {X, 1, 3, 5, 6, 5, 3, 7},
        {X, 1, 5, 5, 6, 5, 5, 7},          {X, 1, 6, 6, 6, 6, 6, 7},        {X, 1, 5, 5, 6, 256, 5, 7},
        {X, 1, 3, 5, 6, 5, 5, 7},          {X, 1, 7, 7, 7, 7, 7, 7},
    };
    ExpectResultTypes(TVarOp::Add, types);
}

// Code 11 is boolean. It results from two booleans or from a boolean and a text in either order;
// two texts give an integer. Reals, currency and dates are brought to integers first.
TEST(VariantOps, BitwiseAndOfEachPairIsIntegerButOnTruthValues) {
    const int types[8][8] = {
        {X, X, X, X, X, X, X, X},          {X, 1, 1, 1, 1, 1, 1, 1},        {X, 1, 3, 3, 3, 3, 3, 3},
        {X, 1, 3, 3, 3, 3, 3, 3},          {X, 1, 3, 3, 3, 3, 3, 3},        {X, 1, 3, 3, 3, 3, 11, 3},
        {X, 1, 3, 3, 3, 11, 11, 3},        {X, 1, 3, 3, 3, 3, 3, 3},
    };
    ExpectResultTypes(TVarOp::And, types);
}

// Two integers give a double, not an integer. Currency with a number, text or boolean stays
// currency on either side, but as soon as a date takes part the result is a double, unless the
// other side is null or invalid.
TEST(VariantOps, DividingEachPairGivesRealCurrencyOrDate) {
    const int types[8][8] = {
        {X, X, X, X, X, X, X, X},          {X, 1, 1, 1, 1, 1, 1, 1},        {X, 1, 5, 5, 6, 5, 5, 5},
        {X, 1, 5, 5, 6, 5, 5, 5},          {X, 1, 6, 6, 6, 6, 6, 5},        {X, 1, 5, 5, 6, 5, 5, 5},
        {X, 1, 5, 5, 6, 5, 5, 5},          {X, 1, 5, 5, 5, 5, 5, 5},
    };
    ExpectResultTypes(TVarOp::Divide, types);
}

// For a currency result, Value is the stored count of ten-thousandths, not the amount; for a
// boolean just zero or non-zero matters.
struct OpCase {
    const char* Name;
    Variant Left;
    TVarOp Op;
    Variant Right;
    TVarType Type;
    double Value;  // the number, or 0 for texts (checked by Text)
    const char* Text = nullptr;
};

TEST(VariantOps, ComputesTheValuesOfEachRule) {
    // Some rows worked out: -8 shifted right by 1 is FFFFFFF8 becoming 7FFFFFFC, or 2147483644. A
    // shift by 33 is a shift by 1, so 1 gives 2. Currency 1.5 times 2.0 is 15000 * 20000 / 10000 =
    // 30000. True is -1, so true + 1 is 0 and true + true is -2. The smallest integer is written
    // as -2147483647 - 1 because 2147483648 does not fit an int.
    const OpCase cases[] = {
        {"text + text concatenates", "1", TVarOp::Add, "2", varString, 0, "12"},
        {"text + integer is real", "1", TVarOp::Add, 2, varDouble, 3},
        {"overflow of + is redone as real", 2147483647, TVarOp::Add, 1, varDouble, 2147483648.0},
        {"overflow of - is redone as real", -2147483647 - 1, TVarOp::Subtract, 1, varDouble, -2147483649.0},
        {"overflow of * is redone as real", 65536, TVarOp::Multiply, 65536, varDouble, 4294967296.0},
        {"integer / is real", 7, TVarOp::Divide, 2, varDouble, 3.5},
        {"div truncates", -7, TVarOp::IntDivide, 2, varInteger, -3},
        {"mod keeps the dividend's sign", -7, TVarOp::Modulus, 2, varInteger, -1},
        {"reals round halves down to even", 2.5, TVarOp::IntDivide, 1, varInteger, 2},
        {"reals round halves up to even", 3.5, TVarOp::IntDivide, 1, varInteger, 4},
        {"shift right lets zeros in", -8, TVarOp::ShiftRight, 1, varInteger, 2147483644},
        {"shift counts modulo 32", 1, TVarOp::ShiftLeft, 33, varInteger, 2},
        {"true counts as -1", true, TVarOp::Add, 1, varInteger, 0},
        {"true + true is real", true, TVarOp::Add, true, varDouble, -2},
        {"bitwise and", 5, TVarOp::And, 3, varInteger, 1},
        {"bitwise or", 5, TVarOp::Or, 3, varInteger, 7},
        {"bitwise xor of texts", "4", TVarOp::Xor, "1", varInteger, 5},
        {"xor of truth values", true, TVarOp::Xor, true, varBoolean, 0},
        {"currency product is fixed point", Variant::Currency(15000), TVarOp::Multiply, Variant::Currency(20000),
         varCurrency, 30000},
        {"currency quotient rounds to four places", Variant::Currency(10000), TVarOp::Divide, 3, varCurrency, 3333},
        {"date + number is a date", Variant::Date(10), TVarOp::Add, 1, varDate, 11},
        {"date - date is a double", Variant::Date(10), TVarOp::Subtract, Variant::Date(4), varDouble, 6},
        {"date * number is real", Variant::Date(10), TVarOp::Multiply, 2, varDouble, 20},
    };
    for (const OpCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Variant result = VarBinaryOp(c.Left, c.Op, c.Right);
        // ASSERT leaves the test at a wrong type, because the checks below read the field that
        // belongs to the expected type.
        ASSERT_EQ(result.VType, c.Type);
        if (c.Text) {
            EXPECT_EQ(result.Text(), c.Text);
        } else if (c.Type == varCurrency) {
            // Compares the raw fixed-point number, so no rounding on the way to a double can hide
            // a difference.
            EXPECT_EQ(result.VCurrency, static_cast<std::int64_t>(c.Value));
        } else if (c.Type == varBoolean) {
            EXPECT_EQ(result.VBoolean != 0, c.Value != 0);
        } else {
            EXPECT_DOUBLE_EQ(VarToDouble(result), c.Value);
        }
    }
}

// The check is stored as a function because the expected exception class differs from row to row,
// and a type cannot be kept in a table as data.
struct FailureCase {
    const char* Name;
    std::function<void()> Run;
    std::function<bool(const std::exception&)> IsExpected;
};

template <class E>
std::function<bool(const std::exception&)> Is() {
    return [](const std::exception& e) { return dynamic_cast<const E*>(&e) != nullptr; };
}

TEST(VariantOps, FailuresRaiseTheirOwnClasses) {
    // Division by zero has three outcomes: integer div and mod raise EDivByZero, 7.5 / 0 raises
    // EZeroDivide, and 0 / 0 raises EInvalidOp because it has no defined quotient. 1e10 is a valid
    // real but lies beyond the 32-bit range that the bitwise operators work in.
    const FailureCase cases[] = {
        {"empty operand", [] { VarBinaryOp(Variant(), TVarOp::Add, 1); }, Is<EVariantInvalidOpError>()},
        {"64-bit integer in arithmetic", [] { VarBinaryOp(Variant::Int64(1), TVarOp::Add, 1); },
         Is<EVariantInvalidOpError>()},
        {"text that is no number", [] { VarBinaryOp("abc", TVarOp::Add, 1); }, Is<EVariantTypeCastError>()},
        {"integer division by zero", [] { VarBinaryOp(7, TVarOp::IntDivide, 0); }, Is<EDivByZero>()},
        {"remainder by zero", [] { VarBinaryOp(7, TVarOp::Modulus, 0); }, Is<EDivByZero>()},
        {"real division by zero", [] { VarBinaryOp(7.5, TVarOp::Divide, 0); }, Is<EZeroDivide>()},
        {"zero by zero", [] { VarBinaryOp(0, TVarOp::Divide, 0); }, Is<EInvalidOp>()},
        {"real overflow", [] { VarBinaryOp(1e308, TVarOp::Multiply, 10.0); }, Is<EOverflow>()},
        {"real too big for an integer operation", [] { VarBinaryOp(1e10, TVarOp::And, 1); },
         Is<EVariantOverflowError>()},
        {"negation of empty", [] { VarNeg(Variant()); }, Is<EVariantInvalidOpError>()},
        {"not of empty", [] { VarNot(Variant()); }, Is<EVariantInvalidOpError>()},
        {"comparing empty", [] { VarCompare(Variant(), 1); }, Is<EVariantInvalidOpError>()},
        {"fractional power of a negative base", [] { Power(-8, 1.0 / 3); }, Is<EInvalidOp>()},
        {"null to integer", [] { VarToInteger(Variant::Null()); }, Is<EVariantTypeCastError>()},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Run();
            // Reached when nothing was thrown; without it a row that silently succeeds would pass.
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& e) {
            EXPECT_TRUE(c.IsExpected(e)) << e.what();
        }
    }
}

// True counts as -1, so its negation is the integer 1. The smallest integer has no positive
// counterpart and becomes a double. Not on a boolean stays boolean, while on numbers it flips all
// bits: 0 gives -1, and 2.0 is first made the integer 2 and gives -3.
TEST(VariantOps, NegationAndNotFollowTheBaseClass) {
    EXPECT_EQ(VarNeg(Variant::Null()).VType, varNull);
    EXPECT_EQ(VarNeg(5).VInteger, -5);
    EXPECT_EQ(VarNeg(true).VInteger, 1);
    EXPECT_EQ(VarNeg(-2147483647 - 1).VDouble, 2147483648.0);
    EXPECT_EQ(VarNeg("1.5").VDouble, -1.5);
    EXPECT_EQ(VarNeg(Variant::Currency(5)).VCurrency, -5);
    EXPECT_EQ(VarNeg(Variant::Date(3)).VType, varDate);
    EXPECT_EQ(VarNot(true).VBoolean, 0);
    EXPECT_EQ(VarNot(0).VInteger, -1);
    EXPECT_EQ(VarNot(2.0).VInteger, -3);
    EXPECT_EQ(VarNot(Variant::Null()).VType, varNull);
}

TEST(VariantOps, PowerCases) {
    // Whole exponents are expected to be exact, even with a negative base or a negative exponent.
    // The fractional one below is allowed a small error.
    EXPECT_EQ(Power(2, 10), 1024.0);
    EXPECT_EQ(Power(0, 5), 0.0);
    EXPECT_EQ(Power(-3, 0), 1.0);
    EXPECT_EQ(Power(-2, 3), -8.0);
    EXPECT_EQ(Power(2, -2), 0.25);
    EXPECT_NEAR(Power(9, 0.5), 3.0, 1e-12);
}

struct CompareCase {
    Variant Left;
    Variant Right;
    int Expected;
};

// Two texts compare byte by byte, so "B" (42) comes before "a" (61), and a text that begins
// another comes first. A text against a number compares as a number: "10" is above 9, though as
// text it would be below. Null is below the values it meets here and equal to itself. 64-bit
// integers can be compared although arithmetic refuses them.
TEST(VariantOps, ComparesByThePairOfClasses) {
    const CompareCase cases[] = {
        {"ab", "b", -1},  {"a", "ab", -1},     {"B", "a", -1},    {"\x82\xa0", "z", 1},  // bytes, not locale
        {"", "a", -1},    {"same", "same", 0}, {"a\x82", "a\x82\xa0", -1},
        {Variant::Null(), 0, -1},  {Variant::Null(), Variant::Null(), 0}, {"x", Variant::Null(), 1},
        {false, true, -1}, {2, 2.0, 0},  {"10", 9, 1},  {2.5, Variant::Currency(25000), 0},
        {Variant::Int64(5000000000), 1, 1}, {Variant::Int64(7), 7, 0}, {Variant::Int64(3), 2.5, 1},
        {Variant::Date(2), 1, 1},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(VarToText(c.Left) + " against " + VarToText(c.Right));
        EXPECT_EQ(VarCompare(c.Left, c.Right), c.Expected);
        // Swapping the sides must flip the sign, so each row also covers the mirrored pair of
        // classes.
        EXPECT_EQ(VarCompare(c.Right, c.Left), -c.Expected);
    }
}

// Unlike VarCompare, which raises on an empty variant, equality gives an answer: empty equals
// empty but not 0, and null equals null but not 0.
TEST(VariantOps, EqualityNeverFailsOnValuesOfNoClass) {
    EXPECT_TRUE(VarEquals(Variant(), Variant()));
    EXPECT_FALSE(VarEquals(Variant(), 0));
    EXPECT_TRUE(VarEquals(Variant::Null(), Variant::Null()));
    EXPECT_FALSE(VarEquals(Variant::Null(), 0));
    EXPECT_TRUE(VarEquals(1, 1.0));
    EXPECT_TRUE(VarEquals("abc", "abc"));
    EXPECT_FALSE(VarEquals("abc", "ABC"));
    EXPECT_TRUE(VarEquals(Variant::Int64(1) , 1));
}

// Used in both the Integer and the Real column; the checks for those columns are then left out.
constexpr int kSkip = 999999;  // a conversion that fails for this value (tested below)

struct ConvertCase {
    Variant Value;
    std::int32_t Integer;
    double Real;
    bool Boolean;
    const char* Text;  // with "." as the separator; "," is checked with the separator swapped
};

// Halves round to the even neighbour when made integers: 2.5 gives 2, -3.5 gives -4 and the text
// "1.5" gives 2. An empty variant converts to 0, false and an empty text instead of failing.
TEST(VariantConvert, ConvertsEachKindUnderEitherSeparator) {
    const ConvertCase cases[] = {
        {Variant(), 0, 0, false, ""},
        {7, 7, 7, true, "7"},
        {2.5, 2, 2.5, true, "2.5"},
        {-3.5, -4, -3.5, true, "-3.5"},
        {true, -1, -1, true, "True"},
        {Variant::Currency(12345), 1, 1.2345, true, "1.2345"},
        {"1.5", 2, 1.5, true, "1.5"},
        {"true", kSkip, kSkip, true, "true"},
        {Variant::Int64(-9), -9, -9, true, "-9"},
        {Variant(std::u16string_view(u"42")), 42, 42, true, "42"},
    };
    for (char separator : {'.', ','}) {
        // This is a global that the conversions read, so the value must be changed before any of
        // them runs.
        DecimalSeparator = separator;
        for (const ConvertCase& c : cases) {
            std::string text = c.Text;
            if (separator == ',' && text.find('.') != std::string::npos) text[text.find('.')] = ',';
            Variant value = c.Value;
            // A text must carry the current separator to be read as a number, so it is rebuilt
            // from the adjusted text. The other kinds keep their value and show the separator just
            // when turned into text.
            if (value.VType == varString) value = Variant(text);
            SCOPED_TRACE(std::string("separator ") + separator + ", value " + text);
            EXPECT_EQ(VarToText(value), text);
            EXPECT_EQ(VarToBoolean(value), c.Boolean);
            if (c.Integer != kSkip) {
                EXPECT_EQ(VarToInteger(value), c.Integer);
            }
            if (c.Real != kSkip) {
                EXPECT_DOUBLE_EQ(VarToDouble(value), c.Real);
            }
        }
    }
    // Puts the separator back, since tests that run later in this process expect ".".
    DecimalSeparator = '.';
}

TEST(VariantConvert, RangeTextAndDateFailures) {
    // 3e9 is above 2147483647, the largest 32-bit integer.
    EXPECT_THROW(VarToInteger(3e9), EVariantOverflowError);
    EXPECT_THROW(VarToDouble("1.2.3"), EVariantTypeCastError);
    EXPECT_THROW(VarToBoolean("maybe"), EVariantTypeCastError);
    EXPECT_THROW(VarToText(Variant::Error(5)), EVariantTypeCastError);
    // The result counts ten-thousandths: 1.23456 is 12345.6 of them, rounded to 12346.
    EXPECT_EQ(VarToCurrency(1.23456), 12346);
    // Dates count days from 1899-12-30 as 0, so the next day is 1.0. The time is the fraction of a
    // day, which makes noon on 2000-01-01 equal 36526.5. Both "/" and "-" are accepted between the
    // parts, but a month 13 is refused.
    EXPECT_EQ(VarToDate("1899/12/31"), 1.0);
    EXPECT_EQ(VarToDate("2000-01-01 12:00"), 36526.5);
    EXPECT_THROW(VarToDate("2000/13/01"), EVariantTypeCastError);
    EXPECT_EQ(VarToOleText(12), u"12");
}

}  // namespace
