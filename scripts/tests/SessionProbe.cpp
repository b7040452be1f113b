// Programs run one after another in one GUI slot: some leave the session disordered, the next checks
// that it sees what a new session shows. A global atom tells a session that served an earlier
// program from a new one.
//   SessionProbe leave         clipboard text, Shift and the left button held, pointer moved, atom
//   SessionProbe leave-child   the same, and a copy of itself that goes on running
//   SessionProbe fail          the atom, then exits 1
//   SessionProbe linger        waits two minutes
//   SessionProbe check reused|new
//                              the clipboard empty, no key or button down, the pointer in the middle
//                              of the screen, no other SessionProbe running; the atom there (the
//                              session served the program before) or not (a new session)
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const Atom = "TessarineSessionProbe";
// Set by the copy left running once it runs.
const char* const Lingering = "TessarineSessionProbeLingering";

void Press(DWORD type, WORD vk, DWORD mouseFlags) {
    INPUT input{};
    input.type = type;
    if (type == INPUT_KEYBOARD) input.ki.wVk = vk;
    else input.mi.dwFlags = mouseFlags;
    SendInput(1, &input, sizeof input);
}

void PutOnClipboard(const char* text) {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(memory), text, std::strlen(text) + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

void Leave() {
    CreateWindowA("STATIC", "left behind", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100, nullptr, nullptr, nullptr, nullptr);
    PutOnClipboard("left behind");
    SetCursorPos(10, 10);
    Press(INPUT_KEYBOARD, VK_SHIFT, 0);
    Press(INPUT_MOUSE, 0, MOUSEEVENTF_LEFTDOWN);
    GlobalAddAtomA(Atom);
}

// Returns once the copy runs. On a loaded machine a new Wine process now and then ends at once
// without a word; the program would then leave nothing running, and its session would rightly be
// handed on: such a copy is started again.
bool StartLingering() {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" linger";
    HANDLE running = CreateEventA(nullptr, TRUE, FALSE, Lingering);
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process;
        if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            break;
        const HANDLE either[] = {running, process.hProcess};
        started = WaitForMultipleObjects(2, either, FALSE, 60000) == WAIT_OBJECT_0;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(running);
    return started;
}

int OtherProbes() {
    int count = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (_stricmp(entry.szExeFile, "SessionProbe.exe") == 0 && entry.th32ProcessID != GetCurrentProcessId()) ++count;
    CloseHandle(snapshot);
    return count;
}

std::string Faults(bool reused) {
    std::string faults;
    if (CountClipboardFormats() != 0) faults += " the clipboard is not empty;";
    for (int vk = 1; vk < 255; ++vk)
        if (GetAsyncKeyState(vk) & 0x8000) faults += " key " + std::to_string(vk) + " is down;";
    POINT at{};
    GetCursorPos(&at);
    const POINT middle{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
    if (at.x != middle.x || at.y != middle.y)
        faults += " the pointer is at " + std::to_string(at.x) + "," + std::to_string(at.y) + ";";
    if (OtherProbes() != 0) faults += " an earlier program still runs;";
    const bool atom = GlobalFindAtomA(Atom) != 0;
    if (atom != reused) faults += reused ? " the session is a new one;" : " the session served an earlier program;";
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "leave" || mode == "leave-child") {
        Leave();
        return mode == "leave-child" && !StartLingering() ? 1 : 0;
    }
    if (mode == "fail") {
        GlobalAddAtomA(Atom);
        return 1;
    }
    if (mode == "linger") {
        if (HANDLE running = OpenEventA(EVENT_MODIFY_STATE, FALSE, Lingering)) SetEvent(running);
        Sleep(120000);
        return 0;
    }
    if (mode == "check" && argc == 3) {
        const std::string faults = Faults(std::string(argv[2]) == "reused");
        if (faults.empty()) return 0;
        std::printf("after the programs before it:%s\n", faults.c_str());
        return 1;
    }
    std::fprintf(stderr, "usage: SessionProbe leave|leave-child|fail|linger|check reused|new\n");
    return 2;
}
