/*
 * Supplies the character rules for code page 932 text and the folding, comparing, searching and
 * quoting built on them. AnsiCharLength decides where characters begin, and the Ansi routines walk
 * from the start of the text by its answers, because a byte taken alone doesn't show whether it is
 * a trail byte. The results are new strings; only AnsiExtractQuotedStr changes its argument, by
 * moving the caller's view forward.
 */
#include "framework/core/StringRoutines.h"

#include "framework/platform/CodePage.h"

namespace {

char FoldToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char FoldToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

template <typename Fold>
std::string FoldAnsi(std::string_view text, Fold fold) {
    std::string result(text);
    for (size_t i = 0; i < result.size();) {
        const size_t length = AnsiCharLength(result, i);
        // A double-byte character such as 0x83 0x61 keeps its second byte, though that byte alone
        // would be the letter "a".
        if (length == 1) result[i] = fold(result[i]);
        i += length;
    }
    return result;
}

// The bytes of a text with every single-byte character folded; trail bytes pass unchanged.
template <typename Fold>
class FoldedBytes {
public:
    // Keeps only a view, so the text must outlive this object.
    FoldedBytes(std::string_view text, Fold fold) : FText(text), FFold(fold) {}
    bool AtEnd() const { return FPos >= FText.size(); }
    // Must not be called at the end. The character length is asked only at a character start;
    // after a lead byte FTrailLeft lets the next byte through unfolded.
    unsigned char Next() {
        char c = FText[FPos];
        if (FTrailLeft > 0) {
            --FTrailLeft;
        } else if (AnsiCharLength(FText, FPos) == 2) {
            FTrailLeft = 1;
        } else {
            c = FFold(c);
        }
        ++FPos;
        return static_cast<unsigned char>(c);
    }

private:
    std::string_view FText;
    Fold FFold;
    size_t FPos = 0;
    int FTrailLeft = 0;
};

// Orders the folded byte sequences by unsigned byte value, which is a total order.
template <typename Fold>
int CompareAnsi(std::string_view a, std::string_view b, Fold fold) {
    // Both sides are folded as they are read, so no copies are made and the work stops at the
    // first difference.
    FoldedBytes<Fold> x(a, fold), y(b, fold);
    while (!x.AtEnd() && !y.AtEnd()) {
        const unsigned char p = x.Next(), q = y.Next();
        if (p != q) return p < q ? -1 : 1;
    }
    // When one text is the beginning of the other, the shorter sorts first.
    if (x.AtEnd() && y.AtEnd()) return 0;
    return x.AtEnd() ? -1 : 1;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

size_t AnsiCharLength(std::string_view text, size_t pos) {
    // The first test also covers a lead byte cut off at the end, and keeps the read of the next
    // byte inside the text.
    if (pos + 1 >= text.size() || !platform::IsLeadByte(static_cast<unsigned char>(text[pos]))) return 1;
    const unsigned char next = static_cast<unsigned char>(text[pos + 1]);
    return (next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFC) ? 2 : 1;
}

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

std::string TrimLeft(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    return std::string(text.substr(start));
}

// Going backwards byte by byte can't split a character, because trail bytes start at 0x40, above
// the blank.
std::string TrimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) --end;
    return std::string(text.substr(0, end));
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = FoldToUpper(c);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = FoldToLower(c);
    return result;
}

std::string AnsiUpperCase(std::string_view text) { return FoldAnsi(text, FoldToUpper); }
std::string AnsiLowerCase(std::string_view text) { return FoldAnsi(text, FoldToLower); }

// Folding to lower case puts "_" (0x5F) before the letters; sorted lists depend on this order.
int AnsiCompareText(std::string_view a, std::string_view b) { return CompareAnsi(a, b, FoldToLower); }
int AnsiCompareStr(std::string_view a, std::string_view b) {
    return CompareAnsi(a, b, [](char c) { return c; });
}
bool SameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

// An empty `sub` is never found. In "a=b" the "=" is at offset 1, so the answer is 2.
int AnsiPos(std::string_view sub, std::string_view text) {
    if (sub.empty() || sub.size() > text.size()) return 0;
    for (size_t i = 0; i + sub.size() <= text.size(); i += AnsiCharLength(text, i))
        if (text.compare(i, sub.size(), sub) == 0) return static_cast<int>(i) + 1;
    return 0;
}

std::string QuotedStr(std::string_view text) { return AnsiQuotedStr(text, '\''); }

// With a single quote as the mark, it's becomes 'it''s'.
std::string AnsiQuotedStr(std::string_view text, char quote) {
    std::string result(1, quote);
    for (size_t i = 0; i < text.size();) {
        const size_t length = AnsiCharLength(text, i);
        if (length == 1 && text[i] == quote) result += quote;
        result.append(text.substr(i, length));
        i += length;
    }
    result += quote;
    return result;
}

// From "a""b",c with the double quote as the mark, this gives a"b and leaves ,c in the view: the
// pair inside counts as one quote, and the quote before the comma closes the text.
std::string AnsiExtractQuotedStr(std::string_view& text, char quote) {
    if (text.empty() || text[0] != quote) return std::string();
    std::string result;
    size_t i = 1;
    while (i < text.size()) {
        const size_t length = AnsiCharLength(text, i);
        if (length == 1 && text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                result += quote;
                i += 2;
                continue;
            }
            // The closing quote is stepped over too, so it is gone from the view.
            ++i;
            break;
        }
        result.append(text.substr(i, length));
        i += length;
    }
    text.remove_prefix(i);
    return result;
}
