#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/platform/FileHandle.h"

// A text file of the run-time library: a name, a mode and a buffer over the platform's file
// handle. Lines end with CR LF when written; reading takes CR, LF or CR LF as a line end and byte
// 26 as the end of the text. Every failure raises EInOutError with the system's code (or the
// run-time library's 103 "file not open", 104 "not open for input", 105 "not open for output")
// and leaves the file as it was.
class TTextFile {
public:
    enum class TMode { Closed, Input, Output };

    TTextFile() = default;
    ~TTextFile();  // writes out what is buffered and closes, failing silently
    TTextFile(const TTextFile&) = delete;
    TTextFile& operator=(const TTextFile&) = delete;

    // Names the file; the file must be closed.
    void Assign(const std::string& name);
    const std::string& Name() const { return FName; }
    TMode Mode() const { return FMode; }

    void Reset();    // opens for reading from the start
    void Rewrite();  // creates or empties the file and opens it for writing
    void Append();   // opens for writing at the end
    void Flush();    // writes the buffer out
    void Close();

    // The text up to the next line end or the end of the text; the line end stays unread.
    std::string ReadLine();
    // Reads past the next line end.
    void SkipLine();
    void Write(std::string_view text);
    void WriteLine(std::string_view text);

    bool Eof();       // at the end, or before byte 26
    bool Eoln();      // at the end, or before 13 or 26
    bool SeekEof();   // skips bytes 0 to 32 first
    bool SeekEoln();  // skips bytes 0 to 32 other than 13 first

private:
    static constexpr std::size_t kBufferSize = 4096;
    // The next byte without reading it; -1 at the end of the file.
    int Peek();
    void Take() { ++FReadAt; }
    void CheckInput() const;
    void CheckOutput() const;
    // Opens a handle, closing the one held only once the new one is there.
    void Open(platform::FileHandle::THandle handle, TMode mode);
    void WriteOut();

    std::string FName;
    TMode FMode = TMode::Closed;
    platform::FileHandle::THandle FHandle = -1;
    std::string FBuffer;
    std::size_t FReadAt = 0;
};

// An untyped file of record size 128: named, opened, created and closed only.
class TUntypedFile {
public:
    static constexpr int kRecordSize = 128;
    TUntypedFile() = default;
    ~TUntypedFile();
    TUntypedFile(const TUntypedFile&) = delete;
    TUntypedFile& operator=(const TUntypedFile&) = delete;

    void Assign(const std::string& name);
    const std::string& Name() const { return FName; }
    bool IsOpen() const { return FHandle != -1; }
    void Reset();    // opens for reading and writing
    void Rewrite();  // creates or empties it
    void Close();

private:
    void Open(platform::FileHandle::THandle handle);
    std::string FName;
    platform::FileHandle::THandle FHandle = -1;
};
