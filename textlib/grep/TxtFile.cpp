#include "textlib/grep/TxtFile.h"

#include <cerrno>
#include <cstring>

#include "textlib/grep/ByteScan.h"

TTxtFile::TTxtFile(const std::string& fileName, const bool& cancel, std::function<void()> processMessages)
    : FFileName(fileName), FCancel(cancel), FProcessMessages(std::move(processMessages)) {
    FFile = std::fopen(fileName.c_str(), "rb");
    if (!FFile) throw EFileNotFound(fileName + ": " + std::strerror(errno));
    FBuffer.assign(1, '\n');
}

TTxtFile::~TTxtFile() {
    if (FFile) std::fclose(FFile);
}

void TTxtFile::CheckCancel() const {
    if (FProcessMessages) FProcessMessages();
    if (FCancel) throw EGrepCancel();
}

bool TTxtFile::BuffRead() {
    if (FAtEnd) return false;
    const std::size_t before = FBuffer.size();
    FBuffer.resize(before + kBlockSize);
    const std::size_t count = std::fread(FBuffer.data() + before, 1, kBlockSize, FFile);
    FBuffer.resize(before + count);
    if (count < kBlockSize) {
        if (std::ferror(FFile)) throw EFileNotFound(FFileName + ": " + std::strerror(errno));
        FAtEnd = true;
    }
    Normalize(before);
    if (FAtEnd && FBuffer.back() != '\n')
        FBuffer += '\n';  // so "$" matches on a last line without a line end
    if (FBuffer.size() == before) return false;
    CheckCancel();
    return true;
}

// Rewrites the bytes from `from` on in place: NUL becomes a space and a CR without an LF after it
// becomes LF. CR LF stays as it is (the readers take it as one LF) so nothing has to move. A CR
// that ends the buffer waits for the next block, or the end of the file, to show which it is.
void TTxtFile::Normalize(std::size_t from) {
    char* const data = FBuffer.data();
    const std::size_t size = FBuffer.size();
    ForEachNulOrLoneCR(data + (from > 0 && data[from - 1] == '\r' ? from - 1 : from), data + size, [&](char* p) {
        const std::size_t at = p - data;
        if (*p == '\0') *p = ' ';
        else if (at + 1 < size ? data[at + 1] != '\n' : FAtEnd) *p = '\n';
    });
}
