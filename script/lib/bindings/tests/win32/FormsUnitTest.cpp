#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/base/Exception.h"
#include "framework/core/Collection.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/Screen.h"
#include "framework/ui/WinControl.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

namespace {

class FormsUnit : public ::testing::Test {
protected:
    std::string Run(const std::string& text) { return Form.Run("using controls;\nusing Forms;\n" + text); }

    // The form first: the unit offers the application and the screen the framework has made.
    bindingtest::TScriptForm Form;
    bindingtest::TBindingEngine Engine;
};

TEST_F(FormsUnit, AScriptMakesAFormWithScrollBoxesAndFramesShowsMovesHidesAndClosesIt) {
    EXPECT_EQ(Run("TForm f = TForm.CreateNew(Form1, 0);\nf.Name = 'Made';\n"
                  "TScrollBox b = new TScrollBox(f);\nb.Parent = f;\nTFrame r = new TFrame(f);\nr.Parent = f;\n"
                  "f.SetBounds(20, 30, 300, 200);\nf.Show();\nprint f.ClassName(), f.Showing, f.ControlCount;\n"
                  "print f.Controls[0].ClassName(), f.Controls[1].ClassName(), GetParentForm(r).Name;\n"
                  "f.WindowState = wsMaximized;\nprint f.WindowState == wsMaximized;\nf.WindowState = wsNormal;\n"
                  "f.Hide();\nprint f.Showing;"),
              "TForm\ntrue\n2\nTScrollBox\nTFrame\nMade\ntrue\nfalse\n");
    auto* made = dynamic_cast<TForm*>(Form.Form().FindComponent("Made"));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(IsWindowVisible(made->Handle()));
    RECT window{};
    GetWindowRect(made->Handle(), &window);
    EXPECT_EQ(window.right - window.left, 300);
    EXPECT_EQ(bindingtest::RunDezA("using Forms;\nMade.Show();\nprint Made.Showing;\nMade.Close();\nprint Made.Showing;",
                                   {{"Made", made}}),
              "true\nfalse\n");
}

TEST_F(FormsUnit, ScriptsWalkTheScreensFormsAndUseTheApplication) {
    const int count = Screen->FormCount();
    ASSERT_GT(count, 0);
    std::string expected = std::to_string(count) + "\n";
    std::string walk = "print Screen.FormCount;\n";
    for (int i = 0; i < count; ++i) {
        walk += "print Screen.Forms[" + std::to_string(i) + "].ClassName();\n";
        expected += std::string(Screen->Forms(i)->ClassType()->Name) + "\n";
    }
    EXPECT_EQ(Run(walk), expected);
    EXPECT_EQ(Run("print Screen.MonitorCount > 0, Screen.Monitors[0].Width == Screen.Width;"), "true\ntrue\n");

    EXPECT_EQ(Run("Application.Title = 'Scripted title';\nprint Application.Title, Application.ExeName;"),
              "Scripted title\n" + Application->ExeName() + "\n");
    EXPECT_EQ(Application->Title(), "Scripted title");
    EXPECT_EQ(Run("Application.HintColor = 16777215;\nApplication.HintShortCuts = false;\n"
                  "print Application.HintColor, Application.HintShortCuts;\nApplication.HintShortCuts = true;"),
              "16777215\nfalse\n");
    EXPECT_EQ(static_cast<int>(Application->HintColor()), 16777215);
    if (Application->Handle()) {
        char text[64] = {};
        GetWindowTextA(Application->Handle(), text, sizeof text);
        EXPECT_STREQ(text, "Scripted title");
    }
}

TEST_F(FormsUnit, DataModulesKeepTheirDesignRecordsWholeAndTheScreenListsThem) {
    EXPECT_EQ(Run("TDataModule d = new TDataModule(Form1);\nTPoint p = new TPoint(); p.X = 7; p.Y = 9;\n"
                  "d.DesignOffset = p;\np.X = 1;\nd.DesignSize = p;\nTPoint o = d.DesignOffset; TPoint z = d.DesignSize;\n"
                  "print o.X, o.Y, z.X, z.Y;\nprint Screen.DataModules[Screen.DataModuleCount - 1] == d;\nd.Free();"),
              "7\n9\n1\n9\ntrue\n");
    EXPECT_EQ(Run("print IsAccel(65, 'S&ave'), IsAccel(65, 'Save'), IsAccel(86, 'S&ave');"), "true\nfalse\nfalse\n");
}

TEST_F(FormsUnit, ScriptHandlersOfFormEventsRunAndAModalFormEndsByItsModalResult) {
    EXPECT_EQ(Run("function Shown(Sender) { Sender.ModalResult = mrOk; }\n"
                  "TForm f = TForm.CreateNew(Form1, 0);\nf.OnShow = Shown;\nprint f.ShowModal();\nf.Free();"),
              "1\n");
    // Handlers run inside shim calls set other shim-bound properties of their own object.
    EXPECT_EQ(Run("function Shown(Sender) { Sender.KeyPreview = true; print 'shown'; }\n"
                  "function Closing(Sender, Action) { print 'closing'; }\n"
                  "TForm f = TForm.CreateNew(Form1, 0);\nf.OnShow = Shown;\nf.OnClose = Closing;\n"
                  "f.Visible = true;\nprint f.KeyPreview, f.Visible;\nf.Close();\nprint f.Visible;\nf.Free();"),
              "shown\ntrue\ntrue\nclosing\nfalse\n");
}

TEST_F(FormsUnit, WrongCallsAreScriptErrors) {
    TWinControl orphan(nullptr);
    std::string noForm;
    try {
        ValidParentForm(&orphan);
    } catch (const Exception& e) {
        noForm = e.Message();
    }
    ASSERT_FALSE(noForm.empty());
    EXPECT_EQ(Run("TWinControl c = new TWinControl(NULL);\nValidParentForm(c);"), "error@4: " + noForm + "\n");
    EXPECT_EQ(Run("print Screen.Forms[99].Name;"), "error@3: " + [] {
        try {
            RaiseListIndexError(99);
        } catch (const Exception& e) {
            return e.Message();
        }
        return std::string();
    }() + "\n");
    EXPECT_EQ(Run("Application.ProcessMessages(1);"), "error@3: Too many parameters\n");
}

}  // namespace
