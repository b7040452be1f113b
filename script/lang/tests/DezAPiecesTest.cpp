/*
 * Drives a dezA parser over short texts and compares the rows, call records, events and error
 * messages it leaves in a recording scripter with expected text. The fixture owns one scripter and
 * one parser, and a test that compiles several texts keeps the pair, so symbols and call records
 * of one text can still be there for the next. Rows compiles a whole text and dumps from row 1;
 * MoreRows goes on in the open scopes and dumps just what it added. Tests of a single parse
 * routine set the scripter and source, scan the first token, then call the routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/base/Exception.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/RowDump.h"
#include "script/lang/tests/DezADriver.h"
#include "script/lang/tests/TestLanguage.h"

namespace {

std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

class DezAPieces : public ::testing::Test {
protected:
    std::string Rows(const std::string& text) {
        CompileTestText(Parser, Scripter, text);
        return DumpRowsWithMasks(Scripter.Rows, Scripter.Table, 1);
    }
    // Parses more text with the scopes as they are.
    std::string MoreRows(const std::string& text) {
        // Taken before parsing, so the dump starts at the first new row and leaves out the rows of
        // earlier calls.
        const std::int32_t from = Scripter.Rows.Card + 1;
        Parser.Scanner->SetSourceCode(text);
        // Parse routines work from CurrToken, so the first token has to be read before
        // Parse_StmtList runs.
        Parser.Call_SCANNER();
        Parser.Parse_StmtList();
        return DumpRowsWithMasks(Scripter.Rows, Scripter.Table, from);
    }
    // The message and the 1-based line of the failure compiling the text raises.
    std::string Failure(const std::string& text) {
        // Only TZOVOrovuzFailure is turned into text; an exception of another type leaves this
        // method and fails the test.
        try {
            CompileTestText(Parser, Scripter, text);
        } catch (const TZOVOrovuzFailure& e) {
            // LineNumber counts from 0, hence the + 1: a failure on the second line of the text
            // ends in "@2".
            return std::string(e.what()) + " @" + std::to_string(Parser.Scanner->LineNumber + 1);
        }
        return "no failure";
    }
    // Appends a symbol without a value and then gives it a name, level and kind. The level is the
    // id of the owner, such as a class or a routine, or 0. The order of calls fixes the order of
    // the ids.
    std::int32_t Symbol(const std::string& name, std::int32_t level, std::int32_t kind = KindVAR) {
        const std::int32_t id = Scripter.Table.AppVariant(Variant(), true);
        Scripter.Table.SetName(id, name);
        Scripter.Table.SetLevel(id, level);
        Scripter.Table.SetKind(id, kind);
        return id;
    }
    // A class K with a field "fld" and a method M(p) with a local "loc", open as when the
    // parser is inside M's body.
    void EnterMethod() {
        Parser.SetScripter(&Scripter);
        const std::int32_t root = Scripter.Table.RootNamespaceID();
        const std::int32_t klass = Symbol("K", root, KindTYPE);
        Parser.LevelStack.PushClass(klass, 0, 0, ckClass, false);
        Scripter.FindClass(klass)->Members[Symbol("fld", klass)] = 0;
        const std::int32_t method = Symbol("M", klass, KindSUB);
        Scripter.Table.SetCount(method, 1);
        // A routine's symbols lie in a fixed order: the routine, its result, this, then the
        // parameters. These three calls must directly follow the one for M, and p is the one
        // parameter that SetCount announced.
        Symbol("", method);
        Symbol("this", method);
        Symbol("p", method);
        Parser.LevelStack.PushSub(method, klass, 0);
        Scripter.Table.SetLocal(Symbol("loc", method));
        Symbol("g", 0);
        Scripter.Table.SetCount(Symbol("r0", root, KindSUB), 0);
    }

    // Declared before Parser, so it is destroyed after it: the parser holds a pointer to this
    // object once SetScripter has run.
    TRecordingScripter Scripter;
    TDezADriver Parser;
};

TEST_F(DezAPieces, WordsBindToTypesNullAndAliases) {
    EXPECT_EQ(Parser.Keywords.Count(), 64);
    InitTypeAliases();
    Parser.SetScripter(&Scripter);
    Parser.Scanner->SetSourceCode("int uint byte sbyte short ushort long bool double string float decimal variant void set "
                                  "null Int Longint longint print");
    std::vector<std::string> bound;
    for (Parser.Call_SCANNER(); Parser.CurrToken.ID != ID_EOF; Parser.Call_SCANNER()) {
        const TVOVToken& token = Parser.CurrToken;
        // Each token becomes an optional "keyword " mark, an id and a name. Ids up to typeCURRENCY
        // are fixed type ids and are shown as numbers; higher ones depend on what the table
        // already holds, so they are shown as "name". A token with id 0 has no symbol and shows
        // its own text, which is how print gives "keyword 0 print".
        bound.push_back(std::string(token.TokenClass == tcKeyword ? "keyword " : "") +
                        (token.ID == Scripter.Table.UndefinedID() ? "undefined"
                         : token.ID > typeCURRENCY               ? "name"
                                                                 : std::to_string(token.ID)) +
                        " " +
                        (token.ID > 0 ? Scripter.Table.GetName(token.ID) : token.Text));
    }
    FinishTypeAliases();
    // Two words may share a type: variant and void both bind to id 1. The entry for null ends in a
    // blank because the undefined symbol has an empty name.
    EXPECT_EQ(bound, (std::vector<std::string>{
                         "8 INTEGER", "9 CARDINAL", "3 BYTE", "25 SHORTINT", "26 SMALLINT", "24 WORD", "27 INT64",
                         "5 BOOLEAN", "11 DOUBLE", "12 STRING", "28 SINGLE", "29 CURRENCY", "1 VARIANT", "1 VARIANT",
                         "19 SET", "undefined ",
                         // Names are case-sensitive: "Int" is a name, and so is "longint" beside the
                         // alias "Longint", whose symbol takes the aliased name.
                         "name Int", "name Integer", "name longint", "keyword 0 print"}));
}

TEST_F(DezAPieces, ArgumentListsRecordTheirCalls) {
    // A mask has bit n set when argument n is a plain name: x in second place gives 4, while the
    // literal 1 in first place leaves bit 1 clear. The literal is first copied to a temporary and
    // that is pushed. The store a[i] = 2 pushes index and value, hence the 2 in PUT PROPERTY, and
    // the cast becomes a call of the type with one argument.
    EXPECT_EQ(Rows("f(1, x);\no.m(); a[i] = 2; (int) y;"),
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, f)\nNOP(0, 0, 0)\n:=($$2, 1, $$2)\nPUSH($$2, 1, f)\nNOP(0, 0, 0)\n"
              "EVAL WITH(0, 0, x)\nPUSH(x, 2, f)\nCALL(f, 2, $$1) mask 4\n"
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, o)\nCREATE REF(o, 0, m)\nCALL(m, 0, $$3)\n"
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, a)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, i)\nPUSH(i, 1, a)\nNOP(0, 0, 0)\n"
              "PUSH(2, 0, 0)\nPUT PROPERTY(a, 2, 0)\n"
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, y)\nPUSH(y, 0, 0)\nCALL(INTEGER, 1, $$5)\n");
    // Rows: f's pushes are 5 and 8, its call 9; a line separator is row 10. The element read
    // that became a store has no record any more. Columns count from 0 in the line.
    EXPECT_EQ(DumpCallRecords(Scripter.Calls), "call 9 @2: 5@3 8@6\ncall 14 @4:\ncall 26 @24:\n");
}

TEST_F(DezAPieces, AddressAfterACallKeepsTheCall) {
    // The sum has no assignment row of its own: + writes its result straight into y.
    EXPECT_EQ(Rows("y = f(1) + &x;"),
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, y)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, f)\nNOP(0, 0, 0)\n:=($$2, 1, $$2)\n"
              "PUSH($$2, 1, f)\nCALL(f, 1, $$1)\nEVAL WITH(0, 0, x)\nASSIGN ADDRESS($$4, x, $$4)\n+($$1, $$4, y)\n");
    EXPECT_EQ(Scripter.Calls.Count(), 1);
    // A store takes the element read's row away, and its call record with it.
    Rows("a[1] = 2;");
    // The one record left is that of f(1) from the first text, as call records outlive a new
    // compile.
    EXPECT_EQ(Scripter.Calls.Count(), 1);
}

TEST_F(DezAPieces, ObjectInitializerFillsFieldsByPosition) {
    Parser.SetScripter(&Scripter);
    Parser.Scanner->SetSourceCode("(1, (2, x)) ()");
    Parser.Call_SCANNER();
    const std::int32_t object = Symbol("obj", 0);
    Parser.Parse_ObjectInitializer(object);
    // The second call gets the empty list "()": it adds no rows but still reads its brackets,
    // which leaves the parser at the end of the text.
    Parser.Parse_ObjectInitializer(object);
    // Positions count from 0, and a nested list opens the field it stands for: (2, x) at position
    // 1 first gets field 1 of obj as $$2, then fills fields 0 and 1 of $$2.
    EXPECT_EQ(DumpRowsWithMasks(Scripter.Rows, Scripter.Table, 1),
              "GET FIELD(obj, 0, $$1)\nNOP(0, 0, 0)\n:=($$1, 1, $$1)\n"
              "GET FIELD(obj, 1, $$2)\nGET FIELD($$2, 0, $$3)\nNOP(0, 0, 0)\n:=($$3, 2, $$3)\n"
              "GET FIELD($$2, 1, $$4)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, x)\n:=($$4, x, $$4)\n");
    EXPECT_EQ(Parser.CurrToken.ID, ID_EOF);
}

TEST_F(DezAPieces, NamesResolvedInAMethod) {
    EnterMethod();
    // Parameters, locals, globals and this are used as they are; a member of the class, and
    // any name no scope declares, is looked up through the with-scopes when the row runs; a
    // routine without parameters named without "(" is called.
    EXPECT_EQ(MoreRows("p; loc; g; this; fld; un; r0; r0();"),
              "NOP(0, 0, 0)\nNOP(0, 0, 0)\nNOP(0, 0, 0)\nNOP(0, 0, 0)\n"
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, fld)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, un)\n"
              "NOP(0, 0, 0)\nCALL(r0, 0, $$1)\nNOP(0, 0, 0)\nCALL(r0, 0, $$2)\n");
    // Both this.fld and base.x become a reference on this; the second operand tells them apart, 2
    // for this and 1 for base. Temporaries go on counting from the earlier MoreRows call, so the
    // result of r0 is $$3 here.
    EXPECT_EQ(MoreRows("this.fld; base.x; x = r0;"),
              "CREATE REF(this, 2, fld)\nCREATE REF(this, 1, x)\n"
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nNOP(0, 0, 0)\nCALL(r0, 0, $$3)\n:=(x, $$3, x)\n");
    // The address of a routine is the routine's own, not its result's.
    EXPECT_EQ(MoreRows("&r0;"), "NOP(0, 0, 0)\nASSIGN ADDRESS($$4, r0, $$4)\n");
}

TEST_F(DezAPieces, WithScopesOpenEveryEnclosingClass) {
    EnterMethod();
    const std::int32_t object = Symbol("o", 0);
    // The result is the number of scopes opened, outermost first: root namespace, K, then o. The
    // caller has to hand the same number to GenEndWith, or the with-stack stays unbalanced.
    EXPECT_EQ(Parser.GenBeginWith(object), 3);
    EXPECT_EQ(Parser.WithStack.Count(), 3);
    Parser.GenEndWith(3);
    EXPECT_EQ(Parser.WithStack.Count(), 0);
    EXPECT_EQ(DumpRowsWithMasks(Scripter.Rows, Scripter.Table, 1),
              "BEGIN WITH(NonameNamespace, 0, 0)\nBEGIN WITH(K, 0, 0)\nBEGIN WITH(o, 0, 0)\n"
              "END WITH(0, 0, 0)\nEND WITH(0, 0, 0)\nEND WITH(0, 0, 0)\n");
}

TEST_F(DezAPieces, ImportsTakeNamespacesAndModules) {
    Parser.FileExt = ".dza";
    Parser.LanguageName = "dezA";
    Parser.CheckOnly = true;
    Scripter.Modules["lib"] = "var v;";
    // The module name is the file name up to its first dot, so 'lib.x.dza' asks for "lib". C has
    // no file and requests no module while NamespaceAsModule is off. UPCASE ON stands before each
    // name and one UPCASE OFF follows the list, so the names of namespaces are looked up ignoring
    // case.
    EXPECT_EQ(Rows("using A.B in 'lib.x.dza', C;"),
              "SKIP(0, 0, 0)\nUPCASE ON(0, 0, 0)\nEVAL WITH(0, 0, A)\nCREATE REF(A, 0, B)\nUSE NAMESPACE(B, 0, 0)\n"
              "ON USES($$50, $$51, 0)\nSKIP(0, 0, 0)\nUPCASE ON(0, 0, 0)\nEVAL WITH(0, 0, C)\nUSE NAMESPACE(C, 0, 0)\n"
              "UPCASE OFF(0, 0, 0)\nHALT OR NOP(0, 0, 0)\n");
    EXPECT_EQ(Scripter.Events, (std::vector<std::string>{"AddClass NonameNamespace", "OnUsedModule lib lib.x.dza",
                                                         "AddExtraModule lib.x.dza [var v;] ignore-missing dezA"}));
    EXPECT_EQ(Scripter.FindClass(Scripter.Table.RootNamespaceID())->StaticInitList, std::vector<std::int32_t>{0});
    EXPECT_EQ(Parser.UsingStack.Count(), 2);

    // Cleared so that the second import is compared by its own events.
    Scripter.Events.clear();
    Parser.NamespaceAsModule = true;
    Parser.CheckOnly = false;
    // With NamespaceAsModule on, the first part of the name is the module and FileExt completes
    // the file: N.M asks for N.dza. CheckOnly is off now, so the event no longer carries
    // ignore-missing.
    Rows("using N.M;");
    EXPECT_EQ(Scripter.Events, (std::vector<std::string>{"AddClass NonameNamespace", "OnUsedModule N N.dza",
                                                         "AddExtraModule N.dza [] dezA"}));
}

TEST_F(DezAPieces, ImportsOfACaseInsensitiveLanguage) {
    // Its names are looked up ignoring case anyway: no UPCASE rows.
    TTestParser parser;
    parser.SetScripter(&Scripter);
    parser.Scanner->SetSourceCode("using A");
    parser.Call_SCANNER();
    parser.Parse_ImportsStmt();
    EXPECT_EQ(DumpRowsWithMasks(Scripter.Rows, Scripter.Table, 1),
              "SKIP(0, 0, 0)\nEVAL WITH(0, 0, A)\nUSE NAMESPACE(A, 0, 0)\nHALT OR NOP(0, 0, 0)\n");
}

TEST_F(DezAPieces, BaseTypes) {
    for (const char* name : {"int", "uint", "sbyte", "short", "ushort", "long", "bool", "double", "string", "variant",
                             "void", "set", "INTEGER", "integer", "Double"})
        EXPECT_TRUE(Parser.IsBaseType(name)) << name;
    // The language's own words count only as spelled, so "Int" and "INT" fail, while engine names
    // such as "integer" and "Double" pass in other cases too. The words float and decimal are no
    // base types here although the scanner binds them to types.
    for (const char* name : {"Int", "INT", "float", "decimal", "TFoo"}) EXPECT_FALSE(Parser.IsBaseType(name)) << name;
}

TEST_F(DezAPieces, CallingConventionWords) {
    const std::pair<const char*, int> cases[] = {{"register", 0}, {"Pascal", 1}, {"cdecl", 2},
                                                 {"STDCALL", 3}, {"safecall", 4}};
    for (const auto& [word, convention] : cases) {
        Parser.SetScripter(&Scripter);
        Parser.Scanner->SetSourceCode(std::string("function ") + word + " Foo(");
        Parser.Call_SCANNER();
        // Taken after the first token, so the check below shows that reading the convention word
        // and the routine's name adds no symbol.
        const std::int32_t card = Scripter.Table.Card();
        EXPECT_EQ(Parser.Parse_CallConv(), convention) << word;
        EXPECT_EQ(Parser.CurrToken.Text, "Foo");
        EXPECT_EQ(Scripter.Table.Card(), card) << word;
    }
    Parser.Scanner->SetSourceCode("function Foo(");
    Parser.Call_SCANNER();
    // Without a convention word the result is -1 and the parser still stands at "function"; with
    // one, both words are passed and it stands at the name.
    EXPECT_EQ(Parser.Parse_CallConv(), -1);
    EXPECT_EQ(Parser.CurrToken.Text, "function");
}

TEST_F(DezAPieces, TemplatePagePrintsItsText) {
    // The marker \%s=x in page text compiles to a call of Format, which has to be declared first.
    AddFormatRoutine(Scripter);
    // The result of an HTML print row is the first row of that text's rows.
    EXPECT_EQ(Rows("<p>a</p><?vov x = 1; ?><b>\\%s=x</b><%= x; %>"),
              "PRINT HTML(\"<p>a</p>\", 0, 1)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nNOP(0, 0, 0)\n:=(x, 1, x)\n"
              "PUSH(0, 0, 0)\nCREATE ARRAY($$1, 1, 0)\nPUSH(0, 0, 0)\nEVAL WITH(0, 0, x)\nPUSH(x, 0, 0)\n"
              "PUT PROPERTY($$1, 2, 0)\nPUSH(\"<b>%s</b>\", 0, 0)\nPUSH($$1, 0, 0)\nCALL(Format, 2, $$2)\n"
              "DESTROY OBJECT($$1, 0, 0)\nPRINT HTML($$2, 0, 6)\n"
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nPRINT(x, 0, 0)\nPRINT HTML(\"\", 0, 20)\n");
    // The short print tag opens a statement that needs its ";" like any other: without it the
    // end of the text follows the name, and the name is taken as the start of an assignment.
    EXPECT_EQ(Failure("<p><%= x %>"), "= expected. @1");
}

TEST_F(DezAPieces, ReducedAssignmentKeepsLineRows) {
    Rows("reduced x = f(\n1);");
    // DumpRows is used because it shows the SEPARATOR rows, which DumpRowsWithMasks leaves out.
    // The right side is worked out into $$3 while x still has its old value; x is destroyed after
    // that and gets $$3 last.
    EXPECT_EQ(DumpRows(Scripter.Rows, Scripter.Table, 1, Scripter.Rows.Card),
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, f)\nSEPARATOR(0, 1, NonameNamespace)\nNOP(0, 0, 0)\n"
              ":=($$2, 1, $$2)\nPUSH($$2, 1, f)\nCALL(f, 1, $$1)\n:=($$3, $$1, $$3)\n"
              // The copy starts with the right side's own first row; its line row becomes a NOP,
              // and the line row follows the whole assignment.
              "EVAL WITH(0, 0, f)\nNOP(0, 0, 0)\nNOP(0, 0, 0)\n:=($$2, 1, $$2)\nPUSH($$2, 1, f)\n"
              "PUSH(undefined, 0, 0)\nPUT PROPERTY(x, 2, 0)\nDESTROY OBJECT(x, 0, 0)\n:=(x, $$3, x)\n"
              "SEPARATOR(0, 1, NonameNamespace)\n");
}

TEST_F(DezAPieces, ShortCircuitNeedsExactlyOneParseRoutine) {
    Parser.SetScripter(&Scripter);
    const auto withLeft = [](std::int32_t) { return 0; };
    const auto alone = [] { return 0; };
    for (const bool both : {true, false}) {
        try {
            // Both routines given and neither given are the two wrong combinations; one is tried
            // on AND, the other on OR.
            if (both) Parser.Parse_ShortEvalAND(1, withLeft, alone);
            else Parser.Parse_ShortEvalOR(1, nullptr, nullptr);
            ADD_FAILURE() << "accepted";
        } catch (const TZOVOrovuzFailure&) {
            // Handlers are tried in order, so a script failure is told apart here before the
            // general handler below can see it.
            ADD_FAILURE() << "a fault of a language parser is no script failure";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Incorrect parser");
        }
    }
}

TEST_F(DezAPieces, ErrorTexts) {
    const std::int32_t matrix = Symbol("m", Scripter.Table.RootNamespaceID());
    Scripter.Table.SetRank(matrix, 2);
    const std::pair<std::string, const char*> cases[] = {
        {"a = ;", "Identifier expected @1"},
        {"x\n y;", "= expected. @2"},
        {"f(1;", ") expected. @1"},
        {"a[1;", "] expected. @1"},
        {"a ? b\n;", ": expected. @2"},
        {"x = /abc", "/ expected. @1"},
        {"a = {;", "; expected. @1"},
        {"x = \x82\xA0;", "Illegal character @1"},
        {"this;", "Statement is not allowed here @1"},
        {"\nbase.x;", "Statement is not allowed here @2"},
        {"m[1, 2];\nm[1];", "Rank mismatch @2"},
        {"\"\\%d=n\";", "Undeclared identifier Format @1"},
        {"'x' with [1];", "Undeclared identifier Format @1"},
        {std::string(300, '(') + "a" + std::string(300, ')') + ";", "Nesting too deep @1"},
        {"x = " + std::string(300, '[') + std::string(300, ']') + ";", "Nesting too deep @1"},
        {"x = " + std::string(300, '!') + "y;", "Nesting too deep @1"},
        {"x = " + Repeat("& ", 300) + "y;", "Nesting too deep @1"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Failure(text), expected) << text;
    EXPECT_EQ(Failure("x = " + Repeat("f(", 300)), "Nesting too deep @1");
    // Added only now because two cases above need Format to be undeclared. With it declared, the
    // same kind of statement gets as far as its missing "[".
    AddFormatRoutine(Scripter);
    EXPECT_EQ(Failure("'x' with 1;"), "[ expected. @1");
}

TEST_F(DezAPieces, DeepButBoundedNestingCompiles) {
    // One level per bracket: 250 brackets fit, also on the Windows main thread's stack.
    EXPECT_EQ(Failure(std::string(250, '(') + "a" + std::string(250, ')') + ";"), "no failure");
    EXPECT_EQ(Failure("x = " + std::string(250, '[') + std::string(250, ']') + ";"), "no failure");
    EXPECT_EQ(Failure("x = " + Repeat("f(", 250) + "1" + std::string(250, ')') + ";"), "no failure");
}

}  // namespace
