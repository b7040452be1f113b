// The macro dialog over a fixture folder with sub-folders, a library file and upper-case names:
// its lists, choosing, running as dezA or Ruby, and opening a file for editing.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "app/win32/MacroForm.h"
#include "app/win32/ScriptTexts.h"
#include "app/win32/tests/InsideModal.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/win32/Editor.h"
#include "framework/core/IniFiles.h"
#include "framework/core/StringList.h"
#include "framework/ui/Application.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ListView.h"
#include "framework/ui/Panel.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/CutePageControl.h"

namespace {

// One list's rows as "caption|full path|image".
std::vector<std::string> Rows(TListView& list) {
    // `Item(i)` gives the name as caption and the full path as the first sub-item; the image index
    // tells the two kinds apart, 0 in the script list and 1 in the Ruby list.
    std::vector<std::string> rows;
    for (int i = 0; i < list.Items()->Count(); ++i) {
        TListItem* item = list.Items()->Item(i);
        rows.push_back(item->Caption() + "|" + item->SubItems()->Strings(0) + "|" + std::to_string(item->ImageIndex()));
    }
    // Sorting frees the comparisons from the order the folders were walked in. The order is by
    // byte value, so upper case comes first: "UP.C" stands before "a.c".
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Drives the dialog's handlers directly, without showing it, over a folder made anew for each
// test. `frmMacro` fills its lists from the folder named in the settings file, and what it runs or
// opens lands in the main window `Form`, where the tests read the result.
class MacroDialog : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The dialog is made once, owned by `Application`, and outlives the single test, unlike
        // `Form`, which each `TearDown` deletes. Its lists therefore have to be refilled by
        // `FormShow` before a test relies on them.
        if (!frmMacro) frmMacro = TCustomForm::Create<TfrmMacro>(Application);
        Macros = Path("macros");
        std::filesystem::create_directories(Macros + "\\sub\\deeper");
        Write("macros\\a.c", "p(\"from a\");\r\n");
        Write("macros\\sub\\b.rb", "p \"from b\"\r\n");
        Write("macros\\sub\\deeper\\UP.C", "p(\"from UP\");\r\n");
        Write("macros\\x.dll", "MZ");
        Write("macros\\notes.txt", "p(\"not a script\");");
        // Only spaces, a tab and line breaks: not an empty file, yet it has to count as one
        // without script text.
        Write("macros\\blank.c", " \r\n\t\r\n");
        Write("macros\\bad.c", "p(\"one\");\r\np(;\r\n");
        // A hidden file has to be listed, run and opened like the others, so the most used fixture
        // file is the hidden one.
        SetFileAttributesA((Macros + "\\a.c").c_str(), FILE_ATTRIBUTE_HIDDEN);
        {
            // Written after the base `SetUp`, which deletes the settings file, and before
            // `FormShow`, which takes the macro folder from it. The block ends the life of `ini`
            // before the window starts.
            TIniFile ini(SettingsFileName(Application->ExeName()));
            ini.WriteString("MACRO", "MACRODIR", Macros);
        }
        Start();
        frmMacro->FormShow(nullptr);
    }
    void TearDown() override {
        // The attribute has to be reset while the file still exists, since the base `TearDown`
        // removes the whole folder.
        SetFileAttributesA((Macros + "\\a.c").c_str(), FILE_ATTRIBUTE_NORMAL);
        MainWindowTest::TearDown();
    }
    // Chooses the row of the list whose caption is `name`, telling the dialog as the list does
    // (the dialog is not on show here, so its list has no window to tell it).
    void Choose(TListView& list, const std::string& name) {
        // A name that is not in the list chooses nothing and reports nothing; the test then fails
        // only at its later expectations.
        for (int i = 0; i < list.Items()->Count(); ++i) {
            TListItem* item = list.Items()->Item(i);
            if (item->Caption() != name) continue;
            item->SetSelected(true);
            frmMacro->lstFileScriptSelectItem(&list, item, true);
        }
    }
    // The lines of the main window's output memo, where a run leaves its prompt line, its output
    // marked with ">" and its closing result.
    std::vector<std::string> Pane() {
        std::vector<std::string> lines;
        for (int i = 0; i < Form->Memo->Lines()->Count(); ++i) lines.push_back(Form->Memo->Lines()->Strings(i));
        return lines;
    }

    std::string Macros;
};

TEST_F(MacroDialog, ListsScriptsOfEveryLevelAndNothingElse) {
    EXPECT_EQ(frmMacro->MacroFolder, Macros);
    // The library and the text file are absent, and "UP.C" counts as a script in spite of its
    // upper case. "bad.c" comes before "blank.c" because "a" sorts before "l".
    EXPECT_EQ(Rows(*frmMacro->lstFileScript),
              (std::vector<std::string>{"UP.C|" + Macros + "\\sub\\deeper\\UP.C|0", "a.c|" + Macros + "\\a.c|0",
                                        "bad.c|" + Macros + "\\bad.c|0", "blank.c|" + Macros + "\\blank.c|0"}));
    EXPECT_EQ(Rows(*frmMacro->lstFileRuby), (std::vector<std::string>{"b.rb|" + Macros + "\\sub\\b.rb|1"}));
    EXPECT_EQ(frmMacro->ImageList1->Count(), 2);
    // Shown again over a folder that is gone: both lists empty.
    {
        TIniFile ini(SettingsFileName(Application->ExeName()));
        ini.WriteString("MACRO", "MACRODIR", Path("gone"));
    }
    // The folder is read from the settings again at each showing, and the old rows have to go even
    // when there is nothing to put in their place.
    frmMacro->FormShow(nullptr);
    EXPECT_EQ(frmMacro->lstFileScript->Items()->Count(), 0);
    EXPECT_EQ(frmMacro->lstFileRuby->Items()->Count(), 0);
}

TEST_F(MacroDialog, ChoosingAFileShowsItsNameAndKeepsItsPath) {
    Choose(*frmMacro->lstFileRuby, "b.rb");
    EXPECT_EQ(frmMacro->edtSelectFile->Text(), "b.rb");
    EXPECT_EQ(frmMacro->edtSelectFile->Hint(), Macros + "\\sub\\b.rb");
}

TEST_F(MacroDialog, RunsAScriptFileWithItsNameInTheTitleAndTheCaretOfThePageStays) {
    // The caret is put on row 2 of three, so a run that moved it to the start or the end of the
    // page would be noticed.
    ActiveEditor()->Lines()->SetTextStr("one\r\ntwo\r\nthree\r\n");
    ActiveEditor()->SetRowCol(2, 1);
    const struct {
        const char* file;
        std::vector<std::string> pane;
    } cases[] = {
        {"a.c", {"[doVevivu]$ a.c", ">from a", DezASucceeded}},
        // Upper case runs too: the listing and the run agree.
        {"UP.C", {"[doVevivu]$ UP.C", ">from UP", DezASucceeded}},
        // A compile error: nothing of the file runs.
        {"bad.c", {"[doVevivu]$ bad.c", std::string(DezAFailed) + " (2)"}},
    };
    for (const auto& c : cases) {
        // Each case starts from refilled lists. The expected pane holds one run only, so each run
        // also has to replace the output of the run before it.
        frmMacro->FormShow(nullptr);
        Choose(*frmMacro->lstFileScript, c.file);
        frmMacro->btnRunClick(nullptr);
        EXPECT_EQ(Pane(), c.pane) << c.file;
        EXPECT_TRUE(Form->pnlKekka->Visible());
        EXPECT_EQ(ActiveEditor()->Row(), 2) << c.file;
    }
}

TEST_F(MacroDialog, ABlankFileOnlyTellsTheUserAndARubyFileFailsWithoutTheLibrary) {
    // The answerer has to exist before the click, because the message box holds up `btnRunClick`
    // until it is answered.
    testkit::MessageBoxAnswerer answerer(IDOK);
    Choose(*frmMacro->lstFileScript, "blank.c");
    frmMacro->btnRunClick(nullptr);
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{NoScriptText}));
    EXPECT_FALSE(Form->pnlKekka->Visible());

    // No such file is ever written, so the probe finds no library and the run ends in
    // `RubyFailed`, with no output line between it and the prompt.
    Form->ProbeRubyLibrary(Path("none.dll"));
    Choose(*frmMacro->lstFileRuby, "b.rb");
    frmMacro->btnRunClick(nullptr);
    EXPECT_EQ(Pane(), (std::vector<std::string>{"[Ruby]$ b.rb", RubyFailed}));
}

TEST_F(MacroDialog, RunsARubyFileThroughTheLibrary) {
    Form->ProbeRubyLibrary(std::string(TESS_RECORDING_RUBY_DIR) + "/complete/msvcrt-ruby18.dll");
    Choose(*frmMacro->lstFileRuby, "b.rb");
    frmMacro->btnRunClick(nullptr);
    EXPECT_EQ(Pane(), (std::vector<std::string>{"[Ruby]$ b.rb", ">from b", RubySucceeded}));
}

TEST_F(MacroDialog, EditingOpensTheFileInTheEmptyPageOrANewOne) {
    Choose(*frmMacro->lstFileScript, "a.c");
    frmMacro->btnOpenClick(nullptr);
    // The count stays at 1 because the untouched first page takes the file. The page's hint is the
    // file's folder with its closing backslash, while `ActiveInfo().Path` and the first recent
    // file hold the full path.
    EXPECT_EQ(Form->PageCount, 1);
    EXPECT_EQ(ActiveEditor()->Lines()->Text(), "p(\"from a\");\r\n");
    EXPECT_EQ(Form->ActiveInfo().Path, Macros + "\\a.c");
    EXPECT_EQ(ActiveEditor()->Hint(), Macros + "\\");
    EXPECT_EQ(Form->RecentFiles[0], Macros + "\\a.c");

    // The active page now holds a.c, so the second file must not replace it and gets a page of its
    // own.
    frmMacro->FormShow(nullptr);
    Choose(*frmMacro->lstFileRuby, "b.rb");
    frmMacro->btnOpenClick(nullptr);
    EXPECT_EQ(Form->PageCount, 2);
    EXPECT_EQ(ActiveEditor()->Lines()->Text(), "p \"from b\"\r\n");
}

TEST_F(MacroDialog, F9ShowsTheDialogAndEnterInAListRunsTheChosenFile) {
    std::vector<std::string> listed;
    // Set up before the command, which does not return until the dialog closes. The callback
    // borrows the local `listed` by reference, which holds because it runs while this function is
    // still waiting in that command.
    TInsideModal inside("TfrmMacro", [&](HWND) {
        listed = Rows(*frmMacro->lstFileRuby);
        Choose(*frmMacro->lstFileScript, "a.c");
        WORD key = VK_RETURN;
        frmMacro->lstFileScriptKeyDown(frmMacro->lstFileScript, key, {});
    });
    Form->acSelectMacroExecute(nullptr);
    // One row, b.rb, shows that the command itself had filled the lists by the time the dialog was
    // visible. Enter then both closes the dialog and runs the file.
    EXPECT_EQ(listed.size(), 1u);
    EXPECT_FALSE(frmMacro->Visible());
    EXPECT_EQ(Pane(), (std::vector<std::string>{"[doVevivu]$ a.c", ">from a", DezASucceeded}));
}

}  // namespace
