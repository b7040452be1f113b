// The settings dialog's buttons in process: applying without saving, OK with the settings file it
// writes and what it keeps of the pages, the theme chosen or gone and its preview, and the command
// that shows it.
#include <filesystem>
#include <regex>

#include "app/win32/EmptyForms.h"
#include "app/win32/tests/InsideModal.h"
#include "app/win32/tests/SettingsDialogFixture.h"
#include "framework/ui/FileListBox.h"
#include "theme/data/win32/SkinData.h"

namespace {

// Name the loaded theme data reports when no theme file is worn. The tests compare SkinName with
// it after a fallback, after the box is unticked and while the preview is up.
const std::string BuiltInThemeName = "Tessarine";

TEST_F(SettingsDialog, ApplyingWithoutSavingChangesThePageEditorsAndWritesNothing) {
    const std::string before = "[WRITECODE]\r\nCHARCODE=1\r\n";
    // Written before Open, so the file has known bytes when the dialog appears. Comparing the
    // whole text at the end then catches even a rewrite that keeps the same settings in another
    // form.
    platform::WriteFileSafely(SettingsFileName(Application->ExeName()), before);
    Open();
    // Read instead of assumed: the click has to flip whichever state the page starts in.
    const bool ruler = ActiveEditor()->GetRuler()->Visible();
    ShowPage(EditorPage);
    ClickAt(Control<TCheckBox>("cbRula"));
    // List items count from 0 and the stored codes from 1, so item 3 must arrive as WriteCharCode
    // 4.
    Dialog->cmbWriteCharCode->SetItemIndex(3);
    Control<TButton>("btnUpdate")->Click();
    testkit::PumpUntilIdle(200);
    // Applying has to reach both the open page and EditorProp1, the shared settings that pages are
    // set from.
    EXPECT_EQ(ActiveEditor()->GetRuler()->Visible(), !ruler);
    EXPECT_EQ(Form->EditorProp1->Ruler()->Visible(), !ruler);
    EXPECT_EQ(Form->CodeSettings.WriteCharCode, 4);
    EXPECT_EQ(SettingsText(), before);
    // The result pane keeps its own look.
    EXPECT_FALSE(dynamic_cast<TEditor*>(Form->FindComponent("Memo"))->GetRuler()->Visible());
}

TEST_F(SettingsDialog, OkWritesTheSettingsFileInItsOrderAndForm) {
    Open();
    // Only the line code is changed, item 3 giving LINECODE=4, so the other values checked below
    // are those the dialog kept by itself.
    Dialog->cmbWriteLineCode->SetItemIndex(3);
    Control<TButton>("btnOk")->Click();
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(Form->CodeSettings.WriteLineCode, 4);
    const std::string text = SettingsText();
    std::vector<std::string> sections;
    // The carriage return is matched explicitly because the lines end in CR LF. Group 1 leaves out
    // the brackets, so "[SKIN]" is collected as "SKIN".
    const std::regex section(R"(^\[([^\]]+)\]\r$)", std::regex::multiline);
    for (std::sregex_iterator it(text.begin(), text.end(), section), end; it != end; ++it) sections.push_back((*it)[1]);
    // The vectors are compared in order, so a section that is missing, added or moved fails the
    // test.
    const std::vector<std::string> expected = {"Property", "Fountain", "EDITORPROP", "READCODE", "WRITECODE", "SKIN"};
    EXPECT_EQ(sections, expected) << text;
    // Blob lines of 64 hexadecimal digits, signed colours, the codes, no theme.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\r\nEditorProp_d0=[0-9A-F]{64}\r\n)"))) << text;
    // The colour is written as a signed 32-bit number; the same bits printed unsigned would read
    // 2147483653.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\r\nBKCOLOR=-2147483643\r\n)"))) << text;
    // Searching for header and keys as one string also pins the order of the keys and leaves no
    // room for another line between them.
    EXPECT_NE(text.find("[WRITECODE]\r\nCHARCODE=1\r\nLINECODE=4\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[SKIN]\r\nUSE=0\r\nFILENAME=\r\n"), std::string::npos) << text;
}

// OK spreads the settings to the pages without touching what the user did there: wrapped text,
// caret, selection, scroll position, and the undo and redo history.
TEST_F(SettingsDialog, OkKeepsEachPagesCaretSelectionScrollAndUndo) {
    // Start is called here, not left to Open, because the page needs its text and edit history
    // before the dialog exists. Open then finds Form set and does not start it again.
    Start();
    // Wrapping is switched on in the shared settings and spread to the page first, so the row and
    // column noted later are those of a wrapping page.
    Form->EditorProp1->SetWordWrap(true);
    Form->ApplyEditorPropToEditors(Form);
    TEditor* editor = ActiveEditor();
    std::string original;
    // The text is 80 + 810 + 1000 = 1890 characters long with its line ends, so the positions 10,
    // 700 and 900 used below all lie inside it.
    for (int i = 0; i < 200; ++i) original += "line " + std::to_string(i) + "\r\n";
    editor->Lines()->SetText(original);
    editor->SetSelStart(10);
    editor->SetSelText("first ");
    const std::string once = editor->Lines()->Text();
    editor->SetSelStart(700);
    editor->SetSelText("second ");
    const std::string twice = editor->Lines()->Text();
    // Two insertions and one undo leave a step in each direction: "first " can still be undone and
    // "second " redone. Both halves of the history can then be checked after OK.
    editor->Undo();
    ASSERT_EQ(editor->Lines()->Text(), once);
    editor->SetTopRow(60);
    editor->SetSelStart(900);
    editor->SetSelLength(7);
    testkit::PumpUntilIdle(100);
    // The top row is read back, not taken as 60, since placing the caret after SetTopRow may
    // scroll the page.
    const int row = editor->Row(), col = editor->Col(), top = editor->TopRow();

    Open();
    Control<TButton>("btnOk")->Click();
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(editor->Lines()->Text(), once);
    EXPECT_EQ(editor->Row(), row);
    EXPECT_EQ(editor->Col(), col);
    EXPECT_EQ(editor->TopRow(), top);
    EXPECT_EQ(editor->GetSelStart(), 900);
    EXPECT_EQ(editor->GetSelLength(), 7);
    // The redo step must have outlived OK; without it the Redo below would prove nothing.
    ASSERT_TRUE(editor->CanRedo());
    editor->Redo();
    EXPECT_EQ(editor->Lines()->Text(), twice);
    // The first undo takes back "second " and the next one "first ". Reaching the original text in
    // exactly two steps shows that OK put no step of its own into the history.
    editor->Undo();
    editor->Undo();
    EXPECT_EQ(editor->Lines()->Text(), original);
}

TEST_F(SettingsDialog, ATickedThemeWithoutAFileFallsBackWithTheMessage) {
    Open();
    ShowPage(LookPage);
    ClickAt(Control<TCheckBox>("cbSkin"));
    EXPECT_TRUE(Control<TWinControl>("gbSkin")->Enabled());
    // Has to exist before ApplySettings, which raises the message box it collects.
    testkit::MessageBoxAnswerer answerer;
    Dialog->ApplySettings();
    testkit::PumpUntilIdle(300);
    // Asserted because the next check indexes the first text. That check, rfind from position 0,
    // means "starts with" and compares eight bytes, four double-byte characters.
    ASSERT_EQ(answerer.Texts().size(), 1u);
    // 指定したテーマファイルが存在しませんので
    EXPECT_EQ(answerer.Texts()[0].rfind("\x8ew\x92\xe8\x82\xb5\x82\xbd", 0), 0u);
    // Both the tick and the file name are dropped from the settings in force, so they agree with
    // the theme that is really worn.
    EXPECT_FALSE(Form->WindowSettings.UseSkinFile);
    EXPECT_EQ(Form->WindowSettings.SkinFileName, "");
    // The windows wear the built-in theme again.
    ASSERT_NE(Form->SkinData1, nullptr);
    EXPECT_FALSE(Form->SkinData1->Empty);
    EXPECT_EQ(Form->SkinData1->SkinName, BuiltInThemeName);
}

// The theme page's list shows the probe theme, copied into a folder of the test's own.
class SettingsDialogThemes : public SettingsDialog {
protected:
    // The base fixture is set up first. A folder left by an interrupted run is deleted before the
    // new one is made, so probe.skn is its only file and row 0 of the list is certain to be it.
    void SetUp() override {
        SettingsDialog::SetUp();
        Folder = std::filesystem::temp_directory_path() / "tess-settings-themes";
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        std::filesystem::copy_file(std::string(TESS_THEMES_DIR) + "/probe.skn", Folder / "probe.skn");
    }
    // The reverse of SetUp: the dialog is hidden and the main window dealt with before the folder
    // holding their theme file goes.
    void TearDown() override {
        SettingsDialog::TearDown();
        std::filesystem::remove_all(Folder);
    }
    // Selects the probe theme on the theme page and returns the full name the list gives for it.
    // It only makes the choice; the caller applies it or opens the preview. The dialog must
    // already be open.
    std::string ChooseProbeTheme() {
        ShowPage(LookPage);
        // A click toggles the box, so it is made only when the box is not yet ticked.
        if (!Control<TCheckBox>("cbSkin")->Checked()) ClickAt(Control<TCheckBox>("cbSkin"));
        Dialog->lstSkin->SetDirectory(Folder.string() + "\\");
        Dialog->lstSkin->SetItemIndex(0);
        return Dialog->lstSkin->FileName();
    }
    std::filesystem::path Folder;
};

TEST_F(SettingsDialogThemes, TheChosenThemeIsWornAndUntickingBringsBackTheBuiltInOne) {
    Open();
    const std::string probe = ChooseProbeTheme();
    // Makes sure the list really offered the file; otherwise the checks below would be testing the
    // fallback.
    ASSERT_NE(probe.find("probe.skn"), std::string::npos);
    Dialog->ApplySettings();
    testkit::PumpUntilIdle(600);
    EXPECT_TRUE(Form->WindowSettings.UseSkinFile);
    EXPECT_EQ(Form->SkinData1->SkinFile(), probe);
    // The probe's own name is not fixed here. It only has to differ from the built-in one, or the
    // last check could not tell the two themes apart.
    const std::string probeName = Form->SkinData1->SkinName;
    EXPECT_NE(probeName, BuiltInThemeName);

    // The list keeps its selection, so the tick alone decides that the built-in theme returns.
    ClickAt(Control<TCheckBox>("cbSkin"));
    Dialog->ApplySettings();
    testkit::PumpUntilIdle(600);
    EXPECT_FALSE(Form->WindowSettings.UseSkinFile);
    EXPECT_EQ(Form->SkinData1->SkinName, BuiltInThemeName);
}

TEST_F(SettingsDialogThemes, ThePreviewWearsTheChosenThemeWhileTheMainWindowKeepsItsOwn) {
    if (!SkinForm) SkinForm = TCustomForm::Create<TSkinForm>(Application);
    Open();
    const std::string probe = ChooseProbeTheme();
    // Filled while the preview is up. If it never opens they stay empty and the comparisons below
    // fail.
    std::string previewTheme, mainTheme;
    {
        // Must be in place before the click, which returns only when the modal preview has closed.
        // WM_CLOSE is posted, not sent, so the callback ends before the window handles it.
        TInsideModal look("TSkinForm", [&](HWND window) {
            previewTheme = SkinForm->SkinData()->SkinFile();
            mainTheme = Form->SkinData1->SkinName;
            PostMessageA(window, WM_CLOSE, 0, 0);
        });
        Control<TButton>("btnSkinForm")->Click();
    }
    EXPECT_EQ(previewTheme, probe);
    EXPECT_EQ(mainTheme, BuiltInThemeName);
    // The main window's theme is checked during the preview and again after it, as ApplySettings
    // was never called.
    EXPECT_EQ(Form->SkinData1->SkinName, BuiltInThemeName);
    EXPECT_FALSE(SkinForm->Visible());
}

TEST_F(SettingsDialog, TheCommandShowsTheDialogModallyAndTheStatusBarFollows) {
    // Open is used to create the dialog and set the Dialog pointer; it is hidden again so that the
    // command does the showing.
    Open();
    Dialog->Hide();
    auto* command = dynamic_cast<TAction*>(Form->FindComponent("acOption"));
    ASSERT_NE(command, nullptr);
    // "閉じる" keeps nothing, and the next opening starts from the settings in force.
    const bool ruler = Form->EditorProp1->Ruler()->Visible();
    {
        // First showing: both controls are changed and then cancelled, so the checks after Execute
        // must find the old values.
        TInsideModal close("TEditForm", [this](HWND) {
            Dialog->cbRula->SetChecked(!Dialog->cbRula->Checked());
            Dialog->cmbWriteCharCode->SetItemIndex(2);
            Control<TButton>("btnCancel")->Click();
        });
        command->Execute();
    }
    EXPECT_EQ(Form->EditorProp1->Ruler()->Visible(), ruler);
    EXPECT_EQ(Form->CodeSettings.WriteCharCode, 1);
    EXPECT_EQ(Panel("pnlCharCode"), "\x81yShift-JIS\x81z");
    {
        // Second showing: before anything is changed the controls must be back at the settings in
        // force, item 0 standing for code 1. Item 2 with OK then gives code 3, which the status
        // bar has to follow.
        TInsideModal ok("TEditForm", [this, ruler](HWND) {
            EXPECT_EQ(Control<TCheckBox>("cbRula")->Checked(), ruler);
            EXPECT_EQ(Dialog->cmbWriteCharCode->ItemIndex(), 0);
            Dialog->cmbWriteCharCode->SetItemIndex(2);  // 03 JIS
            Control<TButton>("btnOk")->Click();
        });
        command->Execute();
    }
    EXPECT_EQ(Form->CodeSettings.WriteCharCode, 3);
    EXPECT_EQ(Panel("pnlCharCode"), "\x81yJIS\x81z");
}

}  // namespace
