#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/platform/CodePage.h"

// Code page 932 as a complete table, filled once by asking the system converter about every code,
// so that bulk text converts without a system call per run and UTF-8 converts in one pass. It
// converts every text, malformed or not, to exactly what the system converter gives.
namespace platform::detail {

class CodePageTable {
public:
    // The table of the process, built at first use.
    static const CodePageTable& Instance();

    // Asks the system converter; throws std::logic_error when its answers do not fit the table.
    CodePageTable();

    std::u16string AnsiToWide(std::string_view ansi) const;
    std::string AnsiToUtf8(std::string_view ansi) const;
    std::string WideToAnsi(std::u16string_view wide, bool& replaced) const;
    std::string Utf8ToAnsi(std::string_view utf8, bool& replaced) const;
    void Utf8ToAnsiInPlace(std::string& text, std::size_t from, bool& replaced) const;
    std::string AnsiToUtf16(std::string_view ansi, bool bigEndian, bool byteOrderMark) const;
    std::string Utf16ToAnsi(std::string_view bytes, bool bigEndian, bool& replaced) const;

private:
    // Decoding: the unit of each byte that is not a lead byte, and of a lead byte taken alone;
    // and for each lead byte, the unit of the pair it makes with each following byte.
    static constexpr char16_t kNotAPair = 0xFFFF;
    std::array<char16_t, 256> FSingle{};
    std::array<std::uint8_t, 256> FPairRow{};  // 0: not a lead byte, else the row in FPairs plus one
    std::vector<std::array<char16_t, 256>> FPairs;

    // Encoding, per UTF-16 unit: one byte (below 0x100), two bytes as (lead << 8) | trail, or a
    // marker for "?".
    static constexpr std::uint16_t kUnmappable = 0xFFFF;
    static constexpr std::uint16_t kSurrogate = 0xFFFE;
    std::vector<std::uint16_t> FEncode;

    void BuildDecoding();
    void BuildEncoding();

    // Converts the UTF-8 characters of the `n` bytes at `text` that begin before `stop`, from
    // `at` on, writing at `out`; moves `at` past the last one and returns the end of the output.
    // The output never outgrows the input it came from, so `out` may lie within the input at or
    // before `text + at`.
    char* Utf8Run(const unsigned char* text, std::size_t n, std::size_t& at, std::size_t stop, char* out,
                  bool& bad) const;

    // Decodes the unit at `p` and returns the position after it.
    const unsigned char* DecodeOne(const unsigned char* p, const unsigned char* end, char16_t& unit) const {
        const unsigned char byte = *p;
        const std::uint8_t row = FPairRow[byte];
        if (row != 0 && p + 1 < end) {
            const char16_t pair = FPairs[row - 1][p[1]];
            if (pair != kNotAPair) {
                unit = pair;
                return p + 2;
            }
        }
        unit = FSingle[byte];
        return p + 1;
    }

    // Writes the form of the encoding entry at `out` and returns the position after it.
    static char* PutEntry(char* out, std::uint16_t entry, bool& replaced) {
        if (entry < 0x100) {
            *out++ = static_cast<char>(entry);
        } else if (entry < kSurrogate) {
            *out++ = static_cast<char>(entry >> 8);
            *out++ = static_cast<char>(entry & 0xFF);
        } else {
            *out++ = kUnmappableAnsiChar;
            replaced = true;
        }
        return out;
    }
};

}  // namespace platform::detail
