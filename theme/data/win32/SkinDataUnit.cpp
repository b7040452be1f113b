/*
 * Supplies what the theme engine needs from the system: optional user32 calls, text conversion,
 * text drawing and the lookup of controls by window. StartThemeEngine has to run first, because it
 * fills the user32 table, the platform flag and the code page that the helpers read, and then
 * starts the manager unit. SkinDll creates a library module's manager on demand, and
 * FinishThemeEngine deletes whichever manager exists.
 */
#include "theme/data/win32/SkinDataUnit.h"

#include <vector>

#include "framework/ui/Control.h"
#include "framework/ui/WinControl.h"
#include "theme/data/SkinStore.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/SharedScratch.h"

bool Win32PlatformIsUnicode = false;
UINT DefaultUserCodePage = 0;

// The table is built on first use, with null entries until LookUpOptionalUser32 fills it.
TOptionalUser32& OptionalUser32() {
    static TOptionalUser32 entries;
    return entries;
}

// GetProcAddress returns null for a function the system lacks, so callers test an entry before
// using it, as DoTrackMouse does.
void LookUpOptionalUser32() {
    HMODULE user32 = GetModuleHandleA("user32.dll");
    TOptionalUser32& entries = OptionalUser32();
    if (!user32) {
        entries = {};
        return;
    }
    entries.GetScrollBarInfo =
        reinterpret_cast<decltype(entries.GetScrollBarInfo)>(reinterpret_cast<void*>(GetProcAddress(user32, "GetScrollBarInfo")));
    entries.TrackMouseEvent =
        reinterpret_cast<decltype(entries.TrackMouseEvent)>(reinterpret_cast<void*>(GetProcAddress(user32, "TrackMouseEvent")));
    entries.GetComboBoxInfo =
        reinterpret_cast<decltype(entries.GetComboBoxInfo)>(reinterpret_cast<void*>(GetProcAddress(user32, "GetComboBoxInfo")));
}

// The first call only measures, the second fills the buffer. The explicit length leaves the
// terminator out of the count, so "ab" gives n = 2. Empty text returns early because the system
// call fails on a length of 0.
std::wstring StrToWideStr(const std::string& text) {
    if (text.empty()) return {};
    const int n = MultiByteToWideChar(DefaultUserCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(DefaultUserCodePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string WideStringToStringEx(const std::wstring& text) {
    if (text.empty()) return {};
    const int n = WideCharToMultiByte(DefaultUserCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(DefaultUserCodePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(), n, nullptr,
                        nullptr);
    return narrow;
}

// With n = 0 the result is empty. A positive n copies exactly that many characters, embedded zeros
// included, so the buffer must hold at least n.
std::wstring _WStr(const wchar_t* characters, int n) {
    if (!characters) return {};
    if (n < 0) return std::wstring(characters);
    return std::wstring(characters, static_cast<std::size_t>(n));
}

int Tnt_DrawTextW(HDC dc, const std::wstring& text, RECT& rect, UINT format) {
    if (Win32PlatformIsUnicode) return DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    const std::string narrow = WideStringToStringEx(text);
    // The narrow text can be longer than the wide one in a multi-byte code page, so the length is
    // left to the terminator.
    return DrawTextA(dc, narrow.c_str(), -1, &rect, format);
}

void DoTrackMouse(HWND window) {
    if (!OptionalUser32().TrackMouseEvent) return;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = window;
    OptionalUser32().TrackMouseEvent(&track);
}

TControl* FindControlx(HWND window) {
    if (!window) return nullptr;
    return FindControl(window);
}

// The first call creates the manager; later calls ignore host and only count. With a host,
// AssignData sets State to 1 and the increment makes it 2; a second call makes it 3.
TSkinManage* SkinDll(TSkinManage* host) {
    if (!SkinManager) {
        SkinManager = new TSkinManage(true);
        SkinManager->AssignData(host);
        SkinManager->InstallHook();
    }
    ++SkinManager->State;
    return SkinManager;
}

void StartThemeEngine() {
    LookUpOptionalUser32();
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    // A failed version query leaves the flag false, and text is then drawn through the ANSI call.
    Win32PlatformIsUnicode = GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    DefaultUserCodePage = 0;
    StartSkinManagerUnit();
    RegisterSkinDataClasses();
    TPainterUnit::Start();
}

void FinishThemeEngine() {
    // The manager goes first, so the skinners it frees are gone before the painter unit ends.
    FinishSkinManagerUnit();
    TPainterUnit::End();
}
