/*
 * Splits a text into lines and rebuilds it with a commenter added or removed, and formats a time
 * stamp. Both rebuilding functions go through TextLines, so a last line without a line end gains
 * one.
 */
#include "app/EditTexts.h"

std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the LF of a pair; otherwise "a\r\nb" would give an empty line between "a" and
        // "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string CommentLines(std::string_view text, std::string_view commenter) {
    std::string result;
    for (const std::string& line : TextLines(text)) result.append(commenter).append(line).append("\r\n");
    return result;
}

std::string UnCommentLines(std::string_view text, std::string_view commenter) {
    std::string result;
    for (const std::string& line : TextLines(text)) {
        const bool commented = !commenter.empty() && line.starts_with(commenter);
        // One commenter goes per call: with "//", the line "////x" becomes "//x".
        result.append(commented ? std::string_view(line).substr(commenter.size()) : std::string_view(line)).append("\r\n");
    }
    return result;
}

std::string TimeStampText(TDateTime moment) { return FormatDateTime("hh:nn:ss  yyyy/mm/dd", moment); }
