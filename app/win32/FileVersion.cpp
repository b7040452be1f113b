/*
 * Reads one string from a program file's version resource through the Windows version API.
 */
#include "app/win32/FileVersion.h"

#include "framework/ui/WinApi.h"

#include <winver.h>

std::string FileVersionText(const std::string& path) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    if (size == 0) return "";
    void* block = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
    if (!block) return "";
    std::string version;
    char* text = nullptr;
    UINT length = 0;
    // The query returns a pointer into the block, not a copy, so the text must be copied into
    // version before the block is freed.
    if (GetFileVersionInfoA(path.c_str(), 0, size, block) &&
        VerQueryValueA(block, "\\StringFileInfo\\041103A4\\FileVersion", reinterpret_cast<void**>(&text), &length) && text)
        version = text;
    HeapFree(GetProcessHeap(), 0, block);
    return version;
}
