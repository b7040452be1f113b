// Both implementations must give the same bytes for every character of code page 932. The test
// enumerates the code page through the platform's own converters and compares the result with
// the table in cp932_table.txt, which was taken from the Windows implementation; running the
// same test natively and under Wine therefore proves both sides equal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "framework/platform/CodePage.h"
#include "framework/platform/Files.h"

namespace {

std::string Hex(std::string_view bytes) {
    std::string out;
    char buffer[4];
    for (unsigned char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", c);
        out += buffer;
    }
    return out.empty() ? "-" : out;
}

std::string Hex(std::u16string_view wide) {
    std::string out;
    char buffer[8];
    for (char16_t c : wide) {
        std::snprintf(buffer, sizeof buffer, "%s%04X", out.empty() ? "" : ".", unsigned(c));
        out += buffer;
    }
    return out.empty() ? "-" : out;
}

// One line per byte sequence: the bytes, their UTF-16 form, the bytes that form gives back.
void AddAnsiRow(std::ostringstream& table, std::string_view bytes) {
    const std::u16string wide = platform::AnsiToWide(bytes);
    table << "A " << Hex(bytes) << ' ' << Hex(wide) << ' ' << Hex(platform::WideToAnsi(wide)) << '\n';
}

std::string BuildTable() {
    std::ostringstream table;
    table << "lead";
    for (int b = 0; b < 256; ++b)
        if (platform::IsLeadByte(static_cast<unsigned char>(b))) table << ' ' << Hex(std::string(1, char(b)));
    table << '\n';
    for (int b = 0; b < 256; ++b) {
        if (platform::IsLeadByte(static_cast<unsigned char>(b))) {
            for (int t = 0x40; t <= 0xFC; ++t) AddAnsiRow(table, std::string{char(b), char(t)});
        } else {
            AddAnsiRow(table, std::string(1, char(b)));
        }
    }
    // The other direction: every character of the basic plane that has a form in the code page.
    for (unsigned c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        bool replaced = false;
        const std::string ansi = platform::WideToAnsi(std::u16string(1, char16_t(c)), &replaced);
        if (!replaced) table << "W " << Hex(std::u16string(1, char16_t(c))) << ' ' << Hex(ansi) << '\n';
    }
    return table.str();
}

std::string NormaliseLineEnds(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out.push_back(c);
    return out;
}

TEST(CodePageTable, EveryCharacterConvertsLikeTheWindowsTable) {
    const std::string actual = BuildTable();
    if (const char* out = std::getenv("TESS_WRITE_CP932_TABLE")) platform::WriteFileSafely(out, actual);
    const std::string expected =
        NormaliseLineEnds(platform::ReadWholeFile(TESS_SOURCE_DIR "/framework/platform/tests/cp932_table.txt"));

    std::istringstream want(expected), got(actual);
    std::string wantLine, gotLine;
    int line = 0, differences = 0;
    while (std::getline(want, wantLine)) {
        ++line;
        std::getline(got, gotLine);
        if (wantLine != gotLine && ++differences <= 10)
            ADD_FAILURE() << "line " << line << ": expected \"" << wantLine << "\", got \"" << gotLine << "\"";
    }
    EXPECT_EQ(differences, 0);
    EXPECT_FALSE(std::getline(got, gotLine)) << "extra line: " << gotLine;
}

TEST(CodePageTable, UTF8RoundTripMatchesUTF16ForEveryDoubleByteCode) {
    for (int b = 0; b < 256; ++b) {
        if (!platform::IsLeadByte(static_cast<unsigned char>(b))) continue;
        for (int t = 0x40; t <= 0xFC; ++t) {
            const std::string bytes{char(b), char(t)};
            bool replaced = true;
            const std::string viaUtf8 = platform::Utf8ToAnsi(platform::AnsiToUtf8(bytes), &replaced);
            ASSERT_EQ(viaUtf8, platform::WideToAnsi(platform::AnsiToWide(bytes))) << Hex(bytes);
        }
    }
}

}  // namespace
