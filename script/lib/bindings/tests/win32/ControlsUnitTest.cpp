/*
 * Runs short scripts against the controls bindings and compares what they print with literal text
 * or with answers the C++ side obtains itself. Each test gets a fresh fixture holding a form; C++
 * code first sets up controls on it, then a script works on them by name, and afterwards the C++
 * side often checks the same objects or windows again. Form1 and its controls outlive a single
 * run, so a later script in the same test sees what an earlier one left behind. Values are printed
 * one per line, and a failed call prints its script line and message instead.
 */
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/CursorIdents.h"
#include "framework/core/ListErrors.h"
#include "framework/ui/DragObject.h"
#include "framework/ui/HintWindow.h"
#include "framework/ui/ImeRoutines.h"
#include "framework/ui/WinControl.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

namespace {

// Pairs a script body with its exact expected output. The using line is not part of Text, and
// Printed needs a newline after each value, the last one included.
struct TCase {
    std::string Text;
    std::string Printed;
};

class ControlsUnit : public ::testing::Test {
protected:
    std::string Run(const std::string& text) { return Form.Run("using controls;\n" + text); }
    // Runs with the named controls of Form1 offered as objects beside it.
    std::string RunWith(const std::string& text, std::initializer_list<const char*> names) {
        std::map<std::string, TObject*> objects{{"Form1", &Form.Form()}};
        // Lookup goes by component name, so a control must already be on the form under that name
        // when the script starts. The script then uses the same string as its variable.
        for (const char* name : names) objects[name] = Form.Form().FindComponent(name);
        return bindingtest::RunDezA("using controls;\n" + text, objects);
    }
    // A windowed control on Form1 under `name`, at 10,10 and 100x50.
    TWinControl* AddControl(const char* name) {
        // The form is both owner and parent: owning it lets FindComponent reach it by name,
        // parenting it makes it appear among the form's controls.
        auto* control = new TWinControl(&Form.Form());
        control->SetName(name);
        control->SetParent(&Form.Form());
        control->SetBounds(10, 10, 100, 50);
        return control;
    }

    // Members are built in declaration order and destroyed in reverse, so the engine exists before
    // the form and outlasts it.
    bindingtest::TBindingEngine Engine;
    bindingtest::TScriptForm Form;
};

TEST_F(ControlsUnit, ModalResultsAreTopLevelAndTheUnitsConstantsLiveInItsNamespace) {
    EXPECT_EQ(Run("print mrOk, mrCancel, mrYesToAll;\n"
                  "print controls.MrNone, controls.CM_BASE, controls.CN_BASE, controls.CTL3D_ALL;\n"
                  "print alClient, TDockOrientation.doVertical, dmAutomatic, bvRaised;"),
              "1\n2\n10\n0\n45056\n48128\n65535\n5\n2\n1\n2\n");
}

TEST_F(ControlsUnit, AScriptMakesShowsMovesHidesAndReparentsAControl) {
    TWinControl* box = AddControl("Box");
    // Bounds become edges by adding the size: left 5 plus width 70 gives right 75, top 6 plus
    // height 40 gives bottom 46. The client area is the full 70 by 40, and its origin lies 5,6
    // from the form's.
    EXPECT_EQ(RunWith("TWinControl c = new TWinControl(Form1);\nc.Name = 'Made';\nc.Parent = Form1;\n"
                  "c.SetBounds(5, 6, 70, 40);\nTRect b = c.BoundsRect;\nprint b.Left, b.Top, b.Right, b.Bottom;\n"
                  "TRect r = c.ClientRect;\nprint r.Right, r.Bottom;\n"
                  "TPoint o = c.ClientOrigin; TPoint f = Form1.ClientOrigin;\nprint o.X - f.X, o.Y - f.Y;\n"
                  "c.Visible = false;\nprint c.Visible, c.Showing;\nc.Show();\nprint c.Showing;\n"
                  "c.Parent = Box;\nprint Box.ControlCount, Box.Controls[0].Name, Box.Controls[0].ClassName();\n"
                  "print Box.ContainsControl(c), Form1.ContainsControl(c);",
                      {"Box"}),
              "5\n6\n75\n46\n70\n40\n5\n6\nfalse\nfalse\ntrue\n1\nMade\nTWinControl\ntrue\ntrue\n");
    // The script never frees the control, so it is still a component of the form after the run and
    // can be checked from C++.
    auto* made = dynamic_cast<TWinControl*>(Form.Form().FindComponent("Made"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), box);
    RECT window{};
    // Asks Windows rather than the control, which shows that the size and visibility set by the
    // script reached the real window and survived the change of parent.
    GetWindowRect(made->Handle(), &window);
    EXPECT_EQ(window.right - window.left, 70);
    EXPECT_TRUE(IsWindowVisible(made->Handle()));

    // A second script reaches the control only through its new parent, so hiding it also proves
    // that the Controls list leads to the same object.
    EXPECT_EQ(RunWith("Box.Controls[0].Visible = false;", {"Box"}), "");
    EXPECT_FALSE(IsWindowVisible(made->Handle()));
}

TEST_F(ControlsUnit, EveryControlClassMakesAnObjectOfTheClassNamed) {
    for (const char* name : {"TControl", "TWinControl", "TGraphicControl", "TCustomControl", "THintWindow",
                             "TDragImageList", "TImageList"}) {
        const std::string cls = name;
        EXPECT_EQ(Run(cls + " c = new " + cls + "(Form1);\nprint c.ClassName();\nc.Free();"), cls + "\n");
        // Each object is created with the form as owner, so a count of zero shows that Free also
        // took it off the form. This works only while the test has added no controls of its own,
        // which is why Site comes after the loop.
        EXPECT_EQ(Form.Form().ComponentCount(), 0) << cls;
    }
    // The size of the hint depends on the font, so only the zero origin is compared exactly; width
    // and height just have to be positive.
    EXPECT_EQ(Run("THintWindow h = new THintWindow(Form1);\nTRect r = h.CalcHintRect(300, 'hint text', NULL);\n"
                  "print r.Left, r.Top, r.Right > 0, r.Bottom > 0;\nh.Free();"),
              "0\n0\ntrue\ntrue\n");
    AddControl("Site");
    // The zone is built on the tree, so it is freed before it.
    EXPECT_EQ(RunWith("TDockTree t = new TDockTree(Site);\nTDockZone z = new TDockZone(t);\n"
                      "print z.ClassName(), z.ChildCount;\nz.Free();\nt.Free();",
                      {"Site"}),
              "TDockZone\n0\n");
}

TEST_F(ControlsUnit, AControlFloatsDocksIntoASiteAndUndocks) {
    TWinControl* site = AddControl("Site");
    site->SetDockSite(true);
    AddControl("Client");
    // The host changes at each step: floating puts Client in a TCustomDockForm, docking makes Site
    // the host with one client, and docking to NULL leaves no host and an empty site. The
    // rectangle is reused with new values between calls.
    EXPECT_EQ(RunWith("TRect r = new TRect(); r.Left = 300; r.Top = 300; r.Right = 400; r.Bottom = 380;\n"
                  "print Client.ManualFloat(r), Client.Floating, Client.HostDockSite.ClassName();\n"
                  "r.Left = 0; r.Top = 0; r.Right = 50; r.Bottom = 30;\nClient.Dock(Site, r);\n"
                  "print Client.Floating, Client.HostDockSite.Name, Site.DockClientCount, Site.DockClients[0].Name;\n"
                  "Client.Dock(NULL, r);\nprint Site.DockClientCount, Client.HostDockSite == NULL;",
                      {"Site", "Client"}),
              "true\ntrue\nTCustomDockForm\nfalse\nSite\n1\nClient\n0\ntrue\n");
}

TEST_F(ControlsUnit, DragObjectsKeepTheirPositionsAndBothDeltas) {
    TDragObject drag;
    // Both fractions are exact in binary, so they print without rounding noise.
    drag.SetMouseDelta(0.25, 0.75);
    // Changing p.X to 1 after the assignment must not alter the drag position: reading it back
    // still gives 12, so the property holds a copy and not the script's point.
    EXPECT_EQ(bindingtest::RunDezA("using controls;\nprint Drag.MouseDeltaX, Drag.MouseDeltaY;\n"
                                   "TPoint p = new TPoint(); p.X = 12; p.Y = 34;\nDrag.DragPos = p;\np.X = 1;\n"
                                   "TPoint q = Drag.DragPos;\nprint q.X, q.Y, Drag.GetName();",
                                   {{"Drag", &drag}}),
              "0.25\n0.75\n12\n34\nTDragObject\n");
    EXPECT_EQ(drag.DragPos().X, 12);
    // The base class's constructor makes the class the script named, holding the control.
    EXPECT_EQ(Run("TDragControlObject d = new TDragControlObject(Form1);\n"
                  "print d.ClassName(), d.Control.Name, IsDragObject(d), IsDragObject(Form1);\n"
                  "d.DragTarget = Form1;\nprint d.DragTarget != 0;\nd.Free();"),
              "TDragControlObject\nForm1\ntrue\nfalse\ntrue\n");
}

TEST_F(ControlsUnit, TheMouseObjectMovesThePointer) {
    // This moves the real pointer of the desktop, so anything else moving it between the
    // assignment and the checks makes the test fail.
    EXPECT_EQ(Run("TMouse m = new TMouse();\nTPoint p = new TPoint(); p.X = 123; p.Y = 77;\nm.CursorPos = p;\n"
                  "TPoint q = m.CursorPos;\nprint q.X, q.Y;\nm.DragThreshold = 9;\nprint m.DragThreshold;\nm.Free();"),
              "123\n77\n9\n");
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 123);
}

TEST_F(ControlsUnit, RoutinesAnswerAsTheFrameworksOwn) {
    std::string ident;
    // The expected name is taken from the framework itself, so the script's answer is compared
    // with the native one and not with a literal.
    CursorToIdent(crHandPoint, ident);
    // Text without a bar serves as both short and long hint. A failed lookup returns false and
    // leaves the passed variable alone, hence the 'x' and 7 that print unchanged.
    const TCase cases[] = {
        {"print GetShortHint('short|long'), GetLongHint('short|long');", "short\nlong\n"},
        {"print GetShortHint('only'), GetLongHint('only');", "only\nonly\n"},
        {"print CursorToString(" + std::to_string(crHandPoint) + ");", CursorToString(crHandPoint) + "\n"},
        {"print StringToCursor('crHandPoint');", std::to_string(crHandPoint) + "\n"},
        {"print StringToCursor('-21');", "-21\n"},
        {"var s = ''; print CursorToIdent(" + std::to_string(crHandPoint) + ", s), s;", "true\n" + ident + "\n"},
        {"var s = 'x'; print CursorToIdent(12345, s), s;", "false\nx\n"},
        {"var c = 7; print IdentToCursor('crNoSuch', c), c;", "false\n7\n"},
        {"print FindControl(Form1.Handle).Name, FindControl(0) == NULL;", "Form1\ntrue\n"},
        {"print SendAppMessage(0, 0, 0);", "0\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
}

TEST_F(ControlsUnit, CallbacksAndVarArgumentsOfUnknownTypesReachTheScript) {
    std::vector<std::string> names;
    GetCursorValues([&names](const std::string& name) { names.push_back(name); });
    // Stops the test here, because the first case calls front(), which is undefined on an empty
    // vector.
    ASSERT_FALSE(names.empty());
    const TCase cases[] = {
        {"var n = 0; var first = '';\nfunction Take(S) { if (n == 0) first = S; n++; }\nGetCursorValues(Take);\nprint n, first;",
         std::to_string(names.size()) + "\n" + names.front() + "\n"},
        {"GetCursorValues(NULL); print 'none';", "none\n"},
        // Left and right swap, centred stays: the variable gets the answer back.
        {"var a = 0; var b = 1; var c = 2;\nChangeBiDiModeAlignment(a); ChangeBiDiModeAlignment(b); ChangeBiDiModeAlignment(c);\n"
         "print a, b, c;",
         "1\n0\n2\n"},
        {"var m = 522; Form1.MouseWheelHandler(m); print m;", "0\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
}

TEST_F(ControlsUnit, ControlsGiveTheirTextTabOrderPictureAndFloatingSiteClass) {
    Form.Form().SetText("Caption");
    TWinControl* first = AddControl("First");
    // Second is created last but given position 0, so the list must follow tab order and not
    // creation order.
    AddControl("Second")->SetTabOrder(0);
    first->SetTabOrder(1);
    // The size passed to GetTextBuf includes the terminator: 64 fits all 7 characters of Caption,
    // while 4 leaves room for 3 and yields Cap. GetTabOrderList appends to the list it is given,
    // so a second call on the same list raises the count from 2 to 4.
    EXPECT_EQ(RunWith("var s = '';\nprint Form1.GetTextBuf(s, 64), s, Form1.GetTextBuf(s, 4), s;\n"
                      "TList l = new TList();\nForm1.GetTabOrderList(l);\nprint l.Count, l.Items[0].Name, l.Items[1].Name;\n"
                      "Form1.GetTabOrderList(l);\nprint l.Count;\nl.Free();\n"
                      "print First.FloatingDockSiteClass.ClassName();\nFirst.FloatingDockSiteClass = TCustomControl;\n"
                      "print First.FloatingDockSiteClass.ClassName();\nFirst.FloatingDockSiteClass = NULL;\n"
                      "print First.FloatingDockSiteClass == NULL;",
                      {"First"}),
              "7\nCaption\n3\nCap\n2\nSecond\nFirst\n4\nTCustomDockForm\nTCustomControl\ntrue\n");
    EXPECT_EQ(first->FloatingDockSiteClass(), nullptr);

    // The control paints itself into a device context the script names by its number, at the
    // place named.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap is made from the screen's context because a new memory context holds only a
    // monochrome one, and a bitmap compatible with that would have no colour.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 120, 60);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Blackening the bitmap first makes any painted pixel stand out from untouched ones.
    PatBlt(dc, 0, 0, 120, 60, BLACKNESS);
    EXPECT_EQ(RunWith("First.PaintTo(" + std::to_string(reinterpret_cast<std::intptr_t>(dc)) + ", 10, 5);", {"First"}), "");
    // A 100 by 50 control painted at 10,5 covers x from 10 to 109 and y from 5 to 54. So 50,30
    // lies inside, while 5,2 and 115,58 fall before and beyond it and must stay black.
    EXPECT_NE(GetPixel(dc, 50, 30), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 5, 2), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 115, 58), RGB(0, 0, 0));
    // The old bitmap goes back first, since a bitmap still selected into a context cannot be
    // deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// The window procedure reads as a number, and only nil goes back in, restoring the control's own.
TEST_F(ControlsUnit, TheWindowProcedureIsTheControlsOwnAgainAfterNil) {
    TWinControl* box = AddControl("Box");
    box->SetText("abc");
    // Message 14 is WM_GETTEXTLENGTH, so the 3 is the length of "abc" and shows that the control
    // still handles messages after nil was assigned.
    EXPECT_EQ(RunWith("print Box.TControl_GetWindowProc() != 0;\nBox.TControl_PutWindowProc(NULL);\n"
                      "print Box.Perform(14, 0, 0), Box.TControl_GetWindowProc() != 0;",
                      {"Box"}),
              "true\n3\ntrue\n");
    EXPECT_EQ(RunWith("Box.TControl_PutWindowProc(4198400);", {"Box"}), "error@2: Incompatible types\n");
    // The refused number must leave the procedure untouched, so the same message still gets 3.
    EXPECT_EQ(box->Perform(WM_GETTEXTLENGTH, 0, 0), 3);
}

TEST_F(ControlsUnit, InputMethodRoutinesAnswerAsTheSystem) {
    // The native answers are collected first with the same window and arguments, because they
    // depend on the input method set up on the machine and cannot be literals.
    HWND window = Form.Form().Handle();
    HIMC context = Imm32GetContext(window);
    DWORD conversion = 0, sentence = 0;
    const bool status = Imm32GetConversionStatus(context, conversion, sentence);
    const long composition = Imm32GetCompositionString(context, GCS_COMPSTR, nullptr, 0);
    // Released before the scripts run, as each of them gets and releases a context of its own.
    Imm32ReleaseContext(window, context);
    const bool enabled = Win32NLSEnableIME(window, true);
    const bool isIme = Imm32IsIME(GetKeyboardLayout(0));
    auto text = [](auto value) { return std::to_string(value) + "\n"; };
    auto truth = [](bool value) { return std::string(value ? "true" : "false") + "\n"; };
    // The 8 in the script is GCS_COMPSTR, as in the native call. With a buffer length of 0 only
    // the size is asked for, so b keeps 'xyz'.
    const TCase cases[] = {
        {"var h = Imm32GetContext(Form1.Handle); var c = 0; var s = 0;\nprint Imm32GetConversionStatus(h, c, s), c, s;\n"
         "Imm32ReleaseContext(Form1.Handle, h);",
         truth(status) + text(conversion) + text(sentence)},
        {"var h = Imm32GetContext(Form1.Handle); var b = 'xyz';\nprint Imm32GetCompositionString(h, 8, b, 0), b;\n"
         "Imm32ReleaseContext(Form1.Handle, h);",
         text(composition) + "xyz\n"},
        {"print Win32NLSEnableIME(Form1.Handle, true), Imm32IsIME(" + std::to_string(reinterpret_cast<std::intptr_t>(GetKeyboardLayout(0))) + ");",
         truth(enabled) + truth(isIme)},
        {"print Imm32SetCompositionWindow(0, NULL), Imm32SetCompositionFont(0, NULL);", "false\nfalse\n"},
        {"SetImeMode(Form1.Handle, imClose); SetImeName(NULL); print 'set';", "set\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
}

TEST_F(ControlsUnit, WrongCallsAreScriptErrors) {
    std::string indexError = SListIndexError;
    // Fills the message's placeholder with the index the script uses. The message must contain %d:
    // without it find returns npos and replace throws.
    indexError.replace(indexError.find("%d"), 2, "5");
    // The number after error@ is the script line of the failing call, counting the using line: a
    // call on the second line of the text reports 3, on the third 4. Several refused values have
    // an accepted counterpart in other tests, such as NULL for GetCursorValues or TCustomControl
    // for FloatingDockSiteClass.
    const TCase cases[] = {
        {"print Form1.Controls[5].Name;", "error@2: " + indexError + "\n"},
        {"Form1.ScrollBy(1);", "error@2: Not enough parameters\n"},
        {"Form1.BringToFront(1);", "error@2: Too many parameters\n"},
        {"Form1.InsertControl(NULL);", "error@2: Incompatible types\n"},
        {"TDragObject d = new TDragObject();\nd.DragTarget = 1234;", "error@3: Incompatible types\n"},
        {"TRect r = new TRect();\nTHintWindow h = new THintWindow(Form1);\nh.ActivateHintData(r, 'x', 1234);",
         "error@4: Incompatible types\n"},
        // Nothing a script gives becomes an address, a routine or a class it is not.
        {"var h = 0;\nImm32SetCompositionWindow(h, 1234);", "error@3: Incompatible types\n"},
        {"SetImeMode(Form1.Handle, 99);", "error@2: Incompatible types\n"},
        {"SetImeName('layout');", "error@2: Incompatible types\n"},
        {"var a = 7;\nChangeBiDiModeAlignment(a);", "error@3: Incompatible types\n"},
        {"GetCursorValues(4198400);", "error@2: Incompatible types\n"},
        {"Form1.FloatingDockSiteClass = TDragObject;", "error@2: Incompatible types\n"},
        {"Form1.GetTabOrderList(NULL);", "error@2: Incompatible types\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
}

}  // namespace
