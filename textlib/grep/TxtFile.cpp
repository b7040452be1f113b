#include "textlib/grep/TxtFile.h"

#include <cerrno>
#include <cstring>

TTxtFile::TTxtFile(const std::string& fileName, const bool& cancel, std::function<void()> processMessages)
    : FFileName(fileName), FCancel(cancel), FProcessMessages(std::move(processMessages)) {
    FFile = std::fopen(fileName.c_str(), "rb");
    if (!FFile) throw EFileNotFound(fileName + ": " + std::strerror(errno));
    FBuffer = "\n";
    FBlock.resize(kBlockSize);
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
    const std::size_t count = std::fread(FBlock.data(), 1, kBlockSize, FFile);
    if (count < kBlockSize) {
        if (std::ferror(FFile)) throw EFileNotFound(FFileName + ": " + std::strerror(errno));
        FAtEnd = true;
    }
    Append(FBlock.data(), count);
    if (FAtEnd) {
        if (FPendingCR) FBuffer += '\n';
        FPendingCR = false;
        if (FBuffer.empty() || FBuffer.back() != '\n') FBuffer += '\n';  // so "$" matches on a last line without a line end
    }
    if (FBuffer.size() == before) return false;
    CheckCancel();
    return true;
}

// A CR is held back until the next byte shows whether it begins CR LF, which may lie in the next block.
void TTxtFile::Append(const char* bytes, std::size_t count) {
    std::size_t at = FBuffer.size();
    FBuffer.resize(at + count + 1);
    char* out = FBuffer.data();
    for (std::size_t i = 0; i < count; ++i) {
        const char b = bytes[i];
        if (FPendingCR) {
            FPendingCR = false;
            out[at++] = '\n';
            if (b == '\n') continue;
        }
        if (b == '\r') FPendingCR = true;
        else out[at++] = b == '\0' ? ' ' : b;
    }
    FBuffer.resize(at);
}
