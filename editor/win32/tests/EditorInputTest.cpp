// The editor under real input and against the real system: mouse selection and dragging, the
// clipboard shared with other programs, answers compared with the system's own edit control.
#include <gtest/gtest.h>

#include "framework/ui/WinApi.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorCaret.h"
#include "editor/EditorScreenStrings.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorStartup.h"
#include "editor/win32/tests/EditorTestForm.h"
#include "framework/ui/Application.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

void Key(WORD key, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    // SendInput only queues the event, so the messages are pumped until the key has been handled.
    SendInput(1, &input, sizeof(input));
    testkit::PumpUntilIdle();
}

// The clipboard's data under a format as bytes, or "<none>".
std::string ClipboardBytes(UINT format) {
    // A clipboard that cannot be opened gives "<closed>", which keeps it apart from a format that
    // is not there.
    if (!OpenClipboard(nullptr)) return "<closed>";
    std::string bytes = "<none>";
    if (HANDLE data = GetClipboardData(format)) {
        const char* memory = static_cast<const char*>(GlobalLock(data));
        // GlobalSize may be larger than what was asked for when the block was made, so callers cut
        // the result at the first zero. The handle belongs to the clipboard and is unlocked, not
        // freed.
        bytes.assign(memory, GlobalSize(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes;
}

// A drag whose press cannot pair with the last one into a double click.
void Drag(TControl* control, TPoint from, TPoint to) {
    // Waiting longer than the double-click time makes the next press count as a single click.
    Sleep(GetDoubleClickTime() + 20);
    testkit::Drag(control, from, to);
    testkit::PumpUntilIdle();
}

void Button(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // No position is given, so the button acts wherever the pointer is. The pointer has to be
    // moved first.
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
    testkit::PumpUntilIdle();
}

// A drag as a hand makes it: press, moves handled one by one, release; `key` (when given) is
// pressed before the release and let go after it. (The virtual display's pointer moves report no
// modifier keys, so a key pressed before the moves would be let go by them.)
void DragStepwise(TControl* control, TPoint from, TPoint to, WORD key = 0) {
    Sleep(GetDoubleClickTime() + 20);
    testkit::MoveMouse(control, from);
    testkit::PumpUntilIdle();
    Button(MOUSEEVENTF_LEFTDOWN);
    for (int step = 1; step <= 3; ++step) {
        // The pointer goes a third of the way at a time, and multiplying before dividing makes the
        // last step land exactly on the target: from 0 to 100 it passes 33 and 66, then 100.
        testkit::MoveMouse(control, {from.X + (to.X - from.X) * step / 3, from.Y + (to.Y - from.Y) * step / 3});
        testkit::PumpUntilIdle();
    }
    if (key) Key(key, true);
    Button(MOUSEEVENTF_LEFTUP);
    if (key) Key(key, false);
}

void PutRawText(const std::string& text) {
    // ASSERT_TRUE needs a function returning void, and a failure leaves this helper only, not the
    // test that called it.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // This drops the earlier formats too, so a box marker from a previous copy cannot survive
    // beside the new text.
    EmptyClipboard();
    // The clipboard takes movable global memory, and CF_TEXT needs the terminating zero, hence the
    // extra byte.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    // Once the clipboard has accepted the block it belongs to the system, so it is not freed here.
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

// Two editors on one shown form: `editor` has the focus and takes the mouse and keyboard input,
// while `other` is a second target for pasting and edit messages. Input goes through the system's
// queue, so the form must be in front.
class EditorInput : public ::testing::Test {
protected:
    std::unique_ptr<TEditorTestForm> form;
    TEditor* editor = nullptr;
    TEditor* other = nullptr;

    void SetUp() override {
        testkit::StartFramework();
        InitEditorUtilities();
        static bool registered = false;
        if (!registered) RegisterEditorTestForm();
        registered = true;
        form.reset(TCustomForm::Create<TEditorTestForm>(Application));
        other = form->Editor("Editor1");
        editor = form->Editor("Editor2");
        // A fatal failure in SetUp skips the test body, so no test runs with a null editor.
        // TearDown is still called.
        ASSERT_NE(editor, nullptr);
        // The two editors are placed one below the other without overlap, so a click meant for one
        // cannot reach the other.
        editor->SetBounds(8, 100, 360, 180);
        other->SetBounds(8, 8, 360, 80);
        form->Show();
        testkit::PumpUntilIdle();
        SetForegroundWindow(form->Handle());
        editor->SetFocus();
        testkit::PumpUntilIdle();
    }
    void TearDown() override {
        // The form and its editors are destroyed while the editor utilities are still there.
        form.reset();
        testkit::PumpUntilIdle();
        DoneEditorUtilities();
    }

    void Text(TEditor* e, const std::string& text) {
        e->Lines()->SetTextStr(text);
        testkit::PumpUntilIdle();
    }
    TPoint Cell(TEditor* e, int row, int col) const {
        // The point is one pixel inside the cell's left edge and halfway down the row, so a click
        // puts the caret at this column and is not rounded to the next. It depends on the scroll
        // position and must be worked out again after scrolling.
        return {e->LeftMargin() + (col - e->TopCol()) * e->ColWidth() + 1,
                e->TopMargin() + (row - e->TopRow()) * e->RowHeight() + e->RowHeight() / 2};
    }
    void Select(TEditor* e, int row, int col, int toRow, int toCol) {
        // InitSelection takes the caret's place as the start, so the caret has to be set before it
        // and moved after it.
        e->SetRowCol(row, col);
        e->InitSelection();
        e->SetRowCol(toRow, toCol);
        e->SetSelection();
    }
};

// Characters differ from cell to cell, so a selected string shows which cells it came from. The
// last row is short and has no line break.
const std::string Rows = "0123456789\r\nabcdefghij\r\nABCDEFGHIJ\r\nxy";

TEST_F(EditorInput, MouseSelectsLinesBoxesAndRows) {
    Text(editor, Rows);
    testkit::Click(editor, Cell(editor, 1, 3));
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->Row(), 1);
    EXPECT_EQ(editor->Col(), 3);
    EXPECT_FALSE(editor->Selected());
    // The end column is not included: from (0, 2) to (1, 5) gives the rest of row 0 and the five
    // characters before column 5.
    Drag(editor, Cell(editor, 0, 2), Cell(editor, 1, 5));
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->GetSelText(), "23456789\r\nabcde");
    // Shift+click extends the selection
    Key(VK_SHIFT, true);
    // The start of the drag stays at (0, 2) and only the end moves, to (2, 1), which adds one
    // character of row 2.
    testkit::Click(editor, Cell(editor, 2, 1));
    Key(VK_SHIFT, false);
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->GetSelText(), "23456789\r\nabcdefghij\r\nA");
    // a box
    editor->SetSelectionMode(smBox);
    // The box holds columns 2 and 3 of three rows. Each row in the result ends with a line break,
    // the last one included.
    Drag(editor, Cell(editor, 0, 2), Cell(editor, 2, 4));
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->GetSelText(), "23\r\ncd\r\nCD\r\n");
    editor->SetSelectionMode(smLine);
    // rows from the margin, downwards and upwards
    const int margin = editor->LeftMargin() - 2;
    // A drag inside the left margin takes whole rows with their line breaks, including the row
    // where it ends.
    Drag(editor, {margin, Cell(editor, 1, 0).Y}, {margin, Cell(editor, 2, 0).Y});
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->GetSelText(), "abcdefghij\r\nABCDEFGHIJ\r\n");
    // The same two rows are expected when the drag runs upwards.
    Drag(editor, {margin, Cell(editor, 2, 0).Y}, {margin, Cell(editor, 1, 0).Y});
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->GetSelText(), "abcdefghij\r\nABCDEFGHIJ\r\n");
}

TEST_F(EditorInput, LessThanHalfACellSelectsNothing) {
    Text(editor, Rows);
    const TPoint from = Cell(editor, 1, 3);
    // One pixel short of half a cell must still count as a click, while a whole cell in the second
    // drag must select.
    Drag(editor, from, {from.X + editor->ColWidth() / 2 - 1, from.Y});
    testkit::PumpUntilIdle();
    EXPECT_FALSE(editor->Selected());
    Drag(editor, from, {from.X + editor->ColWidth(), from.Y});
    testkit::PumpUntilIdle();
    EXPECT_TRUE(editor->Selected());
}

TEST_F(EditorInput, DraggingAboveAndBelowTheViewScrolls) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r\n";
    Text(editor, text);
    editor->SetTopRow(100);
    testkit::PumpUntilIdle();
    // The negative y is above the client area, so the view has to scroll up for the selection to
    // grow.
    Drag(editor, Cell(editor, 102, 2), {Cell(editor, 102, 2).X, -30});
    testkit::PumpUntilIdle();
    EXPECT_LT(editor->TopRow(), 100);
    // The row where the drag began stays as the end of the selection, while the start follows the
    // pointer above the old top row.
    EXPECT_EQ(editor->SelStr().EndRow, 102);
    EXPECT_LT(editor->SelStr().StartRow, 100);
    editor->CleanSelection();  // a press in the selection would drag it
    const int top = editor->TopRow();
    // The view has scrolled, so the starting cell is taken from the new top row. The target lies
    // 40 pixels below the client area.
    DragStepwise(editor, Cell(editor, top + 1, 2), {Cell(editor, top + 1, 2).X, editor->ClientHeight() + 40});
    testkit::PumpUntilIdle();
    EXPECT_GT(editor->TopRow(), top);
}

// Scroll messages carry only 16 bits of the thumb's position, so a view that relied on them could
// not get past row 65535. With 70000 rows the end of the bar lies beyond that.
TEST_F(EditorInput, TheVerticalThumbReachesPast65535Rows) {
    std::string text;
    text.reserve(70000 * 3);
    for (int i = 0; i < 70000; ++i) text += "r\r\n";
    editor->SetScrollStyle(TScrollStyle::ssVertical);
    Text(editor, text);
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof(bar);
    // The bar's rectangle comes in screen coordinates, and the client origin is taken off below,
    // because the drag expects points relative to the editor.
    ASSERT_TRUE(GetScrollBarInfo(editor->Handle(), OBJID_VSCROLL, &bar));
    POINT origin{0, 0};
    ClientToScreen(editor->Handle(), &origin);
    // the thumb, in client coordinates, dragged nearly to the bar's end
    const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2 - origin.x;
    // The thumb's two edges are measured from the top of the bar, so their middle is added to it.
    const int thumb = bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2 - origin.y;
    // The drag ends 2 pixels above the lower arrow button, so the pointer is still on the thumb's
    // track.
    const int end = bar.rcScrollBar.bottom - bar.dxyLineButton - 2 - origin.y;
    Drag(editor, {x, thumb}, {x, end});
    EXPECT_GT(editor->TopRow(), 65535);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    GetScrollInfo(editor->Handle(), SB_VERT, &info);
    EXPECT_EQ(info.nPos, editor->TopRow());
}

TEST_F(EditorInput, HoverCursorsFollowThePointer) {
    Text(editor, Rows);
    // Cells 0 to 4 of row 1 are selected, so (1, 2) lies inside the selection and (2, 2) in plain
    // text.
    Select(editor, 1, 0, 1, 5);
    testkit::MoveMouse(editor, {editor->LeftMargin() - 2, Cell(editor, 1, 0).Y});
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->CursorState(), mcLeftMargin);
    EXPECT_EQ(editor->Cursor(), editor->Caret()->Cursors()->LeftMarginCursor);
    testkit::MoveMouse(editor, Cell(editor, 1, 2));
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->CursorState(), mcInSel);
    testkit::MoveMouse(editor, Cell(editor, 2, 2));
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->CursorState(), mcClient);
    EXPECT_EQ(editor->Cursor(), editor->Caret()->Cursors()->DefaultCursor);
}

TEST_F(EditorInput, DragAndDropMovesCopiesAndRefuses) {
    // moved without Ctrl
    Text(editor, Rows);
    Select(editor, 1, 2, 1, 5);
    // The press lands inside the selected "cde", so it starts a move and not a new selection.
    // Dropping at (0, 3) puts the text before the 3 and takes it out of row 1.
    DragStepwise(editor, Cell(editor, 1, 3), Cell(editor, 0, 3));
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->Lines()->GetTextStr(), "012cde3456789\r\nabfghij\r\nABCDEFGHIJ\r\nxy");
    EXPECT_EQ(editor->SelDragState(), sdNone);
    // copied with Ctrl held
    Text(editor, Rows);
    Select(editor, 1, 2, 1, 5);
    // The drop point is the end of the last row, so "xy" becomes "xycde" and the source row keeps
    // its text.
    DragStepwise(editor, Cell(editor, 1, 3), Cell(editor, 3, 2), VK_CONTROL);
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->Lines()->GetTextStr(), "0123456789\r\nabcdefghij\r\nABCDEFGHIJ\r\nxycde");
    // dropped inside the selection or outside the window: nothing moves
    for (const TPoint to : {Cell(editor, 1, 4), TPoint{-40, Cell(editor, 0, 0).Y}}) {
        Text(editor, Rows);
        Select(editor, 1, 2, 1, 5);
        // One target is inside the selection, the other 40 pixels left of the client area. In both
        // cases the text stays, the selection is dropped and the drag state returns to none.
        DragStepwise(editor, Cell(editor, 1, 2), to);
        testkit::PumpUntilIdle();
        EXPECT_EQ(editor->Lines()->GetTextStr(), Rows);
        EXPECT_FALSE(editor->Selected());
        EXPECT_EQ(editor->SelDragState(), sdNone);
    }
}

TEST_F(EditorInput, EscapeCancelsADrag) {
    Text(editor, Rows);
    Select(editor, 1, 2, 1, 5);
    const TPoint from = Cell(editor, 1, 3), to = Cell(editor, 0, 3);
    testkit::MoveMouse(editor, from);
    // Press and release are sent separately here, because Escape has to come while the button is
    // still down, which the drag helpers do not allow.
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &press, sizeof(press));
    testkit::PumpUntilIdle();
    testkit::MoveMouse(editor, to);
    testkit::PumpUntilIdle();
    // This shows that a drag was really under way, so the state after Escape means something.
    EXPECT_EQ(editor->SelDragState(), sdDragging);
    Key(VK_ESCAPE, true);
    Key(VK_ESCAPE, false);
    EXPECT_EQ(editor->SelDragState(), sdNone);
    // The button comes up over another row after the cancel, and this late release must not drop
    // the text there.
    press.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &press, sizeof(press));
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->Lines()->GetTextStr(), Rows);
    EXPECT_FALSE(editor->Selected());
}

TEST_F(EditorInput, BoxesTravelThroughTheSystemClipboard) {
    Text(editor, Rows);
    editor->SetSelectionMode(smBox);
    Select(editor, 0, 2, 1, 4);
    editor->CopyToClipboard();
    // both formats, the same bytes with the terminating zero
    const std::string text = ClipboardBytes(CF_TEXT);
    // The text is cut just after its first zero, since the block may be longer. Without a zero,
    // npos + 1 wraps to 0, the result is empty and the comparison fails.
    EXPECT_EQ(text.substr(0, text.find('\0') + 1), std::string("23\r\ncd\r\n") + '\0');
    const std::string box = ClipboardBytes(CF_BOXTEXT);
    EXPECT_EQ(box.substr(0, box.find('\0') + 1), std::string("23\r\ncd\r\n") + '\0');
    EXPECT_TRUE(editor->Clipboard().HasBox());
    // another editor pastes it back as a box at its caret column
    Text(other, "first line\r\nsecond line\r\n");
    other->SetRowCol(0, 5);
    SendMessageA(other->Handle(), WM_PASTE, 0, 0);
    // Each row of the box goes in at column 5 of its own line: "first" + "23" + " line" and
    // "secon" + "cd" + "d line".
    EXPECT_EQ(other->Lines()->GetTextStr(), "first23 line\r\nseconcdd line\r\n");
    // text put there by another program carries no box marker: it pastes as text, also in box mode
    PutRawText("plain\r\ntext");
    EXPECT_TRUE(editor->Clipboard().HasText());
    EXPECT_FALSE(editor->Clipboard().HasBox());
    EXPECT_EQ(editor->Clipboard().Text(), "plain\r\ntext");
    Text(other, "ab");
    other->SetSelectionMode(smBox);
    other->SetRowCol(0, 1);
    SendMessageA(other->Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(other->Lines()->GetTextStr(), "aplain\r\ntextb");
    // A paste into a read-only editor leaves the text as it was.
    other->SetReadOnly(true);
    SendMessageA(other->Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(other->Lines()->GetTextStr(), "aplain\r\ntextb");
}

TEST_F(EditorInput, ClipboardMessages) {
    Text(editor, Rows);
    PutRawText("before");
    SendMessageA(editor->Handle(), WM_COPY, 0, 0);  // nothing selected: an empty text
    EXPECT_EQ(editor->Clipboard().Text(), "");
    Select(editor, 0, 0, 0, 3);
    SendMessageA(editor->Handle(), WM_COPY, 0, 0);
    EXPECT_EQ(editor->Clipboard().Text(), "012");
    editor->SetReadOnly(true);
    SendMessageA(editor->Handle(), WM_CUT, 0, 0);
    // On read-only text a cut leaves the lines alone, yet the "012" copied before is no longer on
    // the clipboard.
    EXPECT_EQ(editor->Clipboard().Text(), "");
    SendMessageA(editor->Handle(), WM_CLEAR, 0, 0);
    EXPECT_EQ(editor->Lines()->GetTextStr(), Rows);
    editor->SetReadOnly(false);
    // The selection is made anew before each change, first for the cut and then for the clear.
    Select(editor, 0, 0, 0, 3);
    SendMessageA(editor->Handle(), WM_CUT, 0, 0);
    EXPECT_EQ(editor->Clipboard().Text(), "012");
    EXPECT_EQ(editor->Lines()->Strings(0), "3456789");
    Select(editor, 0, 0, 0, 2);
    // WM_CLEAR deletes the selected "34" from what the cut left, giving "56789".
    SendMessageA(editor->Handle(), WM_CLEAR, 0, 0);
    EXPECT_EQ(editor->Lines()->Strings(0), "56789");
}

// Answers of the editor and of the system's multi-line edit control, given the same text.
TEST_F(EditorInput, EditMessagesAnswerAsTheSystemsEditControl) {
    // The system control is a child without WS_VISIBLE, so it answers messages but does not show
    // on the form.
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 300, 100,
                                form->Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    for (const std::string& text : {std::string("ab\r\ncd"), std::string("first\r\n\r\nthird line\r\n"),
                                   std::string("x"), std::string("one\r\ntwo\r\n\r\n")}) {
        SetWindowTextA(edit, text.c_str());
        SetWindowTextA(editor->Handle(), text.c_str());
        // Sends one message to both windows and expects equal results. The system's answer is the
        // reference, so no expected values are written down.
        const auto both = [&](UINT message, WPARAM w, LPARAM l) {
            const LRESULT system = SendMessageA(edit, message, w, l);
            const LRESULT ours = SendMessageA(editor->Handle(), message, w, l);
            EXPECT_EQ(ours, system) << "message " << message << " (" << w << ", " << l << ") on \"" << text << "\"";
        };
        const bool finalBreak = text.size() >= 2 && text.substr(text.size() - 2) == "\r\n";
        // The line counts are compared only for texts that do not end in a line break.
        if (!finalBreak) both(EM_GETLINECOUNT, 0, 0);
        both(WM_GETTEXTLENGTH, 0, 0);
        const int lines = static_cast<int>(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0));
        for (int line = 0; line < lines; ++line) {
            both(EM_LINEINDEX, line, 0);
            // EM_GETLINE reads the buffer's size from its first word, here 31 of the 32 bytes. The
            // copied line has no terminating zero of its own, so only the n returned characters
            // are compared.
            char ours[32] = {}, system[32] = {};
            *reinterpret_cast<WORD*>(ours) = *reinterpret_cast<WORD*>(system) = 31;
            const LRESULT n = SendMessageA(edit, EM_GETLINE, line, reinterpret_cast<LPARAM>(system));
            EXPECT_EQ(SendMessageA(editor->Handle(), EM_GETLINE, line, reinterpret_cast<LPARAM>(ours)), n);
            EXPECT_EQ(std::string(ours, n), std::string(system, n));
        }
        // The loop includes the offset just past the last character, where a caret can stand.
        for (int offset = 0; offset <= static_cast<int>(text.size()); ++offset) {
            both(EM_LINEFROMCHAR, offset, 0);
            both(EM_LINELENGTH, offset, 0);
        }
        // A forward range, a reversed one, the whole text and an empty one at the start. On "x"
        // the first two also reach past the end of the text.
        for (const auto& [from, to] : std::vector<std::pair<int, int>>{{1, 2}, {5, 2}, {0, -1}, {0, 0}}) {
            SendMessageA(edit, EM_SETSEL, from, to);
            SendMessageA(editor->Handle(), EM_SETSEL, from, to);
            DWORD s1 = 0, e1 = 0, s2 = 0, e2 = 0;
            SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s1), reinterpret_cast<LPARAM>(&e1));
            const LRESULT packed = SendMessageA(editor->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&s2),
                                                reinterpret_cast<LPARAM>(&e2));
            EXPECT_EQ(s2, s1) << from << "," << to << " on \"" << text << "\"";
            EXPECT_EQ(e2, e1) << from << "," << to << " on \"" << text << "\"";
            // Besides filling both variables, EM_GETSEL returns the start in the low word and the
            // end in the high word.
            EXPECT_EQ(packed, static_cast<LRESULT>(MAKELONG(s2, e2)));
        }
    }
    DestroyWindow(edit);
}

TEST_F(EditorInput, EditMessagesOnWrappedTabbedText) {
    // 25 bytes wrapped at 20: two lines for the edit-control messages; the tab takes four cells
    SetWindowTextA(other->Handle(), "abcdefghijklmnopqrstuvwxy\r\n\tz");
    const HWND h = other->Handle();
    EXPECT_EQ(SendMessageA(h, EM_GETLINECOUNT, 0, 0), 3);
    // The first text line is split into bytes 0 to 19 and 20 to 24. Its line break takes 25 and
    // 26, so the next line starts at 27.
    EXPECT_EQ(SendMessageA(h, EM_LINEINDEX, 1, 0), 20);
    EXPECT_EQ(SendMessageA(h, EM_LINEINDEX, 2, 0), 27);
    EXPECT_EQ(SendMessageA(h, EM_LINEFROMCHAR, 26, 0), 1);
    const LRESULT pos = SendMessageA(h, EM_POSFROMCHAR, 28, 0);
    // Each coordinate is a signed 16-bit half of the result, so the words are cast to short.
    EXPECT_EQ(static_cast<short>(LOWORD(pos)), other->LeftMargin() + 4 * other->ColWidth());
    EXPECT_EQ(static_cast<short>(HIWORD(pos)), other->TopMargin() + 2 * other->RowHeight());
    // The way back gives the character offset in the low word and the line in the high word. A
    // point far to the right of the text gives -1.
    EXPECT_EQ(SendMessageA(h, EM_CHARFROMPOS, 0, pos), MAKELONG(28, 2));
    EXPECT_EQ(SendMessageA(h, EM_CHARFROMPOS, 0, MAKELPARAM(5000, 5)), -1);
    // read-only: changing messages are ignored
    other->SetModified(false);
    SendMessageA(h, EM_SETREADONLY, TRUE, 0);
    SendMessageA(h, EM_SETMODIFY, TRUE, 0);
    EXPECT_EQ(SendMessageA(h, EM_GETMODIFY, 0, 0), FALSE);
    // Lines()->Add changes the text despite read-only and records an undo step. EM_CANUNDO denies
    // it until read-only is lifted, then reports it.
    other->Lines()->Add("an edit to undo");
    EXPECT_EQ(SendMessageA(h, EM_CANUNDO, 0, 0), FALSE);
    EXPECT_EQ(SendMessageA(h, EM_UNDO, 0, 0), 0);
    SendMessageA(h, EM_SETREADONLY, FALSE, 0);
    EXPECT_EQ(SendMessageA(h, EM_CANUNDO, 0, 0), TRUE);
    SendMessageA(h, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_EQ(SendMessageA(h, EM_CANUNDO, 0, 0), FALSE);
    other->SetTopRow(1);
    EXPECT_EQ(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    // a replacement is one undoable edit; a null text changes nothing
    SetWindowTextA(h, "abc");
    SendMessageA(h, EM_SETSEL, 1, 2);
    // The selection from 1 to 2 holds the b, which "XY" replaces. One undo brings "abc" back.
    SendMessageA(h, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("XY"));
    EXPECT_EQ(testkit::WindowText(h), "aXYc");
    SendMessageA(h, EM_REPLACESEL, FALSE, 0);
    EXPECT_EQ(testkit::WindowText(h), "aXYc");
    EXPECT_EQ(SendMessageA(h, EM_UNDO, 0, 0), 1);
    EXPECT_EQ(testkit::WindowText(h), "abc");
}

TEST_F(EditorInput, ScrollCaretBringsTheCaretToAThirdOfTheView) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "row\r\n";
    Text(editor, text);
    editor->SetRowCol(50, 0);
    // The view is reset after the caret is placed, so that row 50 is out of sight when the message
    // arrives.
    editor->SetTopRow(0);
    SendMessageA(editor->Handle(), EM_SCROLLCARET, 0, 0);
    // With 12 visible rows the top row would be 50 - 4 = 46, leaving four rows above the caret's
    // row.
    EXPECT_EQ(editor->TopRow(), 50 - editor->VisibleRowCount() / 3);
    SendMessageA(editor->Handle(), EM_SCROLLCARET, 0, 0);  // in sight: nothing moves
    EXPECT_EQ(editor->TopRow(), 50 - editor->VisibleRowCount() / 3);
}

}  // namespace
