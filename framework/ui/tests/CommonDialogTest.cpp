/*
 * Runs the system's own dialogs and answers them in code. A modal dialog holds up Execute until it
 * is closed, so a DialogAnswerer has to be in place beforehand to press a button or enter a text.
 * The find and replace dialogs are modeless: Execute returns with the window open, and the test
 * posts messages to it and pumps the loop. Afterwards the results are read from the dialog object
 * and the event counts from Events.
 */
#include "framework/ui/tests/UiTest.h"

#include <dlgs.h>

#include <atomic>
#include <fstream>

#include "framework/core/StringRoutines.h"
#include "framework/ui/ColorDialog.h"
#include "framework/ui/FileDialogs.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/FolderDialog.h"
#include "framework/ui/FontDialog.h"
#include "framework/ui/PrintDialogs.h"
#include "framework/ui/Printer.h"
#include "framework/ui/testkit/DialogAnswerer.h"

namespace {

class CommonDialogTest : public UiTest {
protected:
    struct Events : TObject {
        int Shown = 0, Closed = 0, Found = 0, Replaced = 0;
        void Show(TObject*) { ++Shown; }
        void Close(TObject*) { ++Closed; }
        void Find(TObject*) { ++Found; }
        void Replace(TObject*) { ++Replaced; }
    };

    // The path from GetTempPathA ends in a backslash, so file names can be added to it directly.
    static std::string TempFolder() {
        char path[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, path);
        return path;
    }
};

using testkit::DialogAnswerer;

TEST_F(CommonDialogTest, FilterSeparatorsAreBarsOutsideDoubleByteCharacters) {
    // 表 ends in '\\' and ポ in '|': neither splits the entry.
    EXPECT_EQ(FilterToSystemList("\x95\x5c|*.txt|\x83\x7c|*.*"),
              std::string("\x95\x5c\0*.txt\0\x83\x7c\0*.*\0\0", 17));
    // Even an empty filter gives a properly ended list.
    EXPECT_EQ(FilterToSystemList(""), std::string("\0\0", 2));
}

TEST_F(CommonDialogTest, OpenDialogCancelledKeepsTheNameAndAnsweredGivesTheChosenFile) {
    const std::string file = TempFolder() + "tess_open_test.txt";
    // The file has to exist because ofFileMustExist is set below. The unnamed stream is closed at
    // the end of this statement, before the dialog looks for the file.
    std::ofstream(file) << "x";
    TOpenDialog dialog(nullptr);
    Events events;
    dialog.SetOnShow(TNotifyEvent::Of<&Events::Show>(&events));
    dialog.SetOnClose(TNotifyEvent::Of<&Events::Close>(&events));
    dialog.SetTitle("\x8a\x4a\x82\xad");  // 開く
    dialog.SetFilter("Text (*.txt)|*.txt|All (*.*)|*.*");
    dialog.SetFilterIndex(2);
    dialog.SetInitialDir(TempFolder());
    dialog.SetFileName("before.txt");
    dialog.SetOptions(dialog.Options() + TOpenOptions{TOpenOption::ofFileMustExist});
    {
        // Each answerer has its own block, so it is gone before the next one is set up with
        // another answer.
        DialogAnswerer answerer(testkit::PressButton(IDCANCEL));
        EXPECT_FALSE(dialog.Execute());
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(answerer.Dialogs()[0].Caption, "\x8a\x4a\x82\xad");
    }
    EXPECT_EQ(dialog.FileName(), "before.txt");
    EXPECT_EQ(events.Shown, 1);
    EXPECT_EQ(events.Closed, 1);
    {
        DialogAnswerer answerer(testkit::EnterText(file));
        EXPECT_TRUE(dialog.Execute());
    }
    // Compared without regard to case, since the dialog may give the path back in other letters.
    EXPECT_TRUE(SameText(dialog.FileName(), file)) << dialog.FileName();
    ASSERT_EQ(dialog.Files()->Count(), 1);
    EXPECT_EQ(dialog.Files()->Strings(0), dialog.FileName());
    EXPECT_EQ(dialog.FilterIndex(), 2);

    // Several files: each comes back with the folder in front of it.
    const std::string second = TempFolder() + "tess_open_second.txt";
    // The option that files must exist is still set, so the second file is needed too.
    std::ofstream(second) << "y";
    dialog.SetOptions(dialog.Options() + TOpenOptions{TOpenOption::ofAllowMultiSelect});
    {
        // Several names are entered in quotes with a space between them. They have no folder,
        // which the dialog object adds to each.
        DialogAnswerer answerer(testkit::EnterText("\"tess_open_test.txt\" \"tess_open_second.txt\""));
        EXPECT_TRUE(dialog.Execute());
    }
    ASSERT_EQ(dialog.Files()->Count(), 2);
    EXPECT_TRUE(SameText(dialog.Files()->Strings(0), file)) << dialog.Files()->Strings(0);
    EXPECT_TRUE(SameText(dialog.Files()->Strings(1), second)) << dialog.Files()->Strings(1);
    EXPECT_EQ(dialog.FileName(), dialog.Files()->Strings(0));
    DeleteFileA(file.c_str());
    DeleteFileA(second.c_str());
}

TEST_F(CommonDialogTest, SaveDialogAddsTheDefaultExtension) {
    TSaveDialog dialog(nullptr);
    dialog.SetDefaultExt("txt");
    dialog.SetFilter("Text (*.txt)|*.txt");
    // The name is typed without an extension, so the .txt at its end can only come from
    // SetDefaultExt.
    DialogAnswerer answerer(testkit::EnterText(TempFolder() + "tess_new_file"));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(SameText(dialog.FileName(), TempFolder() + "tess_new_file.txt")) << dialog.FileName();
}

TEST_F(CommonDialogTest, FindDialogRaisesOnFindThroughTheApplicationLoopAndClosesOnEscape) {
    // A shown form is needed, as the dialog takes the active form for its owner.
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    TFindDialog dialog(nullptr);
    Events events;
    dialog.SetOnFind(TNotifyEvent::Of<&Events::Find>(&events));
    dialog.SetOnClose(TNotifyEvent::Of<&Events::Close>(&events));
    dialog.SetFindText("abc");
    ASSERT_TRUE(dialog.Execute());
    ASSERT_NE(dialog.Handle(), nullptr);
    EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), form->Handle()) << "it stays in front of the active form";
    testkit::PumpUntilIdle();
    HWND edit = GetDlgItem(dialog.Handle(), edt1);
    EXPECT_EQ(testkit::WindowText(edit), "abc");
    // Changes the edit behind the dialog object's back. FindText follows when the button is
    // pressed.
    SetWindowTextA(edit, "\x8c\x9f\x8d\xf5");  // 検索
    // Posted and not sent, so that the click goes through the message loop as a user's click does.
    PostMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    testkit::PumpUntilIdle();
    EXPECT_EQ(events.Found, 1);
    EXPECT_EQ(dialog.FindText(), "\x8c\x9f\x8d\xf5");
    EXPECT_TRUE(dialog.Options().Contains(TFindOption::frFindNext));
    EXPECT_TRUE(dialog.Options().Contains(TFindOption::frDown));

    // Escape typed in the dialog's edit reaches the dialog only through the loop's dialog routing.
    PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    testkit::PumpUntilIdle();
    EXPECT_EQ(dialog.Handle(), nullptr);
    EXPECT_EQ(events.Closed, 1);
    EXPECT_TRUE(dialog.Execute()) << "it opens again";
    // Closing in code raises OnClose just as Escape did, which makes two.
    dialog.CloseDialog();
    EXPECT_EQ(dialog.Handle(), nullptr);
    EXPECT_EQ(events.Closed, 2);
}

TEST_F(CommonDialogTest, ReplaceDialogRaisesOnReplaceWithBothTexts) {
    TReplaceDialog dialog(nullptr);
    Events events;
    dialog.SetOnReplace(TNotifyEvent::Of<&Events::Replace>(&events));
    dialog.SetFindText("old");
    dialog.SetReplaceText("new");
    // Replaces the whole option set. frReplaceAll is not in it, so finding it later shows that the
    // button set it.
    dialog.SetOptions({TFindOption::frDown, TFindOption::frMatchCase});
    ASSERT_TRUE(dialog.Execute());
    testkit::PumpUntilIdle();
    PostMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED), 0);  // replace all
    testkit::PumpUntilIdle();
    EXPECT_EQ(events.Replaced, 1);
    EXPECT_EQ(dialog.FindText(), "old");
    EXPECT_EQ(dialog.ReplaceText(), "new");
    EXPECT_TRUE(dialog.Options().Contains(TFindOption::frReplaceAll));
    EXPECT_TRUE(dialog.Options().Contains(TFindOption::frMatchCase));
    dialog.CloseDialog();
}

TEST_F(CommonDialogTest, FolderPickerStartsAtTheGivenFolderAndAnswersIt) {
    // The variable goes both ways: it gives the folder to start at and receives the chosen one.
    // After Cancel it keeps its value.
    std::string folder = "C:\\windows";
    {
        DialogAnswerer answerer(testkit::PressButton(IDOK));
        EXPECT_TRUE(SelectDirectory("\x83\x5e\x83\x43\x83\x67\x83\x8b", "", folder));  // タイトル
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_NE(answerer.Dialogs()[0].Text.find("\x83\x5e\x83\x43\x83\x67\x83\x8b"), std::string::npos);
    }
    EXPECT_TRUE(SameText(folder, "C:\\windows")) << folder;
    DialogAnswerer answerer(testkit::PressButton(IDCANCEL));
    folder = "C:\\";
    EXPECT_FALSE(SelectDirectory("x", "", folder));
    EXPECT_EQ(folder, "C:\\");
}

TEST_F(CommonDialogTest, ColorAndFontDialogsAcceptedKeepTheirStartingChoice) {
    TColorDialog colors(nullptr);
    colors.SetColor(clRed);
    // One entry is given here. After Execute the list holds all 16 custom colours the system
    // dialog has, the unset ones as white.
    colors.CustomColors()->Add("ColorB=00FF00");
    {
        DialogAnswerer answerer(testkit::PressButton(IDOK));
        ASSERT_TRUE(colors.Execute());
    }
    EXPECT_EQ(ColorToRGB(colors.Color()), ColorToRGB(clRed));
    ASSERT_EQ(colors.CustomColors()->Count(), 16);
    EXPECT_EQ(colors.CustomColors()->Values("ColorB"), "00FF00");
    EXPECT_EQ(colors.CustomColors()->Values("ColorA"), "FFFFFF");

    std::string face;  // an installed face
    // Takes the first installed face, since no fixed name is certain to be on every machine. Names
    // with '@' in front are passed over: they are the variants for vertical text.
    for (int i = 0; i < Screen->Fonts()->Count() && face.empty(); ++i)
        if (Screen->Fonts()->Strings(i)[0] != '@') face = Screen->Fonts()->Strings(i);
    TFontDialog fonts(nullptr);
    fonts.Font()->SetName(face);
    fonts.Font()->SetSize(12);
    fonts.Font()->SetStyle({TFontStyle::fsBold});
    {
        DialogAnswerer answerer(testkit::PressButton(IDOK));
        ASSERT_TRUE(fonts.Execute());
    }
    EXPECT_EQ(fonts.Font()->Name(), face);
    EXPECT_EQ(fonts.Font()->Size(), 12);
    EXPECT_TRUE(fonts.Font()->Style().Contains(TFontStyle::fsBold));
}

TEST_F(CommonDialogTest, PrintDialogsWithoutAPrinterAreRefused) {
    // With a printer installed the dialogs could open and be accepted, so the refusals below can
    // be tested only without one.
    if (Printer()->Printers()->Count() > 0) GTEST_SKIP() << "a printer is installed here";
    DialogAnswerer answerer(testkit::PressButton(IDOK));  // any notice the system shows
    TPrintDialog print(nullptr);
    EXPECT_FALSE(print.Execute());
    TPrinterSetupDialog setup(nullptr);
    EXPECT_FALSE(setup.Execute());
}

}  // namespace
