// Scripts use the class: literals, construction, the methods, the sub-match properties and the
// errors of bad patterns.
#include <gtest/gtest.h>

#include <string>

#include "script/scripter/tests/HostForm.h"

namespace {

class RegExpScript : public ComponentTest {
protected:
    // What the program printed, one a line, then the error.
    static std::string Run(const std::string& text) {
        THostForm form(text);
        form.Scripter->Run(0, "", 0);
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
    EXPECT_EQ(Run("var r = /(\\w+) (\\w+)/g;\nprint r.test(\"John Smith\"), r[2], r.matchPos[2], r.matchLen[1];"),
              "true\nSmith\n6\n4\n");
    // Without g every repetition takes as little as it can.
    EXPECT_EQ(Run("var r = /(\\w+) (\\w+)/;\nprint r.test(\"John Smith\"), r[0], r.match[2];"), "true\nJohn S\nS\n");
}

TEST_F(RegExpScript, ExecMovesLastIndex) {
    EXPECT_EQ(Run("var r = /a/;\nvar m = r.exec(\"aa\");\nprint m[0], r.lastIndex;\nm = r.exec(\"aa\");\n"
                  "print r.matchPos[0], r.lastIndex;\nm = r.exec(\"aa\");\nprint r.lastIndex;"),
              "a\n2\n2\n3\n1\n");
}

TEST_F(RegExpScript, ExecuteAndReplace) {
    EXPECT_EQ(Run("var r = /b/;\nvar p = r.execute(\"abab\");\nprint p[0], p[1];\nr.source = \"-\";\n"
                  "print r.replace(\"a-b-c\", \"+\");"),
              "2\n4\na+b+c\n");
}

TEST_F(RegExpScript, ConstructedObjectsStartEmpty) {
    EXPECT_EQ(Run("var r = new RegExp();\nr.source = \"x\";\nprint r.toString(), r.test(\"axb\"), r.lastIndex;"),
              "/x/\ntrue\n1\n");
}

TEST_F(RegExpScript, ObjectTextIsTheLiteralForm) {
    EXPECT_EQ(Run("var r = /ab+/g;\nprint r;"), "/ab+/g\n");
    EXPECT_EQ(Run("var r = new RegExp();\nr.source = \"x\";\nprint r;"), "/x/\n");
}

TEST_F(RegExpScript, ClassConstructorWithOrWithoutParentheses) {
    for (const char* create : {"new RegExp()", "RegExp.Create", "RegExp.Create()"}) {
        EXPECT_EQ(Run(std::string("var r = ") + create + ";\nr.source = \"b\";\nprint r.test(\"abc\");"), "true\n")
            << create;
    }
}

TEST_F(RegExpScript, BadPatternsAreScriptErrors) {
    const std::string printed = Run("var r = /a**/;\nprint r.test(\"a\");\nprint \"after\";");
    EXPECT_NE(printed.find("TRegExpr(comp): Nested *?+"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("after"), std::string::npos) << printed;
}

}  // namespace
