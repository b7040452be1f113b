/*
 * Tests the application object through a shown form: testkit sends clicks and mouse moves, the
 * form's handlers or small TObject receivers bound to events count what arrives, and the checks
 * read those counts. The receivers are locals of the tests, so one bound to the global Application
 * has to be unbound before its test ends. Start-up steps and the passing of messages between
 * controls are checked without any mouse input.
 */
#include "framework/ui/tests/UiTest.h"

#include "framework/ui/Startup.h"

namespace {

class ApplicationTest : public UiTest {};

struct ExceptionCatcher : TObject {
    std::vector<std::string> Messages;
    void Catch(TObject*, const std::exception& e) { Messages.push_back(e.what()); }
};

TEST_F(ApplicationTest, ExceptionInAnEventHandlerReachesOnExceptionAndTheLoopGoesOn) {
    ExceptionCatcher catcher;
    Application->OnException.Bind<&ExceptionCatcher::Catch>(&catcher);
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    auto* pad = form->Find<TTestPad>("FirstPad");
    form->ThrowOnPadClick = true;
    testkit::Click(pad, {5, 5});
    EXPECT_EQ(catcher.Messages, std::vector<std::string>{"Pad failed"});
    form->ThrowOnPadClick = false;
    testkit::Click(pad, {5, 5});
    // PadClicks is 2 because the first click counts as well, although its handler went on to
    // throw.
    EXPECT_EQ(form->PadClicks, 2) << "the loop kept running after the exception";
    Application->HandleException(nullptr);
    EXPECT_EQ(catcher.Messages.size(), 1u) << "no exception is being handled";
    // The catcher is destroyed at the end of this test while Application is still there, so a
    // binding left in place would call into a dead object.
    Application->OnException = nullptr;
}

TEST_F(ApplicationTest, DefaultExceptionHandlerShowsTheMessageInAMessageBox) {
    // Has to exist before the exception is handled: the message box is modal, and without an
    // answer the test would wait in it.
    testkit::MessageBoxAnswerer answerer(IDOK);
    Application->SetTitle("Tessarine");
    try {
        throw Exception("\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1");  // ファイルがありません
    } catch (...) {
        // The exception is not passed in, so the call must be made inside the catch block, where
        // it is still the current one.
        Application->HandleException(nullptr);
    }
    ASSERT_EQ(answerer.Texts().size(), 1u);
    // The box adds a full stop to the message, so the expected text is the thrown bytes plus ".".
    EXPECT_EQ(answerer.Texts()[0], "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1.");
    EXPECT_EQ(answerer.Captions()[0], "Tessarine");
}

TEST_F(ApplicationTest, GraphicControlGetsTheClicksOverItAndTheMouseEnters) {
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    auto* shape = form->Find<TTestShape>("Shape");
    int entered = 0;
    struct Counter : TObject {
        int* Count;
        void Enter(TObject*) { ++*Count; }
    } counter;
    counter.Count = &entered;
    shape->OnMouseEnter.Bind<&Counter::Enter>(&counter);
    shape->SetHint("Red square|The red square of the top panel");
    testkit::Click(shape, {10, 10});
    EXPECT_EQ(form->ShapeClicks, 1);
    EXPECT_EQ(entered, 1) << "the mouse moved onto the shape to click it";
    // This click also takes the mouse off the shape, so the move back onto it below counts as a
    // second entry.
    testkit::Click(form->Find<TControl>("TopPanel"), {200, 10});
    EXPECT_EQ(form->ShapeClicks, 1) << "a click beside the shape is the panel's";
    testkit::MoveMouse(shape, {5, 5});
    // The idle pass comes before the hint is read. What arrives is the part of the hint after the
    // bar, not the short "Red square" before it.
    Application->DoIdleWork();
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(Application->Hint(), "The red square of the top panel");
}

TEST_F(ApplicationTest, StartUpRunsEachStepOnceInTheOrderGivenAndNamesAFailingOne) {
    // Static so that the lambdas in the table can reach it without a capture.
    static std::vector<std::string> ran;
    static const TStartupStep steps[] = {
        {"calculator add-ins", [] { ran.push_back("add-ins"); }},
        {"editor formats", [] { ran.push_back("formats"); }},
        {"script tables", [] { ran.push_back("tables"); }},
    };
    RunStartup(steps);
    // A second run of the same table must add nothing: three entries in the end, not six.
    RunStartup(steps);
    EXPECT_EQ(ran, (std::vector<std::string>{"add-ins", "formats", "tables"}));
    static const TStartupStep failing[] = {{"bindings", [] { throw Exception("no table"); }}};
    try {
        RunStartup(failing);
        FAIL() << "the failing step passed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Start-up of bindings failed: no table");
    }
}

TEST_F(ApplicationTest, MessagesAreDispatchedByNumberToHandlersAndPerformAnswers) {
    auto form = MakeForm<TSampleForm>();
    auto* panel = form->Find<TTestPanel>("ClientPanel");
    auto* pad = form->Find<TTestPad>("FirstPad");
    EXPECT_EQ(pad->Color(), clAqua);
    panel->SetColor(clYellow);
    EXPECT_EQ(form->Find<TTestPad>("FirstPad")->Color(), clAqua) << "a control with its own colour keeps it";
    pad->SetParentColor(true);
    EXPECT_EQ(pad->Color(), clYellow);
    panel->SetColor(clLime);
    EXPECT_EQ(pad->Color(), clLime) << "CM_PARENTCOLORCHANGED reached the child";
    panel->Font()->SetSize(14);
    EXPECT_EQ(pad->Font()->Size(), 14) << "CM_PARENTFONTCHANGED reached the child";
    pad->SetText("\x82\xa0");  // あ
    char buffer[8] = {};
    // The answer counts the bytes copied without the closing zero: one double-byte character gives
    // 2.
    EXPECT_EQ(pad->Perform(WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 2);
    EXPECT_STREQ(buffer, "\x82\xa0");
}

}  // namespace
