/*
 * Answers the dialogs of this process from a second thread. Watch polls the top-level windows,
 * records what a visible dialog shows and passes its handle to the answer callback. The records
 * are shared with the calling thread under FLock, and an atomic flag ends the loop. PressButton
 * and EnterText build callbacks that post the button's command instead of sending it, so the
 * watching thread does not wait while the dialog handles it.
 */
#include "framework/ui/testkit/DialogAnswerer.h"

#include <cstring>

#include "framework/ui/testkit/GuiTestKit.h"

namespace testkit {

namespace {

std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

BOOL CALLBACK FindVisibleDialog(HWND window, LPARAM lParam) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // "#32770" is the window class the system gives its dialogs.
    if (process == GetCurrentProcessId() && ClassOf(window) == "#32770" && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(lParam) = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK NoteChild(HWND window, LPARAM lParam) {
    auto* seen = reinterpret_cast<DialogAnswerer::Seen*>(lParam);
    const std::string className = ClassOf(window);
    if (!IsWindowVisible(window)) return TRUE;
    if (_stricmp(className.c_str(), "Static") == 0) seen->Text += WindowText(window);
    if (_stricmp(className.c_str(), "Button") == 0) seen->Buttons.push_back(WindowText(window));
    return TRUE;
}

BOOL CALLBACK FindEdit(HWND window, LPARAM lParam) {
    if (_stricmp(ClassOf(window).c_str(), "Edit") == 0 && IsWindowVisible(window) && IsWindowEnabled(window)) {
        *reinterpret_cast<HWND*>(lParam) = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

// FThread is the last member declared, so the lock, the flag and the list exist before Watch
// starts to use them.
DialogAnswerer::DialogAnswerer(Answer answer) : FAnswer(std::move(answer)), FThread([this] { Watch(); }) {}

DialogAnswerer::~DialogAnswerer() {
    FStop = true;
    FThread.join();
}

void DialogAnswerer::Watch() {
    while (!FStop) {
        HWND dialog = nullptr;
        EnumWindows(FindVisibleDialog, reinterpret_cast<LPARAM>(&dialog));
        if (dialog) {
            // A moment for the dialog to finish its start-up (a file dialog fills its lists).
            Sleep(100);
            Seen seen{WindowText(dialog), {}, {}};
            EnumChildWindows(dialog, NoteChild, reinterpret_cast<LPARAM>(&seen));
            {
                std::lock_guard lock(FLock);
                // Recorded before the answer, so the entry is there once the modal call returns to
                // the test.
                FSeen.push_back(seen);
            }
            FAnswer(dialog);
            // Waits up to 300 × 10 ms, three seconds, for the dialog to go. One that is still
            // visible after that is recorded and answered again.
            for (int i = 0; i < 300 && IsWindow(dialog) && IsWindowVisible(dialog); ++i) Sleep(10);
        }
        Sleep(20);
    }
}

std::vector<DialogAnswerer::Seen> DialogAnswerer::Dialogs() const {
    std::lock_guard lock(FLock);
    return FSeen;
}

DialogAnswerer::Answer PressButton(int id) {
    return [id](HWND dialog) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); };
}

DialogAnswerer::Answer EnterText(const std::string& text, int button) {
    return [text, button](HWND dialog) {
        HWND edit = nullptr;
        EnumChildWindows(dialog, FindEdit, reinterpret_cast<LPARAM>(&edit));
        // Sent, not posted: the text is in the edit before the button's command is queued.
        if (edit) SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    };
}

}  // namespace testkit
