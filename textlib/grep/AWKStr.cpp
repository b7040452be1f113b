/*
 * Implements match, sub, gsub and split on top of the inherited matcher. SetRegExp decides which
 * matching routine fits the pattern, and RunMatch applies that choice for the four operations, so
 * the pattern has to be set first. A match comes back as a pair of pointers into the searched
 * text, with a null start for no match. Sub and GSub build each replacement through
 * Substitute_MatchStr_For_ANDChar, which in turn uses ProcessEscSeq.
 */
#include "textlib/grep/AWKStr.h"

#include "framework/platform/CodePage.h"

TAWKStr::TAWKStr() {
    ListOfFuzzyCharDic().push_back(&RE_FuzzyCharDic());
}

void TAWKStr::SetRegExp(const std::string& pattern) {
    FUseMatchEX = false;
    TMatchCORE::SetRegExp(pattern);
    // Asked after the base class has taken the pattern, so that the answer belongs to the new one.
    FUseMatchEX = HasLHead() || HasLTail();
}

void TAWKStr::RunMatch(const char* text, const char*& start, const char*& end) const {
    if (FUseMatchEX) MatchEX(text, start, end);
    else MatchStd(text, start, end);
}

int TAWKStr::Match(const std::string& text, int& start, int& length) const {
    const char *s, *e;
    RunMatch(text.c_str(), s, e);
    if (!s) {
        start = length = 0;
        return 0;
    }
    // The added 1 keeps an empty match at the very beginning, reported as 1 with length 0, apart
    // from no match at all, which is 0.
    start = static_cast<int>(s - text.c_str()) + 1;
    length = static_cast<int>(e - s);
    return start;
}

bool TAWKStr::Sub(const std::string& replacement, std::string& text) const {
    const char *s, *e;
    RunMatch(text.c_str(), s, e);
    if (!s) return false;
    // Turned into offsets before the text changes, because replace may move the buffer that s and
    // e point into.
    const std::size_t at = s - text.c_str(), length = e - s;
    text.replace(at, length, Substitute_MatchStr_For_ANDChar(replacement, text.substr(at, length)));
    return true;
}

int TAWKStr::GSub(const std::string& replacement, std::string& text) const {
    const char* rest = text.c_str();
    const char *s, *e;
    RunMatch(rest, s, e);
    if (!s) return 0;
    if (*rest == '\0') {
        text = Substitute_MatchStr_For_ANDChar(replacement, "");
        return 1;
    }
    // The output grows apart from the text, whose buffer rest, s and e point into until the loop
    // ends. With "-" for an empty match before each character, "ab" becomes "-a-b" and the count
    // is 2.
    std::string result;
    int count = 0;
    for (;;) {
        result.append(rest, s);
        result += Substitute_MatchStr_For_ANDChar(replacement, std::string(s, e));
        if (s == e && *e != '\0') {
            // An empty match: keep the character there and move past it, so the scan goes on.
            const auto byte = static_cast<unsigned char>(*e);
            // The test of e[1] keeps a two-byte step from passing the terminating NUL. A
            // double-byte character must not be split, or the next match would begin at its trail
            // byte.
            std::size_t step = 1;
            if (e[1] != '\0' && (platform::IsLeadByte(byte) || (byte == '\r' && LineSeparator == mcls_CRLF)))
                step = 2;
            result.append(e, step);
            e += step;
        }
        ++count;
        rest = e;
        if (*rest == '\0') break;
        // rest[-1] is valid here because each round that gets this far has moved at least one
        // byte. After an LF the rest begins a line and is matched like a new text; elsewhere it
        // starts inside a line.
        if (rest[-1] == '\n') RunMatch(rest, s, e);
        else MatchEX_Inside(rest, s, e);
        if (!s) break;
    }
    text = result + rest;
    return count;
}

int TAWKStr::Split(const std::string& text, std::vector<std::string>& strings) const {
    strings.clear();
    // Characters passed over by empty matches, waiting to be joined to the front of the next
    // field.
    std::string field;
    const char* rest = text.c_str();
    while (*rest != '\0') {
        const char *s, *e;
        RunMatch(rest, s, e);
        if (!s) {
            strings.push_back(field + rest);
            field.clear();
            break;
        }
        // Any match that cuts something off ends a field. Splitting "a,b," at "," gives "a", "b"
        // and an empty last field; an empty text gives no fields.
        if (s != e || s != rest) {
            strings.push_back(field + std::string(rest, s));
            field.clear();
            rest = e;
            if (*rest == '\0' && s != e) strings.emplace_back();  // a separator at the very end
            continue;
        }
        // An empty match at the beginning: the character there joins the field.
        const std::size_t step = platform::IsLeadByte(static_cast<unsigned char>(*rest)) && rest[1] != '\0' ? 2 : 1;
        field.append(rest, step);
        // Without this step the same empty match would be found again without end.
        rest += step;
    }
    if (!field.empty()) strings.push_back(field);
    return static_cast<int>(strings.size());
}

std::string TAWKStr::ProcessEscSeq(const std::string& text) {
    std::string result;
    std::size_t position = 1;
    while (position <= text.size()) {
        const WChar c = GetWChar(text, position);
        // Positions are 1-based, and both calls move the position past what they read, which is
        // what ends the loop.
        result += WCharToStr(c == '\\' ? GetQuotedWChar(text, position) : c);
    }
    return result;
}

// Walks character by character: the trail byte of a double-byte character may be a backslash.
std::string TAWKStr::Substitute_MatchStr_For_ANDChar(const std::string& replacement, const std::string& matched) {
    std::string doubled;
    for (std::size_t position = 1; position <= replacement.size();) {
        const WChar c = GetWChar(replacement, position);
        std::size_t peek = position;
        // The extra backslash protects the pair from the escape pass: "\&" becomes "\\&",
        // ProcessEscSeq turns that back into "\&", and the loop below writes a plain "&". The
        // separate peek looks ahead without moving the position.
        if (c == '\\' && GetWChar(replacement, peek) == '&') doubled += '\\';
        doubled += WCharToStr(c);
    }
    const std::string processed = ProcessEscSeq(doubled);
    std::string result;
    for (std::size_t position = 1; position <= processed.size();) {
        const WChar c = GetWChar(processed, position);
        std::size_t peek = position;
        if (c == '&') {
            result += matched;
        } else if (c == '\\' && GetWChar(processed, peek) == '&') {
            result += '&';
            // Skips the "&" as well, which would otherwise be read next and replaced by the
            // matched text.
            position = peek;
        } else {
            result += WCharToStr(c);
        }
    }
    return result;
}
