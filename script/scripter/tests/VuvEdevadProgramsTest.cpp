// vuvEdevad programs of routines and statements run through the script component.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "script/lang/testkit/Algorithms.h"
#include "script/lang/testkit/LanguageHost.h"

namespace {

// One row of the table: Text is run as a program and its whole output must equal Printed. A row
// holds plain pointers to string literals, which last for the whole process, so gtest can copy
// rows freely.
struct TCase {
    const char* Name;
    const char* Text;
    // Ends with the newline of the last writeln, since the comparison is exact.
    const char* Printed;
};

class VuvEdevadPrograms : public ::testing::TestWithParam<TCase> {
protected:
    // Built before each test body and destroyed after it, so the host that RunVuvEdevad creates
    // and drops inside the body lives entirely within this scope.
    TScriptUnitScope Unit;
};

// What the program writes through the run-time library, then what the run reported.
std::string RunVuvEdevad(const char* text) { return TLanguageHost("vuvEdevad", text).RunPrinted(); }

// Whatever the run reports is part of the compared text, so a compile or run-time error shows up
// as a mismatch instead of being lost.
TEST_P(VuvEdevadPrograms, WriteWhatTheyShould) { EXPECT_EQ(RunVuvEdevad(GetParam().Text), GetParam().Printed); }

// In Loops, the downto loop reads s once, so setting s to 10 inside it still gives 321. The
// labelled loops add 11 for i = 1 and 21 for i = 2, each cut short at j = 2 by continue outer, and
// i = 3 breaks out before adding, which leaves 32. Add(1) is 1 + 10 - 1 = 10 and Add(1, 2) is 1 +
// 2 - 1 = 2. In the short-circuit row only the last expression has to call Touch, so touched
// appears once. In the last row n is 3 + 1 + 8 + 4 = 16.
const TCase kPrograms[] = {
    {"Assignments", "var x: Integer;\nbegin\n  x := 2 + 3 * 4;\n  writeln(x);\nend.", "14\n"},
    // An object of a script class holds an instance of the host class it derives from; its class
    // is the script's all the same.
    {"ClassNameOfObjectsOfScriptClasses",
     "type\n  TB = class(TObject)\n    Value: Integer;\n  end;\n  TC = class(TB)\n  end;\n"
     "var b: TB; c: TC; o: TObject;\n"
     "begin\n  b := TB.Create;\n  c := TC.Create;\n  o := TObject.Create;\n"
     "  writeln(b.ClassName);\n  writeln(c.ClassName);\n  writeln(o.ClassName);\n  writeln(TC.ClassName);\nend.",
     "TB\nTC\nTObject\nTC\n"},
    // A class of its own calls "inherited Destroy" and "inherited Create": nothing answers, and
    // nothing happens.
    {"InheritedCallsNoAncestorAnswers",
     "type\n"
     "  TA = class\n    X: Integer;\n    constructor Create;\n    destructor Destroy; override;\n  end;\n"
     "  TB = class(TA)\n    constructor Create;\n    destructor Destroy; override;\n  end;\n"
     "constructor TA.Create; begin inherited Create; X := 1; end;\n"
     "destructor TA.Destroy; begin writeln('TA gone'); inherited Destroy; end;\n"
     "constructor TB.Create; begin inherited Create; X := X + 10; end;\n"
     "destructor TB.Destroy; begin writeln('TB gone'); inherited Destroy; end;\n"
     "var b: TB;\n"
     "begin b := TB.Create; writeln(b.X); b.Free; writeln('end'); end.",
     "11\nTB gone\nTA gone\nend\n"},
    {"Recursion",
     "function Fact(n: Integer): Integer;\n"
     "begin\n"
     "  if n <= 1 then Result := 1 else Result := n * Fact(n - 1);\n"
     "end;\n"
     "function Fib(n: Integer): Integer;\n"
     "begin\n"
     "  if n < 2 then Fib := n else Fib := Fib(n - 1) + Fib(n - 2);\n"
     "end;\n"
     "begin writeln(Fact(5), ' ', Fib(10)); end.",
     "120 55\n"},
    {"ForwardRoutines",
     "function IsOdd(n: Integer): Boolean; forward;\n"
     "function IsEven(n: Integer): Boolean;\n"
     "begin if n = 0 then IsEven := True else IsEven := IsOdd(n - 1); end;\n"
     "function IsOdd(n: Integer): Boolean;\n"
     "var k: Integer;\n"
     "begin k := n; if k = 0 then IsOdd := False else IsOdd := IsEven(k - 1); end;\n"
     "begin writeln(IsEven(10), ' ', IsOdd(7), ' ', IsOdd(4)); end.",
     "true true false\n"},
    {"VarParametersAndDefaults",
     "procedure Swap(var a, b: Integer);\n"
     "var t: Integer;\n"
     "begin t := a; a := b; b := t; end;\n"
     "function Add(a: Integer; b: Integer = 10; c: Integer = -1): Integer;\n"
     "begin Result := a + b + c; end;\n"
     "var x, y: Integer;\n"
     "begin\n"
     "  x := 1; y := 2; Swap(x, y); writeln(x, ' ', y);\n"
     "  writeln(Add(1), ' ', Add(1, 2), ' ', Add(1, 2, 3));\n"
     "end.",
     "2 1\n10 2 6\n"},
    {"Loops",
     "var i, j, s: Integer;\n"
     "label outer;\n"
     "begin\n"
     "  for i := 1 to 3 do write(i);\n"
     "  writeln;\n"
     "  s := 3;\n"
     "  for i := s downto 1 do begin write(i); s := 10; end;\n"
     "  writeln;\n"
     "  i := 0;\n"
     "  while i < 5 do begin i := i + 1; if i = 2 then continue; if i = 4 then break; write(i); end;\n"
     "  writeln;\n"
     "  i := 0;\n"
     "  repeat i := i + 1; if i mod 2 = 0 then continue; write(i) until i >= 7;\n"
     "  writeln;\n"
     "  s := 0;\n"
     "  outer: for i := 1 to 3 do\n"
     "    for j := 1 to 3 do begin\n"
     "      if j = 2 then continue outer;\n"
     "      if i = 3 then break outer;\n"
     "      s := s + 10 * i + j;\n"
     "    end;\n"
     "  writeln(s);\n"
     "end.",
     "123\n321\n13\n1357\n32\n"},
    {"CaseListsAndRanges",
     "procedure Show(x: Integer);\n"
     "begin\n"
     "  case x of\n"
     "    1, 3: writeln('one or three');\n"
     "    5..9: writeln('five to nine');\n"
     "  else writeln('other');\n"
     "  end;\n"
     "end;\n"
     "begin Show(1); Show(3); Show(7); Show(4); end.",
     "one or three\none or three\nfive to nine\nother\n"},
    {"GotoExitAndHalt",
     "label again;\n"
     "var n: Integer;\n"
     "procedure Early(x: Integer);\n"
     "begin if x > 0 then exit; writeln('not positive'); end;\n"
     "begin\n"
     "  n := 0;\n"
     "  again: n := n + 1;\n"
     "  if n < 3 then goto again;\n"
     "  writeln(n);\n"
     "  Early(1); Early(0);\n"
     "  halt;\n"
     "  writeln('never');\n"
     "end.",
     "3\nnot positive\n"},
    {"Exceptions",
     "var s: String;\n"
     "begin\n"
     "  try\n"
     "    try raise 'inner'; finally writeln('finally'); end;\n"
     "  except on E do writeln('caught ', E);\n"
     "  end;\n"
     "  try\n"
     "    try raise 'again'; except raise; end;\n"
     "  except writeln('re-raised');\n"
     "  end;\n"
     "  s := 'done';\n"
     "  writeln(s);\n"
     "end.",
     "finally\ncaught inner\nre-raised\ndone\n"},
    {"ShortCircuitAfterABooleanOperand",
     "var a: Integer; b: Boolean;\n"
     "function Touch(v: Boolean): Boolean; begin writeln('touched'); Result := v; end;\n"
     "begin\n"
     "  a := 0; b := True;\n"
     "  b := (a > 0) and (a < 0);\n"
     "  writeln(b);\n"
     "  b := (a = 0) or Touch(False);\n"
     "  writeln(b);\n"
     "  b := (a > 0) or Touch(True);\n"
     "  writeln(b);\n"
     "end.",
     "false\ntrue\ntouched\ntrue\n"},
    {"CharacterCodesSetsAndDefaults",
     "var s: String; r: Real; b: Boolean; n: Integer;\n"
     "const Max = 10;\n"
     "begin\n"
     "  writeln('[', s, '] ', r, ' ', b, ' ', n, ' ', Max);\n"
     "  s := 'a'#66#$43'd';\n"
     "  writeln(s);\n"
     "  if (3 in [1, 3, 5]) and not (4 in [1, 3, 5]) then writeln('set');\n"
     "  n := 7 div 2 + 7 mod 2 + (1 shl 3) + (16 shr 2);\n"
     "  writeln(n);\n"
     "end.",
     "[] 0 false 0 10\naBCd\nset\n16\n"},
};

// The prefix Table can serve several suites because gtest joins it with the suite name.
// TProgramName is the name generator, and gtest requires the names it yields to be unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(Table, VuvEdevadPrograms, ::testing::ValuesIn(kPrograms),
                         TProgramName());

}  // namespace

namespace {

// The cross-language table in vuvEdevad.
std::map<std::string, const char*> VuvEdevadAlgorithmTexts() {
    // The expected output is not kept here; it arrives as Printed in the rows AlgorithmPrograms
    // returns for these texts. gcd(1071, 462) goes through the remainders 147, 21 and 0 to give
    // 21. Fibonacci makes 30 passes, so a ends as 832040. fact(12) is 479001600, the largest
    // factorial a signed 32-bit integer can hold. In PowerModulo, r * 2 mod 997 has to group from
    // the left: reducing only the 2 would let r double a hundred times.
    return {
        {"Gcd",
         "function gcd(a, b: Integer): Integer;\nvar t: Integer;\nbegin\n  while b <> 0 do begin\n    t := a mod b;\n"
         "    a := b;\n    b := t;\n  end;\n  Result := a;\nend;\nwriteln(gcd(1071, 462));\nwriteln(gcd(17, 5));\n"},
        {"PrimesBelowFifty",
         "var count, n, d: Integer; prime: Boolean;\nbegin\n  count := 0;\n  for n := 2 to 49 do begin\n"
         "    prime := True;\n    d := 2;\n    while d * d <= n do begin\n"
         "      if n mod d = 0 then begin prime := False; break; end;\n      d := d + 1;\n    end;\n"
         "    if prime then count := count + 1;\n  end;\n  print count;\nend.\n"},
        {"Fibonacci",
         "var a, b, i, t: Integer;\nbegin\n  a := 0; b := 1;\n  for i := 0 to 29 do begin\n    t := a + b;\n"
         "    a := b;\n    b := t;\n  end;\n  print a;\nend.\n"},
        {"CollatzSteps",
         "var n, steps: Integer;\nbegin\n  n := 27; steps := 0;\n  while n <> 1 do begin\n"
         "    if n mod 2 = 0 then n := n div 2 else n := 3 * n + 1;\n    steps := steps + 1;\n  end;\n"
         "  print steps;\nend.\n"},
        {"DigitSumAndReversal",
         "var n, sum, reversed, digit: Integer;\nbegin\n  n := 987654321; sum := 0; reversed := 0;\n"
         "  while n > 0 do begin\n    digit := n mod 10;\n    sum := sum + digit;\n"
         "    reversed := reversed * 10 + digit;\n    n := n div 10;\n  end;\n  writeln(sum);\n  writeln(reversed);\nend.\n"},
        {"RecursiveFactorial",
         "function fact(k: Integer): Integer;\nbegin\n  if k <= 1 then fact := 1 else fact := k * fact(k - 1);\nend;\n"
         "print fact(12);\n"},
        {"PowerModulo",
         "var r, i: Integer;\nbegin\n  r := 1;\n  for i := 0 to 99 do r := r * 2 mod 997;\n  print r;\nend.\n"},
        {"NestedTriangles",
         "var total, i, j: Integer;\nbegin\n  total := 0;\n  for i := 1 to 10 do\n"
         "    for j := 1 to i do total := total + j;\n  print total;\nend.\n"},
    };
}

// Parameterised by the rows AlgorithmPrograms builds, not by TCase, so these programs need a
// fixture of their own.
class VuvEdevadAlgorithms : public ::testing::TestWithParam<TLanguageProgram> {
protected:
    // One scope spans both runs of the test body; the fixture does not restart the unit between
    // them.
    TScriptUnitScope Unit;
};

TEST_P(VuvEdevadAlgorithms, PrintWhatDezAPrints) {
    const TLanguageProgram& program = GetParam();
    // The two runs differ only in the last argument and are held to the same Printed. EXPECT lets
    // the second go ahead after a mismatch in the first, and the trailing message tells which one
    // failed.
    EXPECT_EQ(RunLanguageProgram("vuvEdevad", program, true), program.Printed) << "fast forms on";
    EXPECT_EQ(RunLanguageProgram("vuvEdevad", program, false), program.Printed) << "fast forms off";
}

// ValuesIn copies the rows, so the temporary container that AlgorithmPrograms returns need not
// outlive this expression.
INSTANTIATE_TEST_SUITE_P(Table, VuvEdevadAlgorithms, ::testing::ValuesIn(AlgorithmPrograms(VuvEdevadAlgorithmTexts())),
                         TProgramName());

}  // namespace
