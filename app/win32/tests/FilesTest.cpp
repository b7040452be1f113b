// Files in and out of the main window's pages: every code from the command line, saving under
// each write setting, dropped files, shortcuts, the code dialog and the settings at start.
#include <atomic>
#include <thread>

#include "app/tests/CodeFixtures.h"
#include "app/win32/FileDialogs.h"
#include "app/win32/FormCodeSel.h"
#include "app/win32/MainTexts.h"
#include "app/win32/tests/MainWindowTest.h"
#include "app/win32/tests/ShortcutFile.h"
#include "editor/win32/Editor.h"
#include "framework/platform/Files.h"
#include "framework/ui/Button.h"
#include "framework/ui/Application.h"
#include "framework/ui/testkit/DialogAnswerer.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/CutePageControl.h"

namespace {

// The fixtures end their lines with LF; these give them other line ends.
std::string WithLineEnds(const std::string& text, const char* lineEnd) {
    // Works byte by byte: "a\nb" with "\r\n" gives "a\r\nb". Text that already ends its lines with
    // CR LF would get CR CR LF, and in UTF-16 the added single bytes would break the pairs, so the
    // UTF-16 fixtures are used with their own LF.
    std::string converted;
    for (char c : text) converted += c == '\n' ? std::string(lineEnd) : std::string(1, c);
    return converted;
}

// What an editor holds after loading a fixture, whatever code and line ends the file had:
// Shift-JIS with CR LF.
const std::string SjisCrLf = WithLineEnds(fixtures::Sjis, "\r\n");

TEST_F(MainWindowTest, CommandLineFilesOfEveryCodeShowTheirStatus) {
    // A byte order mark at the front makes the difference between UTF8 and UTF8N. The extension
    // decides the type whatever its case, as jis.PAS shows, and .dat ends up as TEXT.
    const struct {
        const char* name;
        std::string bytes;
        const char* code;
        const char* lineEnd;
        const char* type;
    } files[] = {
        {"sjis.txt", fixtures::Sjis, "Shift-JIS", "LF", "TEXT"},
        {"euc.c", WithLineEnds(fixtures::Euc, "\r"), "EUC", "CR", "C/C++"},
        {"jis.PAS", fixtures::Jis, "JIS", "LF", "Pascal/Delphi"},
        {"u8.html", "\xEF\xBB\xBF" + WithLineEnds(fixtures::Utf8, "\r\n"), "UTF8", "CR+LF", "HTML"},
        {"u8n.sql", fixtures::Utf8, "UTF8N", "LF", "SQL"},
        {"le.rb", "\xFF\xFE" + fixtures::Utf16Le, "UnicodeLittleEndian", "LF", "RUBY"},
        {"be.dat", "\xFE\xFF" + fixtures::Utf16Be, "UnicodeBigEndian", "LF", "TEXT"},
    };
    std::vector<std::string> paths;
    for (const auto& file : files) paths.push_back(Write(file.name, file.bytes));
    Start(paths);
    // Seven files give seven pages, not eight, as the first takes the empty page. The loop below
    // indexes by slot, so a wrong count must stop the test here.
    ASSERT_EQ(Form->PageCount, 7);
    for (int slot = 0; slot < 7; ++slot) {
        const auto& file = files[slot];
        // The panels describe one page at a time, so the page is made active and the bar refreshed
        // before they are read.
        Form->PageControl1->SetActivePage(Form->EditorInfo[static_cast<std::size_t>(slot)].Sheet);
        Form->UpdateStatusBar();
        EXPECT_EQ(Form->PageControl1->ActivePage()->Caption(), file.name);
        // The bytes 81 79 and 81 7A, written "\x81y" and "\x81z", are the Shift-JIS brackets 【 and
        // 】 around each panel's text.
        EXPECT_EQ(Panel("pnlCharCode"), std::string("\x81y") + file.code + "\x81z") << file.name;
        EXPECT_EQ(Panel("pnlLineCode"), std::string("\x81y") + file.lineEnd + "\x81z") << file.name;
        EXPECT_EQ(Panel("pnlFileType"), std::string("\x81y") + file.type + "\x81z") << file.name;
        EXPECT_EQ(ActiveEditor()->Lines()->Text(), SjisCrLf) << file.name;
        EXPECT_FALSE(ActiveEditor()->Modified());
    }
    // Each opened file goes to the front of the list, so the last of the seven stands at 0 and the
    // first at 6.
    EXPECT_EQ(Form->RecentFiles[0], paths.back());
    EXPECT_EQ(Form->RecentFiles[6], paths.front());
}

TEST_F(MainWindowTest, SavingUnderEachWriteSettingGivesItsBytes) {
    // Setting 1 gives EUC here because the file was loaded as EUC; it comes first, before another
    // setting has written the page in a different code. The line setting is left alone in these
    // cases, and the LF of the loaded file comes back each time.
    const struct {
        int setting;
        std::string bytes;
    } cases[] = {
        {1, fixtures::Euc},
        {2, fixtures::Sjis},
        {4, fixtures::Euc},
        {5, "\xFF\xFE" + fixtures::Utf16Le},
        {6, "\xFE\xFF" + fixtures::Utf16Be},
        {7, "\xEF\xBB\xBF" + fixtures::Utf8},
        {8, fixtures::Utf8},
    };
    const std::string file = Write("page.txt", fixtures::Euc);
    Start({file});
    for (const auto& c : cases) {
        Form->CodeSettings.WriteCharCode = c.setting;
        Form->acSaveExecute(Form);
        EXPECT_EQ(Read(file), c.bytes) << c.setting;
    }
    // JIS is tested apart, together with a change of line ends to CR LF.
    Form->CodeSettings.WriteCharCode = 3;
    Form->CodeSettings.WriteLineCode = 2;
    Form->acSaveExecute(Form);
    EXPECT_EQ(Panel("pnlCharCode"), "\x81yJIS\x81z");
    EXPECT_EQ(Panel("pnlLineCode"), "\x81yCR+LF\x81z");
    const std::string jis = Read(file);
    // JIS text switches character sets by escape sequences: ESC $ B opens the two-byte set at the
    // start. The last five bytes are ESC ( J, which leaves it again, then CR and LF, so the switch
    // back comes before the line end.
    EXPECT_EQ(jis.substr(0, 3), "\x1B$B");
    EXPECT_EQ(jis.substr(jis.size() - 5), "\x1B(J\r\n");
}

TEST_F(MainWindowTest, SavingCharactersTheCodeCannotHoldIsAskedAbout) {
    const std::string original = "old\r\n";
    const std::string file = Write("roman.txt", original);
    Start({file});
    // Kept so that a refused save can be shown to leave the page's code as it was.
    const int code = Form->ActiveInfo().CharCode;
    ActiveEditor()->Lines()->SetText("\xFA\x40\r\n");  // small roman one: a vendor row, no JIS form
    ActiveEditor()->SetModified(true);
    {
        // The save waits in its message box, so the answerer must be in place before the call. The
        // block ends it before the next one, with the other answer, is made.
        testkit::MessageBoxAnswerer answerer(IDNO);
        EXPECT_FALSE(Form->SaveFileFromPage(Form->ActiveInfo(), file, 4, 1));
        ASSERT_EQ(answerer.Texts().size(), 1u);
        EXPECT_EQ(answerer.Texts()[0], UnwritableQuestion);
    }
    // After No, the file, the page's code and its modified flag must all be as before, so nothing
    // may be committed ahead of the question.
    EXPECT_EQ(Read(file), original);
    EXPECT_EQ(Form->ActiveInfo().CharCode, code);
    EXPECT_TRUE(ActiveEditor()->Modified());
    {
        testkit::MessageBoxAnswerer answerer(IDYES);
        EXPECT_TRUE(Form->SaveFileFromPage(Form->ActiveInfo(), file, 4, 1));
    }
    EXPECT_EQ(Read(file), "\xA2\xAE\r\n");  // the geta mark in EUC
}

TEST_F(MainWindowTest, ASaveOntoAReadOnlyFileIsReportedAndLeavesItIntact) {
    const std::string file = Write("locked.txt", "kept\r\n");
    Start({file});
    ActiveEditor()->Lines()->SetText("changed\r\n");
    ActiveEditor()->SetModified(true);
    // Set after loading, so that the save is the step that fails.
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    {
        testkit::MessageBoxAnswerer answerer(IDOK);
        Form->acSaveExecute(Form);
        ASSERT_EQ(answerer.Texts().size(), 1u);
        // Found at 0 means the message begins with this text; the path is looked for anywhere in
        // it.
        EXPECT_EQ(answerer.Texts()[0].find(SaveFailed), 0u);
        EXPECT_NE(answerer.Texts()[0].find(file), std::string::npos);
    }
    // Windows refuses to delete a read-only file, so the attribute has to come off before the
    // folder can be cleared.
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Read(file), "kept\r\n");
    EXPECT_TRUE(ActiveEditor()->Modified());
    EXPECT_EQ(Form->ActiveInfo().Path, file);
}

TEST_F(MainWindowTest, AFileThatCannotBeReadIsReported) {
    // Made before Start, because the box appears while Start is opening the file.
    testkit::MessageBoxAnswerer answerer(IDOK);
    Start({Path("missing.txt")});
    ASSERT_EQ(answerer.Texts().size(), 1u);
    const std::string text = answerer.Texts()[0];
    EXPECT_EQ(text.find(OpenFailed), 0u);
    // The file is named once, and the reason is the system's own, not the program's English.
    const std::string missing = Path("missing.txt");
    EXPECT_NE(text.find(missing), std::string::npos) << text;
    // The second search starts one character past the first hit; finding nothing there shows the
    // path occurs once.
    EXPECT_EQ(text.find(missing, text.find(missing) + 1), std::string::npos) << text;
    EXPECT_EQ(text.find("cannot"), std::string::npos) << text;
    // A failed open leaves the first page untitled and adds nothing to the recent files.
    EXPECT_EQ(Form->PageControl1->ActivePage()->Caption(), Untitled);
    EXPECT_EQ(Form->RecentFiles[0], "");
}

TEST_F(MainWindowTest, ThreeDroppedFilesFillTheEmptyPageThenNewOnes) {
    Start();
    const std::vector<std::string> paths = {Write("d1.txt", "one\r\n"), Write("d2.c", "two\r\n"), Write("d3.rb", "three\r\n")};
    testkit::DropFiles(Form->Handle(), paths);
    // The drop is handled by the window's message loop, so messages are pumped before the pages
    // are counted.
    testkit::PumpUntilIdle(500);
    ASSERT_EQ(Form->PageCount, 3);
    EXPECT_EQ(Form->EditorInfo[0].Title, "d1.txt");
    EXPECT_EQ(Form->EditorInfo[1].Title, "d2.c");
    EXPECT_EQ(Form->EditorInfo[2].FileType, 5);
    EXPECT_EQ(Form->EditorInfo[2].Editor->Lines()->Text(), "three\r\n");
}

TEST_F(MainWindowTest, AShortcutOpensItsTarget) {
    const std::string target = Write("target.txt", "through the link\r\n");
    // The upper-case extension here and the lower-case one further down show that shortcuts are
    // recognised in either case.
    const std::string link = Path("link.LNK");
    ASSERT_TRUE(MakeShortcut(link, target));

    Start({link});
    EXPECT_EQ(Form->ActiveInfo().Title, "target.txt");
    EXPECT_EQ(ActiveEditor()->Lines()->Text(), "through the link\r\n");

    // Plain text under a shortcut's name: the load fails, and the message names the shortcut
    // itself, as there is no target to name.
    const std::string broken = Write("broken.lnk", "no shortcut");
    testkit::MessageBoxAnswerer answerer(IDOK);
    EXPECT_FALSE(Form->LoadFileIntoPage(Form->ActiveInfo(), broken, true, true, false));
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_NE(answerer.Texts()[0].find(broken), std::string::npos);
}

TEST_F(MainWindowTest, TheCodeDialogIsAnsweredByKeys) {
    const std::string file = Write("asked.txt", fixtures::Euc);
    Start();
    // `done` tells the watcher to stop looking for the dialog; `ended` tells this thread that the
    // watcher will ask its windows nothing more.
    std::atomic<bool> done{false};
    std::atomic<bool> ended{false};
    // The load does not return until the dialog closes, so the keys have to come from a second
    // thread. It uses this function's locals by reference and must be joined before they go.
    std::thread user([&] {
        // 文字コードを選択して下さい
        const char* caption = "\x95\xb6\x8e\x9a\x83R\x81[\x83h\x82\xf0\x91I\x91\xf0\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2";
        // Keys lost under a slow display are sent again; a dialog that still will not end is
        // closed, so the test fails instead of hanging.
        int answers = 0;
        // Without a dialog this gives up after 1000 rounds of 20 ms, about 20 s.
        for (int i = 0; i < 1000 && !done; ++i) {
            HWND dialog = testkit::FindTopWindow(caption);
            if (dialog && IsWindowVisible(dialog)) {
                // Three attempts by keys; from the fourth on the dialog is told to close.
                if (++answers > 3) {
                    PostMessageA(dialog, WM_CLOSE, 0, 0);
                } else {
                    HWND list = FindWindowExA(dialog, nullptr, "TListView", nullptr);
                    // Home first, so a repeated attempt does not count from where the last one
                    // stopped. Three steps down from the first row reach the fourth, which must
                    // give code 4 below.
                    for (WPARAM key : {WPARAM(VK_HOME), WPARAM(VK_DOWN), WPARAM(VK_DOWN), WPARAM(VK_DOWN), WPARAM(VK_RETURN)}) {
                        PostMessageA(list ? list : dialog, WM_KEYDOWN, key, 0);
                        Sleep(50);
                    }
                }
                // Time for the dialog to go away, so that one already answered is not taken for a
                // new attempt.
                Sleep(2000);
            }
            Sleep(20);
        }
        ended = true;
    });
    const bool loaded = Form->LoadFileIntoPage(Form->ActiveInfo(), file, false, true, true);
    // Set before the wait below; otherwise the watcher would go on through its remaining rounds.
    done = true;
    // The watcher reads window texts of this thread: keep answering those until it has ended.
    while (!ended) {
        MSG msg;
        // Nothing is taken off the queue: the call is made because peeking lets messages sent from
        // other threads be handled. Joining at once could leave both threads waiting for each
        // other.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        Sleep(5);
    }
    user.join();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Form->ActiveInfo().CharCode, 4);
    EXPECT_EQ(ActiveEditor()->Lines()->Text(), SjisCrLf);
    EXPECT_EQ(FormCodeSel->btnOk->Caption(), "\x93\xc7\x8d\x9e");
}

TEST_F(MainWindowTest, SettingsAreReadAtTheFirstShowing) {
    // Has to be on disk before Start. RIREKI counts from 1 and RecentFiles from 0, so RIREKI1 is
    // entry 0. With no file opened, the panels show the write settings: 3 as JIS, 4 as LF.
    platform::WriteFileSafely(SettingsFileName(Application->ExeName()),
                              "[WRITECODE]\r\nCHARCODE=3\r\nLINECODE=4\r\n[FILEMENU]\r\nRIREKI1=C:\\x.txt\r\n");
    Start();
    EXPECT_EQ(Form->CodeSettings.WriteCharCode, 3);
    EXPECT_EQ(Form->RecentFiles[0], "C:\\x.txt");
    EXPECT_EQ(Panel("pnlCharCode"), "\x81yJIS\x81z");
    EXPECT_EQ(Panel("pnlLineCode"), "\x81yLF\x81z");
}

}  // namespace

namespace {

TEST_F(MainWindowTest, ReplacedCharactersAreAskedAboutBeforeSavingOverTheOriginal) {
    const std::string original = "\xE3\x81\x82\xED\x95\x9C\r\n";  // あ and a Hangul syllable, UTF-8
    const std::string file = Write("hangul.txt", original);
    Start({file});
    // Set by hand so the flag can tell the outcomes apart: it stays after No and is cleared by the
    // save after Yes.
    ActiveEditor()->SetModified(true);
    {
        testkit::MessageBoxAnswerer answerer(IDNO);
        Form->acSaveExecute(Form);
        ASSERT_EQ(answerer.Texts().size(), 1u);
        EXPECT_EQ(answerer.Texts()[0], ReplacedQuestion);
    }
    EXPECT_EQ(Read(file), original);
    EXPECT_TRUE(ActiveEditor()->Modified());
    {
        testkit::MessageBoxAnswerer answerer(IDYES);
        Form->acSaveExecute(Form);
    }
    // The syllable was already replaced when the file was loaded, so the saved bytes cannot equal
    // the original.
    EXPECT_NE(Read(file), original);
    EXPECT_FALSE(ActiveEditor()->Modified());
}

TEST(FileDialogs, OnlyTheOpenDialogWantsAnExistingFile) {
    EXPECT_EQ(SaveDialogFlags & OFN_FILEMUSTEXIST, 0u);
    EXPECT_EQ(OpenDialogFlags, SaveDialogFlags | OFN_FILEMUSTEXIST);
    // OFN_FILEMUSTEXIST is 0x1000, which leaves 0x80A for the save dialog.
    EXPECT_EQ(OpenDialogFlags, DWORD{0x180A});
}

TEST_F(MainWindowTest, OpenAndSaveAsThroughTheFileDialogs) {
    const std::string file = Write("dialog.c", "int x;\r\n");
    Start();
    {
        // The dialog holds up the call that opens it, so its answerer is set up first.
        testkit::DialogAnswerer answerer(testkit::EnterText(file));
        Form->acOpenExecute(Form);
    }
    EXPECT_EQ(Form->ActiveInfo().Path, file);
    EXPECT_EQ(Form->ActiveInfo().FileType, 1);
    EXPECT_EQ(Form->PageCount, 1);  // the empty first page took it
    const std::string copy = Path("copy.c");
    {
        testkit::DialogAnswerer answerer(testkit::EnterText(copy));
        Form->acSaveAsExecute(Form);
    }
    EXPECT_EQ(Read(copy), "int x;\r\n");
    EXPECT_EQ(Form->PageControl1->ActivePage()->Caption(), "copy.c");
}

}  // namespace
