// The mathematics of the dezA run-time library: its constants, its results, the conversion of
// its arguments to reals and its failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/Conversions.h"
#include "script/engine/MethodBody.h"
#include "script/host/PureRealRoutines.h"
#include "script/lib/languages/DezAMath.h"
#include "script/lib/languages/tests/DezAScripts.h"

namespace {

// Tests the dezA maths routines from two sides. The script tests run short programs through the
// inherited Run and Expect and compare the printed text, error lines included. The last test calls
// the C++ routines directly, without a script: each row goes through the wrapper, then through the
// pure form found for the same routine, then through a long double reference that decides whether
// a value or a failure is due. The script tests share the global DecimalSeparator, which one of
// them changes and the fixture's destructor puts back.
class DezAMath : public DezAScripts {
protected:
    // The separator is global and outlives the test, and gtest destroys the fixture even after a
    // failed check. Left at a comma, it would make sqrt("6.25") fail in whichever test ran next.
    ~DezAMath() override { DecimalSeparator = '.'; }
};

// Printing shows 15 significant digits, so the first case alone would miss an error in the last
// bits of PI; the comparison in the second case covers the whole double.
TEST_F(DezAMath, ConstantsAreADoubleAndTheEmptyValue) {
    const TDezACase cases[] = {
        {"print PI;", "3.14159265358979\n"},
        {"print PI == 3.141592653589793;", "true\n"},
        // NULL is the empty value (type 0), not the null value (type 1).
        {"print VarTypeOf(NULL), VarTypeOf(NullValue), VarTypeOf(PI);", "0\n1\n5\n"},
    };
    Expect(cases);
}

// Results print with at most 15 significant digits and no trailing zeros: sqrt(2) is
// 1.41421356237310 at that length and shows as 1.4142135623731. An error in the last bit therefore
// stays hidden here; the bitwise checks are in the DezAMathForms test.
TEST_F(DezAMath, EachRoutineGivesItsValue) {
    const TDezACase cases[] = {
        {"print sqrt(9), sqrt(2), sqrt(0.25);", "3\n1.4142135623731\n0.5\n"},
        {"print log(1), log(exp(2)), exp(0), exp(1);", "0\n2\n1\n2.71828182845905\n"},
        {"print tanh(0), tanh(1), cosh(0), cosh(1), sinh(0), sinh(1);",
         "0\n0.761594155955765\n1\n1.54308063481524\n0\n1.1752011936438\n"},
        {"print atan(1) * 4, acos(-1), acos(1), asin(1), asin(-0.5);",
         "3.14159265358979\n3.14159265358979\n0\n1.5707963267949\n-0.523598775598299\n"},
        // The first argument is y, the second x.
        {"print atan2(1, 0), atan2(0, -1), atan2(-1, -1), atan2(0, 1);",
         "1.5707963267949\n3.14159265358979\n-2.35619449019234\n0\n"},
        {"print tan(0), tan(PI / 4), cos(0), cos(PI), sin(0), sin(PI / 2), sin(-PI / 6);",
         "0\n1\n1\n-1\n0\n1\n-0.5\n"},
    };
    Expect(cases);
}

// The conversion comes before the routine's own domain check, so the two failures read
// differently: true converts to -1 and sqrt then refuses it, while the null value and "x" fail in
// the conversion itself. Blanks around a number in text are skipped.
TEST_F(DezAMath, ArgumentsAreReadAsReals) {
    const TDezACase cases[] = {
        {"print sqrt(NULL), cos(NULL);", "0\n1\n"},
        {"print sqrt(\"6.25\"), sqrt(\" 16 \"), atan2(\"0\", \"-1\");", "2.5\n4\n3.14159265358979\n"},
        // A Boolean reads as 0 or -1.
        {"print exp(false);", "1\n"},
        {"print sqrt(true);", "error@1: Invalid floating point operation\n"},
        {"print sqrt(4);\nprint sqrt(NullValue);",
         "2\nerror@2: Could not convert variant of type (Null) into type (Double)\n"},
        {"print sqrt(\"x\");", "error@1: Could not convert variant of type (String) into type (Double)\n"},
        {"print cos(\"\");", "error@1: Could not convert variant of type (String) into type (Double)\n"},
    };
    Expect(cases);
}

TEST_F(DezAMath, TextIsReadWithTheUsersDecimalSeparator) {
    // The separator works in both directions: "6,25" is read as 6.25 and its root 2.5 is printed
    // as "2,5". The point is then refused, not taken as a second spelling.
    DecimalSeparator = ',';
    EXPECT_EQ(Run("print sqrt(\"6,25\");"), "2,5\n");
    EXPECT_EQ(Run("print sqrt(\"6.25\");"),
              "error@1: Could not convert variant of type (String) into type (Double)\n");
}

// Three kinds of failure are told apart: an argument outside the domain, the pole of log at 0, and
// a result too large for a Double. The largest Double is about 1.8e308, whose logarithm is about
// 709.78, so exp(710) overflows. In the cosh case the failing argument ends the statement and the
// 1 after it is not printed.
TEST_F(DezAMath, ValuesWithoutADoubleResultFail) {
    const TDezACase cases[] = {
        {"print sqrt(-1);", "error@1: Invalid floating point operation\n"},
        {"print acos(2);", "error@1: Invalid floating point operation\n"},
        {"print asin(-1.5);", "error@1: Invalid floating point operation\n"},
        {"print log(-1);", "error@1: Invalid floating point operation\n"},
        {"print log(0);", "error@1: Floating point division by zero\n"},
        {"print exp(710);", "error@1: Floating point overflow\n"},
        {"print cosh(1000), 1;", "error@1: Floating point overflow\n"},
        // A failure is an ordinary script exception.
        {"try { exp(1e6); } catch (e) { print \"caught \" + e.Message; }", "caught Floating point overflow\n"},
    };
    Expect(cases);
}

TEST_F(DezAMath, OtherArgumentCountsAreRefused) {
    const TDezACase cases[] = {
        {"print sqrt();", "error@1: Not enough parameters\n"},
        {"print sqrt(1, 2);", "error@1: Too many parameters\n"},
        {"print atan2(1);", "error@1: Not enough parameters\n"},
        {"print atan2(1, 2, 3);", "error@1: Too many parameters\n"},
        {"print sin(1, 2);", "error@1: Too many parameters\n"},
    };
    Expect(cases);
}

// One routine at one argument (atan2 at two): the wrapper, the pure form a compiled loop calls,
// and the routine in extended precision rounded once to a Double, which the result may miss by
// one unit in the last place at most. No finite reference value means the routine fails. Past
// pi/4 a sine, cosine or tangent is no reference: one C library reduces the extended argument by
// a 66-bit pi (the Windows one, whose double tangent is the exact one there).
struct TRealCase {
    const char* Name;
    // Besides being called, this address identifies the routine: it selects the argument count,
    // finds the pure form and picks out the sine, cosine and tangent rows.
    TVOVMethodImpl Routine;
    // Two parameters for every routine, so that one pointer type serves the whole table; the
    // one-argument references ignore the second.
    long double (*Reference)(long double, long double);
    // The first argument in call order, which for atan2 is y: the row with 1, 0 asks for atan2(1,
    // 0), which is pi/2.
    double X;
    double Y = 0;
};

// The wrapper's result; false where it raised its error.
bool WrapperResult(const TRealCase& c, double& result) {
    TVOVMethodBody body(nullptr);
    // The body only gets the addresses of these three, so they have to live until the value has
    // been read.
    Variant x(c.X), y(c.Y), value;
    body.Clear();
    // Both cells are filled below whatever the routine; this count alone tells a one-argument
    // routine that it was given one.
    body.ParamCount = c.Routine == &dezalib::Atan2 ? 2 : 1;
    body.GetParameter(0).Cell = &x;
    body.GetParameter(1).Cell = &y;
    body.Result->Cell = &value;
    // Only the framework's Exception counts as the routine's failure; result then keeps what the
    // caller put in it.
    try {
        c.Routine(body);
    } catch (const Exception&) {
        return false;
    }
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns bool.
    EXPECT_EQ(value.VType, varDouble);
    result = value.VDouble;
    return true;
}

// Accepts the expected double and its direct neighbours. Around 1.0 these are 1 - 2^-53 and 1 +
// 2^-52, so the permitted distance follows the size of the number.
bool WithinOneUnit(double value, double expected) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    return value == expected || value == std::nextafter(expected, inf) || value == std::nextafter(expected, -inf);
}

TEST(DezAMathForms, TheWrapperAndThePureFormGiveTheSameDouble) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double pi = 3.141592653589793;
    using L = long double;
    // The long double parameter selects the extended overload. The std:: is needed in each of
    // these lambdas, since the variable being declared hides the plain function name.
    const auto sin = [](L x, L) { return std::sin(x); };
    const auto cos = [](L x, L) { return std::cos(x); };
    const auto tan = [](L x, L) { return std::tan(x); };
    const auto exp = [](L x, L) { return std::exp(x); };
    // std::log(0) would be minus infinity. NaN is just as far from a finite reference, so the row
    // for 0 expects a failure either way.
    const auto log = [](L x, L) { return x == 0 ? std::numeric_limits<L>::quiet_NaN() : std::log(x); };
    const auto sqrt = [](L x, L) { return std::sqrt(x); };
    const auto sinh = [](L x, L) { return std::sinh(x); };
    const auto cosh = [](L x, L) { return std::cosh(x); };
    const auto tanh = [](L x, L) { return std::tanh(x); };
    const auto atan = [](L x, L) { return std::atan(x); };
    const auto asin = [](L x, L) { return std::asin(x); };
    const auto acos = [](L x, L) { return std::acos(x); };
    const auto atan2 = [](L y, L x) { return std::atan2(y, x); };
    // An infinite argument does not by itself mean failure: exp(-inf) is 0, tanh(-inf) is -1 and
    // atan(inf) is pi/2, all finite and so expected as values, while sin(inf) has no value and
    // must fail.
    const TRealCase cases[] = {
        {"sin", &dezalib::Sin, sin, 0},     {"sin", &dezalib::Sin, sin, -0.5},      {"sin", &dezalib::Sin, sin, 1e-300},
        {"sin", &dezalib::Sin, sin, pi},    {"sin", &dezalib::Sin, sin, -2 * pi},   {"sin", &dezalib::Sin, sin, pi / 2},
        {"sin", &dezalib::Sin, sin, 1e6},   {"sin", &dezalib::Sin, sin, 1e22},      {"sin", &dezalib::Sin, sin, 1.7e308},
        {"sin", &dezalib::Sin, sin, inf},   {"sin", &dezalib::Sin, sin, nan},
        {"cos", &dezalib::Cos, cos, 0},     {"cos", &dezalib::Cos, cos, -0.5},      {"cos", &dezalib::Cos, cos, 1e-300},
        {"cos", &dezalib::Cos, cos, pi},    {"cos", &dezalib::Cos, cos, pi / 2},    {"cos", &dezalib::Cos, cos, -3 * pi},
        {"cos", &dezalib::Cos, cos, 1e6},   {"cos", &dezalib::Cos, cos, 1e22},      {"cos", &dezalib::Cos, cos, -1.7e308},
        {"cos", &dezalib::Cos, cos, -inf},  {"cos", &dezalib::Cos, cos, nan},
        {"tan", &dezalib::Tan, tan, 0},     {"tan", &dezalib::Tan, tan, -0.5},      {"tan", &dezalib::Tan, tan, 1e-300},
        {"tan", &dezalib::Tan, tan, pi / 4}, {"tan", &dezalib::Tan, tan, pi / 2},   {"tan", &dezalib::Tan, tan, -pi},
        {"tan", &dezalib::Tan, tan, 1e6},   {"tan", &dezalib::Tan, tan, 1e22},      {"tan", &dezalib::Tan, tan, 1.7e308},
        {"tan", &dezalib::Tan, tan, inf},   {"tan", &dezalib::Tan, tan, nan},
        {"exp", &dezalib::Exp, exp, 0},     {"exp", &dezalib::Exp, exp, -1},        {"exp", &dezalib::Exp, exp, 1e-300},
        {"exp", &dezalib::Exp, exp, 709},   {"exp", &dezalib::Exp, exp, 710},       {"exp", &dezalib::Exp, exp, -700},
        {"exp", &dezalib::Exp, exp, -inf},  {"exp", &dezalib::Exp, exp, inf},       {"exp", &dezalib::Exp, exp, nan},
        {"log", &dezalib::Log, log, 1},     {"log", &dezalib::Log, log, 0.5},       {"log", &dezalib::Log, log, 1e-300},
        {"log", &dezalib::Log, log, 1.7e308}, {"log", &dezalib::Log, log, 0},       {"log", &dezalib::Log, log, -1},
        {"log", &dezalib::Log, log, inf},   {"log", &dezalib::Log, log, nan},
        {"sqrt", &dezalib::Sqrt, sqrt, 2},  {"sqrt", &dezalib::Sqrt, sqrt, 1e-300}, {"sqrt", &dezalib::Sqrt, sqrt, 1.7e308},
        {"sqrt", &dezalib::Sqrt, sqrt, -1}, {"sqrt", &dezalib::Sqrt, sqrt, inf},
        {"sinh", &dezalib::Sinh, sinh, -1}, {"sinh", &dezalib::Sinh, sinh, 1e-300}, {"sinh", &dezalib::Sinh, sinh, 700},
        {"sinh", &dezalib::Sinh, sinh, -711}, {"cosh", &dezalib::Cosh, cosh, 0},    {"cosh", &dezalib::Cosh, cosh, -20},
        {"cosh", &dezalib::Cosh, cosh, 711}, {"tanh", &dezalib::Tanh, tanh, 0.5},   {"tanh", &dezalib::Tanh, tanh, -inf},
        {"atan", &dezalib::Atan, atan, -1}, {"atan", &dezalib::Atan, atan, 1e-300}, {"atan", &dezalib::Atan, atan, 1e22},
        {"atan", &dezalib::Atan, atan, inf}, {"asin", &dezalib::Asin, asin, -1},    {"asin", &dezalib::Asin, asin, 0.3},
        {"asin", &dezalib::Asin, asin, 1.5}, {"acos", &dezalib::Acos, acos, -1},    {"acos", &dezalib::Acos, acos, 0.3},
        {"acos", &dezalib::Acos, acos, -2}, {"atan2", &dezalib::Atan2, atan2, 1, 0}, {"atan2", &dezalib::Atan2, atan2, -1, -1},
        {"atan2", &dezalib::Atan2, atan2, 1e-300, 1e300}, {"atan2", &dezalib::Atan2, atan2, inf, -inf},
        {"atan2", &dezalib::Atan2, atan2, nan, 1},
    };
    // Has to come before the loop, where every row must find a pure form for its routine.
    dezalib::RegisterPureMaths();
    for (const TRealCase& c : cases) {
        // std::to_string writes six decimals, so a row with 1e-300 shows as 0.000000 in a failure
        // message.
        SCOPED_TRACE(std::string(c.Name) + "(" + std::to_string(c.X) + ", " + std::to_string(c.Y) + ")");
        const TPureRealRoutine pure = PureRealRoutineOf(c.Routine);
        // Stops the test here, because the pointer is called a few lines further on.
        ASSERT_NE(pure, nullptr);
        const double arguments[2] = {c.X, c.Y};
        double wrapped = 0, computed = 0;
        const bool wrapperGives = WrapperResult(c, wrapped);
        // The pure form reports failure by returning false where the wrapper raises, and the two
        // must agree for each row.
        EXPECT_EQ(pure(arguments, computed), wrapperGives);
        const long double reference = c.Reference(c.X, c.Y);
        // The second condition is for a long double wider than a double: exp(710) is about
        // 2.2e308, finite there but beyond the largest Double, so the routine still has to fail.
        if (!std::isfinite(reference) || std::fabs(reference) > std::numeric_limits<double>::max()) {
            EXPECT_FALSE(wrapperGives);
            continue;
        }
        ASSERT_TRUE(wrapperGives);
        // Compares bytes because == would take 0.0 and -0.0 for equal.
        EXPECT_EQ(std::memcmp(&wrapped, &computed, sizeof wrapped), 0) << wrapped << " " << computed;
        // The comparison is strict, so tan(pi / 4) is still held against its reference while
        // tan(pi / 2) is not.
        const bool reduced = (c.Routine == &dezalib::Sin || c.Routine == &dezalib::Cos || c.Routine == &dezalib::Tan) &&
                             std::fabs(c.X) > pi / 4;
        // For a large argument such as 1e22 only the range of a sine or cosine is checked. A
        // tangent has no bound, which leaves it the agreement of the two forms.
        if (reduced && c.Routine != &dezalib::Tan) EXPECT_LE(std::fabs(wrapped), 1.0);
        if (!reduced)
            EXPECT_TRUE(WithinOneUnit(wrapped, static_cast<double>(reference))) << wrapped << " " << static_cast<double>(reference);
    }
}

}  // namespace
