// The editor's own context menu, opened by a real right click and read back from the system's
// menu while it shows: captions with shortcuts, enabled and checked states.
#include <gtest/gtest.h>

#include "framework/ui/WinApi.h"

#include <memory>
#include <string>
#include <vector>

#include "editor/EditorScreenStrings.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorPopupMenu.h"
#include "editor/win32/EditorStartup.h"
#include "editor/win32/tests/EditorFormFixture.h"
#include "framework/ui/Form.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

struct TShownItem {
    std::string Text;
    bool Enabled = false, Checked = false;
};

// What the open menu showed, read by a timer that then closes it.
std::vector<TShownItem> Shown;
std::vector<TShownItem> ShownMarks;
// The timer procedure gets no pointer from whoever starts it, so RightClick leaves the menu's
// handle here before it sets the timer.
HMENU OpenMenu = nullptr;

// Walks the rows by position, which reaches separators too. GetMenuItemCount gives -1 for a handle
// that is no menu, so the loop does not run and the list comes back empty. Texts are cut at 127
// characters.
std::vector<TShownItem> ReadMenu(HMENU menu) {
    std::vector<TShownItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        // For a row that opens a submenu the high byte holds that submenu's item count. The flags
        // tested below sit in the low byte, so one test serves both kinds of row.
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        items.push_back({text, (state & (MF_GRAYED | MF_DISABLED)) == 0, (state & MF_CHECKED) != 0});
    }
    return items;
}

// Runs inside the loop the system keeps while a menu is open, which still dispatches timer
// messages. The timer is killed first so that it fires once. EndMenu comes last because the rows
// are to be read while the menu shows; it also lets the click that opened the menu finish.
void CALLBACK ReadAndClose(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    Shown = ReadMenu(OpenMenu);
    ShownMarks = ReadMenu(GetSubMenu(OpenMenu, 0));
    EndMenu();
}

class EditorContextMenu : public PlainEditorFormFixture {
protected:
    TEditor* editor = nullptr;

    void SetUp() override {
        PlainEditorFormFixture::SetUp();
        form->SetBounds(10, 10, 400, 200);
        editor = AddEditor(0, 0, 380, 160);
        ShowPlainForm();
        SetForegroundWindow(form->Handle());
        testkit::PumpUntilIdle();
    }

    // The timer must be set before the click, because handling the click stays in the menu's loop
    // until the menu closes. With no window given, SetTimer ignores the 0 and makes a new id,
    // which ReadAndClose receives. A failed ASSERT leaves this helper but not the calling test; if
    // the menu did not open, Shown is empty and the caller's size check ends the test.
    void RightClick() {
        auto* menu = dynamic_cast<TEditorPopupMenu*>(editor->PopupMenu());
        ASSERT_NE(menu, nullptr);
        OpenMenu = menu->Handle();
        Shown.clear();
        SetTimer(nullptr, 0, 300, &ReadAndClose);
        testkit::Click(editor, {editor->LeftMargin() + 40, editor->TopMargin() + 4}, TMouseButton::mbRight);
        testkit::PumpUntilIdle();
        ASSERT_FALSE(Shown.empty()) << "the menu did not open";
    }
    // Top-level rows as "caption<TAB>shortcut enabled checked".
    static std::string Row(const TShownItem& item) {
        return item.Text + (item.Enabled ? " on" : " off") + (item.Checked ? " checked" : "");
    }
};

// GetMenuStringA returns captions in the ANSI code page, so they are compared as raw bytes. The
// ampersand before the access key is part of the text read back.
const char* const Undo = "\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)";
const char* const Redo = "\x82\xe2\x82\xe8\x92\xbc\x82\xb5(&R)";
const char* const Cut = "\x90\xd8\x82\xe8\x8e\xe6\x82\xe8(&T)";
const char* const Copy = "\x83R\x83s\x81[(&C)";
const char* const Paste = "\x93\x5c\x82\xe8\x95t\x82\xaf(&P)";
const char* const BoxPaste = "Box\x93\x5c\x82\xe8\x95t\x82\xaf(&B)";
const char* const Delete = "\x8d\xed\x8f\x9c(&D)";
const char* const SelAll = "\x82\xb7\x82\xd7\x82\xc4\x91I\x91\xf0(&A)";
const char* const SelMode = "Box\x91I\x91\xf0\x83\x82\x81[\x83h(&K)";

std::string WithKey(const std::string& caption, const std::string& key) { return caption + "\t" + key; }

TEST_F(EditorContextMenu, AWritableEditorWithASelection) {
    editor->Lines()->SetTextStr("first\r\nsecond\r\n");
    editor->PutRowMark(1, rm3);
    editor->Lines()->Add("third");  // something to undo
    // InitSelection fixes one end at the caret and SetSelection takes the caret's new place as the
    // other, so columns 0 to 3 of the first row, "fir", are selected. Cut, Copy and Delete are
    // expected on because of it.
    editor->SetRowCol(0, 0);
    editor->InitSelection();
    editor->SetRowCol(0, 3);
    editor->SetSelection();
    editor->SetSelectionMode(smBox);
    editor->Clipboard().SetText("on the clipboard");
    RightClick();
    // Separators count as rows: eleven items and four separators.
    ASSERT_EQ(Shown.size(), 15u);
    const std::vector<std::string> expected = {
        "\x83}\x81[\x83N\x90\xdd\x92\xe8 on",
        "-",
        "\x83}\x81[\x83N\x83W\x83\x83\x83\x93\x83v on",
        WithKey(Undo, "Ctrl+Z") + " on",
        WithKey(Redo, "Ctrl+A") + " off",
        "-",
        WithKey(Cut, "Ctrl+X") + " on",
        WithKey(Copy, "Ctrl+C") + " on",
        WithKey(Paste, "Ctrl+V") + " on",
        WithKey(BoxPaste, "Ctrl+B") + " on",
        std::string(Delete) + " on",
        "-",
        std::string(SelAll) + " on",
        "-",
        WithKey(SelMode, "Ctrl+K") + " on checked",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A separator may read back with either text, and its state is not compared.
        if (expected[i] == "-") EXPECT_TRUE(Shown[i].Text.empty() || Shown[i].Text == "-") << i;
        else EXPECT_EQ(Row(Shown[i]), expected[i]) << i;
    }
    ASSERT_EQ(ShownMarks.size(), 10u);
    // Row 3, for example, must read "3", a tab, "Shift+Ctrl+3 on checked". Mark 3 sits in row 1
    // while the caret is in row 0, so the check does not depend on the caret's row.
    for (int n = 0; n < 10; ++n) {
        const std::string digit(1, static_cast<char>('0' + n));
        EXPECT_EQ(Row(ShownMarks[n]), "" + digit + "\tShift+Ctrl+" + digit + " on" + (n == 3 ? " checked" : ""));
    }
}

// The selection, the added line and the clipboard text are there so that Cut, Delete, Undo and the
// two paste rows have something to work on: they are off because of the read-only state. Redo
// would be off anyway, as nothing was undone.
TEST_F(EditorContextMenu, AReadOnlyEditorOffersOnlyWhatLeavesTheTextAlone) {
    editor->Lines()->SetTextStr("first\r\nsecond\r\n");
    editor->Lines()->Add("third");
    editor->SetRowCol(0, 0);
    editor->InitSelection();
    editor->SetRowCol(0, 3);
    editor->SetSelection();
    editor->Clipboard().SetText("on the clipboard");
    editor->SetReadOnly(true);
    RightClick();
    ASSERT_EQ(Shown.size(), 15u);
    // Indexes into the same fifteen rows as in the test above: 3 and 4 are Undo and Redo, 6 is
    // Cut, 8 and 9 the two pastes, 10 Delete.
    for (const std::size_t off : {3u, 4u, 6u, 8u, 9u, 10u}) EXPECT_FALSE(Shown[off].Enabled) << off;
    for (const std::size_t on : {0u, 2u, 7u, 12u, 14u}) EXPECT_TRUE(Shown[on].Enabled) << on;
}

// Clicks the item objects directly, with no menu on the screen. The steps build on each other:
// Copy and Delete use what SelAll selected, and Undo must bring the deleted text back in one step
// for the box paste at the end.
TEST_F(EditorContextMenu, ItemsActOnTheEditor) {
    editor->Lines()->SetTextStr("first\r\nsecond\r\nthird\r\n");
    auto* menu = dynamic_cast<TEditorPopupMenu*>(editor->PopupMenu());
    ASSERT_NE(menu, nullptr);
    // before it first opens, the clipboard and undo items are off
    EXPECT_FALSE(menu->UndoItem()->Enabled());
    EXPECT_FALSE(menu->PasteItem()->Enabled());
    // as when the menu opens: the states first, then the item chosen
    const auto choose = [menu](TMenuItem* item) {
        menu->SetMenu(menu);
        item->Click();
    };
    editor->SetRowCol(1, 0);
    choose(menu->MarkSetMenu()->Items(3));
    EXPECT_TRUE(editor->GetListRowMarks(1).Contains(rm3));
    choose(menu->MarkSetMenu()->Items(3));  // the same mark on the same row again clears it
    EXPECT_FALSE(editor->GetListRowMarks(1).Contains(rm3));
    editor->SetRowCol(0, 0);
    choose(menu->MarkJumpMenu()->Items(5));  // no row carries mark 5
    EXPECT_EQ(editor->Row(), 0);
    choose(menu->SelAllItem());
    EXPECT_EQ(editor->GetSelText(), "first\r\nsecond\r\nthird\r\n");
    choose(menu->CopyItem());
    EXPECT_EQ(editor->Clipboard().Text(), "first\r\nsecond\r\nthird\r\n");
    choose(menu->DeleteItem());
    EXPECT_EQ(editor->Lines()->GetTextStr(), "");
    choose(menu->UndoItem());
    EXPECT_EQ(editor->Lines()->GetTextStr(), "first\r\nsecond\r\nthird\r\n");
    choose(menu->SelModeItem());
    EXPECT_EQ(editor->SelectionMode(), smBox);
    EXPECT_TRUE(menu->SelModeItem()->Checked());
    editor->Clipboard().SetText("ab\r\ncd");
    editor->SetRowCol(0, 2);
    choose(menu->BoxPasteItem());
    // Each clipboard line goes into its own row at the caret's column, 2: "fi" + "ab" + "rst",
    // then "se" + "cd" + "cond" one row down.
    EXPECT_EQ(editor->Lines()->Strings(0), "fiabrst");
    EXPECT_EQ(editor->Lines()->Strings(1), "secdcond");
}

}  // namespace
