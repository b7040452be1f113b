#include "textlib/calculator/CalcSyntax.h"

#include "framework/platform/CodePage.h"

namespace calcsyntax {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool IsOperatorChar(char c) {
    switch (c) {
    case '%': case '&': case '*': case '+': case '-': case '/': case '^': case '|': case '~':
        return true;
    default:
        return false;
    }
}

bool IsBoundaryChar(char c) { return IsOperatorChar(c) || c == '(' || c == ')' || c == ','; }

bool IsDelimiter(char c) { return IsBoundaryChar(c) || c == ' '; }

std::size_t CharLength(std::string_view text, std::size_t pos) {
    return platform::IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

bool IsExponentSign(std::string_view piece, std::string_view rest) {
    if (rest.size() < 2 || (rest[0] != '+' && rest[0] != '-') || !IsDigit(rest[1])) return false;
    if (piece.size() < 2 || (piece.back() != 'E' && piece.back() != 'e')) return false;
    piece.remove_suffix(1);
    bool digit = false, point = false;
    for (char c : piece) {
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

std::size_t TrailingOperandStart(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = CharLength(text, pos);
        if (length == 1 && IsBoundaryChar(text[pos])) start = pos + 1;
        pos += length;
    }
    return start;
}

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (std::size_t pos = 0; pos < folded.size();) {
        std::size_t length = CharLength(folded, pos);
        if (length == 1) folded[pos] = UpperAscii(folded[pos]);  // a trail byte stays as it is
        pos += length;
    }
    return folded;
}

int CompareText(std::string_view a, std::string_view b) { return FoldCase(a).compare(FoldCase(b)); }

std::string_view LineName(std::string_view line) {
    std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? line : line.substr(0, equals);
}

std::string_view LineValue(std::string_view line) {
    std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

}  // namespace calcsyntax
