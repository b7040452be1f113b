// Numbers, strings with escapes and format items, HTML text and regular-expression bodies.
#include <algorithm>
#include <cstdint>

#include "framework/base/Exception.h"
#include "framework/core/Conversions.h"
#include "framework/platform/CodePage.h"
#include "script/engine/EngineFailure.h"
#include "script/lang/Scanner.h"
#include "script/lang/ScripterServices.h"

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(unsigned char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// Lower-case letters are left out so that a closing b or d is seen as a suffix: "0101b" gives the
// digits 0101 and the suffix b.
bool IsUpperHexDigit(unsigned char c) { return IsDigit(c) || (c >= 'A' && c <= 'F'); }

// Integers beyond 32 bits become doubles.
Variant IntegerValue(std::int64_t value) {
    // The lower bound is written as a difference because 2147483648 does not fit a 32-bit int.
    // 2147483647 stays an integer, 2147483648 becomes a double.
    if (value > 2147483647 || value < -2147483647 - 1) return Variant(static_cast<double>(value));
    return Variant(static_cast<std::int32_t>(value));
}

// Expects at most 32 digits, each 0 or 1; a longer text would shift its first digits out. The 32nd
// digit is the sign bit: "101" gives 5, 32 ones give -1, and no digits give 0.
std::int64_t BinaryValue(const std::string& digits) {
    std::uint32_t value = 0;
    for (const char c : digits) value = value << 1 | static_cast<std::uint32_t>(c - '0');
    return static_cast<std::int32_t>(value);
}

// 0 means that the character forms no escape; TakeEscape relies on this.
char EscapedChar(unsigned char c) {
    switch (c) {
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    default: return 0;
    }
}

}  // namespace

// Expects Ch on the first digit. The prefixes 0b and 0x are tried first, then a leading zero with
// a suffix letter, and last a plain decimal number.
void TVOVScanner::ScanDigits() {
    Token.Position = Position;
    Token.Text.clear();
    Token.TokenClass = tcIntegerConst;
    if (Ch == '0' && (LA(1) == 'b' || LA(1) == 'B') && !IsEndAt(1)) {
        GetNextChar();
        std::string digits;
        while (!IsEndAt(1) && (LA(1) == '0' || LA(1) == '1')) digits += static_cast<char>(GetNextChar());
        if (digits.size() > 32) throw Exception("Incorrect value");
        Token.Text = "0b" + digits;
        Token.Value = IntegerValue(BinaryValue(digits));
        return;
    }
    if (Ch == '0' && (LA(1) == 'x' || LA(1) == 'X') && !IsEndAt(1)) {
        GetNextChar();
        // From here 0x1F is read like $1F, and the token's text becomes "$1F" too.
        Ch = '$';
        ScanHexDigits();
        return;
    }
    std::string text(1, static_cast<char>(Ch));
    // The base is known only at the suffix, so hex digits are collected first: "0FFh" gives 255,
    // "0101b" gives 5, "012d" gives 12. Without a suffix the digits go on as a decimal number, so
    // "007" gives 7.
    if (Ch == '0') {
        while (!IsEndAt(1) && IsUpperHexDigit(LA(1))) text += static_cast<char>(GetNextChar());
        const unsigned char suffix = LA(1);
        if (!IsEndAt(1) && std::string_view("BDHbdh").find(static_cast<char>(suffix)) != std::string_view::npos) {
            GetNextChar();
            std::int64_t value = 0;
            // Setting bit 0x20 turns an ASCII capital into its small letter, so H and h take the
            // same case.
            switch (suffix | 0x20) {
            case 'b':
                // BinaryValue does not check its digits, so "012b" has to be refused here.
                if (!std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; }))
                    throw TZOVOrovuzFailure("Syntax error");
                if (text.size() > 32) throw Exception("Incorrect value");
                value = BinaryValue(text);
                break;
            case 'd': value = StrToInt64(text); break;
            default: value = StrToInt64("$" + text); break;
            }
            Token.Text = text + static_cast<char>(suffix);
            Token.Value = IntegerValue(value);
            return;
        }
    }
    while (!IsEndAt(1) && IsDigit(LA(1))) text += static_cast<char>(GetNextChar());
    bool isFloat = false;
    const unsigned char next = LA(1);
    // Two points are not a decimal point: "1..5" gives the integer 1 and leaves both points for
    // the next tokens.
    if (!IsEndAt(1) && ((next == '.' && !(LA(2) == '.' && !IsEndAt(2))) || next == 'E' || next == 'e')) {
        text += static_cast<char>(GetNextChar());
        if (LA(1) == '-' && !IsEndAt(1)) text += static_cast<char>(GetNextChar());
        // A minus is accepted right after an exponent letter, so "1.5e-3" is read as one number.
        while (!IsEndAt(1) && (IsDigit(LA(1)) || LA(1) == 'E' || LA(1) == 'e')) {
            const unsigned char c = GetNextChar();
            text += static_cast<char>(c);
            isFloat = true;
            if ((c == 'E' || c == 'e') && LA(1) == '-' && !IsEndAt(1)) text += static_cast<char>(GetNextChar());
        }
        if (text.back() == '.') {
            // "1.x": the point is the next token.
            text.pop_back();
            // Undoes the last GetNextChar by hand: Ch is the last digit again, and the next call
            // delivers the point.
            --Position;
            --Column;
            Ch = FText[Position - 1];
        }
    }
    ConvertDecimal(std::move(text), isFloat);
}

// Token.Text keeps the spelling of the script; only the local copy gets the user's decimal
// separator. An integer too large for 32 bits stays tcIntegerConst although its value is a double.
void TVOVScanner::ConvertDecimal(std::string text, bool isFloat) {
    Token.Text = text;
    ScannerState = scanProg;
    if (!isFloat) {
        Token.TokenClass = tcIntegerConst;
        Token.Value = IntegerValue(StrToInt64(text));
        return;
    }
    // Script numbers are written with "."; the conversion reads the user's separator.
    std::replace(text.begin(), text.end(), '.', DecimalSeparator);
    Token.TokenClass = tcFloatConst;
    Token.Value = Variant(StrToFloat(text));
}

void TVOVScanner::ScanHexDigits() {
    // With any other character in Ch, the position stays as the caller set it.
    if (Ch == '$') Token.Position = Position;
    std::string text = "$";
    while (!IsEndAt(1) && IsHexDigit(LA(1))) text += static_cast<char>(GetNextChar());
    Token.Text = text;
    Token.Value = IntegerValue(StrToInt64(text));
    Token.TokenClass = tcIntegerConst;
    ScannerState = scanProg;
}

// Expects Ch on the opening quote and ends on the closing one. A doubled quote inside an ordinary
// literal stands for one: 'it''s' gives it's.
void TVOVScanner::ScanString(unsigned char quote) {
    Token.Position = Position;
    Token.Text.clear();
    std::string& text = Token.Text;
    // Three quotes open a long literal; four or more are an ordinary literal of quotes.
    const bool isLong = Scripter && Scripter->LongStrLiterals() && LA(1) == quote && LA(2) == quote &&
                        !IsEndAt(2) && !(LA(3) == quote && !IsEndAt(3));
    if (isLong) {
        GetNextChar();
        GetNextChar();
    }
    for (;;) {
        GetNextChar();
        // Tested by position, since a 0xFF byte may be part of the literal.
        if (IsEOF()) throw TZOVOrovuzFailure("Invalid string");
        if (Ch == quote) {
            if (isLong) {
                // Inside a long literal one or two quotes are text; the first three in a row close
                // it.
                if (LA(1) == quote && LA(2) == quote && !IsEndAt(2)) {
                    GetNextChar();
                    GetNextChar();
                    break;
                }
            } else if (LA(1) == quote && !IsEndAt(1)) {
                GetNextChar();
            } else {
                break;
            }
            // Reached only for a quote that belongs to the text; a closing quote has left the
            // loop.
            text += static_cast<char>(quote);
        } else if (Ch == '\r' || Ch == '\n' || (Ch == 0 && !isLong)) {
            // A line break or a zero byte is an error in an ordinary literal. In a long one the
            // break is kept, and a zero byte is an ordinary character.
            if (!isLong) throw TZOVOrovuzFailure("Invalid string");
            TakeTextLineBreak(text);
        } else if (platform::IsLeadByte(Ch)) {
            TakeDoubleByte(text);
        } else if (Ch == '\\' && quote == '"' && !IsEndAt(1)) {
            // Escapes work between double quotes only; in a literal with another quote the
            // backslash is plain text.
            TakeEscape(text, true);
        } else {
            text += static_cast<char>(Ch);
        }
    }
    Token.Value = Variant(text);
    Token.TokenClass = tcStringConst;
    ScannerState = scanProg;
}

void TVOVScanner::TakeTextLineBreak(std::string& text) {
    text += static_cast<char>(Ch);
    // The LF is added before TakeLineBreak steps over it, so the text keeps the break as written.
    // The separator row follows the count, so it carries the new line's number.
    if (Ch == '\r' && LA(1) == '\n' && !IsEndAt(1)) text += '\n';
    TakeLineBreak();
    AppendSeparatorRow();
}

// Expects Ch on the backslash. When no escape follows, the backslash is kept and the next
// character is left to the caller, so "\q" stays "\q". `quotes` is false for HTML text, where a
// quote has to reach the caller's quote count.
void TVOVScanner::TakeEscape(std::string& text, bool quotes) {
    const unsigned char next = LA(1);
    if (next == '\\' || (quotes && (next == '"' || next == '\''))) {
        text += static_cast<char>(GetNextChar());
    } else if (EscapedChar(next) != 0) {
        GetNextChar();
        text += EscapedChar(next);
    } else if (next == '%') {
        ScanFormatString();
    } else {
        text += '\\';
    }
}

// Splits an item into its format and its variable: "\%5.2f=total" adds "%5.2f" to the text and
// "total" to FormatItems.
void TVOVScanner::ScanFormatString() {
    GetNextChar();  // the "%"
    std::string item = "%";
    auto takeDigits = [&] {
        while (!IsEndAt(1) && IsDigit(LA(1))) item += static_cast<char>(GetNextChar());
    };
    // Digits followed by ":" are the argument index; otherwise they are the width.
    takeDigits();
    if (item.size() > 1 && LA(1) == ':' && !IsEndAt(1)) item += static_cast<char>(GetNextChar());
    // A width may still follow when no digits were read or when they were an index: "%0:" goes on
    // to "%0:-8d".
    if (item.back() == ':' || item.size() == 1) {
        if (LA(1) == '-' && !IsEndAt(1)) item += static_cast<char>(GetNextChar());
        takeDigits();
    }
    if (LA(1) == '.' && !IsEndAt(1)) {
        item += static_cast<char>(GetNextChar());
        takeDigits();
    }
    if (IsEndAt(1)) throw TZOVOrovuzFailure("= expected");
    item += static_cast<char>(GetNextChar());  // the conversion type
    // Token.Text is the same string that the callers of TakeEscape fill through `text`, so the
    // item lands in its place in the literal.
    Token.Text += item;
    if (LA(1) != '=' || IsEndAt(1)) throw TZOVOrovuzFailure("= expected");
    GetNextChar();
    const unsigned char first = LA(1);
    const bool startsName = first == '_' || (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    if (IsEndAt(1) || !startsName) throw TZOVOrovuzFailure("Identifier expected");
    std::string name;
    while (!IsEndAt(1) && IdentifierChars().test(LA(1))) name += static_cast<char>(GetNextChar());
    // Names are stored in the order of their items; the "=" and the name do not enter the text.
    FormatItems.push_back(name);
}

// `start` is text the caller has already consumed, with Ch on its last character. The token ends
// before "<?" or "<%", which stays for the next read, or at the end of the text, which is no error
// here.
void TVOVScanner::ScanHtmlString(const std::string& start) {
    Token.Position = Position;
    Token.Text = start;
    std::string& text = Token.Text;
    // An odd count means an open quote. In <a href="c:\new"> the count is 1 at the backslash, so
    // \n stays two characters.
    int doubleQuotes = 0;
    int singleQuotes = 0;
    while (!IsEndAt(1)) {
        const unsigned char next = LA(1);
        if (next == '<' && (LA(2) == '?' || LA(2) == '%') && !IsEndAt(2)) break;
        GetNextChar();
        if (Ch == '\n' || Ch == '\r') {
            TakeTextLineBreak(text);
        } else if (platform::IsLeadByte(Ch)) {
            TakeDoubleByte(text);
        } else if (Ch == '\\' && doubleQuotes % 2 == 0 && singleQuotes % 2 == 0 && !IsEndAt(1)) {
            // Outside quoted attribute values only: there a backslash is the attribute's own.
            TakeEscape(text, false);
        } else {
            if (Ch == '"') ++doubleQuotes;
            if (Ch == '\'') ++singleQuotes;
            text += static_cast<char>(Ch);
        }
    }
    Token.Value = Variant(text);
    Token.TokenClass = tcHtmlStringConst;
}

// Appends to what `text` already holds and stops before the first slash, which the caller has to
// take. The end of the text also stops it, without an error.
void TVOVScanner::GetRegExpr(std::string& text) {
    while (!IsEndAt(1) && LA(1) != '/') text += static_cast<char>(GetNextChar());
    ScannerState = scanProg;
}
