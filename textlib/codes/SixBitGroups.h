#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The bit split shared by Base64, uuencode and BinHex: three bytes make four six-bit values.
namespace codes {

// The six-bit values of the group at `pos` (up to three bytes); returns how many carry data:
// 4 for a full group, 3 for two bytes, 2 for one.
inline int SplitGroup(std::string_view data, size_t pos, unsigned char values[4]) {
    const size_t left = data.size() - pos;
    const unsigned b0 = static_cast<unsigned char>(data[pos]);
    const unsigned b1 = left > 1 ? static_cast<unsigned char>(data[pos + 1]) : 0;
    const unsigned b2 = left > 2 ? static_cast<unsigned char>(data[pos + 2]) : 0;
    values[0] = static_cast<unsigned char>(b0 >> 2);
    values[1] = static_cast<unsigned char>((b0 & 0x03) << 4 | b1 >> 4);
    values[2] = static_cast<unsigned char>((b1 & 0x0F) << 2 | b2 >> 6);
    values[3] = static_cast<unsigned char>(b2 & 0x3F);
    return left >= 3 ? 4 : static_cast<int>(left) + 1;
}

constexpr int kNotSixBitCode = -1;

// The value of each character of `alphabet`, kNotSixBitCode for every other byte.
inline std::array<int, 256> InverseAlphabet(std::string_view alphabet) {
    std::array<int, 256> inverse;
    inverse.fill(kNotSixBitCode);
    for (size_t i = 0; i < alphabet.size(); ++i) inverse[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    return inverse;
}

// Collects six-bit values and writes each byte as soon as its eight bits are complete, so a
// group cut short still gives the bytes it fully holds.
class SixBitDecoder {
public:
    explicit SixBitDecoder(std::string& out) : FOut(out) {}

    void Add(unsigned value) {
        FBits = (FBits << 6 | (value & 0x3F)) & 0xFFF;
        FCount += 6;
        if (FCount >= 8) {
            FCount -= 8;
            FOut.push_back(static_cast<char>(FBits >> FCount));
        }
    }

    // Drops the bits of an unfinished byte: a group ends here.
    void EndGroup() { FCount = 0; }

private:
    std::string& FOut;
    unsigned FBits = 0;
    int FCount = 0;
};

}  // namespace codes
