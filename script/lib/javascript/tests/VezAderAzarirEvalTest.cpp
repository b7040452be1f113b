// eval: text run in the running program, in the caller's scope, its declarations kept and the
// engine restored, also after errors.
#include "script/lib/javascript/tests/LibraryPrograms.h"

namespace {

using VezAderAzarirEval = LibraryPrograms;

TEST_F(VezAderAzarirEval, GivesTheValueOfTheText) {
    Expect({
        {"print eval(5), eval(\"1 + 2\"), eval(\"var z = 4; z * 10\");", "5\n3\n40\n"},
        // A value that is no text comes back as it is.
        {"var o = new Object(); o.k = 9; print eval(o).k, eval(true);", "9\ntrue\n"},
        // Text that sets no value gives undefined, whatever an earlier evaluation gave.
        {"print eval(\"1\"); print eval(\"var w = 2\") == null, eval(\"\") == null;", "1\ntrue\ntrue\n"},
        {"print eval(\"eval('6 * 7') + 1\");", "43\n"},
        {"var s = 0;\nfor (var i = 0; i < 3; i++) s = s + eval('i * 2 + 1');\nprint s;", "9\n"},
        {"var s = 0;\nfor (var i = 0; i < 300; i++) s = s + eval('i * 2 + 1');\nprint s;", "90000\n"},
        // Text that declares nothing leaves nothing behind, so a run evaluates as many as it likes.
        {"var s = 0;\nfor (var i = 0; i < 5000; i++) s = s + eval('i * 2 + 1');\nprint s;", "25000000\n"},
        {"var o = new Object(); var n = 0;\nfor (var i = 0; i < 3000; i++) { o.k = i; n = n + eval('o.k + 1') - i; }\nprint n;",
         "3000\n"},
        // An object the text made outlives the text's temporaries.
        {"var t = 0;\nfor (var i = 0; i < 2000; i++) { var a = eval(\"new Array(i, 1)\"); t = t + a[0]; }\nprint t;",
         "1999000\n"},
        // The value of a call is the value of the text.
        {"function f(x) { return x * 3; }\nprint eval(\"f(2)\"), eval(\"1; f(3);\");", "6\n9\n"},
    });
}

TEST_F(VezAderAzarirEval, KeepsWhatTheTextDeclares) {
    Expect({
        {"eval(\"var q = 7\"); print q + 1;", "8\n"},
        {"eval(\"function twice(n) { return n * 2; }\"); print twice(21); print eval(\"twice(4) + 1\");", "42\n9\n"},
        // Rows of a later evaluation never take the place of a function declared earlier.
        {"eval(\"function one() { return 1; }\"); for (var i = 0; i < 3; i++) eval(\"var t\" + i + \" = i\");\n"
         "print one(), t2;",
         "1\n2\n"},
    });
}

TEST_F(VezAderAzarirEval, SeesTheCallersScope) {
    Expect({
        {"function f(x) { var y = x + 1; return eval(\"x * y\"); }\nprint f(3);", "12\n"},
        {"function g() { var n = 1; eval(\"n = n + 5\"); return n; }\nprint g();", "6\n"},
        {"function P(v) { this.v = v; }\nP.prototype.get = function () { return eval(\"this.v\"); };\n"
         "print new P(11).get();",
         "11\n"},
    });
}

TEST_F(VezAderAzarirEval, SwallowsTextThatDoesNotParse) {
    Expect({
        {"print eval(\"1 +\") == null; print \"goes on\";", "true\ngoes on\n"},
        {"var a = eval(\")\"); print a == null, eval(\"2\");", "true\n2\n"},
    });
}

TEST_F(VezAderAzarirEval, RaisesRunErrorsTheScriptCanCatch) {
    Expect({
        {"try { eval(\"throw 'bad'\"); } catch (e) { print \"caught \" + e; }\nprint eval(\"3\");", "caught bad\n3\n"},
        {"try { eval(\"parseInt('9999999999')\"); } catch (e) { print \"caught\"; }\nprint \"on\";", "caught\non\n"},
        // Afterwards errors are reported at their line again: the evaluation depth is back.
        {"try { eval(\"throw 1\"); } catch (e) {}\nprint 1;\nthrow \"late\";", "1\nerror@3: late\n"},
    });
}

}  // namespace
