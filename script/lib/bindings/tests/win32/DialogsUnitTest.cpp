/*
 * Runs short scripts against the dialogs namespace and compares what they print with the dialog
 * windows that appeared. A modal dialog would wait for a user, so a DialogAnswerer is put in scope
 * before the call that opens one, and its list of dialogs is examined afterwards. Scripts know the
 * fixture's form as Form1; a component a script leaves unfreed stays with that owner, where the
 * C++ side picks it up.
 */
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "framework/core/AbstractError.h"
#include "framework/core/StringRoutines.h"
#include "framework/ui/Button.h"
#include "framework/ui/FileDialogs.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/testkit/DialogAnswerer.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/host/DefinitionList.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

namespace {

using testkit::DialogAnswerer;

// A script and the complete text it must produce; a script error is part of that text, in the form
// error@line: message.
struct TCase {
    const char* Text;
    const char* Printed;
};

class DialogsUnit : public ::testing::Test {
protected:
    std::string Run(const std::string& text) { return Form.Run("using dialogs;\n" + text); }
    // Creates the file as well as naming it, so a file dialog can be given the name of something
    // that exists. The caller deletes it.
    static std::string TempFile(const char* name) {
        char folder[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, folder);
        const std::string path = std::string(folder) + name;
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete on disk before a dialog looks for it.
        std::ofstream(path) << "x";
        return path;
    }
    // The caption of the system dialog `dialog` shows, answered with Cancel.
    static std::string CaptionOf(TCommonDialog& dialog) {
        // Has to exist before Execute, which does not return until the dialog is answered.
        DialogAnswerer answerer(testkit::PressButton(IDCANCEL));
        dialog.Execute();
        // An empty result means no dialog appeared. If that happened to both dialogs of a
        // comparison, their captions would be equal and the inequality check would catch it.
        return answerer.Dialogs().empty() ? "" : answerer.Dialogs()[0].Caption;
    }

    // Members are destroyed in reverse order, so the form and the components it owns go before the
    // engine.
    bindingtest::TBindingEngine Engine;
    bindingtest::TScriptForm Form;
};

TEST_F(DialogsUnit, RegistersItsClassesMembersRoutinesConstantsAndTypes) {
    const bindingtest::TDefinitionCounts expected{9, 23, 12, 7, 9, 7, 0};
    EXPECT_EQ(bindingtest::CountDefinitions("dialogs"), expected)
        << bindingtest::Describe(bindingtest::CountDefinitions("dialogs"));
    for (const char* type : {"TOpenOption", "TFileEditStyle", "TMsgDlgBtn", "TMsgDlgButtons", "TColorDialogOption",
                             "TFontDialogOption", "TFontDialogDevice", "TPrintRange", "TPrintDialogOption",
                             "TFindOption", "TMsgDlgType"})
        EXPECT_NE(DefinitionList->FindRTTITypeDefByName(type), nullptr) << type;
    // mbYes and mbNo are the namespace's constants and TMsgDlgBtn's value names; mbOK only the latter.
    EXPECT_EQ(Run("print MaxCustomColors, mtConfirmation, dialogs.mbYes, mbNo, TMsgDlgBtn.mbNo, mbOK;"),
              "16\n3\n0\n1\n1\n2\n");
}

TEST_F(DialogsUnit, EveryDialogClassMakesAnObjectOfTheClassNamedAndAScriptFreesIt) {
    for (const char* name : {"TCommonDialog", "TOpenDialog", "TSaveDialog", "TColorDialog", "TFontDialog",
                             "TPrinterSetupDialog", "TPrintDialog", "TFindDialog", "TReplaceDialog"}) {
        const std::string cls = name;
        // Tries an owner and NULL in turn, since a dialog without an owner must be just as usable
        // and depends entirely on the script's Free.
        EXPECT_EQ(Run(cls + " d = new " + cls + "(Form1);\nprint d.ClassName();\nd.Free();\n" + cls +
                      " e = new " + cls + "(NULL);\nprint e.ClassName();\ne.Free();"),
                  cls + "\n" + cls + "\n");
        // Free must also take the dialog off its owner's list. The index 0 used after the loop
        // relies on this count being zero again.
        EXPECT_EQ(Form.Form().ComponentCount(), 0) << cls;
    }
    // The root is made although its class leaves Execute to its descendants (scripts do not see
    // it there); an integer message goes to a dialog without a window and comes back answered 0.
    EXPECT_EQ(Run("TCommonDialog c = new TCommonDialog(Form1);\n"
                  "var m = 16; c.DefaultHandler(m); print m;\nprint c.Handle;"),
              "0\n0\n");
    ASSERT_EQ(Form.Form().ComponentCount(), 1);  // kept by its owner, freed with it
    EXPECT_THROW(static_cast<TCommonDialog*>(Form.Form().Components(0))->Execute(), EAbstractError);
}

TEST_F(DialogsUnit, MessageDialogsAnswerThePressedButtonsModalResult) {
    // The script sees the button's modal result, which has the same number as the Windows button
    // id: 6 for IDYES and 7 for IDNO.
    for (const auto& [press, printed] : {std::pair{IDYES, "6\n"}, std::pair{IDNO, "7\n"}}) {
        DialogAnswerer answerer(testkit::PressButton(press));
        EXPECT_EQ(Run("print MessageDlg('Save?', mtConfirmation, [mbYes, mbNo], 0);"), printed);
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        // The literal is split before F because F is a hexadecimal digit and would otherwise be
        // read as part of the \x94 escape.
        EXPECT_EQ(answerer.Dialogs()[0].Caption, "\x8am\x94" "F");  // 確認
        EXPECT_EQ(answerer.Dialogs()[0].Text, "Save?");
    }
    {
        // One answerer serves both dialogs in turn. ShowMessageFmt prints nothing, so the single 1
        // is the result of MessageDlgPos.
        DialogAnswerer answerer(testkit::PressButton(IDOK));
        EXPECT_EQ(Run("ShowMessageFmt('%d of %s', [3, 'four']);\nprint MessageDlgPos('p', mtError, [mbOK], 0, 10, 20);"),
                  "1\n");
        ASSERT_EQ(answerer.Dialogs().size(), 2u);
        EXPECT_EQ(answerer.Dialogs()[0].Text, "3 of four");
    }
}

TEST_F(DialogsUnit, CreateMessageDialogGivesTheMessageFormUnshown) {
    EXPECT_EQ(Run("var f = CreateMessageDialog('Hi', mtWarning, [mbYes, mbNo]);\nprint f.ClassName(), f.Visible;\n"
                  "f.Free();"),
              "TForm\nfalse\n");
    // The caller owns the returned form, hence the unique_ptr; the script above frees its own with
    // f.Free().
    std::unique_ptr<TForm> form(CreateMessageDialog("Hi", TMsgDlgType::mtConfirmation, mbYesNoCancel));
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->Caption(), "\x8am\x94" "F");
    // The buttons are found by their component names, which do not depend on the language of their
    // captions.
    auto* yes = dynamic_cast<TButton*>(form->FindComponent("Yes"));
    auto* cancel = dynamic_cast<TButton*>(form->FindComponent("Cancel"));
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(yes->Default());
    EXPECT_TRUE(cancel->Cancel());
    auto* no = dynamic_cast<TButton*>(form->FindComponent("No"));
    ASSERT_NE(no, nullptr);
    // Posted rather than sent, so the click waits in the message queue until the loop inside
    // ShowModal takes it. That ends the modal form without an answerer.
    PostMessageA(no->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(form->ShowModal(), mrNo);
}

TEST_F(DialogsUnit, FileDialogsRunTheirOwnVariantAndHandBackTheChosenFiles) {
    TOpenDialog open(nullptr);
    TSaveDialog save(nullptr);
    // The expected captions come from dialogs run directly in C++, so the test does not depend on
    // the language of the system.
    const std::string openCaption = CaptionOf(open), saveCaption = CaptionOf(save);
    // With equal captions the checks below could not tell an open dialog from a save dialog.
    ASSERT_NE(openCaption, saveCaption);
    const std::string file = TempFile("tess_bindings_open.txt");
    {
        DialogAnswerer answerer(testkit::EnterText(file));
        const std::string printed = Run("TOpenDialog d = new TOpenDialog(Form1);\nprint d.Execute();\n"
                                        "print d.Files.ClassName();\nprint d.FileEditStyle;\nd.FileEditStyle = 1;\n"
                                        "print d.FileEditStyle;\nprint d.FileName;");
        const std::string before = "true\nTStringList\n0\n1\n";
        // The file name is split off because it gets a looser comparison: the dialog may hand the
        // path back in different letter case, which SameText ignores.
        ASSERT_EQ(printed.substr(0, before.size()), before) << printed;
        EXPECT_TRUE(SameText(printed.substr(before.size()), file + "\n")) << printed;
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(answerer.Dialogs()[0].Caption, openCaption);
    }
    {
        DialogAnswerer answerer(testkit::EnterText(file));
        EXPECT_EQ(Run("TSaveDialog s = new TSaveDialog(NULL);\nprint s.Execute();\ns.Free();"), "true\n");
        // The file already exists, so a count of one also shows that no overwrite question
        // followed.
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(answerer.Dialogs()[0].Caption, saveCaption);
    }
    DeleteFileA(file.c_str());
}

TEST_F(DialogsUnit, AFindDialogsPositionTravelsAsARecordAndItsEventRunsAScriptHandler) {
    // Position is copied in both directions: changing p.X to 1 after the assignment leaves Left at
    // 40, and a later Left = 70 shows up in the newly read q as 70, 50.
    EXPECT_EQ(Run("TFindDialog f = new TFindDialog(Form1);\nTPoint p = new TPoint(); p.X = 40; p.Y = 50;\n"
                  "f.Position = p;\np.X = 1;\nprint f.Left, f.Top;\nf.Left = 70;\nTPoint q = f.Position;\n"
                  "print q.X, q.Y;\nf.Free();"),
              "40\n50\n70\n50\n");

    // The host stays in a local variable because Found must still be callable after the script has
    // ended. A find dialog is modeless, so Execute returns true at once and the search is
    // requested later.
    bindingtest::TDezAHost host("using dialogs;\nfunction Found(Sender) { print 'found ' + Sender.FindText; }\n"
                                "TFindDialog f = new TFindDialog(Form1);\nf.Name = 'Find1';\nf.OnFind = Found;\n"
                                "f.FindText = 'abc';\nprint f.Execute();",
                                {{"Form1", &Form.Form()}});
    const bindingtest::TScriptRun run = host.Run();
    EXPECT_EQ(run.Printed, "true\n") << run.Error;
    auto* find = dynamic_cast<TFindDialog*>(Form.Form().FindComponent("Find1"));
    ASSERT_NE(find, nullptr);
    ASSERT_NE(find->Handle(), nullptr);
    // Imitates a click on Find Next, whose control id in the system's find dialog is IDOK. The
    // message is handled when the queue is pumped.
    PostMessageA(find->Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    testkit::PumpUntilIdle();
    // The handler runs after run was returned, so its output is looked up in the host's log and
    // not in run.Printed.
    EXPECT_EQ(host.Log.back(), "found abc");
    find->CloseDialog();
    delete find;  // before the engine that handles its event
}

TEST_F(DialogsUnit, InputQueryWritesTheEnteredTextBack) {
    DialogAnswerer answerer(testkit::EnterText("\x93\xfc\x97\xcd"));  // 入力
    // The entered text is printed twice: InputQuery writes it into v and returns true, while
    // InputBox returns it directly in place of the default.
    EXPECT_EQ(Run("var v = 'before';\nprint InputQuery('Title', 'Prompt', v);\nprint v;\n"
                  "print InputBox('Title', 'Prompt', 'default');"),
              "true\n\x93\xfc\x97\xcd\n\x93\xfc\x97\xcd\n");
}

TEST_F(DialogsUnit, WrongCallsAreScriptErrors) {
    const TCase cases[] = {
        {"ShowMessage('a', 'b');", "error@2: Too many parameters\n"},
        {"print MessageDlg('a');", "error@2: Not enough parameters\n"},
        {"TFindDialog f = new TFindDialog(Form1);\nf.Position = 3;", "error@3: Incompatible types\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
}

}  // namespace
