/*
 * Drives a program's windows from a test: it injects keyboard and mouse input, pumps messages
 * until the effects have arrived, reads back texts and pixels, and answers message boxes. Helpers
 * such as Click and PressKey build INPUT records for Send, which counts releases and wheel turns
 * through a message hook and then pumps until the queue is quiet. The hook, its counter and the
 * pump belong to the calling thread, so these helpers are called on the thread that owns the
 * windows. MouseAtScreen and ClickAtScreen inject and return without pumping. MessageBoxAnswerer
 * watches from its own thread, since a box holds its caller in a modal loop.
 */
#include "framework/ui/testkit/GuiTestKit.h"

#include <shlobj.h>
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include "framework/ui/Application.h"
#include "framework/ui/Startup.h"
#include "framework/ui/WinControl.h"

namespace testkit {

void StartFramework() {
    static const TStartupStep steps[] = {UserInterfaceStep};
    RunStartup(steps);
}

namespace {
// The application's message loop when the framework runs; a plain one for the programs that
// test the system without starting it.
void ProcessPending() {
    if (Application) {
        Application->ProcessMessages();
        return;
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
}  // namespace

// Idle means five looks in a row at an empty queue, 10 ms apart, so about 50 ms of quiet. A
// message that turns up starts the count again, and limitMs ends the wait for a window that keeps
// producing them, such as one with a fast timer.
void PumpUntilIdle(int limitMs) {
    const auto start = std::chrono::steady_clock::now();
    int quiet = 0;
    while (quiet < 5) {
        MSG msg;
        // The message is left in the queue, so that ProcessPending can take it through the
        // application's own loop.
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            quiet = 0;
            ProcessPending();
        } else {
            ++quiet;
            Sleep(10);
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(limitMs)) break;
    }
}

void PumpFor(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        ProcessPending();
        Sleep(5);
    }
}

// The limit is counted in nominal steps of 20 ms, so slow handlers can stretch the real wait. The
// condition is asked once more at the end: it must stand repeated calls, and a limit of 0 simply
// tests it once.
bool PumpUntil(const std::function<bool()>& done, int limitMs) {
    for (int waited = 0; waited < limitMs && !done(); waited += 20) PumpFor(20);
    return done();
}

namespace {

INPUT KeyInput(WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Key releases, button releases and wheel turns this thread has taken off its queue. A loaded
// machine can deliver injected input later than an idle pump waits, so Send waits for these.
thread_local int finishedInputs = 0;
// Set by the first Send on a thread and kept from then on, so the counter goes on counting between
// calls.
thread_local HHOOK inputCounter = nullptr;

bool FinishesInput(UINT message) {
    switch (message) {
    case WM_KEYUP: case WM_SYSKEYUP:
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
    case WM_NCLBUTTONUP: case WM_NCRBUTTONUP: case WM_NCMBUTTONUP:
    case WM_MOUSEWHEEL:
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK CountFinishedInput(int code, WPARAM removal, LPARAM message) {
    // A look with PM_NOREMOVE, as PumpUntilIdle does, also passes through this hook. Counting it
    // would count the same message twice.
    if (code == HC_ACTION && removal == PM_REMOVE && FinishesInput(reinterpret_cast<MSG*>(message)->message))
        ++finishedInputs;
    return CallNextHookEx(inputCounter, code, removal, message);
}

// The counterpart of the message test above, for input about to be sent. The two must agree: an
// input counted here whose message is not counted there would make Send wait out its full limit.
bool FinishesInput(const INPUT& input) {
    if (input.type == INPUT_KEYBOARD) return (input.ki.dwFlags & KEYEVENTF_KEYUP) != 0;
    return (input.mi.dwFlags & (MOUSEEVENTF_LEFTUP | MOUSEEVENTF_RIGHTUP | MOUSEEVENTF_MIDDLEUP | MOUSEEVENTF_WHEEL)) != 0;
}

void Send(std::vector<INPUT> inputs) {
    // The hook has to be in place before SendInput, or releases taken off the queue early would be
    // missed.
    if (!inputCounter) inputCounter = SetWindowsHookExA(WH_GETMESSAGE, CountFinishedInput, nullptr, GetCurrentThreadId());
    // The target builds on the running total. With 7 counted so far, Ctrl+C adds two key releases
    // and Send waits for 9.
    int expected = finishedInputs;
    for (const INPUT& input : inputs)
        if (FinishesInput(input)) ++expected;
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // Input that goes to another thread's window does not reach this counter, so the wait gives up
    // after two seconds.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (finishedInputs < expected && std::chrono::steady_clock::now() < limit) {
        ProcessPending();
        // Sleeps until something arrives or 10 ms have passed, which keeps the loop from spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    // Pointer moves and presses are not counted, so input without a release, as in MoveMouse, is
    // waited for only here.
    PumpUntilIdle();
}

INPUT MouseInput(DWORD flags, TPoint screen = {}, DWORD data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    // Absolute positions run over 65536 units across the primary screen, whatever its resolution.
    // Adding half the size before dividing rounds to the nearest unit: on a screen 1920 wide, X =
    // 960 gives (62914560 + 960) / 1920 = 32768.
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
        input.mi.dx = static_cast<LONG>((screen.X * 65536 + w / 2) / w);
        input.mi.dy = static_cast<LONG>((screen.Y * 65536 + h / 2) / h);
    }
    return input;
}

TPoint ScreenPoint(TControl* control, TPoint at) { return control->ClientToScreen(at); }

// The press and release flags of a button.
std::pair<DWORD, DWORD> ButtonFlags(TMouseButton button) {
    if (button == TMouseButton::mbRight) return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
    if (button == TMouseButton::mbMiddle) return {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
    return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
}

// Two clicks within the double-click time would make a double click: a click waits that long
// after the one before.
void WaitOutDoubleClick() {
    static DWORD lastClick = 0;
    // Unsigned subtraction gives the right distance even when the tick count has wrapped round to
    // zero in between.
    const DWORD since = GetTickCount() - lastClick;
    const DWORD needed = GetDoubleClickTime() + 50;
    // With a double-click time of 500 ms, 550 are needed; 200 ms after the last click this pumps
    // for 350 more. A lastClick of 0 means there has been no click yet.
    if (lastClick && since < needed) PumpFor(static_cast<int>(needed - since));
    // Read again, since the wait above has moved the time on.
    lastClick = GetTickCount();
}

}  // namespace

void PressKey(WORD virtualKey, bool shift, bool ctrl, bool alt) { Send(KeyChord(virtualKey, shift, ctrl, alt)); }

// Modifiers go down before the key and come up after it in reverse order, so none is left held.
// Ctrl+S gives four inputs: Ctrl down, S down, S up, Ctrl up.
std::vector<INPUT> KeyChord(WORD virtualKey, bool shift, bool ctrl, bool alt) {
    std::vector<INPUT> inputs;
    if (shift) inputs.push_back(KeyInput(VK_SHIFT, false));
    if (ctrl) inputs.push_back(KeyInput(VK_CONTROL, false));
    if (alt) inputs.push_back(KeyInput(VK_MENU, false));
    inputs.push_back(KeyInput(virtualKey, false));
    inputs.push_back(KeyInput(virtualKey, true));
    if (alt) inputs.push_back(KeyInput(VK_MENU, true));
    if (ctrl) inputs.push_back(KeyInput(VK_CONTROL, true));
    if (shift) inputs.push_back(KeyInput(VK_SHIFT, true));
    return inputs;
}

void TypeText(const std::string& ascii) {
    for (char c : ascii) {
        // The low byte is the virtual key and bit 0 of the high byte means Shift. On a US layout
        // 'A' gives 0x0141, so key 0x41 is pressed with Shift.
        const SHORT scan = VkKeyScanA(c);
        PressKey(LOBYTE(scan), (HIBYTE(scan) & 1) != 0);
    }
}

void PostChars(HWND window, const std::string& sjis) {
    // One message goes out per byte, so a double-byte character arrives as two. The unsigned type
    // keeps a byte such as 0x82 from being sign-extended in the WPARAM.
    for (unsigned char c : sjis) PostMessageA(window, WM_CHAR, c, 1);
    PumpUntilIdle();
}

// The button flags share one input record with the move, so the button acts at the new position.
// Nothing is pumped here; the caller has to let the messages through.
void MouseAtScreen(POINT screen, DWORD buttons) {
    INPUT input = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons, {screen.x, screen.y});
    SendInput(1, &input, sizeof input);
}

void MoveMouse(TControl* control, TPoint at) {
    Send({MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ScreenPoint(control, at))});
}

void Click(TControl* control, TPoint at, TMouseButton button) {
    const auto [down, up] = ButtonFlags(button);
    WaitOutDoubleClick();
    // Worked out after the wait, because the wait pumps messages and the control may have moved
    // meanwhile.
    const TPoint p = ScreenPoint(control, at);
    Send({MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p), MouseInput(down), MouseInput(up)});
}

// The points go out in separate calls to Send, so the control can handle one move before the next
// is injected; Drag sends its whole path in one batch. An empty list presses nothing, and a single
// point is a press and release in place.
void DragThrough(TControl* control, const std::vector<TPoint>& points, TMouseButton button) {
    if (points.empty()) return;
    const auto [down, up] = ButtonFlags(button);
    WaitOutDoubleClick();
    Send({MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ScreenPoint(control, points.front())), MouseInput(down)});
    for (std::size_t i = 1; i < points.size(); ++i)
        Send({MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ScreenPoint(control, points[i]))});
    Send({MouseInput(up)});
}

// Returns without pumping, and does not note the time for WaitOutDoubleClick.
void ClickAtScreen(TPoint screen) {
    INPUT inputs[] = {MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen), MouseInput(MOUSEEVENTF_LEFTDOWN),
                      MouseInput(MOUSEEVENTF_LEFTUP)};
    SendInput(3, inputs, sizeof(INPUT));
}

void DoubleClick(TControl* control, TPoint at) {
    // Keeps the first click from pairing with an earlier one. The two clicks below go out in a
    // single batch, well within the double-click time.
    WaitOutDoubleClick();
    const TPoint p = ScreenPoint(control, at);
    Send({MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p), MouseInput(MOUSEEVENTF_LEFTDOWN),
          MouseInput(MOUSEEVENTF_LEFTUP), MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)});
}

void Drag(TControl* control, TPoint from, TPoint to) {
    std::vector<INPUT> inputs{MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ScreenPoint(control, from)),
                              MouseInput(MOUSEEVENTF_LEFTDOWN)};
    // Several steps, so the control sees the pointer travel with the button down.
    for (int step = 1; step <= 4; ++step) {
        // Multiplying before dividing keeps the steps even and puts the last one exactly on the
        // target: from X = 10 to 50 the pointer passes 20, 30, 40 and 50.
        const TPoint p{from.X + (to.X - from.X) * step / 4, from.Y + (to.Y - from.Y) * step / 4};
        inputs.push_back(MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ScreenPoint(control, p)));
    }
    inputs.push_back(MouseInput(MOUSEEVENTF_LEFTUP));
    Send(inputs);
}

// The pointer moves first, so the wheel message carries that position. A negative delta keeps its
// bits through the cast and turns the wheel towards the user; 120 is one notch.
void Wheel(TControl* control, TPoint at, int delta) {
    Send({MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ScreenPoint(control, at)),
          MouseInput(MOUSEEVENTF_WHEEL, {}, static_cast<DWORD>(delta))});
}

HGLOBAL DropFiles(HWND window, const std::vector<std::string>& paths, TPoint at) {
    std::string list;
    // Each path ends in a null and one more null closes the list: "a" and "bc" become six bytes,
    // a, 0, b, c, 0, 0.
    for (const std::string& path : paths) list += path + '\0';
    list += '\0';
    // GHND gives movable memory filled with zeros. The fNC field therefore stays 0, which makes
    // the drop point a client coordinate.
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size());
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->pt = {at.X, at.Y};
    drop->fWide = FALSE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), list.size());
    GlobalUnlock(memory);
    PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    PumpUntilIdle();
    // A receiver that has called DragFinish has already freed the block, so the handle may no
    // longer refer to memory.
    return memory;
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    // The length asked for beforehand can be larger than the real one, so the string is cut to the
    // number of characters copied. The extra one above is room for the terminating null.
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), length + 1)));
    return text;
}

namespace {
struct Search {
    std::string Text;
    HWND Found = nullptr;
};

BOOL CALLBACK MatchTopWindow(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // The caption must match exactly, including case. Hidden windows count too, and the first
    // match ends the search.
    if (process == GetCurrentProcessId() && WindowText(window) == search->Text) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK MatchChild(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    if (WindowText(window) == search->Text) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

HWND FindTopWindow(const std::string& caption) {
    Search search{caption};
    EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// EnumChildWindows also visits the children of children, so a control nested in a panel is found.
// The result is null when nothing has this text.
HWND FindChildByText(HWND parent, const std::string& text) {
    Search search{text};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// An empty list becomes a single OK, so Watch can take size() - 1 without going below zero.
MessageBoxAnswerer::MessageBoxAnswerer(std::vector<int> buttons)
    : FButtons(buttons.empty() ? std::vector<int>{IDOK} : std::move(buttons)), FThread([this] { Watch(); }) {}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    FStop = true;
    FThread.join();
}

namespace {
struct BoxSearch {
    HWND Found = nullptr;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM lParam) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // A longer class name is cut to 15 characters, which still cannot equal the dialog class.
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (process == GetCurrentProcessId() && std::strcmp(className, "#32770") == 0 && IsWindowVisible(window)) {
        reinterpret_cast<BoxSearch*>(lParam)->Found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectStaticText(HWND window, LPARAM lParam) {
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (_stricmp(className, "Static") == 0) {
        const std::string text = WindowText(window);
        if (!text.empty()) *reinterpret_cast<std::string*>(lParam) += text;
    }
    return TRUE;
}
}  // namespace

void MessageBoxAnswerer::Watch() {
    while (!FStop) {
        BoxSearch search;
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        if (search.Found) {
            std::string text;
            EnumChildWindows(search.Found, CollectStaticText, reinterpret_cast<LPARAM>(&text));
            // A spin lock: test_and_set returns true for as long as the other thread holds the
            // flag.
            while (FLock.test_and_set()) {
            }
            // The number of boxes already recorded picks the button, so it is read before the push
            // below. With {IDYES, IDNO} the first box gets Yes, the second No, and later ones No
            // again.
            const int button = FButtons[std::min(FTexts.size(), FButtons.size() - 1)];
            FTexts.push_back(text);
            // Both lists grow under the same lock, so equal indexes in Texts and Captions belong
            // to the same box.
            FCaptions.push_back(WindowText(search.Found));
            FLock.clear();
            PostMessageA(search.Found, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
            // Wait until the box is gone before looking for the next one.
            for (int i = 0; i < 200 && IsWindow(search.Found) && IsWindowVisible(search.Found); ++i) Sleep(10);
        }
        Sleep(20);
    }
}

std::vector<std::string> MessageBoxAnswerer::Texts() const {
    while (FLock.test_and_set()) {
    }
    std::vector<std::string> texts = FTexts;
    FLock.clear();
    return texts;
}

std::vector<std::string> MessageBoxAnswerer::Captions() const {
    while (FLock.test_and_set()) {
    }
    std::vector<std::string> captions = FCaptions;
    FLock.clear();
    return captions;
}

namespace {
// Takes over windowDc and releases it before returning; callers pass a fresh one and do not touch
// it again.
Image CaptureRect(HWND window, HDC windowDc, int x, int y, int width, int height) {
    Image image;
    image.Width = width;
    image.Height = height;
    image.Pixels.resize(static_cast<size_t>(width) * height);
    HDC memoryDc = CreateCompatibleDC(windowDc);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height stores the top row first, so the pixels can be copied in order. At 32 bits
    // a row needs no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memoryDc, bitmap);
    BitBlt(memoryDc, 0, 0, width, height, windowDc, x, y, SRCCOPY);
    // GDI may still hold the copy in its batch; it has to be finished before the bits are read
    // directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // The top byte carries no color and could differ between captures, so it is cleared to leave
    // 0xRRGGBB. The copy is made before DeleteObject frees the bits.
    for (size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = pixels[i] & 0xFFFFFF;
    SelectObject(memoryDc, old);
    DeleteObject(bitmap);
    DeleteDC(memoryDc);
    ReleaseDC(window, windowDc);
    return image;
}
}  // namespace

Image CaptureWindow(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return CaptureRect(window, GetDC(window), 0, 0, client.right, client.bottom);
}

Image CaptureWindowWithFrame(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    // A window DC has its origin at the outer corner of the frame, so the copy starts at 0, 0 here
    // too.
    return CaptureRect(window, GetWindowDC(window), 0, 0, r.right - r.left, r.bottom - r.top);
}

int CountPixels(const Image& image, const TRect& rect, std::uint32_t color) {
    int count = 0;
    // The rectangle is cut to the image, and its right and bottom edges are not counted. One
    // wholly outside gives 0.
    for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, image.Height); ++y)
        for (int x = std::max(rect.Left, 0); x < std::min(rect.Right, image.Width); ++x)
            if (image.At(x, y) == color) ++count;
    return count;
}

bool RegionMatches(const Image& image, int x, int y, const Image& expected, int tolerance) {
    if (x < 0 || y < 0 || x + expected.Width > image.Width || y + expected.Height > image.Height) return false;
    for (int j = 0; j < expected.Height; ++j)
        for (int i = 0; i < expected.Width; ++i) {
            const std::uint32_t a = image.At(x + i, y + j), b = expected.At(i, j);
            for (int shift = 0; shift < 24; shift += 8) {
                // Red, green and blue are compared separately, and the tolerance itself still
                // passes: with 2, 0x80 matches 0x82 but not 0x83.
                const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
                if (d > tolerance || d < -tolerance) return false;
            }
        }
    return true;
}

std::uint32_t Rgb(TColor color) {
    const auto c = static_cast<std::uint32_t>(ColorToRGB(color));
    // Swaps red and blue, because a COLORREF keeps red in the low byte and Image in the high one:
    // 0x0000FF, pure red, becomes 0xFF0000.
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

}  // namespace testkit
