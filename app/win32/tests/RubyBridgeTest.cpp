// Ruby runs through the stand-in library of recording-ruby/: the calls in their order with their
// arguments, the output of p, puts and print, failures, and the command hidden without a library.
#include <string>
#include <vector>

#include "app/win32/RubyLibrary.h"
#include "app/win32/ScriptTexts.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/win32/Editor.h"
#include "framework/core/StringList.h"
#include "framework/ui/Action.h"
#include "framework/ui/Panel.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

const std::string CompleteLibrary = std::string(TESS_RECORDING_RUBY_DIR) + "/complete/msvcrt-ruby18.dll";
const std::string LackingLibrary = std::string(TESS_RECORDING_RUBY_DIR) + "/lacking/msvcrt-ruby18.dll";

class RubyBridge : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        Form->ProbeRubyLibrary(CompleteLibrary);
        // A second load by the same path gives the module already in the process, not a new copy,
        // so the record read here is the one the program's calls fill. The extra reference also
        // keeps it loaded when a test probes another path.
        FRecorder = LoadLibraryA(CompleteLibrary.c_str());
        ASSERT_NE(FRecorder, nullptr);
        // Whatever the probe or an earlier test may have recorded is dropped, so a test sees only
        // its own calls.
        Clear();
    }
    void TearDown() override {
        FreeLibrary(FRecorder);
        MainWindowTest::TearDown();
    }
    void Clear() { reinterpret_cast<void (*)()>(reinterpret_cast<void*>(GetProcAddress(FRecorder, "recording_clear")))(); }
    std::vector<std::string> Calls() {
        const char* calls =
            reinterpret_cast<const char* (*)()>(reinterpret_cast<void*>(GetProcAddress(FRecorder, "recording_calls")))();
        TStringList lines;
        lines.SetText(calls);
        std::vector<std::string> list;
        for (int i = 0; i < lines.Count(); ++i) list.push_back(lines.Strings(i));
        return list;
    }
    // Runs the page as Ctrl+F9 does; the result pane's lines.
    std::vector<std::string> RunPage(const std::string& text) {
        ActiveEditor()->Lines()->SetTextStr(text);
        // The command's handler is called directly and the pane read as soon as it returns, so the
        // whole run has to be over by then.
        Form->acRubyProgramExecute(nullptr);
        std::vector<std::string> lines;
        for (int i = 0; i < Form->Memo->Lines()->Count(); ++i) lines.push_back(Form->Memo->Lines()->Strings(i));
        return lines;
    }
    TAction* RubyProgram() { return dynamic_cast<TAction*>(Form->FindComponent("acRubyProgram")); }

    HMODULE FRecorder = nullptr;
    const std::string Title = RubyPrompt;
};

TEST_F(RubyBridge, EachRunStartsAnInterpreterDefinesTheFourFunctionsAndCleansUp) {
    EXPECT_TRUE(RubyProgram()->Visible());
    EXPECT_EQ(RunPage("p \"a\", \"b\""), (std::vector<std::string>{Title, ">a,b", RubySucceeded}));
    // Ruby's argument count of -1 means any number, so p gets both strings in one call, recorded
    // as p(2); each is turned into a C string and the two are joined with a comma into the one
    // line >a,b.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "ruby_init()",
                           "rb_define_global_function(ShowMessage, 1)",
                           "rb_define_global_function(p, -1)",
                           "rb_define_global_function(puts, -1)",
                           "rb_define_global_function(print, -1)",
                           "ruby_init_loadpath()",
                           "rb_eval_string_protect(p \"a\", \"b\")",
                           "call p(2)",
                           "rb_string_value_cstr(a)",
                           "rb_string_value_cstr(b)",
                           "ruby_cleanup(0)",
                       }));
    // The caret of the pane goes below its last line.
    EXPECT_EQ(Form->Memo->Row(), Form->Memo->ListCount());
}

// Each line written gets its own >, so one puts of x and y with a line break between gives >x and
// >y, while print and puts without arguments write nothing. A failure keeps what was written
// before it: the page with raise shows >before and never gets to its last line.
TEST_F(RubyBridge, OutputAndFailures) {
    const struct {
        const char* page;
        std::vector<std::string> output;
        bool ok;
    } cases[] = {
        {"puts \"x\\ny\"", {">x", ">y"}, true},
        {"print\nputs()\np \"one\"", {">one"}, true},
        {"p \"before\"\nraise\np \"after\"", {">before"}, false},
        {"p 1", {}, false},
        {"nothing \"x\"", {}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected{Title};
        expected.insert(expected.end(), c.output.begin(), c.output.end());
        expected.push_back(c.ok ? RubySucceeded : RubyFailed);
        // A second run gives the same: the interpreter is made anew each time.
        EXPECT_EQ(RunPage(c.page), expected) << c.page;
        EXPECT_EQ(RunPage(c.page), expected) << c.page;
        // Clean-up is the last call of failed runs too; the record holds several runs by now, so
        // only its end is compared.
        EXPECT_EQ(Calls().back(), "ruby_cleanup(0)") << c.page;
    }
}

TEST_F(RubyBridge, ShowMessageShowsItsTextAndTheScriptGoesOn) {
    // The answerer has to be there before the run, because the script stands still in ShowMessage
    // until the box is closed.
    testkit::MessageBoxAnswerer answerer(IDOK);
    EXPECT_EQ(RunPage("ShowMessage \"abc\"\np \"next\""), (std::vector<std::string>{Title, ">next", RubySucceeded}));
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"abc"}));
}

TEST_F(RubyBridge, WithoutACompleteLibraryTheCommandIsHiddenAndRunsFail) {
    for (const std::string& path : {LackingLibrary, Path("missing.dll")}) {
        Form->ProbeRubyLibrary(path);
        EXPECT_FALSE(RubyProgram()->Visible()) << path;
        EXPECT_FALSE(RubyLibraryLoaded()) << path;
        EXPECT_FALSE(RunRubyScript("p \"a\"")) << path;
    }
    // The complete library is still loaded through FRecorder, so an empty record after this shows
    // that the failed run did not reach it.
    Clear();
    EXPECT_EQ(RunPage("p \"a\""), (std::vector<std::string>{Title, RubyFailed}));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(RubyBridge, ABlankPageOnlyTellsTheUser) {
    testkit::MessageBoxAnswerer answerer(IDOK);
    // Not even the prompt line is in the pane.
    EXPECT_TRUE(RunPage(" \r\n").empty());
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{NoScriptText}));
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
