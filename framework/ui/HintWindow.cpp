#include "framework/ui/HintWindow.h"

#include "framework/ui/Canvas.h"

namespace {
const char HintWindowClass[] = "THintWindow";
constexpr int HintMargin = 2;
}  // namespace

THintWindow::~THintWindow() { ReleaseHandle(); }

void THintWindow::ActivateHint(TPoint at, const std::string& text, TColor color) {
    FText = text;
    FColor = color;
    if (!FHandle) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = HintWindowClass;
        WNDCLASSA existing{};
        if (!GetClassInfoA(windowClass.hInstance, HintWindowClass, &existing)) RegisterClassA(&windowClass);
        FHandle = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, HintWindowClass, "", WS_POPUP | WS_BORDER, 0, 0, 0, 0,
                                  nullptr, nullptr, windowClass.hInstance, this);
        SetWindowLongPtrA(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    SetWindowTextA(FHandle, text.c_str());
    HDC dc = GetDC(FHandle);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    RECT r{0, 0, 300, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(FHandle, dc);
    const int width = r.right + 2 * HintMargin + 2, height = r.bottom + 2 * HintMargin + 2;
    SetWindowPos(FHandle, HWND_TOPMOST, at.X, at.Y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(FHandle, nullptr, TRUE);
}

void THintWindow::ReleaseHandle() {
    if (FHandle) DestroyWindow(FHandle);
    FHandle = nullptr;
}

void THintWindow::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(FHandle, &paint);
    RECT r;
    GetClientRect(FHandle, &r);
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(FColor)));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    InflateRect(&r, -HintMargin, -HintMargin);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    DrawTextA(dc, FText.c_str(), static_cast<int>(FText.size()), &r, DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    EndPaint(FHandle, &paint);
}

LRESULT CALLBACK THintWindow::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<THintWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self && msg == WM_PAINT) {
        self->Paint();
        return 0;
    }
    if (msg == WM_NCHITTEST) return HTTRANSPARENT;
    return DefWindowProcA(window, msg, wParam, lParam);
}
