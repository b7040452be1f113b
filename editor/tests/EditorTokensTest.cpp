// The token or word under a client point or the caret: fountain tokens with and without bracket
// spans, plain words by character class, blanks, wrapped lines and the rounding of points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingView.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"
#include "editor/TokenParser.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/TextFountain.h"
#include "framework/platform/CodePage.h"

namespace {

std::string J(const char8_t* utf8) { return platform::Utf8ToAnsi(std::string(reinterpret_cast<const char*>(utf8))); }

class EditorTokens : public ::testing::Test {
protected:
    TRecordingView view;
    TTestEditor editor{view};
    TCppFountain cpp{nullptr};
    TTextFountain text{nullptr};

    ~EditorTokens() override { editor.SetFountain(nullptr); }
    void Text(const std::string& s) { editor.Lines()->SetTextStr(s); }
    // A point in the left (or right) half of a cell.
    TEditorPoint At(int row, int col, bool rightHalf = false) const {
        return {editor.LeftMargin() + (col - editor.TopCol()) * editor.ColWidth() + (rightHalf ? editor.ColWidth() - 1 : 1),
                editor.TopMargin() + (row - editor.TopRow()) * editor.RowHeight() + 1};
    }
};

struct TTokenCase {
    int Row, Col;
    bool RightHalf;
    const char8_t* Token;  // the fountain's token without brackets
    TTokenKind Kind;
    const char8_t* BracketToken;  // with brackets
    TTokenKind BracketKind;
    const char8_t* Word;  // the plain word
};

void CheckTokens(TEditorCore& editor, TEditorPoint point, const TTokenCase& c) {
    EXPECT_EQ(editor.TokenStringFromPos(point), J(c.Token));
    EXPECT_EQ(editor.TokenFromPos(point), c.Kind);
    EXPECT_EQ(editor.TokenStringBracketFromPos(point), J(c.BracketToken));
    EXPECT_EQ(editor.TokenBracketFromPos(point), c.BracketKind);
    EXPECT_EQ(editor.WordFromPos(point), J(c.Word));
}

TEST_F(EditorTokens, CSourceWithABlockCommentBegunRowsAbove) {
    editor.SetFountain(&cpp);
    Text("/* block\r\nstill comment */ int x;\r\na  b");
    const TTokenCase cases[] = {
        {1, 6, false, u8"comment", tokAnk, u8"still comment */", tokBracket, u8"comment"},
        {1, 21, false, u8"x", tokAnk, u8"x", tokAnk, u8"x"},
        {1, 22, false, u8";", tokSymbol, u8";", tokSymbol, u8";"},
        {2, 0, false, u8"a", tokAnk, u8"a", tokAnk, u8"a"},
        {2, 0, true, u8"", 0, u8"", 0, u8""},   // the right half of "a" names the blank after it
        {2, 2, false, u8"", 0, u8"", 0, u8""},  // a blank between two tokens
        {2, 3, true, u8"", 0, u8"", 0, u8""},   // beyond the row's last cell
        {3, 0, false, u8"", 0, u8"", 0, u8""},  // below the rows
    };
    for (const TTokenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Row) + "," + std::to_string(c.Col));
        CheckTokens(editor, At(c.Row, c.Col, c.RightHalf), c);
    }
}

TEST_F(EditorTokens, JapaneseTextAndAUrlAgainstThePlainWord) {
    editor.SetFountain(&text);
    Text(J(u8"see http://example.com/a_b now\r\n日本語の文章、ﾃｷｽﾄ123"));
    const TTokenCase cases[] = {
        {0, 11, false, u8"http://example.com/a_b", tokUrl, u8"http://example.com/a_b", tokUrl, u8"example"},
        {0, 24, false, u8"http://example.com/a_b", tokUrl, u8"http://example.com/a_b", tokUrl, u8"a_b"},
        {1, 1, false, u8"日本語", tokDBKanji, u8"日本語", tokDBKanji, u8"日本語"},  // a trail cell names its character
        {1, 5, true, u8"の", tokDBHiragana, u8"の", tokDBHiragana, u8"の"},      // the right half of 語 names の
        {1, 14, false, u8"ﾃｷｽﾄ", tokKana, u8"ﾃｷｽﾄ", tokKana, u8"ﾃｷｽﾄ"},
        {1, 19, false, u8"123", tokInteger, u8"123", tokInteger, u8"123"},
    };
    for (const TTokenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Row) + "," + std::to_string(c.Col));
        CheckTokens(editor, At(c.Row, c.Col, c.RightHalf), c);
    }
    // The caret's forms name the character just right of the caret.
    editor.SetRowCol(0, 11);
    EXPECT_EQ(editor.TokenStringFromCaret(), "http://example.com/a_b");
    EXPECT_EQ(editor.TokenFromCaret(), tokUrl);
    EXPECT_EQ(editor.WordFromCaret(), "example");
    editor.SelectTokenFromCaret();
    EXPECT_EQ(editor.GetSelStart(), 4);
    EXPECT_EQ(editor.GetSelLength(), 22);
    editor.CleanSelection();
    editor.SetRowCol(0, 11);
    editor.SelectWordFromCaret();
    EXPECT_EQ(editor.GetSelText(), "example");
}

TEST_F(EditorTokens, ATokenOfAWrappedLineIsFoundWhole) {
    editor.ScreenStrings().WrapOption()->SetWrapByte(20);
    editor.SetWordWrap(true);
    const std::string word(40, 'w');
    Text("abc " + word + " end\r\nnext");
    ASSERT_GE(editor.ListCount(), 4);
    ASSERT_EQ(editor.ScreenStrings().RowStart(2), 0);
    EXPECT_EQ(editor.WordFromPos(At(2, 0)), word);
    editor.SelectWordFromPos(At(2, 0));
    EXPECT_EQ(editor.GetSelStart(), 4);
    EXPECT_EQ(editor.GetSelLength(), 40);
    EXPECT_EQ(editor.GetSelText(), word);
    // Nothing under the point selects nothing.
    editor.CleanSelection();
    editor.SelectWordFromPos(At(30, 0));
    EXPECT_EQ(editor.SelectionState(), sstNone);
}

TEST(TokenParser, CutsByCharacterClassAloneWithoutAFountain) {
    TTokenParser parser;
    const std::string line = "ab_1 /* x */ http://a.b";
    parser.NewData(line, TRowAttributeData{});
    std::vector<std::string> tokens;
    while (parser.NextToken() != tokEol) {
        tokens.push_back(parser.TokenString());
        EXPECT_EQ(parser.TokenToFountainColor(), nullptr);
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"ab_1", "/", "*", "x", "*", "/", "http", ":", "/", "/", "a", ".", "b"}));
}

}  // namespace
