// Template substitution, splitting and replacing over successive matches.
#include <string>

#include "framework/core/Strings.h"
#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprProgram.h"

using namespace regexpr;

namespace {
// Reads decimal digits at i; a number past the slots saturates (it inserts nothing anyway).
int ReadSlotNumber(const std::string& text, std::size_t& i) {
    // Digits are still consumed once the value has passed 1000, but it no longer grows, so a long
    // number cannot overflow: "99999" yields 9999.
    int value = 0;
    for (; i < text.size() && IsDigitByte(static_cast<unsigned char>(text[i])); ++i)
        value = value > 1000 ? value : value * 10 + (text[i] - '0');
    return value;
}

// The slot a '$' form at i names ($n, ${n}, $&, ${&}); -1 when no form stands there. i is
// moved past the form.
int SlotReference(const std::string& text, std::size_t& i) {
    // The work is done on p, and i moves only when a whole form was read. For "${1" or a '$' at
    // the end, i stays on the '$' and Substitute copies it as plain text.
    std::size_t p = i + 1;
    if (p >= text.size()) return -1;
    if (text[p] == '&') {
        i = p + 1;
        return 0;
    }
    if (IsDigitByte(static_cast<unsigned char>(text[p]))) {
        // All digits belong to the number: "$12" names slot 12, while "${1}2" is slot 1 followed
        // by a '2'.
        const int slot = ReadSlotNumber(text, p);
        i = p;
        return slot;
    }
    if (text[p] != '{') return -1;
    ++p;
    int slot = -1;
    if (p < text.size() && text[p] == '&') {
        slot = 0;
        ++p;
    } else if (p < text.size() && IsDigitByte(static_cast<unsigned char>(text[p]))) {
        slot = ReadSlotNumber(text, p);
    }
    if (slot < 0 || p >= text.size() || text[p] != '}') return -1;
    i = p + 1;
    return slot;
}
}  // namespace

std::string TRegExpr::Substitute(const std::string& templ) {
    if (!HasInput || Program.empty()) Error(1005);
    std::string result;
    for (std::size_t i = 0; i < templ.size();) {
        const char c = templ[i];
        if (c == '$') {
            const int slot = SlotReference(templ, i);
            if (slot >= 0) {
                // A slot number out of range is consumed but inserts nothing.
                if (slot < kSlots) result += GetMatch(slot);
                continue;
            }
        } else if (c == '\\' && i + 1 < templ.size()) {
            // The byte after a backslash is taken literally, so "\$1" gives "$1". A backslash at
            // the very end is copied as it is.
            result += templ[i + 1];
            i += 2;
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

void TRegExpr::Split(const std::string& text, TStrings& pieces) {
    // from is the 1-based position behind the last match. Splitting "a,b" at "," adds "a", moves
    // from to 3 and then adds "b". There is one piece more than there are matches, so a text
    // ending in a separator yields a last empty piece.
    int from = 1;
    for (bool found = Exec(text); found; found = ExecNext()) {
        pieces.Add(text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(GetMatchPos(0) - from)));
        from = GetMatchPos(0) + GetMatchLen(0);
    }
    pieces.Add(from - 1 < static_cast<int>(text.size()) ? text.substr(static_cast<std::size_t>(from - 1)) : "");
}

std::string TRegExpr::Replace(const std::string& text, const std::string& replacement, bool useSubstitution) {
    std::string result;
    result.reserve(text.size());
    int from = 1;
    // Matches are searched in the original text, never in inserted replacements. Bytes behind a
    // zero byte are not searched, but the final append still copies them.
    for (bool found = Exec(text); found; found = ExecNext()) {
        result.append(text, static_cast<std::size_t>(from - 1), static_cast<std::size_t>(GetMatchPos(0) - from));
        if (useSubstitution)
            result += Substitute(replacement);
        else
            result += replacement;
        from = GetMatchPos(0) + GetMatchLen(0);
    }
    if (from - 1 < static_cast<int>(text.size())) result.append(text, static_cast<std::size_t>(from - 1));
    return result;
}
