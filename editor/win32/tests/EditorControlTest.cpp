// The editing control in a real window on a form read from a stored description: its stored
// properties, construction, focus, the input filter while the button is held, the system caret,
// scroll bars, the composition window and the window-text messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorScreenStrings.h"
#include "editor/win32/Editor.h"
#include "editor/win32/tests/EditorFormFixture.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/ui/Application.h"
#include "framework/ui/ImeComposition.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

// Records where the composition window was asked to go instead of asking an input method, which
// the virtual display does not have.
class TRecordingComposition : public TImeCompositionWindow {
public:
    // Kept in the order of the requests, so back() is the latest position.
    std::vector<POINT> Points;
    std::string FontName;
    void SetCompositionWindow(HWND, POINT at, const LOGFONTA& font) override {
        Points.push_back(at);
        FontName = font.lfFaceName;
    }
};

class EditorControl : public EditorFormFixture {
protected:
    TRecordingComposition composition;

    void SetUp() override {
        MakeForm("Editor1", &composition);
        // A fatal failure in SetUp keeps the test body from running with a null editor.
        ASSERT_NE(editor, nullptr);
        ShowForm(false);
    }

    std::string Streamed(TComponent* component) {
        TMemoryStream binary, text;
        binary.WriteComponent(component);
        // Writing leaves the position at the end, so the stream is rewound before the conversion
        // reads it.
        binary.SetPosition(0);
        ObjectBinaryToText(binary, text);
        return std::string(static_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.Size()));
    }
};

// Checks the loaded state first, then streams the whole form and searches the text for the
// properties that must and must not be written.
TEST_F(EditorControl, StoredDescriptionIsReadAndWrittenBack) {
    EXPECT_EQ(editor->Lines()->Count(), 3);
    EXPECT_EQ(editor->Lines()->Strings(1), "\x82\x51\x8d\x73\x96\xda");
    EXPECT_TRUE(editor->WordWrap());
    EXPECT_GT(editor->ListCount(), 3);  // the long line is wrapped after loading
    EXPECT_EQ(editor->ListRow(2), raWrapped);
    EXPECT_FALSE(editor->Caret()->FreeCaret);
    EXPECT_EQ(editor->Caret()->TabSpaceCount(), 4);
    EXPECT_TRUE(editor->Leftbar()->Visible());
    EXPECT_FALSE(editor->Modified());
    EXPECT_EQ(editor->DragCursor(), crHandPoint);
    EXPECT_EQ(editor->DragKind(), TDragKind::dkDock);
    // The properties have to reach the real window as well, so its style bits are read from the
    // system.
    const LONG style = GetWindowLongA(editor->Handle(), GWL_STYLE);
    EXPECT_TRUE((style & WS_VSCROLL) && (style & WS_HSCROLL));
    EXPECT_TRUE(GetWindowLongA(editor->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);

    // The form is streamed, so that event handlers are written by name.
    const std::string all = Streamed(form.get());
    const std::size_t first = all.find("object Editor1"), second = all.find("object Editor2");
    ASSERT_TRUE(first != std::string::npos && second != std::string::npos);
    // Cuts out the first editor's part, which ends where the second begins; otherwise a property
    // of Editor2 could satisfy or break the checks below.
    const std::string text = all.substr(first, second - first);
    for (const char* written : {"ReadOnly = False", "WordWrap = True", "WantReturns = True", "WantTabs = True",
                                "ScrollBars = ssBoth", "HitStyle = hsSelect", "UndoListMax = 64",
                                "Caret.FreeCaret = False", "WrapOption.WrapByte = 20", "Leftbar.Visible = True",
                                "OnChange = Editor1Change", "OnCaretMoved = Editor1CaretMoved", "Lines.Strings = (",
                                "DragCursor = crHandPoint", "DragKind = dkDock"})
        EXPECT_NE(text.find(written), std::string::npos) << written << "\n" << text;
    for (const char* absent : {"BorderStyle", "\n  Color", "ImeMode", "TabStop", "DragMode"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

// The editor is made in code, without a stored description, so these values come from construction
// alone. Stored forms may override them: the fixture's editor has a tab width of 4, not the 8 seen
// here.
TEST_F(EditorControl, ConstructionValues) {
    std::unique_ptr<TEditor> fresh(new TEditor(nullptr));
    EXPECT_EQ(fresh->Width(), 185);
    EXPECT_EQ(fresh->Height(), 89);
    EXPECT_EQ(fresh->BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_EQ(fresh->Cursor(), crIBeam);
    EXPECT_EQ(fresh->Color(), clWhite);
    EXPECT_FALSE(fresh->ParentColor());
    EXPECT_EQ(fresh->Font()->Name(), "FixedSys");
    EXPECT_EQ(fresh->Font()->Color(), clBlack);
    EXPECT_TRUE(fresh->TabStop());
    EXPECT_TRUE(fresh->WantReturns && fresh->WantTabs);
    EXPECT_EQ(fresh->Caret()->TabSpaceCount(), 8);
    EXPECT_EQ(fresh->ListCount(), 0);
    EXPECT_EQ(fresh->UndoListMax(), 64);
    // The window needs a parent before its handle can be asked for; the scroll style set
    // afterwards must still show in the window's style.
    fresh->SetParent(form.get());
    fresh->SetScrollStyle(TScrollStyle::ssVertical);
    testkit::PumpUntilIdle();
    EXPECT_TRUE(GetWindowLongA(fresh->Handle(), GWL_STYLE) & WS_VSCROLL);
}

TEST_F(EditorControl, ClickFocusesAndPlacesTheSystemCaret) {
    TEditor* other = form->Editor("Editor2");
    // Focus goes elsewhere first, so that the click has something to change.
    other->SetFocus();
    testkit::PumpUntilIdle();
    ASSERT_FALSE(editor->Focused());
    // Drops the positions recorded during setup, so the later checks see only those from this
    // click on.
    composition.Points.clear();
    // The extra pixel puts the click inside the fourth column's cell rather than on its edge.
    testkit::Click(editor, {editor->LeftMargin() + 3 * editor->ColWidth() + 1, editor->TopMargin() + 1});
    testkit::PumpUntilIdle();
    EXPECT_TRUE(editor->Focused());
    editor->SetRowCol(1, 2);
    testkit::PumpUntilIdle();
    POINT caret{};
    // The system answers in client coordinates, the same ones the margins and cell sizes are
    // measured in.
    GetCaretPos(&caret);
    // Rows and columns count from 0: row 1, column 2 lies one row height below the top margin and
    // two column widths right of the left one.
    const int x = editor->LeftMargin() + 2 * editor->ColWidth(), y = editor->TopMargin() + editor->RowHeight();
    EXPECT_EQ(caret.x, x);
    EXPECT_EQ(caret.y, y);
    ASSERT_FALSE(composition.Points.empty());
    // The composition window must follow the caret and use the editor's font, so that text being
    // composed appears where it will be inserted.
    EXPECT_EQ(composition.Points.back().x, x);
    EXPECT_EQ(composition.Points.back().y, y);
    EXPECT_EQ(composition.FontName, editor->Font()->Name());
}

TEST_F(EditorControl, CharactersWaitWhileTheButtonIsHeld) {
    editor->SetFocus();
    testkit::PumpUntilIdle();
    const int before = form->KeyPresses;
    const LPARAM at = MAKELPARAM(editor->LeftMargin() + 2, editor->TopMargin() + 2);
    // The button message is sent straight to the window, while the characters are posted and so
    // pass through the message loop, as real typing does.
    SendMessageA(editor->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    testkit::PostChars(editor->Handle(), "ab");
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->KeyPresses, before);
    SendMessageA(editor->Handle(), WM_LBUTTONUP, 0, at);
    testkit::PostChars(editor->Handle(), "c");
    testkit::PumpUntilIdle();
    // Exactly one more: "c" gets through, and the two characters typed during the hold do not turn
    // up late as key presses.
    EXPECT_EQ(form->KeyPresses, before + 1);
}

TEST_F(EditorControl, ScrollBarsFollowTheView) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "row\r\n";
    SetWindowTextA(editor->Handle(), text.c_str());
    testkit::PumpUntilIdle();
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(editor->Handle(), SB_VERT, &info);
    // With nPage equal to the visible rows, the highest position a bar allows is nMax - nPage + 1,
    // here the row count. For 100 rows and 20 visible, nMax is 119 and the highest position 100.
    EXPECT_EQ(info.nMax, editor->ListCount() + editor->VisibleRowCount() - 1);
    EXPECT_EQ(static_cast<int>(info.nPage), editor->VisibleRowCount());
    editor->SetTopRow(40);
    // Read without pumping messages, so SetTopRow itself has to move the bar.
    GetScrollInfo(editor->Handle(), SB_VERT, &info);
    EXPECT_EQ(info.nPos, 40);
    GetScrollInfo(editor->Handle(), SB_HORZ, &info);
    // The horizontal range depends on the window's width and not on the text: 80 visible columns
    // give 1040.
    EXPECT_EQ(info.nMax, editor->VisibleColCount() / 2 + 1000);
}

// Setting a bar repaints it; typing within a row must leave the bars alone.
TEST_F(EditorControl, ABarIsSetAgainOnlyWhenAnEditChangesIt) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "row\r\n";
    SetWindowTextA(editor->Handle(), text.c_str());
    testkit::PumpUntilIdle();
    const HWND window = editor->Handle();
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetScrollBarInfo(window, OBJID_VSCROLL, &bar));
    // The bar's rectangle is in screen coordinates, but a window DC starts at the window's corner,
    // so the frame's left and top are subtracted from the mark.
    RECT frame{};
    GetWindowRect(window, &frame);
    // A pixel of the track below the thumb, marked in a colour the system never draws bars in.
    const POINT mark{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2 - frame.left,
                     bar.rcScrollBar.bottom - GetSystemMetrics(SM_CYVSCROLL) - 3 - frame.top};
    constexpr COLORREF marker = RGB(255, 0, 255);
    const auto marked = [&] {
        HDC dc = GetWindowDC(window);
        const COLORREF shown = GetPixel(dc, mark.x, mark.y);
        ReleaseDC(window, dc);
        return shown == marker;
    };
    HDC dc = GetWindowDC(window);
    SetPixel(dc, mark.x, mark.y, marker);
    ReleaseDC(window, dc);
    // Proves that the mark can be read back before any typing; without this a later missing mark
    // would say nothing about repainting.
    ASSERT_TRUE(marked());

    testkit::PostChars(window, "ab");
    testkit::PumpUntilIdle();
    // The text went in at the start of the first row, and the number of rows stayed the same, so
    // the bar's range did too.
    EXPECT_EQ(editor->Lines()->Strings(0), "abrow");
    EXPECT_TRUE(marked()) << "typing within a row repainted the bar";

    // Splitting the row adds one, which changes nMax; setting the bar again paints over the mark.
    testkit::PostChars(window, "\r");
    testkit::PumpUntilIdle();
    EXPECT_FALSE(marked()) << "a new row leaves the bar as it was";
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(window, SB_VERT, &info);
    EXPECT_EQ(info.nMax, editor->ListCount() + editor->VisibleRowCount() - 1);
}

TEST_F(EditorControl, WindowTextIsTheDocument) {
    const int changes = form->Changes;
    SetWindowTextA(editor->Handle(), "ab\r\ncd");
    EXPECT_EQ(testkit::WindowText(editor->Handle()), "ab\r\ncd");
    // The line break counts as two characters: 2 + 2 + 2.
    EXPECT_EQ(GetWindowTextLengthA(editor->Handle()), 6);
    EXPECT_EQ(editor->ListCount(), 2);
    // A new whole text is not an edit of the old one.
    EXPECT_EQ(form->Changes, changes);
    EXPECT_FALSE(editor->Modified());
    char buffer[8] = "xxxxxxx";
    // With room for 0 characters nothing may be written, not even a terminator, so the first byte
    // stays 'x'.
    EXPECT_EQ(SendMessageA(editor->Handle(), WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 0);
    EXPECT_EQ(buffer[0], 'x');
    // The size given includes the terminator, so 4 leaves room for three characters and the cut
    // falls between CR and LF.
    EXPECT_EQ(SendMessageA(editor->Handle(), WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buffer)), 3);
    EXPECT_STREQ(buffer, "ab\r");
    // A null text pointer empties the document.
    SendMessageA(editor->Handle(), WM_SETTEXT, 0, 0);
    EXPECT_EQ(GetWindowTextLengthA(editor->Handle()), 0);
    editor->SetReadOnly(true);
    // Read-only also refuses text from the window message, so the document stays empty.
    SetWindowTextA(editor->Handle(), "refused");
    EXPECT_EQ(GetWindowTextLengthA(editor->Handle()), 0);

    // A caption given before the window exists enters through the same message.
    std::unique_ptr<TEditor> titled(new TEditor(nullptr));
    titled->SetText("from caption");
    titled->SetParent(form.get());
    testkit::PumpUntilIdle();
    EXPECT_EQ(titled->Lines()->GetTextStr(), "from caption");
}

TEST_F(EditorControl, CaretMovesAndEditsAreCountedApart) {
    const int moves = form->CaretMoves, changes = form->Changes;
    editor->SetRowCol(0, 3);
    editor->SetRowCol(1, 0);
    // At least one report per move; more are allowed, whereas edits below are counted exactly.
    EXPECT_GE(form->CaretMoves, moves + 2);
    EXPECT_EQ(form->Changes, changes);
    // An edit made through Lines, not by typing, still counts as one change.
    editor->Lines()->Add("added");
    EXPECT_EQ(form->Changes, changes + 1);
}

TEST_F(EditorControl, TwoEditorsShareOneDocument) {
    TEditor* second = form->Editor("Editor2");
    // From here both controls work on one document, so a line added through either shows in both.
    second->ExchangeList(editor);
    testkit::PumpUntilIdle();
    EXPECT_EQ(testkit::WindowText(second->Handle()), testkit::WindowText(editor->Handle()));
    second->Lines()->Add("typed in the second");
    EXPECT_EQ(editor->Lines()->Strings(editor->Lines()->Count() - 1), "typed in the second");
    // The fixture's pointer dangles from here on, so the remaining checks use only the second
    // editor.
    delete editor;  // the form's first editor goes; the text stays with the second
    testkit::PumpUntilIdle();
    // The three stored lines and the added one survive, and the deleted editor must have left the
    // client list.
    EXPECT_EQ(second->Lines()->Count(), 4);
    EXPECT_EQ(second->ScreenStrings().ClientCount(), 1);
}

}  // namespace
