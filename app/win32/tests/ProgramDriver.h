#pragma once
#include "framework/ui/WinApi.h"

#include <filesystem>
#include <string>
#include <vector>

#include "framework/testkit/PngImage.h"

// Drives the program itself from outside, as a user would: Tessarine.exe started in a folder of
// its own with arguments, its main window found, keys typed, menu commands chosen, message boxes
// read and answered, window texts read, its exit code waited for. Every wait is bounded.
class TProgramDriver {
public:
    // Copies the program into `folder` (its settings file then lives there) and starts it.
    TProgramDriver(const std::filesystem::path& folder, const std::vector<std::string>& arguments);
    ~TProgramDriver();
    bool Started() const { return FStarted; }
    // Whether the program is still running.
    bool Running() const;

    // The main window, waited for up to 30 s; null when it never came.
    HWND MainWindow();
    // The child window of the main window showing `text`, waited for up to 5 s.
    HWND WaitForText(const std::string& text);
    // Keys typed into the main window (it is brought to the front first).
    void PressKey(WORD key, bool shift = false, bool ctrl = false);
    // Chooses a command of the menu bar as the keyboard does: Alt with the menu's accelerator
    // letter, then the item's letter ('F', 'X' for 終了(&X) in ファイル(&F)).
    void ChooseMenu(char menu, char item) { ChooseMenu(menu, std::string(1, item)); }
    // The same through submenus: one letter per level ('F', "R0" for the first recent file).
    void ChooseMenu(char menu, const std::string& items);
    // Opens a drop-down of the menu bar with Alt and its letter and waits up to 5 s for it to
    // show; null when it did not (the menu bar is then left with Escape, so no key typed later
    // goes to a menu the program opened late).
    HWND OpenDropDown(char menu);
    // A right click in the middle of a child window of the main window, as the mouse gives it;
    // returns once the popup menu it opens shows (or after a few seconds without one).
    void RightClick(HWND child);
    // A stroke drawn with the right button held on a window of the program: from a point of its
    // client area through steps of 25 pixels ('2' down, '6' right, '8' up, '4' left).
    // Each press and move is taken by the program before the next comes, so no two moves merge.
    void RightStroke(HWND child, POINT from, const std::string& steps);
    // Returns once the program has taken from its queue every input given to it so far.
    void Settle();
    // Keys typed into whatever has the keyboard now (an open menu, a dialog).
    void Type(WORD key);
    // The windows of the page editors, those of hidden pages too.
    std::vector<HWND> Editors();
    // How many page editors there are once their number has held for 300 ms (waited for up to
    // 3 s): a window the theme makes anew exists twice for a moment.
    std::size_t SettledEditorCount();
    // The text of the page editor on show (asked of the window itself: the system answers a
    // window text query from another process with the caption only).
    std::string ActiveEditorText();
    // The text of the script result pane while it is on show; empty otherwise.
    std::string ResultPaneText();
    // The main window with its frame, menu bar included, as the screen shows it once it holds still
    // (two pictures in a row alike, looked for up to about ten seconds).
    testkit::Image Picture();
    // Waits for a message box, notes its text, presses the button with `id` and waits for the box
    // to go (so the next box asked for is not this one still closing); the text, or empty when
    // no box came within 10 s.
    std::string AnswerBox(int id);
    // The exit code, waited for up to 20 s; -1 when the program did not end.
    long ExitCode();
    // Waits `ms`, meanwhile answering what other programs send to this process's windows. A test
    // run before may have left the clipboard owned by a window here, and under Wine a program
    // that looks at the clipboard (the paste command's state does, whenever it idles) first asks
    // the owner to bring it up to date and waits up to 5 s for the answer: unanswered, the
    // program stands still while input for it piles up and its mouse moves merge into one.
    static void Wait(int ms);

private:
    HWND WaitForWindow(bool (*matches)(HWND), int tries);
    // Brings the window in front and returns once it has the keyboard.
    void BringToFront(HWND window);
    // A key pressed and released with the modifiers held around it.
    void SendKey(WORD key, bool shift = false, bool ctrl = false, bool alt = false);
    PROCESS_INFORMATION FProcess{};
    bool FStarted = false;
};
