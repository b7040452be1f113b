#pragma once
#include <optional>
#include <string>
#include <string_view>

// A line that names a file and a line in it, as a grep hit does: "sub\b.txt(5)  :text" or
// "readme.txt(12)". Parentheses count only after a dot; before it they belong to the name.
struct TTagJump {
    std::string FileName;
    std::string LineText;  // what stood between the parentheses
};

// The longest line, blanks at both ends removed, that the tag jump reads.
inline constexpr std::size_t TagLineLimit = 1023;

// The file and line named by the line; nothing when the trimmed line is empty or longer than the
// limit.
std::optional<TTagJump> ParseTagLine(std::string_view line);

// The line number of the jump: 0 when the text is no number.
int TagLineNumber(const TTagJump& jump);

// The file name resolved against the page's base folder (its hint); a full path (with a drive or
// a network name) stays as it is.
std::string TagJumpFileName(const std::string& hint, const std::string& fileName);
