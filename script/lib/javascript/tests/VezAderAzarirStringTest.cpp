// Strings and Numbers of vezAderAzarir scripts: bytes counted from 0 or 1 as each method says,
// the pattern methods, the HTML wrappers.
#include "script/lib/javascript/tests/LibraryPrograms.h"

namespace {

using VezAderAzarirStrings = LibraryPrograms;

TEST_F(VezAderAzarirStrings, CountBytes) {
    Expect({
        {"var s = \"abc\"; print s.length, s.charAt(0), s.charAt(3) == \"\", s.charCodeAt(1), s.charCodeAt(5);",
         "3\na\ntrue\n98\n-1\n"},
        {"var s = \"\x83" "Ab\"; print s.length, s.charCodeAt(0), s.charCodeAt(1);", "3\n131\n65\n"},
        // Two double-byte characters are four bytes.
        {"var s = \"\x93\xfa\x96" "{\"; print s.length, s.indexOf(\"{\"), s.charCodeAt(3);", "4\n4\n123\n"},
        {"print \"x\".fromCharCode(65, 322), \"a\".concat(1, \"b\");", "AB\na1b\n"},
    });
}

TEST_F(VezAderAzarirStrings, FindFromOne) {
    Expect({
        {"var s = \"abcabc\"; print s.indexOf(\"b\"), s.indexOf(\"b\", 3), s.lastIndexOf(\"abc\"), s.indexOf(\"z\"), s.indexOf();",
         "2\n5\n4\n-1\n-1\n"},
        {"var s = \"abc\"; print s.indexOf(\"\"), s.lastIndexOf(\"\"), s.lastIndexOf(\"a\", 2);", "1\n4\n-1\n"},
    });
}

TEST_F(VezAderAzarirStrings, CutAsEachMethodCounts) {
    Expect({
        {"var s = \"abcdef\"; print s.slice(1, 3), s.slice(-2), s.slice(3, 1) == null, s.slice();", "bcd\nef\ntrue\nabcdef\n"},
        {"var s = \"abcdef\"; print s.substr(2, 3), s.substring(2, 3), s.substr(0, 2), s.substr(5), s.substr(2, 0) == \"\";",
         "bcd\nbcd\nab\nef\ntrue\n"},
    });
}

TEST_F(VezAderAzarirStrings, FoldAsciiLettersOnly) {
    Expect({
        {"print \"Ab\".toUpperCase(), \"Ab\".toLowerCase();", "AB\nab\n"},
        // The trail byte of a double-byte character stays as it is.
        {"var s = \"\x83" "Ax\".toLowerCase(); print s.charCodeAt(1), s.charAt(2);", "65\nx\n"},
        {"var s = new String(\"a\x83" "c\").toUpperCase(); print s.charAt(0), s.charCodeAt(2);", "A\n99\n"},
    });
}

TEST_F(VezAderAzarirStrings, MatchReplaceSearchAndSplitByPattern) {
    Expect({
        {"print \"aXbX\".match(/X/g), \"aXbX\".match(/X/).length;", "X,X\n1\n"},
        {"var m = \"aXbX\".match(\"X\"); print m, m.index, m.lastIndex, m.input;", "X\n2\n3\naXbX\n"},
        {"var m = \"abc\".match(\"z\"); print m.length, m.index, m.lastIndex;", "0\n-1\n-2\n"},
        {"print \"aXbX\".replace(\"X\", \"-\"), \"a1b22\".replace(/[0-9]+/, \"#\");", "a-b-\na#b#\n"},
        {"print \"abc\".search(\"c\"), \"abc\".search(\"z\");", "3\n-1\n"},
        // A global match ends with a failed search: "index" and "lastIndex" say so.
        {"var m = \"aXbX\".match(/X/g); print m.length, m.index, m.lastIndex, m.input;", "2\n-1\n-2\naXbX\n"},
        // search runs the RegExp from its lastIndex on and moves it; a failed one starts it again.
        {"var r = /a/; var s = \"aa\"; print s.search(r), r.lastIndex, s.search(r), r.lastIndex, s.search(r), r.lastIndex;",
         "1\n2\n2\n3\n-1\n1\n"},
        // A RegExp gives only its source: its flags stay behind.
        {"print \"a1b22c\".split(/[0-9]+/), \"aAbB\".match(/a/gi);", "a,b,c\na\n"},
        // An object of another class is a pattern by its text.
        {"print \"a1,2b\".search(new Array(1, 2)), \"x1,2\".replace(new Array(1, 2), \"-\"), \"x1,2y\".split(new Array(1, 2));",
         "2\nx-\nx,y\n"},
        {"var p = \"a,b,,c\".split(\",\"); print p.length, p;", "4\na,b,,c\n"},
        {"var p = \"a.b\".split(\".\"); print p.length, p;", "4\n,,,\n"},
        {"print \"abc\".split(\"z\").length, \"\".split(\",\").length;", "1\n1\n"},
    });
}

TEST_F(VezAderAzarirStrings, PatternErrorsKeepTheirTexts) {
    Expect({
        {"\"abc\".split(\"(\");", "error@1: TRegExpr(comp): ParseReg Unmatched () (pos 1)\n"},
        {"\"abc\".match();", "error@1: TRegExpr(exec): Not Assigned Expression Property\n"},
        {"\"abc\".split(\"\");", "error@1: TRegExpr(exec): Not Assigned Expression Property\n"},
        {"\"abc\".replace(\"[\", \"-\");", "error@1: TRegExpr(comp): Unmatched [] (pos 1)\n"},
    });
}

TEST_F(VezAderAzarirStrings, WrapInHtmlTags) {
    Expect({
        {"print \"x\".anchor(), \"x\".bold(), \"x\".link(\"u\"), \"x\".fontcolor(\"red\"), \"x\".sup();",
         "<A NAME=\"undefined\">x</A>\n<B>x</B>\n<A HREF=\"u\">x</A>\n<FONT COLOR=\"red\">x</FONT>\n<SUP>x</SUP>\n"},
        {"print \"x\".big(), \"x\".blink(), \"x\".fixed(), \"x\".fontsize(3), \"x\".italics(), \"x\".small(), \"x\".strike(), \"x\".sub();",
         "<BIG>x</BIG>\n<BLINK>x</BLINK>\n<TT>x</TT>\n<FONT SIZE=\"3\">x</FONT>\n<I>x</I>\n<SMALL>x</SMALL>\n<STRIKE>x</STRIKE>\n"
         "<SUB>x</SUB>\n"},
    });
}

TEST_F(VezAderAzarirStrings, StringAndNumberObjectsHoldTheirValue) {
    Expect({
        {"var s = new String(\"ab\"); print s.length, s.valueOf(), s.toUpperCase(), new String(1, 2).valueOf() == \"\";",
         "2\nab\nAB\ntrue\n"},
        {"var n = new Number(\"2.5\"); print n.valueOf() * 2, n.toString(), new Number().valueOf() == \"\";", "5\n2.5\ntrue\n"},
        {"var n = 5; print n.toString(), n.valueOf() + 1;", "5\n6\n"},
        // The methods work alike on a String object.
        {"var s = new String(\"Abc\"); print s.charAt(0), s.indexOf(\"c\"), s.slice(1), s.substr(2), s.split(\"b\").length, "
         "s.match(\"c\").index, s.toLowerCase(), s.concat(\"d\"), s.fromCharCode(66);",
         "A\n3\nbc\nbc\n2\n3\nabc\nAbcd\nB\n"},
    });
}

}  // namespace
