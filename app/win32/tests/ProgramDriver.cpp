#include "app/win32/tests/ProgramDriver.h"

#include <utility>

#include "framework/ui/testkit/GuiTestKit.h"

namespace {

std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string StaticTexts(HWND box) {
    std::string text;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) -> BOOL {
            if (_stricmp(ClassOf(child).c_str(), "Static") == 0) *reinterpret_cast<std::string*>(data) += testkit::WindowText(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&text));
    return text;
}

// Whether the window is in front and it or one of its controls has the keyboard focus.
bool FocusedInFront(HWND window) {
    if (GetForegroundWindow() != window) return false;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || !info.hwndFocus) return false;
    return info.hwndFocus == window || IsChild(window, info.hwndFocus);
}

struct Search {
    DWORD Process;
    bool (*Matches)(HWND);
    HWND Found;
};

}  // namespace

TProgramDriver::TProgramDriver(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
    const std::filesystem::path program = folder / "Tessarine.exe";
    std::filesystem::copy_file(TESS_PROGRAM, program, std::filesystem::copy_options::overwrite_existing);
    std::string command = "\"" + program.string() + "\"";
    for (const std::string& argument : arguments) command += " \"" + argument + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    FStarted = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.string().c_str(),
                              &startup, &FProcess);
}

TProgramDriver::~TProgramDriver() {
    if (!FStarted) return;
    if (WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(FProcess.hProcess, 99);
    CloseHandle(FProcess.hThread);
    CloseHandle(FProcess.hProcess);
}

bool TProgramDriver::Running() const {
    return FStarted && WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT;
}

HWND TProgramDriver::WaitForWindow(bool (*matches)(HWND), int tries) {
    for (int i = 0; i < tries; ++i) {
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
        Wait(50);
    }
    return nullptr;
}

HWND TProgramDriver::MainWindow() {
    return WaitForWindow([](HWND window) { return ClassOf(window) == "TForm1"; }, 600);
}

HWND TProgramDriver::WaitForText(const std::string& text) {
    HWND main = MainWindow();
    for (int i = 0; main && i < 100; ++i, Wait(50))
        if (HWND found = testkit::FindChildByText(main, text)) return found;
    return nullptr;
}

void TProgramDriver::PressKey(WORD key, bool shift, bool ctrl) {
    HWND main = MainWindow();
    if (!main) return;
    BringToFront(main);
    SendKey(key, shift, ctrl);
    Settle();
    Wait(200);
}

void TProgramDriver::ChooseMenu(char menu, const std::string& items) {
    HWND main = MainWindow();
    if (!main) return;
    BringToFront(main);
    SendKey(static_cast<WORD>(menu), false, false, true);
    Settle();
    Wait(200);
    for (char item : items) Type(static_cast<WORD>(item));
}

HWND TProgramDriver::OpenDropDown(char menu) {
    HWND main = MainWindow();
    if (!main) return nullptr;
    BringToFront(main);
    SendKey(static_cast<WORD>(menu), false, false, true);
    Settle();
    if (HWND dropDown = WaitForWindow([](HWND window) { return ClassOf(window) == "#32768"; }, 100)) return dropDown;
    Type(VK_ESCAPE);
    return nullptr;
}

void TProgramDriver::RightClick(HWND child) {
    HWND main = MainWindow();
    if (!main || !child) return;
    BringToFront(main);
    RECT r{};
    GetWindowRect(child, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(2, inputs, sizeof(INPUT));
    // A loaded machine can take longer than any fixed pause to show the menu keys choose from.
    WaitForWindow([](HWND window) { return ClassOf(window) == "#32768"; }, 100);
}

void TProgramDriver::RightStroke(HWND child, POINT from, const std::string& steps) {
    if (!child) return;
    BringToFront(GetAncestor(child, GA_ROOT));
    ClientToScreen(child, &from);
    const auto give = [this](DWORD flags, POINT at) {
        SetCursorPos(at.x, at.y);
        if (flags) {
            INPUT input{};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = flags;
            SendInput(1, &input, sizeof input);
        }
        Settle();
        // A hand's pace: the program's timers and paints run between the steps.
        Wait(100);
    };
    give(0, from);
    give(MOUSEEVENTF_RIGHTDOWN, from);
    for (const char step : steps) {
        from.x += step == '6' ? 25 : step == '4' ? -25 : 0;
        from.y += step == '2' ? 25 : step == '8' ? -25 : 0;
        give(0, from);
    }
    give(MOUSEEVENTF_RIGHTUP, from);
}

// Input goes to the focused control of the foreground window, which another process's window
// becomes only when the system gets to it: a loaded machine gets there later than any fixed pause.
void TProgramDriver::BringToFront(HWND window) {
    SetForegroundWindow(window);
    for (int i = 0; i < 200 && !FocusedInFront(window); ++i) Wait(50);
    Settle();
}

// Under Wine a program reads the display's news whenever its queue runs dry, and the news that its
// window has the focus brings the display's key state, which lets go of a Ctrl given before it: a
// chord's letter then arrives alone. So the program is held still while a chord goes into its
// queue, and finds the whole chord there.
void TProgramDriver::SendKey(WORD key, bool shift, bool ctrl, bool alt) {
    std::vector<INPUT> inputs = testkit::KeyChord(key, shift, ctrl, alt);
    HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(MainWindow(), nullptr));
    if (thread) SuspendThread(thread);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (!thread) return;
    ResumeThread(thread);
    CloseHandle(thread);
}

// A message sent to the program is handled only when it next looks into its queue, before the
// input waiting there; the second is handled only after that input was taken.
void TProgramDriver::Settle() {
    HWND main = MainWindow();
    DWORD_PTR result = 0;
    for (int i = 0; main && i < 2; ++i) SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result);
}

void TProgramDriver::Type(WORD key) {
    SendKey(key);
    Settle();
    Wait(200);
}

std::vector<HWND> TProgramDriver::Editors() {
    std::vector<HWND> editors;
    EnumChildWindows(
        MainWindow(),
        [](HWND child, LPARAM data) -> BOOL {
            if (ClassOf(child) == "TEditor") reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&editors));
    return editors;
}

std::size_t TProgramDriver::SettledEditorCount() {
    std::size_t count = Editors().size();
    for (int waited = 0, held = 0; waited < 3000 && held < 300; waited += 100) {
        Wait(100);
        const std::size_t now = Editors().size();
        held = now == count ? held + 100 : 0;
        count = now;
    }
    return count;
}

namespace {

// The text of an editor window, asked of the window itself.
std::string EditorText(HWND editor) {
    if (!editor) return {};
    DWORD_PTR length = 0;
    SendMessageTimeoutA(editor, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(editor, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    text.resize(copied);
    return text;
}

struct TEditorSearch {
    const char* ParentClass;
    HWND Found = nullptr;
};

// The first visible editor whose parent is of the class: a tab sheet holds a page editor, a panel
// the result pane.
HWND VisibleEditorIn(HWND main, const char* parentClass) {
    TEditorSearch search{parentClass};
    EnumChildWindows(
        main,
        [](HWND child, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<TEditorSearch*>(data);
            if (ClassOf(child) != "TEditor" || !IsWindowVisible(child) || ClassOf(GetParent(child)) != search.ParentClass)
                return TRUE;
            search.Found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

}  // namespace

std::string TProgramDriver::ActiveEditorText() { return EditorText(VisibleEditorIn(MainWindow(), "TTabSheet")); }

std::string TProgramDriver::ResultPaneText() { return EditorText(VisibleEditorIn(MainWindow(), "TPanel")); }

// Under Wine what the program paints reaches the screen when it next waits for messages, later on
// a loaded machine: the window is taken again until two pictures in a row agree.
testkit::Image TProgramDriver::Picture() {
    HWND main = MainWindow();
    if (!main) return {};
    SetForegroundWindow(main);
    RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | RDW_UPDATENOW);
    testkit::Image picture;
    for (int tries = 0; tries < 100; ++tries) {
        Settle();
        Wait(100);
        testkit::Image again = testkit::CaptureWindowWithFrame(main);
        const bool same = tries > 0 && again.Width == picture.Width && again.Pixels == picture.Pixels;
        picture = std::move(again);
        if (same) break;
    }
    return picture;
}

std::string TProgramDriver::AnswerBox(int id) {
    HWND box = WaitForWindow([](HWND window) { return ClassOf(window) == "#32770"; }, 200);
    if (!box) return {};
    Wait(100);
    const std::string text = StaticTexts(box);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    for (int i = 0; i < 200 && IsWindow(box) && IsWindowVisible(box); ++i) Wait(50);
    return text;
}

long TProgramDriver::ExitCode() {
    if (!FStarted) return -1;
    for (int i = 0; i < 400 && WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT; ++i) Wait(50);
    if (WaitForSingleObject(FProcess.hProcess, 0) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(FProcess.hProcess, &code);
    return static_cast<long>(code);
}

void TProgramDriver::Wait(int ms) {
    const DWORD end = GetTickCount() + static_cast<DWORD>(ms);
    for (;;) {
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        const auto left = static_cast<LONG>(end - GetTickCount());
        if (left <= 0) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_SENDMESSAGE);
    }
}
