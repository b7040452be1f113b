#pragma once
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/base/Exception.h"

// A file that cannot be opened or read; the message names the file and the system's reason.
class EFileNotFound : public Exception {
public:
    using Exception::Exception;
};

// Raised while a grep reads when its cancel flag has been set.
class EGrepCancel : public Exception {
public:
    EGrepCancel() : Exception("CancelRequest") {}
};

// The memory a TTxtFile reads into, kept by its owner from file to file: a grep over a tree
// allocates it once, and it grows only to the longest stretch one file needs.
struct TTxtBuffer {
    std::unique_ptr<char[]> Data;
    std::size_t Capacity = 0;
};

// Reads a text file in blocks of 102400 bytes into one buffer, as line-structured Shift-JIS text:
// a lone CR becomes LF and CR LF stays (readers take it as one LF), a NUL byte becomes a space,
// the buffer begins with an LF
// (so the first line has a line head before it) and the file's last line always ends with an LF.
// After each block the host's pending messages run and the cancel flag is checked.
class TTxtFile {
public:
    static constexpr std::size_t kBlockSize = 102400;

    // Raises EFileNotFound when the file cannot be opened. The text is read into `buffer`.
    TTxtFile(const std::string& fileName, TTxtBuffer& buffer, const bool& cancel, std::function<void()> processMessages);
    TTxtFile(const TTxtFile&) = delete;
    TTxtFile& operator=(const TTxtFile&) = delete;
    ~TTxtFile();

    // Appends the next block to the buffer; false when the file has nothing more. Raises
    // EGrepCancel when the cancel flag is found set, EFileNotFound when reading fails.
    bool BuffRead();

    // The text read and not yet discarded; valid until the next BuffRead or Discard.
    std::string_view Buffer() const { return {FBuffer.Data.get() + FStart, FSize}; }
    // True once the last block has been read: the buffer holds the rest of the file.
    bool AtEnd() const { return FAtEnd; }
    // Drops the first `count` bytes of the buffer, which hold `lineEnds` LFs; offsets into it move
    // down by `count`.
    void Discard(std::size_t count, std::size_t lineEnds);
    // How many LFs the buffer holds, counted as it was read.
    std::size_t LineEnds() const { return FLineEnds; }
    // How many bytes have been dropped so far: the buffer's place in the whole text, which tells
    // a refilled buffer from the one before it even where both have the same size.
    std::size_t Discarded() const { return FDiscarded; }

    // Runs the host's pending messages, then raises EGrepCancel when the cancel flag is set.
    void CheckCancel() const;

private:
    // The kernel copies a block fastest to a page-aligned address; the kept bytes are placed so
    // that each read lands on one (a full block is a whole number of pages).
    static constexpr std::size_t kReadAlignment = 4096;
    static constexpr std::size_t kKeptLineRoom = 16384;
    std::size_t AlignedStart(const char* data, std::size_t kept) const;

    std::size_t Normalize(std::size_t from);
    void Reserve(std::size_t size);
    void Append(char byte);
    char* Data() const { return FBuffer.Data.get() + FStart; }

    std::string FFileName;
    std::FILE* FFile = nullptr;
    // The buffer is filled by the reads themselves: nothing is written to it first, which would
    // be one more pass over every byte of the file.
    TTxtBuffer& FBuffer;
    std::size_t FStart = 0;  // where in FBuffer the text begins
    std::size_t FSize = 0;
    bool FAtEnd = false;
    std::size_t FDiscarded = 0;
    std::size_t FLineEnds = 0;
    const bool& FCancel;
    std::function<void()> FProcessMessages;
};
