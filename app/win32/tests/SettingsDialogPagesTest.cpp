// The settings dialog's pages in process: the tree, the preview, the spin, the font lists and the
// colouring button, and a picture of each page.
#include <cstring>

#include "app/win32/tests/SettingsDialogFixture.h"

namespace {

// Walks the whole tree by key. Starting on the first of nine nodes, eight presses of Down reach
// the others in order; the two further roots on the way show "TOP".
TEST_F(SettingsDialog, TheTreeShowsTheNodesPageAndTopForARoot) {
    Open();
    TTreeView* tree = Dialog->tvMenu;
    // The walk and the Item(4) below both depend on this count and order.
    ASSERT_EQ(tree->Items()->Count(), 9);
    tree->SetSelected(tree->Items()->GetFirstNode());
    const char* const expected[] = {EditorPage, FontPage, ColoringPage, LookPage, "TOP", CodesPage, "TOP", GesturePage};
    for (const char* page : expected) {
        Press(tree, VK_DOWN);
        EXPECT_EQ(Dialog->Page->ActivePage(), page) << tree->Selected()->Text();
    }
    // A click on a node.
    TTreeNode* look = tree->Items()->Item(4);
    // The item's handle goes in where the rectangle comes back.
    RECT rect{};
    HTREEITEM item = look->ItemId();
    std::memcpy(&rect, &item, sizeof item);
    // TRUE asks for the rectangle of the label alone, so its centre is a point on the text and not
    // in the empty part of the row.
    SendMessageA(tree->Handle(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
    ClickAt(tree, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    EXPECT_EQ(Dialog->Page->ActivePage(), LookPage);
}

TEST_F(SettingsDialog, EveryPreviewControlChangesThePreview) {
    Open();
    struct Case {
        const char* control;
        bool (*shown)(TEditor&);
    };
    // Pairs each check box with a reader of the preview property it governs. The lambdas capture
    // nothing, which lets them be stored as plain function pointers.
    const Case cases[] = {
        {"cbAutoIndent", [](TEditor& e) { return e.GetCaret()->AutoIndent; }},
        {"cbFreeCursor", [](TEditor& e) { return e.GetCaret()->FreeCaret; }},
        {"cbRula", [](TEditor& e) { return e.GetRuler()->Visible(); }},
        {"cbLeftBar", [](TEditor& e) { return e.GetLeftbar()->Visible(); }},
        {"cbRowLine", [](TEditor& e) { return e.GetLeftbar()->ShowNumber(); }},
        {"cbEof", [](TEditor& e) { return e.GetMarks()->EofMark()->Visible(); }},
        {"cbReturn", [](TEditor& e) { return e.GetMarks()->RetMark()->Visible(); }},
        {"cbUnderLine", [](TEditor& e) { return e.GetMarks()->Underline()->Visible(); }},
    };
    ShowPage(EditorPage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        auto* box = Control<TCheckBox>(c.control);
        const bool before = c.shown(*Preview());
        // The box has to agree with the preview before it is touched, or the flips below would run
        // opposite to the tick.
        EXPECT_EQ(box->Checked(), before);
        ClickAt(box);
        EXPECT_EQ(c.shown(*Preview()), !before);
        // The second click restores the state, so each case leaves the preview as it found it for
        // the next.
        ClickAt(box);
        EXPECT_EQ(c.shown(*Preview()), before);
    }
    ClickAt(Control<TRadioButton>("rbRula8"));
    EXPECT_EQ(Preview()->GetRuler()->GaugeRange(), 8);
    ClickAt(Control<TRadioButton>("rbRula10"));
    EXPECT_EQ(Preview()->GetRuler()->GaugeRange(), 10);
    // Only the preview changed.
    EXPECT_EQ(Form->EditorProp1->Ruler()->GaugeRange(), 10);
    EXPECT_TRUE(Form->EditorProp1->Caret()->AutoIndent);
}

// The width moves in steps of 2 between 2 and 8. From 4 it goes to 6 and 8, a third press up stays
// at 8, then it goes down to 2 and stays there. The two presses beyond an end each raise one
// message.
TEST_F(SettingsDialog, TheTabSpinStopsAtBothEnds) {
    Open();
    ShowPage(EditorPage);
    testkit::MessageBoxAnswerer answerer;
    auto* spin = Control<TSpinButton>("csbTab");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(Dialog->edtTab->Text(), "4");
    // The spin's own events, as its arrows raise them (a press on an arrow that brings up a
    // message box leaves the spin holding the mouse).
    const struct {
        bool up;
        const char* shown;
    } steps[] = {{true, "6"}, {true, "8"}, {true, "8"}, {false, "6"}, {false, "4"}, {false, "2"}, {false, "2"}};
    for (const auto& step : steps) {
        if (step.up)
            spin->OnUpClick(spin);
        else
            spin->OnDownClick(spin);
        testkit::PumpUntilIdle(200);
        EXPECT_EQ(Dialog->edtTab->Text(), step.shown);
        // The preview must follow the number shown, also when a press was refused.
        EXPECT_EQ(Preview()->GetCaret()->TabSpaceCount(), std::stoi(step.shown));
    }
    testkit::PumpUntilIdle(300);
    const std::vector<std::string> expected = {"\x8d\xc5\x91\xe5Tab\x95\x9d\x82\xc5\x82\xb7\x81" "B",   // 最大Tab幅です。
                                               "\x8d\xc5\x8f\xacTab\x95\x9d\x82\xc5\x82\xb7\x81" "B"};  // 最小Tab幅です。
    // Comparing the whole list proves that exactly two messages came, the one for the upper end
    // first.
    EXPECT_EQ(answerer.Texts(), expected);
}

TEST_F(SettingsDialog, TheFontListsFollowKeysAndClicks) {
    Open();
    ShowPage(FontPage);
    TListBox* sizes = Dialog->lstFontSize;
    EXPECT_EQ(Dialog->edtFontSize->Text(), std::to_string(Form->EditorProp1->Font()->Size()));
    // The list's selected row and the edit box must agree from the start.
    EXPECT_EQ(sizes->Items()->Strings(sizes->ItemIndex()), Dialog->edtFontSize->Text());
    // The handler runs before the list moves: the neighbour's text is taken.
    sizes->SetItemIndex(sizes->Items()->IndexOf("12"));
    // With 12 selected, Down must give 13, the row below. A handler that took the row still
    // selected would leave 12 in the box.
    Press(sizes, VK_DOWN);
    EXPECT_EQ(Dialog->edtFontSize->Text(), "13");
    EXPECT_EQ(Preview()->Font()->Size(), 13);
    Press(sizes, VK_UP);
    EXPECT_EQ(Dialog->edtFontSize->Text(), "12");
    // A click goes by another path than the keys; 21 is far enough from 12 that a neighbour taken
    // by mistake would show.
    ClickAt(sizes, ItemCentre(sizes, sizes->Items()->IndexOf("21")));
    EXPECT_EQ(Dialog->edtFontSize->Text(), "21");
    EXPECT_EQ(Preview()->Font()->Size(), 21);

    TFontNameListBox* fonts = Dialog->lstFont1;
    // The installed fonts vary, so the test uses rows 0 and 1 instead of names and needs at least
    // these two.
    ASSERT_GE(fonts->Items()->Count(), 2);
    EXPECT_EQ(Dialog->edtFont->Text(), Form->EditorProp1->Font()->Name());
    fonts->SetItemIndex(0);
    Press(fonts, VK_DOWN);
    EXPECT_EQ(Dialog->edtFont->Text(), fonts->Items()->Strings(1));
    EXPECT_EQ(Preview()->Font()->Name(), fonts->Items()->Strings(1));
    ClickAt(fonts, ItemCentre(fonts, 0));
    EXPECT_EQ(Dialog->edtFont->Text(), fonts->Items()->Strings(0));
    EXPECT_EQ(Preview()->Font()->Name(), fonts->Items()->Strings(0));
}

TEST_F(SettingsDialog, TheFileTypeButtonOpensTheFountainOfItsRow) {
    Open();
    ShowPage(ColoringPage);
    {
        testkit::MessageBoxAnswerer answerer;
        // With no row selected the button must answer with a message only.
        Dialog->lstFileType->SetItemIndex(-1);
        Control<TButton>("btnFileType")->Click();
        testkit::PumpUntilIdle(300);
        // 一覧からファイルの種類を選択して下さい
        EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"\x88\xea\x97\x97\x82\xa9\x82\xe7\x83t\x83@\x83" "C\x83\x8b"
                                                              "\x82\xcc\x8e\xed\x97\xde\x82\xf0\x91I\x91\xf0\x82\xb5\x82\xc4"
                                                              "\x89\xba\x82\xb3\x82\xa2"});
    }
    Dialog->lstFileType->SetItemIndex(3);
    EXPECT_EQ(Dialog->lstFileType->Items()->Strings(3), " SQL\x8c\xbe\x8c\xea\x83^\x83" "C\x83v");  //  SQL言語タイプ
    // Set only from inside the modal window, so it proves that the editor really came up.
    bool opened = false;
    // Waits for the editor's window and posts it WM_CLOSE; without that the click below would not
    // return.
    TInsideModal close("TFormFountainEditor", [&](HWND dialog) {
        opened = true;
        PostMessageA(dialog, WM_CLOSE, 0, 0);
    });
    Control<TButton>("btnFileType")->Click();
    EXPECT_TRUE(opened);
}

// Writes a numbered PNG of each page for viewing by eye; the test itself only checks that a
// picture has a width and differs from the one before.
TEST_F(SettingsDialog, APictureOfEachPageForPeopleToLookAt) {
    Open();
    const char* const pages[] = {"TOP", EditorPage, FontPage, ColoringPage, LookPage, CodesPage, GesturePage};
    // Empty at first, so the first page passes against any picture with pixels.
    std::vector<std::uint32_t> previous;
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        ShowPage(pages[i]);
        const testkit::Image picture = testkit::CaptureWindowWithFrame(Dialog->Handle());
        testkit::WritePng("settings-dialog-page" + std::to_string(i + 1) + ".png", picture);
        ASSERT_GT(picture.Width, 0);
        // Each page shows something of its own.
        EXPECT_NE(picture.Pixels, previous) << i;
        previous = picture.Pixels;
    }
}

}  // namespace
