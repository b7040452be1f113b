// The vezAderAzarir program frame, what functions and assignments enter in the class records,
// evaluations, and the failures with their lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/VariantConvert.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/testkit/FrontEndCompile.h"
#include "script/lang/tests/VezAderAzarirFixture.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"

namespace {

using Strings = std::vector<std::string>;

// The class-record events of compiling the text (AddClass, AddMethod, AddField).
Strings Declared(const std::string& text) {
    const TFrontEndCompile compiled = CompileFrontEnd(MakeVezAderAzarirParser, text, WithArrayClass);
    EXPECT_EQ(compiled.FailureText(), "no failure") << text;
    Strings events;
    for (const std::string& event : compiled.Scripter->Events)
        if (event.rfind("Add", 0) == 0 && event != "AddClass NonameNamespace") events.push_back(event);
    return events;
}

std::string Failure(const std::string& text, bool withArray = true) {
    return CompileFrontEnd(MakeVezAderAzarirParser, text, withArray ? TFrontEndSetup(WithArrayClass) : TFrontEndSetup())
        .FailureText();
}

std::string Repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

TEST(VezAderAzarirProgram, ModeRowsGlobalObjectsAndEnd) {
    // Nothing for an empty text; the language's mode rows, then the shared prototype made by the
    // class Function; a "." where a statement begins ends the module.
    EXPECT_EQ(CompileFrontEnd(MakeVezAderAzarirParser, "").Scripter->Rows.Card, 0);
    const TFrontEndCompile compiled = CompileFrontEnd(MakeVezAderAzarirParser, "print 1; . print 2; (");
    EXPECT_EQ(compiled.FailureText(), "no failure");
    EXPECT_EQ(compiled.Body(), std::string(kGlobalObjects) + "PRINT(1, 0, 0)\n");
    const auto& parser = static_cast<const TVezAderAzarirParser&>(*compiled.Parser);
    EXPECT_EQ(compiled.Scripter->Table.GetName(parser.PrototypeID), "$$2");
}

TEST(VezAderAzarirProgram, AssignmentsDeclareTheirTargets) {
    // At the top level an assigned name becomes a static field of the root namespace, once;
    // inside a function it is a local of the routine and no member.
    const TFrontEndCompile compiled =
        CompileFrontEnd(MakeVezAderAzarirParser, "x = 1; x = 2; var v;\nfunction f() { y = 1; var w = 2; }");
    ASSERT_EQ(compiled.FailureText(), "no failure");
    Strings fields;
    for (const std::string& event : compiled.Scripter->Events)
        if (event.rfind("AddField", 0) == 0) fields.push_back(event);
    EXPECT_EQ(fields, (Strings{"AddField x to NonameNamespace static", "AddField v to NonameNamespace static", "AddField prototype to f static"}));
    const TVOVSymbolTable& table = compiled.Scripter->Table;
    for (std::int32_t id = 1; id <= table.Card(); ++id) {
        if (table.GetName(id) == "y" || table.GetName(id) == "w") {
            EXPECT_TRUE(table.IsLocal(id)) << table.GetName(id);
        }
    }
}

TEST(VezAderAzarirProgram, FunctionsAreClassesDerivingFromFunction) {
    EXPECT_EQ(Declared("function f(a) { }"),
              (Strings{"AddClass f in NonameNamespace", "AddField prototype to f static", "AddMethod f to f"}));
    // A literal takes the name of its target; one assigned to C.prototype.m, or made inside C's
    // body, is a method of C; a literal nested in a plain function body is a method of that
    // function's class.
    EXPECT_EQ(Declared("g = function () { };"),
              (Strings{"AddField g to NonameNamespace static", "AddClass g in NonameNamespace", "AddField prototype to g static", "AddMethod g to g"}));
    EXPECT_EQ(Declared("function C() { this.k = function () { }; }\nC.prototype.m = function () { };"),
              (Strings{"AddClass C in NonameNamespace", "AddField prototype to C static", "AddMethod C to C",
                       "AddField prototype to C static", "AddMethod k to C", "AddField prototype to C static",
                       "AddMethod m to C"}));
}

TEST(VezAderAzarirProgram, RoutineLayoutDefaultsAndThis) {
    const TFrontEndCompile compiled = CompileFrontEnd(MakeVezAderAzarirParser, "function f(a, b = -2) { return this; }");
    ASSERT_EQ(compiled.FailureText(), "no failure");
    const TVOVSymbolTable& table = compiled.Scripter->Table;
    std::int32_t sub = 0;
    for (std::int32_t id = 1; id <= table.Card() && sub == 0; ++id)
        if (table.GetName(id) == "f" && table.GetKind(id) == KindSUB) sub = id;
    ASSERT_NE(sub, 0);
    // S, its result, this (typed with the function's class), the parameters.
    EXPECT_EQ(table.GetCount(sub), 2);
    EXPECT_EQ(table.GetName(sub + 2), "this");
    EXPECT_EQ(table.GetKind(table.GetType(sub + 2)), KindTYPE);
    EXPECT_EQ(table.GetName(table.GetType(sub + 2)), "f");
    EXPECT_EQ(table.GetName(sub + 3), "a");
    EXPECT_EQ(table.GetName(sub + 4), "b");
    ASSERT_EQ(compiled.Scripter->Defaults.Count(), 1);
    EXPECT_EQ(compiled.Scripter->Defaults.GetRecord(0).ParamID, sub + 4);
    EXPECT_EQ(VarToText(compiled.Scripter->Defaults.GetRecord(0).Value), "-2");
}

TEST(VezAderAzarirProgram, ArgumentsSlotsFollowTheParameters) {
    // Ten parameter slots in all, so that surplus values have cells of the routine.
    const TFrontEndCompile compiled =
        CompileFrontEnd(MakeVezAderAzarirParser, "function f(a, b) { return arguments[2]; }", WithArrayClass);
    ASSERT_EQ(compiled.FailureText(), "no failure");
    const TVOVSymbolTable& table = compiled.Scripter->Table;
    std::int32_t b = 0;
    for (std::int32_t id = 1; id <= table.Card() && b == 0; ++id)
        if (table.GetName(id) == "b") b = id;
    ASSERT_NE(b, 0);
    for (int k = 3; k <= 10; ++k) EXPECT_EQ(table.GetName(b + k - 2), "_" + std::to_string(k));
    EXPECT_EQ(table.GetName(b + 9), "arguments");
}

TEST(VezAderAzarirProgram, AFunctionCompiledInAnEvaluationSharesTheProgramsPrototype) {
    const TFrontEndCompile compiled = CompileFrontEnd(
        MakeVezAderAzarirParser, "function f() { }", [](TVOVParser&, TRecordingScripter& scripter) { scripter.Evaluating = true; });
    ASSERT_EQ(compiled.FailureText(), "no failure");
    EXPECT_EQ(AfterGlobalObjects(compiled.Body()),
              "SKIP(0, 0, 0)\n"
              "GO(L1, 0, 0)\n"
              "DECLARE OFF(0, 0, 0)\n"
              "RET(0, 0, 0)\n"
              "L1:\n"
              "SAVE RESULT(f, 0, 0)\n"
              ":=(prototype, $$2, prototype)\n"
              "CREATE REF(prototype, 0, constructor)\n"
              ":=(constructor, f, constructor)\n");
}

TEST(VezAderAzarirProgram, FailuresWithTheirLines) {
    const std::pair<std::string, const char*> cases[] = {
        {"x = 1;\ny = `a`;", "Illegal character @2"},
        {"x = 1;\nbreak;", "Statement is not allowed here @2"},
        {"while (a) { }\ncontinue;", "Statement is not allowed here @2"},
        {"x = this;", "Statement is not allowed here @1"},
        {"while (a) break 5;", "Identifier expected @1"},
        {"while (a) continue outer;", "Label not found @1"},
        // Keywords without grammar.
        {"class C { }", "Identifier expected @1"},
        {"x = 1;\nproperty p;", "Identifier expected @2"},
        {"void f();", "Identifier expected @1"},
        {"try { }\nx = 1;", "catch expected. @2"},
        {"if (a { }", ") expected. @1"},
        {"x = {a 1};", ": expected. @1"},
        {"for (k in o { }", ") expected. @1"},
        {"function f(a, 2) { }", "Identifier expected @1"},
        {"function f(a = b) { }", "Constant expression expected @1"},
        {"x = \"\\%d=n\";", "Undeclared identifier Format @1"},
        {"x = " + std::string(300, '(') + "a" + std::string(300, ')') + ";", "Nesting too deep @1"},
        {Repeat("{", 300) + Repeat("}", 300), "Nesting too deep @1"},
        {"x = " + Repeat("function () { return ", 300), "Nesting too deep @1"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Failure(text), expected) << text;
    // Without the class "Array" a function that reads arguments cannot be compiled.
    EXPECT_EQ(Failure("x = 1;\nfunction f() { return arguments; }", false), "Class \"Array\" not found @2");
    EXPECT_EQ(Failure("function f() { return 1; }", false), "no failure");
}

}  // namespace
