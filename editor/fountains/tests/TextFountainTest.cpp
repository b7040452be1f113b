#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "editor/fountains/TextFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

TEST(TextFountain, QuotedLinesByDepthAndCommentLines) {
    TTextFountain fountain(nullptr);
    struct Case {
        const char* row;
        TToks tokens;
    } cases[] = {
        {"> > text", {{"> > text", 52}}},
        {">>text", {{">>text", 52}}},
        {">>>>>five", {{">>>>>five", 54}}},
        {"> one", {{"> one", 51}}},
        {" >x", {{">", tokSymbol}, {"x", tokAnk}}},
        // "》" and "＞" are quote marks, "｜" a comment mark
        {"\x81\x74\x81\x84 a", {{"\x81\x74\x81\x84 a", 52}}},
        {"\x81\x62 note", {{"\x81\x62 note", tokComment}}},
        {"a \x81\x62", {{"a", tokAnk}, {"\x81\x62", tokDBSymbol}}},
        {"# comment", {{"# comment", tokComment}}},
        {"| comment", {{"| comment", tokComment}}},
        {"a # b", {{"a", tokAnk}, {"#", tokSymbol}, {"b", tokAnk}}},
        {"see http://x.jp/ or me@x.jp", {{"see", tokAnk}, {"http://x.jp/", tokUrl}, {"or", tokAnk}, {"me@x.jp", tokMail}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(fountain, c.row), c.tokens) << c.row;
}

TEST(TextFountain, TokensTakeTheirColours) {
    TTextFountain fountain(nullptr);
    EXPECT_EQ(Colors(fountain, "> q"), (std::vector<TFountainColor*>{NamedColor(fountain, "Quotation1")}));
    EXPECT_EQ(Colors(fountain, ">>>> q"), (std::vector<TFountainColor*>{NamedColor(fountain, "Quotation4")}));
    EXPECT_EQ(Colors(fountain, "# c"), (std::vector<TFountainColor*>{NamedColor(fountain, "Comment")}));
    EXPECT_EQ(Colors(fountain, "a 1 . \x82\xa0 http:x a@b.c"),
              (std::vector<TFountainColor*>{NamedColor(fountain, "Ank"), NamedColor(fountain, "Int"), NamedColor(fountain, "Symbol"),
                                            NamedColor(fountain, "DBCS"), NamedColor(fountain, "Url"), nullptr}));
}

TEST(TextFountain, AWrappedQuotedLineKeepsItsColourToItsEnd) {
    TTextFountain fountain(nullptr);
    TTestDocument doc(fountain, {TRow{">> a long", true}, TRow{" quoted", true}, TRow{"line"}, TRow{"plain"}});
    EXPECT_EQ(doc.Paint(0), (TToks{{">> a long quoted", 52}}));
    EXPECT_EQ(doc.Paint(1), (TToks{{"quotedline", 52}}));
    EXPECT_EQ(doc.Paint(2), (TToks{{"line", 52}}));
    EXPECT_EQ(doc.Paint(3), (TToks{{"plain", tokAnk}}));
    EXPECT_EQ(doc.State(3).StartToken, 0);
}

TEST(TextFountain, AContinuationRowStartsNoCommentOrQuote) {
    TTextFountain fountain(nullptr);
    TTestDocument doc(fountain, {TRow{"text that ", true}, TRow{"# is not", true}, TRow{"> a quote"}});
    // A parser that reaches the continuation rows from the row above sees no line start.
    auto parser = fountain.CreateParser();
    EXPECT_EQ(doc.Paint(0, *parser), (TToks{{"text", tokAnk}, {"that", tokAnk}}));
    EXPECT_EQ(doc.Paint(1, *parser), (TToks{{"#", tokSymbol}, {"is", tokAnk}, {"not", tokAnk}}));
    EXPECT_EQ(doc.Paint(2, *parser), (TToks{{">", tokSymbol}, {"a", tokAnk}, {"quote", tokAnk}}));
    // The top row of a paint request has nothing before it.
    EXPECT_EQ(doc.Paint(1), (TToks{{"# is not> a quote", tokComment}}));
}

namespace {

// A row of Shift-JIS pieces that sit on every boundary the parser draws: runs of each
// double-byte class and their punctuation, lone and invalid lead bytes, line-start marks,
// URLs, mail addresses, numbers, blanks and stray row ends.
std::string RandomRow(std::mt19937& random) {
    static const char* const pieces[] = {
        "\x8a\xbf", "\x8e\x9a", "\xe0\x40", "\xfc\xfc", "\x88\x9f",  // kanji
        "\x82\xa0", "\x82\xf1", "\x82\x9f",                          // hiragana
        "\x83\x40", "\x83\x96", "\x83\x97", "\x83\xf1",              // katakana and beyond
        "\x82\x4f", "\x82\x58", "\x82\x60", "\x82\x9a", "\x82\x80",  // full-width digits, letters
        "\x81\x5b", "\x81\x7c", "\x81\x43", "\x81\x44", "\x81\x42",  // "ー" "－" "，" "．" "。"
        "\x81\x74", "\x81\x84", "\x81\x62", "\x84\x40", "\x87\x90",  // "》" "＞" "｜" and more symbols
        "\xb1\xb2", "\xdf", "\xa1", "\xa5", "\x80", "\xa0", "\xfd", "\xff",
        "\x82", "\x83", "\x81", "\x8a", "\xe0", "\x82\x20", "\x8a\x3f", "\x83\x0d",
        "a", "Zy_", "42", "3.5e+2", "0x1F", " ", "  ", "\t", "\r", "\n", "\r\n",
        ">", "> ", "#", "|", "@", ".", ":", "'", "\"", "http://a.jp/x", "www.b", "ftp:", "me@x.jp", "u@v",
    };
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1), length(0, 12);
    std::string row;
    for (std::size_t n = length(random); n > 0; --n) row += pieces[pick(random)];
    return row;
}

void AddCornerBracket(TTextFountain& fountain) {
    TFountainBracketItem* bracket = fountain.Brackets()->Add();
    bracket->LeftBracket = "\x81\x75";  // "「"
    bracket->RightBracket = "\x81\x76";
}

struct TCut {
    int Pos, Length, Kind;
    TFountainColor* Color;
    int Brackets, LastBracket;
    bool operator==(const TCut&) const = default;
};

}  // namespace

// NextToken takes the common token on a short path; the generic chain must cut every row into
// the same tokens, with the same colours and the same state left behind.
TEST(TextFountain, TheShortPathCutsRowsAsTheGenericOne) {
    std::mt19937 random(20261212);
    for (bool withBracket : {false, true}) {
        TTextFountain fountain(nullptr);
        if (withBracket) AddCornerBracket(fountain);
        auto fast = fountain.CreateParser(), slow = fountain.CreateParser();
        const TTokenKind starts[] = {0, 0, 0, tokComment, tokDBHiragana, tokDBKanji, tokAnk, tokBracket, tokQuotation1};
        for (int round = 0; round < 20000; ++round) {
            const std::string row = RandomRow(random);
            TRowAttributeData state;
            state.StartToken = starts[random() % std::size(starts)];
            state.WrappedByte = static_cast<int>(random() % 3);
            state.BracketIndex = static_cast<int>(random() % 4) - 2;
            std::vector<TCut> fastCuts, slowCuts;
            fast->NewData(row, state);
            slow->NewData(row, state);
            auto cut = [](TFountainParser& p) {
                return TCut{p.SourcePos(), p.TokenLength(), p.Token(), p.TokenToFountainColor(), p.Brackets(), p.LastBracket()};
            };
            while (fast->NextToken() != tokEol) fastCuts.push_back(cut(*fast));
            while (slow->TFountainParser::NextToken() != tokEol) slowCuts.push_back(cut(*slow));
            ASSERT_EQ(fastCuts, slowCuts) << "row " << round << ": " << row;
            ASSERT_EQ(fast->SourcePos(), slow->SourcePos()) << row;
        }
    }
}

// Rows that leave the state untouched are not cut into tokens. Over whole documents of wrapped
// and unwrapped rows, one parser passing row after row (as the model renews its states) must
// give every row the state that cutting each row gives.
TEST(TextFountain, TheStatesRowsLeaveAreTheOnesTheirTokensLeave) {
    std::mt19937 random(20261215);
    const auto fields = [](const TRowAttributeData& d) {
        return std::tuple(d.BracketIndex, d.ElementIndex, d.WrappedByte, d.Remain, d.StartToken, d.PrevToken, d.DataStr);
    };
    for (bool withBracket : {false, true}) {
        TTextFountain fountain(nullptr);
        if (withBracket) AddCornerBracket(fountain);
        auto quick = fountain.CreateParser(), cutting = fountain.CreateParser();
        const TRowAttribute attributes[] = {raCrlf, raCrlf, raWrapped};
        const char* const marks[] = {"", "# ", "> ", "   ", "\x81\x75"};
        for (int round = 0; round < 400; ++round) {
            TRowAttributeStringList list;
            for (int row = 0; row < 50; ++row) {
                list.Add(marks[random() % std::size(marks)] + RandomRow(random));
                list.SetRows(row, attributes[random() % std::size(attributes)]);
            }
            list.SetRows(list.Count() - 1, raEof);
            TRowAttributeData quickState, cutState;
            for (int row = 0; row < list.Count(); ++row) {
                quickState.RowAttribute = cutState.RowAttribute = list.GetRows(row);
                quick->LastTokenBracket(row, list, quickState);
                cutting->TFountainParser::LastTokenBracket(row, list, cutState);
                ASSERT_EQ(fields(quickState), fields(cutState)) << "round " << round << ", row " << row << ": " << list.Strings(row);
                quickState.PrevRowAttribute = cutState.PrevRowAttribute = list.GetRows(row);
            }
        }
    }
}
