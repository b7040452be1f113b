// Editing through the core: typing, replacing the selection, box pastes, deleting rows, indents
// and the editing keys, each checked as rows, row kinds and caret, and undone in one step.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "RecordingView.h"
#include "editor/EditorCaret.h"
#include "editor/EditorKeys.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorSpeed.h"
#include "editor/EditorWrapOption.h"
#include "framework/core/MemoryStream.h"

namespace {

const std::string Kanji = "\x88\x9f";  // one double-byte character
// Its trail byte 0x40 is also the code of @, so code that reads single bytes would take half of it
// for text.
const std::string WideSpace = "\x81\x40";

// The rows as text: "$" ends a row with a line break, ">" a wrapped row, nothing the last row.
std::string Rows(const TTestEditor& editor) {
    std::string rows;
    for (int row = 0; row < editor.ListCount(); ++row) {
        rows += editor.ListString(row);
        const TRowAttribute kind = editor.ListRow(row);
        rows += kind == raCrlf ? "$" : kind == raWrapped ? ">" : "";
        // The separator goes between listed rows. The empty row after a final break is not listed,
        // so ab with a break at its end gives "ab$" and nothing more.
        if (row + 1 < editor.ListCount()) rows += "|";
    }
    return rows;
}

class EditorEditing : public ::testing::Test {
protected:
    TRecordingView view;
    TTestEditor editor{view};

    // Wrapping is set before the text so that the text is laid out with it. A wrap of 0 does not
    // turn wrapping off: a test that used it has to call SetWordWrap(false) itself.
    void Text(const std::string& text, int wrap = 0) {
        if (wrap) {
            editor.ScreenStrings().WrapOption()->SetWrapByte(wrap);
            editor.SetWordWrap(true);
        }
        editor.Lines()->SetTextStr(text);
    }
    void Select(int row, int col, int toRow, int toCol) {
        editor.SetRowCol(row, col);
        editor.InitSelection();
        editor.SetRowCol(toRow, toCol);
        editor.SetSelection();
    }
    // Undoes one step and answers whether the rows came back and no further step was left.
    ::testing::AssertionResult UndoneInOneStep(const std::string& before) {
        // Three failures are told apart: no step at all, a wrong result, or a step left over. The
        // last check needs a history that was empty before the edit, as it is after Text.
        if (!editor.CanUndo()) return ::testing::AssertionFailure() << "nothing to undo";
        editor.Undo();
        if (Rows(editor) != before) return ::testing::AssertionFailure() << "undo gave " << Rows(editor);
        if (editor.CanUndo()) return ::testing::AssertionFailure() << "more than one step";
        return ::testing::AssertionSuccess();
    }
};

struct TTypingCase {
    std::string Text;
    int Wrap, Row, Col;
    bool OverWrite;
    std::string Typed, Rows;
    int CaretRow, CaretCol;
};

TEST_F(EditorEditing, TypingInsertsOrOverwrites) {
    const std::string a20(20, 'a');
    // In the wrapped case the line has 25 characters, 20 of them on the first row. Typing XYZW
    // over it from column 18 puts XY on the last two cells and ZW on the next row, where the caret
    // ends at column 2; the line keeps its length.
    const std::vector<TTypingCase> cases = {
        {"abc", 0, 0, 1, false, "XY", "aXYbc", 0, 3},
        {"ab", 0, 0, 5, false, "x", "ab   x", 0, 6},  // beyond the end: padded
        {"xyz", 0, 0, 0, true, "a", "ayz", 0, 1},
        {Kanji + "b", 0, 0, 0, true, "a", "a b", 0, 1},  // the trail becomes a space
        {"\tx", 0, 0, 8, false, "y", "\tyx", 0, 9},
        {"abc\r\ndef", 0, 0, 2, true, "XYZ", "abXYZ$|def", 0, 5},  // never into the next line
        {a20 + "bbbbb", 20, 0, 18, true, "XYZW", std::string(18, 'a') + "XY>|ZWbbb", 1, 2},
        {"ab\r\n", 0, 1, 0, false, Kanji, "ab$|" + Kanji, 1, 2},
        {"", 0, 0, 0, false, "q", "q", 0, 1},
    };
    for (const TTypingCase& c : cases) {
        SCOPED_TRACE(c.Text + " <- " + c.Typed);
        Text(c.Text, c.Wrap);
        const std::string before = Rows(editor);
        editor.SetOverWrite(c.OverWrite);
        editor.SetRowCol(c.Row, c.Col);
        editor.PutStringToLine(c.Typed);
        EXPECT_EQ(Rows(editor), c.Rows);
        EXPECT_EQ(editor.Row(), c.CaretRow);
        EXPECT_EQ(editor.Col(), c.CaretCol);
        EXPECT_TRUE(UndoneInOneStep(before));
        editor.SetOverWrite(false);
        editor.SetWordWrap(false);
    }
}

TEST_F(EditorEditing, SelectedTextIsReplaced) {
    Text("abc\r\ndef\r\nghi");
    Select(0, 1, 2, 1);
    editor.SetSelTextBuf("X\r\nY");
    EXPECT_EQ(Rows(editor), "aX$|Yhi");
    EXPECT_EQ(editor.Row(), 1);
    EXPECT_EQ(editor.Col(), 1);
    EXPECT_EQ(editor.SelectionState(), sstNone);
    EXPECT_TRUE(UndoneInOneStep("abc$|def$|ghi"));

    Select(0, 0, 0, 2);
    editor.SetSelTextBuf("");
    EXPECT_EQ(Rows(editor), "c$|def$|ghi");

    editor.SetReadOnly(true);
    editor.SetSelText("zz");
    EXPECT_EQ(Rows(editor), "c$|def$|ghi") << "read-only refuses";
    editor.SetReadOnly(false);

    Select(1, 0, 1, 2);
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(editor.GetSelTextBuf(buffer, 0), 0);
    EXPECT_EQ(buffer[0], 'x') << "a buffer of no size is not written";
    // The size counts the terminator: of the two selected characters, a buffer of 2 takes d and
    // the zero byte, and the answer is 1.
    EXPECT_EQ(editor.GetSelTextBuf(buffer, 2), 1);
    EXPECT_STREQ(buffer, "d");
}

TEST_F(EditorEditing, BoxPastes) {
    // At the caret on the second-last row: the last row changes and one row is appended.
    Text("abcd\r\nefgh");
    editor.SetRowCol(0, 2);
    // In the existing rows the text from column 2 moves right by the width of the box. The
    // appended row gets two spaces to reach column 2, and the caret stands behind its 56.
    editor.SetSelTextBox("12\r\n34\r\n56");
    EXPECT_EQ(Rows(editor), "ab12cd$|ef34gh$|  56");
    EXPECT_EQ(editor.Row(), 2);
    EXPECT_EQ(editor.Col(), 4);
    EXPECT_TRUE(UndoneInOneStep("abcd$|efgh"));

    // Over a box: the cut rows take the lines, the further lines the rows below; short rows
    // are padded; nothing after is touched.
    Text("abcd\r\nefgh\r\n\r\nlast\r\n");
    editor.SetSelectionMode(smBox);
    Select(0, 1, 1, 3);
    // The box cuts bc and fg. P and Q take their place, and R goes to column 1 of the empty third
    // row, which needs one space.
    editor.SetSelTextBox("P\r\nQ\r\nR");
    EXPECT_EQ(Rows(editor), "aPd$|eQh$| R$|last$");
    EXPECT_TRUE(UndoneInOneStep("abcd$|efgh$|$|last$"));

    // A box cut by a double-byte character: the text goes after it.
    Text(Kanji + "ab\r\nxy");
    editor.SetSelectionMode(smLine);
    editor.SetRowCol(0, 2);
    editor.SetSelTextBox("1\r\n2");
    EXPECT_EQ(Rows(editor), Kanji + "1ab$|xy2");
}

TEST_F(EditorEditing, DeletingRows) {
    Text("ab\r\ncd\r\nef");
    // The mark shows that undo restores more than the text: it must be back on row 1 together with
    // the row.
    editor.PutRowMark(1, rm2);
    editor.DeleteRow(1);
    EXPECT_EQ(Rows(editor), "ab$|ef");
    EXPECT_EQ(editor.Row(), 1);
    EXPECT_EQ(editor.Col(), 0);
    EXPECT_TRUE(UndoneInOneStep("ab$|cd$|ef"));
    EXPECT_TRUE(editor.GetListRowMarks(1).Contains(rm2));
    editor.DeleteRow(5);
    editor.DeleteRow(-1);
    EXPECT_FALSE(editor.CanUndo());
    editor.SetReadOnly(true);
    editor.DeleteRow(0);
    EXPECT_FALSE(editor.CanUndo()) << "read-only refuses";
}

struct TIndentCase {
    std::string Text;
    bool Box;
    int Row, Col, ToRow, ToCol;
    void (TEditorCore::*Operation)();
    std::string Rows;
};

TEST_F(EditorEditing, Indents) {
    editor.Caret()->SetTabSpaceCount(8);
    // Leading tabs and full-width spaces are turned into spaces by their width in cells. A tab of
    // 8 becomes 9 spaces when indented and 7 when unindented; a full-width space of two cells
    // becomes 3 or 1. An empty row stays empty. In box mode the change is made at the box's left
    // column instead of the start of the row.
    const std::vector<TIndentCase> cases = {
        {"\tab\r\n\r\n" + WideSpace + "c", false, 0, 0, 2, 3, &TEditorCore::SelIndent,
         "         ab$|$|   c"},
        {"\tab\r\n" + WideSpace + "c", false, 0, 0, 1, 2, &TEditorCore::SelUnIndent, "       ab$| c"},
        {"ab\r\ncd\r\nef", false, 0, 1, 2, 0, &TEditorCore::SelIndent, " ab$| cd$|ef"},  // ends at column 0
        {"  ab\r\n\tcd", false, 0, 0, 1, 9, &TEditorCore::SelTabUnIndent, "  ab$|cd"},
        {"ab\r\ncd", false, 0, 0, 1, 1, &TEditorCore::SelTabIndent, "\tab$|\tcd"},
        {"ab  cd\r\nef  gh", true, 0, 2, 1, 4, &TEditorCore::SelIndent, "ab   cd$|ef   gh"},
        {"ab  cd\r\nef\tgh", true, 0, 2, 1, 4, &TEditorCore::SelTabUnIndent, "ab  cd$|efgh"},
        // A kanji whose trail byte is 0x40 under the box edge is text, not a full-width space.
        {"abcd\r\nx\x89\x40" "y", true, 0, 2, 1, 4, &TEditorCore::SelIndent, "ab cd$|x\x89\x40 y"},
    };
    for (const TIndentCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Text(c.Text);
        const std::string before = Rows(editor);
        editor.SetSelectionMode(c.Box ? smBox : smLine);
        Select(c.Row, c.Col, c.ToRow, c.ToCol);
        (editor.*c.Operation)();
        EXPECT_EQ(Rows(editor), c.Rows);
        EXPECT_TRUE(UndoneInOneStep(before));
    }
}

TEST_F(EditorEditing, IndentsWithWordWrap) {
    // A line that would reach the wrap width, and continuation rows, are left alone.
    Text(std::string(19, 'x') + "\r\n" + std::string(30, 'y') + "\r\nz", 20);
    // The 30 characters of the second line take two display rows, so z is row 3. The first line
    // stays as it is because 19 + 1 would reach the width of 20.
    Select(0, 0, 3, 1);
    editor.SelIndent();
    EXPECT_EQ(Rows(editor), std::string(19, 'x') + "$|" + std::string(20, 'y') + ">|" + std::string(10, 'y') + "$| z");
}

TEST_F(EditorEditing, IndentKeepsTheSelectionOnItsText) {
    Text("ab\r\ncd");
    Select(0, 1, 1, 1);
    // Both ends move one cell right with their characters: the start still stands before b, and
    // the end goes from column 1 to 2, behind c.
    editor.SelIndent();
    EXPECT_EQ(editor.GetSelText(), "b\r\n c");
    EXPECT_EQ(editor.Col(), 2);
}

TEST_F(EditorEditing, TextPlaces) {
    Text("ab\r\ncd\r\nef");
    // Cells are 8 x 16 pixels; the point is on the first character of the third line.
    EXPECT_EQ(editor.CharFromPos({editor.LeftMargin() + 2, editor.TopMargin() + 2 * 16 + 4}), 8);
    Text("a\tb" + Kanji, 0);
    EXPECT_EQ(editor.ExpandTab("a\tb"), "a       b");
    EXPECT_EQ(editor.ExpandTabLength(std::string("a\tb")), 9);
    EXPECT_EQ(editor.ExpandTab("ab"), "ab");
    EXPECT_EQ(editor.ExpandTab("\x88\tx"), "\x88\tx") << "a lead byte takes the tab as its trail";
    EXPECT_EQ(editor.TabbedTopSpace(""), -1);
    // The tab ends at cell 8 and the full-width space adds two. The -1 above stands for a string
    // without text.
    EXPECT_EQ(editor.TabbedTopSpace(" \t" + WideSpace + "x"), 10);
    EXPECT_EQ(editor.ColToChar(0, 5), 1) << "a cell in a tab's fill names the tab";
    EXPECT_EQ(editor.ColToChar(0, 10), 3) << "a trail cell names its lead byte";
    EXPECT_EQ(editor.ColToChar(-1, 0), -1);

    Text(std::string(25, 'x') + "\r\n  a\r\n\r\nb", 20);
    EXPECT_EQ(editor.ColToChar(1, 2), 22);
    EXPECT_EQ(editor.RowToLines(3), 2);
    EXPECT_EQ(editor.PrevTopSpace(4), 2) << "the empty line is passed over";
    EXPECT_EQ(editor.PrevTopSpace(0), 0);
    TMemoryStream stream;
    editor.ListToStream(stream);
    EXPECT_EQ(std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size())),
              std::string(20, 'x') + "\r\n" + std::string(5, 'x') + "\r\n  a\r\n\r\nb\r\n")
        << "every display row is a line of its own";
    TEditorStringList rows;
    rows.Add("a");
    // A wrapped row has no break of its own, so a and b join into one line, and the break comes
    // after b.
    rows.SetRows(0, raWrapped);
    rows.Add("b");
    EXPECT_EQ(TEditorCore::ListToStr(rows), "ab\r\n");
}

// ---- keys

TEST_F(EditorEditing, NavigationKeysWithShift) {
    Text("abc\r\ndef\r\n");
    editor.EditorKeyDown(EditorKey::End, true, false, false);
    EXPECT_EQ(editor.GetSelText(), "abc");
    editor.EditorKeyDown(EditorKey::Down, true, false, false);
    EXPECT_EQ(editor.GetSelText(), "abc\r\ndef");
    editor.EditorKeyDown(EditorKey::Left, false, false, false);
    EXPECT_EQ(editor.SelectionState(), sstNone);
    editor.EditorKeyDown(EditorKey::End, false, true, false);
    EXPECT_EQ(editor.Row(), 2) << "Ctrl+End reaches the empty row after a final line break";
    EXPECT_EQ(editor.Col(), 0);
    editor.EditorKeyDown(EditorKey::Home, false, true, false);
    EXPECT_EQ(editor.Row(), 0);
    editor.Caret()->FreeCaret = false;
    // The row has three characters, so the fourth press is the one that would leave it.
    for (int i = 0; i < 4; ++i) editor.EditorKeyDown(EditorKey::Right, false, false, false);
    EXPECT_EQ(editor.Row(), 0) << "Right stays on the row without NextLine";
    editor.Caret()->NextLine = true;
    editor.EditorKeyDown(EditorKey::Right, false, false, false);
    EXPECT_EQ(editor.Row(), 1);
    EXPECT_EQ(editor.Col(), 0);
    editor.EditorKeyDown(EditorKey::Left, false, false, false);
    EXPECT_EQ(editor.Row(), 0);
    EXPECT_EQ(editor.Col(), 3);
}

TEST_F(EditorEditing, VerticalKeysWhileRepeating) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "row\r\n";
    Text(text);
    // These factors multiply the step of a page key, which is half of one less than the visible
    // rows. With 12 rows visible the step is 5: the first press brings row 5 to the top, and the
    // repeated one adds 3 * 5 and reaches 20.
    editor.Speed()->PageVerticalRange = 1;
    editor.Speed()->PageVerticalRangeAc = 3;
    const int half = (editor.VisibleRowCount() - 1) / 2;
    editor.EditorKeyDown(EditorKey::Next, false, false, false);
    EXPECT_EQ(editor.TopRow(), half);
    editor.EditorKeyDown(EditorKey::Next, false, false, true);
    EXPECT_EQ(editor.TopRow(), 4 * half) << "a repeating key pages farther";
    // On the last visible row a repeated Down has to scroll as well as move the caret.
    const int last = editor.TopRow() + editor.VisibleRowCount() - 1;
    editor.SetRow(last);
    editor.EditorKeyDown(EditorKey::Down, false, false, true);
    EXPECT_EQ(editor.Row(), last + editor.Speed()->CaretVerticalAc) << "repeating at the last visible row";
    editor.EditorKeyDown(EditorKey::Down, false, false, true);
    EXPECT_EQ(editor.Row(), last + 2 * editor.Speed()->CaretVerticalAc) << "the view followed: it still is";
    const int row = editor.Row(), top = editor.TopRow();
    // The caret stands on the last visible row, so scrolling up by one would push it out below,
    // and it goes along. Scrolling down again leaves it inside the view, so it stays.
    editor.EditorKeyDown(EditorKey::Up, false, true, false);
    EXPECT_EQ(editor.TopRow(), top - 1) << "Ctrl+Up scrolls the view";
    EXPECT_EQ(editor.Row(), row - 1) << "and takes the caret along only where it would fall out of view";
    editor.EditorKeyDown(EditorKey::Down, false, true, false);
    EXPECT_EQ(editor.TopRow(), top);
    EXPECT_EQ(editor.Row(), row - 1);
}

struct TKeyCase {
    std::string Text;
    int Row, Col;
    int Key;  // a character code, or Delete
    bool Shift;
    std::string Rows;
    int CaretRow, CaretCol;
};

TEST_F(EditorEditing, EditingKeys) {
    editor.Caret()->SetTabSpaceCount(4);
    const std::string abc = "    abc";
    // Return carries the indentation to the new row, and with Shift it opens an indented row
    // above. Back behind leading spaces returns to the indentation of the row above: from 6 to 2
    // below a row with two spaces, but to 0 below an empty row. Delete past a row's end first pads
    // up to the caret and then joins the next row, as in "ab  cd".
    const std::vector<TKeyCase> cases = {
        {abc, 0, 6, EditorKey::Return, false, "    ab$|    c", 1, 4},
        {abc, 0, 2, EditorKey::Return, false, "  $|    abc", 1, 2},  // the indentation is kept
        {"x\r\n" + abc, 1, 5, EditorKey::Return, true, "x$|    $|    abc", 1, 4},
        {"ab", 0, 1, EditorKey::Back, false, "b", 0, 0},
        {"a" + Kanji, 0, 3, EditorKey::Back, false, "a", 0, 1},
        {"a" + Kanji, 0, 1, EditorKey::Delete, false, "a", 0, 1},
        {"a\tb", 0, 2, EditorKey::Delete, false, "ab", 0, 1},
        {"ab\r\ncd", 0, 4, EditorKey::Delete, false, "ab  cd", 0, 4},
        {"ab\r\ncd", 1, 0, EditorKey::Back, false, "abcd", 0, 2},
        {"ab\r\n", 0, 2, EditorKey::Delete, false, "ab", 0, 2},
        {"ab", 0, 0, EditorKey::Back, false, "ab", 0, 0},
        {"  x\r\n      y", 1, 6, EditorKey::Back, false, "  x$|  y", 1, 2},
        {"  x\r\n\r\n      y", 2, 6, EditorKey::Back, false, "  x$|$|y", 2, 0},
        {"ab", 0, 3, EditorKey::Tab, false, "ab \t", 0, 4},
    };
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.Text + " key " + std::to_string(c.Key) + " at " + std::to_string(c.Col));
        Text(c.Text);
        const std::string before = Rows(editor);
        editor.SetRowCol(c.Row, c.Col);
        // Delete goes in as a key press; the others arrive as characters. The last argument of
        // EditorChar is the byte that follows the first, or -1 for none.
        if (c.Key == EditorKey::Delete) editor.EditorKeyDown(c.Key, c.Shift, false, false);
        else editor.EditorChar(static_cast<unsigned char>(c.Key), c.Shift, false, -1);
        EXPECT_EQ(Rows(editor), c.Rows);
        EXPECT_EQ(editor.Row(), c.CaretRow);
        EXPECT_EQ(editor.Col(), c.CaretCol);
        // Back at the very start of the text changes nothing, and then there is no step to undo.
        if (before != c.Rows) {
            EXPECT_TRUE(UndoneInOneStep(before));
        }
    }
}

TEST_F(EditorEditing, TabStops) {
    editor.Caret()->SetTabSpaceCount(4);
    editor.Caret()->SoftTab = true;
    Text("abc");
    editor.SetRowCol(0, 3);
    // With soft tabs the key writes spaces up to the next stop: from column 3 to 4, one space.
    editor.EditorChar('\t', false, false, -1);
    EXPECT_EQ(Rows(editor), "abc ");
    Text("abcdefghi", 10);
    editor.ScreenStrings().WrapOption()->SetWrapByte(20);
    editor.Caret()->SetTabSpaceCount(8);
    // From column 19 the next tab stop is 24, but the row ends at 20, so one space is written and
    // not five.
    Text(std::string(19, 'x'));
    editor.SetRowCol(0, 19);
    editor.EditorChar('\t', false, false, -1);
    EXPECT_EQ(editor.ListString(0), std::string(20, 'x').replace(19, 1, " ")) << "the wrap width is nearer";
    editor.WantTabs = false;
    editor.EditorChar('\t', false, false, -1);
    EXPECT_EQ(editor.ListString(0).size(), 20u);
}

TEST_F(EditorEditing, SelectionAndEnter) {
    Text("abc");
    Select(0, 1, 0, 2);
    editor.EditorChar('\r', true, false, -1);
    EXPECT_EQ(Rows(editor), "abc") << "Shift+Enter with a selection does nothing";
    editor.EditorChar('\r', false, false, -1);
    EXPECT_EQ(Rows(editor), "a$|c");
    EXPECT_TRUE(UndoneInOneStep("abc")) << "the selection goes in the same step";
    Text("  ab\r\n  cd\r\nef");
    // The selection runs from the b to the c, so "  a" and "d" remain. The break goes between them
    // and d gets the two spaces of the first row, which puts the caret at column 2.
    Select(0, 3, 1, 3);
    editor.EditorChar('\r', false, false, -1);
    EXPECT_EQ(Rows(editor), "  a$|  d$|ef");
    EXPECT_EQ(editor.Row(), 1);
    EXPECT_EQ(editor.Col(), 2);
    EXPECT_TRUE(UndoneInOneStep("  ab$|  cd$|ef"));
}

TEST_F(EditorEditing, DoubleByteCharactersAndTheInputMethod) {
    Text("");
    // 0x9f completes the character, while a missing byte or 0x20, which is no trail byte, makes
    // the call return false and write nothing.
    EXPECT_TRUE(editor.EditorChar(0x88, false, false, 0x9f));
    EXPECT_EQ(Rows(editor), Kanji);
    EXPECT_TRUE(UndoneInOneStep(""));
    EXPECT_FALSE(editor.EditorChar(0x88, false, false, -1));
    EXPECT_FALSE(editor.EditorChar(0x88, false, false, 0x20));
    EXPECT_EQ(Rows(editor), "") << "a lead byte without its trail is dropped";
    editor.EditorChar(0xB1, false, false, -1);  // a half-width katakana is one byte
    EXPECT_EQ(Rows(editor), "\xB1");

    Text("");
    const std::string result = Kanji + Kanji + Kanji;
    // The result is inserted at once, and its six bytes are then expected to arrive again as typed
    // characters. Three characters of two bytes bring the count from 6 to 0 without a second
    // insertion.
    editor.ImeResult(result);
    EXPECT_EQ(editor.ImeEchoCount(), 6);
    for (int i = 0; i < 3; ++i) editor.EditorChar(0x88, false, false, 0x9f);
    EXPECT_EQ(editor.ImeEchoCount(), 0);
    EXPECT_EQ(Rows(editor), result) << "the echoes are swallowed";
    EXPECT_TRUE(UndoneInOneStep(""));

    // An echo whose trail byte is not queued yet still counts, and a key the input method did
    // not take ends the echoes: the user's own characters are never eaten.
    Text("");
    editor.ImeResult(Kanji);
    // The lead byte alone has come, so the count falls from 2 to 1. ProcessKey leaves it there;
    // the plain A sets it to 0, so the a that follows is written.
    editor.EditorChar(0x88, false, false, -1);
    EXPECT_EQ(editor.ImeEchoCount(), 1);
    editor.EditorKeyDown(EditorKey::ProcessKey, false, false, false);
    EXPECT_EQ(editor.ImeEchoCount(), 1);
    editor.EditorKeyDown('A', false, false, false);
    EXPECT_EQ(editor.ImeEchoCount(), 0);
    editor.EditorChar('a', false, false, -1);
    EXPECT_EQ(Rows(editor), Kanji + "a");

    Text("");
    editor.SetReadOnly(true);
    editor.EditorChar('a', false, false, -1);
    editor.ImeResult("x");
    EXPECT_EQ(Rows(editor), "");
}

// ---- every edit undone and redone

TEST_F(EditorEditing, RandomEditsUndoAndRedo) {
    // The fixed seed gives the same edits when the test is run again, so a reported round can be
    // repeated.
    std::mt19937 random(18);
    const std::vector<std::string> pieces = {"a", "bc", Kanji, "\t", " ", "\r\n", WideSpace, "xyz\r\nq"};
    for (int round = 0; round < 20; ++round) {
        const bool wrap = round % 2 == 1;
        std::string text;
        for (int i = 0; i < 40; ++i) text += pieces[random() % pieces.size()];
        Text(text, wrap ? 20 : 0);
        // Text leaves wrapping on when its second argument is 0, so a round without it has to
        // switch off what the round before turned on.
        if (!wrap) editor.SetWordWrap(false);
        editor.PutRowMark(static_cast<int>(random() % editor.ListCount()), rm1);
        editor.PutRowMark(static_cast<int>(random() % editor.ListCount()), rm11);
        // Two digits for each row, so a mark that is lost or ends up on another row changes the
        // string.
        const auto marks = [&] {
            std::string all;
            for (int row = 0; row < editor.ListCount(); ++row)
                all += std::to_string(editor.GetListRowMarks(row).Contains(rm1)) +
                       std::to_string(editor.GetListRowMarks(row).Contains(rm11));
            return all;
        };
        const std::string start = Rows(editor), startMarks = marks();
        int steps = 0;
        for (int op = 0; op < 12; ++op) {
            const int count = editor.ListCount();
            // The range includes the row after the last listed one, and columns up to 29 can lie
            // past a row's end, so edits outside the text are tried too.
            const int row = static_cast<int>(random() % (count + 1)), col = static_cast<int>(random() % 30);
            editor.SetSelectionMode(random() % 3 == 0 ? smBox : smLine);
            editor.SetOverWrite(random() % 4 == 0);
            editor.SetRowCol(row, col);
            if (random() % 2) {
                editor.InitSelection();
                editor.SetRowCol(static_cast<int>(random() % (count + 1)), static_cast<int>(random() % 30));
                editor.SetSelection();
            }
            switch (random() % 8) {
                case 7: editor.EditorChar(EditorKey::Return, false, false, -1); break;
                case 0: editor.PutStringToLine(pieces[random() % pieces.size()]); break;
                case 1: editor.SetSelTextBox("12\r\n" + Kanji + "\r\n3"); break;
                case 2: editor.SelIndent(); break;
                case 3: editor.SelTabUnIndent(); break;
                case 4: editor.DeleteRow(row); break;
                case 5: editor.EditorChar(EditorKey::Back, false, false, -1); break;
                default: editor.EditorKeyDown(EditorKey::Delete, false, false, false); break;
            }
        }
        // The model's kept count of line ends against the rows' "$".
        const auto lineEnds = [&] {
            const std::string rows = Rows(editor);
            return static_cast<int>(std::count(rows.begin(), rows.end(), '$'));
        };
        const std::string end = Rows(editor);
        EXPECT_EQ(editor.List().CrlfRowCount(), lineEnds()) << "round " << round;
        // An edit may change nothing and leave no step, so the steps are counted here and not
        // taken to be 12. The redo loop below repeats that number and must arrive at the text as
        // it was before the first undo.
        while (editor.CanUndo()) {
            editor.Undo();
            ++steps;
        }
        EXPECT_EQ(Rows(editor), start) << "round " << round;
        EXPECT_EQ(marks(), startMarks) << "round " << round;
        EXPECT_EQ(editor.List().CrlfRowCount(), lineEnds()) << "round " << round;
        for (int i = 0; i < steps; ++i) editor.Redo();
        EXPECT_EQ(Rows(editor), end) << "round " << round;
        EXPECT_EQ(editor.List().CrlfRowCount(), lineEnds()) << "round " << round;
        editor.SetOverWrite(false);
    }
}

}  // namespace
