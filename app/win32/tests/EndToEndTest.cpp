// The program itself under Wine: started in a fresh folder with arguments, closed like a user
// closes it, its exit code and the settings file it leaves read back.
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/IniFiles.h"
#include "framework/platform/Files.h"

namespace {

namespace fs = std::filesystem;

// One run of the program, driven from outside as a user would.
class ProgramRun {
public:
    ProgramRun(const fs::path& folder, const std::vector<std::string>& arguments) {
        std::string command = "\"" + (folder / "Tessarine.exe").string() + "\"";
        for (const std::string& argument : arguments) command += " \"" + argument + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        FStarted = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.string().c_str(),
                                  &startup, &FProcess);
    }
    ~ProgramRun() {
        if (!FStarted) return;
        if (WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(FProcess.hProcess, 99);
        CloseHandle(FProcess.hThread);
        CloseHandle(FProcess.hProcess);
    }

    // The main window (class TForm1), waited for up to 30 s.
    HWND WaitForMainWindow() { return WaitFor([](HWND window) { return ClassOf(window) == "TForm1"; }); }
    // Presses the first button of the program's message box (Yes of a Yes/No question).
    bool AnswerFirstButton() {
        HWND box = WaitFor([](HWND window) { return FindWindowExA(window, nullptr, "Button", nullptr) != nullptr; });
        if (!box) return false;
        PostMessageA(FindWindowExA(box, nullptr, "Button", nullptr), BM_CLICK, 0, 0);
        return true;
    }
    // The exit code, waited for up to 20 s; -1 when the program did not end.
    long ExitCode() {
        if (!FStarted || WaitForSingleObject(FProcess.hProcess, 20000) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(FProcess.hProcess, &code);
        return static_cast<long>(code);
    }
    bool Started() const { return FStarted; }

private:
    static std::string ClassOf(HWND window) {
        char name[256] = {};
        GetClassNameA(window, name, sizeof name);
        return name;
    }
    struct Search {
        DWORD Process;
        bool (*Matches)(HWND);
        HWND Found;
    };
    // A visible top-level window of the program that matches, waited for up to 30 s.
    HWND WaitFor(bool (*matches)(HWND)) {
        for (int i = 0; i < 600; ++i) {
            Search search{FProcess.dwProcessId, matches, nullptr};
            EnumWindows(
                [](HWND window, LPARAM data) -> BOOL {
                    auto& s = *reinterpret_cast<Search*>(data);
                    DWORD process = 0;
                    GetWindowThreadProcessId(window, &process);
                    if (process != s.Process || !IsWindowVisible(window) || !s.Matches(window)) return TRUE;
                    s.Found = window;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&search));
            if (search.Found) return search.Found;
            Sleep(50);
        }
        return nullptr;
    }

    PROCESS_INFORMATION FProcess{};
    bool FStarted = false;
};

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        FFolder = fs::temp_directory_path() / "tess-app-end-to-end";
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
        fs::copy_file(TESS_PROGRAM, FFolder / "Tessarine.exe");
    }
    void TearDown() override { fs::remove_all(FFolder); }

    std::string File(const std::string& name, const std::string& bytes) {
        const std::string path = (FFolder / name).string();
        platform::WriteFileSafely(path, bytes);
        return path;
    }
    std::string Recent(int number) {
        TMemIniFile ini((FFolder / "Tessarine.INI").string());
        return ini.ReadString("FILEMENU", "RIREKI" + std::to_string(number), "");
    }

    fs::path FFolder;
};

TEST_F(EndToEnd, RunsQuitsWithExitCodeZeroAndKeepsRecentFilesAcrossRuns) {
    const std::string first = File("first.txt", "first\r\n");
    {
        ProgramRun run(FFolder, {first});
        ASSERT_TRUE(run.Started());
        HWND window = run.WaitForMainWindow();
        ASSERT_NE(window, nullptr);
        PostMessageA(window, WM_CLOSE, 0, 0);  // one sheet: no question
        EXPECT_EQ(run.ExitCode(), 0);
    }
    EXPECT_EQ(Recent(1), first);

    // The next run reads the list and puts its own file in front of it.
    const std::string second = File("second.txt", "second\r\n");
    const std::string third = File("third.txt", "third\r\n");
    {
        ProgramRun run(FFolder, {second, third});
        HWND window = run.WaitForMainWindow();
        ASSERT_NE(window, nullptr);
        PostMessageA(window, WM_CLOSE, 0, 0);  // two sheets: "終了しますか？"
        EXPECT_TRUE(run.AnswerFirstButton());
        EXPECT_EQ(run.ExitCode(), 0);
    }
    EXPECT_EQ(Recent(1), third);
    EXPECT_EQ(Recent(2), second);
    EXPECT_EQ(Recent(3), first);
}

}  // namespace
