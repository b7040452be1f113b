// Keyboard macros from the main window's commands: keys typed into a page recorded and played
// back, the status panel and the record caption following the recorder, and macro files saved
// and loaded through the real file dialogs.
#include "app/win32/tests/MainWindowTest.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/win32/KeyMacroTexts.h"
#include "editor/win32/Editor.h"
#include "editor/win32/KeyMacro.h"
#include "framework/core/FileNames.h"
#include "framework/ui/Action.h"
#include "framework/ui/Panel.h"
#include "framework/ui/testkit/DialogAnswerer.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

class KeyMacros : public MainWindowTest {
protected:
    TEditor* editor = nullptr;
    std::filesystem::path FStartFolder;

    void SetUp() override {
        MainWindowTest::SetUp();
        FStartFolder = std::filesystem::current_path();
        Start();
        SetForegroundWindow(Form->Handle());
        editor = ActiveEditor();
        editor->SetFocus();
        testkit::PumpUntilIdle();
    }
    // The macro dialogs, like the program's, move the current folder to the chosen file's.
    void TearDown() override {
        std::filesystem::current_path(FStartFolder);
        MainWindowTest::TearDown();
    }
    TAction* Action(const char* name) { return dynamic_cast<TAction*>(Form->FindComponent(name)); }
    // The record action's caption and image and whether play is enabled, as the update
    // handlers leave them.
    std::string Commands() {
        TAction* record = Action("acMacroRec");
        TAction* play = Action("acMacroExcute");
        Form->acMacroRecUpdate(record);
        Form->acMacroExcuteUpdate(play);
        return record->Caption() + " " + std::to_string(record->ImageIndex()) + (play->Enabled() ? " play" : " no play");
    }
    std::string Status() {
        auto* panel = dynamic_cast<TPanel*>(Form->FindComponent("pnlKey"));
        return panel->Caption() + (panel->Caption().empty() ? "" : " " + std::to_string(panel->Font()->Color()));
    }
    // Answers the file dialog with the path and the message after it; answers what was shown.
    std::vector<testkit::DialogAnswerer::Seen> ThroughDialog(const std::string& path, void (TForm1::*command)(TObject*)) {
        testkit::DialogAnswerer answerer(testkit::EnterText(path));
        (Form->*command)(Form);
        testkit::PumpUntilIdle();
        return answerer.Dialogs();
    }
};

TEST_F(KeyMacros, TypedTextIsRecordedAndPlayedWithTheStatusFollowed) {
    EXPECT_EQ(Commands(), std::string(RecordStartCaption) + " 24 no play");
    EXPECT_EQ(Status(), "");
    Form->acMacroRecExecute(Form);
    EXPECT_EQ(Status(), std::string(RecordingPanel) + " " + std::to_string(clRed));
    EXPECT_EQ(Commands(), std::string(RecordEndCaption) + " 25 no play");
    testkit::TypeText("ab");
    Form->acMacroRecExecute(Form);
    EXPECT_EQ(Status(), std::string(WaitingPanel) + " " + std::to_string(clGray));
    EXPECT_EQ(Commands(), std::string(RecordStartCaption) + " 24 play");
    Form->acMacroExcuteExecute(Form);
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->Lines()->GetTextStr(), "abab");
    EXPECT_EQ(Status(), std::string(WaitingPanel) + " " + std::to_string(clGray));
}

TEST_F(KeyMacros, SavedAndLoadedThroughTheirOwnDialogs) {
    {
        testkit::MessageBoxAnswerer answerer(IDOK);
        Form->acSaveKeyMacroExecute(Form);
        EXPECT_EQ(answerer.Texts(), std::vector<std::string>{NoKeyMacro});
    }
    Form->acMacroRecExecute(Form);
    testkit::TypeText("xy");
    Form->acMacroRecExecute(Form);
    const std::string file = Path("typed.key");
    std::vector<testkit::DialogAnswerer::Seen> shown = ThroughDialog(file, &TForm1::acSaveKeyMacroExecute);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Caption, KeyMacroSaveTitle);
    EXPECT_NE(shown[1].Text.find(KeyMacroSaved), std::string::npos);
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(Form->LastFolder, ExtractFilePath(file));

    Form->kmMain1->Clear();
    shown = ThroughDialog(file, &TForm1::acLoadKeyMacroExecute);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Caption, KeyMacroOpenTitle);
    EXPECT_NE(shown[1].Text.find(KeyMacroLoaded), std::string::npos);
    editor->Lines()->Clear();
    Form->acMacroExcuteExecute(Form);
    testkit::PumpUntilIdle();
    EXPECT_EQ(editor->Lines()->GetTextStr(), "xy");

    const std::string broken = Write("broken.key", "not a record\r\n");
    shown = ThroughDialog(broken, &TForm1::acLoadKeyMacroExecute);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].Text.find(KeyMacroNotLoaded), std::string::npos);
    EXPECT_EQ(Form->kmMain1->Status(), TKeyMacroStatus::msNone);
}

}  // namespace
