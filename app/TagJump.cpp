/*
 * Turns a grep-style line into a jump target in one pass over its characters, where the flags
 * decide which field a character joins. The text between the parentheses stays a string until
 * TagLineNumber converts it, and TagJumpFileName puts the base folder before a relative name.
 */
#include "app/TagJump.h"

#include "framework/core/Conversions.h"
#include "framework/core/StringRoutines.h"

std::optional<TTagJump> ParseTagLine(std::string_view line) {
    const std::string text = Trim(line);
    if (text.empty() || text.size() > TagLineLimit) return std::nullopt;
    TTagJump jump;
    bool dotSeen = false, inParentheses = false, closed = false;
    for (const char c : text) {
        // Whatever follows the closing parenthesis is the line's text, dots included: none of it
        // belongs to the name.
        if (closed) continue;
        if (c == '.') {
            dotSeen = true;
            jump.FileName += c;
        } else if (c == '(' && dotSeen) {
            // Reached after a dot; earlier parentheses fall to the last branch: "a(1).txt(5)"
            // gives "a(1).txt" and "5".
            inParentheses = true;
        } else if (c == ')' && dotSeen) {
            closed = true;
        } else if (inParentheses) {
            jump.LineText += c;
        } else {
            jump.FileName += c;
        }
    }
    return jump;
}

int TagLineNumber(const TTagJump& jump) { return StrToIntDef(jump.LineText, 0); }

std::string TagJumpFileName(const std::string& hint, const std::string& fileName) {
    const bool full = fileName.find(":\\") != std::string::npos || fileName.starts_with("\\\\");
    return full ? fileName : hint + fileName;
}
