/*
 * Shows hint text in a topmost popup that never takes the focus on showing. A caller first gets a
 * size from CalcHintRect, places that rectangle on the screen and passes it to ActivateHint;
 * ReleaseHandle ends the display. Measuring and painting share the margins and text format, so the
 * lines break in Paint as they were measured.
 */
#include "framework/ui/HintWindow.h"

#include "framework/ui/Screen.h"

namespace {
// Room around the text inside the border.
constexpr int HintMarginX = 2, HintMarginY = 2;
// DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
constexpr UINT HintTextFormat = DT_WORDBREAK | DT_NOPREFIX;
}  // namespace

std::string GetLongHint(const std::string& hint) {
    // The first bar divides the hint: "Save|Writes the file" gives "Writes the file", and "a|b|c"
    // gives "b|c".
    const std::size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

// Without a bar, find returns npos and substr yields the whole hint; "|text" yields an empty
// string.
std::string GetShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }

const TClassInfo& THintWindow::StaticClass() {
    static const TClassInfo info = ClassInfoOf<THintWindow>("THintWindow", &TCustomControl::StaticClass());
    return info;
}

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
    SetColor(clInfoBk);
    if (Screen) Font()->Assign(Screen->HintFont());
    Font()->SetColor(clInfoText);
    SetVisible(false);
}

void THintWindow::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    // The styles are assigned, not added, so those the base class set for a child control are
    // dropped.
    params.Style = WS_POPUP | WS_BORDER;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    params.WndParent = nullptr;
    params.WindowClass.style |= CS_SAVEBITS;
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& hint, void*) {
    // Measures on the screen's device context, so the hint needs no window yet.
    HDC dc = GetDC(nullptr);
    TCanvas measure;
    measure.SetHandle(dc);
    measure.Font()->Assign(Font());
    RECT r{0, 0, maxWidth, 0};
    DrawTextA(measure.Handle(), hint.c_str(), static_cast<int>(hint.size()), &r, DT_CALCRECT | HintTextFormat);
    // The canvas outlives the release below, so it has to let go of the context first.
    measure.SetHandle(nullptr);
    ReleaseDC(nullptr, dc);
    // The text's margins and the border on each side.
    const int frame = 2 * GetSystemMetrics(SM_CXBORDER);
    // A text measured at 80 by 13 with a border of 1 gives 86 by 19.
    return {0, 0, r.right + 2 * HintMarginX + frame, r.bottom + 2 * HintMarginY + frame};
}

void THintWindow::ActivateHint(const TRect& rect, const std::string& hint) {
    SetCaption(hint);
    // Kept on the screen of the pointer's monitor.
    TRect r = rect;
    // The edges are those of the virtual screen that spans the monitors: a left of -1280 and a
    // width of 3200 put the right edge at 1920. A hint 100 wide starting at 1900 then moves to
    // 1820.
    const int screenRight = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int screenBottom = GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (r.Right > screenRight) r = Bounds(std::max(0, screenRight - r.Width()), r.Top, r.Width(), r.Height());
    if (r.Bottom > screenBottom) r = Bounds(r.Left, std::max(0, screenBottom - r.Height()), r.Width(), r.Height());
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
    SetWindowPos(Handle(), HWND_TOPMOST, r.Left, r.Top, r.Width(), r.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FShown = true;
    Invalidate();
}

void THintWindow::ActivateHintData(const TRect& rect, const std::string& hint, void*) { ActivateHint(rect, hint); }

bool THintWindow::IsHintMsg(const MSG& msg) const {
    const UINT m = msg.message;
    // WM_MOUSEMOVE itself is left out by the strict comparison, so moving within the client area
    // does not count.
    return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || m == CM_ACTIVATE || m == CM_DEACTIVATE || m == CM_APPKEYDOWN ||
           m == CM_APPSYSCOMMAND || m == WM_COMMAND || (m > WM_MOUSEMOVE && m <= WM_MOUSELAST) ||
           m == WM_NCMOUSEMOVE;
}

void THintWindow::ReleaseHandle() {
    FShown = false;
    DestroyHandle();
}

void THintWindow::Paint() {
    TRect r = ClientRect();
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(r);
    r = {r.Left + HintMarginX, r.Top + HintMarginY, r.Right - HintMarginX, r.Bottom - HintMarginY};
    Canvas()->Font()->Assign(Font());
    // Set after the fill, so that the text is drawn without a background of its own.
    Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
    RECT text = r.ToRECT();
    const std::string caption = Caption();
    DrawTextA(Canvas()->Handle(), caption.c_str(), static_cast<int>(caption.size()), &text, HintTextFormat);
}

// The mouse goes through the hint to the window under it.
void THintWindow::Dispatch(TMessage& message) {
    if (message.Msg == WM_NCHITTEST) {
        message.Result = HTTRANSPARENT;
        return;
    }
    TCustomControl::Dispatch(message);
}
