/*
 * Compares, folds and searches byte texts, and evens out line breaks. The plain comparisons share
 * one byte loop that is handed its folding, while the Ansi ones pass their work to StringRoutines
 * and take on its rules for characters. Walks through a text advance by AnsiCharLength, which is
 * at least 1, so they come to an end and never stop on a trail byte.
 */
#include "framework/core/StringCompare.h"

#include <cstring>

#include "framework/core/StringRoutines.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

template <typename Fold>
int CompareBytes(std::string_view a, std::string_view b, Fold fold) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        // The bytes are widened as unsigned because char may be signed, and 0x83 would then sort
        // before "A" instead of after it.
        const int x = static_cast<unsigned char>(fold(a[i])), y = static_cast<unsigned char>(fold(b[i]));
        if (x != y) return x - y;
    }
    // With an equal common part the shorter text sorts first: "abc" against "abcde" gives 3 - 5 =
    // -2.
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// At most the first `maxLength` bytes of a null-terminated text.
std::string_view Prefix(const char* text, std::size_t maxLength) { return std::string_view(text, strnlen(text, maxLength)); }

}  // namespace

int CompareStr(std::string_view a, std::string_view b) { return CompareBytes(a, b, [](char c) { return c; }); }
// Folding to upper case puts "_" (0x5F) after the letters, whereas AnsiCompareText folds to lower
// case and puts it before them, so the two orders must not be mixed in one sorted table.
int CompareText(std::string_view a, std::string_view b) { return CompareBytes(a, b, UpperAscii); }

bool CompareMem(const void* a, const void* b, std::size_t length) { return length == 0 || std::memcmp(a, b, length) == 0; }

bool AnsiSameStr(std::string_view a, std::string_view b) { return AnsiCompareStr(a, b) == 0; }
bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

int AnsiStrComp(const char* a, const char* b) { return AnsiCompareStr(a, b); }
int AnsiStrIComp(const char* a, const char* b) { return AnsiCompareText(a, b); }
int AnsiStrLComp(const char* a, const char* b, std::size_t maxLength) {
    // A limit that falls inside a double-byte character leaves its lead byte at the end, where it
    // counts as a character of its own.
    return AnsiCompareStr(Prefix(a, maxLength), Prefix(b, maxLength));
}
int AnsiStrLIComp(const char* a, const char* b, std::size_t maxLength) {
    return AnsiCompareText(Prefix(a, maxLength), Prefix(b, maxLength));
}

char* AnsiStrLower(char* text) {
    const std::string folded = AnsiLowerCase(text);
    // Folding swaps one byte for one byte, so the result fits exactly and the terminator stays
    // where it was.
    std::memcpy(text, folded.data(), folded.size());
    return text;
}

char* AnsiStrUpper(char* text) {
    const std::string folded = AnsiUpperCase(text);
    std::memcpy(text, folded.data(), folded.size());
    return text;
}

const char* AnsiStrLastChar(const char* text) {
    const std::string_view view(text);
    if (view.empty()) return nullptr;
    std::size_t last = 0;
    for (std::size_t i = 0; i < view.size(); i += AnsiCharLength(view, i)) last = i;
    return text + last;
}

std::string AnsiLastChar(std::string_view text) {
    // Starting at the size makes an empty text yield the empty tail.
    std::size_t last = text.size();
    for (std::size_t i = 0; i < text.size(); i += AnsiCharLength(text, i)) last = i;
    return std::string(text.substr(last));
}

std::string AdjustLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            result += "\r\n";
            // Only two different break characters form a pair: CR LF is one break, but LF LF is
            // two and gives CR LF twice.
            const bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
            i += pair ? 2 : 1;
            continue;
        }
        const std::size_t length = AnsiCharLength(text, i);
        result.append(text.substr(i, length));
        i += length;
    }
    return result;
}

int AnsiCompareFileName(std::string_view a, std::string_view b) { return AnsiCompareText(a, b); }
std::string AnsiLowerCaseFileName(std::string_view name) { return AnsiLowerCase(name); }
std::string AnsiUpperCaseFileName(std::string_view name) { return AnsiUpperCase(name); }

const char* AnsiStrPos(const char* text, const char* sub) {
    if (!text || !sub) return nullptr;
    const int position = AnsiPos(sub, text);
    // AnsiPos counts from 1, with 0 for not found.
    return position == 0 ? nullptr : text + position - 1;
}

// The view ends before the terminator, so a search for NUL answers nullptr.
const char* AnsiStrScan(const char* text, char c) {
    const std::string_view view(text);
    for (std::size_t i = 0; i < view.size(); i += AnsiCharLength(view, i))
        if (view[i] == c && AnsiCharLength(view, i) == 1) return text + i;
    return nullptr;
}

const char* AnsiStrRScan(const char* text, char c) {
    const std::string_view view(text);
    // The walk goes forward and remembers the latest match, since a byte met from the end can't be
    // told from a trail byte.
    const char* found = nullptr;
    for (std::size_t i = 0; i < view.size(); i += AnsiCharLength(view, i))
        if (view[i] == c && AnsiCharLength(view, i) == 1) found = text + i;
    return found;
}
