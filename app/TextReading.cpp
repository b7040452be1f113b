/*
 * Brings text to CR+LF line ends, either as a copy or within the string's own buffer, and finds
 * the first line end in a file's bytes. ReadAsLinesInPlace and RestoreLineEnds are a pair: the
 * second needs the TLineEnds the first filled in, and a text still in its CR+LF form.
 */
#include "app/TextReading.h"

#include "framework/core/LineBreakScan.h"
#include "framework/core/LineBreakWidening.h"
#include "textlib/codes/CodeNumbers.h"
#include "textlib/codes/ReturnCode.h"

std::string ReadAsLines(std::string_view bytes, bool* cut) {
    const char* p = bytes.data();
    const char* const end = textscan::FindByte(p, p + bytes.size(), '\0');
    if (end != p + bytes.size() && cut) *cut = true;
    std::string text;
    text.reserve(static_cast<std::size_t>(end - p) + static_cast<std::size_t>(end - p) / 16 + 2);
    const char* line = p;
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        // Most bytes are above CR: one comparison passes them.
        if (c > '\r' || (c != '\r' && c != '\n')) {
            ++p;
            continue;
        }
        text.append(line, static_cast<std::size_t>(p - line));
        text += "\r\n";
        p += c == '\r' && p + 1 < end && p[1] == '\n' ? 2 : 1;
        line = p;
    }
    if (line < end) {
        text.append(line, static_cast<std::size_t>(end - line));
        text += "\r\n";
    }
    return text;
}

namespace {

// The one kind of line end of a text, 0 when it has none and '?' when it has several.
char LineEndKind(const textscan::TLineBreakCounts& ends) {
    if (ends.CR == 0) return ends.LF == 0 ? 0 : '\n';
    if (ends.LF == 0) return '\r';
    // The counts of CR and LF include those in pairs. "\r\n\n\r" has two of each but one pair, so
    // it is mixed.
    return ends.CR == ends.LF && ends.CRLF == ends.CR ? 'B' : '?';
}

}  // namespace

bool ReadAsLinesInPlace(std::string& text, TLineEnds& ends) {
    const char* const end = text.data() + text.size();
    if (text.empty() || textscan::FindByte(text.data(), end, '\0') != end) return false;
    const textscan::TLineBreakCounts counts = textscan::CountLineBreaks(text);
    const char kind = LineEndKind(counts);
    if (kind == '?') return false;
    const bool endedWithBreak = text.back() == '\r' || text.back() == '\n';
    const std::size_t single = kind == '\r' ? counts.CR : kind == '\n' ? counts.LF : 0;
    // A lone break gains one byte and a missing final one adds two: "a\nb" needs 3 + 1 + 2 = 6.
    const std::size_t grown = text.size() + single + (endedWithBreak ? 0 : 2);
    // Refusing before anything is written leaves both arguments as they were.
    if (grown > text.capacity()) return false;
    ends = {kind, endedWithBreak};
    const std::size_t length = text.size();
    text.resize(grown);
    // The last two bytes lie beyond the length + single bytes that the widening fills, so they can
    // be written first.
    if (!endedWithBreak) {
        text[grown - 2] = '\r';
        text[grown - 1] = '\n';
    }
    if (single != 0) textscan::WidenLoneBreaks(text.data(), length, length + single, kind);
    return true;
}

void RestoreLineEnds(std::string& text, const TLineEnds& ends) {
    // The added CR+LF must go before the loop, which would otherwise turn it into a break the text
    // did not have.
    if (!ends.EndedWithBreak) text.resize(text.size() - 2);
    if (ends.Kind != '\r' && ends.Kind != '\n') return;
    std::size_t to = 0;
    // The write position never passes the read position, so no unread byte is overwritten.
    for (std::size_t from = 0; from < text.size(); ++from) {
        if (text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n') {
            text[to++] = ends.Kind;
            ++from;
        } else {
            text[to++] = text[from];
        }
    }
    text.resize(to);
}

int DetectLineCode(std::string_view fileBytes, int charCode) {
    if (charCode != codes::CODE_UTF16LE && charCode != codes::CODE_UTF16BE) return codes::ReturnCodeCheck(fileBytes);
    // Offset of a unit's low byte; i + 1 - low is then its high byte, which must be zero for a
    // line end.
    const std::size_t low = charCode == codes::CODE_UTF16LE ? 0 : 1;
    for (std::size_t i = 0; i + 1 < fileBytes.size(); i += 2) {
        if (fileBytes[i + 1 - low] != 0) continue;
        const char unit = fileBytes[i + low];
        if (unit == '\n') return codes::RC_LF;
        if (unit != '\r') continue;
        const bool lf = i + 3 < fileBytes.size() && fileBytes[i + 2 + low] == '\n' && fileBytes[i + 3 - low] == 0;
        return lf ? codes::RC_CRLF : codes::RC_CR;
    }
    return codes::RC_NONE;
}
