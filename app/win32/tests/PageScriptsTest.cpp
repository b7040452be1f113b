// Page scripts in the main window: the active page run as dezA against the real engine and the
// framework's bindings, its host routines, its output, errors with the caret and the view, and the
// result pane's own commands.
#include <string>
#include <vector>

#include "app/PageScriptText.h"
#include "app/win32/JpegImage.h"
#include "app/win32/ScriptTexts.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/win32/Editor.h"
#include "framework/core/StringList.h"
#include "framework/ui/Action.h"
#include "framework/ui/Image.h"
#include "framework/ui/Panel.h"
#include "framework/ui/testkit/DialogAnswerer.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/ScriptComponent.h"

namespace {

class PageScripts : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
    }
    void SetPage(const std::string& text) {
        ActiveEditor()->Lines()->SetTextStr(text);
        ActiveEditor()->SetModified(false);
    }
    // Runs the page as Shift+F9 does; the result pane's lines.
    std::vector<std::string> RunPage(const std::string& text) {
        SetPage(text);
        Form->acProgramExecute(nullptr);
        return Pane();
    }
    std::vector<std::string> Pane() {
        std::vector<std::string> lines;
        for (int i = 0; i < Form->Memo->Lines()->Count(); ++i) lines.push_back(Form->Memo->Lines()->Strings(i));
        return lines;
    }
    TAction* KekkaShow() { return dynamic_cast<TAction*>(Form->FindComponent("acCodeKekkaShow")); }

    // The pane of a page without a file: the title line is the prompt alone.
    const std::string Title = DezAPrompt;
};

TEST_F(PageScripts, ThePageRunsAsDezAWithTheHeaderLineAndTheNineRoutines) {
    EXPECT_EQ(RunPage("p(\"hello\\r\\nworld\");\np(\"\");"),
              (std::vector<std::string>{Title, ">hello", ">world", DezASucceeded}));
    ROvaVuzozude& engine = *Form->ZirEvadirer1;
    EXPECT_EQ(engine.GetSourceLine("main", 0), PageScriptHeaderLine);
    EXPECT_EQ(engine.GetSourceLine("main", 1), "p(\"hello\\r\\nworld\");");
    for (const char* routine : {"InputDialog", "ShowMsg", "SetTextMemo", "CanRedo", "CanUndo", "CharFromPos", "Clear",
                                "CleanSelection", "p"})
        EXPECT_LT(engine.GetMemberID(routine), 0) << routine;
    EXPECT_NE(engine.GetMemberID("Form1"), 0);
    EXPECT_TRUE(Form->pnlKekka->Visible());
    // The pane's caret goes below its last line.
    EXPECT_EQ(Form->Memo->Row(), Form->Memo->ListCount());
    // A second run registers nothing new and gives the same output.
    const int definitions = DefinitionList->Count();
    EXPECT_EQ(RunPage("p(\"hello\\r\\nworld\");\np(\"\");"),
              (std::vector<std::string>{Title, ">hello", ">world", DezASucceeded}));
    EXPECT_EQ(DefinitionList->Count(), definitions);
}

TEST_F(PageScripts, TheRoutinesActOnTheActivePage) {
    // A client point over a character of the page, and the offset the editor gives for it.
    SetPage("0123456789\r\n0123456789");
    TPoint over{};
    int offset = -1;
    for (int x = 0; x < 400 && offset < 3; x += 4) {
        over = {x, 2 + ActiveEditor()->RowHeight()};
        offset = ActiveEditor()->CharFromPos(TEditorPoint{over.X, over.Y});
    }
    ASSERT_GE(offset, 3);
    const std::string point = "Point(" + std::to_string(over.X) + ", " + std::to_string(over.Y) + ")";
    const struct {
        std::string page;
        const char* pageAfter;
        std::vector<std::string> output;
    } cases[] = {
        {"if (CanUndo()) p(\"undo\"); else p(\"none\");\nif (CanRedo()) p(\"redo\");", nullptr, {">none"}},
        {"p(CharFromPos(" + point + "));\np(CharFromPos(Point(-5, -5)));", nullptr, {">" + std::to_string(offset), ">-1"}},
        {"Clear();\np(\"cleared\");", "", {">cleared"}},
        {"CleanSelection();\nSetTextMemo(\"ab\\r\\ncd\");", "abCleanSelection();\r\ncdSetTextMemo(\"ab\\r\\ncd\");", {}},
    };
    for (const auto& c : cases) {
        SetPage(c.page);
        ActiveEditor()->SetRowCol(0, 0);
        std::vector<std::string> expected{Title};
        expected.insert(expected.end(), c.output.begin(), c.output.end());
        expected.push_back(DezASucceeded);
        Form->acProgramExecute(nullptr);
        EXPECT_EQ(Pane(), expected) << c.page;
        if (c.pageAfter) {
            EXPECT_EQ(ActiveEditor()->Lines()->Text(), c.pageAfter) << c.page;
        }
    }
}

TEST_F(PageScripts, DialogsAndClassesOfSeveralUnits) {
    {
        testkit::DialogAnswerer answerer(testkit::EnterText("typed"));
        EXPECT_EQ(RunPage("ShowMsg(InputDialog());"), (std::vector<std::string>{Title, DezASucceeded}));
        const auto dialogs = answerer.Dialogs();
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_EQ(dialogs[0].Caption, InputDialogCaption);
        EXPECT_NE(dialogs[0].Text.find(InputDialogPrompt), std::string::npos);
        EXPECT_NE(dialogs[1].Text.find("typed"), std::string::npos);
    }
    testkit::MessageBoxAnswerer answerer(IDYES);
    EXPECT_EQ(RunPage("TStringList l = new TStringList();\nl.Add(\"b\"); l.Add(\"a\"); l.Sort();\nstring s = l.Text;\np(s);\nl.Free();\n"
                      "if (MessageDlg(\"go?\", mtConfirmation, [mbYes, mbNo], 0) == mrYes) p(\"yes\");\n"
                      "p(Form1.Caption + \" \" + Form1.pnlKekka.Name + \" \" + IntToStr(Form1.PageControl1.PageCount));\n"
                      "Form1.Caption = \"renamed\";"),
              (std::vector<std::string>{Title, ">a", ">b", ">yes", ">Tessarine pnlKekka 1", DezASucceeded}))
        << Form->ZirEvadirer1->GetErrorDescription();
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"go?"}));
    EXPECT_EQ(Form->Caption(), "renamed");
}

TEST_F(PageScripts, AnErrorNamesThePageLineAndBringsItIntoView) {
    std::string page;
    for (int i = 1; i <= 80; ++i) page += i == 50 ? "p(;\r\n" : "p(\"" + std::to_string(i) + "\");\r\n";
    SetPage(page);
    ActiveEditor()->SetTopRow(0);
    Form->acProgramExecute(nullptr);
    // The pane on show takes rows from the page.
    const int visible = ActiveEditor()->VisibleRowCount();
    EXPECT_EQ(Pane(), (std::vector<std::string>{Title, std::string(DezAFailed) + " (50)"}));
    EXPECT_EQ(ActiveEditor()->Row(), 49);
    EXPECT_EQ(ActiveEditor()->TopRow(), ErrorViewTopRow(49, 0, visible).value_or(0));

    // A run error, on the first line: the caret goes to row 0, the view does not move when the
    // row is already in the middle band.
    EXPECT_EQ(RunPage("TStringList l = new TStringList();\np(l.Strings[3]);\np(\"after\");"),
              (std::vector<std::string>{Title, std::string(DezAFailed) + " (2)"}));
    EXPECT_EQ(ActiveEditor()->Row(), 1);
    EXPECT_EQ(RunPage("x = ;"), (std::vector<std::string>{Title, std::string(DezAFailed) + " (1)"}));
    EXPECT_EQ(ActiveEditor()->Row(), 0);
}

TEST_F(PageScripts, ABlankPageOnlyTellsTheUser) {
    testkit::MessageBoxAnswerer answerer(IDOK);
    SetPage("  \r\n\t\r\n");
    Form->acProgramExecute(nullptr);
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{NoScriptText}));
    EXPECT_FALSE(Form->pnlKekka->Visible());
    EXPECT_TRUE(Pane().empty());
}

TEST_F(PageScripts, TheResultPaneTogglesAndKeepsItsOwnLook) {
    EXPECT_FALSE(Form->pnlKekka->Visible());
    RunPage("p(\"x\");");
    // A run shows the pane without touching the action.
    EXPECT_TRUE(Form->pnlKekka->Visible());
    EXPECT_FALSE(KekkaShow()->Checked());
    EXPECT_EQ(KekkaShow()->Caption(), ShowResultPane);
    Form->acCodeKekkaShowExecute(nullptr);
    EXPECT_TRUE(Form->pnlKekka->Visible());
    EXPECT_EQ(KekkaShow()->Caption(), HideResultPane);
    Form->acCodeKekkaShowExecute(nullptr);
    EXPECT_FALSE(Form->pnlKekka->Visible());
    EXPECT_EQ(KekkaShow()->Caption(), ShowResultPane);
    Form->acCodeKekkaShowExecute(nullptr);
    Form->imgCodeCloseClick(nullptr);
    EXPECT_FALSE(Form->pnlKekka->Visible());
    EXPECT_FALSE(KekkaShow()->Checked());
    EXPECT_EQ(KekkaShow()->Caption(), ShowResultPane);

    // Settings applied to the pages leave the pane white on black and read-only.
    Form->ApplyEditorPropToEditors(Form);
    EXPECT_EQ(Form->Memo->Color(), clBlack);
    EXPECT_TRUE(Form->Memo->ReadOnly());
    EXPECT_EQ(Form->Memo->GetReserveWordList()->Count(), 3);
    // The pane's decoration is the stored JPEG picture, decoded.
    auto* decoration = dynamic_cast<TImage*>(Form->FindComponent("Image1"));
    ASSERT_NE(decoration, nullptr);
    ASSERT_NE(dynamic_cast<TJPEGImage*>(decoration->Picture()->Graphic()), nullptr);
    EXPECT_EQ(decoration->Picture()->Graphic()->Width(), 48);
    EXPECT_EQ(decoration->Picture()->Graphic()->Height(), 98);
}

}  // namespace
