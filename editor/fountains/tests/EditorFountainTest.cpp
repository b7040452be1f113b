/*
 * Checks the fountain whose language is set by options instead of being built in: comment mark,
 * quotation mark, hex prefix, control codes, mail addresses and URLs. The later tests follow its
 * colours, which are grouped in one TEditorColors object, and count the notifications sent when
 * many of them change at once. The options are set on a living fountain, and the tests expect them
 * to hold from the next row parsed.
 */
#include <gtest/gtest.h>

#include "editor/fountains/EditorFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

namespace {

class TCounter : public TObject {
public:
    void Changed(TObject*) { ++Count; }
    int Count = 0;
};

}  // namespace

// The hex prefix matches in either case and is a hex token even with no digit after it: "0xg"
// gives "0x" and "g". A doubled quotation mark stays inside the text. Control codes and mail
// addresses still fall apart into symbols, numbers and words, because their options are off in
// this first round.
TEST(EditorFountain, OptionsAddQuotesCommentsCodesAndHexNumbers) {
    TEditorFountain fountain(nullptr);
    fountain.Commenter = "//";
    fountain.Quotation = "\"";
    fountain.HexPrefix = "0x";
    struct Case {
        const char* row;
        TToks tokens;
    } cases[] = {
        {"\"a // b\" // rest", {{"\"a // b\"", tokQuotation}, {"// rest", tokComment}}},
        {"\"say \"\"hi\"\"\" x", {{"\"say \"\"hi\"\"\"", tokQuotation}, {"x", tokAnk}}},
        {"0x1F 0X1f 0xg", {{"0x1F", tokHex}, {"0X1f", tokHex}, {"0x", tokHex}, {"g", tokAnk}}},
        {"#13#$0D", {{"#", tokSymbol}, {"13", tokInteger}, {"#", tokSymbol}, {"$", tokSymbol}, {"0", tokInteger}, {"D", tokAnk}}},
        {"me@host.jp", {{"me", tokAnk}, {"@", tokSymbol}, {"host", tokAnk}, {".", tokSymbol}, {"jp", tokAnk}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(fountain, c.row), c.tokens) << c.row;

    // The same rows now come out as whole tokens, so these options act on a fountain that has
    // already been used for parsing.
    fountain.ControlCode = true;
    fountain.Mail = true;
    fountain.Url = true;
    EXPECT_EQ(Tokens(fountain, "#13#$0D"), (TToks{{"#13", tokControlCode}, {"#$0D", tokControlCodeHex}}));
    EXPECT_EQ(Tokens(fountain, "me@host.jp http://a"), (TToks{{"me@host.jp", tokMail}, {"http://a", tokUrl}}));
}

TEST(EditorFountain, AnOpenQuoteGoesOnOverAWrappedRow) {
    TEditorFountain fountain(nullptr);
    fountain.Quotation = "'";
    TTestDocument doc(fountain, {TRow{"x 'abc\tde", true}, TRow{"f' y"}});
    EXPECT_EQ(doc.State(1).StartToken, tokQuotation);
    // An open quotation is resumed by its kind and searched for its closing mark, so no byte count
    // is needed, unlike a plain word cut by wrapping.
    EXPECT_EQ(doc.State(1).WrappedByte, 0);
    EXPECT_EQ(doc.Paint(1), (TToks{{"f'", tokQuotation}, {"y", tokAnk}}));
}

TEST(EditorFountain, TokensTakeTheColoursOfTheirClasses) {
    TEditorFountain fountain(nullptr);
    TEditorColors& c = *fountain.Colors();
    // No quotation mark is set yet, so each "'" is a symbol and q an ordinary word, which makes
    // seven tokens. The two bytes after "+" are one double-byte character.
    EXPECT_EQ(Colors(fountain, "abc 12 + \x8a\xbf 'q'"),
              (std::vector<TFountainColor*>{c.Ank(), c.Int(), c.Symbol(), c.DBCS(), c.Symbol(), c.Ank(), c.Symbol()}));

    fountain.Quotation = "\"";
    fountain.Commenter = ";";
    fountain.Url = true;
    TFountainBracketItem* bracket = fountain.Brackets()->Add();
    bracket->LeftBracket = "{";
    bracket->RightBracket = "}";
    TStringList words;
    words.Add("begin");
    fountain.SetReserveWordList(&words);
    EXPECT_EQ(Colors(fountain, "BEGIN \"s\" {b} www.x ;c"),
              (std::vector<TFountainColor*>{c.Reserve(), c.Str(), bracket->ItemColor(), c.Url(), c.Comment()}));
    // Both ways lead to the same object, so a change made through one is seen through the other.
    EXPECT_EQ(c.Reserve(), fountain.Reserve());
}

TEST(EditorFountain, SameColoursSpareSelectionAndHitsAndNotifyOnce) {
    TEditorFountain fountain(nullptr);
    TCounter counter;
    fountain.NotifyEventList()->Add(TNotifyEvent::Of<&TCounter::Changed>(&counter));
    TEditorColors& c = *fountain.Colors();
    c.Hit()->SetBkColor(clAqua);
    // Preparing the Hit colour may notify too, so counting starts here.
    counter.Count = 0;

    fountain.SameBkColor(clYellow);
    EXPECT_EQ(counter.Count, 1);
    for (TFountainColor* color : {static_cast<TFountainColor*>(c.Ank()), static_cast<TFountainColor*>(c.Url()),
                                  c.Reserve(), static_cast<TFountainColor*>(c.Str())})
        EXPECT_EQ(color->BkColor(), clYellow);
    // Select and Hit are left out of SameBkColor: Select still has its default colours and Hit the
    // one set above.
    EXPECT_EQ(c.Select()->BkColor(), clNavy);
    EXPECT_EQ(c.Select()->Color(), clWhite);
    EXPECT_EQ(c.Hit()->BkColor(), clAqua);

    fountain.SameStyle({TFontStyle::fsItalic});
    // The count goes from 1 to 2, one notification for the whole style change however many colours
    // it touches.
    EXPECT_EQ(counter.Count, 2);
    EXPECT_TRUE(fountain.HasItalicFontStyle(&fountain));

    for (int i = 0; i < 3; ++i) fountain.Brackets()->Add();
    // Adding the pairs may notify as well; what counts is that recolouring three of them notifies
    // once.
    counter.Count = 0;
    fountain.EditorBrackets()->SameColor(clRed);
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(fountain.Brackets()->BracketItems(2)->ItemColor()->Color(), clRed);

    TEditorFountain other(nullptr);
    // Assigning copies the values into the other fountain's own colours, the reserved word colour
    // included.
    other.Colors()->Assign(fountain.Colors());
    EXPECT_EQ(other.Colors()->Ank()->BkColor(), clYellow);
    EXPECT_EQ(other.Reserve()->BkColor(), clYellow);
    // The counter was declared after the fountain and is destroyed before it, so its event has to
    // be taken off while both still exist.
    fountain.NotifyEventList()->Remove(TNotifyEvent::Of<&TCounter::Changed>(&counter));
}
