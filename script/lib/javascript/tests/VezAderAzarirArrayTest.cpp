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
        {"var a = [4, 5, 6]; print a.length, a[2], a;", "3\n6\n4,5,6\n"},
        // A negative length counts as 0.
        {"print new Array(-2).length;", "0\n"},
    });
}

TEST_F(VezAderAzarirArrays, GrowWhereTheyAreReadOrWritten) {
    Expect({
        {"var a = [1]; var x = a[4]; print a.length, x == null;", "5\ntrue\n"},
        {"var a = new Array(); a[3] = 1; print a.length, a;", "4\n,,,1\n"},
        {"var a = [1, 2, 3]; a.length = 1; print a, a.length; a.length = -1; print a.length;", "1\n1\n0\n"},
        {"var a = []; a.name = \"n\"; print a.name, a.length;", "n\n0\n"},
    });
}

TEST_F(VezAderAzarirArrays, JoinAndConvertTheirElements) {
    Expect({
        {"var a = [1, null, 3]; print a.toString(), a.join(), a.join(\"-\"), a.valueOf();", "1,,3\n1,,3\n1--3\n1,,3\n"},
        {"print [1, 2].concat(3, [4, 5]), [1, 2].concat().length;", "1,2,3,4,5\n2\n"},
        {"var a = [1, 2]; var b = a.concat(3); print a, b;", "1,2\n1,2,3\n"},
    });
}

TEST_F(VezAderAzarirArrays, ChangeInPlace) {
    Expect({
        {"var a = [1, 2, 3]; print a.pop(), a.length, a.shift(), a;", "3\n2\n1\n2\n"},
        // Popping or shifting an empty array gives undefined and leaves it empty.
        {"var a = []; print a.pop() == null, a.shift() == null, a.length;", "true\ntrue\n0\n"},
        {"var a = [1]; print a.push(2, 3) == null, a;", "true\n1,2,3\n"},
        {"print [].unshift(1, 2), [3].unshift(1, 2), [1, 2, 3].reverse();", "1,2\n1,2,3\n3,2,1\n"},
        {"var a = []; for (var i = 0; i < 1000; i++) a.push(i); print a.length, a[999];", "1000\n999\n"},
    });
}

TEST_F(VezAderAzarirArrays, SliceIncludesItsEnd) {
    Expect({
        {"print [5, 1, 4].slice(1), [5, 1, 4].slice(0, 1), [5, 1, 4].slice(-2), [5, 1, 4].slice(2, 1) == null;",
         "1,4\n5,1\n1,4\ntrue\n"},
    });
}

TEST_F(VezAderAzarirArrays, SortByTheScriptLessThan) {
    Expect({
        {"print [3, 1, 2].sort(), [\"b\", \"a\", \"c\"].sort(), [10, 9, 1].sort(function (x, y) { return y - x; });",
         "1,2,3\na,b,c\n1,9,10\n"},
        {"print [].sort() == null;", "true\n"},
    });
}

TEST_F(VezAderAzarirArrays, FailOnAnIndexBeyondAnInteger) {
    const std::string printed = Run("var a = [];\nvar x = a[99999999999];");
    EXPECT_NE(printed.find("error@2: "), std::string::npos) << printed;
}

}  // namespace
