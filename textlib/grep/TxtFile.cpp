#include "textlib/grep/TxtFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "textlib/grep/ByteScan.h"

TTxtFile::TTxtFile(const std::string& fileName, TTxtBuffer& buffer, const bool& cancel,
                   std::function<void()> processMessages)
    : FFileName(fileName), FBuffer(buffer), FCancel(cancel), FProcessMessages(std::move(processMessages)) {
    FFile = std::fopen(fileName.c_str(), "rb");
    if (!FFile) throw EFileNotFound(fileName + ": " + std::strerror(errno));
    Reserve(1 + kBlockSize + 1);
    FStart = AlignedStart(FBuffer.Data.get(), 1);
    Append('\n');
}

TTxtFile::~TTxtFile() {
    if (FFile) std::fclose(FFile);
}

void TTxtFile::CheckCancel() const {
    if (FProcessMessages) FProcessMessages();
    if (FCancel) throw EGrepCancel();
}

std::size_t TTxtFile::AlignedStart(const char* data, std::size_t kept) const {
    const auto end = reinterpret_cast<std::uintptr_t>(data) + kept;
    return (kReadAlignment - end % kReadAlignment) % kReadAlignment;
}

void TTxtFile::Reserve(std::size_t size) {
    if (FStart + size <= FBuffer.Capacity) return;
    // Room too for the start of a line that the block before left over, wherever the alignment
    // puts it: without it, a kept line of a few hundred bytes could push the next block past the
    // end and double the buffer, into memory never touched before.
    const std::size_t capacity = std::max(size + kReadAlignment + kKeptLineRoom, FBuffer.Capacity * 2);
    std::unique_ptr<char[]> data = std::make_unique_for_overwrite<char[]>(capacity);
    const std::size_t start = AlignedStart(data.get(), FSize);
    if (FSize > 0) std::memcpy(data.get() + start, Data(), FSize);
    FBuffer.Data = std::move(data);
    FBuffer.Capacity = capacity;
    FStart = start;
}

void TTxtFile::Append(char byte) {
    Reserve(FSize + 1);
    Data()[FSize++] = byte;
    if (byte == '\n') ++FLineEnds;
}

void TTxtFile::Discard(std::size_t count, std::size_t lineEnds) {
    const std::size_t kept = FSize - count;
    const std::size_t start = AlignedStart(FBuffer.Data.get(), kept);
    std::memmove(FBuffer.Data.get() + start, Data() + count, kept);
    FStart = start;
    FSize = kept;
    FDiscarded += count;
    FLineEnds -= lineEnds;
}

bool TTxtFile::BuffRead() {
    if (FAtEnd) return false;
    const std::size_t before = FSize;
    // Room for the last line's added LF too.
    Reserve(before + kBlockSize + 1);
    const std::size_t count = std::fread(Data() + before, 1, kBlockSize, FFile);
    FSize = before + count;
    if (count < kBlockSize) {
        if (std::ferror(FFile)) throw EFileNotFound(FFileName + ": " + std::strerror(errno));
        FAtEnd = true;
    }
    FLineEnds += Normalize(before);
    if (FAtEnd && Data()[FSize - 1] != '\n')
        Append('\n');  // so "$" matches on a last line without a line end
    if (FSize == before) return false;
    CheckCancel();
    return true;
}

// Rewrites the bytes from `from` on in place: NUL becomes a space and a CR without an LF after it
// becomes LF. CR LF stays as it is (the readers take it as one LF) so nothing has to move. A CR
// that ends the buffer waits for the next block, or the end of the file, to show which it is.
// Returns how many LFs the bytes from `from` on hold now.
std::size_t TTxtFile::Normalize(std::size_t from) {
    char* const data = Data();
    const std::size_t size = FSize;
    std::size_t madeLineEnds = 0;
    const std::size_t lineEnds =
        ForEachNulOrLoneCR(data + (from > 0 && data[from - 1] == '\r' ? from - 1 : from), data + size, [&](char* p) {
            const std::size_t at = p - data;
            if (*p == '\0') {
                *p = ' ';
            } else if (at + 1 < size ? data[at + 1] != '\n' : FAtEnd) {
                *p = '\n';
                ++madeLineEnds;
            }
        });
    return lineEnds + madeLineEnds;
}
