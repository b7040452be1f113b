// An editor's text as logical lines over the display-row model: reading and writing lines of
// wrapped text, each change one undo step, and a batch of changes told to the views once.
#include <gtest/gtest.h>

#include <string>

#include "ModelClient.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorStrings.h"
#include "framework/core/Component.h"
#include "framework/core/ListErrors.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"

namespace {

// Checks TEditorStrings, which reads and edits text by logical line while the model behind it
// holds display rows. TLinesHost stands in for the editor: it owns the model, hands it to the line
// object and records the selection index, caret position and redraw requests it receives. A test
// sets text or edits through the line object, then compares the model's rows, the joined text and
// the recorded values. TLinesHolder wraps the same pair in a component, so the lines can also be
// written to a stream and read back as a property.
class TLinesHost : public TEditorLinesHost {
public:
    TEditorScreenStrings Model;
    TModelClient Client;
    int SelIndex = -1;
    int Redraws = 0;

    TLinesHost() {
        Client.Model = &Model;
        Model.Reference(&Client);
        Model.WrapOption()->SetWrapByte(80);
    }
    TEditorScreenStrings& ScreenStrings() override { return Model; }
    void CleanSelection() override {}
    void SetSelIndex(int index) override { SelIndex = index; }
    // Turns a row and offset into an index into the whole text. Rows ended by a real break add two
    // for CR and LF; wrapped rows add just their own bytes, since nothing in the text separates
    // them.
    void SetSelIndexFromRow(int row, int offset) override {
        SelIndex = offset;
        for (int r = 0; r < row; ++r)
            SelIndex += static_cast<int>(Model.Entry(r).String().size()) + (Model.GetRows(r) == raCrlf ? 2 : 0);
    }
    void SetCaretPosition(int row, int col) override {
        Client.CaretRow = row;
        Client.CaretCol = col;
    }
    void CaretBeginUpdate() override { Client.CaretBeginUpdate(); }
    void CaretEndUpdate() override { Client.CaretEndUpdate(); }
    void UnderlineBeginUpdate() override {}
    void UnderlineEndUpdate() override {}
    void SetLinesUpdating(bool) override {}
    void UpdateCaret() override {}
    // Adds the bool, so calls that switch redrawing off leave the count as it was.
    void SetRedraw(bool redraw) override { Redraws += redraw; }
};

class EditorLines : public ::testing::Test {
protected:
    // Must stay declared before lines, which is constructed with a reference to it.
    TLinesHost host;
    TEditorStrings lines{host};
};

TEST_F(EditorLines, WrappedLineReadsAndWritesAsOneLine) {
    host.Model.SetWordWrap(true);
    lines.SetTextStr(std::string(200, 'a') + "\r\nb\r\n");
    EXPECT_EQ(host.Model.Count(), 4);
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], std::string(200, 'a'));
    EXPECT_EQ(lines.LinesToRow(1), 3);
    lines.SetStrings(0, "x");
    EXPECT_EQ(Rows(host.Model), (TRowImages{{"x"}, {"b"}}));
    EXPECT_EQ(host.SelIndex, 1);
    // A single undo must bring back all three rows that the one-row "x" replaced.
    host.Model.Undo();
    EXPECT_EQ(lines[0], std::string(200, 'a'));
    EXPECT_THROW(lines.Strings(2), EStringListError);
}

TEST_F(EditorLines, AddInsertAndDelete) {
    lines.SetTextStr("a\r\nb");
    EXPECT_EQ(lines.Add("z"), 2);
    EXPECT_EQ(lines.GetTextStr(), "a\r\nb\r\nz");
    // a, break, b, break, z is 1 + 2 + 1 + 2 + 1 = 7, the end of the text, as the added line has
    // no break after it.
    EXPECT_EQ(host.SelIndex, 7);
    lines.Insert(1, "m");
    EXPECT_EQ(lines.GetTextStr(), "a\r\nm\r\nb\r\nz");
    // The inserted line does have a break, so the caret lands behind it: 3 for the first line plus
    // 3 for "m".
    EXPECT_EQ(host.SelIndex, 6);
    // An index equal to the line count is accepted and appends.
    lines.Insert(4, "end");
    EXPECT_EQ(lines.GetTextStr(), "a\r\nm\r\nb\r\nz\r\nend");
    lines.Delete(0);
    EXPECT_EQ(lines.GetTextStr(), "m\r\nb\r\nz\r\nend");
    // Begin and end calls on the caret must balance over the edits above.
    EXPECT_EQ(host.Client.OpenCaretUpdates, 0);

    // Adding to an empty text ends the line with a break, unlike adding to "a\r\nb" above.
    lines.Clear();
    lines.Add("z");
    EXPECT_EQ(lines.GetTextStr(), "z\r\n");
    EXPECT_EQ(lines.Count(), 1);
    // Added after a line break: the caret still ends after the added line's break.
    EXPECT_EQ(lines.Add("yy"), 1);
    EXPECT_EQ(lines.GetTextStr(), "z\r\nyy\r\n");
    EXPECT_EQ(host.SelIndex, 7);
    host.Model.Undo();
    EXPECT_EQ(lines.GetTextStr(), "z\r\n");

    lines.SetTextStr("only");
    // Deleting the sole line leaves no rows at all, so index 0 is then out of range.
    lines.Delete(0);
    EXPECT_EQ(host.Model.Count(), 0);
    EXPECT_THROW(lines.Delete(0), EStringListError);
}

TEST_F(EditorLines, BatchOfAddsIsToldOnce) {
    // Zeroed so that notifications from setting up the fixture don't count.
    host.Client.Changes = 0;
    lines.BeginUpdate();
    for (int i = 0; i < 5; ++i) lines.Add("line");
    EXPECT_EQ(host.Client.Changes, 0);
    lines.EndUpdate();
    EXPECT_EQ(host.Client.Changes, 1);
    EXPECT_EQ(lines.Count(), 5);
    // The batch merges the notification, not the history: five adds remain five undo steps.
    EXPECT_EQ(host.Model.UndoObj()->UndoList().Count(), 5);
}

TEST_F(EditorLines, AssignTakesTheTextAndMovesTheCaretBelow) {
    TStringList source;
    source.Add("one");
    source.Add("two");
    lines.Assign(&source);
    EXPECT_EQ(Rows(host.Model), (TRowImages{{"one"}, {"two"}}));
    EXPECT_EQ(host.Client.CaretRow, 2);
    // Assigning leaves nothing to undo, in contrast to the line edits.
    EXPECT_FALSE(host.Model.UndoObj()->CanUndo());
}

class TLinesHolder : public TComponent {
    TESS_CLASS(TLinesHolder)
public:
    using TComponent::TComponent;
    TEditorStrings* Lines() const { return FLines.get(); }
    // Copies the content into the holder's own object; the pointer passed in is not kept.
    void SetLines(TEditorStrings* lines) { FLines->Assign(lines); }
    // Declared ahead of FLines, whose initializer binds to it; swapping the two would hand over an
    // unconstructed host.
    TLinesHost Host;

private:
    std::unique_ptr<TEditorStrings> FLines = std::make_unique<TEditorStrings>(Host);
};

constexpr TTypeInfo EditorStringsType = ClassTypeInfo("TEditorStrings", &TEditorStrings::StaticClass);

const TClassInfo& TLinesHolder::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TLinesHolder::Lines, &TLinesHolder::SetLines>("Lines", EditorStringsType),
    };
    static const TClassInfo info = ClassInfoOf<TLinesHolder>("TLinesHolder", &TComponent::StaticClass(), props);
    return info;
}

// The writer wraps 100 letters into two rows at 80 bytes, while the reader has wrapping off.
// Getting one row of 100 back shows that wrap positions are not stored as breaks. The reader's old
// text must be replaced, with no undo step left by loading.
TEST(EditorLinesStreaming, StoredAsLogicalLinesAndReadBackAsRows) {
    TLinesHolder stored(nullptr);
    stored.SetName("H");
    stored.Host.Model.SetWordWrap(true);
    stored.Lines()->SetTextStr(std::string(100, 'a') + "\r\nb");
    TMemoryStream stream;
    stream.WriteComponent(&stored);

    TLinesHolder read(nullptr);
    read.Lines()->SetTextStr("old\r\n");
    // Writing leaves the position at the end, so it is rewound before reading.
    stream.SetPosition(0);
    stream.ReadComponent(&read);
    EXPECT_EQ(Rows(read.Host.Model), (TRowImages{{std::string(100, 'a')}, {"b"}}));
    EXPECT_FALSE(read.Host.Model.UndoObj()->CanUndo());
}

}  // namespace
