/*
 * Writes bytes as six-bit characters between colons and reads them back. One character counter
 * runs through the encoder, so the opening mark takes a place in the first line; the decoder
 * rebuilds bytes through a SixBitDecoder that appends to its output string.
 */
#include "textlib/codes/SixBitGroups.h"
#include "textlib/codes/TransferEncoding.h"

namespace codes {
namespace {

constexpr std::string_view kAlphabet = "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";
constexpr char kMark = ':';
constexpr size_t kCharsPerLine = 64;

// Appends one character and the line break after every 64th.
void Append(char c, std::string_view lineBreak, size_t& written, std::string& out) {
    out.push_back(c);
    if (++written % kCharsPerLine == 0) out.append(lineBreak);
}

}  // namespace

std::string EncodeBinHex(std::string_view data, std::string_view lineBreak) {
    std::string out;
    // 48 data bytes make 64 characters, and the opening mark makes 65, so one break is written and
    // room for two is reserved.
    out.reserve((data.size() + 2) / 3 * 4 + 2 + ((data.size() / 48) + 1) * lineBreak.size());
    size_t written = 0;
    Append(kMark, lineBreak, written, out);
    for (size_t pos = 0; pos < data.size(); pos += 3) {
        unsigned char values[4];
        const int used = SplitGroup(data, pos, values);
        for (int i = 0; i < used; ++i) Append(kAlphabet[values[i]], lineBreak, written, out);
    }
    // Bypasses Append so that no line break can follow the closing mark.
    out.push_back(kMark);
    return out;
}

std::string DecodeBinHex(std::string_view text) {
    static const std::array<int, 256> inverse = InverseAlphabet(kAlphabet);
    std::string out;
    out.reserve(text.size() / 4 * 3 + 3);
    SixBitDecoder decoder(out);
    for (size_t pos = !text.empty() && text[0] == kMark ? 1 : 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '\r' || c == '\n') continue;
        const int value = inverse[static_cast<unsigned char>(c)];
        // The closing colon is outside the alphabet, so it ends decoding here, as does any other
        // foreign character.
        if (value == kNotSixBitCode) break;
        decoder.Add(static_cast<unsigned>(value));
    }
    return out;
}

}  // namespace codes
