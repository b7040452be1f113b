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

    explicit GrepScan(TTxtFile& file) : FFile(file), FLeadBytes(LeadByteTable()) {}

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
    // As Run, for a searcher that tells of a whole line at once whether a match starts in it.
    // `find` gives an offset in a line that may hold a match; `startBefore(head, candidate)` how
    // far before it, back to the line's head (the LF before it), a match may begin; and
    // `lineMatches(from, candidate, end)` gets the line's bytes up to its line end from the
    // character start at or before that point, and the candidate.
    template <class Find, class StartBefore, class LineMatches, class Report>
    void RunByLine(Find find, StartBefore startBefore, LineMatches lineMatches, Report report);

private:
    // ReadChar for any position: line ends, control bytes and the end of the buffer.
    bool ReadCharChecked(std::size_t& offset, WChar& c);
    bool IsCharStart(std::size_t offset);
    void EnsureTwoBytes(std::size_t offset);
    // Moves the line head to the last LF up to `limit`. Lines are numbered only when one is
    // reported (LineNo) or the buffer is discarded: most candidates lie in lines never reported.
    void AdvanceLinesTo(std::size_t limit);
    int LineNo();
    bool ReadMore();
    // Drops the lines before the line head from the buffer, numbered first; offsets into the
    // buffer move down by the count returned.
    std::size_t DropPassedLines();
    // The LF that ends the current line, reading on as needed (which drops the lines before it).
    std::size_t FindLineEnd();
    // The end of the bytes that stay as they are: a CR that ends the buffer becomes an LF when
    // the next block shows no LF after it, so a search must look at it again.
    std::size_t StableEnd() const {
        return Buffer().size() - (Buffer().back() == '\r' ? 1 : 0);
    }
    // Where the text of the line ending at the LF `lineEnd` ends: before its CR LF or LF.
    std::size_t TextEnd(std::size_t lineEnd) const {
        return lineEnd > FLineHead + 1 && Buffer()[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
    }
    void PassLine(std::size_t lineEnd) {
        if (FNumbered == FLineHead) {
            FNumbered = lineEnd;
            ++FNumberedLineNo;
            ++FNumberedLineEnds;
        }
        FLineHead = FKnownStart = FScan = lineEnd;
    }
    // The next candidate from `find`, reading on as it asks; false at the end of the file.
    template <class Find>
    bool NextCandidate(Find& find, std::size_t& candidate);
    template <class Report>
    void ReportLine(std::size_t lineEnd, Report& report);

    TTxtFile& FFile;
    const std::array<bool, 256>& FLeadBytes;
    std::size_t FLineHead = 0;   // offset of the LF before the current line
    std::size_t FNumbered = 0;   // offset of a line head at or before FLineHead whose line ...
    int FNumberedLineNo = 1;     // ... has this number
    std::size_t FNumberedLineEnds = 1;  // LFs in the buffer up to FNumbered, it included
    std::size_t FKnownStart = 0; // an offset known to begin a character, <= every later candidate
    std::size_t FScan = 0;       // where the search for the next candidate begins
    RE_LineInfo_t FLine;         // the line reported, its storage kept from line to line
};

template <class Find>
bool GrepScan::NextCandidate(Find& find, std::size_t& candidate) {
    for (;;) {
        std::size_t resume = 0;
        candidate = find(FScan, resume);
        if (candidate != npos) return true;
        if (resume > FScan) FScan = std::min(resume, StableEnd());
        if (!ReadMore()) return false;
    }
}

template <class Report>
void GrepScan::ReportLine(std::size_t lineEnd, Report& report) {
    FFile.CheckCancel();
    FLine.Line.assign(Buffer(), FLineHead + 1, TextEnd(lineEnd) - FLineHead - 1);
    FLine.LineNo = LineNo();
    report(FLine);
}

template <class Find, class StartsMatch, class Report>
void GrepScan::Run(Find find, StartsMatch startsMatch, Report report) {
    std::size_t candidate;
    while (NextCandidate(find, candidate)) {
        FScan = candidate + 1;
        if (!IsCharStart(candidate) || !startsMatch(candidate)) continue;
        AdvanceLinesTo(candidate);
        const std::size_t lineEnd = FindLineEnd();
        if (lineEnd == npos) return;  // the match began at the file's last LF: no line follows
        ReportLine(lineEnd, report);
        PassLine(lineEnd);
    }
}

template <class Find, class StartBefore, class LineMatches, class Report>
void GrepScan::RunByLine(Find find, StartBefore startBefore, LineMatches lineMatches, Report report) {
    std::size_t candidate;
    while (NextCandidate(find, candidate)) {
        AdvanceLinesTo(candidate);
        const std::size_t inLine = candidate - FLineHead;
        const std::size_t lineEnd = FindLineEnd();
        if (lineEnd == npos) return;  // the candidate was the file's last LF: no line follows
        candidate = FLineHead + inLine;
        const std::size_t textEnd = TextEnd(lineEnd);
        // At the line end itself a match would begin in the next line: the one after the head.
        std::size_t from = std::max(candidate, FLineHead);
        if (from < textEnd) {
            const auto* data = reinterpret_cast<const unsigned char*>(Buffer().data());
            from = startBefore(data + FLineHead, data + from) - data;
            if (from > FLineHead && !IsCharStart(from)) --from;
            if (lineMatches(data + from, data + std::max(candidate, FLineHead), data + textEnd)) ReportLine(lineEnd, report);
        }
        PassLine(lineEnd);
    }
}
