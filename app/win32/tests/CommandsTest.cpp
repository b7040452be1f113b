// The main window's commands on the active page: shortcuts with a focused page editor, update
// handlers, the calculator, view styles, printing through the stand-in, file types, fountains,
// bookmarks, go to line and the recent files.
#include <functional>
#include <regex>

#include "app/win32/MainTexts.h"
#include "app/win32/tests/InsideModal.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/StringsPrinter.h"
#include "editor/fountains/Fountain.h"
#include "editor/tests/PrintRecorder.h"
#include "editor/win32/Editor.h"
#include "framework/core/IniFiles.h"
#include "framework/core/StringList.h"
#include "framework/ui/Action.h"
#include "framework/ui/Application.h"
#include "framework/ui/CommonDialog.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/ToolButton.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "textlib/calculator/Calculator.h"

namespace {

// Sends each byte as a character message straight to the window and returns when all are handled.
// The cast keeps bytes from 0x80 up from being sign-extended where char is signed: 0x93 would
// otherwise arrive as a huge value. Enter and Escape can be typed as \r and \x1b.
void TypeInto(HWND window, const std::string& text) {
    for (char c : text) SendMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 0);
}

// Shorthand for the active page and for components by name. Everything here goes through Form or
// the active editor, so a test calls Start() first.
class Commands : public MainWindowTest {
protected:
    // The modified flag is cleared after the text goes in, so the page counts as unmodified
    // whatever loading the text did to the flag.
    void SetText(const std::string& text) {
        ActiveEditor()->Lines()->SetTextStr(text);
        ActiveEditor()->SetModified(false);
    }
    // Asks for the active editor on each call, so after a command opens another page it reads that
    // one.
    std::string Text() { return ActiveEditor()->Lines()->Text(); }
    // Gives null for an unknown name or a component of another type; callers use the result
    // unchecked, so the name has to be right.
    TAction* Action(const char* name) { return dynamic_cast<TAction*>(Form->FindComponent(name)); }
    TMenuItem* Item(const std::string& name) { return dynamic_cast<TMenuItem*>(Form->FindComponent(name)); }
    // Needed before Press: real key strokes go to the focused control of the foreground window.
    // The window comes to the front first, then its editor takes the focus, and the pump lets both
    // changes settle.
    void Focus() {
        SetForegroundWindow(Form->Handle());
        ActiveEditor()->SetFocus();
        testkit::PumpUntilIdle(200);
    }
    // Pumps after the key so that the command it starts has run before the caller looks at the
    // result.
    void Press(WORD key, bool shift = false, bool ctrl = false) {
        testkit::PressKey(key, shift, ctrl);
        testkit::PumpUntilIdle(200);
    }
};

TEST_F(Commands, ShortcutsReachTheCommandsBeforeThePageEditor) {
    Start();
    SetText("1+2\r\n\tx\r\n");
    Focus();
    // The enabled states come from the actions' update handlers. Running them by hand makes the
    // states current here without waiting for the program to do it.
    Form->UpdateActions();
    EXPECT_FALSE(Item("mnUndo")->Enabled());  // nothing to undo
    EXPECT_FALSE(dynamic_cast<TToolButton*>(Form->FindComponent("tbUndo"))->Enabled());
    auto* shine = dynamic_cast<TControl*>(Form->FindComponent("ShineSpeedButton5"));
    EXPECT_FALSE(shine->Enabled());
    {
        // Has to exist before the key is pressed: the message box is modal, and Press would not
        // return until something answered it.
        testkit::MessageBoxAnswerer answerer(IDOK);
        Press(VK_F8);
        EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"3"});
    }
    Press('E', false, true);  // the caret row goes
    EXPECT_EQ(Text(), "\tx\r\n");
    Form->UpdateActions();
    EXPECT_TRUE(Item("mnUndo")->Enabled());
    EXPECT_TRUE(dynamic_cast<TToolButton*>(Form->FindComponent("tbUndo"))->Enabled());
    EXPECT_TRUE(shine->Enabled());
    ActiveEditor()->SelectAll();
    Press(VK_TAB, true);  // Shift+Tab unindents the selected rows
    EXPECT_EQ(Text(), "x\r\n");
    // Three undos lead back past the unindent and the row deletion to the text that SetText put
    // in.
    Press('Z', false, true);
    Press('Z', false, true);
    Press('Z', false, true);
    EXPECT_EQ(Text(), "1+2\r\n\tx\r\n");
    Press('A', false, true);
    Press('X', false, true);  // the cut items' own shortcut
    EXPECT_EQ(Text(), "");
    Form->UpdateActions();
    // The cut has filled the clipboard, so the update handler now allows pasting; the paste below
    // takes its text from there.
    EXPECT_TRUE(Item("mnPaste")->Enabled());
    Press('V', false, true);
    EXPECT_EQ(Text(), "1+2\r\n\tx\r\n");
    Press(VK_F5);
    // Only the form is checked, time, two blanks, then date, since the clock's value differs from
    // run to run.
    EXPECT_TRUE(std::regex_search(Text(), std::regex(R"(\d\d:\d\d:\d\d  \d{4}/\d\d/\d\d)"))) << Text();
    Press(VK_F12);
    EXPECT_TRUE(GetWindowLongA(Form->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    Press(VK_F11);
    EXPECT_TRUE(GetWindowLongA(Form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    Press(VK_F12);
    Press(VK_F11);
    // One mask tests both styles: the result is zero only when the window has lost the two of
    // them.
    EXPECT_FALSE(GetWindowLongA(Form->Handle(), GWL_EXSTYLE) & (WS_EX_LAYERED | WS_EX_TOPMOST));
}

// Real clicks: the tool bar's buttons and the shining undo button act on the active page.
TEST_F(Commands, ToolButtonsAndTheShiningButtonActOnTheActivePage) {
    Start();
    SetText("one\r\ntwo\r\n");
    Focus();
    Press('E', false, true);
    ASSERT_EQ(Text(), "two\r\n");
    // Updates the actions before each click, because a button still disabled from the state before
    // would ignore it. The click goes to the middle of the control.
    auto click = [&](const char* name) {
        auto* control = dynamic_cast<TControl*>(Form->FindComponent(name));
        Form->UpdateActions();
        testkit::Click(control, {control->Width() / 2, control->Height() / 2});
        testkit::PumpUntilIdle(200);
    };
    click("ShineSpeedButton5");
    EXPECT_EQ(Text(), "one\r\ntwo\r\n");
    click("tbEnd");
    // Rows count from 0, so a row equal to ListCount lies one past the last listed row.
    EXPECT_EQ(ActiveEditor()->Row(), ActiveEditor()->ListCount());
    click("tbHome");
    EXPECT_EQ(ActiveEditor()->Row(), 0);
    // Redo deletes the row again; the moves to the end and back since the undo have not used it
    // up.
    click("tbRedo");
    EXPECT_EQ(Text(), "two\r\n");
}

// A read-only page (the grep result) is left as it is by every command that would change it.
TEST_F(Commands, EditCommandsLeaveAReadOnlyPageAsItIs) {
    Start();
    // Puts text on the clipboard first, so that the paste command in the table has something it
    // could insert.
    SetText("pasted");
    ActiveEditor()->SelectAll();
    Form->acCopyExecute(Form);
    const struct {
        const char* name;
        void (TForm1::*command)(TObject*);
    } commands[] = {
        {"row delete", &TForm1::acRowDeleteExecute}, {"indent", &TForm1::acIndentExecute},
        {"unindent", &TForm1::acUnIndentExecute},    {"comment", &TForm1::acCommentExecute},
        {"uncomment", &TForm1::acUnCommentExecute},  {"time", &TForm1::acTimeExecute},
        {"cut", &TForm1::acCutExecute},              {"paste", &TForm1::acPasteExecute},
    };
    for (const auto& c : commands) {
        // The text gives the commands something to change: tabs for unindent, slashes for
        // uncomment. It is loaded while the page is writable, and only then is the page locked.
        SetText("\t//a\r\n\t//b\r\n");
        ActiveEditor()->SetReadOnly(true);
        ActiveEditor()->SelectAll();
        (Form->*c.command)(Form);
        EXPECT_EQ(Text(), "\t//a\r\n\t//b\r\n") << c.name;
        // Unlocked again so that the next round can load its text.
        ActiveEditor()->SetReadOnly(false);
    }
}

TEST_F(Commands, CalculatorOnSelectedLinesOrTheCaretRow) {
    Start();
    const struct {
        const char* text;
        bool selectAll;
        // The texts of the message boxes in order; an empty list means that no box may appear, as
        // for 1-1, whose result is 0.
        std::vector<std::string> shown;
    } cases[] = {
        {"a=2\r\nb=3\r\na*b", true, {"6"}},
        {"  1+2  ", false, {"3"}},
        {"1-1", false, {}},
        {"2*x\r\nx=1+2", true, {"4"}},  // the value goes in as text: 2*1+2
        {"1+", false, {BadExpression}},
        {"a+b=2\r\n1", true, {BadExpression}},  // a variable name the calculator refuses
    };
    for (const auto& c : cases) {
        SetText(c.text);
        if (c.selectAll) ActiveEditor()->SelectAll();
        // Made anew for each case, so Texts() holds that case's boxes alone.
        testkit::MessageBoxAnswerer answerer(IDOK);
        Form->acClalcExecute(Form);
        EXPECT_EQ(answerer.Texts(), c.shown) << c.text;
        // The expression must be empty after each run, after a bad one too, so that nothing is
        // carried into the next calculation.
        EXPECT_EQ(Form->cal->Expression(), "");
    }
}

TEST_F(Commands, TranslucentAndTopmostToggle) {
    Start();
    HWND window = Form->Handle();
    RECT before{};
    GetWindowRect(window, &before);
    Form->acToukaExecute(Form);
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, &key, &alpha, &flags));
    // A COLORREF has red in its lowest byte, so 255 is pure red: pixels of that colour vanish
    // altogether, and the rest is drawn at 150 of 255, about 59 percent.
    EXPECT_EQ(key, 255u);
    EXPECT_EQ(alpha, 150);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA));
    EXPECT_TRUE(Item("mnTouka")->Checked());
    Form->acToukaExecute(Form);
    EXPECT_FALSE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_FALSE(Item("mnTouka")->Checked());

    Form->acOnDisplayExecute(Form);
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(Item("mnOnDisplay")->Checked());
    Form->acOnDisplayExecute(Form);
    EXPECT_FALSE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE(Item("mnOnDisplay")->Checked());
    RECT after{};
    GetWindowRect(window, &after);
    // Four switches, two on and two off, must leave the window's place and size as they were.
    EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(Commands, PrintAndPreviewThroughTheTextPrinter) {
    const std::string path = Write("page.c", "int main() { return 0; }\r\n");
    Start({path});
    auto* printer = dynamic_cast<TStringsPrinter*>(Form->FindComponent("sPrint"));
    // Printing goes to the recording platform from here on, which counts the previews and print
    // jobs checked below.
    TRecordingPrintPlatform& platform = UseRecordingPlatform(*printer);
    platform.Printer = {};
    platform.Printer.Index = 0;
    platform.Printer.Name = "stand-in";
    platform.Printer.PrinterDpi = 96;
    platform.Printer.Width = 800;
    platform.Printer.Height = 1100;
    std::vector<std::string> dialogs;
    bool accept = false;
    // Stands in for running a dialog: it notes the name and returns accept, where false means
    // cancelled. Both locals are captured by reference, so setting accept later changes the answer
    // of the hook already in place.
    Form->ExecuteDialog = [&](TCommonDialog& dialog) {
        dialogs.push_back(dialog.Name());
        return accept;
    };

    // Preview asks nothing: the list of dialogs at the end has no entry for it. The checks below
    // show that the printer took over the page's file name, fountain, colour and font.
    Form->acPreviewExecute(Form);
    EXPECT_EQ(platform.Previews, 1);
    EXPECT_EQ(printer->FileName(), path);
    EXPECT_EQ(printer->Fountain(), ActiveEditor()->Fountain());
    EXPECT_EQ(printer->BkColor(), ActiveEditor()->Color());
    EXPECT_EQ(printer->Font()->Name(), ActiveEditor()->Font()->Name());

    Form->acPrintExecute(Form);  // the print dialog cancelled: nothing more
    EXPECT_EQ(platform.PrintJobs, 0);
    accept = true;
    {
        // With the dialog accepted a question still follows, and No there stops the job as well.
        testkit::MessageBoxAnswerer answerer(IDNO);
        Form->acPrintExecute(Form);
        EXPECT_EQ(answerer.Texts(), std::vector<std::string>{PrintQuestion});
    }
    EXPECT_EQ(platform.PrintJobs, 0);
    {
        testkit::MessageBoxAnswerer answerer(IDYES);
        Form->acPrintExecute(Form);
    }
    EXPECT_EQ(platform.PrintJobs, 1);
    Form->acEditPageExecute(Form);
    // Three print attempts, the cancelled one included, then the page setup.
    EXPECT_EQ(dialogs, (std::vector<std::string>{"PrintDialog1", "PrintDialog1", "PrintDialog1", "PrinterSetupDialog"}));
}

TEST_F(Commands, FileTypeFromTheStatusBarsPopupAndCommentsOfItsFountain) {
    Start();
    dynamic_cast<TMenuItem*>(Form->FindComponent("pfTypeSql"))->Click();
    // File type numbers do not follow the menu's order: SQL is 4 and C is 1, though they are the
    // fourth and second entries.
    EXPECT_EQ(Form->ActiveInfo().FileType, 4);
    EXPECT_EQ(Panel("pnlFileType"), "\x81ySQL\x81z");
    EXPECT_EQ(ActiveEditor()->Fountain(), Form->FindComponent("SQLFountain"));
    Form->acCExecute(Form);
    EXPECT_EQ(Form->ActiveInfo().FileType, 1);

    SetText("a\r\nb\r\n");
    ActiveEditor()->SelectAll();
    Form->acCommentExecute(Form);
    EXPECT_EQ(Text(), "//a\r\n//b\r\n");
    ActiveEditor()->SelectAll();
    Form->acUnCommentExecute(Form);
    EXPECT_EQ(Text(), "a\r\nb\r\n");
}

TEST_F(Commands, AnEditedFountainIsStoredOnlyWhenTheDialogSaysOk) {
    Start();
    const std::string ini = SettingsFileNameLower(Application->ExeName());
    // The fountain is kept as numbered lines under keys that begin with its ident.
    auto stored = [&] {
        TStringList keys;
        TMemIniFile(ini).ReadSection("Fountain", keys);
        return keys.Count() > 0 ? keys[0] : std::string();
    };
    {
        // Set up before the command, which does not return while its dialog is open. The close
        // message is posted, so the callback is finished before the dialog handles it.
        TInsideModal cancel("TFormFountainEditor", [](HWND dialog) { PostMessageA(dialog, WM_CLOSE, 0, 0); });
        Form->acEditTypeRubyExecute(Form);
    }
    EXPECT_EQ(stored(), "");
    {
        TInsideModal ok("TFormFountainEditor", [](HWND dialog) {
            SendMessageA(testkit::FindChildByText(dialog, "OK"), BM_CLICK, 0, 0);
        });
        Form->acEditTypeRubyExecute(Form);
    }
    // rfind with position 0 finds the text only at the very start, so this checks a prefix; the
    // line number after it is left open.
    EXPECT_EQ(stored().rfind("RubyFountain", 0), 0u) << stored();
}

TEST_F(Commands, BookmarksAreSetCheckedAndJumpedTo) {
    Start();
    std::string text;
    for (int i = 0; i < 40; ++i) text += "row " + std::to_string(i) + "\r\n";
    SetText(text);
    ActiveEditor()->SetRowCol(10, 0);
    Form->mnSetSioriClick<3>(Form);
    ActiveEditor()->SetRowCol(20, 0);
    // Setting mark 3 a second time moves it from row 10 to row 20; the last check makes sure that
    // row 10 has lost it.
    Form->mnSetSioriClick<3>(Form);
    ActiveEditor()->SetRowCol(0, 0);
    // The handler that runs as the popup opens ticks the items, so it is called before the ticks
    // are read.
    Form->PMenu1Popup(Form);
    for (int mark = 0; mark < 10; ++mark) {
        EXPECT_EQ(Item("mnSetSiori" + std::to_string(mark))->Checked(), mark == 3) << mark;
        EXPECT_EQ(Item("mnGoSiori" + std::to_string(mark))->Checked(), mark == 3) << mark;
    }
    Form->mnGoSioriClick<3>(Form);
    EXPECT_EQ(ActiveEditor()->Row(), 20);
    EXPECT_FALSE(ActiveEditor()->GetListRowMarks(10).Contains(rm3));
}

TEST_F(Commands, GoToLineScrollsTheRowAThirdDown) {
    Start();
    std::string text;
    for (int i = 0; i < 300; ++i) text += std::to_string(i) + "\r\n";
    SetText(text);
    {
        TInsideModal answer("TForm2", [](HWND) { TypeInto(GetFocus(), "100\r"); });
        Form->acGotoRowExecute(Form);
    }
    const int rows = ActiveEditor()->VisibleRowCount();
    ASSERT_GT(rows, 5);
    EXPECT_EQ(ActiveEditor()->Row(), 99);
    // With 30 visible rows, for example, the top row would be 99 - 10 = 89. The page has 300 rows,
    // so its end is far below.
    EXPECT_EQ(ActiveEditor()->TopRow(), 99 - rows / 3);
    {
        // Escape drops the number: the caret must stay on row 99 and not go to row 6.
        TInsideModal escape("TForm2", [](HWND) { TypeInto(GetFocus(), "7\x1b"); });
        Form->acGotoRowExecute(Form);
    }
    EXPECT_EQ(ActiveEditor()->Row(), 99);
}

TEST_F(Commands, RecentFilesFromTheFileMenu) {
    const std::string first = Write("first.txt", "first\r\n");
    const std::string second = Write("second.txt", "second\r\n");
    Start({first});
    // The file given to Start is already in the list, so this one goes above it.
    Form->AddRecentFile(" " + second);  // shown and opened without the blank
    Form->File1Click(Form);
    // Items are numbered from 1 but captions from 0, so mnReOpen1 shows &0.
    EXPECT_EQ(Item("mnReOpen1")->Caption(), "&0 " + second);
    EXPECT_EQ(Item("mnReOpen2")->Caption(), "&1 " + first);
    EXPECT_TRUE(Item("mnReOpen2")->Visible());
    EXPECT_FALSE(Item("mnReOpen3")->Visible());

    Item("mnReOpen1")->Click();  // an unmodified page with text is replaced
    EXPECT_EQ(Form->PageCount, 1);
    EXPECT_EQ(Text(), "second\r\n");
    EXPECT_EQ(Form->RecentFiles[0], second);

    // The path opened is listed anew; the blank-led entry stays an entry of its own.
    EXPECT_EQ(Item("mnReOpen3")->Caption(), "&2 " + first);
    ActiveEditor()->Lines()->Add("changed");
    ActiveEditor()->SetModified(true);
    Item("mnReOpen3")->Click();  // unsaved text keeps its page
    EXPECT_EQ(Form->PageCount, 2);
    EXPECT_EQ(Text(), "first\r\n");

    std::filesystem::remove(second);
    testkit::MessageBoxAnswerer answerer(IDOK);
    Form->File1Click(Form);
    // Opening the first file moved it to the top, so the second entry is now the path just
    // deleted. The message appears and no page is added.
    Item("mnReOpen2")->Click();
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{RecentFileMissing});
    EXPECT_EQ(Form->PageCount, 2);
}

}  // namespace
