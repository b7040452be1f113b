/*
 * Runs modal dialogs from an empty template built in memory. ShowModal picks the owner, disables
 * the thread's other windows through TModalScope and enters the system's modal loop; DialogProc
 * receives the object with WM_INITDIALOG, keeps it in the window and hands clicks to Command until
 * one ends the dialog. AddItem, TextSize and SetClientSize work on FHandle, so they are for use
 * from Initialize until the dialog ends.
 */
#include "framework/ui/DialogWindow.h"

#include <utility>
#include <vector>

#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/Screen.h"

namespace {

// An empty dialog template: no items, the dialog font named; the children come later.
std::vector<WORD> EmptyTemplate() {
    // DLGTEMPLATE takes 18 bytes, so 9 words, and the zeros leave its item count at 0. `header`
    // must not be used past the first push_back, which may move the storage.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
    header->style = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    words.push_back(0);  // no menu
    words.push_back(0);  // the system's dialog class
    words.push_back(0);  // no title: the caption is set as ANSI text later
    words.push_back(9);  // point size
    for (const wchar_t* c = L"MS Shell Dlg"; *c; ++c) words.push_back(static_cast<WORD>(*c));
    words.push_back(0);
    return words;
}

BOOL CALLBACK DisableWindow(HWND window, LPARAM lParam) {
    auto* scope = reinterpret_cast<std::pair<HWND, std::vector<HWND>*>*>(lParam);
    // Windows already disabled are not recorded, so the end of an inner scope does not enable what
    // an outer one disabled.
    if (window != scope->first && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        scope->second->push_back(window);
    }
    return TRUE;
}

}  // namespace

HWND DialogOwner() {
    if (Screen && Screen->ActiveCustomForm() && Screen->ActiveCustomForm()->HandleAllocated())
        return Screen->ActiveCustomForm()->Handle();
    if (HWND active = GetActiveWindow()) return active;
    return Application ? Application->Handle() : nullptr;
}

TModalScope::TModalScope(HWND owner) : FOwner(owner) {
    std::pair<HWND, std::vector<HWND>*> scope{owner, &FDisabled};
    EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&scope));
}

TModalScope::~TModalScope() {
    for (HWND window : FDisabled) EnableWindow(window, TRUE);
}

int TDialogWindow::ShowModal() {
    std::vector<WORD> dialogTemplate = EmptyTemplate();
    // The owner is found before any window is disabled, and `modal` enables them again on leaving,
    // even by an exception.
    TModalScope modal(DialogOwner());
    const INT_PTR result =
        DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<DLGTEMPLATE*>(dialogTemplate.data()),
                                modal.Owner(), DialogProc, reinterpret_cast<LPARAM>(this));
    FHandle = nullptr;
    return static_cast<int>(result);
}

// Exceptions stop here rather than pass through the system's dialog code; if Command throws, the
// dialog stays open.
INT_PTR CALLBACK TDialogWindow::DialogProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    try {
        if (msg == WM_INITDIALOG) {
            auto* self = reinterpret_cast<TDialogWindow*>(lParam);
            SetWindowLongPtrA(window, DWLP_USER, lParam);
            self->FHandle = window;
            SetWindowTextA(window, self->Caption.c_str());
            self->Initialize();
            return FALSE;  // Initialize put the focus where it belongs
        }
        // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no object stored here and
        // fall through to FALSE.
        auto* self = reinterpret_cast<TDialogWindow*>(GetWindowLongPtrA(window, DWLP_USER));
        if (self && msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            int result = 0;
            if (self->Command(LOWORD(wParam), result)) EndDialog(window, result);
            return TRUE;
        }
    } catch (...) {
        if (Application) Application->HandleException(nullptr);
    }
    return FALSE;
}

HWND TDialogWindow::AddItem(const char* className, const std::string& text, DWORD style, int id,
                            const TRect& bounds) {
    HWND item = CreateWindowExA(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, bounds.Left, bounds.Top,
                                bounds.Width(), bounds.Height(), FHandle,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    // The dialog manager gives its font only to items in the template, so children made here are
    // handed it.
    SendMessageA(item, WM_SETFONT, SendMessageA(FHandle, WM_GETFONT, 0, 0), FALSE);
    return item;
}

TPoint TDialogWindow::TextSize(const std::string& text, int maxWidth) {
    HDC dc = GetDC(FHandle);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(FHandle, WM_GETFONT, 0, 0)));
    RECT r{0, 0, maxWidth, 0};
    // DT_CALCRECT draws nothing and sets `r` to the size needed; DT_NOPREFIX measures an ampersand
    // as a plain character.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(FHandle, dc);
    return {r.right, r.bottom};
}

void TDialogWindow::SetClientSize(int width, int height) {
    RECT r{0, 0, width, height};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrA(FHandle, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(FHandle, GWL_EXSTYLE)));
    const int w = r.right - r.left, h = r.bottom - r.top;
    int x = Position.X, y = Position.Y;
    // One negative coordinate centres both: a window 300 wide on a 1920 screen gets x = 810.
    if (x < 0 || y < 0) {
        x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    }
    SetWindowPos(FHandle, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}
