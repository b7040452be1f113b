// Arrays of vezAderAzarir scripts: construction, elements and length, and the methods.
#include "script/lib/javascript/tests/LibraryPrograms.h"

namespace {

using VezAderAzarirArrays = LibraryPrograms;

TEST_F(VezAderAzarirArrays, AreMadeByTheirConstructorForms) {
    Expect({
        {"var a = new Array(); print a.length;", "0\n"},
        {"var a = new Array(3); print a.length, a[0] == null;", "3\ntrue\n"},
        // A numeric text alone is a length; any other single value is the one element.
        {"print new Array(\"3\").length, new Array(\"x\").length, new Array(\"x\")[0];", "3\n1\nx\n"},
        {"var a = new Array(1, \"b\"); print a.length, a[1];", "2\nb\n"},
        {"var a = new Array(4, 5, 6); print a.length, a[2], a;", "3\n6\n4,5,6\n"},
        // An array literal is the engine's own array, not an Array object.
        {"print [4, 5], new Array(4, 5);", "[4,5]\n4,5\n"},
        // A negative length counts as 0.
        {"print new Array(-2).length;", "0\n"},
    });
}

TEST_F(VezAderAzarirArrays, GrowWhereTheyAreReadOrWritten) {
    Expect({
        {"var a = new Array(\"x\"); var x = a[4]; print a.length, x == null;", "5\ntrue\n"},
        // A slice reads its elements, so one reaching past the end lengthens the array too.
        {"var a = new Array(\"x\"); print a.slice(0, 2), a.length;", "x,,\n3\n"},
        {"var a = new Array(); a[0] = new Object(); a[0].x = 5; print a[0].x;", "5\n"},
        {"var a = new Array(); a[3] = 1; print a.length, a;", "4\n,,,1\n"},
        {"var a = new Array(1, 2, 3); a.length = 1; print a, a.length; a.length = -1; print a.length;", "1\n1\n0\n"},
        // The length follows the elements after a write to it, and a second write resizes again.
        {"var a = new Array(1, 2, 3); a.length = 1; a.push(5); print a.length; a.length = 3; print a.length, a;",
         "2\n3\n1,5,\n"},
        {"var a = new Array(); a.name = \"n\"; print a.name, a.length;", "n\n0\n"},
    });
}

TEST_F(VezAderAzarirArrays, JoinAndConvertTheirElements) {
    Expect({
        {"var a = new Array(1, null, 3); print a.toString(), a.join(), a.join(\"-\"), a.valueOf();", "1,,3\n1,,3\n1--3\n1,,3\n"},
        {"print new Array(1, 2).concat(3, [4, 5]), new Array(1, 2).concat().length;", "1,2,3,4,5\n2\n"},
        {"var a = new Array(new Array(1, 2), 3); print a.length, a[0].length, a, a.join(\";\");", "2\n2\n1,2,3\n1,2;3\n"},
        {"var a = new Array(3); print a.join(\"-\"), a, a.length;", "--\n,,\n3\n"},
        {"var a = new Array(1, 2); var b = a.concat(3, new Array(4, new Array(5, 6))); print a, b;", "1,2\n1,2,3,4,5,6\n"},
    });
}

TEST_F(VezAderAzarirArrays, ChangeInPlace) {
    Expect({
        {"var a = new Array(1, 2, 3); print a.pop(), a.length, a.shift(), a;", "3\n2\n1\n2\n"},
        // Popping or shifting an empty array gives undefined and leaves it empty.
        {"var a = new Array(); print a.pop() == null, a.shift() == null, a.length;", "true\ntrue\n0\n"},
        {"var a = new Array(\"x\"); print a.push(2, 3) == null, a;", "true\nx,2,3\n"},
        {"print new Array().unshift(1, 2), new Array(\"x\").unshift(1, 2), new Array(1, 2, 3).reverse();", "1,2\n1,2,x\n3,2,1\n"},
        {"var a = new Array(); for (var i = 0; i < 1000; i++) a.push(i); print a.length, a[999];", "1000\n999\n"},
    });
}

TEST_F(VezAderAzarirArrays, SliceIncludesItsEnd) {
    Expect({
        {"var a = new Array(5, 1, 4); print a.slice(1), a.slice(0, 1), a.slice(-2), a.slice(2, 1) == null, a;",
         "1,4\n5,1\n1,4\ntrue\n5,1,4\n"},
    });
}

TEST_F(VezAderAzarirArrays, SortByTheScriptLessThan) {
    Expect({
        {"print new Array(3, 1, 2).sort(), new Array(\"b\", \"a\", \"c\").sort(), new Array(10, 9, 1).sort(function (x, y) { return y - x; });",
         "1,2,3\na,b,c\n1,9,10\n"},
        {"print new Array().sort() == null;", "true\n"},
        // Numbers and numeric texts compare as numbers; equal ones keep their order.
        {"var s = new Array(3, \"2\", 1, \"1\", 2).sort(); var t = \"\";\n"
         "for (var i = 0; i < 5; i++) { var k = typeof(s[i]); t = t + k.charAt(0); }\nprint s, t;",
         "1,1,2,2,3\nnssnn\n"},
    });
}

TEST_F(VezAderAzarirArrays, FailOnAnIndexBeyondAnInteger) {
    const std::string printed = Run("var a = new Array();\nvar x = a[99999999999];");
    EXPECT_NE(printed.find("error@2: "), std::string::npos) << printed;
}

}  // namespace
