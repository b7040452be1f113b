#pragma once
#include "framework/ui/WinApi.h"

#include <cstddef>
#include <string>

#include "framework/core/Persistent.h"
#include "framework/ui/Messages.h"

// The system clipboard. Each operation opens it for itself; Open and Close around several
// operations nest, and the clipboard is emptied only before the first thing put on it while it
// is open, so data put under several formats in one Open … Close stays together.
class TClipboard : public TPersistent {
    TESS_CLASS(TClipboard)
public:
    TClipboard();
    ~TClipboard() override;

    void Open();
    void Close();
    void Clear();
    bool HasFormat(UINT format) const;
    int FormatCount() const;
    UINT Formats(int index) const;

    std::string AsText() const;
    void SetAsText(const std::string& text);
    // The text up to `bufferSize` - 1 bytes into `buffer`, zero-terminated; answers the length.
    int GetTextBuf(char* buffer, int bufferSize) const;
    void SetTextBuf(const char* buffer);

    // A memory handle of the clipboard; it stays the clipboard's, the caller must not free it.
    HANDLE GetAsHandle(UINT format) const;
    // Puts a memory handle on the clipboard, which then owns it.
    void SetAsHandle(UINT format, HANDLE value);
    // Copies `size` bytes into new global memory put on the clipboard under `format`.
    void SetBuffer(UINT format, const void* data, std::size_t size);

    HWND Handle() const { return FWindow; }

private:
    void Adding();
    void WndProc(TMessage& message);

    HWND FWindow = nullptr;
    mutable int FOpenRefCount = 0;
    bool FEmptied = false;
};

// The program's clipboard object, made on first use.
TClipboard* Clipboard();
// Puts another clipboard object in place; answers the one it replaces (the caller owns it).
TClipboard* SetClipboard(TClipboard* clipboard);

// Raised when the clipboard cannot be opened (another program holds it) or memory runs out.
class EClipboardException : public Exception {
public:
    using Exception::Exception;
};
