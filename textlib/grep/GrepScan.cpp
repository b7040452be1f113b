#include "textlib/grep/GrepScan.h"

#include "framework/core/LineBreakScan.h"
#include "textlib/grep/ByteScan.h"

void GrepScan::EnsureTwoBytes(std::size_t offset) {
    while (offset + 1 >= Buffer().size()) {
        if (!FFile.BuffRead()) break;
    }
}

bool GrepScan::ReadCharChecked(std::size_t& offset, WChar& c) {
    // Only a CR or a lead byte is read with the byte after it: for any other, reading on at the
    // buffer's end would keep the whole buffer and grow it by a block.
    if (offset < Buffer().size()) {
        const auto byte = static_cast<unsigned char>(Buffer()[offset]);
        if (byte != '\r' && !FLeadBytes[byte]) {
            c = byte;
            offset += 1;
            return true;
        }
    }
    EnsureTwoBytes(offset);
    const std::string_view buffer = Buffer();
    if (offset >= buffer.size()) return false;
    const auto lead = static_cast<unsigned char>(buffer[offset]);
    const char next = offset + 1 < buffer.size() ? buffer[offset + 1] : '\n';
    if (lead == '\r' && next == '\n') {
        c = '\n';
        offset += 2;
    } else if (FLeadBytes[lead] && next != '\n' && next != '\r') {
        c = static_cast<WChar>(lead << 8 | static_cast<unsigned char>(next));
        offset += 2;
    } else {
        c = lead;
        offset += 1;
    }
    return true;
}

// Bytes in the lead-byte ranges may be lead or trail bytes; any other byte ends a character. So
// the run of lead-range bytes before `offset` pairs up from its start, and its length tells
// whether `offset` begins a character. An LF always does; the CR of CR LF is read with its LF,
// which is where that character (and the next line) begins.
bool GrepScan::IsCharStart(std::size_t offset) {
    if (Buffer()[offset] == '\r') {
        EnsureTwoBytes(offset);
        if (offset + 1 < Buffer().size() && Buffer()[offset + 1] == '\n') return false;
    }
    const std::string_view buffer = Buffer();
    if (buffer[offset] == '\n' || buffer[offset] == '\r') {
        FKnownStart = offset;
        return true;
    }
    std::size_t runStart = offset;
    while (runStart > FKnownStart && FLeadBytes[static_cast<unsigned char>(buffer[runStart - 1])])
        --runStart;
    const bool start = (offset - runStart) % 2 == 0;
    FKnownStart = start ? offset : offset + 1;
    return start;
}

void GrepScan::AdvanceLinesTo(std::size_t limit) {
    if (limit <= FLineHead) return;
    const char* const data = Buffer().data();
    const char* const lf = FindLastByte(data + FLineHead + 1, data + limit + 1, '\n');
    if (lf) FLineHead = lf - data;
}

int GrepScan::LineNo() {
    if (FNumbered < FLineHead) {
        const char* const data = Buffer().data();
        const std::size_t lines = CountByte(data + FNumbered + 1, data + FLineHead + 1, '\n');
        FNumbered = FLineHead;
        FNumberedLineNo += static_cast<int>(lines);
        FNumberedLineEnds += lines;
    }
    return FNumberedLineNo;
}

// Passes the lines before the search point, drops them from the buffer and reads the next block.
bool GrepScan::ReadMore() {
    if (FScan > FLineHead + 1) AdvanceLinesTo(FScan - 1);
    DropPassedLines();
    return FFile.BuffRead();
}

// The reader counted the buffer's LFs as it read them: the lines dropped are numbered from that
// total less the LFs after the line head, which lies near the end.
std::size_t GrepScan::DropPassedLines() {
    if (FNumbered < FLineHead) {
        const char* const data = Buffer().data();
        const std::size_t headLineEnds = FFile.LineEnds() - CountByte(data + FLineHead + 1, data + Buffer().size(), '\n');
        FNumberedLineNo += static_cast<int>(headLineEnds - FNumberedLineEnds);
        FNumbered = FLineHead;
        FNumberedLineEnds = headLineEnds;
    }
    FKnownStart = std::max(FKnownStart, FLineHead);
    FScan = std::max(FScan, FLineHead);
    const std::size_t dropped = FLineHead;
    FFile.Discard(dropped, FNumberedLineEnds - 1);
    FNumbered = 0;
    FNumberedLineEnds = 1;
    FScan -= dropped;
    FKnownStart -= dropped;
    FLineHead = 0;
    return dropped;
}

std::size_t GrepScan::FindLineEnd() {
    std::size_t from = FLineHead + 1;
    for (;;) {
        const std::string_view buffer = Buffer();
        if (from < buffer.size()) {
            const char* const end = buffer.data() + buffer.size();
            const char* const lf = textscan::FindByte(buffer.data() + from, end, '\n');
            if (lf != end) return static_cast<std::size_t>(lf - buffer.data());
        }
        from = StableEnd();
        // Only this line is still wanted: kept whole, every line that runs past a block's end
        // would grow the buffer by a block, into memory never touched before.
        if (FLineHead > 0) from -= DropPassedLines();
        if (!FFile.BuffRead()) return npos;
    }
}
