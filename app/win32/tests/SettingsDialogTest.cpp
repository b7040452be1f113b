// The settings dialog in process: the tree, the preview, the spin and the lists, the colouring
// button, applying without saving and OK with the settings file it writes.
#include <cstring>
#include <regex>

#include "app/win32/CanvasArea.h"
#include "app/win32/EditForm.h"
#include "app/win32/tests/InsideModal.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMarks.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorProp.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/platform/Files.h"
#include "framework/ui/Action.h"
#include "framework/ui/Application.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Image.h"
#include "framework/ui/Picture.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/RangeControls.h"
#include "framework/ui/TreeView.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/FontNameLists.h"
#include "widgets/win32/Region.h"
#include "widgets/win32/Wizard.h"

namespace {

// Page captions in Shift-JIS, compared byte for byte with ActivePage. The breaks inside the
// literals are needed: a hex escape takes every hex digit that follows, so "\x83" and "f" written
// together would become one number too large for a char.
const char* const EditorPage = "\x83G\x83" "f\x83" "B\x83^\x90\xdd\x92\xe8";             // エディタ設定
const char* const FontPage = "\x83t\x83H\x83\x93\x83g";                                   // フォント
const char* const ColoringPage = "\x90" "F\x95\xaa\x82\xaf\x95\x5c\x8e\xa6";              // 色分け表示
const char* const LookPage = "\x8aO\x8a\xcf";                                             // 外観
const char* const CodesPage = "\x95\xb6\x8e\x9a\x81" "E\x89\xfc\x8ds\x83R\x81[\x83h";    // 文字・改行コード
const char* const GesturePage = "\x83}\x83" "E\x83X\x83W\x83" "F\x83X\x83`\x83\x83\x81[";  // マウスジェスチャー

// Runs the real main window with the dialog shown over it, not modally, so the test body goes on
// while the dialog is up. Dialog is null until Open has run, and the helpers that use it must not
// be called earlier.
class SettingsDialog : public MainWindowTest {
protected:
    // The main window is started only when the test has not done so, which lets a test change
    // settings or gestures before the dialog picks them up. EditForm is global and created once,
    // then shown again by later calls.
    void Open() {
        if (!Form) Start();
        if (!EditForm) EditForm = TCustomForm::Create<TEditForm>(Application);
        Dialog = EditForm;
        Dialog->Show();
        testkit::PumpUntilIdle(300);
    }
    void TearDown() override {
        // The test may have failed before Open, so the pointer is checked. The dialog goes out of
        // sight before the window beneath it is torn down.
        if (Dialog) Dialog->Hide();
        MainWindowTest::TearDown();
    }
    // Finds a control by its component name. An unknown name or another type gives null, so a
    // caller that dereferences the result directly relies on both being right.
    template <class T>
    T* Control(const std::string& name) {
        return dynamic_cast<T*>(Dialog->FindComponent(name));
    }
    // Switches the page directly by caption, without going through the tree.
    void ShowPage(const char* caption) {
        Dialog->Page->SetActivePage(caption);
        testkit::PumpUntilIdle(100);
    }
    // The point is relative to the control. The default lies close to the top left corner, which
    // suits check boxes and radio buttons; lists and the tree need a point worked out from an
    // item's rectangle.
    void ClickAt(TControl* control, TPoint at = {6, 8}) {
        testkit::Click(control, at);
        testkit::PumpUntilIdle(200);
    }
    // Keyboard input follows the focus, so the dialog has to be in front and the control focused
    // before the key is pressed.
    void Press(TWinControl* control, WORD key) {
        SetForegroundWindow(Dialog->Handle());
        control->SetFocus();
        testkit::PressKey(key);
        testkit::PumpUntilIdle(200);
    }
    // The middle of a list box's item in sight, scrolled to first.
    TPoint ItemCentre(TCustomListBox* list, int index) {
        // Scrolling must come before measuring, as the rectangle is given in client coordinates
        // for the current scroll position. An item spanning 0 to 100 across and 16 to 32 down
        // gives the point (50, 24).
        SendMessageA(list->Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        testkit::PumpUntilIdle(100);
        RECT rect{};
        SendMessageA(list->Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    TEditor* Preview() { return Dialog->Editor1; }
    // Reads the file anew on each call, so a test can compare its content before and after a
    // button.
    std::string SettingsText() { return Read(SettingsFileName(Application->ExeName())); }

    TEditForm* Dialog = nullptr;
};

TEST_F(SettingsDialog, TheTreeShowsTheNodesPageAndTopForARoot) {
    Open();
    TTreeView* tree = Dialog->tvMenu;
    // The eight presses below and the fixed index 4 hold only for a tree of nine nodes.
    ASSERT_EQ(tree->Items()->Count(), 9);
    tree->SetSelected(tree->Items()->GetFirstNode());
    // The pages in tree order after the first root. "TOP" stands where the selection lands on
    // another root, at items 5 and 7.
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
    // The message reads the item's handle from the start of the rectangle it later fills. Copying
    // the bytes puts the handle there without treating the RECT as another type.
    std::memcpy(&rect, &item, sizeof item);
    // With TRUE only the label's rectangle comes back, so the centre falls on the text whatever
    // the width of the tree.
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
    // Each case names a check box and reads the one preview property it must switch. The lambdas
    // have no captures, so they convert to the function pointer in Case.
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
        // Adds the control's name to a failure, which would otherwise look the same for all cases.
        SCOPED_TRACE(c.control);
        auto* box = Control<TCheckBox>(c.control);
        const bool before = c.shown(*Preview());
        // The tick and the preview have to start out equal; the clicks are then judged against the
        // preview's own first value.
        EXPECT_EQ(box->Checked(), before);
        ClickAt(box);
        EXPECT_EQ(c.shown(*Preview()), !before);
        // Clicking back checks the other direction and returns the preview to its first state
        // before the next case.
        ClickAt(box);
        EXPECT_EQ(c.shown(*Preview()), before);
    }
    ClickAt(Control<TRadioButton>("rbRula8"));
    EXPECT_EQ(Preview()->GetRuler()->GaugeRange(), 8);
    ClickAt(Control<TRadioButton>("rbRula10"));
    EXPECT_EQ(Preview()->GetRuler()->GaugeRange(), 10);
    // Only the preview changed.
    EXPECT_EQ(Form->EditorProp1->Ruler()->GaugeRange(), 10);
    // The clicks so far changed the dialog's preview editor; the shared settings must still hold
    // their values, as neither btnUpdate nor btnOk was pressed.
    EXPECT_TRUE(Form->EditorProp1->Caret()->AutoIndent);
}

TEST_F(SettingsDialog, TheTabSpinStopsAtBothEnds) {
    Open();
    ShowPage(EditorPage);
    // Stays alive through all the steps, so the messages from both ends gather in one list.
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
    // Starting from 4, each press moves by 2. The third up at 8 and the last down at 2 must leave
    // the number as it is and raise a message instead.
    for (const auto& step : steps) {
        if (step.up)
            spin->OnUpClick(spin);
        else
            spin->OnDownClick(spin);
        testkit::PumpUntilIdle(200);
        EXPECT_EQ(Dialog->edtTab->Text(), step.shown);
        // The preview's tab width is compared after each press, so a refused press must not change
        // it either.
        EXPECT_EQ(Preview()->GetCaret()->TabSpaceCount(), std::stoi(step.shown));
    }
    testkit::PumpUntilIdle(300);
    const std::vector<std::string> expected = {"\x8d\xc5\x91\xe5Tab\x95\x9d\x82\xc5\x82\xb7\x81" "B",   // 最大Tab幅です。
                                               "\x8d\xc5\x8f\xacTab\x95\x9d\x82\xc5\x82\xb7\x81" "B"};  // 最小Tab幅です。
    // One text for each refused press, in the order they happened: the largest width first, then
    // the smallest. A message too many or too few fails as well.
    EXPECT_EQ(answerer.Texts(), expected);
}

TEST_F(SettingsDialog, TheFontListsFollowKeysAndClicks) {
    Open();
    ShowPage(FontPage);
    TListBox* sizes = Dialog->lstFontSize;
    EXPECT_EQ(Dialog->edtFontSize->Text(), std::to_string(Form->EditorProp1->Font()->Size()));
    // The selected row must match the size shown, otherwise the first arrow key would start from a
    // wrong place.
    EXPECT_EQ(sizes->Items()->Strings(sizes->ItemIndex()), Dialog->edtFontSize->Text());
    // The handler runs before the list moves: the neighbour's text is taken.
    sizes->SetItemIndex(sizes->Items()->IndexOf("12"));
    // The key handler has to look one row ahead, since the list has not moved yet. From 12, Down
    // must show 13, and from 13 Up must show 12.
    Press(sizes, VK_DOWN);
    EXPECT_EQ(Dialog->edtFontSize->Text(), "13");
    EXPECT_EQ(Preview()->Font()->Size(), 13);
    Press(sizes, VK_UP);
    EXPECT_EQ(Dialog->edtFontSize->Text(), "12");
    // By mouse the clicked row itself counts, not a neighbour, so a jump from 12 to 21 is checked
    // in both the edit box and the preview.
    ClickAt(sizes, ItemCentre(sizes, sizes->Items()->IndexOf("21")));
    EXPECT_EQ(Dialog->edtFontSize->Text(), "21");
    EXPECT_EQ(Preview()->Font()->Size(), 21);

    TFontNameListBox* fonts = Dialog->lstFont1;
    // Font names depend on the machine. The test therefore goes by rows 0 and 1, and both must
    // exist.
    ASSERT_GE(fonts->Items()->Count(), 2);
    EXPECT_EQ(Dialog->edtFont->Text(), Form->EditorProp1->Font()->Name());
    // Selecting row 0 fixes the starting point, so Down must bring the name in row 1 and the later
    // click the name in row 0.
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
        // Clears the selection, for which the button must show a message and not open the editor.
        Dialog->lstFileType->SetItemIndex(-1);
        Control<TButton>("btnFileType")->Click();
        testkit::PumpUntilIdle(300);
        // 一覧からファイルの種類を選択して下さい
        EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"\x88\xea\x97\x97\x82\xa9\x82\xe7\x83t\x83@\x83" "C\x83\x8b"
                                                              "\x82\xcc\x8e\xed\x97\xde\x82\xf0\x91I\x91\xf0\x82\xb5\x82\xc4"
                                                              "\x89\xba\x82\xb3\x82\xa2"});
    }
    Dialog->lstFileType->SetItemIndex(3);
    // The leading space is part of the item's text, so it belongs in the comparison.
    EXPECT_EQ(Dialog->lstFileType->Items()->Strings(3), " SQL\x8c\xbe\x8c\xea\x83^\x83" "C\x83v");  //  SQL言語タイプ
    bool opened = false;
    // Created before the click, because the click does not return until the fountain editor has
    // closed. The callback notes that the window came up and posts WM_CLOSE, which is handled
    // after the callback has returned.
    TInsideModal close("TFormFountainEditor", [&](HWND dialog) {
        opened = true;
        PostMessageA(dialog, WM_CLOSE, 0, 0);
    });
    Control<TButton>("btnFileType")->Click();
    EXPECT_TRUE(opened);
}

TEST_F(SettingsDialog, ApplyingWithoutSavingChangesThePageEditorsAndWritesNothing) {
    const std::string before = "[WRITECODE]\r\nCHARCODE=1\r\n";
    // The file gets known content before the dialog opens; any write by btnUpdate would then show
    // as a difference in the final comparison.
    platform::WriteFileSafely(SettingsFileName(Application->ExeName()), before);
    Open();
    const bool ruler = ActiveEditor()->GetRuler()->Visible();
    ShowPage(EditorPage);
    ClickAt(Control<TCheckBox>("cbRula"));
    // Item 3 of a list counted from 0 corresponds to code 4, as the codes count from 1.
    Dialog->cmbWriteCharCode->SetItemIndex(3);
    Control<TButton>("btnUpdate")->Click();
    testkit::PumpUntilIdle(200);
    // The change must arrive in two places, the open page and EditorProp1, while the file keeps
    // its old bytes.
    EXPECT_EQ(ActiveEditor()->GetRuler()->Visible(), !ruler);
    EXPECT_EQ(Form->EditorProp1->Ruler()->Visible(), !ruler);
    EXPECT_EQ(Form->CodeSettings.WriteCharCode, 4);
    EXPECT_EQ(SettingsText(), before);
    // The result pane keeps its own look.
    EXPECT_FALSE(dynamic_cast<TEditor*>(Form->FindComponent("Memo"))->GetRuler()->Visible());
}

TEST_F(SettingsDialog, OkWritesTheSettingsFileInItsOrderAndForm) {
    Open();
    // One setting is changed and the rest left alone: LINECODE must become 3 + 1 = 4 while
    // CHARCODE stays 1.
    Dialog->cmbWriteLineCode->SetItemIndex(3);
    Control<TButton>("btnOk")->Click();
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(Form->CodeSettings.WriteLineCode, 4);
    const std::string text = SettingsText();
    std::vector<std::string> sections;
    // Matches a header only when it fills its line, up to the CR of the CR LF ending. The capture
    // holds the name without brackets.
    const std::regex section(R"(^\[([^\]]+)\]\r$)", std::regex::multiline);
    for (std::sregex_iterator it(text.begin(), text.end(), section), end; it != end; ++it) sections.push_back((*it)[1]);
    // Compared as a sequence, so the order of the sections is part of the format under test. No
    // gesture is bound here and no GESTURE section is expected.
    const std::vector<std::string> expected = {"Property", "Fountain", "EDITORPROP", "READCODE", "WRITECODE", "SKIN"};
    EXPECT_EQ(sections, expected) << text;
    // Blob lines of 64 hexadecimal digits, signed colours, the codes, no theme.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\r\nEditorProp_d0=[0-9A-F]{64}\r\n)"))) << text;
    // Expects the signed form of the 32-bit colour; unsigned it would be 2147483653 and the
    // pattern would not match.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\r\nBKCOLOR=-2147483643\r\n)"))) << text;
    EXPECT_NE(text.find("[WRITECODE]\r\nCHARCODE=1\r\nLINECODE=4\r\n"), std::string::npos) << text;
    // Without a theme the FILENAME key is still written, with nothing after the equals sign.
    EXPECT_NE(text.find("[SKIN]\r\nUSE=0\r\nFILENAME=\r\n"), std::string::npos) << text;
}

// OK spreads the settings to the pages without touching what the user did there: wrapped text,
// caret, selection, scroll position, and the undo and redo history.
TEST_F(SettingsDialog, OkKeepsEachPagesCaretSelectionScrollAndUndo) {
    // The page must have its text, caret and history before the dialog opens, so the main window
    // is started separately.
    Start();
    Form->EditorProp1->SetWordWrap(true);
    // Spreads the wrapping to the page at once; the positions noted later are then taken with
    // wrapping on.
    Form->ApplyEditorPropToEditors(Form);
    TEditor* editor = ActiveEditor();
    std::string original;
    // Builds 1890 characters including line ends: ten lines of 8, ninety of 9 and a hundred of 10.
    // The positions used below stay inside that.
    for (int i = 0; i < 200; ++i) original += "line " + std::to_string(i) + "\r\n";
    editor->Lines()->SetText(original);
    editor->SetSelStart(10);
    editor->SetSelText("first ");
    // Three states of the text are kept, original, once and twice, one for each point in the
    // history that is visited after OK.
    const std::string once = editor->Lines()->Text();
    editor->SetSelStart(700);
    editor->SetSelText("second ");
    const std::string twice = editor->Lines()->Text();
    // Leaves one step to undo and one to redo, so losing either side of the history would be
    // noticed.
    editor->Undo();
    ASSERT_EQ(editor->Lines()->Text(), once);
    editor->SetTopRow(60);
    editor->SetSelStart(900);
    editor->SetSelLength(7);
    testkit::PumpUntilIdle(100);
    // Taken after the messages have been handled and with the selection in place. The top row may
    // no longer be 60, because moving the caret can scroll the page.
    const int row = editor->Row(), col = editor->Col(), top = editor->TopRow();

    Open();
    Control<TButton>("btnOk")->Click();
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(editor->Lines()->Text(), once);
    EXPECT_EQ(editor->Row(), row);
    EXPECT_EQ(editor->Col(), col);
    EXPECT_EQ(editor->TopRow(), top);
    // Selection start and length are compared with the numbers set above, since nothing between
    // may move them.
    EXPECT_EQ(editor->GetSelStart(), 900);
    EXPECT_EQ(editor->GetSelLength(), 7);
    // Redo is tried first: an OK that recorded an edit of its own, or cleared the history, would
    // fail here.
    ASSERT_TRUE(editor->CanRedo());
    editor->Redo();
    EXPECT_EQ(editor->Lines()->Text(), twice);
    editor->Undo();
    // The second undo reaches back to the step made before the one undone earlier, so the whole
    // history has survived.
    editor->Undo();
    EXPECT_EQ(editor->Lines()->Text(), original);
}

TEST_F(SettingsDialog, ATickedThemeWithoutAFileFallsBackWithTheMessage) {
    Open();
    ShowPage(LookPage);
    // Ticks the box without choosing a file; the group with the theme list must become enabled by
    // the tick alone.
    ClickAt(Control<TCheckBox>("cbSkin"));
    EXPECT_TRUE(Control<TWinControl>("gbSkin")->Enabled());
    // Created before ApplySettings so that it is there when the message box comes up.
    testkit::MessageBoxAnswerer answerer;
    Dialog->ApplySettings();
    testkit::PumpUntilIdle(300);
    // The text is indexed next, so the count is asserted. The following check accepts only a text
    // that begins with the given eight bytes.
    ASSERT_EQ(answerer.Texts().size(), 1u);
    // 指定したテーマファイルが存在しませんので
    EXPECT_EQ(answerer.Texts()[0].rfind("\x8ew\x92\xe8\x82\xb5\x82\xbd", 0), 0u);
    // The tick must not remain in the settings without a file behind it, so both values fall back
    // together.
    EXPECT_FALSE(Form->WindowSettings.UseSkinFile);
    EXPECT_EQ(Form->WindowSettings.SkinFileName, "");
}

// The arrow a picture box shows: the Tag of the arrow button whose glyph it holds, 0 for the
// blank picture.
int ArrowShown(TEditForm& dialog, int box) {
    // Boxes count from 0 here and from 1 in the component names, so box 0 is "gesPic1".
    auto* picture = dynamic_cast<TImage*>(dialog.FindComponent("gesPic" + std::to_string(box + 1)));
    auto* shown = dynamic_cast<TBitmap*>(picture->Picture()->Graphic());
    // No bitmap, or an empty one, is how a box without an arrow is recognised.
    if (!shown || shown->Empty()) return 0;
    // The buttons are tried by name from rb1 to rb8, but the result is the Tag of the one that
    // matches, as the gesture codes are compared with Tags and not with name numbers.
    for (int number = 1; number <= 8; ++number) {
        auto* button = dynamic_cast<TRgnBtn*>(dialog.FindComponent("rb" + std::to_string(number)));
        TBitmap* glyph = button->Glyph1();
        // Sizes are compared first, which keeps the pixel reads within both bitmaps. After that
        // every third pixel in each direction is enough to tell the glyphs apart, and the loops
        // stop at the first difference.
        bool same = glyph->Width() == shown->Width() && glyph->Height() == shown->Height();
        for (int y = 0; same && y < glyph->Height(); y += 3)
            for (int x = 0; same && x < glyph->Width(); x += 3) same = glyph->Canvas()->Pixels(x, y) == shown->Canvas()->Pixels(x, y);
        if (same) return static_cast<int>(button->Tag());
    }
    // A picture that belongs to no button. No test expects -1, so it shows up as a failure and is
    // not mistaken for a blank box.
    return -1;
}

TEST_F(SettingsDialog, TheGesturePageShowsGroupsRowsAndArrowsOfTheEditedCopy) {
    // The gestures must be in ProcessList before Open, because the dialog takes its copy when it
    // opens.
    Start();
    // A gesture code holds one arrow in each decimal digit, read from the left: 8 is a single
    // arrow, 2684 the four arrows 2, 6, 8 and 4.
    Form->ProcessList[0][0].GestureCode = 8;       // 新規作成
    Form->ProcessList[2][1].GestureCode = 2684;    // 次を検索
    Form->ProcessList[2][3].GestureCode = 123456789;  // more arrows than boxes
    Open();
    ShowPage(GesturePage);
    // Clearing the original after opening shows which list the page reads: the copy must still
    // give 2684 and its four arrows.
    Form->ProcessList[2][1].GestureCode = 0;  // the page shows the copy made at opening
    EXPECT_EQ(Form->ProcessListEdit[2][1].GestureCode, 2684);
    EXPECT_EQ(Dialog->lstShori->Items()->Count(), 10);
    // The first row is selected from the start, so its name and its single arrow 8 are shown
    // without a click.
    EXPECT_EQ(Dialog->lstShori->ItemIndex(), 0);
    EXPECT_EQ(Dialog->edtShoriName->Text(), "\x90V\x8bK\x8d\xec\x90\xac");
    EXPECT_EQ(ArrowShown(*Dialog, 0), 8);
    EXPECT_EQ(ArrowShown(*Dialog, 1), 0);

    Dialog->cmbMenu->SetItemIndex(2);  // 03 検索(S)
    // The change handler is called by hand, so the test does not depend on SetItemIndex raising
    // the event.
    Dialog->cmbMenuChange(Dialog->cmbMenu);
    EXPECT_EQ(Dialog->lstShori->Items()->Count(), 9);
    EXPECT_EQ(Dialog->edtShoriName->Text(), "\x8c\x9f\x8d\xf5");  // 検索
    // Down shows the row below before the list moves to it.
    Press(Dialog->lstShori, VK_DOWN);
    EXPECT_EQ(Dialog->lstShori->ItemIndex(), 1);
    EXPECT_EQ(Dialog->edtShoriName->Text(), "\x8e\x9f\x82\xf0\x8c\x9f\x8d\xf5");  // 次を検索
    // The digits of 2684 from left to right, then blanks for the boxes left over. The blanks also
    // prove that pictures from the row shown before are cleared.
    const int expected[] = {2, 6, 8, 4, 0, 0, 0, 0};
    for (int box = 0; box < 8; ++box) EXPECT_EQ(ArrowShown(*Dialog, box), expected[box]) << box;
    // A click on the fourth row; digits beyond the eighth box are not shown, 9 has no arrow.
    ClickAt(Dialog->lstShori, ItemCentre(Dialog->lstShori, 3));
    // The fourth row holds 123456789. Eight boxes take the digits 1 to 8, and the fifth stays
    // blank because 5 has no arrow button.
    EXPECT_EQ(Dialog->lstShori->ItemIndex(), 3);
    const int many[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int box = 0; box < 8; ++box) EXPECT_EQ(ArrowShown(*Dialog, box), many[box] == 5 ? 0 : many[box]) << box;

    // Switching to an empty group has to clear the name too, or that of the last row would stay in
    // view.
    Dialog->cmbMenu->SetItemIndex(5);  // a group without rows
    Dialog->cmbMenuChange(Dialog->cmbMenu);
    EXPECT_EQ(Dialog->lstShori->Items()->Count(), 0);
    EXPECT_EQ(Dialog->edtShoriName->Text(), "");
}

TEST_F(SettingsDialog, EditingARowsGestureBindsTheCopyAndOkKeepsAndWritesIt) {
    Open();
    // The gesture editor is a global form that the edit button shows, so it has to exist before
    // the first click.
    if (!CanvasArea) CanvasArea = TCustomForm::Create<TCanvasArea>(Application);
    ShowPage(GesturePage);
    Dialog->cmbMenu->SetItemIndex(4);  // 05 ツール(T)
    Dialog->cmbMenuChange(Dialog->cmbMenu);
    {
        testkit::MessageBoxAnswerer answerer;
        // Without a selected row the button may only show its message; the gesture editor must not
        // open, as nothing here would close it.
        Dialog->lstShori->SetItemIndex(-1);
        Control<TButton>("btnHenshu")->Click();
        testkit::PumpUntilIdle(300);
        // 処理リストを選択してください。
        EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"\x8f\x88\x97\x9d\x83\x8a\x83X\x83g\x82\xf0\x91I\x91\xf0"
                                                              "\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81" "B"});
    }
    Dialog->lstShori->SetItemIndex(1);  // 計算・関数実行
    {
        // The editor gets the row and hands back a stroke down, then right.
        int shown = -1;
        // Stands in for the user inside the modal editor: it notes the code handed over, puts the
        // digits 2 and 6 where a drawn stroke would leave them, and confirms.
        TInsideModal draw("TCanvasArea", [&shown](HWND) {
            shown = Form1->GestureEditRow.GestureCode;
            CanvasArea->Capture.Text = "26";
            CanvasArea->btnOkClick(CanvasArea);
        });
        Control<TButton>("btnHenshu")->Click();
        // The -1 set before the click cannot pass here, so 0 proves that the callback ran and that
        // the row came in without a gesture.
        EXPECT_EQ(shown, 0);
    }
    // Confirming the drawing changes only the copy the dialog edits; the list in force stays at 0
    // until OK.
    EXPECT_EQ(Form->ProcessListEdit[4][1].GestureCode, 26);
    EXPECT_EQ(Form->ProcessList[4][1].GestureCode, 0);
    // The page is redrawn at once: the digits of 26 appear as arrow 2 in the first box and arrow 6
    // in the second.
    EXPECT_EQ(ArrowShown(*Dialog, 0), 2);
    EXPECT_EQ(ArrowShown(*Dialog, 1), 6);
    {
        // Cancelled: the row keeps its gesture.
        TInsideModal cancel("TCanvasArea", [](HWND) { CanvasArea->Button2Click(CanvasArea); });
        Control<TButton>("btnHenshu")->Click();
    }
    // Closing the editor by its other button must not write back, so 26 is neither cleared nor
    // replaced.
    EXPECT_EQ(Form->ProcessListEdit[4][1].GestureCode, 26);
    Control<TButton>("btnOk")->Click();
    testkit::PumpUntilIdle(200);
    // OK carries the edited copy over into the list in force.
    EXPECT_EQ(Form->ProcessList[4][1].GestureCode, 26);
    // The number in the keys counts bound gestures from 0: the row is the second of the fifth
    // group, yet it is written as Gesture0 because it is the only one.
    EXPECT_NE(SettingsText().find("[GESTURE]\r\nGesture0=26\r\nGesItem0=acClalc\r\n"), std::string::npos) << SettingsText();
}

TEST_F(SettingsDialog, APictureOfEachPageForPeopleToLookAt) {
    Open();
    // "TOP" comes first, then the pages in the order of the tree.
    const char* const pages[] = {"TOP", EditorPage, FontPage, ColoringPage, LookPage, CodesPage, GesturePage};
    std::vector<std::uint32_t> previous;
    // The file names count from 1, so "TOP" becomes settings-dialog-page1.png.
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        ShowPage(pages[i]);
        const testkit::Image picture = testkit::CaptureWindowWithFrame(Dialog->Handle());
        testkit::WritePng("settings-dialog-page" + std::to_string(i + 1) + ".png", picture);
        ASSERT_GT(picture.Width, 0);
        // Each page shows something of its own.
        EXPECT_NE(picture.Pixels, previous) << i;
        // Each picture is compared only with the one just before it, which is enough to notice a
        // page switch that changed nothing.
        previous = picture.Pixels;
    }
}

TEST_F(SettingsDialog, TheCommandShowsTheDialogModallyAndTheStatusBarFollows) {
    // Creates the dialog and sets the Dialog pointer the callbacks use. Hiding it afterwards
    // leaves the showing to the command.
    Open();
    Dialog->Hide();
    auto* command = dynamic_cast<TAction*>(Form->FindComponent("acOption"));
    ASSERT_NE(command, nullptr);
    // "閉じる" keeps nothing, and the next opening starts from the settings in force.
    const bool ruler = Form->EditorProp1->Ruler()->Visible();
    {
        // Runs during the first modal showing. It changes a box and a list and then cancels, so
        // both settings must be found unchanged once Execute returns.
        TInsideModal close("TEditForm", [this](HWND) {
            Dialog->cbRula->SetChecked(!Dialog->cbRula->Checked());
            Dialog->cmbWriteCharCode->SetItemIndex(2);
            Control<TButton>("btnCancel")->Click();
        });
        command->Execute();
    }
    EXPECT_EQ(Form->EditorProp1->Ruler()->Visible(), ruler);
    EXPECT_EQ(Form->CodeSettings.WriteCharCode, 1);
    // The status bar still names the encoding of code 1.
    EXPECT_EQ(Panel("pnlCharCode"), "\x81yShift-JIS\x81z");
    {
        // The dialog is the same object as before, so these checks prove that showing it again
        // reloads the controls and drops the cancelled changes.
        TInsideModal ok("TEditForm", [this, ruler](HWND) {
            EXPECT_EQ(Control<TCheckBox>("cbRula")->Checked(), ruler);
            EXPECT_EQ(Dialog->cmbWriteCharCode->ItemIndex(), 0);
            Dialog->cmbWriteCharCode->SetItemIndex(2);  // 03 JIS
            Control<TButton>("btnOk")->Click();
        });
        command->Execute();
    }
    // Item 2 gives code 3, and the panel must name the new encoding without the page being saved
    // or reopened.
    EXPECT_EQ(Form->CodeSettings.WriteCharCode, 3);
    EXPECT_EQ(Panel("pnlCharCode"), "\x81yJIS\x81z");
}

}  // namespace
