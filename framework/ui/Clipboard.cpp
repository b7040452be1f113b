#include "framework/ui/Clipboard.h"

#include <cstring>
#include <memory>

#include "framework/ui/Messages.h"
#include "framework/ui/UtilityWindow.h"

const TClassInfo& TClipboard::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TClipboard>("TClipboard", &TPersistent::StaticClass(), {});
    return info;
}

namespace {

TClipboard*& CurrentClipboard() {
    static TClipboard* clipboard = nullptr;
    return clipboard;
}

// Open … Close around one operation, also when it fails.
class TOpenScope {
public:
    explicit TOpenScope(const TClipboard* clipboard) : FClipboard(const_cast<TClipboard*>(clipboard)) {
        FClipboard->Open();
    }
    ~TOpenScope() { FClipboard->Close(); }
    TOpenScope(const TOpenScope&) = delete;
    TOpenScope& operator=(const TOpenScope&) = delete;

private:
    TClipboard* FClipboard;
};

}  // namespace

TClipboard* Clipboard() {
    if (!CurrentClipboard()) CurrentClipboard() = new TClipboard();
    return CurrentClipboard();
}

TClipboard* SetClipboard(TClipboard* clipboard) {
    TClipboard* old = CurrentClipboard();
    CurrentClipboard() = clipboard;
    return old;
}

TClipboard::TClipboard() { FWindow = AllocateHWnd(TWndMethod::Of<&TClipboard::WndProc>(this)); }

TClipboard::~TClipboard() {
    if (FOpenRefCount > 0) CloseClipboard();
    DeallocateHWnd(FWindow);
}

void TClipboard::WndProc(TMessage& message) {
    message.Result = DefWindowProcA(FWindow, message.Msg, message.WParam, message.LParam);
}

void TClipboard::Open() {
    if (FOpenRefCount == 0) {
        // Another program may hold the clipboard for a moment: a few tries before giving up.
        bool opened = false;
        for (int attempt = 0; attempt < 10 && !(opened = OpenClipboard(FWindow) != FALSE); ++attempt) Sleep(10);
        if (!opened) throw EClipboardException("Cannot open clipboard");
        FEmptied = false;
    }
    ++FOpenRefCount;
}

void TClipboard::Close() {
    if (FOpenRefCount == 0) return;
    if (--FOpenRefCount == 0) CloseClipboard();
}

void TClipboard::Adding() {
    if (FOpenRefCount > 0 && !FEmptied) {
        EmptyClipboard();
        FEmptied = true;
    }
}

void TClipboard::Clear() {
    TOpenScope scope(this);
    EmptyClipboard();
    FEmptied = true;
}

bool TClipboard::HasFormat(UINT format) const { return IsClipboardFormatAvailable(format) != FALSE; }

int TClipboard::FormatCount() const { return CountClipboardFormats(); }

UINT TClipboard::Formats(int index) const {
    TOpenScope scope(this);
    UINT format = 0;
    for (int i = 0; (format = EnumClipboardFormats(format)) != 0; ++i)
        if (i == index) return format;
    return 0;
}

std::string TClipboard::AsText() const {
    TOpenScope scope(this);
    HANDLE data = GetClipboardData(CF_TEXT);
    if (!data) return {};
    const auto* text = static_cast<const char*>(GlobalLock(data));
    if (!text) return {};
    // Text that another program put there without its terminator ends with its memory block.
    std::string result(text, strnlen(text, GlobalSize(data)));
    GlobalUnlock(data);
    return result;
}

void TClipboard::SetAsText(const std::string& text) { SetBuffer(CF_TEXT, text.c_str(), text.size() + 1); }

int TClipboard::GetTextBuf(char* buffer, int bufferSize) const {
    if (!buffer || bufferSize <= 0) return 0;
    const std::string text = AsText();
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(bufferSize - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

void TClipboard::SetTextBuf(const char* buffer) { SetAsText(buffer ? buffer : ""); }

HANDLE TClipboard::GetAsHandle(UINT format) const {
    TOpenScope scope(this);
    return GetClipboardData(format);
}

void TClipboard::SetAsHandle(UINT format, HANDLE value) {
    TOpenScope scope(this);
    Adding();
    if (!SetClipboardData(format, value)) throw EClipboardException("Cannot put data on the clipboard");
}

void TClipboard::SetBuffer(UINT format, const void* data, std::size_t size) {
    TOpenScope scope(this);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size ? size : 1);
    if (!memory) throw EClipboardException("Out of memory for the clipboard");
    void* target = GlobalLock(memory);
    if (size) std::memcpy(target, data, size);
    GlobalUnlock(memory);
    Adding();
    if (!SetClipboardData(format, memory)) {
        GlobalFree(memory);
        throw EClipboardException("Cannot put data on the clipboard");
    }
}
