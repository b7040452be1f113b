// The add-ins on the real Windows desktop, for the calls that are harmless to make: dialogs answered
// from a timer inside their own modal loop, and the task bar hidden and shown again. Ending the
// session is only ever answered No here.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/core/ConvertError.h"
#include "textlib/calculator/tests/CalcFixture.h"

namespace {

// The buffer has one place more than the text for the terminating zero, which the returned count
// leaves out: "0" needs 2 characters and is cut back to 1.
std::string WindowText(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return platform::AnsiToUtf8(text);
}

// Waits in the modal loop of the next dialog this thread shows, lets the test read and fill it, then
// presses one of its buttons.
class DialogAnswer {
public:
    // Create this before the call that shows the dialog, and on the same thread: the timer belongs
    // to no window, so its ticks are dispatched by the modal loop of that thread.
    DialogAnswer(std::function<void(HWND)> inspect, int button) : FInspect(std::move(inspect)), FButton(button) {
        // A timer callback gets no pointer of its own, so Tick finds the object through this
        // static. One answer can therefore be active at a time.
        Current = this;
        FTimer = SetTimer(nullptr, 0, 50, Tick);
    }
    ~DialogAnswer() {
        KillTimer(nullptr, FTimer);
        Current = nullptr;
    }
    bool Answered = false;

private:
    static BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
        char name[16];
        // "#32770" is the window class of standard dialogs, message boxes included. The visibility
        // test passes over a dialog that is still being set up.
        if (GetClassNameA(window, name, sizeof name) && std::string(name) == "#32770" && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    static VOID CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        DialogAnswer* answer = Current;
        HWND dialog = nullptr;
        // The timer keeps firing every 50 ms until the destructor stops it, so an answered dialog
        // must not be answered again.
        if (!answer || answer->Answered) return;
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
        // No dialog is up yet; the next tick looks again.
        if (!dialog) return;
        answer->Answered = true;
        answer->FInspect(dialog);
        // Posted, not sent, so that Tick has returned before the dialog handles the button and
        // closes.
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(answer->FButton, BN_CLICKED), 0);
    }

    static inline DialogAnswer* Current = nullptr;
    std::function<void(HWND)> FInspect;
    int FButton;
    UINT_PTR FTimer;
};

using CalcDesktopWin32Test = CalcFixture;

TEST_F(CalcDesktopWin32Test, InputBoxReturnsTheEnteredNumber) {
    DialogAnswer answer(
        [](HWND dialog) {
            EXPECT_EQ(WindowText(dialog), "Input Box");
            EXPECT_EQ(WindowText(FindWindowExA(dialog, nullptr, "Static", nullptr)), "値を入力して下さい。(文字列不可)");
            HWND edit = FindWindowExA(dialog, nullptr, "Edit", nullptr);
            EXPECT_EQ(WindowText(edit), "0");
            SetWindowTextA(edit, "21");
        },
        IDOK);
    // The 21 typed by the callback comes back as the value of inputbox, and 21*2 = 42.
    EXPECT_EQ(Evaluate("inputbox*2"), "42");
    EXPECT_TRUE(answer.Answered);
}

TEST_F(CalcDesktopWin32Test, InputBoxCancelledGivesTheDefaultAndTextIsRefused) {
    {
        // The 5 is typed but then cancelled, so the default 0 counts and the result is 0+1 = 1.
        // The inner scope ends this answer and its timer before the next one is made.
        DialogAnswer answer([](HWND dialog) { SetWindowTextA(FindWindowExA(dialog, nullptr, "Edit", nullptr), "5"); },
                            IDCANCEL);
        EXPECT_EQ(Evaluate("inputbox+1"), "1");
    }
    DialogAnswer answer([](HWND dialog) { SetWindowTextA(FindWindowExA(dialog, nullptr, "Edit", nullptr), "abc"); },
                        IDOK);
    calc.SetExpression("inputbox");
    EXPECT_THROW(calc.Execute(), EConvertError);
}

TEST_F(CalcDesktopWin32Test, ShowMessageShowsTheValue) {
    // 0xFFFF is the control id of the text in a message box.
    DialogAnswer answer([](HWND dialog) { EXPECT_EQ(WindowText(GetDlgItem(dialog, 0xFFFF)), "12.5"); }, IDOK);
    EXPECT_EQ(Evaluate("showmessage(12.5)"), "0");
    EXPECT_TRUE(answer.Answered);
}

TEST_F(CalcDesktopWin32Test, EndingTheSessionAnsweredNoDoesNothing) {
    const struct {
        const char* Name;
        const char* Question;
    } kCases[] = {
        {"reboot", "Windowsを再起動します。よろしいですか？"},
        {"shutdown", "Windowsを終了します。よろしいですか？"},
        {"logoff", "Windowsをログオフします。よろしいですか？"},
    };
    for (const auto& c : kCases) {
        DialogAnswer answer(
            [&](HWND dialog) {
                EXPECT_EQ(WindowText(dialog), "確認");
                EXPECT_EQ(WindowText(GetDlgItem(dialog, 0xFFFF)), c.Question);
            },
            IDNO);
        // Each name opens its own question, so every pass of the loop needs a new DialogAnswer.
        // With No pressed, the add-in gives 0 and the session goes on.
        EXPECT_EQ(Evaluate(c.Name), "0");
        EXPECT_TRUE(answer.Answered) << c.Name;
    }
}

// The task bar is the desktop's "Shell_TrayWnd" window; where the desktop has none, the test makes one.
TEST_F(CalcDesktopWin32Test, TaskBarHidesAndShowsTheTrayWindow) {
    // Stays null when the desktop has its own task bar, so the end of the test knows whether to
    // destroy the window or to restore it.
    HWND own = nullptr;
    HWND tray = FindWindowA("Shell_TrayWnd", nullptr);
    if (!tray) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "Shell_TrayWnd";
        RegisterClassA(&windowClass);
        // Made without a parent because FindWindowA sees only top-level windows, and visible at
        // first so that hiding it can be observed.
        own = CreateWindowExA(WS_EX_TOOLWINDOW, "Shell_TrayWnd", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 20, nullptr,
                              nullptr, windowClass.hInstance, nullptr);
        tray = own;
    }
    ASSERT_NE(tray, nullptr);
    const bool wasVisible = IsWindowVisible(tray);

    // These checks are EXPECTs: a failed ASSERT would leave the test before the task bar is
    // restored.
    EXPECT_EQ(Evaluate("taskbar(0)"), "0");
    EXPECT_FALSE(IsWindowVisible(tray));
    EXPECT_EQ(Evaluate("taskbar(1)"), "0");
    EXPECT_TRUE(IsWindowVisible(tray));

    if (own) {
        DestroyWindow(own);
    } else {
        ShowWindow(tray, wasVisible ? SW_SHOW : SW_HIDE);
    }
}

}  // namespace
