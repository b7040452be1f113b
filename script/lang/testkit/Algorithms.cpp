/*
 * Keeps one table of small dezA programs with their expected output and turns a language's own
 * texts into test programs. AlgorithmPrograms walks the table first and the given texts second, so
 * a gap on either side becomes a program that fails visibly. DezAAlgorithmTexts hands the table's
 * own texts back in the form AlgorithmPrograms takes.
 */
#include "script/lang/testkit/Algorithms.h"

#include <set>

// Built on the first call and kept until the program ends, so the reference and the text pointers
// in it stay valid.
const std::vector<TAlgorithm>& Algorithms() {
    // The expected values can be checked by hand: gcd(1071, 462) leaves the remainders 147, 21 and
    // 0, hence 21. The digit loop subtracts the digit before dividing by 10, so the quotient stays
    // whole even where "/" gives fractions.
    static const std::vector<TAlgorithm> table = {
        {"Gcd",
         "function gcd(a, b) {\n  while (b != 0) {\n    int t = a % b;\n    a = b;\n    b = t;\n  }\n  return a;\n}\n"
         "print gcd(1071, 462);\nprint gcd(17, 5);\n",
         "21\n1\n"},
        {"PrimesBelowFifty",
         "int count = 0;\nfor (int n = 2; n < 50; n++) {\n  int prime = 1;\n"
         "  for (int d = 2; d * d <= n; d++) {\n    if (n % d == 0) {\n      prime = 0;\n      break;\n    }\n  }\n"
         "  if (prime == 1) count++;\n}\nprint count;\n",
         "15\n"},
        {"Fibonacci",
         "int a = 0;\nint b = 1;\nfor (int i = 0; i < 30; i++) {\n  int t = a + b;\n  a = b;\n  b = t;\n}\nprint a;\n",
         "832040\n"},
        {"CollatzSteps",
         "int n = 27;\nint steps = 0;\nwhile (n != 1) {\n  if (n % 2 == 0) n = n / 2;\n  else n = 3 * n + 1;\n"
         "  steps++;\n}\nprint steps;\n",
         "111\n"},
        {"DigitSumAndReversal",
         "int n = 987654321;\nint sum = 0;\nint reversed = 0;\nwhile (n > 0) {\n  int digit = n % 10;\n"
         "  sum = sum + digit;\n  reversed = reversed * 10 + digit;\n  n = (n - digit) / 10;\n}\nprint sum;\nprint reversed;\n",
         "45\n123456789\n"},
        {"RecursiveFactorial",
         "function fact(k) {\n  if (k <= 1) return 1;\n  return k * fact(k - 1);\n}\nprint fact(12);\n",
         "479001600\n"},
        {"PowerModulo",
         "int r = 1;\nfor (int i = 0; i < 100; i++) r = r * 2 % 997;\nprint r;\n",
         "907\n"},
        {"NestedTriangles",
         "int total = 0;\nfor (int i = 1; i <= 10; i++) {\n  for (int j = 1; j <= i; j++) total = total + j;\n}\n"
         "print total;\n",
         "220\n"},
    };
    return table;
}

std::vector<TLanguageProgram> AlgorithmPrograms(const std::map<std::string, const char*>& texts) {
    std::vector<TLanguageProgram> programs;
    for (const TAlgorithm& algorithm : Algorithms()) {
        const auto text = texts.find(algorithm.Name);
        // An empty program prints nothing, so the message given as expected output cannot match
        // and shows up in the test's report.
        programs.push_back({algorithm.Name, text == texts.end() ? "" : text->second,
                            text == texts.end() ? "no text for this algorithm\n" : algorithm.Printed, {}});
    }
    for (const auto& [name, text] : texts) {
        bool known = false;
        for (const TAlgorithm& algorithm : Algorithms()) known = known || name == algorithm.Name;
        // Program names live as long as the test program, as the table's do.
        static std::set<std::string> unknownNames;
        // insert returns the element already there for a repeated name, and a set does not move
        // its elements, so the pointer holds across calls.
        if (!known) programs.push_back({unknownNames.insert(name).first->c_str(), text, "no such algorithm in the table\n", {}});
    }
    return programs;
}

std::map<std::string, const char*> DezAAlgorithmTexts() {
    std::map<std::string, const char*> texts;
    for (const TAlgorithm& algorithm : Algorithms()) texts[algorithm.Name] = algorithm.DezA;
    return texts;
}
