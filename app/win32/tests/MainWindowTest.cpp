/*
 * Builds the main window in process for each test and clears away what it leaves behind. `SetUp`
 * runs the start-up list and empties the test's folder and settings, `Start` creates and shows the
 * form, and `TearDown` deletes it. A test that needs settings writes them between `SetUp` and
 * `Start`. `WhenWindowShows` is separate: it starts a polling timer that acts on a window once it
 * is visible, from within a modal loop.
 */
#include "app/win32/tests/MainWindowTest.h"

#include "app/win32/FormCodeSel.h"
#include "app/win32/ProgramStartup.h"
#include "editor/win32/Editor.h"
#include "framework/platform/Files.h"
#include "framework/ui/Application.h"
#include "framework/ui/Panel.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/CutePageControl.h"

namespace {

struct TWindowWatch {
    const char* Class = nullptr;
    std::function<void(HWND)> Act;
    int Tries = 0;
};
// A timer procedure gets no data of its own, so the wait is kept here. There is room for one at a
// time.
TWindowWatch Watch;

void CALLBACK LookForWindow(HWND, UINT, UINT_PTR id, DWORD) {
    HWND window = FindWindowA(Watch.Class, nullptr);
    if (!window || !IsWindowVisible(window)) {
        // At 50 ms a tick, the 101st miss ends the wait after about five seconds.
        if (++Watch.Tries > 100) KillTimer(nullptr, id);
        return;
    }
    // Stopped before `Act`, which may pump messages itself and would otherwise be entered again by
    // the next tick.
    KillTimer(nullptr, id);
    Watch.Act(window);
}

}  // namespace

void WhenWindowShows(const char* windowClass, std::function<void(HWND)> act) {
    Watch = {windowClass, std::move(act), 0};
    SetTimer(nullptr, 0, 50, &LookForWindow);
}

void MainWindowTest::SetUp() {
    RunProgramStartup();
    if (!FormCodeSel) FormCodeSel = TCustomForm::Create<TFormCodeSel>(Application);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    FFolder = std::filesystem::temp_directory_path() / (std::string("tess-app-") + info->name());
    // The folder is named after the test alone, so an interrupted earlier run may have left files
    // in it.
    std::filesystem::remove_all(FFolder);
    std::filesystem::create_directories(FFolder);
    std::filesystem::remove(std::filesystem::path(SettingsFileName(Application->ExeName())));
}

void MainWindowTest::TearDown() {
    delete Form;
    Form = nullptr;
    // Messages still queued after the form is deleted are handled here, before its files go and
    // the next test begins.
    testkit::PumpUntilIdle(200);
    std::filesystem::remove_all(FFolder);
    std::filesystem::remove(std::filesystem::path(SettingsFileName(Application->ExeName())));
}

void MainWindowTest::Start(const std::vector<std::string>& commandLine) {
    Form = TCustomForm::Create<TForm1>(nullptr);
    // Set before `Show`, so that an exit asked for during start-up is also recorded in `Ended` and
    // does not end the test process.
    Form->EndProcess = [this](int code) { Ended.push_back(code); };
    Form->CommandLineFiles = commandLine;
    Form->Show();
    testkit::PumpUntilIdle(500);
}

std::string MainWindowTest::ActiveSheetName() { return Form->PageControl1->ActivePage()->Name(); }

std::string MainWindowTest::Panel(const char* name) { return dynamic_cast<TPanel*>(Form->FindComponent(name))->Caption(); }

std::string MainWindowTest::Write(const std::string& name, const std::string& bytes) const {
    platform::WriteFileSafely(Path(name), bytes);
    return Path(name);
}

std::string MainWindowTest::Read(const std::string& path) const { return platform::ReadWholeFile(path); }
