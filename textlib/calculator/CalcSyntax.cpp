/*
 * Classifies characters and cuts text for the calculator's scanners. The three character classes
 * build on each other: the operators, then brackets and comma, then the space, so an operator
 * added in IsOperatorChar reaches all of them. The functions keep no state, and the views from
 * LineName and LineValue last only as long as the caller's text.
 */
#include "textlib/calculator/CalcSyntax.h"

#include "framework/core/StringRoutines.h"

namespace calcsyntax {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

bool IsExponentSign(std::string_view piece, std::string_view rest) {
    // With piece "1E" and rest "-6" the sign belongs to the number. In "$1E-6" the "$" fails the
    // digit loop below, so the minus there subtracts.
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
        std::size_t length = AnsiCharLength(text, pos);
        if (length == 1 && IsBoundaryChar(text[pos])) start = pos + 1;
        pos += length;
    }
    return start;
}

std::string_view LineName(std::string_view line) {
    // A Shift-JIS trail byte is 0x40 or higher, so a byte search for "=" cannot stop inside a
    // character.
    std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? line : line.substr(0, equals);
}

std::string_view LineValue(std::string_view line) {
    std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

}  // namespace calcsyntax
