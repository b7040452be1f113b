// The page-script road on a real framework form on the virtual display: script routines serve the
// events of real controls, fired by real clicks and key presses, and a page script's work is
// photographed for people to look at.
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/Label.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/host/Registration.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/PageHost.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

// The set of the mouse and key events' shift state, which no binding unit registers (the controls
// unit registers the mouse button).
constexpr const char* ShiftStateNames[] = {"ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle", "ssDouble"};
constexpr TTypeInfo ShiftFlagType = EnumTypeInfo("TShiftStateFlag", ShiftStateNames);
constexpr TTypeInfo ShiftStateType = SetTypeInfo("TShiftState", ShiftFlagType);

// The application's main window in small: "Form1" with a button, an edit and a label, and the
// script component of the page road.
struct TPageWindow {
    TPageWindow() : Form(TCustomForm::Create<TForm>(Application)) {
        Form->SetName("Form1");
        Form->SetCaption("Tessarine page");
        Form->SetClientWidth(320);
        Form->SetClientHeight(130);
        Button1 = Place<TButton>("Button1", 10, 10, 100, 30);
        Button1->SetCaption("Run");
        Edit1 = Place<TEdit>("Edit1", 10, 50, 200, 24);
        Label1 = Place<TLabel>("Label1", 10, 90, 300, 20);
        Page = std::make_unique<TPageScripting>(*Form);
    }
    template <class T>
    T* Place(const char* name, int left, int top, int width, int height) {
        T* control = CreateComponent<T>(Form.get());
        control->SetName(name);
        control->SetParent(Form.get());
        control->SetBounds(left, top, width, height);
        return control;
    }
    void Show() {
        Form->Show();
        testkit::PumpUntilIdle();
        SetForegroundWindow(Form->Handle());
        testkit::PumpUntilIdle();
    }

    std::unique_ptr<TForm> Form;
    TButton* Button1;
    TEdit* Edit1;
    TLabel* Label1;
    std::unique_ptr<TPageScripting> Page;
};

class PageWindow : public ::testing::Test {
protected:
    PageWindow() {
        testkit::StartFramework();
        InitScripterUnit();
        SetMessageReporter(&Reporter);
        RegisterRTTItype(ShiftStateType, 0);
    }
    ~PageWindow() override {
        testkit::PumpUntilIdle();
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }
    TRecordingReporter Reporter;
};

TEST_F(PageWindow, ScriptHandlersServeRealClicksAndKeys) {
    TPageWindow window;
    window.Page->RunScriptText(
        "function Clicked(Sender) { Form1.Label1.Caption = \"clicked \" + Sender.Caption; p(Sender.Caption); }\n"
        "function Down(Sender, Button, Shift, X, Y) { p(Button); p(Shift[0]); p(X); p(Y); }\n"
        "function Keyed(Sender, ref Key) { if (Key == 97) Key = 66; }\n"
        "Form1.Button1.OnClick = Clicked;\n"
        "Form1.Edit1.OnMouseDown = Down;\n"
        "Form1.Edit1.OnKeyPress = Keyed;\n");
    ASSERT_TRUE(window.Page->Pane.empty()) << window.Page->Pane[0];
    window.Show();

    testkit::Click(window.Button1, {10, 10});
    testkit::PumpUntilIdle();
    EXPECT_EQ(window.Label1->Caption(), "clicked Run");
    testkit::Click(window.Edit1, {7, 5});
    testkit::PumpUntilIdle();
    EXPECT_EQ(window.Page->Pane, (std::vector<std::string>{">Run", ">mbLeft", ">ssLeft", ">7", ">5"}));
    // The handler turns a typed "a" into "B" before the edit takes it.
    testkit::TypeText("xa");
    testkit::PumpUntilIdle();
    EXPECT_EQ(window.Edit1->Text(), "xB");

    // The next run resets the engine: the controls' events are empty again, and a click runs nothing.
    window.Page->RunScriptText("p(\"again\");");
    EXPECT_FALSE(window.Button1->OnClick);
    EXPECT_FALSE(window.Edit1->OnKeyPress);
    testkit::Click(window.Button1, {10, 10});
    testkit::PumpUntilIdle();
    EXPECT_EQ(window.Page->Pane.back(), ">again");
}

TEST_F(PageWindow, APageScriptFillsTheFormAndReportsItsErrorLine) {
    TPageWindow window;
    window.Show();
    window.Page->RunScriptText("Form1.Edit1.Text = InputDialog() + \" text\";\n"
                               "Form1.Label1.Caption = \"Page script ran\";\n"
                               "Form1.Caption = Form1.Caption + \" (done)\";\n"
                               "if (CanUndo()) Clear();\n");
    EXPECT_EQ(window.Page->Pane, (std::vector<std::string>{"cleared"}));
    testkit::PumpUntilIdle();
    EXPECT_EQ(testkit::WindowText(window.Edit1->Handle()), "typed text");
    EXPECT_EQ(testkit::WindowText(window.Form->Handle()), "Tessarine page (done)");
    const testkit::Image picture = testkit::CaptureWindowWithFrame(window.Form->Handle());
    testkit::WritePng("page-script-form.png", picture);
    const testkit::Image client = testkit::CaptureWindow(window.Form->Handle());
    EXPECT_GT(testkit::CountPixels(client, window.Label1->BoundsRect(), testkit::Rgb(clBlack)), 20)
        << "the label's new caption is drawn";

    window.Page->Pane.clear();
    window.Page->RunScriptText("p(\"one\");\nnothing(3);\n");
    // A name nothing declares stops the page before it runs, at its line.
    ASSERT_EQ(window.Page->Pane.size(), 1u);
    EXPECT_EQ(window.Page->Pane[0].rfind("[doVevivu]$ failed (2)", 0), 0u) << window.Page->Pane[0];
}

}  // namespace
