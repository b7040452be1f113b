/*
 * Converts bytes to Base64 text and back. Both encoders share Encode, which walks the data three
 * bytes at a time and differs only in the line break it is given. The decoder feeds each code to a
 * SixBitDecoder that writes straight into the result.
 */
#include "textlib/codes/SixBitGroups.h"
#include "textlib/codes/TransferEncoding.h"

namespace codes {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr size_t kCharsPerLine = 76;

// Appends one group, padded with "=" when it holds fewer than three bytes.
void AppendGroup(std::string_view data, size_t pos, std::string& out) {
    unsigned char values[4];
    const int used = SplitGroup(data, pos, values);
    for (int i = 0; i < 4; ++i) out.push_back(i < used ? kAlphabet[values[i]] : kPad);
}

std::string Encode(std::string_view data, std::string_view lineBreak) {
    std::string out;
    // 57 bytes make 57 / 3 * 4 = 76 characters, one full line.
    out.reserve((data.size() + 2) / 3 * 4 + (data.size() / 57 + 1) * lineBreak.size());
    size_t written = 0;
    for (size_t pos = 0; pos < data.size(); pos += 3) {
        AppendGroup(data, pos, out);
        written += 4;
        // Only a full group can end a line: 57 bytes get a break at the end, 56 do not.
        if (pos + 3 <= data.size() && written % kCharsPerLine == 0) out.append(lineBreak);
    }
    return out;
}

}  // namespace

std::string EncodeBase64(std::string_view data) {
    return Encode(data, {});
}

std::string EncodeBase64R(std::string_view data, std::string_view lineBreak) {
    return Encode(data, lineBreak);
}

std::string DecodeBase64(std::string_view text) {
    static const std::array<int, 256> inverse = InverseAlphabet(kAlphabet);
    std::string out;
    out.reserve(text.size() / 4 * 3 + 3);
    SixBitDecoder decoder(out);
    for (const char c : text) {
        const int value = inverse[static_cast<unsigned char>(c)];
        // Other characters, line breaks among them, are skipped without an error.
        if (value != kNotSixBitCode) decoder.Add(static_cast<unsigned>(value));
        else if (c == kPad) decoder.EndGroup();
    }
    return out;
}

}  // namespace codes
