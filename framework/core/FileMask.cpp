/*
 * Matches file names against wildcard masks. MatchesMask compiles the mask into a list of items,
 * turns the name into one number per character, and then walks both together, going back to the
 * latest star when a character does not fit. CharCode produces the numbers on both sides, so case
 * folding and double-byte characters are treated alike in mask and name. The mask is compiled anew
 * on each call, and a malformed one throws before the name is looked at.
 */
#include "framework/core/FileMask.h"

#include <vector>

#include "framework/core/StringRoutines.h"

namespace {

// A character as one number: a double-byte character is lead * 256 + trail, an ASCII letter
// is folded to lower case.
unsigned CharCode(std::string_view text, size_t pos, size_t length) {
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed, and
    // range comparisons would go wrong.
    const unsigned char first = static_cast<unsigned char>(text[pos]);
    // Both bytes stay as they are, since a trail byte can have the value of an ASCII letter
    // without being one.
    if (length == 2) return first * 256u + static_cast<unsigned char>(text[pos + 1]);
    return first >= 'A' && first <= 'Z' ? first + 32u : first;
}

struct Range {
    unsigned Low, High;
};

// One element of a compiled mask.
struct MaskItem {
    enum class Kind { Literal, AnyChar, AnyRun, Set };
    explicit MaskItem(Kind kind) : Type(kind) {}
    Kind Type;
    unsigned Code = 0;
    bool Negated = false;
    std::vector<Range> Ranges;

    bool Accepts(unsigned code) const {
        switch (Type) {
        case Kind::Literal: return code == Code;
        case Kind::AnyChar: return true;
        case Kind::Set: {
            bool inside = false;
            for (const Range& range : Ranges) inside = inside || (code >= range.Low && code <= range.High);
            // With no ranges nothing is inside, so "[]" accepts no character and "[!]" accepts
            // any.
            return inside != Negated;
        }
        default: return false;
        }
    }
};

[[noreturn]] void Invalid(std::string_view mask, size_t pos) {
    throw EMaskException("'" + std::string(mask) + "' is an invalid mask at (" + std::to_string(pos + 1) + ")");
}

std::vector<MaskItem> Compile(std::string_view mask) {
    std::vector<MaskItem> items;
    for (size_t i = 0; i < mask.size();) {
        const size_t length = AnsiCharLength(mask, i);
        // A double-byte character is represented by a zero byte here, so it falls through to the
        // literal branch and cannot be taken for a wildcard.
        const char c = length == 1 ? mask[i] : '\0';
        if (c == '*') {
            // Neighbouring stars collapse into one item, as a second one would match nothing more.
            if (items.empty() || items.back().Type != MaskItem::Kind::AnyRun) items.emplace_back(MaskItem::Kind::AnyRun);
            ++i;
        } else if (c == '?') {
            items.emplace_back(MaskItem::Kind::AnyChar);
            ++i;
        } else if (c == '[') {
            MaskItem set(MaskItem::Kind::Set);
            size_t j = i + 1;
            if (j < mask.size() && mask[j] == '!') {
                set.Negated = true;
                ++j;
            }
            for (;;) {
                // The position reported is that of the opening bracket, not the end of the mask
                // where the search for "]" stopped.
                if (j >= mask.size()) Invalid(mask, i);
                if (mask[j] == ']') break;
                const size_t lowLength = AnsiCharLength(mask, j);
                const unsigned low = CharCode(mask, j, lowLength);
                j += lowLength;
                unsigned high = low;
                // A "-" makes a range only when something other than "]" follows it. "[a-c]" gives
                // the one range 97 to 99, while "[a-]" gives two single characters, "a" and "-".
                if (j + 1 < mask.size() && mask[j] == '-' && mask[j + 1] != ']') {
                    const size_t highLength = AnsiCharLength(mask, j + 1);
                    high = CharCode(mask, j + 1, highLength);
                    j += 1 + highLength;
                }
                set.Ranges.push_back({low, high});
            }
            items.push_back(std::move(set));
            i = j + 1;
        } else {
            MaskItem literal(MaskItem::Kind::Literal);
            literal.Code = CharCode(mask, i, length);
            items.push_back(literal);
            i += length;
        }
    }
    return items;
}

}  // namespace

bool MatchesMask(std::string_view fileName, std::string_view mask) {
    const std::vector<MaskItem> items = Compile(mask);
    std::vector<unsigned> name;
    for (size_t i = 0; i < fileName.size();) {
        const size_t length = AnsiCharLength(fileName, i);
        name.push_back(CharCode(fileName, i, length));
        i += length;
    }
    // Greedy matching with one back-tracking point: the most recent "*".
    size_t item = 0, pos = 0;
    // starItem is the latest star's item, or npos before any was met; starPos is where in the name
    // matching resumes after that star.
    size_t starItem = std::string_view::npos, starPos = 0;
    while (pos < name.size()) {
        if (item < items.size() && items[item].Type == MaskItem::Kind::AnyRun) {
            starItem = item++;
            starPos = pos;
        } else if (item < items.size() && items[item].Accepts(name[pos])) {
            ++item;
            ++pos;
        } else if (starItem != std::string_view::npos) {
            // The star takes in one more character and the items after it start over. With "*ab"
            // and "aab", "a" fits at 0 but "b" fails at 1, so starPos becomes 1 and "ab" then fits
            // from there.
            item = starItem + 1;
            pos = ++starPos;
        } else {
            return false;
        }
    }
    while (item < items.size() && items[item].Type == MaskItem::Kind::AnyRun) ++item;
    // Items still left, apart from stars, mean that the name ended too early. "*.*" therefore does
    // not match a name without a dot.
    return item == items.size();
}
