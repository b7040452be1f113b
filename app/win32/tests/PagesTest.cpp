// Pages of the main window: the first page, fifteen and the refused sixteenth, slot reuse, the
// close question, the wheel, quitting.
#include "app/win32/MainTexts.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/win32/Editor.h"
#include "framework/core/FileNames.h"
#include "framework/core/IniFiles.h"
#include "framework/ui/Application.h"
#include "framework/ui/Label.h"
#include "framework/ui/testkit/DialogAnswerer.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/CutePageControl.h"

namespace {

// Lists the sheets in tab order, each name followed by a space, with "-" after a hidden one:
// "pts0- pts1 " means that pts0 is hidden and pts1 is on show.
std::string SheetNames(TForm1& form) {
    std::string names;
    for (int i = 0; i < form.PageControl1->PageCount(); ++i) {
        TTabSheet* sheet = form.PageControl1->Pages(i);
        names += sheet->Name() + (sheet->TabVisible() ? "" : "-") + " ";
    }
    return names;
}

// The slot is an index into EditorInfo, not a tab position. The two differ once a reused sheet has
// moved to the end, so a page is reached through its slot's own sheet.
void ActivateSlot(TForm1& form, int slot) {
    form.PageControl1->SetActivePage(form.EditorInfo[static_cast<std::size_t>(slot)].Sheet);
}

TEST_F(MainWindowTest, StartsWithOneUntitledPageAndItsStatusTexts) {
    Start();
    EXPECT_EQ(Form->PageCount, 1);
    EXPECT_EQ(ActiveSheetName(), "pts0");
    EXPECT_EQ(Form->PageControl1->ActivePage()->Caption(), Untitled);
    EXPECT_EQ(ActiveEditor()->Name(), "Memo0");
    EXPECT_EQ(Panel("pnlCharCode"), "\x81yShift-JIS\x81z");
    EXPECT_EQ(Panel("pnlLineCode"), "\x81yCR+LF\x81z");
    EXPECT_EQ(Panel("pnlFileType"), "\x81yTEXT\x81z");
    EXPECT_EQ(Form->msgBar->Caption(), "\x90V\x82\xb5\x82\xa2\x83y\x81[\x83W");
}

// Start gives one page and the loop adds fourteen, filling slots 0 to 14. The next NewPage must
// return false, leave the count at 15 and show one message.
TEST_F(MainWindowTest, FifteenPagesAndTheSixteenthRefused) {
    Start();
    for (int i = 1; i < 15; ++i) ASSERT_TRUE(Form->NewPage());
    EXPECT_EQ(ActiveSheetName(), "pts14");
    // Set up before the call that shows the box, since a message box holds this thread until it is
    // answered.
    testkit::MessageBoxAnswerer answerer(IDOK);
    EXPECT_FALSE(Form->NewPage());
    EXPECT_EQ(Form->PageCount, 15);
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_EQ(answerer.Texts()[0], TooManyPages);
}

TEST_F(MainWindowTest, CtrlNAndCtrlWOpenAndClosePages) {
    Start();
    // Pressed keys go to the window in front, so the form is brought there and the queue emptied
    // before the first chord.
    SetForegroundWindow(Form->Handle());
    testkit::PumpUntilIdle(200);
    testkit::PressKey('N', false, true);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(Form->PageCount, 2);
    EXPECT_EQ(ActiveSheetName(), "pts1");
    testkit::PressKey('W', false, true);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(Form->PageCount, 1);
    EXPECT_EQ(ActiveSheetName(), "pts0");
}

// Slots 0 and 2 are closed in that order, so new pages take 2, then 0. With both in use again, the
// next page gets a new slot, 3. Closing hides a sheet but leaves it in the control, which is why
// SheetNames still lists it.
TEST_F(MainWindowTest, ClosedSlotsAreReusedLastClosedFirst) {
    Start();
    Form->NewPage();
    Form->NewPage();
    ActivateSlot(*Form, 0);
    Form->acCloseExecute(Form);
    ActivateSlot(*Form, 2);
    Form->acCloseExecute(Form);
    EXPECT_EQ(SheetNames(*Form), "pts0- pts1 pts2- ");
    EXPECT_EQ(Form->PageCount, 1);
    Form->NewPage();
    EXPECT_EQ(ActiveSheetName(), "pts2");
    Form->NewPage();
    EXPECT_EQ(ActiveSheetName(), "pts0");
    EXPECT_EQ(SheetNames(*Form), "pts1 pts2 pts0 ");  // reused sheets move to the end
    Form->NewPage();
    EXPECT_EQ(ActiveSheetName(), "pts3");
}

TEST_F(MainWindowTest, APageBecomesRecentOnlyWhenItCloses) {
    const std::string file = Write("kept.txt", "text\r\n");
    Start();
    ASSERT_TRUE(Form->LoadFileIntoPage(Form->ActiveInfo(), file, true, true, false));
    // The modified mark makes closing ask. Cancel keeps the page and the file stays out of the
    // recent list; No closes it unsaved and puts the file first.
    ActiveEditor()->SetModified(true);
    {
        testkit::MessageBoxAnswerer answerer(IDCANCEL);
        Form->acCloseExecute(Form);
    }
    EXPECT_NE(Form->RecentFiles[0], file);
    {
        testkit::MessageBoxAnswerer answerer(IDNO);
        Form->acCloseExecute(Form);
    }
    EXPECT_EQ(Form->RecentFiles[0], file);
}

TEST_F(MainWindowTest, CloseQuestionNoCancelAndTheLastPageEmptied) {
    Start();
    ActiveEditor()->Lines()->SetText("typed text\r\n");
    ActiveEditor()->SetModified(true);
    {
        testkit::MessageBoxAnswerer answerer(IDCANCEL);
        Form->acCloseExecute(Form);
        ASSERT_EQ(answerer.Texts().size(), 1u);
        EXPECT_EQ(answerer.Texts()[0], SaveQuestion);
    }
    // One line, since the line break at the end of the text starts no further one. Cancel has left
    // the text as it was.
    EXPECT_EQ(ActiveEditor()->Lines()->Count(), 1);
    {
        testkit::MessageBoxAnswerer answerer(IDNO);
        Form->acCloseExecute(Form);
    }
    // The last page is not taken away: the count stays 1, while its text, caption and message
    // return to those of a new page.
    EXPECT_EQ(Form->PageCount, 1);
    EXPECT_EQ(ActiveEditor()->Lines()->Count(), 0);
    EXPECT_EQ(Form->PageControl1->ActivePage()->Caption(), Untitled);
    EXPECT_EQ(Form->msgBar->Caption(), "\x90V\x82\xb5\x82\xa2\x83y\x81[\x83W");
}

// Slots 0 to 2 are open and slot 1 is modified. The first pass closes slot 2 without asking, then
// Cancel at slot 1 ends it before slot 0 is closed, leaving two pages. In the second pass No
// discards the text of slot 1, and one empty page remains.
TEST_F(MainWindowTest, CloseAllAsksPerModifiedPageAndCancelStopsIt) {
    Start();
    Form->NewPage();
    Form->NewPage();
    ActivateSlot(*Form, 1);
    ActiveEditor()->Lines()->SetText("keep me\r\n");
    ActiveEditor()->SetModified(true);
    ActivateSlot(*Form, 2);
    {
        testkit::MessageBoxAnswerer answerer(IDCANCEL);
        Form->acAllCloseExecute(Form);
        EXPECT_EQ(answerer.Texts().size(), 1u);
    }
    EXPECT_EQ(Form->PageCount, 2);  // slot 2 closed, slot 1 asked and kept
    EXPECT_EQ(ActiveSheetName(), "pts1");
    {
        testkit::MessageBoxAnswerer answerer(IDNO);
        Form->acAllCloseExecute(Form);
    }
    EXPECT_EQ(Form->PageCount, 1);
    EXPECT_EQ(ActiveEditor()->Lines()->Count(), 0);
    EXPECT_EQ(Form->RecentFiles[0], "");  // closing all feeds no recent file
}

TEST_F(MainWindowTest, CloseQuestionYesClosesOnlyAfterARealSave) {
    const std::string file = Write("a.txt", "old\r\n");
    Start({file});
    Form->NewPage();
    ActivateSlot(*Form, 0);
    ActiveEditor()->Lines()->SetText("new\r\n");
    ActiveEditor()->SetModified(true);
    // The read-only attribute makes the save fail, so the page has to stay open and the file keep
    // its old text. Once the attribute is cleared below, the same answer saves and closes.
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    {
        // Yes to the question, then OK to the report of the failed save.
        testkit::DialogAnswerer answerer([](HWND box) {
            // The two boxes are told apart by their buttons: the question has a Yes button, the
            // report does not.
            const int button = GetDlgItem(box, IDYES) ? IDYES : IDOK;
            // Posted, not sent, so that this function returns before the box handles the click and
            // closes.
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        });
        Form->acCloseExecute(Form);
        ASSERT_EQ(answerer.Dialogs().size(), 2u);
        // Position 0 means the report begins with this text; more may follow it.
        EXPECT_EQ(answerer.Dialogs()[1].Text.find(SaveFailed), 0u);
    }
    EXPECT_EQ(Form->PageCount, 2);
    EXPECT_EQ(Read(file), "old\r\n");
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    {
        testkit::MessageBoxAnswerer answerer(IDYES);
        Form->acCloseExecute(Form);
    }
    EXPECT_EQ(Form->PageCount, 1);
    EXPECT_EQ(Read(file), "new\r\n");
}

// The scroll messages the wheel sends the page editor, seen by a hook on this thread.
std::vector<WPARAM> ScrollCodes;
// A hook procedure gets no pointer of the caller's, so the window to watch and the codes seen are
// kept at namespace level.
HWND ScrolledWindow = nullptr;
// This kind of hook sees messages sent to a window, not posted ones. The message is looked at only
// for HC_ACTION, and the call is passed on to the next hook in either case.
LRESULT CALLBACK NoteScroll(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_VSCROLL && message->hwnd == ScrolledWindow)
        ScrollCodes.push_back(message->wParam);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The sign of the delta picks the direction and its size does not matter: 1 scrolls up four lines
// just as 120 does, and 0 counts as down.
TEST_F(MainWindowTest, WheelSendsFourLinesANotchAndTabKeysStop) {
    Start();
    ScrolledWindow = ActiveEditor()->Handle();
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, NoteScroll, nullptr, GetCurrentThreadId());
    const struct {
        short delta;
        WPARAM code;
    } cases[] = {{-WHEEL_DELTA, SB_LINEDOWN}, {0, SB_LINEDOWN}, {WHEEL_DELTA, SB_LINEUP}, {1, SB_LINEUP}};
    for (const auto& c : cases) {
        ScrollCodes.clear();
        // The delta travels in the high word. The cast keeps the bits of a negative value: -120
        // goes as 0xFF88 and reads as -120 again when taken as a short.
        SendMessageA(Form->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(c.delta)), 0);
        EXPECT_EQ(ScrollCodes, std::vector<WPARAM>(4, c.code)) << c.delta;
    }
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(SendMessageA(Form->Handle(), WM_KEYDOWN, VK_TAB, 0), 0);
    EXPECT_EQ(ActiveEditor()->Lines()->Count(), 0);
}

TEST_F(MainWindowTest, TabOverASelectionIndentsUnlessReadOnly) {
    Start();
    TEditor* editor = ActiveEditor();
    const struct {
        bool readOnly;
        const char* text;
    } cases[] = {{false, "\tone\r\n\ttwo\r\n"}, {true, "one\r\ntwo\r\n"}};
    for (const auto& c : cases) {
        // Read-only is cleared before the text is set and applied last, so that it bears on the
        // Tab key alone and not on the preparation.
        editor->SetReadOnly(false);
        editor->Lines()->SetText("one\r\ntwo\r\n");
        editor->SetSelStart(0);
        // Eight characters from the start reach into the second line, so both lines are indented.
        editor->SetSelLength(8);
        editor->SetReadOnly(c.readOnly);
        SendMessageA(editor->Handle(), WM_CHAR, '\t', 0);
        EXPECT_EQ(editor->Lines()->Text(), c.text) << c.readOnly;
    }
}

// HandleException is called inside the catch block, while the exception is still being handled.
// Pumping afterwards gives a late message box time to appear before the check that there was none.
TEST_F(MainWindowTest, ExceptionInACommandIsSwallowed) {
    Start();
    testkit::MessageBoxAnswerer answerer(IDOK);
    try {
        throw Exception("vanished");
    } catch (...) {
        Application->HandleException(Form);
    }
    testkit::PumpUntilIdle(200);
    EXPECT_TRUE(answerer.Texts().empty());
    EXPECT_TRUE(Form->NewPage());  // the program goes on
}

TEST_F(MainWindowTest, QuittingWithOneSheetAsksNothing) {
    Start();
    // No is ready as the answer, so an unexpected question would both be recorded and be refused.
    testkit::MessageBoxAnswerer answerer(IDNO);
    Form->acExitExecute(Form);
    EXPECT_TRUE(answerer.Texts().empty());
    EXPECT_EQ(Ended, std::vector<int>{0});
}

// One page is left after the close, as in the test above, yet the hidden sheet of the closed page
// is still in the control and quitting asks.
TEST_F(MainWindowTest, QuittingAfterAPageWasOpenedAndClosedAsks) {
    const std::string file = Write("b.txt", "b\r\n");
    Start({file});
    Form->NewPage();
    Form->acCloseExecute(Form);
    {
        testkit::MessageBoxAnswerer answerer(IDNO);
        // Starts as true, so false afterwards can only come from the handler.
        bool canClose = true;
        Form->FormCloseQuery(Form, canClose);
        EXPECT_FALSE(canClose);
        ASSERT_EQ(answerer.Texts().size(), 1u);
        EXPECT_EQ(answerer.Texts()[0], QuitQuestion);
        EXPECT_TRUE(Ended.empty());
    }
    {
        testkit::MessageBoxAnswerer answerer(IDYES);
        Form->acExitExecute(Form);
    }
    EXPECT_EQ(Ended, std::vector<int>{0});
    // Read after the exit, which writes the settings: the file still open when quitting becomes
    // the first recent file.
    TMemIniFile ini(SettingsFileName(Application->ExeName()));
    EXPECT_EQ(ini.ReadString("FILEMENU", "RIREKI1", ""), file);
}

// Cancel stops the exit and Ended stays empty. No gives up the text and the program ends with 0.
TEST_F(MainWindowTest, QuittingAsksAboutModifiedPages) {
    Start();
    ActiveEditor()->Lines()->SetText("unsaved\r\n");
    ActiveEditor()->SetModified(true);
    {
        testkit::MessageBoxAnswerer answerer(IDCANCEL);
        Form->acExitExecute(Form);
        ASSERT_EQ(answerer.Texts().size(), 1u);
        EXPECT_EQ(answerer.Texts()[0], SaveQuestion);
    }
    EXPECT_TRUE(Ended.empty());
    {
        testkit::MessageBoxAnswerer answerer(IDNO);
        Form->acExitExecute(Form);
    }
    EXPECT_EQ(Ended, std::vector<int>{0});
}

}  // namespace
