// The fountain settings dialog from its stored description, on a C/C++ fountain shown by two
// editors: the colour controls edit copies, OK hands them to the fountain at once, Cancel drops them.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "editor/fountains/CppFountain.h"
#include "editor/fountains/EditorFountain.h"
#include "editor/fountains/RubyFountain.h"
#include "editor/win32/ColorGrid.h"
#include "editor/win32/Editor.h"
#include "editor/win32/FountainEditor.h"
#include "editor/win32/SystemHelp.h"
#include "editor/win32/tests/EditorTestForm.h"
#include "framework/platform/Files.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Label.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/testkit/DialogAnswerer.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

// Stands in the fountain's notify list beside the two editors. Its count shows whether the
// fountain told its listeners of a change, and how often, which the editors' look alone would not
// show.
class TCounter : public TObject {
public:
    int Calls = 0;
    void Told(TObject*) { ++Calls; }
};

struct THelpCall {
    HWND Window;
    std::string File;
    UINT Command;
    std::vector<DWORD> Pair;
};

// Takes the place of the system help while a test runs, so no help window opens and the test can
// read back what was asked for.
class TRecordingHelp : public TSystemHelp {
public:
    std::vector<THelpCall> Calls;
    void WinHelp(HWND window, const std::string& file, UINT command, ULONG_PTR data) override {
        THelpCall call{window, file, command, {}};
        if (command == HELP_WM_HELP) {
            // With HELP_WM_HELP the data is a pointer to pairs of control id and context id,
            // closed by a pair of zeros. The four values are copied now because the array belongs
            // to the caller and need not outlive this call.
            const auto* ids = reinterpret_cast<const DWORD*>(data);
            call.Pair = {ids[0], ids[1], ids[2], ids[3]};
        }
        Calls.push_back(call);
    }
};

// Whole-number halves: edges 10 and 21 give 15, which still lies inside the rectangle.
TPoint Center(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Holds one fountain, a form whose two editors show it, and the dialog that edits it. Open and
// Close keep the three in step, and a test may call Open again to continue with another kind of
// fountain.
class FountainDialog : public ::testing::Test {
protected:
    std::unique_ptr<TEditorTestForm> host;
    std::unique_ptr<TFountain> fountain;
    std::unique_ptr<TFormFountainEditor> dialog;
    TCounter counter;
    TRecordingHelp help;
    std::filesystem::path folder;
    std::filesystem::path workingFolder;

    void SetUp() override {
        testkit::StartFramework();
        // Each test gets a new fixture object, but the classes are registered for the whole
        // process, so the flag has to be static.
        static bool registered = false;
        if (!registered) {
            RegisterEditorTestForm();
            RegisterColorGridClasses();
            RegisterFountainEditorClasses();
        }
        registered = true;
        // The file dialogs make the folder they chose the current one.
        workingFolder = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() / "tess-fountain-dialog";
        // The folder has a fixed name, so files from an interrupted run may still be there. The
        // error code keeps remove_all from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder);
        // The system help keeps a pointer to a member of this fixture, so TearDown has to take it
        // back before the fixture is destroyed.
        SetSystemHelp(&help);
        Open(std::make_unique<TCppFountain>(nullptr));
    }
    void TearDown() override {
        Close();
        SetSystemHelp(nullptr);
        // This comes before the removal below, because Windows does not remove a folder that is
        // the current one of a running process.
        std::filesystem::current_path(workingFolder);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        testkit::PumpUntilIdle();
    }

    // Closes what is open, then builds form, listener and dialog around the new fountain, which
    // the fixture owns from here on. The dialog is filled before it is shown.
    void Open(std::unique_ptr<TFountain> edited) {
        Close();
        fountain = std::move(edited);
        host.reset(TCustomForm::Create<TEditorTestForm>(Application));
        host->Editor("Editor1")->SetFountainRef(fountain.get());
        host->Editor("Editor2")->SetFountainRef(fountain.get());
        fountain->NotifyEventList()->Add(TNotifyEvent::Of<&TCounter::Told>(&counter));
        dialog.reset(TCustomForm::Create<TFormFountainEditor>(Application));
        dialog->Fill(fountain.get());
        dialog->Show();
        testkit::PumpUntilIdle();
        // Cleared last, so that notifications caused by the setup itself are not counted and a
        // test starts from zero.
        counter.Calls = 0;
    }
    // Dialog and form were given a plain pointer to the fountain, so they go first and the
    // fountain last. It may be called with nothing open: resetting an empty pointer does nothing,
    // and the listener is removed only if there is a fountain.
    void Close() {
        dialog.reset();
        host.reset();
        if (fountain) fountain->NotifyEventList()->Remove(TNotifyEvent::Of<&TCounter::Told>(&counter));
        fountain.reset();
    }

    TStrings* Entries() const { return dialog->ListBox_Colors->Items(); }
    // Gives -1 when no entry has this text. Indices shift when an entry is removed, so look them
    // up again after that.
    int Entry(const std::string& text) const { return Entries()->IndexOf(text); }
    // Sets the index and then calls the click handler itself, because a Windows list box sends no
    // selection notice when its selection is set from code.
    void Select(int index) {
        dialog->ListBox_Colors->SetItemIndex(index);
        dialog->ListBox_ColorsClick(nullptr);
    }
    // Clicks the middle of the cell with the mouse: the left button picks the text colour of the
    // selected entry, the right button its background.
    void ClickCell(int cell, TMouseButton button = TMouseButton::mbLeft) {
        testkit::Click(dialog->ColorGrid1, Center(dialog->ColorGrid1->CellRect(cell)), button);
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
};

TEST_F(FountainDialog, IsFilledInTheFountainsOrderAndShowsItsFirstEntry) {
    // Stops the test here if the list is too short for the fixed indices read below.
    ASSERT_GT(Entries()->Count(), 3);
    // The brackets stand where the fountain's Brackets property is met, before its colours.
    EXPECT_EQ(Entries()->Strings(0), "/* */");
    EXPECT_EQ(Entries()->Strings(1), "Reserve");
    EXPECT_EQ(Entries()->Strings(2), "Ank");
    EXPECT_NE(dialog->EntryBracket(0), nullptr);
    EXPECT_EQ(dialog->ListBox_Colors->ItemIndex(), 0);
    EXPECT_TRUE(dialog->Button_BracketRemove->Enabled());
    EXPECT_EQ(dialog->Edit_LeftBracket->Text(), "/*");
    // Entry 2 is a plain colour, so the bracket controls are emptied and switched off while the
    // colour grid stays usable.
    Select(2);
    EXPECT_FALSE(dialog->Button_BracketRemove->Enabled());
    EXPECT_FALSE(dialog->Edit_LeftBracket->Enabled());
    EXPECT_EQ(dialog->Edit_LeftBracket->Text(), "");
    EXPECT_TRUE(dialog->ColorGrid1->Enabled());
    EXPECT_EQ(dialog->Editor_FileExt->Lines()->Text(), fountain->FileExtList()->Text());
    EXPECT_EQ(dialog->Editor_Reserve->Lines()->Text(), fountain->ReserveWordList()->Text());
    EXPECT_EQ(dialog->HelpContextOf(dialog->ColorGrid1), 110110);
    EXPECT_EQ(dialog->HelpContextOf(dialog->Editor_Reserve), 120100);
    // Lets the window finish painting before its picture is taken.
    testkit::PumpUntilIdle();
    testkit::WritePng("fountain-dialog.png", testkit::CaptureWindowWithFrame(dialog->Handle()));
}

TEST_F(FountainDialog, ControlsChangeOnlyTheCopyAndCancelLeavesTheFountain) {
    const int reserve = Entry("Reserve");
    ASSERT_GE(reserve, 0);
    Select(reserve);
    // A separate copy of the values. Keeping only the pointer would compare the fountain's colour
    // with itself later and never show a change.
    TFountainColor before;
    before.Assign(fountain->Reserve());
    // Belongs to the dialog, so it must not be used after the dialog is reset below.
    TFountainColor* copy = dialog->EntryColor(reserve);

    // Cell 9 is red. With a real text colour chosen Label3 is hidden; it comes back when the
    // colour is clNone.
    ClickCell(9);
    EXPECT_EQ(copy->Color(), clRed);
    EXPECT_FALSE(dialog->Label3->Visible());
    ClickCell(7, TMouseButton::mbRight);
    EXPECT_EQ(copy->BkColor(), clSilver);
    EXPECT_EQ(dialog->ColorGrid1->BackgroundIndex(), 7);
    // A click on the panel takes the text colour away: the copy gets clNone and the grid reports
    // 16 as its foreground index.
    testkit::Click(dialog->Panel1, {4, 4});
    EXPECT_EQ(copy->Color(), clNone);
    EXPECT_TRUE(dialog->Label3->Visible());
    EXPECT_EQ(dialog->ColorGrid1->ForegroundIndex(), 16);
    // The box is judged against the style before the click, so the test does not depend on whether
    // the entry starts out bold.
    const bool bold = copy->Style().Contains(TFontStyle::fsBold);
    testkit::Click(dialog->CheckBox1, {6, 8});
    EXPECT_NE(copy->Style().Contains(TFontStyle::fsBold), bold);

    EXPECT_TRUE(*fountain->Reserve() == before);
    EXPECT_EQ(counter.Calls, 0);
    // The dialog goes away without OK having been pressed, so the edited copies are dropped with
    // it and the fountain hears nothing.
    dialog.reset();
    EXPECT_TRUE(*fountain->Reserve() == before);
    EXPECT_EQ(counter.Calls, 0);
}

TEST_F(FountainDialog, BracketsAreEditedAndOkTellsTheEditorsOnce) {
    const int comment = Entry("/* */");
    Select(comment);
    EXPECT_TRUE(dialog->Button_BracketRemove->Enabled());
    EXPECT_EQ(dialog->Edit_LeftBracket->Text(), "/*");
    EXPECT_TRUE(dialog->Button_BracketUpdate->Enabled());
    // A bracket needs both sides: with the right one empty, Update is switched off.
    dialog->Edit_RightBracket->SetText("");
    EXPECT_FALSE(dialog->Button_BracketUpdate->Enabled());

    dialog->Button_BracketNewClick(nullptr);
    // A new bracket goes to the end of the list and is selected. Its text stays empty until Update
    // writes the two sides into it.
    const int added = Entries()->Count() - 1;
    EXPECT_EQ(dialog->ListBox_Colors->ItemIndex(), added);
    EXPECT_EQ(Entries()->Strings(added), "");
    EXPECT_FALSE(dialog->Button_BracketUpdate->Enabled());
    dialog->Edit_LeftBracket->SetText("<%");
    dialog->Edit_RightBracket->SetText("%>");
    ASSERT_TRUE(dialog->Button_BracketUpdate->Enabled());
    dialog->Button_BracketUpdateClick(nullptr);
    EXPECT_EQ(Entries()->Strings(added), "<% %>");

    // Removing the entry moves those behind it up by one while the selected index stays the same.
    // From here on the value in added is one too high.
    Select(comment);
    dialog->Button_BracketRemoveClick(nullptr);
    EXPECT_EQ(Entry("/* */"), -1);
    EXPECT_EQ(dialog->ListBox_Colors->ItemIndex(), comment);

    Select(Entry("Reserve"));
    ClickCell(9);
    // The word is added twice on purpose: this fountain keeps only one of the two once OK hands
    // the list over.
    dialog->Editor_Reserve->Lines()->Add("zzz");
    dialog->Editor_Reserve->Lines()->Add("zzz");
    dialog->Editor_FileExt->Lines()->Add(".cxx");
    dialog->Button_OkClick(nullptr);

    // Colour, brackets, words and extensions all changed, yet the listeners are told once.
    EXPECT_EQ(counter.Calls, 1);
    EXPECT_EQ(fountain->Reserve()->Color(), clRed);
    // One bracket was removed and one added, which leaves one. The assertion also guards the
    // access to item 0 below.
    ASSERT_EQ(fountain->Brackets()->Count(), 1);
    EXPECT_EQ(fountain->Brackets()->BracketItems(0)->LeftBracket, "<%");
    EXPECT_EQ(fountain->Brackets()->BracketItems(0)->RightBracket, "%>");
    int words = 0;
    for (int i = 0; i < fountain->ReserveWordList()->Count(); ++i) words += fountain->ReserveWordList()->Strings(i) == "zzz";
    EXPECT_EQ(words, 1);
    EXPECT_TRUE(fountain->HasExt(".cxx"));
}

TEST_F(FountainDialog, AFifteenthBracketIsRefusedBeforeAnythingChanges) {
    // The fountain starts with one bracket, so 14 new ones make 15, one more than the limit.
    for (int i = 0; i < TFountainBracketCollection::MaxBrackets; ++i) dialog->Button_BracketNewClick(nullptr);
    Select(Entry("Reserve"));
    // A pending colour change shows that the refusal comes before anything is handed over: the
    // fountain's Reserve must not turn red.
    ClickCell(9);
    // The handler is called directly, so the result an OK button would set is set by hand. The
    // handler has to put it back to mrNone, which keeps a modal dialog open.
    dialog->SetModalResult(mrOk);
    // Has to exist before the click, since the message box holds up the handler until it is
    // answered.
    testkit::DialogAnswerer answerer(testkit::PressButton(IDOK));
    dialog->Button_OkClick(nullptr);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_NE(answerer.Dialogs()[0].Text.find("at most 14 brackets"), std::string::npos);
    EXPECT_EQ(dialog->ModalResult(), mrNone);
    EXPECT_EQ(fountain->Brackets()->Count(), 1);
    EXPECT_NE(fountain->Reserve()->Color(), clRed);
    EXPECT_EQ(counter.Calls, 0);
}

TEST_F(FountainDialog, SameButtonsAskAndChangeEveryCopy) {
    const int reserve = Entry("Reserve");
    Select(reserve);
    // Makes red the background of the selected entry, which is the value the button then offers to
    // the others.
    ClickCell(9, TMouseButton::mbRight);
    {
        // Answered with Cancel, the question leaves the other entries alone, as entry 0 shows
        // below.
        testkit::DialogAnswerer answerer(testkit::PressButton(IDCANCEL));
        dialog->Button_SameBkColorClick(nullptr);
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(answerer.Dialogs()[0].Text, "Change all BkColor to clRed");
    }
    EXPECT_NE(dialog->EntryColor(0)->BkColor(), clRed);
    {
        testkit::DialogAnswerer answerer(testkit::PressButton(IDOK));
        dialog->Button_SameBkColorClick(nullptr);
        TFontStyles style;
        style.Include(TFontStyle::fsBold).Include(TFontStyle::fsItalic);
        // Set straight on the copy of the selected entry, without the check boxes. The button
        // reads the style from there, and both parts appear in its question.
        dialog->EntryColor(reserve)->SetStyle(style);
        dialog->Button_SamestyleClick(nullptr);
        ASSERT_EQ(answerer.Dialogs().size(), 2u);
        EXPECT_EQ(answerer.Dialogs()[1].Text, "Change all Style to [ fsBold, fsItalic ]");
    }
    // Runs over the bracket entries as well as the plain colours, since both have a colour of
    // their own.
    for (int i = 0; i < Entries()->Count(); ++i) {
        EXPECT_EQ(dialog->EntryColor(i)->BkColor(), clRed) << Entries()->Strings(i);
        EXPECT_TRUE(dialog->EntryColor(i)->Style().Contains(TFontStyle::fsItalic)) << Entries()->Strings(i);
    }
    EXPECT_EQ(counter.Calls, 0);
}

TEST_F(FountainDialog, SameButtonsPassOverTheSelectionColour) {
    Open(std::make_unique<TEditorFountain>(nullptr));
    const int select = Entry("Select");
    ASSERT_GE(select, 0);
    // Remembered before the change, because this entry is expected to keep its background while
    // the others take the lime of cell 10.
    const TColor selectBk = dialog->EntryColor(select)->BkColor();
    Select(Entry("Reserve"));
    ClickCell(10, TMouseButton::mbRight);
    {
        testkit::DialogAnswerer answerer(testkit::PressButton(IDOK));
        dialog->Button_SameBkColorClick(nullptr);
    }
    for (int i = 0; i < Entries()->Count(); ++i)
        EXPECT_EQ(dialog->EntryColor(i)->BkColor(), i == select ? selectBk : clLime) << Entries()->Strings(i);
}

TEST_F(FountainDialog, WordListsLoadAndSaveThroughTheFileDialogs) {
    platform::WriteFileSafely(Path("words.txt"), "alpha\r\nbeta\r\n");
    {
        // Types the path into the file dialog and confirms it. The words of the file then replace
        // those in the editor.
        testkit::DialogAnswerer answerer(testkit::EnterText(Path("words.txt")));
        dialog->Button_ReserveLoadClick(nullptr);
    }
    EXPECT_EQ(dialog->Editor_Reserve->Lines()->Text(), "alpha\r\nbeta\r\n");
    {
        // A file that is not there brings up a dialog naming it, and the words loaded before stay.
        // The last dialog is checked, because the file dialog itself may come earlier in the list.
        testkit::DialogAnswerer answerer(testkit::EnterText(Path("missing.txt")));
        dialog->Button_ReserveLoadClick(nullptr);
        ASSERT_FALSE(answerer.Dialogs().empty());
        EXPECT_NE(answerer.Dialogs().back().Text.find("missing.txt"), std::string::npos);
    }
    EXPECT_EQ(dialog->Editor_Reserve->Lines()->Text(), "alpha\r\nbeta\r\n");

    dialog->Editor_Reserve->Lines()->Add("gamma");
    {
        testkit::DialogAnswerer answerer(testkit::EnterText(Path("out.txt")));
        dialog->Button_ReserveSaveClick(nullptr);
    }
    EXPECT_EQ(platform::ReadWholeFile(Path("out.txt")), "alpha\r\nbeta\r\ngamma\r\n");
}

TEST_F(FountainDialog, HelpAsksTheSystemHelp) {
    dialog->Button_HelpClick(nullptr);
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    // Four requests are made in this test: the Help button, the grid, the check box and a menu
    // item. Only the first two reach the system help. The casts give the list one element type.
    for (TWinControl* control : {static_cast<TWinControl*>(dialog->ColorGrid1), static_cast<TWinControl*>(dialog->CheckBox1)}) {
        info.hItemHandle = control->Handle();
        SendMessageA(dialog->Handle(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    }
    info.iContextType = HELPINFO_MENUITEM;
    SendMessageA(dialog->Handle(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));

    ASSERT_EQ(help.Calls.size(), 2u);
    EXPECT_EQ(help.Calls[0].Command, static_cast<UINT>(HELP_FINDER));
    EXPECT_EQ(help.Calls[0].File, "VOzud.hlp");
    EXPECT_EQ(help.Calls[1].Command, static_cast<UINT>(HELP_WM_HELP));
    EXPECT_EQ(help.Calls[1].Window, dialog->ColorGrid1->Handle());
    // The pair is made of DWORDs, so the control is named by the low 32 bits of its window handle.
    // Its context 110110 follows, then the two zeros that end the array.
    const DWORD window = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(dialog->ColorGrid1->Handle()));
    EXPECT_EQ(help.Calls[1].Pair, (std::vector<DWORD>{window, 110110, 0, 0}));
}

TEST_F(FountainDialog, RubyKeepsItsWordsAsGiven) {
    Open(std::make_unique<TRubyFountain>(nullptr));
    // Unsorted and with a repeated word: this fountain takes the list exactly as typed, where the
    // C++ one drops the second copy.
    dialog->Editor_Reserve->Lines()->SetText("zz\r\naa\r\nzz\r\n");
    dialog->Button_OkClick(nullptr);
    EXPECT_EQ(fountain->ReserveWordList()->Text(), "zz\r\naa\r\nzz\r\n");
    EXPECT_EQ(counter.Calls, 1);
}

TEST_F(FountainDialog, ExecuteShowsTheDialogModally) {
    Close();
    // Without a fountain there is nothing to edit: the call returns false at once, with no dialog
    // to answer.
    EXPECT_FALSE(EditFountain(nullptr));
    Open(std::make_unique<TCppFountain>(nullptr));
    // EditFountain makes its own dialog. The one from Open goes first, or the search by class name
    // below could find the wrong window.
    dialog.reset();
    std::atomic<bool> done{false};
    // EditFountain does not return until its dialog closes, so a second thread has to press OK. It
    // looks up to 500 times with 10 ms between, about five seconds, and then gives up.
    std::thread user([&] {
        for (int i = 0; i < 500 && !done; ++i) {
            if (HWND form = testkit::FindTopWindow("FormFountainEditor"); form && IsWindowVisible(form)) {
                if (HWND ok = testkit::FindChildByText(form, "OK")) {
                    // Posted, not sent: the click is handled by the dialog's own thread and this
                    // thread can end without waiting for it.
                    PostMessageA(ok, BM_CLICK, 0, 0);
                    return;
                }
            }
            Sleep(10);
        }
    });
    const bool ok = EditFountain(fountain.get());
    // Set before the join, so that the thread stops searching if the call returned without its
    // click.
    done = true;
    user.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(counter.Calls, 1);
}

}  // namespace
