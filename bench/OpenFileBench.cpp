// Opening a file named on the command line, as a user does: the whole program under Wine, from
// its start until its main window shows the file's first page and waits for input. Each big file
// is opened right after a one-line file, so that the figure that counts, how much later the big
// one is ready, comes from the same moment of a busy machine. The program's peak working set is
// reported beside the file's size. Once, the same two files are opened in Wine's notepad as well,
// the editor at hand without this program, each right after ours.
//
// Run under Wine: scripts/wine-exec build/bench-win64/bench/open_file_bench.exe (with
// TESS_GUI_SLOT=1 where there is no display).
#include "framework/ui/WinApi.h"

#include <psapi.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/JapaneseText.h"
#include "framework/platform/Files.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/UnicodeConvert.h"

namespace {

constexpr std::size_t Megabyte = 1000 * 1000;

// The program as Windows names it: the build gives its path on the build machine; the variable
// TESS_BENCH_PROGRAM names another build to compare with.
std::string ProgramPath() {
    const char* other = std::getenv("TESS_BENCH_PROGRAM");
    std::string path = other && *other ? other : TESS_BENCH_PROGRAM;
    if (!path.empty() && path[0] == '/') {
        for (char& c : path)
            if (c == '/') c = '\\';
        path = "Z:" + path;
    }
    return path;
}

// A folder of the run's own, removed when the run ends.
class TFolder {
public:
    TFolder() : FPath(std::filesystem::temp_directory_path() / ("tess-open-bench-" + std::to_string(GetCurrentProcessId()))) {
        std::filesystem::create_directories(FPath);
    }
    ~TFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    std::string Path() const { return FPath.string(); }

private:
    std::filesystem::path FPath;
};

std::string Folder() {
    static const TFolder folder;
    return folder.Path();
}

// The test files, made once a run: Japanese text as Windows writes it (CR LF) and as Unix does
// (LF), in Shift-JIS, EUC-JP and UTF-8.
std::string TestFile(const std::string& kind, std::size_t megabytes) {
    const std::string path = Folder() + "\\" + kind + "-" + std::to_string(megabytes) + "MB.txt";
    if (std::filesystem::exists(path)) return path;
    std::string text = megabytes == 0 ? std::string("\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x88\xea\x8d\x73\r\n")
                                      : bench::JapaneseText(megabytes * Megabyte);
    if (kind != "sjis-crlf") std::erase(text, '\r');
    if (kind == "euc") text = codes::sjis2euc(text);
    if (kind == "utf8") text = codes::sjisToUtf8N(text);
    platform::WriteFileSafely(path, text);
    return path;
}

struct TWindowSearch {
    DWORD Process = 0;
    HWND Main = nullptr;
    bool Dialog = false;
};

BOOL CALLBACK FindWindows(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<TWindowSearch*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search.Process || !IsWindowVisible(window)) return TRUE;
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "#32770") search.Dialog = true;
    else if (!search.Main) search.Main = window;
    return TRUE;
}

BOOL CALLBACK FindPainting(HWND window, LPARAM param) {
    if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) *reinterpret_cast<bool*>(param) = true;
    return TRUE;
}

struct TNameSearch {
    std::string Name;
    bool Found = false;
};

// A page's tab is named after the file; notepad names it in its title.
BOOL CALLBACK FindName(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<TNameSearch*>(param);
    char text[MAX_PATH] = {};
    GetWindowTextA(window, text, sizeof text);
    if (search.Name == text) search.Found = true;
    return TRUE;
}

bool NamesFile(HWND main, const std::string& name) {
    char title[MAX_PATH] = {};
    GetWindowTextA(main, title, sizeof title);
    if (std::string(title).find(name) != std::string::npos) return true;
    TNameSearch search{name};
    EnumChildWindows(main, FindName, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

struct TOpening {
    double Seconds = 0;
    double PeakWorkingSet = 0;  // bytes
};

// Starts the program with the file and waits until its main window is shown, has nothing left to
// paint and its thread waits for input again; then ends it. Throws when the program showed a
// message (the file did not open) or its window does not name the file.
TOpening Open(const std::string& file, const std::string& program = ProgramPath()) {
    std::string command = "\"" + program + "\" \"" + file + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency, begun, ready;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begun);
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start " + command);
    WaitForInputIdle(process.hProcess, 300000);
    TWindowSearch search{process.dwProcessId};
    for (;;) {
        search.Main = nullptr;
        EnumWindows(FindWindows, reinterpret_cast<LPARAM>(&search));
        if (search.Dialog) break;
        if (search.Main) {
            // Answered once the thread is back in its message loop; a paint still due shows then.
            DWORD_PTR answer = 0;
            SendMessageTimeoutA(search.Main, WM_NULL, 0, 0, SMTO_NORMAL, 300000, &answer);
            bool painting = GetUpdateRect(search.Main, nullptr, FALSE) != 0;
            EnumChildWindows(search.Main, FindPainting, reinterpret_cast<LPARAM>(&painting));
            if (!painting) break;
        }
        Sleep(1);
    }
    QueryPerformanceCounter(&ready);
    TOpening opening;
    opening.Seconds = static_cast<double>(ready.QuadPart - begun.QuadPart) / static_cast<double>(frequency.QuadPart);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory))
        opening.PeakWorkingSet = static_cast<double>(memory.PeakWorkingSetSize);
    const bool named = !search.Dialog && NamesFile(search.Main, std::filesystem::path(file).filename().string());
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (search.Dialog) throw std::runtime_error("the program showed a message opening " + file);
    if (!named) throw std::runtime_error(program + " does not name " + file);
    return opening;
}

void OpenFile(benchmark::State& state, const std::string& kind, std::size_t megabytes) {
    const std::string oneLine = TestFile("sjis-crlf", 0);
    const std::string file = TestFile(kind, megabytes);
    double later = 0;
    double peak = 0;
    double more = 0;
    try {
        for (auto _ : state) {
            const TOpening small = Open(oneLine);
            const TOpening big = Open(file);
            state.SetIterationTime(big.Seconds);
            later += big.Seconds - small.Seconds;
            peak = std::max(peak, big.PeakWorkingSet);
            more = std::max(more, big.PeakWorkingSet - small.PeakWorkingSet);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const auto size = static_cast<double>(std::filesystem::file_size(file));
    state.counters["later_than_one_line_s"] = later / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = peak / Megabyte;
    state.counters["peak_x_size"] = peak / size;
    state.counters["more_than_one_line_x_size"] = more / size;
}

// Ours and notepad by turns, each on the one-line file and then the big one: how much later each
// shows the big file, and notepad's figure over ours.
void OpenFileBesideNotepad(benchmark::State& state, const std::string& kind, std::size_t megabytes) {
    const std::string oneLine = TestFile("sjis-crlf", 0);
    const std::string file = TestFile(kind, megabytes);
    double ours = 0;
    double notepad = 0;
    try {
        for (auto _ : state) {
            const double small = Open(oneLine).Seconds;
            const double big = Open(file).Seconds;
            const double notepadSmall = Open(oneLine, "notepad.exe").Seconds;
            const double notepadBig = Open(file, "notepad.exe").Seconds;
            state.SetIterationTime(big);
            ours += big - small;
            notepad += notepadBig - notepadSmall;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["later_than_one_line_s"] = ours / rounds;
    state.counters["notepad_later_than_one_line_s"] = notepad / rounds;
    state.counters["x_notepad"] = notepad / std::max(ours, 1e-3);
}

}  // namespace

BENCHMARK_CAPTURE(OpenFile, sjis_crlf_20MB, std::string("sjis-crlf"), 20)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFile, sjis_lf_20MB, std::string("sjis-lf"), 20)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFile, euc_20MB, std::string("euc"), 20)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFile, utf8_20MB, std::string("utf8"), 20)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFileBesideNotepad, sjis_crlf_20MB, std::string("sjis-crlf"), 20)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFile, sjis_lf_100MB, std::string("sjis-lf"), 100)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
