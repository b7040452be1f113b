#pragma once
#include "framework/ui/WinApi.h"

#include <string>

#include "framework/ui/Startup.h"

class TControl;
class TSkinManage;

// The user32 entry points the theme engine uses only where the system has them. Looked up once
// at start-up; a test may clear any of them to see the engine do without.
struct TOptionalUser32 {
    BOOL(WINAPI* GetScrollBarInfo)(HWND, LONG, PSCROLLBARINFO) = nullptr;
    BOOL(WINAPI* TrackMouseEvent)(LPTRACKMOUSEEVENT) = nullptr;
    BOOL(WINAPI* GetComboBoxInfo)(HWND, PCOMBOBOXINFO) = nullptr;
};
TOptionalUser32& OptionalUser32();
void LookUpOptionalUser32();

// Texts between the system code page and UTF-16, as every painter draws them.
extern bool Win32PlatformIsUnicode;
extern UINT DefaultUserCodePage;
std::wstring StrToWideStr(const std::string& text);
std::string WideStringToStringEx(const std::wstring& text);
// The first n characters; the whole zero-terminated text for n = -1.
std::wstring _WStr(const wchar_t* characters, int n);
int Tnt_DrawTextW(HDC dc, const std::wstring& text, RECT& rect, UINT format);

// Asks for one WM_MOUSELEAVE when the mouse leaves the window.
void DoTrackMouse(HWND window);
// The framework control of a window, none for a null window or another module's.
TControl* FindControlx(HWND window);
// Lets a library module share the host's theme: its manager joins the host's lists.
TSkinManage* SkinDll(TSkinManage* host);

// The theme engine's units at start-up and at the end.
void StartThemeEngine();
void FinishThemeEngine();
inline constexpr TStartupStep ThemeEngineStep{"theme engine", &StartThemeEngine, &FinishThemeEngine};
