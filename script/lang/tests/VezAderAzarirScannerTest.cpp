/*
 * Runs short script texts through a TVezAderAzarirParser and compares what its scanner delivers
 * with expected strings. Most tests use Tokens, which lists what was read, such as "special =
 * #-66" for a token's class, text and id, or Failure, which gives the error message and its line.
 * The others call Start and then drive the parser by hand, reading CurrToken after each
 * Call_SCANNER or Match. The last test turns to the rows that Gen writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "script/engine/Operations.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/TokenTrace.h"
#include "script/lang/tests/ScanningTest.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"
#include "script/lang/vezAderAzarir/VezAderAzarirScanner.h"

namespace {

using Strings = std::vector<std::string>;

// A test that works on Parser directly calls Start first, because that is where the parser gets
// its scripter and its text.
class VezAderAzarirScanning : public TScanningTest<TVezAderAzarirParser> {
protected:
    // Reads the text through the parser up to its first "{" and asks whether the block uses s.
    bool UsesIdent(const std::string& text, const std::string& s) {
        // Start has already read one token, so the loop tests before it advances. The ID_EOF test
        // ends it for a text without "{".
        Start(text);
        while (!Parser.IsCurrText("{") && Parser.CurrToken.ID != ID_EOF) Parser.Call_SCANNER();
        // The current token is now the "{" itself, and the search has to cover the block that it
        // opens.
        return Parser.VezScanner().UsesIdent(s);
    }
    // Leaves the first token in CurrToken: after Start("x = 1") that is x, and the next
    // Call_SCANNER gives "=".
    void Start(const std::string& text) {
        Parser.SetScripter(&Scripter);
        Parser.Scanner->SetSourceCode(text);
        Parser.Call_SCANNER();
    }
};

// The scanner takes as many characters as still form an operator and starts afresh with the rest:
// "====" is "===" and "=", "!===" is "!==" and "=".
TEST_F(VezAderAzarirScanning, OperatorsTakeTheLongestToken) {
    // "===" and "!==" carry the operation codes OP_ID and OP_NI as their token ids, while the
    // other operators here have negative ids of their own.
    EXPECT_EQ(Tokens("= == === ==== ! != !== !==="),
              (Strings{"special = #-66", "special == #-99", "special === #" + std::to_string(OP_ID),
                       "special === #" + std::to_string(OP_ID), "special = #-66", "special ! #-1018",
                       "special != #-101", "special !== #" + std::to_string(OP_NI),
                       "special !== #" + std::to_string(OP_NI), "special = #-66"}));
    EXPECT_EQ(Tokens("> >= >> >>= >>> >>>= < <= << <<="),
              (Strings{"special > #-97", "special >= #-107", "special >> #-76", "special >>= #-1009",
                       "special >>> #-78", "special >>>= #-1011", "special < #-95", "special <= #-109",
                       "special << #-74", "special <<= #-1008"}));
    EXPECT_EQ(Tokens("+ ++ += - -- -= * *= / /= % %="),
              (Strings{"special + #-80", "special ++ #-1001", "special += #-1003", "special - #-82",
                       "special -- #-1002", "special -= #-1004", "special * #-87", "special *= #-1005",
                       "special / #-89", "special /= #-1006", "special % #-92", "special %= #-1007"}));
    // There is no "^=": a^=b is a, "^", "=", b.
    EXPECT_EQ(Tokens("x &= y & && | || |= ~ ? a^=b"),
              (Strings{"id x", "special &= #-1021", "id y", "special & #-1012", "special && #-1015",
                       "special | #-1013", "special || #-1016", "special |= #-1020", "special ~ #-1017",
                       "special ? #-1019", "id a", "special ^ #-1014", "special = #-66", "id b"}));
    EXPECT_EQ(Tokens("( ) [ ] { } : ; , ."),
              (Strings{"special ( #-901", "special ) #-902", "special [ #-903", "special ] #-904", "special { #-905",
                       "special } #-906", "special : #-909", "special ; #-907", "special , #-910", "special . #-908"}));
}

// Case does not matter for recognising the word, but the token keeps the spelling of the text:
// "IN" and "in" share an id and differ in text. A longer word is not cut, so "inx" stays one
// identifier.
TEST_F(VezAderAzarirScanning, WordOperatorsInAnyCase) {
    const std::string in = std::to_string(OP_IN), of = std::to_string(OP_INSTANCEOF),
                      type = std::to_string(OP_TYPEOF), del = std::to_string(OP_DESTROY_OBJECT);
    EXPECT_EQ(Tokens("IN in instanceof TypeOf typeof Delete delete Function null inx"),
              (Strings{"special IN #" + in, "special in #" + in, "special instanceof #" + of,
                       "special TypeOf #" + type, "special typeof #" + type, "special Delete #" + del,
                       "special delete #" + del, "id Function", "id null", "id inx"}));
}

TEST_F(VezAderAzarirScanning, LiteralsCommentsAndTemplates) {
    // "$" starts a hexadecimal number: $1F is 1 * 16 + 15 = 31. The token's text keeps the "$1F".
    // Both kinds of quotes give a string token without the quotes.
    EXPECT_EQ(Tokens("12 $1F 'a' \"b\""),
              (Strings{"int 12 = int 12", "int $1F = int 31", "string a", "string b"}));
    // The line end inside the block comment gives no "line" entry but is still counted, so the
    // entry after "// c" says 2 and not 1.
    EXPECT_EQ(Tokens("a /* x\n y */ b // c\nd // e"), (Strings{"id a", "id b", "line 2", "id d"}));
    // An open block comment runs to the end of the text without an error.
    EXPECT_EQ(Tokens("a /* never closed\n"), Strings{"id a"});
    // Text outside the script tags comes back as html tokens, and "<%=" puts a print token before
    // its expression. The closing "%>" starts page text again even with nothing behind it, hence
    // the empty html token at the end.
    EXPECT_EQ(Tokens("<html>a<?vov x ?>b<% y %>c<%= z; %>"),
              (Strings{"html <html>a", "id x", "html b", "id y", "html c", "none print", "id z", "special ; #-907",
                       "html "}));
}

// The number after "@" is the line of the bad character, counted from 1: \x80 after two line ends
// is reported as @3.
TEST_F(VezAderAzarirScanning, IllegalCharacters) {
    // Position matters for "?" and "<": both are operators between other tokens, as tested above,
    // but "?x" and "<1" at the very start of a text fail. The bytes 82 A0 are a single double-byte
    // character, which is no more allowed outside strings and comments than a lone \x80.
    const std::pair<std::string, const char*> failures[] = {
        {"x \\ y", "Illegal character @1"},
        {"x\n`y`", "Illegal character @2"},
        {"x\n\n\x80", "Illegal character @3"},
        {"x \x82\xA0", "Illegal character @1"},
        {"x @", "Illegal character @1"},
        {"<?php x", "Illegal character @1"},
        {"?x", "Illegal character @1"},
        {"<1", "Illegal character @1"},
    };
    for (const auto& [text, expected] : failures) EXPECT_EQ(Failure(text), expected) << text;
}

TEST_F(VezAderAzarirScanning, DoubleByteText) {
    // Shift-JIS 83 5C and 95 5C end in a backslash, 81 7D in a "}".
    const std::string so = "\x83\x5C", hyou = "\x95\x5C", brace = "\x81\x7D";
    // If the trail byte 5C were read as a backslash of its own, it would escape the closing quote
    // and the string would run on.
    EXPECT_EQ(Tokens("\"" + so + "\" '" + hyou + "'"), (Strings{"string " + so, "string " + hyou}));
    EXPECT_EQ(Tokens("/* " + so + "*/ x // " + brace + "\ny"), (Strings{"id x", "line 1", "id y"}));
}

TEST_F(VezAderAzarirScanning, LookAheadChangesNothing) {
    // "#" lines are read past while looking ahead, also the last line of the text.
    for (const std::string text : {"a \"x\" #define Q\n<%= f %>t\n<?vov /* c\n */ b >>>= c !== d",
                                   "a // c", "a #define Q"}) {
        // Each pass has its own scripter and parser, because a "#define" read in one pass would
        // otherwise be known in the other. Each scripter is declared before its parser and so
        // outlives it.
        TRecordingScripter other;
        TVezAderAzarirParser parser;
        TRecordingScripter plainScripter;
        TVezAderAzarirParser plainParser;
        const TScanTrace plain = TraceScan(plainParser, plainScripter, text, false);
        // LookAheadDifference gives an empty text when both traces agree.
        EXPECT_EQ(LookAheadDifference(plain, TraceScan(parser, other, text, true)), "") << text;
        // The pass with look-ahead must still carry out the "#define". Only "a // c" contains
        // none, so it is exempt.
        EXPECT_TRUE(other.IsDefined("Q") || text == "a // c") << text;
    }
}

TEST_F(VezAderAzarirScanning, UsesIdentSearchesTheBlock) {
    const std::string brace = "\x81\x7D";  // a double-byte character ending in "}"
    // Inner braces are counted, so the second case searches on after the "}" of the if block,
    // while the third stops at the block's own "}" and misses the word behind it.
    const std::pair<std::string, bool> cases[] = {
        {"(a) { return arguments[0]; }", true},
        {"(a) { if (a) { b(); } return arguments; }", true},
        {"(a) { return a; } arguments", false},
        {"(a) { var s = 'arguments'; }", true},           // found in a string, too
        {"(a) { /* arguments */ }", true},                 // and in a block comment
        {"(a) { // arguments\n }", false},                 // not in a line comment
        {"(a) { var s = '}'; return arguments; }", true},  // a brace in a string closes nothing
        {"(a) { /* } */ return arguments; }", true},
        {"(a) { var s = \"//\"; return arguments; }", true},
        {"(a) { var s = '" + brace + "'; return arguments; }", true},
        {"(a) { return Arguments; }", false},             // case-sensitive
        {"(a) { return a;", false},                        // the end of the text
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(UsesIdent(text, "arguments"), expected) << text;
}

TEST_F(VezAderAzarirScanning, MissingSemicolonIsInserted) {
    // The token standing where ";" was expected is read again after it, with its position and line.
    Start("x = 1\n  y");
    // Start left x current, so three calls pass "=" and 1 and arrive at y.
    Parser.Call_SCANNER();
    Parser.Call_SCANNER();
    Parser.Call_SCANNER();
    ASSERT_EQ(Parser.CurrToken.Text, "y");
    EXPECT_TRUE(Parser.NewLineBefore);
    // These are saved before Match, which puts the inserted ";" into CurrToken in place of y.
    const std::int32_t position = Parser.CurrToken.Position, line = Parser.Scanner->LineNumber;
    // With y current this does not throw but makes ";" the current token.
    Parser.Match(";");
    EXPECT_EQ(Parser.CurrToken.Text, ";");
    EXPECT_EQ(Parser.CurrToken.ID, ID_SEMICOLON);
    Parser.Call_SCANNER();
    EXPECT_EQ(Parser.CurrToken.Text, "y");
    EXPECT_EQ(Parser.CurrToken.TokenClass, tcId);
    EXPECT_EQ(Parser.CurrToken.Position, position);
    EXPECT_EQ(Parser.Scanner->LineNumber, line);
    // y is given back only once; after it the scan goes on to the end of the text.
    Parser.Call_SCANNER();
    EXPECT_EQ(Parser.CurrToken.ID, ID_EOF);
    // At the end of the text, too; other texts still fail.
    Parser.Match(";");
    EXPECT_EQ(Parser.CurrToken.Text, ";");
    Parser.Call_SCANNER();
    EXPECT_EQ(Parser.CurrToken.ID, ID_EOF);
    // Only a missing ";" is made up for. A missing ")" is an error even at the end of the text.
    EXPECT_THROW(Parser.Match(")"), std::exception);
}

// The token keeps the class of an identifier; what makes it null is the id, which is the parser's
// id for undefined.
TEST_F(VezAderAzarirScanning, NullIsTheUndefinedValue) {
    Start("null");
    EXPECT_EQ(Parser.CurrToken.TokenClass, tcId);
    EXPECT_EQ(Parser.CurrToken.ID, Parser.UndefinedID());
}

TEST_F(VezAderAzarirScanning, GenEmitsScriptRuleOperations) {
    // The text does not matter here, but NewField, NewVar and Gen need the scripter that Start
    // sets.
    Start("");
    const std::int32_t a = Parser.NewField("a"), b = Parser.NewField("b");
    // Each pair is the operation given to Gen and the one expected in the row. OP_AND and OP_PRINT
    // stand for operations that have no _EX twin and pass through unchanged.
    const std::pair<std::int32_t, std::int32_t> ops[] = {
        {OP_PLUS, OP_PLUS_EX}, {OP_MINUS, OP_MINUS_EX}, {OP_UNARY_MINUS, OP_UNARY_MINUS_EX},
        {OP_MULT, OP_MULT_EX}, {OP_DIV, OP_DIV_EX}, {OP_MOD, OP_MOD_EX}, {OP_LEFT_SHIFT, OP_LEFT_SHIFT_EX},
        {OP_RIGHT_SHIFT, OP_RIGHT_SHIFT_EX}, {OP_UNSIGNED_RIGHT_SHIFT, OP_UNSIGNED_RIGHT_SHIFT_EX},
        {OP_EQ, OP_EQ_EX}, {OP_NE, OP_NE_EX}, {OP_ID, OP_ID_EX}, {OP_NI, OP_NI_EX}, {OP_LT, OP_LT_EX},
        {OP_LE, OP_LE_EX}, {OP_GT, OP_GT_EX}, {OP_GE, OP_GE_EX}, {OP_GO_FALSE, OP_GO_FALSE_EX},
        {OP_AND, OP_AND}, {OP_PRINT, OP_PRINT}};
    for (const auto& [op, emitted] : ops) {
        Parser.Gen(OP_NOP, 0, 0, 0);
        Parser.Gen(OP_NOP, 0, 0, 0);
        // Card is the number of the last row, here the NOP. The new row has to land on that same
        // number instead of Card + 1.
        const std::int32_t card = Scripter.Rows.Card;
        const std::int32_t row = Parser.Gen(op, a, b, Parser.NewVar());
        // Trailing NOP rows go before every row (the second NOP took the first one's place).
        EXPECT_EQ(row, card) << op;
        // If the second NOP had been added behind the first, one would be left in the row before
        // the new one.
        EXPECT_NE(Scripter.Rows.Row(row - 1).Op, OP_NOP) << op;
        EXPECT_EQ(Scripter.Rows.Row(row).Op, emitted) << op;
    }
    // The base option is not what makes the twins.
    Parser.JavaScriptOperators = false;
    // Even with the option off, OP_PLUS still becomes OP_PLUS_EX.
    EXPECT_EQ(Scripter.Rows.Row(Parser.Gen(OP_PLUS, a, b, Parser.NewVar())).Op, OP_PLUS_EX);
}

}  // namespace
