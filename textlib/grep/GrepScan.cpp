#include "textlib/grep/GrepScan.h"

#include <cstring>

#include "framework/platform/CodePage.h"

bool GrepScan::ReadChar(std::size_t& offset, WChar& c) {
    while (offset + 1 >= Buffer().size()) {
        if (!FFile.BuffRead()) break;
    }
    if (offset >= Buffer().size()) return false;
    const auto lead = static_cast<unsigned char>(Buffer()[offset]);
    if (platform::IsLeadByte(lead) && offset + 1 < Buffer().size() && Buffer()[offset + 1] != '\n') {
        c = static_cast<WChar>(lead << 8 | static_cast<unsigned char>(Buffer()[offset + 1]));
        offset += 2;
    } else {
        c = lead;
        offset += 1;
    }
    return true;
}

// Bytes in the lead-byte ranges may be lead or trail bytes; any other byte ends a character. So
// the run of lead-range bytes before `offset` pairs up from its start, and its length tells
// whether `offset` begins a character. An LF always does.
bool GrepScan::IsCharStart(std::size_t offset) {
    const std::string& buffer = Buffer();
    if (buffer[offset] == '\n') {
        FKnownStart = offset;
        return true;
    }
    std::size_t runStart = offset;
    while (runStart > FKnownStart && platform::IsLeadByte(static_cast<unsigned char>(buffer[runStart - 1])))
        --runStart;
    const bool start = (offset - runStart) % 2 == 0;
    FKnownStart = start ? offset : offset + 1;
    return start;
}

void GrepScan::AdvanceLinesTo(std::size_t limit) {
    const std::string& buffer = Buffer();
    while (FLineHead < limit) {
        const void* lf = std::memchr(buffer.data() + FLineHead + 1, '\n', limit - FLineHead);
        if (!lf) break;
        FLineHead = static_cast<const char*>(lf) - buffer.data();
        ++FLineNo;
    }
}

// Passes the lines before the search point, drops them from the buffer and reads the next block.
bool GrepScan::ReadMore() {
    if (FScan > 0) AdvanceLinesTo(FScan - 1);
    if (FKnownStart < FLineHead) FKnownStart = FLineHead;
    FFile.Discard(FLineHead);
    FScan -= FLineHead;
    FKnownStart -= FLineHead;
    FLineHead = 0;
    return FFile.BuffRead();
}

std::size_t GrepScan::FindLineEnd() {
    std::size_t from = FLineHead + 1;
    for (;;) {
        const std::string& buffer = Buffer();
        if (from < buffer.size()) {
            const void* lf = std::memchr(buffer.data() + from, '\n', buffer.size() - from);
            if (lf) return static_cast<const char*>(lf) - buffer.data();
        }
        from = buffer.size();
        if (!FFile.BuffRead()) return npos;
    }
}
