/*
 * Rewrites a text in one pass from left to right, copying whole characters into a new string.
 * StringReplace tests for the pattern at each character start, and WrapText remembers the latest
 * place where the current line may be broken and cuts there once the line grows too long.
 */
#include "framework/core/StringReplace.h"

#include "framework/core/StringRoutines.h"

namespace {

// Needs `at` to be no greater than the text's size, or the unsigned subtraction would wrap round.
bool MatchesAt(std::string_view text, std::size_t at, std::string_view pattern, bool ignoreCase) {
    if (text.size() - at < pattern.size()) return false;
    const std::string_view part = text.substr(at, pattern.size());
    return ignoreCase ? AnsiCompareText(part, pattern) == 0 : part == pattern;
}

}  // namespace

std::string StringReplace(std::string_view text, std::string_view oldPattern, std::string_view newPattern,
                          TReplaceFlags flags) {
    const bool all = flags.Contains(TReplaceFlag::rfReplaceAll);
    const bool ignoreCase = flags.Contains(TReplaceFlag::rfIgnoreCase);
    std::string result;
    std::size_t i = 0;
    bool replaced = false;
    while (i < text.size()) {
        if (!oldPattern.empty() && (all || !replaced) && MatchesAt(text, i, oldPattern, ignoreCase)) {
            result += newPattern;
            // The walk goes on behind the match and never looks at the inserted text, so replacing
            // "a" by "aa" comes to an end. Replacing every "aa" in "aaa" by "b" gives "ba".
            i += oldPattern.size();
            replaced = true;
            continue;
        }
        const std::size_t length = AnsiCharLength(text, i);
        result.append(text.substr(i, length));
        i += length;
    }
    return result;
}

// Columns are counted in bytes. With spaces as break characters and a maxCol of 5, "aaa bbb ccc"
// passes the limit at its sixth byte and is cut after the first space, and the next cut follows
// "bbb ", leaving "ccc".
std::string WrapText(std::string_view line, std::string_view breakStr, const TSysCharSet& breakChars, int maxCol) {
    std::string result;
    std::size_t lineStart = 0, breakAfter = std::string_view::npos, i = 0;
    char quote = 0;
    while (i < line.size()) {
        const std::size_t length = AnsiCharLength(line, i);
        const char c = line[i];
        if (length == 1 && (c == '\r' || c == '\n')) {
            // A break of the text's own ends the line here.
            const std::size_t end = i + (c == '\r' && i + 1 < line.size() && line[i + 1] == '\n' ? 2 : 1);
            result.append(line.substr(lineStart, end - lineStart));
            lineStart = i = end;
            breakAfter = std::string_view::npos;
            continue;
        }
        // Only the same kind of quote closes an open one; the other kind inside it is plain text.
        if (length == 1 && (c == '\'' || c == '"')) quote = quote == 0 ? c : (quote == c ? 0 : quote);
        if (length == 1 && quote == 0 && breakChars.Contains(c)) breakAfter = i + 1;
        i += length;
        // A break after the very last byte is left out, as it would only add an empty line.
        if (static_cast<int>(i - lineStart) > maxCol && breakAfter != std::string_view::npos && breakAfter > lineStart &&
            breakAfter < line.size()) {
            result.append(line.substr(lineStart, breakAfter - lineStart));
            result.append(breakStr);
            lineStart = breakAfter;
            breakAfter = std::string_view::npos;
        }
    }
    // The rest has no break after it and may be empty when the text ends in a break of its own.
    result.append(line.substr(lineStart));
    return result;
}

std::string WrapText(std::string_view line, int maxCol) { return WrapText(line, "\r\n", TSysCharSet{' ', '-', '\t'}, maxCol); }
