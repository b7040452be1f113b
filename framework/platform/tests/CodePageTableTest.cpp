// Both implementations must give the same bytes for every character of code page 932. The test
// enumerates the code page through the platform's own converters and compares the result with
// the table in cp932_table.txt, which was taken from the Windows implementation; running the
// same test natively and under Wine therefore proves both sides equal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>

#include "framework/platform/CodePage.h"
#include "framework/platform/CodePageInPlace.h"
#include "framework/platform/Files.h"
#include "framework/platform/SystemCodePage.h"
#include "framework/platform/Utf8.h"

namespace {

// A dash stands for empty text, so a table row keeps all its columns.
std::string Hex(std::string_view bytes) {
    std::string out;
    char buffer[4];
    for (unsigned char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", c);
        out += buffer;
    }
    return out.empty() ? "-" : out;
}

// Dots part the units, so a surrogate pair reads as D83D.DE00. The buffer has room for the dot,
// four digits and the closing zero.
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

// Builds the table in the order of the stored file: the lead bytes on one line, then the A rows
// for decoding, then the W rows for encoding. The two are compared line by line, so the order of
// rows is part of the format.
std::string BuildTable() {
    std::ostringstream table;
    table << "lead";
    for (int b = 0; b < 256; ++b)
        if (platform::IsLeadByte(static_cast<unsigned char>(b))) table << ' ' << Hex(std::string(1, char(b)));
    table << '\n';
    for (int b = 0; b < 256; ++b) {
        if (platform::IsLeadByte(static_cast<unsigned char>(b))) {
            // Trail bytes lie between 40 and FC, but 7F is not one of them, and many pairs have no
            // character. They get rows all the same, so the handling of bad pairs is pinned down
            // too.
            for (int t = 0x40; t <= 0xFC; ++t) AddAnsiRow(table, std::string{char(b), char(t)});
        } else {
            AddAnsiRow(table, std::string(1, char(b)));
        }
    }
    // The other direction: every character of the basic plane that has a form in the code page.
    for (unsigned c = 1; c < 0x10000; ++c) {
        // Half of a surrogate pair is no character by itself.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        bool replaced = false;
        const std::string ansi = platform::WideToAnsi(std::u16string(1, char16_t(c)), &replaced);
        // The flag has to decide here, not the text, since a real question mark also converts to
        // "?".
        if (!replaced) table << "W " << Hex(std::u16string(1, char16_t(c))) << ' ' << Hex(ansi) << '\n';
    }
    return table.str();
}

// Drops carriage returns, so a table file with Windows line ends still matches the bare line feeds
// of the built table.
std::string NormaliseLineEnds(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out.push_back(c);
    return out;
}

TEST(CodePageTable, EveryCharacterConvertsLikeTheWindowsTable) {
    const std::string actual = BuildTable();
    // The variable names a path for the table just built. Writing comes before the comparison, so
    // the new table can be had even when the test fails.
    if (const char* out = std::getenv("TESS_WRITE_CP932_TABLE")) platform::WriteFileSafely(out, actual);
    const std::string expected =
        NormaliseLineEnds(platform::ReadWholeFile(TESS_SOURCE_DIR "/framework/platform/tests/cp932_table.txt"));

    std::istringstream want(expected), got(actual);
    std::string wantLine, gotLine;
    int line = 0, differences = 0;
    while (std::getline(want, wantLine)) {
        ++line;
        // If the built table is the shorter one, gotLine stays empty from here on and the file's
        // remaining rows count as differences.
        std::getline(got, gotLine);
        if (wantLine != gotLine && ++differences <= 10)
            ADD_FAILURE() << "line " << line << ": expected \"" << wantLine << "\", got \"" << gotLine << "\"";
    }
    EXPECT_EQ(differences, 0);
    // The loop runs over the expected lines, so surplus rows in the built table show up just here.
    EXPECT_FALSE(std::getline(got, gotLine)) << "extra line: " << gotLine;
}

TEST(CodePageTable, UTF8RoundTripMatchesUTF16ForEveryDoubleByteCode) {
    for (int b = 0; b < 256; ++b) {
        if (!platform::IsLeadByte(static_cast<unsigned char>(b))) continue;
        for (int t = 0x40; t <= 0xFC; ++t) {
            const std::string bytes{char(b), char(t)};
            bool replaced = true;
            const std::string viaUtf8 = platform::Utf8ToAnsi(platform::AnsiToUtf8(bytes), &replaced);
            // The way through UTF-8 must agree with the way through UTF-16 for undefined pairs as
            // well, where both have to settle on the same replacement.
            ASSERT_EQ(viaUtf8, platform::WideToAnsi(platform::AnsiToWide(bytes))) << Hex(bytes);
        }
    }
}

// The conversions go through a table built from the system converter; whatever the text, they
// must give the converter's own bytes. Random text drawn from the bytes and characters where the
// rules split (lead and trail bytes, broken pairs, surrogates, characters without a form,
// malformed UTF-8) compares the two.
// UTF-16 as a file holds it.
std::string Utf16Bytes(std::u16string_view wide, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : wide) {
        // Shifting makes the result independent of the machine's own byte order: 3042 becomes 30
        // 42 in big-endian form and 42 30 in little-endian form.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// Draws the random texts. The seed is fixed, so one build gets the same texts on each run and a
// failure can be repeated. All draws move the same generator on, so adding or reordering calls
// changes the texts that follow.
class RandomText {
public:
    std::string Ansi(size_t length) {
        // About half the bytes come from this list and the rest from the whole range, so the
        // boundary values turn up often even in short texts.
        static const unsigned char kBytes[] = {0x00, 0x0A, 0x20, 0x3F, 0x40, 0x5C, 0x7E, 0x7F, 0x80, 0x81, 0x82,
                                               0x85, 0x87, 0x9F, 0xA0, 0xA5, 0xDF, 0xE0, 0xEA, 0xED, 0xEF, 0xF0,
                                               0xF9, 0xFA, 0xFC, 0xFD, 0xFE, 0xFF};
        std::string text;
        while (text.size() < length) text.push_back(static_cast<char>(Pick() ? kBytes[Below(std::size(kBytes))] : Below(256)));
        return text;
    }

    std::u16string Wide(size_t length) {
        // Surrogates are listed singly, which makes broken pairs common. The zero unit is here
        // because Utf16ToAnsi is expected to stop at one.
        static const char16_t kUnits[] = {u'a',    u'?',    0x0080, 0x00A5, 0x00E9, 0x2014, 0x2252, 0x3042,
                                          0x30FB, 0x4E9C, 0xF8F0, 0xF8F3, 0xFF71, 0xFFFD, 0xD800, 0xDBFF,
                                          0xDC00, 0xDFFF, 0xE000, 0xFEFF, 0xFFFF, 0x0000};
        std::u16string text;
        while (text.size() < length)
            text.push_back(Pick() ? kUnits[Below(std::size(kUnits))] : static_cast<char16_t>(Below(0x10000)));
        return text;
    }

    // Valid UTF-8 of random characters with bytes dropped, repeated or replaced now and then.
    std::string Utf8(size_t length) {
        std::u16string wide = Wide(length);
        // About one unit in eight moves to 3000 to 30FF, where the Japanese kana lie, so
        // three-byte sequences that the code page can hold are frequent.
        for (char16_t& unit : wide)
            if (Below(8) == 0) unit = 0x3000 + static_cast<char16_t>(Below(0x100));
        std::string utf8 = platform::WideToUtf8(wide);
        // The size is read anew at each step because the text grows and shrinks. After an erase
        // the byte that moved into place i is passed over; after an insert the next step visits
        // the second of the two equal bytes.
        for (size_t i = 0; i < utf8.size(); ++i) {
            switch (Below(16)) {
            case 0: utf8.erase(i, 1); break;
            case 1: utf8.insert(i, 1, utf8[i]); break;
            case 2: utf8[i] = static_cast<char>(0x80 + Below(0x80)); break;
            default: break;
            }
        }
        return utf8;
    }

private:
    std::mt19937 FRandom{932};
    bool Pick() { return Below(2) == 0; }
    // Gives a number from 0 to n - 1; n must not be zero, or the upper bound would wrap.
    unsigned Below(size_t n) { return static_cast<unsigned>(std::uniform_int_distribution<size_t>(0, n - 1)(FRandom)); }
};

// Each round takes a length from 1 to 24 and checks every conversion against the system converter.
// Most comparisons go through Hex, so a failure prints readable codes instead of raw bytes.
TEST(CodePageTable, TableConversionsGiveTheSystemConvertersBytesForAnyText) {
    RandomText random;
    for (int round = 0; round < 3000; ++round) {
        const size_t length = 1 + static_cast<size_t>(round % 24);

        const std::string ansi = random.Ansi(length);
        const std::u16string decoded = platform::detail::SystemAnsiToWide(ansi);
        ASSERT_EQ(Hex(platform::AnsiToWide(ansi)), Hex(decoded)) << Hex(ansi);
        ASSERT_EQ(platform::AnsiToUtf8(ansi), platform::WideToUtf8(decoded)) << Hex(ansi);

        const std::u16string wide = random.Wide(length);
        bool systemReplaced = false, tableReplaced = false;
        const std::string encoded = platform::detail::SystemWideToAnsi(wide, &systemReplaced);
        ASSERT_EQ(Hex(platform::WideToAnsi(wide, &tableReplaced)), Hex(encoded)) << Hex(wide);
        ASSERT_EQ(tableReplaced, systemReplaced) << Hex(wide);

        // Lengths repeat every 24 rounds and paddings every 11, so each pairing of the two comes
        // back every 264 rounds, at least eleven times in all.
        const std::string padding(static_cast<size_t>(round % 11), 'x');  // ASCII runs of every length
        for (const bool bigEndian : {false, true}) {
            // The digits begin with 30, which is no trail byte, so a lead byte ending the first
            // copy stays unpaired in mid-text, while the second copy puts the same ending at the
            // end of the text.
            const std::string withRuns = padding + ansi + "0123456789" + ansi;
            // Even rounds ask for a byte-order mark. The expected side adds it as a unit before
            // the bytes are laid out, so it becomes FF FE or FE FF to suit the order.
            ASSERT_EQ(Hex(platform::AnsiToUtf16(withRuns, bigEndian, round % 2 == 0)),
                      Hex(Utf16Bytes(std::u16string(round % 2 == 0 ? 1 : 0, u'\uFEFF') + platform::detail::SystemAnsiToWide(withRuns), bigEndian)))
                << Hex(withRuns);
            const std::u16string wideWithRuns = std::u16string(padding.begin(), padding.end()) + wide + u"0123456789" + wide;
            // Without a zero unit, find gives npos and substr keeps the whole text.
            const std::u16string upToZero = wideWithRuns.substr(0, wideWithRuns.find(u'\0'));
            // These four characters must set the flag in Utf16ToAnsi even where the system
            // converter reports no replacement.
            const bool oneWay = upToZero.find_first_of(u"\uF8F0\uF8F1\uF8F2\uF8F3") != std::u16string::npos;
            for (const bool oddByte : {false, true}) {
                const std::string units = Utf16Bytes(wideWithRuns, bigEndian) + std::string(oddByte ? 1 : 0, 'z');
                const bool endsEarly = upToZero.size() < wideWithRuns.size();
                std::string expected = platform::detail::SystemWideToAnsi(upToZero, &systemReplaced);
                // A single byte left at the end is no whole unit and must give "?" and set the
                // flag, unless a zero unit has ended the text before it.
                if (oddByte && !endsEarly) expected += '?';
                ASSERT_EQ(Hex(platform::Utf16ToAnsi(units, bigEndian, &tableReplaced)), Hex(expected)) << Hex(wideWithRuns);
                ASSERT_EQ(tableReplaced, systemReplaced || oneWay || (oddByte && !endsEarly)) << Hex(wideWithRuns);
            }
        }

        const std::string utf8 = random.Utf8(length);
        bool malformed = false;
        // Malformed bytes are noticed in the first step and characters without a form in the
        // second, so the expected flag joins both.
        const std::string viaWide = platform::detail::SystemWideToAnsi(platform::Utf8ToWide(utf8, &malformed), &systemReplaced);
        ASSERT_EQ(Hex(platform::Utf8ToAnsi(utf8, &tableReplaced)), Hex(viaWide)) << Hex(utf8);
        ASSERT_EQ(tableReplaced, systemReplaced || malformed) << Hex(utf8);
        // Within the text's own buffer, after bytes left alone (a byte-order mark's place).
        std::string inPlace = "\xEF\xBB\xBF" + utf8;
        // Conversion starts at offset 3, and the result must equal the converted text alone, so
        // the three bytes in front have to be gone afterwards.
        platform::Utf8ToAnsiInPlace(inPlace, 3, &tableReplaced);
        ASSERT_EQ(Hex(inPlace), Hex(viaWide)) << Hex(utf8);
        ASSERT_EQ(tableReplaced, systemReplaced || malformed) << Hex(utf8);
    }
}

}  // namespace
