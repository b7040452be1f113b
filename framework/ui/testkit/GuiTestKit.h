#pragma once
#include "framework/ui/WinApi.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/testkit/PngImage.h"
#include "framework/ui/Control.h"

// Driving the framework's windows in-process on the virtual display: start-up, real input,
// pumping messages, finding windows and their texts, answering message boxes, and pictures.
namespace testkit {

// Runs the framework's start-up once per process.
void StartFramework();

// Handles messages until none has arrived for a while (or `limitMs` passed).
void PumpUntilIdle(int limitMs = 3000);
// Handles messages for about `ms` milliseconds (for timers).
void PumpFor(int ms);
// Handles messages until `done` holds (or `limitMs` passed) and answers whether it holds: input
// sent through the system's queue reaches a loaded machine later than an idle pump waits.
bool PumpUntil(const std::function<bool()>& done, int limitMs = 3000);

// Keys through the system's input queue, as the keyboard sends them: they reach the focused
// window and go through the application's message loop.
void PressKey(WORD virtualKey, bool shift = false, bool ctrl = false, bool alt = false);
// The inputs of one key pressed and released with the modifiers held around it, for a caller
// that sends them itself (to another process, which this process's queue does not see).
std::vector<INPUT> KeyChord(WORD virtualKey, bool shift = false, bool ctrl = false, bool alt = false);
void TypeText(const std::string& ascii);
// Character messages for Shift-JIS text: a double-byte character arrives as its lead byte and
// then its trail byte, as an input method's text does in an ANSI window.
void PostChars(HWND window, const std::string& sjis);

// Mouse input at a point of a control's client area.
void MoveMouse(TControl* control, TPoint at);
void Click(TControl* control, TPoint at, TMouseButton button = TMouseButton::mbLeft);
void DoubleClick(TControl* control, TPoint at);
void Drag(TControl* control, TPoint from, TPoint to);
// A drag with `button` held that stops at each point in turn, each move handled before the next
// (so none is folded into a later one): pressed at the first point, released at the last.
void DragThrough(TControl* control, const std::vector<TPoint>& points, TMouseButton button = TMouseButton::mbLeft);
void Wheel(TControl* control, TPoint at, int delta);
// A left click at a screen point that returns at once, for another thread playing the user
// while the program's thread runs a modal loop.
void ClickAtScreen(TPoint screen);
// Mouse input at a screen point, the place carried by the input itself (a loaded display can
// report an older pointer position after a move); returns at once, so any thread may send it.
void MouseAtScreen(POINT screen, DWORD buttons = 0);
// Files dropped from the shell onto a window (WM_DROPFILES with the list). Answers the drop's
// memory, which the window that got it gives back.
HGLOBAL DropFiles(HWND window, const std::vector<std::string>& paths, TPoint at = {});

std::string WindowText(HWND window);
// The first top-level window of this process with the caption, or null.
HWND FindTopWindow(const std::string& caption);
// The first child window (at any depth) whose text is `text`, or null.
HWND FindChildByText(HWND parent, const std::string& text);

// While it lives, answers each message box the program shows by pressing `button` (IDOK,
// IDYES, …), and keeps the captions and texts of the boxes it answered.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(int button = IDOK) : MessageBoxAnswerer(std::vector<int>{button}) {}
    // Presses the buttons in turn, one a box; the last one for every box after them.
    explicit MessageBoxAnswerer(std::vector<int> buttons);
    ~MessageBoxAnswerer();
    std::vector<std::string> Texts() const;
    std::vector<std::string> Captions() const;

private:
    void Watch();
    std::vector<int> FButtons;
    std::atomic<bool> FStop{false};
    mutable std::atomic_flag FLock = ATOMIC_FLAG_INIT;
    std::vector<std::string> FTexts;
    std::vector<std::string> FCaptions;
    std::thread FThread;
};

// The client area of a window as it shows on the screen.
Image CaptureWindow(HWND window);
// The whole window with its frame.
Image CaptureWindowWithFrame(HWND window);
// Pixels of `rect` that have `color` (0x00RRGGBB, as Image holds them).
int CountPixels(const Image& image, const TRect& rect, std::uint32_t color);
// Whether the region at (x, y) shows `expected`, each channel within `tolerance`.
bool RegionMatches(const Image& image, int x, int y, const Image& expected, int tolerance = 0);
// 0x00RRGGBB of a framework colour (0x00BBGGRR).
std::uint32_t Rgb(TColor color);

}  // namespace testkit
