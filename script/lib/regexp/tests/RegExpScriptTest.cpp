// Scripts use the class: literals, construction, the methods, the sub-match properties and the
// errors of bad patterns.
#include <gtest/gtest.h>

#include <string>

#include "script/scripter/tests/HostForm.h"

namespace {

// Each test runs a small script in a host form and compares everything it printed, where each
// printed value stands on its own line.
class RegExpScript : public ComponentTest {
protected:
    // What the program printed, one a line, then the error.
    static std::string Run(const std::string& text) {
        THostForm form(text);
        form.Scripter->Run(0, "", 0);
        // The log also holds "assign" and "error@" entries, which are left out. The error text
        // comes from the scripter instead, so it always stands last.
        std::string printed;
        for (const std::string& line : form.Log)
            if (line != "assign" && line.rfind("error@", 0) != 0) printed += line + "\n";
        if (form.Scripter->IsError()) printed += form.Scripter->GetErrorDescription() + "\n";
        return printed;
    }
};

TEST_F(RegExpScript, LiteralsMakeTheEngineObject) {
    EXPECT_EQ(Run("var r = /a+b/gi;\nprint r.toString(), r.source, r.global, r.multiline;"),
              "/a+b/gi\na+b\ntrue\nfalse\n");
    // "Smith" starts behind four letters and a blank, hence position 6, and the first word has
    // length 4.
    EXPECT_EQ(Run("var r = /(\\w+) (\\w+)/g;\nprint r.test(\"John Smith\"), r[2], r.matchPos[2], r.matchLen[1];"),
              "true\nSmith\n6\n4\n");
    // Without g repetitions are still greedy; lazy ones are written in the pattern.
    EXPECT_EQ(Run("var r = /(\\w+) (\\w+)/;\nprint r.test(\"John Smith\"), r[0], r.match[2];"),
              "true\nJohn Smith\nSmith\n");
    // The digits fill positions 2 to 5, so lastIndex points to 6, the place behind them.
    EXPECT_EQ(Run("var r = /[0-9]+/;\nvar m = r.exec(\"a2024\");\nprint m[0], r.lastIndex;"), "2024\n6\n");
    // The lazy first group takes the one letter it must, and the greedy second takes the other
    // three.
    EXPECT_EQ(Run("var r = /(\\w+?)(\\w*)/;\nvar m = r.exec(\"John\");\nprint m[1], m[2], r.matchLen[0];"),
              "J\nohn\n4\n");
}

TEST_F(RegExpScript, AFailedExecShowsNoMatch) {
    // The second exec starts at position 3, where only "c" is left. It fails inside the text, so
    // lastIndex stays 3, while position and length become -1 and r[0] prints as an empty line.
    EXPECT_EQ(Run("var r = /b/;\nvar m = r.exec(\"abc\");\nprint r.matchPos[0], r.lastIndex;\n"
                  "m = r.exec(\"abc\");\nprint r.matchPos[0], r.matchLen[0], r[0], r.lastIndex;"),
              "2\n3\n-1\n-1\n\n3\n");
}

TEST_F(RegExpScript, SourceAndInputTakeAnyValueByItsText) {
    // Numbers become "12" and "3125" before the engine sees them, so the pattern 12 is found in
    // "x12".
    EXPECT_EQ(Run("var r = new RegExp();\nr.source = 12;\nr.input = 3125;\nprint r.source, r.input, r.test(\"x12\");"),
              "12\n3125\ntrue\n");
    // The message is searched for rather than compared, so the test does not depend on what else
    // the error description contains.
    const std::string unset = Run("var r = new RegExp();\nprint r.input;\nprint \"after\";");
    EXPECT_NE(unset.find("TRegExpr(exec): GetInputString Without InputString"), std::string::npos) << unset;
    const std::string empty = Run("var r = new RegExp();\nr.compile();\nprint \"after\";");
    EXPECT_NE(empty.find("TRegExpr(exec): Not Assigned Expression Property"), std::string::npos) << empty;
    // The error ends the script, so the statement behind it prints nothing.
    EXPECT_EQ(empty.find("after"), std::string::npos) << empty;
}

TEST_F(RegExpScript, ADeepSearchInsideNestedCallsIsAScriptError) {
    // 2^18 bytes of "ab": the loop nests once per pair, deeper than the stack allows.
    const std::string printed = Run(
        "var s = \"ab\";\nfor (var i = 0; i < 17; i++) s = s + s;\n"
        "function nest(n) { if (n > 0) return nest(n - 1); var r = /(ab)*c/; return r.test(s + \"c\"); }\n"
        "print \"before\";\nprint nest(40);\nprint \"after\";");
    EXPECT_NE(printed.find("before\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("TRegExpr(exec): Match Stack Exceeded"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("after"), std::string::npos) << printed;
    // The same 40 calls with a five-byte text succeed, which shows that the error above comes from
    // the depth of the match and not from the calls alone.
    EXPECT_EQ(Run("function nest(n) { if (n > 0) return nest(n - 1); var r = /(ab)*c/; return r.test(\"ababc\"); }\n"
                  "print nest(40);"),
              "true\n")
        << "a shallow search inside the same calls";
}

TEST_F(RegExpScript, ExecMovesLastIndex) {
    // The matches at 1 and 2 move lastIndex to 2 and 3. The third call starts behind the two-byte
    // text, finds nothing and sets it back to 1, unlike a failure inside the text.
    EXPECT_EQ(Run("var r = /a/;\nvar m = r.exec(\"aa\");\nprint m[0], r.lastIndex;\nm = r.exec(\"aa\");\n"
                  "print r.matchPos[0], r.lastIndex;\nm = r.exec(\"aa\");\nprint r.lastIndex;"),
              "a\n2\n2\n3\n1\n");
}

TEST_F(RegExpScript, ExecuteAndReplace) {
    // execute returns the 1-based positions of the matches, not their texts. The new source then
    // takes effect on the same object, and replace changes both dashes although the g flag is not
    // set.
    EXPECT_EQ(Run("var r = /b/;\nvar p = r.execute(\"abab\");\nprint p[0], p[1];\nr.source = \"-\";\n"
                  "print r.replace(\"a-b-c\", \"+\");"),
              "2\n4\na+b+c\n");
}

TEST_F(RegExpScript, ConstructedObjectsStartEmpty) {
    // The "x" is found at position 2, yet lastIndex stays 1: test does not move it.
    EXPECT_EQ(Run("var r = new RegExp();\nr.source = \"x\";\nprint r.toString(), r.test(\"axb\"), r.lastIndex;"),
              "/x/\ntrue\n1\n");
}

TEST_F(RegExpScript, ObjectTextIsTheLiteralForm) {
    // Printing the object itself gives the same text as toString, with the flags behind the
    // closing slash.
    EXPECT_EQ(Run("var r = /ab+/g;\nprint r;"), "/ab+/g\n");
    EXPECT_EQ(Run("var r = new RegExp();\nr.source = \"x\";\nprint r;"), "/x/\n");
}

TEST_F(RegExpScript, ClassConstructorWithOrWithoutParentheses) {
    // All three spellings must yield a working object; the streamed text names the one that
    // failed.
    for (const char* create : {"new RegExp()", "RegExp.Create", "RegExp.Create()"}) {
        EXPECT_EQ(Run(std::string("var r = ") + create + ";\nr.source = \"b\";\nprint r.test(\"abc\");"), "true\n")
            << create;
    }
}

TEST_F(RegExpScript, BadPatternsAreScriptErrors) {
    const std::string printed = Run("var r = /a**/;\nprint r.test(\"a\");\nprint \"after\";");
    // The "(comp)" in the message marks an error in the pattern, in contrast to the "(exec)"
    // errors of a search or a missing setting.
    EXPECT_NE(printed.find("TRegExpr(comp): Nested *?+"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("after"), std::string::npos) << printed;
}

}  // namespace
