/*
 * Writes and reads the body lines of uuencode. The encoder cuts the data into lines, each a length
 * character and groups of four characters, and closes with a line for length zero. The decoder
 * takes each line by itself and lets its length character decide where data ends and padding
 * begins.
 */
#include <algorithm>

#include "textlib/codes/SixBitGroups.h"
#include "textlib/codes/TransferEncoding.h"

namespace codes {
namespace {

// A multiple of three, so only the last line can hold a partial group; 45 bytes make 60
// characters, 61 with the length character.
constexpr size_t kBytesPerLine = 45;

// The value 0 is written as a backtick, never as a space.
char Char(unsigned value) {
    return value == 0 ? '`' : static_cast<char>(0x20 + value);
}

unsigned Value(char c) {
    // The mask reads both space and backtick as 0: 0x60 - 0x20 is 0x40, whose low six bits are 0.
    return (static_cast<unsigned char>(c) - 0x20u) & 0x3F;
}

void AppendLine(std::string_view data, size_t pos, size_t count, std::string& out) {
    out.push_back(Char(static_cast<unsigned>(count)));
    const std::string_view line = data.substr(pos, count);
    for (size_t at = 0; at < line.size(); at += 3) {
        unsigned char values[4];
        const int used = SplitGroup(line, at, values);
        for (int i = 0; i < 4; ++i) out.push_back(i < used ? Char(values[i]) : '`');
    }
}

// One body line: its length character, then groups until the length is reached.
void DecodeLine(std::string_view line, std::string& out) {
    if (line.empty()) return;
    const size_t length = Value(line[0]);
    const size_t start = out.size();
    SixBitDecoder decoder(out);
    // The byte "a" is written as "!80``": the length is 1, '8' and '0' complete the byte, and the
    // loop stops before the padding.
    for (size_t i = 1; i < line.size() && out.size() - start < length; ++i) decoder.Add(Value(line[i]));
    out.resize(std::min(out.size(), start + length));
}

}  // namespace

std::string EncodeUU(std::string_view data, std::string_view lineBreak) {
    std::string out;
    out.reserve((data.size() / kBytesPerLine + 2) * (61 + lineBreak.size()) + 1);
    for (size_t pos = 0; pos < data.size(); pos += kBytesPerLine) {
        AppendLine(data, pos, std::min(kBytesPerLine, data.size() - pos), out);
        out.append(lineBreak);
    }
    out.push_back('`');
    out.append(lineBreak);
    return out;
}

std::string DecodeUU(std::string_view lines) {
    std::string out;
    out.reserve(lines.size() / 4 * 3);
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = lines.size();
        DecodeLine(lines.substr(start, end - start), out);
        // Between CR and LF this finds an empty line, which DecodeLine skips.
        start = end + 1;
    }
    return out;
}

}  // namespace codes
