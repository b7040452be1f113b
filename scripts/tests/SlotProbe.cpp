// One of two GUI programs run at the same time, each in a slot of its own. It takes the foreground,
// the focus, the mouse capture and the clipboard, holds Shift down or not, then meets the other
// program and checks for a while, with both running, that none of it was taken from it and that
// it sees no key the other holds. Exits 0 when all held.
//   SlotProbe <name> <name of the other> <meeting folder as a Windows path> hold|nohold
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string gFault;

void Note(const std::string& fault) {
    if (gFault.empty()) gFault = fault;
}

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void PumpFor(DWORD ms) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        Pump();
        Sleep(10);
    }
}

void Touch(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "w")) std::fclose(f);
}

// Waits, with the window's messages handled, until the other program has left `mark`.
bool Meet(const std::string& path) {
    for (int i = 0; i < 6000; ++i) {
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        PumpFor(10);
    }
    return false;
}

void PressShift(bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = VK_SHIFT;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

void PutOnClipboard(HWND window, const std::string& text) {
    if (!OpenClipboard(window)) return Note("the clipboard could not be opened");
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

std::string ClipboardText(HWND window) {
    std::string text;
    if (!OpenClipboard(window)) return "(the clipboard could not be opened)";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void Check(HWND window, const std::string& name, bool holdShift) {
    if (GetForegroundWindow() != window) Note("another window became the foreground window");
    if (GetFocus() != window) Note("the focus left the window");
    if (GetCapture() != window) Note("the mouse capture left the window");
    const std::string clip = ClipboardText(window);
    if (clip != name) Note("the clipboard holds '" + clip + "', not '" + name + "'");
    const bool shiftDown = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    if (shiftDown != holdShift) Note(holdShift ? "the Shift key it holds is up" : "it sees a Shift key it never pressed");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: SlotProbe <name> <other> <folder> hold|nohold\n");
        return 2;
    }
    const std::string name = argv[1], other = argv[2], folder = argv[3];
    const bool holdShift = std::string(argv[4]) == "hold";

    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SlotProbe";
    RegisterClassA(&wc);
    HWND window = CreateWindowA("SlotProbe", name.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200,
                                nullptr, nullptr, wc.hInstance, nullptr);
    PumpFor(300);
    SetForegroundWindow(window);
    SetFocus(window);
    SetCapture(window);
    PutOnClipboard(window, name);
    if (holdShift) PressShift(true);
    PumpFor(300);
    Check(window, name, holdShift);

    Touch(folder + "\\" + name + ".ready");
    if (!Meet(folder + "\\" + other + ".ready")) Note("the other program never came");
    // Both now run; each checks until the other has checked too.
    for (int i = 0; i < 20; ++i) {
        PumpFor(100);
        Check(window, name, holdShift);
    }
    Touch(folder + "\\" + name + ".done");
    if (!Meet(folder + "\\" + other + ".done")) Note("the other program never finished");
    if (holdShift) PressShift(false);
    DestroyWindow(window);

    if (!gFault.empty()) {
        std::printf("%s: %s\n", name.c_str(), gFault.c_str());
        return 1;
    }
    std::printf("%s: foreground, focus, capture, clipboard and keys stayed its own\n", name.c_str());
    return 0;
}
