/*
 * Buffers text over one platform file handle and turns platform errors into EInOutError. TTextFile
 * is named first, then opened by Reset, Rewrite or Append; the mode set there decides whether its
 * single buffer holds input not yet read or output not yet written. Reading goes through Peek,
 * which refills the buffer, while written text collects until WriteOut sends it. TUntypedFile
 * shares the opening helpers but has neither buffer nor mode.
 */
#include "framework/core/TextFile.h"

#include "framework/core/InOutError.h"
#include "framework/core/FileStream.h"
#include "framework/platform/OSError.h"

namespace {

// The run-time library's own codes, where the system has none.
constexpr int kFileNotOpen = 103;
constexpr int kNotOpenForInput = 104;
constexpr int kNotOpenForOutput = 105;
constexpr int kEndOfText = 26;

using platform::FileHandle::THandle;

// A platform call that raises EOSError, as EInOutError with the same code.
template <class Call>
auto InOut(Call call) {
    try {
        return call();
    } catch (const platform::EOSError& e) {
        throw EInOutError(e.ErrorCode);
    }
}

// Goes through InOut, so the platform's last error reaches callers as an EInOutError.
[[noreturn]] void RaiseLastInOutError(const char* what) {
    InOut([what]() -> int { platform::RaiseLastOSError(what); });
    throw EInOutError(kFileNotOpen);  // not reached
}

THandle OpenExisting(const std::string& name, unsigned mode) {
    return InOut([&] { return platform::FileHandle::Open(name, mode | fmShareDenyNone); });
}

// Made (or emptied), then opened again sharing it, so other readers may look while it is written.
THandle CreateEmpty(const std::string& name, unsigned mode) {
    platform::FileHandle::Close(InOut([&] { return platform::FileHandle::Create(name); }));
    return OpenExisting(name, mode);
}

}  // namespace

TTextFile::~TTextFile() {
    try {
        Close();
    } catch (...) {
        // A file destroyed with the script keeps what reached the disk.
    }
}

void TTextFile::Assign(const std::string& name) {
    if (FMode != TMode::Closed) Close();
    FName = name;
}

void TTextFile::Open(THandle handle, TMode mode) {
    if (FMode != TMode::Closed) {
        try {
            Close();
        } catch (...) {
            // The old file could not be closed and stays the one held, so nothing would own the
            // new handle.
            platform::FileHandle::Close(handle);
            throw;
        }
    }
    FHandle = handle;
    FMode = mode;
    FBuffer.clear();
    FReadAt = 0;
}

void TTextFile::Reset() { Open(OpenExisting(FName, fmOpenRead), TMode::Input); }

void TTextFile::Rewrite() { Open(CreateEmpty(FName, fmOpenWrite), TMode::Output); }

void TTextFile::Append() {
    const THandle handle = OpenExisting(FName, fmOpenWrite);
    // The object does not hold this handle yet, so a failed seek has to close it here.
    if (platform::FileHandle::Seek(handle, 0, 2) < 0) {
        platform::FileHandle::Close(handle);
        RaiseLastInOutError("append");
    }
    Open(handle, TMode::Output);
}

void TTextFile::WriteOut() {
    std::size_t done = 0;
    // One write may take fewer bytes than asked: with 5000 buffered and 4096 taken, the next pass
    // sends the other 904.
    while (done < FBuffer.size()) {
        const std::int64_t n = platform::FileHandle::Write(FHandle, FBuffer.data() + done,
                                                           static_cast<std::int64_t>(FBuffer.size() - done));
        if (n <= 0) {
            // What was written is gone from the buffer, so a retry writes no byte twice.
            FBuffer.erase(0, done);
            RaiseLastInOutError("write");
        }
        done += static_cast<std::size_t>(n);
    }
    FBuffer.clear();
}

void TTextFile::Flush() {
    if (FMode == TMode::Closed) throw EInOutError(kFileNotOpen);
    if (FMode == TMode::Output) WriteOut();
}

void TTextFile::Close() {
    if (FMode == TMode::Closed) return;
    // Comes before the handle is given up: when writing fails, the exception leaves the file open
    // with the unwritten rest still buffered.
    if (FMode == TMode::Output) WriteOut();
    platform::FileHandle::Close(FHandle);
    FHandle = -1;
    FMode = TMode::Closed;
    FBuffer.clear();
    FReadAt = 0;
}

void TTextFile::CheckInput() const {
    if (FMode == TMode::Closed) throw EInOutError(kFileNotOpen);
    if (FMode != TMode::Input) throw EInOutError(kNotOpenForInput);
}

void TTextFile::CheckOutput() const {
    if (FMode == TMode::Closed) throw EInOutError(kFileNotOpen);
    if (FMode != TMode::Output) throw EInOutError(kNotOpenForOutput);
}

int TTextFile::Peek() {
    // True when all buffered bytes are taken, and also just after opening, when the buffer is
    // empty and FReadAt is 0.
    if (FReadAt == FBuffer.size()) {
        FBuffer.resize(kBufferSize);
        const std::int64_t n = platform::FileHandle::Read(FHandle, FBuffer.data(), kBufferSize);
        // Cut to what was really read, or to nothing at the end or on an error, so the next Peek
        // asks the platform again.
        FBuffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        FReadAt = 0;
        if (n < 0) RaiseLastInOutError("read");
        if (n == 0) return -1;
    }
    // Unsigned, so byte 255 is returned as 255 and not as the -1 that means the end.
    return static_cast<unsigned char>(FBuffer[FReadAt]);
}

// The stopping byte is only peeked at: on "ab\r\ncd" the first call gives "ab" and further calls
// give "" until SkipLine passes the CR LF.
std::string TTextFile::ReadLine() {
    CheckInput();
    std::string line;
    for (int c = Peek(); c != -1 && c != '\r' && c != '\n' && c != kEndOfText; c = Peek()) {
        line += static_cast<char>(c);
        Take();
    }
    return line;
}

void TTextFile::SkipLine() {
    ReadLine();
    const int c = Peek();
    if (c == '\r') {
        Take();
        // This Peek may refill the buffer, so a CR LF split between two reads still counts as one
        // line end.
        if (Peek() == '\n') Take();
    } else if (c == '\n') {
        Take();
    }
}

void TTextFile::Write(std::string_view text) {
    CheckOutput();
    FBuffer.append(text);
    // The size is a threshold, not a cap: a longer text is buffered whole and then written out.
    if (FBuffer.size() >= kBufferSize) WriteOut();
}

void TTextFile::WriteLine(std::string_view text) {
    CheckOutput();
    FBuffer.append(text);
    FBuffer.append("\r\n");
    if (FBuffer.size() >= kBufferSize) WriteOut();
}

bool TTextFile::Eof() {
    CheckInput();
    const int c = Peek();
    return c == -1 || c == kEndOfText;
}

bool TTextFile::Eoln() {
    CheckInput();
    const int c = Peek();
    return c == -1 || c == '\r' || c == kEndOfText;
}

bool TTextFile::SeekEof() {
    CheckInput();
    for (int c = Peek();; c = Peek()) {
        if (c == -1 || c == kEndOfText) return true;
        // CR and LF are below the space, so blank lines are skipped along with blanks.
        if (c > ' ') return false;
        Take();
    }
}

bool TTextFile::SeekEoln() {
    CheckInput();
    for (int c = Peek();; c = Peek()) {
        // CR has to be tested before the comparison with the space, which would skip it.
        if (c == -1 || c == kEndOfText || c == '\r') return true;
        if (c > ' ') return false;
        Take();
    }
}

TUntypedFile::~TUntypedFile() { Close(); }

void TUntypedFile::Assign(const std::string& name) {
    Close();
    FName = name;
}

void TUntypedFile::Open(THandle handle) {
    Close();
    FHandle = handle;
}

void TUntypedFile::Reset() { Open(OpenExisting(FName, fmOpenReadWrite)); }

void TUntypedFile::Rewrite() { Open(CreateEmpty(FName, fmOpenReadWrite)); }

void TUntypedFile::Close() {
    // A handle of -1 means nothing is open, which lets Assign, Open and the destructor call this
    // unconditionally.
    if (FHandle == -1) return;
    platform::FileHandle::Close(FHandle);
    FHandle = -1;
}
