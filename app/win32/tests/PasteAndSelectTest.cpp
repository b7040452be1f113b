// Double-click selection and paste with processing on a real page of the main window.
#include "app/win32/tests/SearchFixture.h"
#include "editor/EditorCaret.h"
#include "framework/ui/Clipboard.h"

namespace {

TEST_F(Search, DoubleClickSelectsAUrlOrAWord) {
    Start();
    EXPECT_TRUE(ActiveEditor()->OnDblClick);
    const struct {
        int col;
        const char* selected;
    } cases[] = {{6, "http://example.com/x"}, {1, "see"}, {30, "now"}};
    // The URL covers columns 4 to 23, so column 6 lies inside it; column 1 is in "see" and column
    // 30 in "now", which starts at 29. The handler is called directly, hence the check above that
    // one is connected.
    for (const auto& c : cases) {
        SetText("see http://example.com/x and now");
        ActiveEditor()->SetRowCol(0, c.col);
        Form->edtDummyDblClick(ActiveEditor());
        EXPECT_EQ(ActiveEditor()->GetSelText(), c.selected) << c.col;
    }
}

TEST_F(Search, PasteWithProcessingByTheDialogsKeys) {
    Start();
    // The first key picks the processing; Return pastes and Escape leaves the page empty. The
    // sorts ignore case: a, b, C upwards and C, b, a downwards. The first result is a split
    // literal because a and b are hex digits and would otherwise join the escape before them.
    const struct {
        const char* clipboard;
        std::vector<WORD> keys;
        const char* pasted;
    } cases[] = {
        {"ABC", {'Z', 'V', VK_RETURN}, "\x82`\x82" "a\x82" "b"},
        {"abc", {'O', 'V', VK_RETURN}, "ABC"},
        {"b\r\na\r\nC", {'C', 'V', VK_RETURN}, "a\r\nb\r\nC\r\n"},
        {"b\r\na\r\nC", {'D', 'V', VK_RETURN}, "C\r\nb\r\na\r\n"},
        {"p\r\nq", {'I', 'V', VK_RETURN}, ">p\r\n>q\r\n"},
        {"\tx", {'S', 'V', VK_RETURN}, ""},  // the page's own tab width: below
        {"abc", {'K', VK_ESCAPE}, ""},
    };
    for (const auto& c : cases) {
        SetText("");
        Clipboard()->SetAsText(c.clipboard);
        Focus();
        // Arranged before the command runs, because the command returns only after the dialog has
        // closed.
        WhenWindowShows("TPasteForm", [&c](HWND) {
            for (WORD key : c.keys) testkit::PressKey(key);
        });
        Form->acPaste2Execute(Form);
        // The expected spaces follow the page's tab width: a width of 4 would give four spaces
        // before the x.
        const std::string tab(static_cast<std::size_t>(ActiveEditor()->Caret()->TabSpaceCount()), ' ');
        EXPECT_EQ(Text(), c.keys.front() == 'S' ? tab + "x\r\n" : c.pasted) << c.clipboard;
        EXPECT_EQ(PasteForm->cmbInyou->Enabled(), c.keys.front() == 'I') << c.clipboard;
    }
    // A letter acts while the prefix box has the focus, whatever shift is held.
    SetText("");
    WhenWindowShows("TPasteForm", [](HWND) {
        testkit::PressKey('I');
        testkit::PumpUntilIdle(100);
        PasteForm->cmbInyou->SetFocus();
        testkit::PressKey('S', true);
        testkit::PressKey(VK_ESCAPE);
    });
    Form->acPaste2Execute(Form);
    EXPECT_TRUE(PasteForm->IsChecked("rbSpace"));
    EXPECT_FALSE(PasteForm->cmbInyou->Enabled());
    // The S chose an option and was not typed into the box.
    EXPECT_EQ(PasteForm->cmbInyou->Text(), ">");
    EXPECT_EQ(Text(), "");
}

}  // namespace
