/*
 * Runs scripts that use the forms namespace and checks the result twice where possible: in what
 * the script prints and in the real forms, windows, Screen and Application seen from C++. Forms
 * that a script leaves alive are found again by the Name it gave them, through Form1 or
 * Application as owner. Screen and Application are shared by the whole process, so several tests
 * put back the settings they change, and forms owned by the application are deleted by hand.
 * Expected error texts are partly taken from the framework itself by provoking the same exception
 * in C++.
 */
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/base/Exception.h"
#include "framework/core/Collection.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/Screen.h"
#include "framework/ui/WinControl.h"
#include "script/lib/bindings/testkit/UnitTableChecks.h"
#include "framework/ui/testkit/CountingOleForm.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

namespace {

class FormsUnit : public ::testing::Test {
protected:
    std::string Run(const std::string& text) { return Form.Run("using controls;\nusing Forms;\n" + text); }

    // The form first: the unit offers the application and the screen the framework has made.
    bindingtest::TScriptForm Form;
    // Being declared last, the engine is also destroyed first, while the form and the components
    // it owns still exist.
    bindingtest::TBindingEngine Engine;
};

TEST_F(FormsUnit, AScriptMakesAFormWithScrollBoxesAndFramesShowsMovesHidesAndClosesIt) {
    // The order in which the children get their Parent decides their index: the scroll box is
    // Controls[0] and the frame Controls[1]. GetParentForm climbs from the frame to the form named
    // Made.
    EXPECT_EQ(Run("TForm f = TForm.CreateNew(Form1, 0);\nf.Name = 'Made';\n"
                  "TScrollBox b = new TScrollBox(f);\nb.Parent = f;\nTFrame r = new TFrame(f);\nr.Parent = f;\n"
                  "f.SetBounds(20, 30, 300, 200);\nf.Show();\nprint f.ClassName(), f.Showing, f.ControlCount;\n"
                  "print f.Controls[0].ClassName(), f.Controls[1].ClassName(), GetParentForm(r).Name;\n"
                  "f.WindowState = wsMaximized;\nprint f.WindowState == wsMaximized;\nf.WindowState = wsNormal;\n"
                  "f.Hide();\nprint f.Showing;"),
              "TForm\ntrue\n2\nTScrollBox\nTFrame\nMade\ntrue\nfalse\n");
    // The script does not free this form, so it is still owned by Form1 and can be examined here.
    auto* made = dynamic_cast<TForm*>(Form.Form().FindComponent("Made"));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(IsWindowVisible(made->Handle()));
    RECT window{};
    GetWindowRect(made->Handle(), &window);
    // The width set by SetBounds must survive being maximized, returned to normal and hidden.
    EXPECT_EQ(window.right - window.left, 300);
    // This script gets the existing form under the name Made instead of creating one. Close hides
    // the form and does not free it, so Showing can still be read afterwards.
    EXPECT_EQ(bindingtest::RunDezA("using Forms;\nMade.Show();\nprint Made.Showing;\nMade.Close();\nprint Made.Showing;",
                                   {{"Made", made}}),
              "true\nfalse\n");
}

TEST_F(FormsUnit, ScriptsWalkTheScreensFormsAndUseTheApplication) {
    // The number of forms depends on what else is alive in the process, so it is read here and not
    // written down as a constant.
    const int count = Screen->FormCount();
    ASSERT_GT(count, 0);
    std::string expected = std::to_string(count) + "\n";
    std::string walk = "print Screen.FormCount;\n";
    // Builds the script and its expected output side by side, one line per form, so both follow
    // the same index order.
    for (int i = 0; i < count; ++i) {
        walk += "print Screen.Forms[" + std::to_string(i) + "].ClassName();\n";
        expected += std::string(Screen->Forms(i)->ClassType()->Name) + "\n";
    }
    EXPECT_EQ(Run(walk), expected);
    EXPECT_EQ(Run("print Screen.MonitorCount > 0, Screen.Monitors[0].Width == Screen.Width;"), "true\ntrue\n");

    EXPECT_EQ(Run("Application.Title = 'Scripted title';\nprint Application.Title, Application.ExeName;"),
              "Scripted title\n" + Application->ExeName() + "\n");
    EXPECT_EQ(Application->Title(), "Scripted title");
    // HintShortCuts goes back to true at the end of the script because the application object
    // outlives this test.
    EXPECT_EQ(Run("Application.HintColor = 16777215;\nApplication.HintShortCuts = false;\n"
                  "print Application.HintColor, Application.HintShortCuts;\nApplication.HintShortCuts = true;"),
              "16777215\nfalse\n");
    EXPECT_EQ(static_cast<int>(Application->HintColor()), 16777215);
    // The caption is compared only if the application has a window; the property itself was
    // checked above in any case.
    if (Application->Handle()) {
        char text[64] = {};
        GetWindowTextA(Application->Handle(), text, sizeof text);
        EXPECT_STREQ(text, "Scripted title");
    }
}

TEST_F(FormsUnit, DataModulesKeepTheirDesignRecordsWholeAndTheScreenListsThem) {
    // Both properties must copy the record. DesignOffset is set while p is 7, 9 and keeps that
    // after p.X becomes 1, whereas DesignSize, set later, reads 1, 9. The new module is expected
    // at the end of the screen's list.
    EXPECT_EQ(Run("TDataModule d = new TDataModule(Form1);\nTPoint p = new TPoint(); p.X = 7; p.Y = 9;\n"
                  "d.DesignOffset = p;\np.X = 1;\nd.DesignSize = p;\nTPoint o = d.DesignOffset; TPoint z = d.DesignSize;\n"
                  "print o.X, o.Y, z.X, z.Y;\nprint Screen.DataModules[Screen.DataModuleCount - 1] == d;\nd.Free();"),
              "7\n9\n1\n9\ntrue\n");
    // The codes are the letters A and V. A follows the ampersand in the first caption, the second
    // caption has no ampersand, and V occurs in the third without being marked.
    EXPECT_EQ(Run("print IsAccel(65, 'S&ave'), IsAccel(65, 'Save'), IsAccel(86, 'S&ave');"), "true\nfalse\nfalse\n");
}

TEST_F(FormsUnit, ScriptHandlersOfFormEventsRunAndAModalFormEndsByItsModalResult) {
    // Setting ModalResult in OnShow ends the modal loop without a user; otherwise ShowModal would
    // not return. The printed 1 is mrOk.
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
    // A control with neither parent nor owner, used to get the framework's own wording of the
    // error.
    TWinControl orphan(nullptr);
    std::string noForm;
    try {
        ValidParentForm(&orphan);
    } catch (const Exception& e) {
        noForm = e.Message();
    }
    // Makes sure that the call above did throw; the script's expected text is built from this
    // message.
    ASSERT_FALSE(noForm.empty());
    EXPECT_EQ(Run("TWinControl c = new TWinControl(NULL);\nValidParentForm(c);"), "error@4: " + noForm + "\n");
    // The lambda raises the same index error in C++ and returns its message, so the expected text
    // follows the framework's wording.
    EXPECT_EQ(Run("print Screen.Forms[99].Name;"), "error@3: " + [] {
        try {
            RaiseListIndexError(99);
        } catch (const Exception& e) {
            return e.Message();
        }
        // Reached only if nothing was thrown; the expected text then has no message and the
        // comparison fails.
        return std::string();
    }() + "\n");
    EXPECT_EQ(Run("Application.ProcessMessages(1);"), "error@3: Too many parameters\n");
}

TEST_F(FormsUnit, TheUnitMatchesItsRowAndBareObjectsAnswerZeros) {
    // The helper returns the units that differ from their rows, so an empty list means agreement.
    EXPECT_EQ(bindingtest::UnitsOffTheirRows({"Forms"}), std::vector<std::string>{});
    // These objects are made without a real monitor or a form behind them, and reading their
    // properties must give zeros instead of failing.
    EXPECT_EQ(Run("TMonitor m = new TMonitor();\nprint m.ClassName(), m.Handle, m.MonitorNum, m.Left, m.Width;\nm.Free();\n"
                  "TControlScrollBar b = new TControlScrollBar();\nprint b.ClassName(), b.Kind, b.ScrollPos;\nb.Free();"),
              "TMonitor\n0\n0\n0\n0\nTControlScrollBar\n0\n0\n");
}

TEST_F(FormsUnit, FormMembersReachTheWindowThePictureAndTheEmbeddingHost) {
    // The script owns the bitmap that GetFormImage returns and frees it. The image covers the
    // client area, which is why its size is compared with ClientWidth and ClientHeight and not
    // with the 200 by 120 of SetBounds.
    const std::string printed =
        Run("using Graphics;\nTForm f = TForm.CreateNew(Form1, 0);\nf.Name = 'Pictured';\nf.SetBounds(40, 40, 200, 120);\n"
            "f.Show();\nTBitmap b = f.GetFormImage();\nprint b.Width == f.ClientWidth, b.Height == f.ClientHeight;\nb.Free();\n"
            "print f.Canvas.ClassName(), f.Monitor == Screen.Monitors[0], f.FormState;\n"
            "f.DropTarget = true;\nf.HelpFile = 'form.hlp';\nprint f.DropTarget, f.HelpFile;");
    auto& pictured = dynamic_cast<TCustomForm&>(*Form.Form().FindComponent("Pictured"));
    // FormState is a set that reaches the script as a number, so its bit mask is read from the
    // form rather than assumed.
    EXPECT_EQ(printed, "true\ntrue\nTControlCanvas\ntrue\n" + std::to_string(pictured.FormState().Mask()) + "\ntrue\nform.hlp\n");
    // DropTarget must reach the window itself, as the extended style that lets it accept dropped
    // files.
    EXPECT_TRUE(GetWindowLongPtrA(pictured.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

    // A key, a wheel message and a child's key go in as numbers in variables.
    const auto runOnPictured = [&](const std::string& text) {
        return bindingtest::RunDezA("using controls;\nusing Forms;\n" + text, {{"Pictured", &pictured}});
    };
    // The key variable is still 65 afterwards, so neither call consumed it. 522 is WM_MOUSEWHEEL;
    // after the handler the same variable holds the message's result, 0.
    EXPECT_EQ(runOnPictured("var k = 65;\nprint Pictured.IsShortCut(k), Pictured.WantChildKey(Pictured, k), k;\n"
                            "var w = 522;\nPictured.MouseWheelHandler(w);\nprint w;"),
              "false\nfalse\n65\n0\n");

    // OnDestroy runs at BeforeDestruction, not again when the form is freed.
    EXPECT_EQ(runOnPictured("function Gone(Sender) { print 'gone ' + Sender.Name; }\nPictured.OnDestroy = Gone;\n"
                            "Pictured.BeforeDestruction();\nprint 'then';\nPictured.Free();"),
              "gone Pictured\nthen\n");
    // The script's Free destroyed the form and took it off its owner's list. The reference
    // pictured and the lambda that uses it must not be used from here on.
    EXPECT_EQ(Form.Form().FindComponent("Pictured"), nullptr);

    // A script copies the host one form holds to another; each form counts its own reference.
    testkit::CountingOleForm host;
    Form.Form().SetOleFormObject(&host);
    EXPECT_EQ(Run("TForm g = TForm.CreateNew(Form1, 0);\ng.OleFormObject = Form1.OleFormObject;\n"
                  "print g.OleFormObject == Form1.OleFormObject, g.OleFormObject != 0;\ng.Free();"),
              "true\ntrue\n");
    EXPECT_EQ(host.Destroys, 1) << "the copy's form told the host it went";
    // With g gone, one reference is the host's own and the other belongs to Form1. The count falls
    // to 1 once Form1 lets go below.
    EXPECT_EQ(host.References, 2u) << "the freed form let its reference go";
    // A script can compare and print the host like a number, yet an arbitrary number is refused in
    // the assignment.
    EXPECT_EQ(Run("Form1.OleFormObject = 77;"), "error@3: Incompatible types\n");
    // Form1 has to release the host here, because host is a local variable and is destroyed before
    // the fixture's form.
    EXPECT_EQ(Run("Form1.OleFormObject = NULL;\nprint Form1.OleFormObject;"), "0\n");
    EXPECT_EQ(host.References, 1u);
}

TEST_F(FormsUnit, TheScreensCursorsFontsAndInputMethods) {
    // Slot 5 receives the handle of the hourglass cursor, whose index is -11. The font is freed
    // right after it was assigned, so the 31 read back shows that the screen keeps its own copy.
    EXPECT_EQ(Run("using Graphics;\nScreen.Cursors[5] = Screen.Cursors[-11];\nprint Screen.Cursors[5] != 0, Screen.Cursors[5] == Screen.Cursors[-11];\n"
                  "print Screen.Fonts.Count > 0, Screen.Imes.Count >= 0, Screen.DefaultKbLayout != 0, Screen.DefaultIme == Screen.DefaultIme;\n"
                  "TFont t = new TFont();\nt.Size = 31;\nScreen.HintFont = t;\nt.Free();\nprint Screen.HintFont.Size;"),
              "true\ntrue\ntrue\ntrue\ntrue\ntrue\n31\n");
    EXPECT_EQ(Screen->Cursors(5), Screen->Cursors(crHourGlass));
    EXPECT_EQ(Screen->HintFont()->Size(), 31);
    // ResetFonts removes the size of 31 from the shared screen again. The second TScreen is
    // separate from the global one and is freed by the script.
    EXPECT_EQ(Run("Screen.ResetFonts();\nprint Screen.HintFont.Size != 31;\n"
                  "TScreen s = new TScreen(NULL);\nprint s.PixelsPerInch == Screen.PixelsPerInch;\ns.Free();"),
              "true\ntrue\n");
    // Empties the slot, since the screen object lives on after the test.
    Screen->SetCursors(5, nullptr);
}

TEST_F(FormsUnit, TheApplicationsWindowsReadingOrderFormsAndMessages) {
    // A script prints a window handle as a decimal integer, so the expected text is made by the
    // same conversion.
    const std::string handle = std::to_string(reinterpret_cast<std::intptr_t>(Application->Handle()));
    // DialogHandle and BiDiMode are set back within the script, which the checks below confirm.
    // HookMainWindow with NULL and HandleException outside a handler must pass without adding
    // output.
    EXPECT_EQ(Run("print Application.Handle;\nApplication.DialogHandle = Form1.Handle;\n"
                  "print Application.DialogHandle == Form1.Handle;\nApplication.DialogHandle = 0;\n"
                  "Application.BiDiMode = 1;\nprint Application.IsRightToLeft(), Application.UseRightToLeftScrollBar();\n"
                  "Application.BiDiMode = 0;\nApplication.BiDiKeyboard = '00000401';\nprint Application.BiDiKeyboard;\n"
                  "Application.BiDiKeyboard = '';\nApplication.HookMainWindow(NULL);\nApplication.HandleException(Form1);"),
              handle + "\ntrue\ntrue\ntrue\n00000401\n");
    EXPECT_EQ(Application->DialogHandle(), nullptr);
    EXPECT_EQ(Application->BiDiMode(), bdLeftToRight);

    // CreateForm puts the new form, owned by the application, into the script's variable.
    EXPECT_EQ(Run("TForm g;\nApplication.CreateForm(TForm, g);\ng.Name = 'Created';\n"
                  "print g.ClassName(), g.Owner.ClassName();"),
              "TForm\nTApplication\n");
    // Its owner is the application and not Form1, so the end of the fixture would not free it; the
    // test deletes it.
    auto* created = dynamic_cast<TForm*>(Application->FindComponent("Created"));
    ASSERT_NE(created, nullptr);
    delete created;
    // The application must not keep a deleted form as its main form. The MDI test starts by
    // requiring that there is none.
    EXPECT_NE(Application->MainForm(), created);

    // Answers both the message box and the box that ShowException opens, so it must exist before
    // the script runs. Style 4 asks for Yes and No, and the printed 6 is IDYES.
    testkit::MessageBoxAnswerer answerer(IDYES);
    EXPECT_EQ(Run("using sysutils;\nprint Application.MessageBox('Sure?', 'Ask', 4);\n"
                  "Exception e = new Exception('Broken');\nApplication.ShowException(e);\ne.Free();"),
              "6\n");
    // ShowException adds a full stop to a message that lacks one, turning Broken into Broken. with
    // a point at the end.
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"Sure?", "Broken."}));
}

// An MDI frame made by the script as the application's main form arranges the children it makes.
TEST_F(FormsUnit, AScriptArrangesTheChildrenOfItsMdiForm) {
    // The frame can become the main form through CreateForm only while no other form holds that
    // place.
    ASSERT_EQ(Application->MainForm(), nullptr);
    std::string children;
    // Writes the script for children c0, c1 and c2, placed at 0, 10 and 20 in both directions.
    // They belong to the application, so they are still there after the script.
    for (int i = 0; i < 3; ++i) {
        const std::string at = std::to_string(10 * i);
        children += "TForm c" + std::to_string(i) + " = TForm.CreateNew(Application, 0);\nc" + std::to_string(i) +
                    ".FormStyle = fsMDIChild;\nc" + std::to_string(i) + ".SetBounds(" + at + ", " + at + ", 200, 150);\nc" +
                    std::to_string(i) + ".Show();\n";
    }
    // Cascading must move each later child compared here further right or down. Vertical tiles
    // stand side by side, with equal tops and different left edges; horizontal tiles lie one above
    // the other, with equal left edges and different tops.
    EXPECT_EQ(Run("TForm f;\nApplication.CreateForm(TForm, f);\nf.Name = 'Frame';\nf.FormStyle = fsMDIForm;\n"
                  "f.SetBounds(0, 0, 640, 480);\nf.Show();\n" + children +
                  "f.Cascade();\nprint c1.Left > c0.Left, c2.Top > c1.Top;\n"
                  "f.TileMode = tbVertical;\nf.Tile();\nprint c0.Top == c1.Top, c0.Left != c1.Left, c1.Left != c2.Left;\n"
                  "f.TileMode = tbHorizontal;\nf.Tile();\nprint c0.Left == c1.Left, c0.Top != c1.Top;"),
              "true\ntrue\ntrue\ntrue\ntrue\ntrue\ntrue\n");
    auto* frame = dynamic_cast<TForm*>(Application->FindComponent("Frame"));
    ASSERT_NE(frame, nullptr);
    TForm* active = frame->ActiveMDIChild();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(bindingtest::RunDezA("using Forms;\nFrame.Next();", {{"Frame", frame}}), "");
    // Lets queued messages be handled before the active child is read again.
    testkit::PumpUntilIdle();
    EXPECT_NE(frame->ActiveMDIChild(), active);
    EXPECT_EQ(bindingtest::RunDezA("using Forms;\nFrame.Previous();", {{"Frame", frame}}), "");
    testkit::PumpUntilIdle();
    // Previous must undo the earlier Next, so the child that was active first is active again.
    EXPECT_EQ(frame->ActiveMDIChild(), active);
    // Counts down because a deleted child leaves the application's component list; the indexes
    // still to be visited stay valid. The children go before their frame.
    for (int i = Application->ComponentCount() - 1; i >= 0; --i)
        if (auto* child = dynamic_cast<TForm*>(Application->Components(i)); child && child->FormStyle() == TFormStyle::fsMDIChild)
            delete child;
    delete frame;
}

// The unit's routines from scripts; what a routine takes back must be what one handed out.
TEST_F(FormsUnit, RoutinesTakeBackOnlyWhatTheyHandedOut) {
    struct Case {
        const char* Script;
        const char* Printed;
    };
    const Case cases[] = {
        {"print KeysToShiftState(12), KeysToShiftState(1), KeyDataToShiftState(0x20000000);", "5\n8\n2\n"},
        {"print KeyboardStateToShiftState(NULL);", "0\n"},
        {"print Subclass3DWnd(Form1.Handle);\nSubclass3DDlg(Form1.Handle, 0);\nSetAutoSubClass(true);\nInitCtl3D();\nDoneCtl3D();",
         "true\n"},
        {"var p = MakeObjectInstance(NULL);\nFreeObjectInstance(p);\nFreeObjectInstance(p);",
         "error@5: Invalid pointer operation\n"},
        {"MakeObjectInstance(5);", "error@3: Incompatible types\n"},
        {"KeyboardStateToShiftState(7);", "error@3: Incompatible types\n"},
        {"DeallocateHWnd(Form1.Handle);", "error@3: Invalid pointer operation\n"},
        {"EnableTaskWindows(12345);", "error@3: Invalid pointer operation\n"},
        {"Application.HookMainWindow(5);", "error@3: Incompatible types\n"},
        {"Application.Handle = 12345;", "error@3: Incompatible types\n"},
        {"Application.HelpCommand(258, 5);", "error@3: Incompatible types\n"},
        {"var g = NULL;\nApplication.CreateForm(TForm, g);", "error@4: Incompatible types\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.Script), c.Printed) << c.Script;

    const std::string window = Run("print AllocateHWnd(NULL);");
    // The script's output is the handle in decimal followed by a line break, which stoll leaves
    // unread.
    const auto utility = reinterpret_cast<HWND>(static_cast<std::intptr_t>(std::stoll(window)));
    EXPECT_TRUE(IsWindow(utility));
    // The line break is cut off so that the number can stand inside the call. This handle is
    // accepted because AllocateHWnd returned it, unlike Form1's handle in the table.
    EXPECT_EQ(Run("DeallocateHWnd(" + window.substr(0, window.size() - 1) + ");"), "");
    EXPECT_FALSE(IsWindow(utility));

    // The other top-level windows stay disabled until the list comes back, once.
    TForm& other = *TCustomForm::CreateNew<TForm>(&Form.Form());
    other.Show();
    // Form1 is passed as the window to leave enabled. The printed value identifies the list and is
    // needed to enable the others again.
    const std::string list = Run("print DisableTaskWindows(Form1.Handle);");
    EXPECT_FALSE(IsWindowEnabled(other.Handle()));
    EXPECT_TRUE(IsWindowEnabled(Form.Form().Handle()));
    const std::string back = "EnableTaskWindows(" + list.substr(0, list.size() - 1) + ");\n";
    EXPECT_EQ(Run(back + back), "error@4: Invalid pointer operation\n");
    EXPECT_TRUE(IsWindowEnabled(other.Handle()));
    delete &other;
}

}  // namespace
