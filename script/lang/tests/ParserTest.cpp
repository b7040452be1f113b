/*
 * Compiles short texts in a small test language, or calls the parser's methods directly, and
 * compares the resulting code rows, symbols, call records and events. Rows and Failure go through
 * CompileTestText, while Bind prepares the parser for tests that drive Gen, the scanner or the
 * level stack by hand. Those tests set a source, read its first token with Call_SCANNER, and then
 * call the parsing method. Within a test the recording scripter holds the rows and the symbol
 * table for all compiles, so tests that compare rows after a second compile reset Rows.Card or
 * count from the last row.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/AbstractError.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/TypeTables.h"
#include "script/lang/ParserList.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/RowDump.h"
#include "script/lang/tests/TestLanguage.h"

namespace {

class Parsing : public ::testing::Test {
protected:
    // The dump starts at row 1, so a test that calls this again sets Rows.Card to 0 first to leave
    // the earlier text's rows out.
    std::string Rows(const std::string& text) {
        CompileTestText(Parser, Scripter, text);
        return DumpRowsWithoutSeparators(Scripter.Rows, Scripter.Table, 1);
    }
    // Gives just the message. An exception of another type passes through and fails the test.
    std::string Failure(const std::string& text) {
        try {
            CompileTestText(Parser, Scripter, text);
        } catch (const TZOVOrovuzFailure& e) {
            return e.what();
        }
        return "no failure";
    }
    // Binds the parser without compiling, for the tests that drive Gen directly.
    void Bind() {
        // The empty source comes after the binding and gives the scanner a text to stand on. Tests
        // that need tokens replace it later.
        Parser.SetScripter(&Scripter);
        Parser.Scanner->SetSourceCode("");
    }

    TRecordingScripter Scripter;
    TTestParser Parser;
};

TEST_F(Parsing, GoldenRows) {
    // In a := b * -c + 1 the minus goes to $$1 and the product to $$2, but the final + writes
    // straight to a: its own temporary and the assignment are gone. A plain a := b has no operator
    // row to fold into, so it keeps the := row.
    const std::pair<const char*, const char*> cases[] = {
        // The temporary of b + c is folded away; a named source keeps its own row.
        {"a := b + c;", "+(b, c, a)\n"},
        {"a := b;", ":=(a, b, a)\n"},
        {"a := b * -c + 1;", "-(unary)(c, 0, $$1)\n*(b, $$1, $$2)\n+($$2, 1, a)\n"},
        // Case is ignored: A and a are one symbol, PRINT a keyword.
        {"a := 1; PRINT A <> 'x';", ":=(a, 1, a)\n<>(a, \"x\", $$1)\nPRINT($$1, 0, 0)\n"},
        {"if a = 2 then print 1.5; end;", "=(a, 2, $$1)\nGO_FALSE(L1, $$1, 0)\nPRINT(1.5, 0, 0)\n"},
        {"x: goto x;", "SET LABEL(0, 0, 0)\nEXIT(L1, 0, 0)\n"},
    };
    for (const auto& [text, expected] : cases) {
        Scripter.Rows.Card = 0;
        EXPECT_EQ(Rows(text), expected) << text;
    }
}

TEST_F(Parsing, ArgumentListsAndArrayLiterals) {
    // Tells the scripter that g takes an open array. Its two temporary arrays are therefore
    // destroyed after the PRINT, the later one first, while the array passed to f gets no DESTROY
    // OBJECT row. The number pushed before CREATE ARRAY is the highest index: -1 for [], 1 for [a,
    // 'b'] and 0 for [2].
    Scripter.ArrayParamMethods.insert("g");
    EXPECT_EQ(Rows("print f(1, x); print g([], [a, 'b']); print f([2]);"),
              // A constant argument is pushed as a copy, anything else itself.
              ":=($$1, 1, $$1)\nPUSH($$1, 1, f)\nPUSH(x, 2, f)\nCALL(f, 2, $$2)\nPRINT($$2, 0, 0)\n"
              // Arrays passed to a routine that takes an open array go after the statement.
              "PUSH(-1, 0, 0)\nCREATE ARRAY($$3, 1, 0)\nPUSH($$3, 1, g)\n"
              "PUSH(1, 0, 0)\nCREATE ARRAY($$4, 1, 0)\n"
              "PUSH(0, 0, 0)\nPUSH(a, 0, 0)\nPUT PROPERTY($$4, 2, 0)\n"
              "PUSH(1, 0, 0)\nPUSH(\"b\", 0, 0)\nPUT PROPERTY($$4, 2, 0)\n"
              "PUSH($$4, 2, g)\nCALL(g, 2, $$5)\nPRINT($$5, 0, 0)\n"
              "DESTROY OBJECT($$4, 0, 0)\nDESTROY OBJECT($$3, 0, 0)\n"
              "PUSH(0, 0, 0)\nCREATE ARRAY($$6, 1, 0)\nPUSH(0, 0, 0)\nPUSH(2, 0, 0)\nPUT PROPERTY($$6, 2, 0)\n"
              "PUSH($$6, 1, f)\nCALL(f, 1, $$7)\nPRINT($$7, 0, 0)\n");
    // Finds the first CALL row, that of f(1, x). The loop ends as soon as call is set.
    std::int32_t call = 0;
    for (std::int32_t row = 1; row <= Scripter.Rows.Card && call == 0; ++row)
        if (Scripter.Rows.Row(row).Op == OP_CALL) call = row;
    // The bit number is the argument's number counted from 1, so x as second argument sets bit 2
    // and the mask is 4. The constant 1 sets none.
    EXPECT_EQ(Scripter.Rows.Row(call).RefMask, 1 << 2);  // only x may be taken by reference
    ASSERT_EQ(Scripter.Calls.Count(), 3);
    // The call record points back into the rows: N is the CALL row itself and Args holds the rows
    // of the pushes. The push of x stands right before the call, hence call - 1.
    const TVovCallRec& first = *Scripter.Calls.GetRecord(0);
    EXPECT_EQ(first.N, call);
    EXPECT_EQ(first.Args.Count(), 2);
    EXPECT_EQ(first.Args.GetID(1), call - 1);
}

TEST_F(Parsing, BindingMakesSymbolsAndSharesConstants) {
    // The expression makes four + rows, the last of them writing to a. Counted from the end, Card
    // - 3 adds the two sevens, Card - 2 and Card - 1 each add a 'z', and Card adds 2.0. Equal
    // constants must have one id, so ids are compared here, not values.
    CompileTestText(Parser, Scripter, "a := 7 + 7 + 'z' + 'z' + 2.0;");
    const std::int32_t seven = Scripter.Rows.Row(Scripter.Rows.Card - 3).Arg1;
    EXPECT_EQ(Scripter.Rows.Row(Scripter.Rows.Card - 3).Arg2, seven);
    EXPECT_EQ(Scripter.Rows.Row(Scripter.Rows.Card - 2).Arg2, Scripter.Rows.Row(Scripter.Rows.Card - 1).Arg2);
    EXPECT_EQ(Parser.GetTypeID(Scripter.Rows.Row(Scripter.Rows.Card).Arg2), typeDOUBLE);
    const std::int32_t a = Parser.LookUpID("A");
    EXPECT_GT(a, 0);
    EXPECT_EQ(Parser.GetLevel(a), Scripter.Table.RootNamespaceID());
    // The lookup ignores case, but the symbol keeps the spelling of the source.
    EXPECT_EQ(Parser.GetName(a), "a");
}

TEST_F(Parsing, JavaScriptOperatorsUseTheirTwins) {
    // With the option on, the same statement uses other operators for the addition and the jump.
    // The variable a and the constant 1 are then typed as variants.
    Parser.JavaScriptOperators = true;
    EXPECT_EQ(Rows("if a + 1 then end;"), "+(ex)(a, 1, $$1)\nGO_FALSE(EX)(L1, $$1, 0)\n");
    EXPECT_EQ(Parser.GetTypeID(Parser.LookUpID("a")), typeVARIANT);
    EXPECT_EQ(Scripter.Table.GetType(Scripter.Rows.Row(Scripter.Rows.Card - 1).Arg2), typeVARIANT);
}

TEST_F(Parsing, GenPeepholes) {
    Bind();
    const std::int32_t a = Parser.NewField("a"), b = Parser.NewField("b");
    const std::int32_t klass = Parser.NewField("TThing");
    // Both of these stay, as does the later one before the PRINT row; the one directly before the
    // + row is taken out. Code that counts rows across BinOp must allow for that.
    Parser.Gen(OP_NOP, 0, 0, 0);
    Parser.Gen(OP_NOP, 0, 0, 0);
    Parser.Gen(OP_PUSH, a, 1, 0);
    Parser.Gen(OP_NOP, 0, 0, 0);
    const std::int32_t sum = Parser.BinOp(OP_PLUS, a, b);  // the NOP before it goes
    Parser.Gen(OP_NOP, 0, 0, 0);
    Parser.Gen(OP_PRINT, sum, 0, 0);  // a NOP before other rows stays
    Parser.Gen(OP_SET_TYPE, a, Scripter.Table.GetNameIndex(typeINTEGER), 0);  // a base type: nothing
    // A type name index of 0 gives no row either, so of the three SET_TYPE calls just the one for
    // TThing shows in the dump.
    Parser.Gen(OP_SET_TYPE, a, 0, 0);
    Parser.Gen(OP_SET_TYPE, a, Scripter.Table.GetNameIndex(klass), 0);
    const std::int32_t object = Parser.NewVar();
    Parser.Gen(OP_CREATE_OBJECT, klass, 0, object);
    const std::int32_t temp = Parser.NewVar();
    // The address goes to temp and is then assigned to b. Gen joins the two into one row that
    // writes to b, so temp doesn't appear in the dump.
    Parser.Gen(OP_ASSIGN_ADDRESS, a, 0, temp);
    Parser.Gen(OP_ASSIGN, b, temp, b);
    EXPECT_EQ(DumpRows(Scripter.Rows, Scripter.Table, 1, Scripter.Rows.Card),
              "NOP(0, 0, 0)\nNOP(0, 0, 0)\nPUSH(a, 1, 0)\n+(a, b, $$1)\nNOP(0, 0, 0)\nPRINT($$1, 0, 0)\n"
              "SET_TYPE(a, #" + std::to_string(Scripter.Table.GetNameIndex(klass)) + ", 0)\n"
              "CREATE OBJECT(TThing, 0, $$2)\nASSIGN ADDRESS(a, 0, b)\n");
    // Gen also sets types: the result of CREATE OBJECT takes the class as its type, with no
    // SET_TYPE row.
    EXPECT_EQ(Parser.GetTypeID(object), klass);
    // A call's result takes the routine's type.
    const std::int32_t routine = Parser.NewField("Count");
    // The kind and type of the routine must be set before the call is generated, since Gen copies
    // the type to the result at that moment.
    Parser.SetKind(routine, KindSUB);
    Parser.SetTypeID(routine, typeINTEGER);
    const std::int32_t count = Parser.NewVar();
    Parser.Gen(OP_CALL, routine, 0, count);
    EXPECT_EQ(Parser.GetTypeID(count), typeINTEGER);
}

TEST_F(Parsing, LookingAheadAndRanks) {
    Bind();
    Parser.Scanner->SetSourceCode("[ , , ] a\n B 'b'");
    Parser.Call_SCANNER();
    EXPECT_TRUE(Parser.IsNextText(","));
    EXPECT_EQ(Parser.Next2Text(), ",");
    // The rank is the number of commas plus one, here 2 + 1. The closing bracket is consumed as
    // well, which leaves a as the current token for the checks below.
    EXPECT_EQ(Parser.Parse_Rank(), 3);
    EXPECT_TRUE(Parser.IsNextText("b"));  // across the line break, ignoring case
    EXPECT_TRUE(Parser.IsNext2Text("B"));  // a string literal counts here
    // Two steps, from a over B to the literal 'b'. The line break is crossed here for real, after
    // it had been looked across twice, and still leaves a single separator row.
    Parser.Call_SCANNER();
    Parser.Call_SCANNER();
    EXPECT_FALSE(Parser.IsCurrText("b"));  // but never as the current text
    EXPECT_EQ(Scripter.Rows.Card, 1);       // the line break's separator row, once
}

TEST_F(Parsing, ByRefMarksTheNameAfterTheWord) {
    Bind();
    Parser.Scanner->SetSourceCode("ref a b");
    Parser.Call_SCANNER();
    // Returns the id of the name after the word and moves on to the next token, so b is current
    // afterwards and stays unmarked. A constant in place of the name is an error.
    const std::int32_t a = Parser.Parse_ByRef();
    EXPECT_EQ(Parser.GetName(a), "a");
    EXPECT_EQ(Parser.GetByRef(a), 1);
    EXPECT_TRUE(Parser.IsCurrText("b"));
    EXPECT_EQ(Parser.GetByRef(Parser.CurrToken.ID), 0);
    Parser.Scanner->SetSourceCode("ref 1");
    Parser.Call_SCANNER();
    EXPECT_THROW(Parser.Parse_ByRef(), TZOVOrovuzFailure);
}

TEST_F(Parsing, CodeSurgery) {
    Bind();
    const std::int32_t f = Parser.NewField("f"), x = Parser.NewField("x"), r = Parser.NewField("r");
    // The number of the next row to be written. Rows made earlier stay out of the comparison.
    const std::int32_t from = Scripter.Rows.Card + 1;
    Parser.Gen(OP_PUSH, x, 1, f);
    Parser.Gen(OP_CALL, f, 1, r);
    Parser.Gen(OP_SEPARATOR, 0, 5, 0);
    std::int32_t callee = 0, count = 0, result = 0;
    ASSERT_TRUE(Parser.IsCallOperator(callee, count, result));  // the separator is looked past
    EXPECT_EQ(std::vector<std::int32_t>({callee, count, result}), std::vector<std::int32_t>({f, 1, r}));
    // Together the two calls leave the PUSH and CALL rows standing twice. A NOP takes the place
    // where the separator was, and the separator itself ends up last, so the source line still
    // follows the code.
    Parser.InsertCode(from, from + 2);
    Parser.MoveUpSourceLine();
    EXPECT_EQ(DumpRows(Scripter.Rows, Scripter.Table, from, Scripter.Rows.Card),
              "PUSH(x, 1, f)\nCALL(f, 1, r)\nNOP(0, 0, 0)\nPUSH(x, 1, f)\nCALL(f, 1, r)\nSEPARATOR(0, 5, 0)\n");
    // Takes away two rows, the trailing separator and the CALL before it: the last row goes from
    // from + 5 to from + 3, the second PUSH.
    Parser.RemoveLastOperator();
    EXPECT_EQ(Scripter.Rows.Card, from + 3);
    EXPECT_EQ(Parser.LastCodeLine(), from + 3);
}

TEST_F(Parsing, LabelsLandBeforeHtmlText) {
    CompileTestText(Parser, Scripter, "if a then print 1; end; ?>text<? print 2;");
    // Row 1 is the GO_FALSE of the if, and its first operand is the label. The label's value is
    // the row to jump to, which must be the PRINT HTML row: one row further and a false condition
    // would skip the text.
    std::int32_t label = Scripter.Rows.Row(1).Arg1;
    ASSERT_EQ(Parser.GetKind(label), KindLABEL);
    const std::int32_t html = Parser.GetVariant(label).VInteger;
    EXPECT_EQ(Scripter.Rows.Row(html).Op, OP_PRINT_HTML);
    EXPECT_EQ(DumpRows(Scripter.Rows, Scripter.Table, html, html), "PRINT HTML(\"text\", 0, " + std::to_string(html) + ")\n");
    // Without HTML text the label is the next row.
    CompileTestText(Parser, Scripter, "if a then end; print 2;");
    // The rows of the first compile are still there, so the jump and its target are found from the
    // end: the GO_FALSE is the last row but one and PRINT 2 the last.
    label = Scripter.Rows.Row(Scripter.Rows.Card - 1).Arg1;
    EXPECT_EQ(Parser.GetVariant(label).VInteger, Scripter.Rows.Card);
}

TEST_F(Parsing, HtmlTextWithFormatItems) {
    // An item such as \%d=n pairs a format with a name. Such a text compiles to a call of Format,
    // so it fails while no symbol of that name is known.
    EXPECT_EQ(Failure("?>n=\\%d=n<?"), "Undeclared identifier Format");
    Bind();
    const std::int32_t format = Parser.NewField("Format");
    // The routine must be a SUB at level 0 for the lookup from the HTML text to find it.
    Parser.SetKind(format, KindSUB);
    Parser.SetLevel(format, 0);
    Scripter.Rows.Card = 0;
    // Two items make an array with highest index 1. Each name is evaluated and put at its index, 0
    // for n and 1 for s. The formats stay in the text as "%d, %s", which is pushed before the
    // array. The array is destroyed as soon as Format has returned, before the result is printed.
    EXPECT_EQ(Rows("?>\\%d=n, \\%s=s<?"),
              "PUSH(1, 0, 0)\nCREATE ARRAY($$1, 1, 0)\n"
              "PUSH(0, 0, 0)\nEVAL WITH(0, 0, n)\nPUSH(n, 0, 0)\nPUT PROPERTY($$1, 2, 0)\n"
              "PUSH(1, 0, 0)\nEVAL WITH(0, 0, s)\nPUSH(s, 0, 0)\nPUT PROPERTY($$1, 2, 0)\n"
              "PUSH(\"%d, %s\", 0, 0)\nPUSH($$1, 0, 0)\nCALL(Format, 2, $$2)\nDESTROY OBJECT($$1, 0, 0)\n"
              "PRINT HTML($$2, 0, 1)\n");
    // The items must be used up, or they would be joined to the next HTML text.
    EXPECT_TRUE(Parser.Scanner->FormatItems.empty());
}

TEST_F(Parsing, CleanUpRows) {
    Bind();
    const std::int32_t a = Parser.NewVar(), b = Parser.NewVar(), c = Parser.NewVar();
    Parser.TempObjects.Add(a);
    Parser.TempObjects.Add(b);
    Parser.ArrayArguments.Add(c);
    // Opens a routine level, so a above belongs to the level outside and local to f. Both are put
    // into LocalVars on purpose.
    Parser.LevelStack.PushSub(Parser.NewField("f"), 0, 0);
    const std::int32_t local = Parser.NewVar();
    Parser.LocalVars.Add(a);
    Parser.LocalVars.Add(local);
    const std::int32_t from = Scripter.Rows.Card + 1;
    // Temporary objects are destroyed in reverse order of their adding, $$2 before $$1, and the
    // list is emptied. For the local variables just $$4 gets a row, because $$1 was made outside
    // f, and one entry is left in the list.
    Parser.GenDestroyTempObjects();
    Parser.GenDestroyArrayArgumentList();
    Parser.GenDestroyLocalVars();
    EXPECT_EQ(DumpRows(Scripter.Rows, Scripter.Table, from, Scripter.Rows.Card),
              "DESTROY OBJECT($$2, 0, 0)\nDESTROY OBJECT($$1, 0, 0)\nDESTROY OBJECT($$3, 0, 0)\n"
              "DESTROY LOCAL VAR($$4, 0, 0)\n");
    EXPECT_EQ(Parser.TempObjects.Count(), 0);
    EXPECT_EQ(Parser.LocalVars.Count(), 1);
}

TEST_F(Parsing, TemporariesAreNamedByCountOrById) {
    Bind();
    EXPECT_EQ(Parser.GetName(Parser.NewVar()), "$$1");
    // A temporary made with a value is named by its id, yet it still counts: the next plain one is
    // $$3, not $$2.
    const std::int32_t valued = Parser.NewVar(Variant(5));
    EXPECT_EQ(Parser.GetName(valued), "$$" + std::to_string(valued));
    EXPECT_EQ(Parser.GetVariant(valued).VInteger, 5);
    EXPECT_EQ(Parser.GetName(Parser.NewVar()), "$$3");
    EXPECT_EQ(Parser.GetKind(Parser.NewRef()), KindREF);
}

TEST_F(Parsing, ErrorTexts) {
    // All cases run on one parser, so each failure must also leave it able to compile the next
    // text.
    const std::pair<std::string, const char*> cases[] = {
        {"a := 1", "; expected."},
        {"a 1;", ":= expected."},
        {"print (1;", ") expected."},
        {"goto 5;", "Identifier expected"},
        {"l: print 1; l:", "Label already defined"},
        {"print " + std::string(300, '(') + "1" + std::string(300, ')') + ";", "Nesting too deep"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Failure(text), expected) << text;
    // The statement and its expression take two levels: 254 brackets are the deepest allowed,
    // one more is refused, and a huge nesting fails cleanly.
    auto nested = [](int depth) { return "print " + std::string(depth, '(') + "1" + std::string(depth, ')') + ";"; };
    // 254 brackets plus the two levels of statement and expression make 256, the deepest nesting
    // accepted.
    EXPECT_EQ(Failure(nested(254)), "no failure");
    EXPECT_EQ(Failure(nested(255)), "Nesting too deep");
    // No bracket is closed here. The depth is checked on the way in, so the parser stops long
    // before it reaches the end of the text or runs out of stack.
    EXPECT_EQ(Failure("print " + std::string(100000, '(')), "Nesting too deep");
    // Follows a refused text on the same parser, so it would fail if the depth count were not
    // brought back down.
    EXPECT_EQ(Failure("begin begin end; end;"), "no failure");
}

TEST_F(Parsing, OverloadableOperatorsAndAbstractSlots) {
    Bind();
    Parser.Scanner->SetSourceCode("+ x");
    Parser.Call_SCANNER();
    // Returns a symbol named after the operator and steps past it, so the second call meets x and
    // is refused.
    EXPECT_EQ(Parser.GetName(Parser.Parse_OverloadableOperator()), "+");
    try {
        Parser.Parse_OverloadableOperator();
        ADD_FAILURE();
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Overloadable operator expected");
    }
    TVOVParser& base = Parser;
    // The qualified name turns off virtual dispatch. A plain call would run the test parser's own
    // Parse_Program instead of the base slot that throws.
    EXPECT_THROW(base.TVOVParser::Parse_Program(), EAbstractError);
    // This parser has no scripter to hand the code to, so the call is refused. The bound one below
    // passes the name, its language and the code on to the scripter.
    TTestParser unbound;
    try {
        unbound.AddExtraCode("x", "y");
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "AddExtraCode call is not allowed here");
    }
    Parser.LanguageName = "TestLang";
    Parser.AddExtraCode("print 1;", "extra");
    EXPECT_EQ(Scripter.Events.back(), "AddExtraCode extra TestLang print 1;");
}

// PushSub would register Run as a member of TThing, while a plain Push just puts it on the stack.
// CurrThisID then finds no such member in the class and reports it by name.
TEST_F(Parsing, ThisOfAMethodThatIsNoMember) {
    Bind();
    const std::int32_t klass = Parser.NewField("TThing");
    Parser.SetKind(klass, KindTYPE);
    Parser.LevelStack.PushClass(klass, 0, 0, ckClass, false);
    const std::int32_t method = Parser.NewField("Run");
    Parser.SetKind(method, KindSUB);
    Parser.LevelStack.Push(TVOVStackItem(method));  // pushed without a member
    try {
        Parser.CurrThisID();
        ADD_FAILURE();
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Property \"Run\" not found");
    }
}

TEST_F(Parsing, KeywordsAndLevelStack) {
    Bind();
    EXPECT_TRUE(Parser.IsKeyword("Print"));
    EXPECT_EQ(Parser.Keywords.IndexOf("print"), -1);  // stored upper-case, found exactly
    EXPECT_EQ(Parser.Keywords.IndexOf("PRINT"), 0);
    // Binding has already filled the stack with two entries, the root namespace on top, so the
    // names declared next belong to that namespace.
    EXPECT_EQ(Parser.LevelStack.Count(), 2);
    EXPECT_EQ(Parser.CurrLevel(), Scripter.Table.RootNamespaceID());

    // Makes a symbol at the current level, so where it is called between pushes and pops decides
    // the owner.
    auto symbol = [&](const char* name, std::int32_t kind) {
        const std::int32_t id = Parser.NewField(name);
        Parser.SetKind(id, kind);
        return id;
    };
    const std::int32_t ns = symbol("Tools", KindTYPE);
    Parser.LevelStack.PushClass(ns, 0, ModifierBit(modSTATIC), ckClass, false);
    const std::int32_t f = symbol("initialize", KindSUB);
    // True means that the routine became a member, as the level right below it is the class. The
    // spelling "initialize" is accepted as the initializer because this parser ignores case.
    EXPECT_TRUE(Parser.LevelStack.PushSub(f, ns, 0));
    const std::int32_t inner = symbol("Inner", KindSUB);
    EXPECT_FALSE(Parser.LevelStack.PushSub(inner, ns, 0));  // nested in a routine: no member
    // For nested routines the two queries differ: CurrSubID gives the innermost one, CurrMethodID
    // the member that encloses it.
    EXPECT_EQ(Parser.CurrSubID(), inner);
    EXPECT_EQ(Parser.GetOuterSubID(inner), f);
    EXPECT_TRUE(Parser.IsNestedSub(inner));
    EXPECT_EQ(Parser.CurrMethodID(), f);
    EXPECT_EQ(Parser.CurrThisID(), 0);  // a static member has no this
    // Takes off Inner and then initialize, so that Tools is on top again and the next routine
    // becomes its member.
    Parser.LevelStack.Pop();
    Parser.LevelStack.Pop();
    // A case-sensitive parser takes only "Initialize" itself for the initializer.
    const std::int32_t g = symbol("INITIALIZE", KindSUB);
    Parser.UpCase = false;
    Parser.LevelStack.PushSub(g, ns, 0);
    // The result variable has the id right after the routine's own, so no other symbol may be made
    // between the routine and its PushSub.
    EXPECT_EQ(Parser.CurrResultID(), g + 1);
    Parser.UpCase = true;
    // Remembers the depth. Restore then drops the temporary class and inLoop in one go, without a
    // Pop for each, and g is the current level again.
    Parser.LevelStack.Save();
    const std::int32_t temp = Parser.LevelStack.PushTempClass();
    Parser.LevelStack.Push(TVOVStackItem(symbol("inLoop", KindSUB)));
    Parser.LevelStack.Restore();
    EXPECT_EQ(Parser.CurrLevel(), g);
    // Inner and inLoop are missing here: the one was nested in a routine, the other was pushed
    // without PushSub.
    EXPECT_EQ(Scripter.Events, (std::vector<std::string>{
                                   "AddClass NonameNamespace", "AddClass Tools in NonameNamespace",
                                   "AddMethod initialize to Tools static initialize",
                                   "AddMethod INITIALIZE to Tools static", "AddClass " + Parser.GetName(temp) + " in Tools"}));
}

TEST_F(Parsing, NamesOfUsedNamespacesAndStaticMembers) {
    Bind();
    // Registers the method with the scripter directly, without touching the level stack, so the
    // current level stays as it was.
    auto member = [&](const char* name, std::int32_t classId, TVOVModifierList modifiers) {
        const std::int32_t id = Parser.NewField(name);
        Scripter.AddMethod(classId, id, modifiers, false);
        return id;
    };
    const std::int32_t util = Parser.NewField("Util");
    Scripter.AddClass(util, "Util", "", "", ModifierBit(modSTATIC), ckClass, true);
    const std::int32_t helper = member("Helper", util, ModifierBit(modSTATIC));
    // A static member of another class is not found by its bare name until that class is on the
    // using stack.
    EXPECT_EQ(Parser.LookUpID("helper"), 0);
    Parser.UsingStack.Push(TVOVStackItem(util));
    EXPECT_EQ(Parser.LookUpID("helper"), helper);

    const std::int32_t klass = Parser.NewField("TThing");
    Parser.SetKind(klass, KindTYPE);
    Parser.LevelStack.PushClass(klass, 0, 0, ckClass, false);
    const std::int32_t shared = member("Shared", klass, ModifierBit(modSTATIC));
    member("Own", klass, 0);
    // The current class needs no entry on the using stack: its static members are found as they
    // are.
    EXPECT_EQ(Parser.InUsing("SHARED"), shared);
    EXPECT_EQ(Parser.InUsing("own"), 0);  // only static members of the class itself
    const std::int32_t local = Parser.NewVar();
    EXPECT_EQ(Parser.LookUpLocalID(Parser.GetName(local)), local);
    EXPECT_EQ(Parser.LookUpID("Helper"), helper);
    // The order of the operands doesn't matter for the result type, and an unknown type, 0, on the
    // left makes the result unknown.
    EXPECT_EQ(Parser.OpResultType(typeINTEGER, typeDOUBLE), Parser.OpResultType(typeDOUBLE, typeINTEGER));
    EXPECT_EQ(Parser.OpResultType(0, typeINTEGER), 0);
}

TEST_F(Parsing, ParserList) {
    TVOVParserList list;
    // A language is a factory with a name, the extension of its scripts and the one for its
    // include files, which is handed to the parser.
    list.AddLanguage(MakeTestParser, "TestLang", ".tst", ".tsi");
    list.AddLanguage(MakeTestParser, "Other", ".oth", "");
    EXPECT_EQ(list.FindParser("TESTLANG"), list.GetParser(0));
    EXPECT_EQ(list.FindParser("none"), nullptr);
    EXPECT_EQ(list.GetFileExt("other"), ".oth");
    // Names and extensions are matched without case, and the extension starts at the last dot, so
    // the one in dir.x is not taken for it.
    EXPECT_EQ(list.GetLanguageName("dir.x/SCRIPT.TST"), "TestLang");
    EXPECT_EQ(list.IndexOf(list.GetParser(1)), 1);
    EXPECT_EQ(list.GetParser(0)->IncludeFileExt, ".tsi");
    // The calls are kept as functions, so that each one runs inside the try block below. The
    // unknown extension is reported in upper case.
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[&] { list.GetFileExt("Basic"); }, "Unknown language Basic"},
        {[&] { list.GetLanguageName("a.xyz"); }, "Incorrect file extension .XYZ"},
    };
    for (const auto& [call, message] : failures) {
        try {
            call();
            ADD_FAILURE() << message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    // The languages behind the removed one move up, so index 0 now means Other and indexes kept
    // from before are stale.
    list.RemoveParser(0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetName(0), "Other");
}

// The list's parser is reached through an unchecked cast to TTestParser, which relies on
// MakeTestParser having made it. The rows it appends follow the module's own, so they are dumped
// from moduleRows + 1.
TEST_F(Parsing, BoundParserAppendsToRunningCode) {
    TVOVParserList list;
    list.AddLanguage(MakeTestParser, "TestLang", ".tst", "");
    CompileTestText(*list.GetParser(0), Scripter, "total := 1;");
    const std::int32_t moduleRows = Scripter.Rows.Card;
    // The last row is the assignment, whose result operand is the id of total. It is compared
    // below with the operand of the appended code.
    const std::int32_t total = Scripter.Rows.Row(moduleRows).Res;

    // The caller binds the parser, empties its stacks and seeds them with the running scope.
    auto& parser = static_cast<TTestParser&>(*list.FindParser("testlang"));
    parser.SetScripter(&Scripter);
    parser.LevelStack.Clear();
    parser.LevelStack.Push(TVOVStackItem(0));
    parser.LevelStack.Push(TVOVStackItem(Scripter.Table.RootNamespaceID()));
    parser.UsingStack.Clear();
    parser.WithStack.Clear();
    parser.WithStack.Push(TVOVStackItem(total));
    parser.Scanner->SetSourceCode("total := total * 2;");
    parser.Call_SCANNER();
    parser.Gen(OP_DECLARE_OFF, 0, 0, 0);
    parser.Parse_StmtList();
    parser.Gen(OP_HALT, 0, 0, 0);
    EXPECT_EQ(DumpRows(Scripter.Rows, Scripter.Table, moduleRows + 1, Scripter.Rows.Card),
              "DECLARE OFF(0, 0, 0)\n*(total, 2, total)\nHALT(0, 0, 0)\n");
    // Row moduleRows + 1 is the DECLARE OFF, so this is the multiplication. Its operand must be
    // the module's own total, as a new symbol of the same name would leave the running variable
    // unchanged.
    EXPECT_EQ(Scripter.Rows.Row(moduleRows + 2).Arg1, total);

    // A syntax error leaves the parser fit for the next compile.
    parser.Scanner->SetSourceCode("total := ;");
    parser.Call_SCANNER();
    EXPECT_THROW(parser.Parse_StmtList(), TZOVOrovuzFailure);
    Scripter.Rows.Card = 0;
    CompileTestText(parser, Scripter, "n := 2;");
    EXPECT_EQ(DumpRowsWithoutSeparators(Scripter.Rows, Scripter.Table, 1), ":=(n, 2, n)\n");
    // The entry pushed by hand above must be gone after a full compile, or names in the new text
    // could still be looked up in the old scope.
    EXPECT_EQ(parser.WithStack.Count(), 0);
}

}  // namespace
