#include "editor/TextRecognizers.h"

#include "framework/core/StringRoutines.h"

namespace {

TCharSet Chars(std::string_view singles, std::string_view ranges) {
    TCharSet set = StrToCharSet(singles);
    for (size_t i = 0; i + 1 < ranges.size(); i += 2)
        for (int c = static_cast<unsigned char>(ranges[i]); c <= static_cast<unsigned char>(ranges[i + 1]); ++c) set.set(c);
    return set;
}

bool In(const TCharSet& set, char c) { return set[static_cast<unsigned char>(c)]; }

// The end of the run of set members from pos.
size_t RunEnd(std::string_view s, size_t pos, const TCharSet& set) {
    while (pos < s.size() && In(set, s[pos])) ++pos;
    return pos;
}

bool Found(int& index, int& count, size_t start, size_t end) {
    index = static_cast<int>(start) + 1;
    count = static_cast<int>(end - start);
    return true;
}

bool NotFound(int& index, int& count) {
    index = 0;
    count = 0;
    return false;
}

}  // namespace

const TCharSet& MailChars() {
    static const TCharSet set = Chars("!$%&*,-./;=?@^_~", "09AZaz");
    return set;
}

const TCharSet& UrlChars() {
    static const TCharSet set = Chars("#%&+-./:=?_~", "09AZaz");
    return set;
}

// Every later start inside a run that fails gives a part of the same run, which fails too, so
// the scan goes on after the run; this gives the same hits as trying each start.
bool IsMail(std::string_view s, int& index, int& count) {
    const TCharSet& chars = MailChars();
    for (size_t pos = 0; pos < s.size();) {
        if (!In(chars, s[pos]) || s[pos] == '@') {
            pos += AnsiCharLength(s, pos);
            continue;
        }
        const size_t end = RunEnd(s, pos, chars);
        const size_t at = s.substr(pos, end - pos).find('@');
        if (at != std::string_view::npos && s.substr(pos + at, end - pos - at).find('.') != std::string_view::npos)
            return Found(index, count, pos, end);
        pos = end;
    }
    return NotFound(index, count);
}

bool IsUrl(std::string_view s, int& index, int& count) {
    static constexpr std::string_view Prefixes[] = {"ftp:", "http:", "https:", "www."};
    for (size_t pos = 0; pos < s.size(); pos += AnsiCharLength(s, pos)) {
        for (std::string_view prefix : Prefixes) {
            if (s.substr(pos, prefix.size()) != prefix) continue;
            return Found(index, count, pos, RunEnd(s, pos + prefix.size(), UrlChars()));
        }
    }
    return NotFound(index, count);
}
