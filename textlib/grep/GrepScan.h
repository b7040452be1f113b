#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "textlib/grep/LineInfo.h"
#include "textlib/grep/TxtFile.h"
#include "textlib/grep/WChar.h"

// Finds, line by line in file order, the lines of a TTxtFile where a match starts. Every character
// position is a possible start; the LF before a line counts as a position of that line, so a
// match beginning with the line-head code belongs to the line after it. After a line is reported
// the search goes on at its end, so each line is reported once.
//
// A searcher supplies two steps: where the next possible start lies (a cheap byte test) and
// whether a match really starts at a character position (it may read on, past the line).
class GrepScan {
public:
    static constexpr std::size_t npos = std::string::npos;

    explicit GrepScan(TTxtFile& file) : FFile(file), FLeadBytes(LeadBytes()) {}

    // Reads the character at `offset` and moves past it; false when the file has ended. CR LF is
    // one LF; a lead byte and the byte after it form one character, unless that byte ends the line.
    bool ReadChar(std::size_t& offset, WChar& c) {
        const std::string_view buffer = Buffer();
        if (offset + 2 < buffer.size()) {  // the common case, away from the end of the buffer
            const auto lead = static_cast<unsigned char>(buffer[offset]);
            const char next = buffer[offset + 1];
            if (lead >= 0x20 && !FLeadBytes[lead]) {
                c = lead;
                offset += 1;
                return true;
            }
            if (FLeadBytes[lead] && next != '\n' && next != '\r') {
                c = static_cast<WChar>(lead << 8 | static_cast<unsigned char>(next));
                offset += 2;
                return true;
            }
        }
        return ReadCharChecked(offset, c);
    }

    std::string_view Buffer() const { return FFile.Buffer(); }
    bool AtEnd() const { return FFile.AtEnd(); }
    std::size_t Discarded() const { return FFile.Discarded(); }

    // `find(from, resume)` gives the first offset >= from in the buffer where a match may start,
    // or npos and in `resume` the offset where the search must start again once more data has
    // come. `startsMatch(offset)` tells whether a match starts at that character position.
    // `report(lineInfo)` receives each line.
    template <class Find, class StartsMatch, class Report>
    void Run(Find find, StartsMatch startsMatch, Report report);

private:
    static const std::array<bool, 256>& LeadBytes();
    // ReadChar for any position: line ends, control bytes and the end of the buffer.
    bool ReadCharChecked(std::size_t& offset, WChar& c);
    bool IsCharStart(std::size_t offset);
    void EnsureTwoBytes(std::size_t offset);
    void AdvanceLinesTo(std::size_t limit);
    bool ReadMore();
    std::size_t FindLineEnd();

    TTxtFile& FFile;
    const std::array<bool, 256>& FLeadBytes;
    std::size_t FLineHead = 0;   // offset of the LF before the current line
    int FLineNo = 1;             // number of the current line
    std::size_t FKnownStart = 0; // an offset known to begin a character, <= every later candidate
    std::size_t FScan = 0;       // where the search for the next candidate begins
    RE_LineInfo_t FLine;         // the line reported, its storage kept from line to line
};

template <class Find, class StartsMatch, class Report>
void GrepScan::Run(Find find, StartsMatch startsMatch, Report report) {
    for (;;) {
        std::size_t resume = 0;
        const std::size_t candidate = find(FScan, resume);
        if (candidate == npos) {
            if (resume > FScan) FScan = std::min(resume, Buffer().size());
            if (!ReadMore()) return;
            continue;
        }
        FScan = candidate + 1;
        if (!IsCharStart(candidate) || !startsMatch(candidate)) continue;

        AdvanceLinesTo(candidate);
        const std::size_t lineEnd = FindLineEnd();
        if (lineEnd == npos) return;  // the match began at the file's last LF: no line follows
        FFile.CheckCancel();
        std::size_t textEnd = lineEnd;
        while (textEnd > FLineHead + 1 && Buffer()[textEnd - 1] == '\r') --textEnd;
        FLine.Line.assign(Buffer(), FLineHead + 1, textEnd - FLineHead - 1);
        FLine.LineNo = FLineNo;
        report(FLine);
        FLineHead = FKnownStart = FScan = lineEnd;
        ++FLineNo;
    }
}
