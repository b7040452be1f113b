// The display-row model: every edit is one UpdateList that rewraps the touched logical lines,
// merges bookmarks and records one undo step; undo and redo return the exact rows.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "ModelClient.h"
#include "editor/EditorScreenStrings.h"
#include "editor/fountains/CppFountain.h"

namespace {

const std::string A = "\x82\xa0";   // "あ"
const std::string Ka = "\x82\xa9";  // "か"
const std::string Kana = "\xb1";    // half-width "ｱ"

class TextModel : public ::testing::Test {
protected:
    TextModel() {
        client.Model = &model;
        model.Reference(&client);
    }
    // Word wrap at 20 columns when `wrap` is set.
    void Load(const std::string& text, bool wrap = false) {
        model.WrapOption()->SetWrapByte(20);
        model.SetWordWrap(wrap);
        model.SetTextStr(text);
    }
    // The mark is added to those the row already has, so several can share a row. The model is
    // told of it as well, in a call that names no row.
    void Mark(int row, TRowMark mark) {
        model.SetRowMarks(row, model.GetRowMarks(row) + TRowMarks{mark});
        model.IncludeRowMarks({mark});
    }

    // The client is declared before the model, so it is destroyed after it and outlives the model
    // that refers to it.
    TModelClient client;
    TEditorScreenStrings model;
};

// One edit of a freshly loaded text. Row, Count and Insert go to UpdateList as they are; the caret
// is put at Row and CaretCol first, because undo has to bring it back there.
struct TEditCase {
    const char* Name;
    std::string Text;
    bool Wrap;
    int MarkRow;  // rm1 on this row, -1 none
    int CaretCol;
    int Row, Count;
    std::string Insert;
    TRowImages Expected;
};

// A row image holds its bookmarks as a bit mask, so the bit at position rm1 stands for that one
// mark.
constexpr std::uint64_t M1 = 1u << rm1;

TEST_F(TextModel, EditsThenUndoAndRedoRestoreTheExactRows) {
    const std::string a20 = Repeat("a", 20);
    const std::vector<TEditCase> cases = {
        {"type inside a row", "abc\r\ndef\r\n", false, -1, 1, 0, 1, "aXbc\r\n", {{"aXbc"}, {"def"}}},
        {"delete whole lines moves the bookmark to the row below", "a\r\nb\r\nc\r\n", false, 1, 0, 1, 1, "",
         {{"a"}, {"c", raCrlf, M1}}},
        {"replace across rows", "abc\r\ndef\r\nghi", false, -1, 0, 0, 2, "X\r\n", {{"X"}, {"ghi", raEof}}},
        {"type inside a wrapped row rewraps from the row above", Repeat("a", 45) + "\r\n", true, -1, 3, 1, 1,
         "b" + a20, {{a20, raWrapped}, {"b" + Repeat("a", 19), raWrapped}, {Repeat("a", 6), raCrlf}}},
        {"delete across wrapped rows of double-byte text", Repeat(A, 25) + "\r\nz\r\n", true, -1, 0, 0, 2, Ka,
         {{Ka + Repeat(A, 5), raCrlf}, {"z"}}},
        {"break a wrapped line", Repeat(Kana, 30) + "\r\n", true, 0, 5, 0, 1, Repeat(Kana, 5) + "\r\n" + Repeat(Kana, 15),
         {{Repeat(Kana, 5), raCrlf, M1}, {Repeat(Kana, 20), raWrapped}, {Repeat(Kana, 5), raCrlf}}},
        {"tabs rewrap with the line", "\t\tab\r\n", true, -1, 2, 0, 1, "\t\t\tab\r\n",
         {{"\t\t\t", raWrapped}, {"ab", raCrlf}}},
        {"end the text with a line break", "abc", false, -1, 3, 0, 1, "abc\r\nxyz\r\n", {{"abc"}, {"xyz"}}},
        {"append after the last line", "abc\r\n", false, -1, 0, 1, 0, "new", {{"abc"}, {"new", raEof}}},
        {"type into an empty text", "", false, -1, 0, 0, 0, "hello\r\nworld", {{"hello"}, {"world", raEof}}},
        {"delete everything", "abc", false, 0, 0, 0, 1, "", {}},
        {"a break at column 0 pushes the bookmark down", "abc\r\ndef\r\n", false, 1, 0, 1, 1, "\r\ndef\r\n",
         {{"abc"}, {""}, {"def", raCrlf, M1}}},
        {"a break inside the row keeps the bookmark", "abc\r\ndef\r\n", false, 1, 3, 1, 1, "def\r\n\r\n",
         {{"abc"}, {"def", raCrlf, M1}, {""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.Text, c.Wrap);
        if (c.MarkRow >= 0) Mark(c.MarkRow, rm1);
        client.CaretRow = c.Row;
        client.CaretCol = c.CaretCol;
        const TRowImages before = Rows(model);
        // Loading may have reached the client too, so the count starts again and shows the edit
        // alone.
        client.Changes = 0;
        model.UpdateList(c.Row, c.Count, c.Insert);
        EXPECT_EQ(client.Changes, 1);
        const TRowImages after = Rows(model);
        EXPECT_EQ(after, c.Expected);
        ASSERT_TRUE(model.UndoObj()->CanUndo());
        // However many rows were rewrapped, the edit is one step, and no step of the case before
        // has survived the load.
        EXPECT_EQ(model.UndoObj()->UndoList().Count(), 1);

        // The caret is moved to a place no case uses, so the checks below pass only if undo itself
        // sets it back.
        client.CaretRow = client.CaretCol = 7;
        model.Undo();
        EXPECT_EQ(Rows(model), before);
        // In the append case the caret is on row 1 of a text with one row: the place just past the
        // last row is a valid one.
        EXPECT_EQ(client.CaretRow, std::min(c.Row, model.Count()));
        EXPECT_EQ(client.CaretCol, c.CaretCol);
        EXPECT_FALSE(model.UndoObj()->CanUndo());
        model.Redo();
        EXPECT_EQ(Rows(model), after);
        EXPECT_EQ(client.OpenCaretUpdates, 0);
        // A redone step must be undoable again, to the same rows with the same bookmarks.
        model.Undo();
        EXPECT_EQ(Rows(model), before);
    }
}

// Rewrapping starts at most one row above an edit, so edits can leave a layout a fresh wrap
// would not give; undo puts back the rows as they were cut.
TEST_F(TextModel, UndoRestoresALayoutThatEditsLeft) {
    model.WrapOption()->SetWordBreak(true);
    Load(Repeat("a", 10) + " " + Repeat("b", 25), true);
    ASSERT_EQ(Rows(model), (TRowImages{{Repeat("a", 10) + " ", raWrapped}, {Repeat("b", 6), raWrapped},
                                       {Repeat("b", 19), raEof}}));
    // Row 1 takes over the end of the text. Its 6 letters would now fit beside the 11 bytes of row
    // 0, but the rewrap does not reach back far enough to join them.
    model.UpdateList(2, 1, "");
    const TRowImages left = Rows(model);
    ASSERT_EQ(left, (TRowImages{{Repeat("a", 10) + " ", raWrapped}, {Repeat("b", 6), raEof}}));
    // An edit of row 0 rewraps the whole line, and 12 + 6 = 18 bytes fit into one row. Undo must
    // bring back two rows, which wrapping the old text afresh would not do.
    model.UpdateList(0, 1, "X" + Repeat("a", 10) + " ");
    EXPECT_EQ(Rows(model), (TRowImages{{"X" + Repeat("a", 10) + " " + Repeat("b", 6), raEof}}));
    model.Undo();
    EXPECT_EQ(Rows(model), left);
    model.Redo();
    model.Undo();
    EXPECT_EQ(Rows(model), left);
}

// With one row, row 1 is still a valid place to append but row 2 is not. The calls with INT_MAX
// have a row and count whose sum overflows an int, and they too must be turned away.
TEST_F(TextModel, OutOfRangeAndEmptyChangesDoNothing) {
    Load("abc\r\n");
    model.UpdateList(-1, 1, "x");
    model.UpdateList(0, 2, "x");
    model.UpdateList(2, 0, "x");
    model.UpdateList(0, 0, "");
    model.UpdateList(1, INT_MAX, "x");
    model.UpdateList(INT_MAX, 1, "x");
    EXPECT_EQ(Rows(model), (TRowImages{{"abc"}}));
    EXPECT_FALSE(model.UndoObj()->CanUndo());
    EXPECT_EQ(model.ListInfo(5, 1).Attribute, raInvalid);
    // Reading is more lenient than editing: a count that is too large is cut to the rows there
    // are, while a start past the end gives raInvalid.
    EXPECT_EQ(model.ListInfo(0, INT_MAX).Text, "abc\r\n");
}

TEST_F(TextModel, ListInfoJoinsRowsOfALine) {
    Load(Repeat("a", 45) + "\r\nb", true);
    // A count of -1 reads on to the end of the logical line. From row 1 of 20, 20 and 5 that is
    // two rows with 25 letters and the line break.
    const TListInfo line = model.ListInfo(1, -1);
    EXPECT_EQ(line.Text, Repeat("a", 25) + "\r\n");
    EXPECT_EQ(line.RowCount, 2);
    EXPECT_EQ(line.Attribute, raCrlf);
    EXPECT_EQ(model.RowStart(2), 0);
    EXPECT_EQ(model.RowEnd(0), 2);
    EXPECT_EQ(model.ListInfo(3, 1).Attribute, raEof);
}

TEST_F(TextModel, RandomEditsUndoneRestoreTextAndBookmarks) {
    // The line break is listed twice, so about 2 pieces in 11 end a line.
    const std::vector<std::string> pieces = {"a", "xyz", " ", "\t", A, Ka, Kana, "\x81\x42", "(", "\r\n", "\r\n"};
    // The seed is fixed and the numbers are reduced by a plain remainder, so a failing round comes
    // back with the same edits.
    std::mt19937 random(20261212);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto randomText = [&](int pieceCount) {
        std::string text;
        for (int i = 0; i < pieceCount; ++i) text += pieces[pick(static_cast<int>(pieces.size()))];
        return text;
    };
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        model.WrapOption()->SetWrapByte(20 + pick(10));
        model.WrapOption()->SetWordBreak(pick(2));
        model.WrapOption()->SetLeading(pick(2));
        model.WrapOption()->SetFollowPunctuation(pick(2));
        model.SetWordWrap(pick(3) != 0);
        model.SetTextStr(randomText(pick(120)));
        for (int m = 0; m < 4 && model.Count() > 0; ++m) Mark(pick(model.Count()), static_cast<TRowMark>(m));
        const TRowImages original = Rows(model);
        // At most 60 edits are made, fewer than the 64 steps undo keeps, so undoing can always get
        // back to the original rows.
        const int edits = 1 + pick(60);
        for (int e = 0; e < edits; ++e) {
            const int count = model.Count();
            int row = pick(count + 1);
            // A last row without a line break has no line after it, so the edit moves up onto that
            // row instead.
            if (row == count && count > 0 && model.GetRows(count - 1) == raEof) --row;
            // The span is 0 to 3 rows and stays inside the text: on the last row it is 0 or 1, and
            // past it only 0.
            const int span = row < count ? pick(std::min(3, count - row) + 1) : 0;
            client.CaretCol = pick(3);
            model.UpdateList(row, span, randomText(pick(12)));
        }
        const TRowImages edited = Rows(model);
        int steps = 0;
        while (model.UndoObj()->CanUndo()) {
            model.Undo();
            ++steps;
        }
        // There can be fewer steps than edits, because an edit that replaces no rows with an empty
        // text records nothing.
        EXPECT_LE(steps, edits);
        EXPECT_EQ(Rows(model), original);
        while (model.UndoObj()->CanRedo()) model.Redo();
        EXPECT_EQ(Rows(model), edited);
    }
}

TEST_F(TextModel, UndoKeepsAtLeastSixtyFourSteps) {
    Load("");
    // The 65th step pushes out the oldest. Undoing the 64 that are left takes away all rows but
    // the first one added.
    for (int i = 0; i < 65; ++i) model.UpdateList(model.Count(), 0, "x\r\n");
    int undone = 0;
    while (model.UndoObj()->CanUndo()) {
        model.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 64);
    EXPECT_EQ(model.Count(), 1);
    // A limit below 64 is raised to 64, while 100 is taken as it is.
    model.UndoObj()->SetUndoListMax(10);
    EXPECT_EQ(model.UndoObj()->UndoListMax(), 64);
    model.UndoObj()->SetUndoListMax(100);
    for (int i = 0; i < 100; ++i) model.UpdateList(0, 0, "y\r\n");
    EXPECT_EQ(model.UndoObj()->UndoList().Count(), 100);
    model.Undo();
    EXPECT_TRUE(model.UndoObj()->CanRedo());
    // A new edit after an undo drops the steps that could have been redone.
    model.UpdateList(0, 0, "z\r\n");
    EXPECT_FALSE(model.UndoObj()->CanRedo());
}

TEST_F(TextModel, SwitchingWrapKeepsBookmarksOnTheirLineAndClearsUndo) {
    Load(Repeat("a", 45) + "\r\nb\r\n", true);
    ASSERT_EQ(model.Count(), 4);
    // The mark is set on the third row of the wrapped line. Unwrapped, it is on the line's only
    // row; wrapped again, it stays on the line's first row and does not return to the third.
    Mark(2, rm3);
    // This edit is here to leave an undo step, which the switch must clear: recorded row numbers
    // do not fit the new layout.
    model.UpdateList(3, 1, "c\r\n");
    client.CaretCol = 5;
    model.SetWordWrap(false);
    EXPECT_EQ(Rows(model), (TRowImages{{Repeat("a", 45), raCrlf, 1u << rm3}, {"c"}}));
    EXPECT_FALSE(model.UndoObj()->CanUndo());
    EXPECT_EQ(client.CaretCol, 0);
    model.SetWordWrap(true);
    EXPECT_EQ(Rows(model), (TRowImages{{Repeat("a", 20), raWrapped, 1u << rm3},
                                       {Repeat("a", 20), raWrapped},
                                       {Repeat("a", 5), raCrlf},
                                       {"c"}}));
    // A new width rewraps at once while wrap is on: 45 letters give 25 and 20, and with "c" that
    // makes 3 rows.
    model.WrapOption()->SetWrapByte(25);
    EXPECT_EQ(model.Count(), 3);
    EXPECT_EQ(model.GetRowMarks(0), TRowMarks{rm3});
}

TEST_F(TextModel, SwitchingWrapJoinsRowsThatNoLongerLieTogether) {
    Load(Repeat("a", 45) + "\r\nb", true);
    ASSERT_EQ(model.Count(), 4);
    model.SetStrings(1, Repeat("c", 20));  // the middle row now has bytes of its own
    // The new middle row is still marked as wrapped, so all three join into one line of 20 + 20 +
    // 5 bytes, although they are no longer one stretch of the loaded text.
    model.SetWordWrap(false);
    EXPECT_EQ(Rows(model), (TRowImages{{Repeat("a", 20) + Repeat("c", 20) + Repeat("a", 5)}, {"b", raEof}}));
    model.SetWordWrap(true);
    EXPECT_EQ(Rows(model), (TRowImages{{Repeat("a", 20), raWrapped},
                                       {Repeat("c", 20), raWrapped},
                                       {Repeat("a", 5), raCrlf},
                                       {"b", raEof}}));
}

TEST_F(TextModel, ClearEmptiesTextUndoAndBookmarks) {
    Load("a\r\nb\r\n");
    Mark(1, rm5);
    model.UpdateList(0, 1, "x\r\n");
    // Row 1 will be gone after Clear, so the client's caret has to be brought back to row 0.
    client.CaretRow = 1;
    model.Clear();
    EXPECT_EQ(model.Count(), 0);
    EXPECT_FALSE(model.UndoObj()->CanUndo());
    EXPECT_TRUE(model.ValidRowMarks().Empty());
    EXPECT_EQ(client.CaretRow, 0);
}

TEST_F(TextModel, ZeroByteEndsTheText) {
    // The length of 13 is given because a string made from the literal alone would already end at
    // the zero byte and test nothing.
    Load(std::string("ab\r\ncd\0ef\r\ngh", 13));
    EXPECT_EQ(Rows(model), (TRowImages{{"ab"}, {"cd", raEof}}));
}

TEST_F(TextModel, SharedByTwoClients) {
    TModelClient second;
    second.Model = &model;
    model.Reference(&second);
    Load("abc\r\n");
    client.Changes = second.Changes = 0;
    model.UpdateList(0, 1, "abcd\r\n");
    EXPECT_EQ(client.Changes, 1);
    EXPECT_EQ(second.Changes, 1);
    // DrawInfos is not reset with the counters above, so the two entries take in the load as well
    // as the edit.
    ASSERT_EQ(second.DrawInfos.size(), 2u);
    EXPECT_TRUE(second.DrawInfos.back().NeedUpdate);
    EXPECT_EQ(second.DrawInfos.back().StartRow, 0);
    EXPECT_FALSE(model.DrawInfo().NeedUpdate);  // cleared once delivered
    second.Focus = true;
    EXPECT_EQ(model.GetActiveClient(), &second);
    EXPECT_FALSE(model.Release(&client));
    EXPECT_EQ(model.GetClient(), &second);
    model.UpdateList(0, 1, "x\r\n");
    EXPECT_EQ(second.Changes, 2);
    // Release returns true only when no client is left. The second client is a local that dies
    // before the fixture's model, so it must be released here.
    EXPECT_TRUE(model.Release(&second));
}

// Start states with a block comment: 10 screen rows, so renewal reaches 20 rows below an edit.
class StartStates : public TextModel {
protected:
    StartStates() : fountain(nullptr) { client.Fountain = &fountain; }
    TCppFountain fountain;
};

TEST_F(StartStates, RenewalStopsWhereStatesAgreeAndTwoScreensDown) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "x = 1;\r\n";
    Load(text);
    // -1 is the start state of a row outside a comment, 0 of a row inside this one, and -2 means
    // not computed. The load covers rows 0 to 20.
    EXPECT_EQ(model.GetBrackets(20), -1);
    EXPECT_EQ(model.GetBrackets(21), -2);  // computed two screens from the top only

    // The comment opens inside row 2, so that row still starts outside it, and row 3 is the first
    // to start inside.
    model.UpdateList(2, 1, "/* x\r\n");
    ASSERT_FALSE(client.DrawInfos.empty());
    EXPECT_EQ(client.DrawInfos.back().RecoloredRows, 21);  // rows 2 … 22
    EXPECT_EQ(model.GetBrackets(2), -1);
    EXPECT_EQ(model.GetBrackets(3), 0);
    EXPECT_EQ(model.GetBrackets(22), 0);
    EXPECT_EQ(model.GetBrackets(23), -2);

    client.InvalidatedLines.clear();
    // Inside the comment: the line and the next one are rewrapped, and the row below them agrees.
    model.UpdateList(5, 1, "y = 2;\r\n");
    EXPECT_EQ(client.DrawInfos.back().RecoloredRows, 2);
    EXPECT_EQ(client.InvalidatedLines, (std::vector<int>{5, 6}));

    model.UpdateBrackets(60, false);  // drawing further down computes on demand
    EXPECT_EQ(model.GetBrackets(60), 0);
    // The states move with their rows: the 0 computed for row 60 is now found at row 62.
    model.UpdateList(0, 0, "a\r\nb\r\n");  // two lines above move everything down
    EXPECT_EQ(model.GetBrackets(62), 0);
    // The row that opened the comment is now row 4, and closing it off changes all rows below.
    // Rows 5 to 24 are computed again; the 0 at row 62 no longer holds and is set back to -2.
    model.UpdateList(4, 1, "x = 1;\r\n");
    EXPECT_EQ(model.GetBrackets(5), -1);
    EXPECT_EQ(model.GetBrackets(24), -1);
    EXPECT_EQ(model.GetBrackets(25), -2);
    EXPECT_EQ(model.GetBrackets(62), -2);
}

TEST_F(StartStates, InitBracketsFullComputesEveryRow) {
    // With Full set the load computes all 50 rows, so the last, row 49, has a state although it
    // lies beyond the usual two screens.
    client.Full = true;
    Load(Repeat("a\r\n", 50));
    EXPECT_EQ(model.GetBrackets(49), -1);
}

}  // namespace
