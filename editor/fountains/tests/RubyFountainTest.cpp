/*
 * Checks how the Ruby fountain cuts and colours rows, and how here documents, =begin blocks, %
 * literals and wrapped strings go on from row to row. Many cases turn on context, where the same
 * word or character changes its kind with what stands around it. Single rows run through Tokens
 * and Colors, spans through a TTestDocument that computes each row's start state. The last test
 * covers an option that a parser takes from the fountain when it is created.
 */
#include <gtest/gtest.h>

#include "editor/fountains/RubyFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

namespace {
class TCounter : public TObject {
public:
    // The sender is ignored; only the number of calls matters.
    void Changed(TObject*) { ++Count; }
    int Count = 0;
};
}  // namespace

// The token before decides the kind of many words: + after def is a method name, Foo after class
// is a module name but Bar after < a constant, and class or def after a dot is an ordinary word.
TEST(RubyFountain, WordsVariablesAndNumbers) {
    TRubyFountain fountain(nullptr);
    // Some characters open a literal only in the right place. In "a / b /1/i" the first slash has
    // a blank behind it and is a symbol, the second has none and opens a regexp. ?a after = is a
    // character literal, but the ? right after x is not. %q without a delimiter falls apart into a
    // symbol and a word, and =begin counts only at the very start of the row.
    struct Case {
        const char* row;
        TToks tokens;
    } cases[] = {
        {"def +(o) end", {{"def", tokReserve}, {"+", tokMethodName}, {"(", tokSymbol}, {"o", tokAnk}, {")", tokSymbol},
                          {"end", tokReserve}}},
        {"class Foo < Bar", {{"class", tokReserve}, {"Foo", tokModuleName}, {"<", tokSymbol}, {"Bar", tokConstant}}},
        {"class << self", {{"class", tokReserve}, {"<< ", tokSymbol}, {"self", tokReserve}}},
        {"x.class.def", {{"x", tokAnk}, {".", tokSymbol}, {"class", tokAnk}, {".", tokSymbol}, {"def", tokAnk}}},
        {"BEGIN END begin", {{"BEGIN", tokConstant}, {"END", tokConstant}, {"begin", tokReserve}}},
        {"$1 $abc $-w $-z", {{"$1", tokGlobalVar}, {"$abc", tokGlobalVar}, {"$-w", tokGlobalVar}, {"$", tokSymbol},
                             {"-", tokSymbol}, {"z", tokAnk}}},
        {"$; $;x", {{"$;", tokGlobalVar}, {"$;", tokSymbol}, {"x", tokAnk}}},
        {"@a @@b :sym A::B", {{"@a", tokInstanceVar}, {"@@b", tokClassVar}, {":sym", tokRubySymbol}, {"A", tokConstant},
                              {"::", tokSymbol}, {"B", tokConstant}}},
        {"0x1F_F 0b10 0o17 0_7 0d9 1.5e3 2.x", {{"0x1F_F", tokHex}, {"0b10", tokInteger}, {"0o17", tokInteger},
                                                {"0_7", tokInteger}, {"0d9", tokInteger}, {"1.5e3", tokFloat},
                                                {"2", tokFloat}, {".", tokSymbol}, {"x", tokAnk}}},
        {"c = ?a + x? ?\\n ?\\C-a", {{"c", tokAnk}, {"=", tokSymbol}, {"?a", tokCharLiteral}, {"+", tokSymbol},
                                      {"x", tokAnk}, {"?", tokAnk}, {"?\\n", tokCharLiteral}, {"?\\C-a", tokCharLiteral}}},
        {"a / b /1/i # c", {{"a", tokAnk}, {"/", tokSymbol}, {"b", tokAnk}, {"/1/i", tokRegexpLiteral}, {"# c", tokComment}}},
        {"'a\\'b' \"c\" `d`", {{"'a\\'b'", tokStringLiteral}, {"\"c\"", tokStringLiteral}, {"`d`", tokStringLiteral}}},
        {"%w(a b) %r|x|i %q", {{"%w(a b)", tokStringLiteral}, {"%r|x|i", tokRegexpLiteral}, {"%", tokSymbol},
                               {"q", tokAnk}}},
        {" =begin", {{"=", tokSymbol}, {"begin", tokReserve}}},
    };
    // Each case gets a new parser, so none depends on the one before. The row is printed because
    // all cases fail on this same line.
    for (const Case& c : cases) EXPECT_EQ(Tokens(fountain, c.row), c.tokens) << c.row;
}

TEST(RubyFountain, TokensTakeTheirColours) {
    TRubyFountain fountain(nullptr);
    fountain.UserKeyWordList()->Add("puts");
    fountain.UserKeyWordList()->Add("attr");
    // A character literal has no colour of its own and takes that of integers.
    EXPECT_EQ(Colors(fountain, "puts ?a /r/ 'q' $g Foo :s"),
              (std::vector<TFountainColor*>{NamedColor(fountain, "UserKeyWord"), NamedColor(fountain, "Int"), NamedColor(fountain, "Regexp"),
                                            NamedColor(fountain, "Str"), NamedColor(fountain, "GlobalVar"), NamedColor(fountain, "Constant"),
                                            NamedColor(fountain, "RubySymbol")}));
    // The last token is a Shift-JIS kanji, which has no colour in this fountain.
    EXPECT_EQ(Colors(fountain, "def m; end \x8a\xbf"),
              (std::vector<TFountainColor*>{fountain.Reserve(), NamedColor(fountain, "Definition"), NamedColor(fountain, "Symbol"),
                                            fountain.Reserve(), nullptr}));
    // A word added out of the list's order is found all the same.
    fountain.UserKeyWordList()->Add("Zed");
    // attr is looked up again to show that the late word does not hide the earlier ones.
    EXPECT_EQ(Colors(fountain, "Zed attr"),
              (std::vector<TFountainColor*>{NamedColor(fountain, "UserKeyWord"), NamedColor(fountain, "UserKeyWord")}));
}

TEST(RubyFountain, HereDocumentsRunToTheirTerminatorRow) {
    TRubyFountain fountain(nullptr);
    TTestDocument doc(fountain, std::vector<std::string>{"x = <<EOS + y", "body #{a}", "", " EOS", "EOS", "z"});
    // Only the mark itself is here document text on the opening row; the code behind it is cut as
    // usual, and the body starts on the row below.
    EXPECT_EQ(doc.Paint(0), (TToks{{"x", tokAnk}, {"=", tokSymbol}, {"<<EOS", tokHereDocument}, {"+", tokSymbol},
                                   {"y", tokAnk}}));
    // Row 2 is empty and paints no token, so it is left out. Row 3 is still body, because its
    // blank keeps EOS from being the terminator.
    for (int row : {1, 3, 4}) {
        // ASSERT stops the test here, since the next check reads element 0.
        ASSERT_EQ(doc.Paint(row).size(), 1u) << row;
        EXPECT_EQ(doc.Paint(row)[0].second, tokHereDocument) << row;
        EXPECT_EQ(doc.State(row).DataStr, "EOS") << row;
    }
    EXPECT_EQ(doc.Paint(5), (TToks{{"z", tokAnk}}));
    // The terminator row has closed the document, so z starts as code.
    EXPECT_EQ(doc.State(5).ElementIndex, 0);

    // With <<- the terminator may be indented. The quotes belong to the mark but not to the word
    // looked for, which is END.
    TTestDocument indented(fountain, std::vector<std::string>{"f(<<-'END')", "text", "   END", "z"});
    EXPECT_EQ(indented.Paint(0)[2], TTok("<<-'END'", tokHereDocument));
    EXPECT_EQ(indented.Paint(2), (TToks{{"END", tokHereDocument}}));
    EXPECT_EQ(indented.Paint(3), (TToks{{"z", tokAnk}}));
}

TEST(RubyFountain, DocumentationBlocksAndLiteralsSpanRows) {
    TRubyFountain fountain(nullptr);
    TTestDocument doc(fountain, std::vector<std::string>{"=begin", "x = 1", "=end", "y"});
    // The closing =end row is still comment; code starts again on the row after it.
    EXPECT_EQ(doc.Paint(0), (TToks{{"=begin", tokComment}}));
    EXPECT_EQ(doc.Paint(1), (TToks{{"x = 1", tokComment}}));
    EXPECT_EQ(doc.Paint(2), (TToks{{"=end", tokComment}}));
    EXPECT_EQ(doc.Paint(3), (TToks{{"y", tokAnk}}));

    // The open parenthesis is remembered over the rows, so b is string text and the literal ends
    // with the ) on row 2.
    TTestDocument words(fountain, std::vector<std::string>{"w = %w(a", "b", "c) + x"});
    EXPECT_EQ(words.Paint(0)[2], TTok("%w(a", tokStringLiteral));
    EXPECT_EQ(words.Paint(1), (TToks{{"b", tokStringLiteral}}));
    EXPECT_EQ(words.Paint(2), (TToks{{"c)", tokStringLiteral}, {"+", tokSymbol}, {"x", tokAnk}}));
}

TEST(RubyFountain, AnEscapedDelimiterAtAWrappedRowEndDoesNotClose) {
    TRubyFountain fountain(nullptr);
    // Word wrap cuts between the backslash and the quote it escapes, so row 1 begins with a quote
    // that must not close the string.
    TTestDocument doc(fountain, {TRow{"s = \"ab\\", true}, TRow{"\"cd\" + x"}});
    EXPECT_EQ(doc.State(1).StartToken, tokStringLiteral);
    // The escape is carried in PrevToken. Without it the first quote of row 1 would end the
    // string, and cd would be read as code.
    EXPECT_EQ(doc.State(1).PrevToken, tokStringEscaped);
    EXPECT_EQ(doc.Paint(1), (TToks{{"\"cd\"", tokStringLiteral}, {"+", tokSymbol}, {"x", tokAnk}}));
}

TEST(RubyFountain, OneLineRegexpNotifiesOnceAndChangesLaterParsers) {
    TRubyFountain fountain(nullptr);
    TCounter counter;
    fountain.NotifyEventList()->Add(TNotifyEvent::Of<&TCounter::Changed>(&counter));
    // Created before the option changes, to show that an existing parser keeps its old behaviour.
    auto before = fountain.CreateParser();
    fountain.Config()->SetOneLineRegexp(true);
    fountain.Config()->SetOneLineRegexp(true);
    // The second call sets the value that is already there and sends no event.
    EXPECT_EQ(counter.Count, 1);
    auto after = fountain.CreateParser();
    // With the option off, a regexp without a closing slash runs to the end of the row.
    EXPECT_EQ(Tokens(*before, "a(/b) c"), (TToks{{"a", tokAnk}, {"(", tokSymbol}, {"/b) c", tokRegexpLiteral}}));
    // With it on, a slash that finds no partner on the row is a token by itself, and the text
    // behind it is cut as code.
    EXPECT_EQ(Tokens(*after, "a(/b) c"),
              (TToks{{"a", tokAnk}, {"(", tokSymbol}, {"/", tokRegexpLiteral}, {"b", tokAnk}, {")", tokSymbol}, {"c", tokAnk}}));
    // A regexp that closes on its row is still taken whole, with its flag.
    EXPECT_EQ(Tokens(*after, "x =~ /(a/b)/m"), (TToks{{"x", tokAnk}, {"=", tokSymbol}, {"~", tokSymbol},
                                                     {"/(a/b)/m", tokRegexpLiteral}}));
    // counter is declared after fountain and so destroyed first; the event must not outlive it in
    // the list.
    fountain.NotifyEventList()->Remove(TNotifyEvent::Of<&TCounter::Changed>(&counter));
}
