/* Starts the desktop process of a new wineserver and waits until it is ready; once a window can
 * be made, prints "ready" and stays, so that the desktop stays (the last program to leave a desktop
 * closes it). Exits 1 with the reason when the desktop does not come.
 *
 * Otherwise the first program to need the display starts the desktop process itself and waits at
 * most ten seconds for it. On a busy machine the desktop takes longer: that program is then left
 * without a display driver, every window it makes fails, and the desktop made in its place never
 * gets one either. Started here, the desktop process is waited for as long as it takes.
 * scripts/wine-exec runs this beside each program it runs in a slot of its own, and ends it with
 * the slot's wineserver.
 *
 * Given a size ("1024x768"), the desktop is a virtual desktop of that size: one window on the
 * display inside which Wine draws every window, frames and captions included. Another process of
 * a new session may have started a desktop of its own first (the desktop process started here then
 * leaves); a desktop not of the size asked for is refused, so that no program is handed a session
 * unlike the one it asked for. */
#include <windows.h>

#include <stdio.h>

int main(int argc, char** argv) {
    char command[128] = "C:\\windows\\system32\\explorer.exe /desktop";
    if (argc > 1) snprintf(command, sizeof command, "C:\\windows\\system32\\explorer.exe /desktop=Default,%s", argv[1]);
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION process;
    if (!CreateProcessA(NULL, command, NULL, NULL, FALSE, DETACHED_PROCESS, NULL, "C:\\windows\\system32",
                        &startup, &process)) {
        fprintf(stderr, "the desktop process could not be started (error %lu)\n", GetLastError());
        return 1;
    }
    /* Ready is when it first waits for input: the desktop window and its driver are there. */
    DWORD waited = WaitForInputIdle(process.hProcess, 300000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (waited != 0) {
        fprintf(stderr, "the desktop process was not ready within 300 s\n");
        return 1;
    }
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    if (!window) {
        fprintf(stderr, "no window could be made on the desktop (error %lu)\n", GetLastError());
        return 1;
    }
    DestroyWindow(window);
    int width = 0, height = 0;
    if (argc > 1 && sscanf(argv[1], "%dx%d", &width, &height) == 2 &&
        (GetSystemMetrics(SM_CXSCREEN) != width || GetSystemMetrics(SM_CYSCREEN) != height)) {
        fprintf(stderr, "the desktop is %dx%d, not the %s asked for\n", GetSystemMetrics(SM_CXSCREEN),
                GetSystemMetrics(SM_CYSCREEN), argv[1]);
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
