#include "editor/KeyMacroText.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "framework/core/Format.h"

namespace {

const char* MessageName(std::uint32_t msg) {
    switch (msg) {
        case KeyMacroImeChar: return "WM_IME_CHAR";
        case KeyMacroKeyDown: return "CN_KEYDOWN";
        case KeyMacroChar: return "CN_CHAR";
        default: return "";
    }
}

// A byte that would break the line or vanish as text is written by its number.
void AppendCommentByte(std::string& out, unsigned byte) {
    if (byte < 32) {
        out += '#';
        out += std::to_string(byte);
    } else {
        out += static_cast<char>(byte);
    }
}

std::string CharacterComment(std::uint16_t code) {
    std::string out;
    if (code >= 256) AppendCommentByte(out, code >> 8);
    AppendCommentByte(out, code & 0xFFu);
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return c == '_' || IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The integer tokens of one line, in order: runs of decimal digits, with a '-' right before them,
// that do not stand inside a word. Anything from "//" on is a comment for the reader of the file.
// A value too big for 64 bits is kept as the largest one, which no field takes.
std::vector<std::int64_t> LineIntegers(std::string_view line, bool& hasTokens) {
    if (const auto comment = line.find("//"); comment != std::string_view::npos) line = line.substr(0, comment);
    std::vector<std::int64_t> numbers;
    hasTokens = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (static_cast<unsigned char>(c) <= ' ') {
            ++i;
            continue;
        }
        hasTokens = true;
        if (IsWordChar(c) && !IsDigit(c)) {
            while (i < line.size() && IsWordChar(line[i])) ++i;
            continue;
        }
        const bool negative = c == '-' && i + 1 < line.size() && IsDigit(line[i + 1]);
        if (!IsDigit(c) && !negative) {
            ++i;
            continue;
        }
        if (negative) ++i;
        std::int64_t value = 0;
        for (; i < line.size() && IsDigit(line[i]); ++i) {
            const int digit = line[i] - '0';
            value = value > (std::numeric_limits<std::int64_t>::max() - digit) / 10
                        ? std::numeric_limits<std::int64_t>::max()
                        : value * 10 + digit;
        }
        // A fraction makes the token a real number, which is not one of the record's fields.
        if (i + 1 < line.size() && line[i] == '.' && IsDigit(line[i + 1])) {
            for (++i; i < line.size() && IsDigit(line[i]); ++i) {
            }
            continue;
        }
        numbers.push_back(negative ? -value : value);
    }
    return numbers;
}

bool Fits(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

TKeyMacroData RecordOf(const std::vector<std::int64_t>& n, int lineNumber) {
    if (n.size() < 6)
        throw EKeyMacroData(Format("Line %d holds %d numbers; a record needs six.",
                                   {lineNumber, static_cast<int>(n.size())}));
    if (n[0] != KeyMacroImeChar && n[0] != KeyMacroKeyDown && n[0] != KeyMacroChar)
        throw EKeyMacroData(Format("Line %d records a message other than a key or a character.", {lineNumber}));
    const bool fits = Fits(n[1], 0, 0xFFFF) &&
                      Fits(n[2], std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()) &&
                      Fits(n[3], 0, 0xFF) && Fits(n[4], 0, 0xFF) && Fits(n[5], 0, 0xFF);
    if (!fits) throw EKeyMacroData(Format("Line %d holds a value outside its field.", {lineNumber}));
    TKeyMacroData data;
    data.Msg = static_cast<std::uint32_t>(n[0]);
    data.CharCode = static_cast<std::uint16_t>(n[1]);
    data.KeyData = static_cast<std::int32_t>(n[2]);
    data.Shift = static_cast<std::uint8_t>(n[3]);
    data.Ctrl = static_cast<std::uint8_t>(n[4]);
    data.Alt = static_cast<std::uint8_t>(n[5]);
    return data;
}

}  // namespace

std::string KeyMacroLine(const TKeyMacroData& data) {
    std::string line = std::string(MessageName(data.Msg)) + ": " + std::to_string(data.Msg) +
                       ", CharCode: " + std::to_string(data.CharCode) + ", KeyData: " + std::to_string(data.KeyData) +
                       ", Shift: " + std::to_string(data.Shift) + ", Ctrl: " + std::to_string(data.Ctrl) +
                       ", Alt: " + std::to_string(data.Alt);
    if (data.Msg != KeyMacroKeyDown) line += " // " + CharacterComment(data.CharCode);
    return line;
}

std::string KeyMacroText(const TKeyMacroDataList& list) {
    std::string text;
    for (const TKeyMacroData& data : list.All()) text += KeyMacroLine(data) + "\r\n";
    return text;
}

// Lines end at CR LF, CR or LF, as the framework's string lists split text.
void ReadKeyMacroText(std::string_view text, TKeyMacroDataList& list) {
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        bool hasTokens = false;
        const auto numbers = LineIntegers(text.substr(start, end - start), hasTokens);
        if (hasTokens) list.Append(RecordOf(numbers, lineNumber));
        start = end;
        if (start < text.size() && text[start] == '\r') ++start;
        if (start < text.size() && text[start] == '\n') ++start;
    }
}
