/*
 * Looks at and cuts byte strings by whole characters of the double-byte code page. Character
 * boundaries come from walking the text from its first byte. The copy and delete functions share
 * one path: AdjustRange limits the range and moves its ends, then CopyRange or DeleteRange applies
 * it, and the two TEdge arguments are what sets the plain, E and W forms apart. Copying writes the
 * adjusted range back into the caller's index and count, while deleting takes them by value and
 * answers a byte count.
 */
#include "editor/DbcsStrings.h"

#include <algorithm>
#include <cstdint>

#include "framework/core/StringRoutines.h"
#include "framework/platform/CodePage.h"

namespace {

// The cast matters where char is signed: a byte above 127 would otherwise be negative.
bool IsLead(char c) { return platform::IsLeadByte(static_cast<unsigned char>(c)); }

// The 0-based start of the character that holds byte `pos` (pos may be the length).
int CharStart(std::string_view s, int pos) {
    // The walk starts at the first byte because a byte alone does not tell whether it is a lead or
    // a second byte. The cost grows with pos.
    int start = 0;
    for (int next = 0; next <= pos && next < static_cast<int>(s.size());) {
        start = next;
        next += static_cast<int>(AnsiCharLength(s, static_cast<size_t>(next)));
    }
    return start;
}

// The 1-based byte begins a character of two bytes (a lead byte with its second byte).
bool BeginsPair(std::string_view s, int index) {
    // Unlike IsDBCS1 this is false for a lone lead byte, which has no second byte to drop or take
    // in. Index 0, the end of an empty range, is answered with false.
    return index >= 1 && index <= static_cast<int>(s.size()) && CharStart(s, index - 1) == index - 1 &&
           AnsiCharLength(s, static_cast<size_t>(index - 1)) == 2;
}

enum class TEdge { Narrow, Extend };

struct TByteRange {
    int Index;
    int Count;
};

// The range [index, index + count - 1] limited to the text and then moved to character
// boundaries: at the start a second byte is dropped (Narrow) or its first byte taken in (Extend);
// at the end a first byte is dropped or its second byte taken in. False when the range lies
// wholly outside the text.
bool AdjustRange(std::string_view s, int& index, int& count, TEdge start, TEdge end, TByteRange& range) {
    const int length = static_cast<int>(s.size());
    // The caller's index and count may be anything a script passes: the end is figured in 64 bits.
    const std::int64_t lastByte = std::int64_t{index} + count - 1;
    // Index -2 with count 3 ends at byte 0 and is refused; index 0 with count 3 is accepted and
    // becomes bytes 1 to 2.
    if ((index <= 0 && lastByte <= 0) || (index > length && lastByte > length)) return false;
    int first = std::max(index, 1);
    int last = static_cast<int>(std::clamp<std::int64_t>(lastByte, 0, length));
    // Take a text of "a", one pair and "b", 4 bytes, with index 3 and count 2. Narrow moves the
    // start to 4 and leaves 1 byte; Extend moves it to 2 and gives 3 bytes.
    if (IsDBCS2(s, first)) first += start == TEdge::Narrow ? 1 : -1;
    if (BeginsPair(s, last)) last += end == TEdge::Narrow ? -1 : 1;
    index = first;
    // Narrowing can push the end before the start, as when one byte is asked for in the middle of
    // a pair, so the count is held at 0.
    count = std::max(0, last - first + 1);
    range = {first, count};
    return true;
}

std::string CopyRange(std::string_view s, int& index, int& count, TEdge start, TEdge end) {
    TByteRange range;
    if (!AdjustRange(s, index, count, start, end, range)) return {};
    return std::string(s.substr(static_cast<size_t>(range.Index - 1), static_cast<size_t>(range.Count)));
}

int DeleteRange(std::string& s, int index, int count, TEdge start, TEdge end) {
    TByteRange range;
    // A refused range leaves the string untouched and counts as 0 bytes deleted.
    if (!AdjustRange(s, index, count, start, end, range)) return 0;
    s.erase(static_cast<size_t>(range.Index - 1), static_cast<size_t>(range.Count));
    return range.Count;
}

// Both bytes must match, since 0x40 alone is "@". Callers pass a position on a character boundary.
bool IsFullWidthSpace(std::string_view s, size_t pos) {
    return pos + 1 < s.size() && s[pos] == '\x81' && s[pos + 1] == '\x40';
}

}  // namespace

bool IsDBCS1(std::string_view s, int index) {
    if (index < 1 || index > static_cast<int>(s.size())) return false;
    return CharStart(s, index - 1) == index - 1 && IsLead(s[static_cast<size_t>(index - 1)]);
}

bool IsDBCS2(std::string_view s, int index) {
    const int length = static_cast<int>(s.size());
    if (index < 2 || index > length + 1) return false;
    // There is no byte here to look at, so the answer depends on whether the last byte is a lead
    // byte standing alone.
    if (index == length + 1) return IsDBCS1(s, length);
    return CharStart(s, index - 1) != index - 1;
}

char IndexChar(std::string_view s, int index) {
    if (index < 1 || index > static_cast<int>(s.size())) return '\0';
    return s[static_cast<size_t>(index - 1)];
}

int IncludeCharCount(std::string_view s, char c, int n) {
    // A negative n counts nothing and one past the end counts the whole text. Bytes are compared
    // singly, so second bytes equal to c count too.
    const int limit = std::clamp(n, 0, static_cast<int>(s.size()));
    return static_cast<int>(std::count(s.begin(), s.begin() + limit, c));
}

bool IsInclude(std::string_view sub, std::string_view s) {
    if (sub.empty() || sub.size() > s.size()) return false;
    // Stepping by characters keeps sub from matching at the second byte of a pair.
    for (size_t pos = 0; pos + sub.size() <= s.size(); pos += AnsiCharLength(s, pos))
        if (s.compare(pos, sub.size(), sub) == 0) return true;
    return false;
}

std::string AnsiCopy(std::string_view s, int& index, int& count) {
    return CopyRange(s, index, count, TEdge::Narrow, TEdge::Narrow);
}
std::string AnsiCopyE(std::string_view s, int& index, int& count) {
    return CopyRange(s, index, count, TEdge::Narrow, TEdge::Extend);
}
std::string AnsiCopyW(std::string_view s, int& index, int& count) {
    return CopyRange(s, index, count, TEdge::Extend, TEdge::Extend);
}

int AnsiDelete(std::string& s, int index, int count) { return DeleteRange(s, index, count, TEdge::Narrow, TEdge::Narrow); }
int AnsiDeleteE(std::string& s, int index, int count) { return DeleteRange(s, index, count, TEdge::Narrow, TEdge::Extend); }
int AnsiDeleteW(std::string& s, int index, int count) { return DeleteRange(s, index, count, TEdge::Extend, TEdge::Extend); }

int TopSpace(std::string_view s) {
    if (s.empty()) return -1;
    int width = 0;
    for (size_t pos = 0; pos < s.size();) {
        if (s[pos] == ' ') {
            width += 1;
            pos += 1;
        } else if (IsFullWidthSpace(s, pos)) {
            width += 2;
            pos += 2;
        } else {
            break;
        }
    }
    // Two spaces and a full-width space give 4. A tab ends the count, and a text without leading
    // blanks gives 0, apart from the -1 of an empty one.
    return width;
}

std::string TrimLeftDBCS(std::string_view s) {
    size_t pos = 0;
    while (pos < s.size()) {
        if (static_cast<unsigned char>(s[pos]) <= ' ') pos += 1;
        else if (IsFullWidthSpace(s, pos)) pos += 2;
        else break;
    }
    return std::string(s.substr(pos));
}

std::string TabbedTrimRight(std::string_view s) {
    size_t end = s.size();
    while (end > 0 && static_cast<unsigned char>(s[end - 1]) <= ' ' && s[end - 1] != '\t') --end;
    return std::string(s.substr(0, end));
}

std::string CharSetToStr(const TCharSet& set) {
    std::string s;
    // The counter is wider than a byte so that it can reach 256 and end the loop. Byte 0 is
    // appended like the others.
    for (size_t c = 0; c < set.size(); ++c)
        if (set[c]) s += static_cast<char>(c);
    return s;
}

TCharSet StrToCharSet(std::string_view s) {
    TCharSet set;
    // Lone lead bytes are skipped as well, so a set holding lead byte values does not survive
    // CharSetToStr followed by StrToCharSet.
    for (size_t pos = 0; pos < s.size(); pos += AnsiCharLength(s, pos))
        if (!IsLead(s[pos])) set.set(static_cast<unsigned char>(s[pos]));
    return set;
}
