/* What a slot's Wine session shows a program that a program before it may have changed, so that
 * scripts/wine-exec can hand the session on to the next program only as it was when it was new.
 *
 *   session-state record        prints the session's state as one line
 *   session-state reset LINE    empties the clipboard, lets go of every key and mouse button still
 *                               down and puts the pointer back; then prints "clean" and exits 0
 *                               when the session shows what LINE says, else says what differs and
 *                               exits 1 (the session is then ended, not handed on)
 *
 * The state: the visible top-level windows, the toggled lock keys, the pointer's place, and which
 * programs run. Only Wine's own session programs may outlive a program; anything else the program
 * started would go on acting on the next one. */
#include <windows.h>
#include <tlhelp32.h>

#include <stdio.h>
#include <string.h>

typedef struct {
    int windows;
    int toggles;
    long x, y;
} State;

static const char* const SessionPrograms[] = {
    "services.exe", "winedevice.exe", "plugplay.exe", "explorer.exe", "rpcss.exe", "svchost.exe",
    "wineboot.exe", "conhost.exe",  "desktop-ready.exe", "session-state.exe",
};

static BOOL CALLBACK CountVisible(HWND window, LPARAM count) {
    if (IsWindowVisible(window)) ++*(int*)count;
    return TRUE;
}

static State Current(void) {
    static const int locks[] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL, VK_KANA};
    State state = {0, 0, 0, 0};
    EnumWindows(CountVisible, (LPARAM)&state.windows);
    for (int i = 0; i < 4; ++i)
        if (GetKeyState(locks[i]) & 1) state.toggles |= 1 << i;
    POINT at = {0, 0};
    GetCursorPos(&at);
    state.x = at.x;
    state.y = at.y;
    return state;
}

/* The first program running that is not one of Wine's session programs, or an empty name; its
 * process id goes to `id`. */
static void ForeignProgram(char* name, size_t size, DWORD* id) {
    name[0] = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        snprintf(name, size, "(the programs could not be listed)");
        return;
    }
    PROCESSENTRY32 entry;
    memset(&entry, 0, sizeof entry);
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more && !name[0]; more = Process32Next(snapshot, &entry)) {
        BOOL known = FALSE;
        for (size_t i = 0; i < sizeof SessionPrograms / sizeof *SessionPrograms; ++i)
            if (_stricmp(entry.szExeFile, SessionPrograms[i]) == 0) known = TRUE;
        if (!known) {
            snprintf(name, size, "%s", entry.szExeFile);
            *id = entry.th32ProcessID;
        }
    }
    CloseHandle(snapshot);
}

static void EmptyTheClipboard(void) {
    if (!OpenClipboard(NULL)) return;
    EmptyClipboard();
    CloseClipboard();
}

/* Mouse buttons are let go as mouse input; every other key as a key. */
static void LetGo(int vk) {
    INPUT input;
    memset(&input, 0, sizeof input);
    switch (vk) {
    case VK_LBUTTON: input.type = INPUT_MOUSE; input.mi.dwFlags = MOUSEEVENTF_LEFTUP; break;
    case VK_RBUTTON: input.type = INPUT_MOUSE; input.mi.dwFlags = MOUSEEVENTF_RIGHTUP; break;
    case VK_MBUTTON: input.type = INPUT_MOUSE; input.mi.dwFlags = MOUSEEVENTF_MIDDLEUP; break;
    case VK_XBUTTON1:
    case VK_XBUTTON2:
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_XUP;
        input.mi.mouseData = vk == VK_XBUTTON1 ? XBUTTON1 : XBUTTON2;
        break;
    default: input.type = INPUT_KEYBOARD; input.ki.wVk = (WORD)vk; input.ki.dwFlags = KEYEVENTF_KEYUP; break;
    }
    SendInput(1, &input, sizeof input);
}

static int KeyDown(void) {
    for (int vk = 1; vk < 255; ++vk)
        if (GetAsyncKeyState(vk) & 0x8000) return vk;
    return 0;
}

static void Print(State state) { printf("%d %d %ld %ld\n", state.windows, state.toggles, state.x, state.y); }

typedef enum { Clean, ProgramListed, Disordered } Verdict;

/* Puts the session back as it was when new and says whether it now is; what differs goes to `why`,
 * and the process id of a program still listed to `listed`. */
static Verdict PutBack(State fresh, char* why, size_t size, DWORD* listed) {
    EmptyTheClipboard();
    for (int vk = 1; vk < 255; ++vk)
        if (GetAsyncKeyState(vk) & 0x8000) LetGo(vk);
    SetCursorPos(fresh.x, fresh.y);

    char foreign[MAX_PATH];
    ForeignProgram(foreign, sizeof foreign, listed);
    const State now = Current();
    int down = KeyDown();
    if (foreign[0]) {
        snprintf(why, size, "a program still runs: %s", foreign);
        return ProgramListed;
    }
    if (down) snprintf(why, size, "a key is still down: %d", down);
    else if (CountClipboardFormats() != 0) snprintf(why, size, "the clipboard could not be emptied");
    else if (now.windows != fresh.windows) snprintf(why, size, "%d visible windows, not %d", now.windows, fresh.windows);
    else if (now.toggles != fresh.toggles) snprintf(why, size, "lock keys %d, not %d", now.toggles, fresh.toggles);
    else if (now.x != fresh.x || now.y != fresh.y)
        snprintf(why, size, "the pointer at %ld,%ld, not %ld,%ld", now.x, now.y, fresh.x, fresh.y);
    else return Clean;
    return Disordered;
}

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "record") == 0) {
        Print(Current());
        return 0;
    }
    State fresh;
    if (argc != 3 || sscanf(argv[2], "%d %d %ld %ld", &fresh.windows, &fresh.toggles, &fresh.x, &fresh.y) != 4) {
        fprintf(stderr, "usage: session-state record | reset \"<recorded state>\"\n");
        return 2;
    }
    /* A program that just ended can still be listed, and its windows still be going, for a while
       on a loaded machine (its exit waits on a wineserver busy with others): the put-back and the
       check are repeated while a program is still listed, for up to thirty seconds, and for five
       more once none is, before the session is given up. A program really left running costs its
       session those thirty seconds, spent waiting for it to end rather than looking again and
       again. */
    char why[MAX_PATH + 64];
    const ULONGLONG start = GetTickCount64();
    for (ULONGLONG lastListed = start;;) {
        DWORD listed = 0;
        const Verdict verdict = PutBack(fresh, why, sizeof why, &listed);
        if (verdict == Clean) {
            printf("clean\n");
            return 0;
        }
        const ULONGLONG now = GetTickCount64();
        if (verdict == ProgramListed) lastListed = now;
        if (now - start >= 30000 || now - lastListed >= 5000) break;
        /* A program that has ended but is listed still is looked for again after a pause. */
        HANDLE program = verdict == ProgramListed ? OpenProcess(SYNCHRONIZE, FALSE, listed) : NULL;
        if (program && WaitForSingleObject(program, 0) == WAIT_TIMEOUT)
            WaitForSingleObject(program, (DWORD)(30000 - (now - start)));
        else
            Sleep(100);
        if (program) CloseHandle(program);
    }
    printf("%s\n", why);
    return 1;
}
