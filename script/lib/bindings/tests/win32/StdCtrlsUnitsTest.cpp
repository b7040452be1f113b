/*
 * Runs dezA scripts that use the StdCtrls, extctrls, Menus and buttons units, then checks both
 * what the scripts print and what the system's own windows, menus and pixels hold. The fixture
 * puts the using lines and two helper functions in front of a script and binds the name Form1 to a
 * real form; components that a script names and gives to Form1 stay there, so C++ code or a later
 * script in the same test can look them up. Run serves scripts that are finished when they return,
 * while Host hands back the engine so that handlers can still be called during message pumping. An
 * open menu keeps the program's thread in a loop of its own, so a second thread plays the user
 * there.
 */
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/Color.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/Header.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/ScrollBar.h"
#include "framework/ui/Splitter.h"
#include "framework/ui/StaticText.h"
#include "framework/testkit/PngImage.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/host/DefinitionList.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

namespace {

constexpr const char* Units = "using StdCtrls;\nusing extctrls;\nusing Menus;\nusing buttons;\n";
// R makes a rectangle; Put names a control, places it on Form1 and gives it its bounds.
constexpr const char* Helpers =
    "function R(l, t, r, b) { TRect x = new TRect(); x.Left = l; x.Top = t; x.Right = r; x.Bottom = b; return x; }\n"
    "function Put(c, name, l, t, w, h) { c.Name = name; c.Parent = Form1; c.SetBounds(l, t, w, h); return c; }\n";

// A form of every control class of the four units, each set through its own properties.
constexpr const char* EveryControl =
    "Form1.SetBounds(0, 0, 660, 420);\n"
    "TButton b = Put(new TButton(Form1), 'Button1', 8, 8, 75, 25); b.Caption = 'Push';\n"
    "TCheckBox cb = Put(new TCheckBox(Form1), 'Check1', 8, 40, 90, 17); cb.Caption = 'Tick';\n"
    "TRadioButton r1 = Put(new TRadioButton(Form1), 'Radio1', 8, 60, 90, 17); r1.Caption = 'One'; r1.Checked = true;\n"
    "TRadioButton r2 = Put(new TRadioButton(Form1), 'Radio2', 100, 60, 30, 17); r2.Caption = 'Two';\n"
    "TEdit e = Put(new TEdit(Form1), 'Edit1', 8, 80, 120, 21); e.Text = 'edit';\n"
    "TMemo m = Put(new TMemo(Form1), 'Memo1', 8, 106, 120, 60); m.Lines.Add('first'); m.Lines.Add('second');\n"
    "TListBox lb = Put(new TListBox(Form1), 'List1', 136, 8, 100, 80);\n"
    "lb.Items.Add('alpha'); lb.Items.Add('beta'); lb.Items.Add('gamma'); lb.ItemIndex = 1;\n"
    "TComboBox co = Put(new TComboBox(Form1), 'Combo1', 136, 96, 100, 24); co.Style = 2;\n"  // csDropDownList: no unit names the combo styles
    "co.Items.Add('x'); co.Items.Add('y'); co.ItemIndex = 0;\n"
    "TScrollBar sb = Put(new TScrollBar(Form1), 'Scroll1', 136, 126, 100, 17); sb.SetParams(30, 0, 200);\n"
    "TGroupBox g = Put(new TGroupBox(Form1), 'Group1', 244, 8, 120, 60); g.Caption = 'Group';\n"
    "TLabel l = Put(new TLabel(Form1), 'Label1', 244, 76, 60, 17); l.Caption = 'Label';\n"
    "TStaticText st = Put(new TStaticText(Form1), 'Static1', 244, 96, 80, 17); st.Caption = 'Static';\n"
    "TPanel p = Put(new TPanel(Form1), 'Panel1', 372, 8, 120, 40); p.Caption = 'Panel';\n"
    "TImage im = Put(new TImage(Form1), 'Image1', 372, 56, 40, 40);\n"
    "im.Canvas.Brush.Color = clRed; im.Canvas.FillRect(R(0, 0, 40, 40));\n"
    "TShape sh = Put(new TShape(Form1), 'Shape1', 420, 56, 40, 40); sh.Shape = stCircle;\n"
    "TBevel bv = Put(new TBevel(Form1), 'Bevel1', 468, 56, 40, 40); bv.Style = bsRaised;\n"
    "TPaintBox pb = Put(new TPaintBox(Form1), 'Paint1', 516, 56, 40, 40);\n"
    "TNotebook nb = Put(new TNotebook(Form1), 'Book1', 8, 176, 120, 60);\n"
    "nb.Pages.Add('one'); nb.Pages.Add('two'); nb.PageIndex = 1;\n"
    "THeader h = Put(new THeader(Form1), 'Header1', 136, 150, 220, 24);\n"
    "h.Sections.Add('Name'); h.Sections.Add('Size'); h.SectionWidth[0] = 90;\n"
    "TRadioGroup rg = Put(new TRadioGroup(Form1), 'Radios1', 136, 180, 100, 70);\n"
    "rg.Items.Add('p'); rg.Items.Add('q'); rg.ItemIndex = 1;\n"
    "TControlBar bar = Put(new TControlBar(Form1), 'Bar1', 244, 180, 200, 56);\n"
    "TEdit be = new TEdit(Form1); be.Name = 'BandEdit'; be.Parent = bar; be.SetBounds(20, 2, 80, 21);\n"
    "TPanel host = Put(new TPanel(Form1), 'Host1', 452, 180, 180, 60);\n"
    "TPanel side = new TPanel(Form1); side.Name = 'Side1'; side.Parent = host; side.Width = 60; side.Align = alLeft;\n"
    "TSplitter sp = new TSplitter(Form1); sp.Name = 'Split1'; sp.Parent = host; sp.Left = 70; sp.Align = alLeft;\n"
    "TTimer t = new TTimer(Form1); t.Name = 'Timer1'; t.Enabled = false; t.Interval = 30;\n"
    "TSpeedButton sbt = Put(new TSpeedButton(Form1), 'Speed1', 8, 260, 60, 25); sbt.Caption = 'Speed';\n"
    "sbt.GroupIndex = 1; sbt.AllowAllUp = true;\n"
    "TBitBtn bb = Put(new TBitBtn(Form1), 'Bit1', 76, 260, 75, 25); bb.Kind = bkRetry;\n"
    "TMainMenu mm = new TMainMenu(Form1); mm.Name = 'Main1';\n"
    "TMenuItem fi = new TMenuItem(Form1); fi.Name = 'FileItem'; fi.Caption = '&File'; mm.Items.Add(fi);\n"
    "TMenuItem op = new TMenuItem(Form1); op.Name = 'OpenItem'; op.Caption = '&Open'; fi.Add(op);\n"
    "Form1.Menu = mm;\n";

// The user, on a thread of its own: once a menu shows, presses the keys; after that presses
// Escape whenever the program's thread stays in a menu's loop for a while, until the test is done
// with it. A menu that opens late (a loaded machine) is answered all the same, and a failing run
// never waits in a menu's loop for ever.
class TMenuUser {
public:
    // The thread id is taken here, on the constructing thread, so the object must be made on the
    // thread that will run the menu. The keys are captured by value because the parameter is gone
    // while the thread still runs.
    explicit TMenuUser(std::vector<WORD> keys)
        : FProgramThread(GetCurrentThreadId()), FThread([this, keys] {
              // Stays true once set, so the keys go to the first menu seen; a menu that opens
              // later gets nothing but the Escape.
              bool pressed = false;
              int waited = 0;
              // The sleep sits in the loop's step, so the continue below passes through it too and
              // the thread does not spin while no menu is open.
              for (; !FDone; Sleep(10)) {
                  if (!InMenu()) {
                      // Leaving the menu starts the count again, so separate short stays in menus
                      // do not add up to an Escape.
                      waited = 0;
                      continue;
                  }
                  // Set before the keys are pressed, so a test that repeats its opening key until
                  // Seen stops even when those keys close the menu at once.
                  FSeen = true;
                  if (!pressed) {
                      for (WORD key : keys) testkit::PressKey(key);
                      pressed = true;
                  } else if (++waited == 200) {
                      // With a sleep of 10 ms between passes, 200 passes make about two seconds in
                      // the menu after the keys. The count then starts anew, so a nested menu that
                      // needs several Escapes gets one about every two seconds.
                      testkit::PressKey(VK_ESCAPE);
                      waited = 0;
                  }
              }
          }) {}
    // The flag must be set before the join, or the loop would not end and the join would wait for
    // ever. The join itself is required, since destroying a joinable std::thread ends the process.
    // Until this runs, the thread goes on answering menus, so the object's scope has to cover the
    // whole time a menu may be open.
    ~TMenuUser() {
        FDone = true;
        FThread.join();
    }
    // Whether a menu has shown.
    bool Seen() const { return FSeen; }

private:
    // Asks in two ways, because either can hold without the other: a drop-down is a visible window
    // of the system's menu class, while a menu bar entered from the keyboard may have no such
    // window yet and shows up in the thread's state flags.
    bool InMenu() const {
        HWND menu = FindWindowA("#32768", nullptr);
        if (menu && IsWindowVisible(menu)) return true;
        GUITHREADINFO info{};
        // GetGUIThreadInfo fails unless the structure's size is filled in first.
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(FProgramThread, &info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE));
    }
    DWORD FProgramThread;
    // FDone goes from the program's thread to the user's, FSeen the other way; both are atomic
    // because the two threads touch them without a lock.
    std::atomic<bool> FDone{false};
    std::atomic<bool> FSeen{false};
    // Must stay the last member. Members are initialised in the order of their declaration, and
    // the thread begins to read the thread id and both flags as soon as it is constructed.
    std::thread FThread;
};

// Scripts of one test share this form, so a second Run finds the components the first one left
// there, and a script that reuses a name has to wait until the earlier component is deleted. A new
// fixture object, and with it a new form, is made for the next test.
class StdCtrlsUnits : public ::testing::Test {
protected:
    // Returns the printed lines as one text, with a script error appearing in it as an error@line
    // entry, so a test can compare failures in the same way as results.
    std::string Run(const std::string& text) { return Form.Run(Units + std::string(Helpers) + text); }
    // A program whose engine stays, for the handlers it gives the controls.
    std::unique_ptr<bindingtest::TDezAHost> Host(const std::string& text) {
        // The caller must hold the returned pointer for as long as events may reach the script's
        // handlers, because they run in this host's engine and print to its Log.
        auto host = std::make_unique<bindingtest::TDezAHost>(Units + std::string(Helpers) + text,
                                                             std::map<std::string, TObject*>{{"Form1", &Form.Form()}});
        const bindingtest::TScriptRun run = host->Run();
        // Records the failure and goes on, since a fatal ASSERT cannot be used in a function that
        // returns a value. The caller has to check HasFailure before it relies on the controls.
        EXPECT_EQ(run.Error, "") << "line " << run.ErrorLine;
        return host;
    }
    // Waits for a line the handlers print (input reaches a loaded machine late); a failure shows
    // what they printed.
    static testing::AssertionResult Logged(bindingtest::TDezAHost& host, const std::string& line) {
        // Searches the whole log from its start, so a line printed before the call counts as well.
        // A test that waits for a particular event therefore needs a line which no earlier event
        // has printed.
        if (testkit::PumpUntil([&] { return std::find(host.Log.begin(), host.Log.end(), line) != host.Log.end(); },
                               10000))
            return testing::AssertionSuccess();
        testing::AssertionResult failure = testing::AssertionFailure() << "printed: " << testing::PrintToString(host.Log);
        // An error raised inside a handler comes after Run has returned and so is missing from its
        // result; here it is added to the failure text.
        if (host.Scripter->IsError()) failure << ", last error: " << host.Scripter->GetErrorDescription();
        return failure;
    }
    // Gives null both when Form1 has no component of that name and when it has one of another
    // class. Controls inside a panel or bar are found too if Form1 is their owner, as the lookup
    // goes by owner and not by parent.
    template <class T>
    T* Find(const char* name) {
        return dynamic_cast<T*>(Form.Form().FindComponent(name));
    }

    // Declared before the form, so the engine is set up first and is still there while the form
    // and its controls are destroyed.
    bindingtest::TBindingEngine Engine;
    bindingtest::TScriptForm Form;
};

// Checks the registrations in the definition list without building a control: the counts for a
// unit, its place in the list of units, its enumeration types, and which classes stand outside a
// unit. A class, method or property added to one of these units changes its counts here.
TEST_F(StdCtrlsUnits, TheFourUnitsRegisterTheirRowsInTheirPlaces) {
    using bindingtest::CountDefinitions;
    using bindingtest::Describe;
    using bindingtest::TDefinitionCounts;
    // Classes, methods, shims, properties, routines, constants, variables. The string lists stand
    // at the top level; TButtonControl arrives there as TButton's ancestor, and the extra
    // controls' radio group has brought TCustomGroupBox there before.
    EXPECT_EQ(Describe(CountDefinitions("extctrls")), Describe(TDefinitionCounts{15, 27, 5, 3, 2, 0, 0}));
    EXPECT_EQ(Describe(CountDefinitions("Menus")), Describe(TDefinitionCounts{6, 30, 9, 6, 0, 0, 0}));
    EXPECT_EQ(Describe(CountDefinitions("StdCtrls", {"TMemoStrings", "TListBoxStrings", "TComboBoxStrings",
                                                     "TCustomComboBoxStrings", "TButtonControl", "TCustomGroupBox"})),
              Describe(TDefinitionCounts{23, 36, 32, 18, 0, 0, 0}));
    EXPECT_EQ(Describe(CountDefinitions("buttons")), Describe(TDefinitionCounts{2, 6, 0, 0, 1, 0, 0}));
    // The index is the unit's place in the whole list of binding units, so inserting or moving a
    // unit before one of these breaks the checks.
    const auto units = BindingUnits();
    EXPECT_EQ(units[2], ExtctrlsUnit);
    EXPECT_EQ(units[5], MenusUnit);
    EXPECT_EQ(units[6], StdCtrlsUnit);
    EXPECT_EQ(units[8], ButtonsUnit);
    for (const char* type : {"TShapeType", "TBevelStyle", "TBevelShape", "TResizeStyle", "TBandPaintOption",
                             "TButtonLayout", "TButtonState", "TButtonStyle", "TBitBtnKind"})
        EXPECT_NE(DefinitionList->FindRTTITypeDefByName(type), nullptr) << type;
    for (const char* cls : {"TMemoStrings", "TListBoxStrings", "TComboBoxStrings", "TCustomComboBoxStrings",
                            "TButtonControl", "TCustomStaticText"}) {
        // The definition is asserted before Owner is read. A null Owner is what marks a class as
        // standing at the top level instead of within a unit.
        const TVOVDefinition* def = DefinitionList->FindClassDefByName(cls);
        ASSERT_NE(def, nullptr) << cls;
        EXPECT_EQ(def->Owner, nullptr) << cls << " stands at the top level";
    }
    const std::vector<std::string> order = bindingtest::RegistrationsAfter("StdCtrls");
    // Stops the test on a short list, because the two reads below index the vector unchecked.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "class TButtonControl") << "the ancestor comes first";
    EXPECT_EQ(order[1], "class TButton");
    // Enumeration constants print as their ordinals: bsNew gives 2 as the third TButtonStyle, and
    // bsExclusive gives 3 as the fourth TButtonState. Two enumerations sharing the bs prefix are
    // thus told apart by value.
    EXPECT_EQ(Run("print mbRight == 1, bkClose, bsNew, stCircle, rsPattern, bpoFrame, blGlyphBottom, bsExclusive;"),
              "true\n6\n2\n5\n3\n1\n3\n3\n");
}


// First lets the script read back its own settings, then asks the windows by system messages, so a
// property that keeps its value without passing it on to the control is noticed.
TEST_F(StdCtrlsUnits, AScriptBuildsAFormOfEveryControlClassAndTheWindowsShowIt) {
    // Some of the values were not set by the script directly: the second header section has the
    // default width of 75, the kind bkRetry brings the caption &Retry and the modal result 4, and
    // the image's picture takes its width of 40 from the control once its canvas is drawn on.
    ASSERT_EQ(Run(std::string(EveryControl) +
                  "print b.ClassName(), m.Lines.ClassName(), lb.Items.ClassName(), co.Items.ClassName();\n"
                  "print sb.Position, sb.Max, h.SectionWidth[0], h.SectionWidth[1], nb.ActivePage, bb.Caption, bb.ModalResult;\n"
                  "print p.Align == alNone, t.Interval, im.Picture.Width, mm.Items.Count, fi.Items[0].Caption;"),
              "TButton\nTMemoStrings\nTListBoxStrings\nTComboBoxStrings\n30\n200\n90\n75\ntwo\n&Retry\n4\ntrue\n30\n40\n1\n&Open\n");
    // Lets pending messages, painting among them, be handled before the windows are read and
    // captured.
    testkit::PumpUntilIdle();
    TForm& form = Form.Form();
    // Uses the result of Find unchecked, so it takes only names that EveryControl gives to
    // windowed controls; a label or a shape has no window text to read.
    auto text = [&](const char* name) { return testkit::WindowText(Find<TWinControl>(name)->Handle()); };
    EXPECT_EQ(text("Button1"), "Push");
    EXPECT_EQ(text("Edit1"), "edit");
    EXPECT_EQ(text("Memo1"), "first\r\nsecond");
    EXPECT_EQ(text("Group1"), "Group");
    EXPECT_EQ(text("Static1"), "Static");
    EXPECT_EQ(text("Bit1"), "&Retry");
    EXPECT_EQ(SendMessageA(Find<TWinControl>("Radio1")->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(Find<TWinControl>("Check1")->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    HWND list = Find<TWinControl>("List1")->Handle();
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessageA(Find<TWinControl>("Combo1")->Handle(), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(GetScrollPos(Find<TWinControl>("Scroll1")->Handle(), SB_CTL), 30);
    RECT panel{};
    GetWindowRect(Find<TWinControl>("Panel1")->Handle(), &panel);
    POINT corner{panel.left, panel.top};
    // GetWindowRect answers in screen coordinates. Converted to the form's client area, the corner
    // must equal the 372 and 8 passed to Put, wherever the form stands on the screen.
    ScreenToClient(form.Handle(), &corner);
    EXPECT_EQ(corner.x, 372);
    EXPECT_EQ(corner.y, 8);
    // BandEdit belongs to Form1 but is parented to the bar, so the lookup by name works while the
    // parent is the control bar.
    EXPECT_EQ(Find<TControl>("BandEdit")->Parent(), Find<TControl>("Bar1"));
    HMENU bar = GetMenu(form.Handle());
    ASSERT_NE(bar, nullptr);
    char caption[32]{};
    GetMenuStringA(bar, 0, caption, sizeof caption, MF_BYPOSITION);
    EXPECT_STREQ(caption, "&File");
    // The image's bitmap was painted red by the script; the window shows it.
    const testkit::Image shot = testkit::CaptureWindow(form.Handle());
    // The image covers 40 by 40 pixels from (372, 56). The area counted is 5 pixels in from each
    // side, 30 by 30, and all 900 pixels must be red.
    EXPECT_EQ(testkit::CountPixels(shot, {372 + 5, 56 + 5, 372 + 35, 56 + 35}, testkit::Rgb(clRed)), 30 * 30);
    testkit::WritePng("script-standard-controls.png", shot);
}

// Drives the form with mouse and keyboard input and waits for the line each handler prints. The
// order matters in places: the expected texts and indexes build on the state that EveryControl set
// up, such as item 1 being selected in the list and item 0 in the combo box.
TEST_F(StdCtrlsUnits, RealClicksKeysAndDragsReachTheScriptsHandlers) {
    // The timer is enabled in the script's last statement, after its handler is assigned, so no
    // tick is lost. The handler turns the timer off at its second tick, which keeps the log from
    // growing during the rest of the test.
    auto host = Host(std::string(EveryControl) +
        "function Clicked(Sender) { print 'click ' + Sender.Name; }\n"
        "function Changed(Sender) { print 'change ' + Sender.Name + ' ' + Sender.Text; }\n"
        "function MemoChanged(Sender) { print 'change ' + Sender.Name + ' ' + Sender.Lines[0]; }\n"
        "function Picked(Sender) { print 'pick ' + Sender.Name + ' ' + sysutils.IntToStr(Sender.ItemIndex); }\n"
        "var ticks = 0;\n"
        "function Ticked(Sender) { ticks = ticks + 1; print 'tick ' + sysutils.IntToStr(ticks); if (ticks == 2) Sender.Enabled = false; }\n"
        "function Moved(Sender) { print 'moved ' + Sender.Name; }\n"
        "function Sized(Sender, ASection, AWidth) { print 'sized ' + sysutils.IntToStr(ASection) + ' ' + sysutils.IntToStr(AWidth); }\n"
        "function BandMoved(Sender, Control, ref ARect) { print 'band ' + Control.Name + ' ' + sysutils.IntToStr(Control.Top); }\n"
        "b.OnClick = Clicked; sbt.OnClick = Clicked; bb.OnClick = Clicked; cb.OnClick = Clicked; r2.OnClick = Clicked;\n"
        "op.OnClick = Clicked;\n"
        "bb.ModalResult = 0;\n"
        "e.OnChange = Changed; m.OnChange = MemoChanged; lb.OnClick = Picked; co.OnChange = Picked;\n"
        "t.OnTimer = Ticked; sp.OnMoved = Moved; h.OnSized = Sized; bar.OnBandMove = BandMoved;\n"
        "t.Enabled = true;");
    // Host can only record a failed run; this is where the test stops, before the lookups below
    // would give null pointers.
    ASSERT_FALSE(HasFailure()) << "the controls are the script's";
    testkit::PumpUntilIdle();
    EXPECT_TRUE(Logged(*host, "tick 2"));
    const struct {
        const char* Control;
        const char* Line;
    } clicks[] = {{"Button1", "click Button1"}, {"Speed1", "click Speed1"}, {"Bit1", "click Bit1"},
                  {"Check1", "click Check1"},   {"Radio2", "click Radio2"}};
    for (const auto& c : clicks) {
        auto* control = Find<TControl>(c.Control);
        // The point is relative to the control: for Check1, 90 by 17, it is (45, 8).
        testkit::Click(control, {control->Width() / 2, control->Height() / 2});
        EXPECT_TRUE(Logged(*host, c.Line)) << c.Control;
    }
    EXPECT_TRUE(Find<TCheckBox>("Check1")->Checked());
    // The button stays down after one click because the script gave it a GroupIndex other than 0;
    // with AllowAllUp a second click would release it again.
    EXPECT_TRUE(Find<TSpeedButton>("Speed1")->Down());

    auto* edit = Find<TEdit>("Edit1");
    testkit::Click(edit, {5, 5});
    // Typed keys go to the window that has the focus, so typing before the focus arrives would
    // send them elsewhere.
    ASSERT_TRUE(testkit::PumpUntil([&] { return edit->Focused(); }));
    // The click leaves the caret somewhere in the text. End moves it behind "edit", so the typed x
    // gives "editx".
    testkit::PressKey(VK_END);
    testkit::TypeText("x");
    EXPECT_TRUE(Logged(*host, "change Edit1 editx"));
    auto* memo = Find<TMemo>("Memo1");
    testkit::Click(memo, {5, 5});
    ASSERT_TRUE(testkit::PumpUntil([&] { return memo->Focused(); }));
    // Home goes to the start of the line that was clicked, the first, so y makes it "yfirst"; the
    // handler prints Lines[0] alone.
    testkit::PressKey(VK_HOME);
    testkit::TypeText("y");
    EXPECT_TRUE(Logged(*host, "change Memo1 yfirst"));

    auto* list = Find<TListBox>("List1");
    // Item 1 is already selected, so the click goes to item 2, 4 pixels below its upper edge, to
    // bring a real change.
    testkit::Click(list, {10, list->ItemRect(2).Top + 4});
    EXPECT_TRUE(Logged(*host, "pick List1 2"));
    auto* combo = Find<TComboBox>("Combo1");
    combo->SetFocus();
    ASSERT_TRUE(testkit::PumpUntil([&] { return combo->Focused(); }));
    // In the drop-down list style, Down moves the selection from 0 to 1 without opening the list,
    // and that counts as a change by the user.
    testkit::PressKey(VK_DOWN);
    EXPECT_TRUE(Logged(*host, "pick Combo1 1"));

    auto* split = Find<TSplitter>("Split1");
    // The drag starts 1 pixel inside the splitter and moves 30 to the right, so the left-aligned
    // panel beside it grows from 60 to 90.
    testkit::Drag(split, {1, 20}, {31, 20});
    EXPECT_TRUE(Logged(*host, "moved Split1"));
    EXPECT_EQ(Find<TControl>("Side1")->Width(), 90);
    auto* header = Find<THeader>("Header1");
    // The first section is 90 wide, so x = 90 is its right border; dragging it to 120 reports
    // section 0 with width 120.
    testkit::Drag(header, {90, 10}, {120, 10});
    EXPECT_TRUE(Logged(*host, "sized 0 120"));
    auto* bar = Find<TControlBar>("Bar1");
    // The grab point is computed from the band's present rectangle, since the bar decides where
    // the band lies. The drop is one row height lower, and the edit's Top is still reported as 2.
    const TRect band = bar->BandRect(Find<TControl>("BandEdit"));
    testkit::Drag(bar, {band.Left + 4, band.Top + 8}, {band.Left + 4, band.Top + 8 + bar->RowSize()});
    EXPECT_TRUE(Logged(*host, "band BandEdit 2")) << "the only band: the rows close up again";

    // The menu bar's item, chosen from the keyboard: the user answers the open menu. Alt+F goes
    // again only while no menu has shown.
    SetForegroundWindow(Form.Form().Handle());
    {
        // Must exist before the key that opens the menu: from then on this thread sits in the
        // menu's loop inside the pumping call and cannot press O, the access key of &Open, itself.
        TMenuUser user({'O'});
        for (int i = 0; i < 3 && !user.Seen(); ++i) {
            testkit::PressKey('F', false, false, true);
            testkit::PumpUntil([&] { return user.Seen(); });
        }
        // Waits inside the block, while the user's thread is still there to close a menu that
        // remains open.
        EXPECT_TRUE(Logged(*host, "click OpenItem"));
    }
}

// The string lists offer what TStrings does; the members a concrete list supplies (Insert, Delete,
// Clear) are not theirs, so scripts clear through the control.
TEST_F(StdCtrlsUnits, MemoLinesAndListAndComboItemsAreStringListsOfTheirOwnNames) {
    // After the insertion the memo holds zero, one, two, and exchanging 1 and 2 gives
    // zero,two,one. In the combo box, SelStart 1 and SelLength 3 of "abcdef" select "bcd", and
    // replacing that with X leaves "aXef".
    EXPECT_EQ(Run("TMemo m = Put(new TMemo(Form1), 'Memo1', 0, 0, 100, 60);\n"
                  "TMemoStrings lines = m.Lines;\nlines.Add('one'); lines.Add('two'); lines.InsertObject(0, 'zero', NULL);\n"
                  "print lines.Count, lines.Strings[2], lines[0], lines.IndexOf('two');\n"
                  "lines.Exchange(1, 2); print lines.CommaText, m.Lines.InheritsFrom(TStrings);\n"
                  "TListBox lb = Put(new TListBox(Form1), 'List1', 0, 70, 100, 50);\n"
                  "TListBoxStrings items = lb.Items;\nitems.Add('pear'); items.Add('apple'); items.Add('fig');\n"
                  "lb.Sorted = true; print items.CommaText, items.ClassParent().ClassName();\n"
                  "lb.MultiSelect = true; lb.Selected[0] = true; lb.Selected[2] = true;\n"
                  "print lb.SelCount, lb.Selected[1], lb.Selected[2];\n"
                  "for (var i = 0; i < 20; i++) items.Add('more');\nlb.TopIndex = 5; print lb.TopIndex;\n"
                  "TComboBox co = Put(new TComboBox(Form1), 'Combo1', 0, 130, 100, 24);\n"
                  "TComboBoxStrings ci = co.Items;\nci.Add('red'); ci.Add('green');\n"
                  "print ci.ClassName(), ci.ClassParent().ClassName(), ci.Count;\n"
                  "co.ItemIndex = 1; print co.Text, co.ItemIndex;\n"
                  "co.ItemIndex = -1; co.Text = 'abcdef'; co.SelStart = 1; co.SelLength = 3; print co.SelText;\n"
                  "co.SelText = 'X'; print co.Text; co.CharCase = 1; print co.CharCase;\n"
                  "co.Clear(); print ci.Count, co.Items.Count;"),
              "3\ntwo\nzero\n2\nzero,two,one\ntrue\napple,fig,pear\nTStrings\n2\nfalse\ntrue\n5\n"
              "TComboBoxStrings\nTCustomComboBoxStrings\n2\ngreen\n1\nbcd\naXef\n1\n0\n0\n");
    ASSERT_NE(Find<TListBox>("List1"), nullptr);
    ASSERT_NE(Find<TComboBox>("Combo1"), nullptr);
    // The list box is 50 pixels high and holds 23 items by now, enough to scroll item 5 to the
    // top.
    EXPECT_EQ(SendMessageA(Find<TListBox>("List1")->Handle(), LB_GETTOPINDEX, 0, 0), 5);
    // CharCase 1 has to reach the window as a style bit, not just be read back from the property.
    EXPECT_TRUE(GetWindowLongA(Find<TComboBox>("Combo1")->Handle(), GWL_STYLE) & CBS_UPPERCASE);
    // An edit's selection copied out through a buffer the call makes, and replaced from text.
    EXPECT_EQ(Run("TEdit e = Put(new TEdit(Form1), 'Edit1', 0, 0, 100, 21); e.Text = 'hello';\n"
                  "e.SelStart = 1; e.SelLength = 3;\nvar buffer = '';\nprint e.GetSelTextBuf(buffer, 3), buffer;\n"
                  "e.SetSelTextBuf('EL'); e.Modified = true; print e.Text, e.Modified;"),
              "2\nel\nhELo\ntrue\n");
}

// Every member a string list has in scripts, on the lines of a memo and the items of a list box
// and a combo box: each works on the control's own lines or items.
TEST_F(StdCtrlsUnits, EveryStringListMemberWorksOnTheControlsLinesAndItems) {
    // One function takes any TStrings, so the same steps run against three kinds of control. The
    // lines b=2, a=1, c=3, d=4 become a=9,c=3,b=2,d=4 after the value is changed and Move(0, 2) is
    // done. The stream's position is set back to 0 before loading, as saving leaves it at the end.
    const std::string use =
        "using classes;\n"
        "function Use(TStrings s) {\n"
        "  s.CommaText = 'b=2,a=1'; s.Append('c=3'); print s.AddObject('d=4', Form1), s.Count;\n"
        "  print s.Names[1], s.Values['c'], s.IndexOfName('d'), s.IndexOfObject(Form1) == s.IndexOf('d=4');\n"
        "  s.Values['a'] = '9'; print s.Strings[1];\n"
        "  s.Move(0, 2); print s.CommaText;\n"
        "  s.Strings[0] = 'x'; s.Objects[0] = Form1; print s[0], s.Objects[0] == Form1;\n"
        "  TStringList other = new TStringList(); other.Assign(s); print other.CommaText, s.Equals(other);\n"
        "  s.BeginUpdate(); s.AddStrings(other); s.EndUpdate(); print s.Count, s.Capacity >= s.Count;\n"
        "  other.CommaText = 'p,q'; s.SetText(other.GetText()); print s.CommaText, s.Text == other.Text;\n"
        "  s.SaveToFile('namesake-lines.txt'); s.CommaText = 'z'; s.LoadFromFile('namesake-lines.txt');\n"
        "  print s.CommaText;\n"
        "  TMemoryStream m = new TMemoryStream(); s.SaveToStream(m); s.CommaText = ''; m.Position = 0;\n"
        "  s.LoadFromStream(m); print s.CommaText, s.StringsAdapter;\n"
        "  s.Assign(other); print s.Count;\n"
        "}\n";
    // A memo keeps no objects with its lines (as the system's edit has no room for them).
    auto printed = [](const char* object) {
        // The argument fills the two places that depend on stored objects: finding Form1 by
        // IndexOfObject, and reading Objects[0] back after the store. The other lines are the same
        // for all three controls.
        return std::string("3\n4\na\n3\n3\n") + object + "\na=9\na=9,c=3,b=2,d=4\nx\n" + object +
               "\nx,c=3,b=2,d=4\ntrue\n8\ntrue\np,q\ntrue\np,q\np,q\n0\n2\n";
    };
    // The window's lines or items, comma separated.
    auto items = [](UINT count, UINT text) {
        // List boxes and combo boxes have different message numbers but the same protocol, so the
        // pair is passed in. The inner function copies both numbers, because it is called after
        // this one has returned.
        return [=](HWND window) {
            std::string all;
            for (LRESULT i = 0, n = SendMessageA(window, count, 0, 0); i < n; ++i) {
                // The get-text messages carry no buffer size, so an item must fit into 31
                // characters and the closing zero; the items left at the end are p and q.
                char item[32]{};
                SendMessageA(window, text, i, reinterpret_cast<LPARAM>(item));
                all += (i ? "," : "") + std::string(item);
            }
            return all;
        };
    };
    const struct {
        const char* Make;
        std::string Printed;
        std::function<std::string(HWND)> Shown;
        const char* Window;
    } cases[] = {
        {"TMemo c = Put(new TMemo(Form1), 'Lines1', 0, 0, 100, 60); Use(c.Lines);", printed("false"),
         [](HWND window) { return testkit::WindowText(window); }, "p\r\nq"},
        {"TListBox c = Put(new TListBox(Form1), 'Lines1', 0, 0, 100, 60); Use(c.Items);", printed("true"),
         items(LB_GETCOUNT, LB_GETTEXT), "p,q"},
        {"TComboBox c = Put(new TComboBox(Form1), 'Lines1', 0, 0, 100, 60); Use(c.Items);", printed("true"),
         items(CB_GETCOUNT, CB_GETLBTEXT), "p,q"},
    };
    for (const auto& c : cases) {
        // Compares what the script saw; the check on the window below then shows that the list
        // worked on the control itself and not on a copy.
        EXPECT_EQ(Run(use + c.Make), c.Printed) << c.Make;
        auto* control = Find<TWinControl>("Lines1");
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(c.Shown(control->Handle()), c.Window) << c.Make;
        // The three cases use the same name on the same form, so the control has to go before the
        // next script makes its own Lines1.
        delete control;
    }
}

// Three scripts run in turn on one form. The menus made by the first are still there for the
// second, which finds one through Form1.Menu and the other by the name Other1.
TEST_F(StdCtrlsUnits, MenusAreBuiltChangedMergedAndPoppedUpFromScripts) {
    const std::string build =
        "TMainMenu mm = new TMainMenu(Form1); mm.Name = 'Main1';\n"
        "function Item(owner, caption, group) { TMenuItem i = new TMenuItem(Form1); i.Caption = caption;\n"
        "  i.GroupIndex = group; owner.Add(i); return i; }\n"
        "TMenuItem file = Item(mm.Items, '&File', 0); TMenuItem fold = Item(mm.Items, 'Fold', 1);\n"
        "TMenuItem help = Item(mm.Items, '&Help', 9);\n"
        "TMenuItem open = Item(file, 'Open', 0); TMenuItem save = Item(file, 'Save', 0);\n"
        "Form1.Menu = mm;\n";
    // Fold gets its access key on o because &File already holds F. Merging goes by GroupIndex:
    // File 0, Fold 1 and Help 9 meet Edit 0 and Tools 5. File is hidden but stays in the list,
    // giving File, Edit, Fold, Tools, Help, so the count is 5 and Tools has index 3.
    EXPECT_EQ(Run(build +
                  "print mm.Items.Count, file.Count, file.Items[1].Caption, save.MenuIndex, save.Parent.Caption;\n"
                  "save.MenuIndex = 0; print file.Items[0].Caption, file.IndexOf(open);\n"
                  "print file.InsertNewLineAfter(save), file.Count, file.Items[1].IsLine();\n"
                  "print mm.Items.RethinkHotkeys(), fold.Caption, file.Find('open') == open, open.GetParentMenu() == mm;\n"
                  "print mm.FindItem(0, 0) == NULL;\n"
                  "TMainMenu other = new TMainMenu(Form1); other.Name = 'Other1';\n"
                  "TMenuItem edit = Item(other.Items, '&Edit', 0); TMenuItem tools = Item(other.Items, '&Tools', 5);\n"
                  "mm.Merge(other); print mm.Items.Count, file.Visible, tools.MenuIndex, edit.GetParentMenu() == mm;"),
              "3\n2\nSave\n1\n&File\nSave\n1\n1\n3\ntrue\ntrue\nF&old\ntrue\ntrue\ntrue\n5\nfalse\n3\ntrue\n");
    // The menu bar shows the merged menu: its own visible items and the other's.
    HMENU bar = GetMenu(Form.Form().Handle());
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> shown;
    // The system's menu holds the visible items alone, so there are four entries here against the
    // count of 5 in the script.
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        char caption[32]{};
        GetMenuStringA(bar, i, caption, sizeof caption, MF_BYPOSITION);
        shown.push_back(caption);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"&Edit", "F&old", "&Tools", "&Help"})) << "the merged group 0 replaces File";
    // Unmerging gives both menus their own items back, 3 and 2, and makes the hidden File visible
    // again.
    EXPECT_EQ(Run("TMainMenu mm = Form1.Menu; TMainMenu other = Form1.FindComponent('Other1');\n"
                  "mm.Unmerge(other); print mm.Items.Count, other.Items.Count, mm.Items.Items[0].Visible;"),
              "3\n2\ntrue\n");

    // A popup menu popped up by the script and answered from the keyboard.
    TMenuUser user({VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_EQ(Run("TPopupMenu pm = new TPopupMenu(Form1);\n"
                  "function Chosen(Sender) { print 'chosen ' + Sender.Caption; }\n"
                  "TMenuItem a = new TMenuItem(Form1); a.Caption = 'first'; a.OnClick = Chosen; pm.Items.Add(a);\n"
                  "TMenuItem c = new TMenuItem(Form1); c.Caption = 'second'; c.OnClick = Chosen; pm.Items.Add(c);\n"
                  "pm.PopupComponent = Form1; print pm.PopupComponent.Name;\n"
                  "TPoint o = Form1.ClientOrigin; pm.Popup(o.X + 20, o.Y + 20);\nprint 'after';"),
              "Form1\nchosen second\nafter\n");
}

// The units' lists and routines that work on what others made: a menu-item stack forgets an
// item, a popup list takes and gives back a menu, a notebook's pages get their windows, a
// control bar's lone band sticks to the first row.
TEST_F(StdCtrlsUnits, MenuListsNotebookPagesAndBandsAreReachedFromScripts) {
    // ClearItem empties the slots but keeps them, so the stack still counts 3 and pops 0, Form1,
    // 0. The edit is placed at (100, 30) in the bar; sticking moves its Top to 2 and leaves its
    // Left at 100.
    EXPECT_EQ(Run("TMenuItemStack st = new TMenuItemStack(); TMenuItem a = new TMenuItem(Form1);\n"
                  "st.Push(a); st.Push(Form1); st.Push(a); st.ClearItem(a);\n"
                  "print st.Count(), st.Pop(), st.Pop().Name, st.Pop(); st.Free();\n"
                  "TPopupList pl = new TPopupList(); TPopupMenu pm = new TPopupMenu(Form1);\n"
                  "pl.Add(pm); print pl.Count; pl.Remove(pm); print pl.Count; pl.Free();\n"
                  "TNotebook nb = Put(new TNotebook(Form1), 'Book1', 0, 0, 100, 60);\n"
                  "nb.Pages.Add('one'); nb.Pages.Add('two'); NotebookHandlesNeeded(nb);\n"
                  "TControlBar bar = Put(new TControlBar(Form1), 'Bar1', 0, 70, 200, 56);\n"
                  "TEdit e = new TEdit(Form1); e.Parent = bar; e.SetBounds(100, 30, 60, 21);\n"
                  "bar.StickControls(); print e.Top, e.Left;"),
              // The item's slots hold nil, which a pointer gives as 0; the band keeps its place in
              // its row, and its row is the first.
              "3\n0\nForm1\n0\n1\n0\n2\n100\n");
    auto* book = Find<TWinControl>("Book1");
    ASSERT_NE(book, nullptr);
    // Each name added to Pages makes one page, and the pages are the notebook's child controls.
    // The loop below wants a window for both, including the page that is not showing.
    ASSERT_EQ(book->ControlCount(), 2);
    for (int i = 0; i < book->ControlCount(); ++i)
        EXPECT_TRUE(static_cast<TWinControl*>(book->Controls(i))->HandleAllocated()) << "page " << i;
}

// Goes through RunDezA instead of the fixture's Run, because the script needs the bitmap bound to
// the name B besides Form1. The left half of the bitmap is for the frame, the right half for the
// button face.
TEST_F(StdCtrlsUnits, FrameAndButtonFaceRoutinesDrawOnABitmapsCanvas) {
    TBitmap bitmap;
    bitmap.SetWidth(40);
    bitmap.SetHeight(20);
    // White appears in neither the frame's nor the button's expected colours, so a white pixel
    // inside the frame shows that the routine left it alone.
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect({0, 0, 40, 20});
    EXPECT_EQ(bindingtest::RunDezA(std::string(Units) + Helpers +
                                       "TRect r = R(0, 0, 20, 20);\nFrame3D(B.Canvas, r, clRed, clBlue, 2);\n"
                                       "print r.Left, r.Top, r.Right, r.Bottom;\n"
                                       "TRect f = DrawButtonFace(B.Canvas, R(20, 0, 40, 20), 2, bsNew, false, false, false);\n"
                                       "print f.Left, f.Top, f.Right, f.Bottom;",
                                   {{"B", &bitmap}, {"Form1", &Form.Form()}}),
              "2\n2\n18\n18\n23\n3\n37\n17\n");
    // Frame3D changes the rectangle it is given: two rings inside 0 to 20 leave 2 to 18. Columns 0
    // and 1 are therefore red, column 19 is blue and column 2 is untouched. DrawButtonFace returns
    // the room left inside its edges, 3 pixels in from 20, 0, 40, 20.
    TCanvas* canvas = bitmap.Canvas();
    EXPECT_EQ(canvas->Pixels(0, 5), clRed);
    EXPECT_EQ(canvas->Pixels(1, 5), clRed);
    EXPECT_EQ(canvas->Pixels(19, 5), clBlue);
    EXPECT_EQ(canvas->Pixels(2, 5), clWhite) << "inside the frame";
    // Pixels gives a plain RGB value, while constants such as clWindowFrame name a system colour,
    // so they are converted before comparing. clRed and clBlue are plain values already.
    EXPECT_EQ(canvas->Pixels(20, 0), ColorToRGB(clWindowFrame));
    EXPECT_EQ(canvas->Pixels(21, 5), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(canvas->Pixels(38, 5), ColorToRGB(clBtnShadow));
    EXPECT_EQ(canvas->Pixels(30, 10), ColorToRGB(clBtnFace));
}

TEST_F(StdCtrlsUnits, WrongCallsAreScriptErrorsAndAListBoxsItemIndexIsWritable) {
    const struct {
        const char* Text;
        const char* Printed;
    } cases[] = {
        {"TMenuItem i = new TMenuItem(Form1);\nprint i.Items[0];", "error@8: Menu index out of bounds (0)\n"},
        {"TListBox lb = Put(new TListBox(Form1), 'LS', 0, 0, 50, 50);\nprint lb.Selected[3];",
         "error@8: List index out of bounds (3)\n"},
        {"THeader h = new THeader(Form1);\nh.SectionWidth[1] = 5;", "error@8: List index out of bounds (1)\n"},
        {"TImage im = new TImage(Form1);\nim.Picture.LoadFromFile('nothing-here.bmp');", nullptr},
        // A read-only property ignores a store: the count stays.
        {"TMenuItem i = new TMenuItem(Form1);\ni.Count = 3; print i.Count;", "0\n"},
        {"print DrawButtonFace(NULL, R(0, 0, 4, 4), 1, bsNew, false, false, false);", "error@7: Incompatible types\n"},
        {"TMainMenu mm = new TMainMenu(Form1);\nprint mm.FindItem(0, 7);", "error@8: Incompatible types\n"},
        // The list box's own ItemIndex reads; a store reaches its ancestor's writer.
        {"TListBox lb = Put(new TListBox(Form1), 'L', 0, 0, 50, 50);\nlb.Items.Add('a'); lb.Items.Add('b');\n"
         "lb.ItemIndex = 1; print lb.ItemIndex;",
         "1\n"},
    };
    for (const auto& c : cases) {
        const std::string printed = Run(c.Text);
        // A null Printed accepts any script error; it is used for the missing picture file, whose
        // message is not compared.
        if (c.Printed) EXPECT_EQ(printed, c.Printed) << c.Text;
        else EXPECT_NE(printed.find("error@"), std::string::npos) << c.Text;
    }
    // Asks the window of the list box made by the last case, so the stored index 1 is known to
    // have reached the control and not just the property.
    EXPECT_EQ(SendMessageA(Find<TListBox>("L")->Handle(), LB_GETCURSEL, 0, 0), 1);
}

}  // namespace
