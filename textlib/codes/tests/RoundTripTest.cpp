// Every character of code page 932 goes to each code and back unchanged where that code can hold
// it. The characters come from the code page table the platform layer is checked against.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "framework/platform/Files.h"
#include "framework/core/MemoryStream.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/JisPairs.h"
#include "textlib/codes/UnicodeConvert.h"
#include "textlib/codes/tests/TestBytes.h"

namespace codes {
namespace {

using test::Hex;

struct CodePageCharacter {
    std::string Bytes;
    bool Unicode;  // its UTF-16 form converts back to the same bytes
};

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Lines "A <bytes> <UTF-16> <bytes back>"; undefined bytes decode to U+30FB, which only 81 45
// really is, and a pair with an invalid trail byte decodes to two characters.
std::vector<CodePageCharacter> DefinedCharacters() {
    const std::string separator(1, platform::PathSeparator());
    std::istringstream table(platform::ReadWholeFile(std::string(TESS_SOURCE_DIR) + separator + "framework" +
                                                     separator + "platform" + separator + "tests" + separator +
                                                     "cp932_table.txt"));
    std::vector<CodePageCharacter> characters;
    std::string kind, bytes, wide, back;
    while (table >> kind) {
        if (kind != "A") {
            std::getline(table, bytes);
            continue;
        }
        table >> bytes >> wide >> back;
        if (wide.find('.') != std::string::npos) continue;  // not one character
        if (wide == "30FB" && bytes != "8145") continue;
        if (bytes == "00") continue;  // the conversions end at NUL
        characters.push_back({FromHex(bytes), back == bytes});
    }
    return characters;
}

bool InJisRange(unsigned char c) {
    return c >= 0x21 && c <= 0x7E;
}

// JIS X 0208 rows 1-94 hold the double-byte characters whose JIS pair is 7-bit, except the
// vendor's selection of extensions at lead bytes ED-EE, which JIS and EUC write as geta marks.
bool JisCanHold(const std::string& sjis) {
    if (sjis.size() != 2) return false;
    const unsigned char lead = static_cast<unsigned char>(sjis[0]);
    if (lead == 0xED || lead == 0xEE) return false;
    const BytePair jis = SjisToJisPair(sjis[0], sjis[1]);
    return InJisRange(jis.First) && InJisRange(jis.Second);
}

bool IsHalfWidthKatakana(const std::string& sjis) {
    const unsigned char c = sjis[0];
    return sjis.size() == 1 && c >= 0xA1 && c <= 0xDF;
}

std::string Units(void (*writer)(TMemoryStream*, std::string_view), std::string_view text) {
    TMemoryStream stream;
    writer(&stream, text);
    return std::string(stream.Bytes().substr(2));
}

TEST(RoundTrip, EveryCharacterComesBackFromEachCode) {
    const std::vector<CodePageCharacter> characters = DefinedCharacters();
    size_t jisCount = 0, unicodeCount = 0;
    for (const CodePageCharacter& c : characters) {
        const std::string& s = c.Bytes;
        if (JisCanHold(s)) {
            ++jisCount;
            EXPECT_EQ(jis2sjis(sjis2jis83(s)), s) << "JIS " << Hex(s);
            const std::string euc = sjis2euc(s);
            EXPECT_EQ(euc2sjis(euc), s) << "EUC " << Hex(s);
            EXPECT_GE(static_cast<unsigned char>(euc[0]), 0xA1) << Hex(s);
        }
        if (IsHalfWidthKatakana(s) || (s.size() == 1 && static_cast<unsigned char>(s[0]) < 0x80)) {
            EXPECT_EQ(euc2sjis(sjis2euc(s)), s) << "EUC " << Hex(s);
        }
        if (c.Unicode) {
            ++unicodeCount;
            bool replaced = true;
            EXPECT_EQ(uniLETosjis(Units(sjisToUniLE, s), &replaced), s) << "UTF-16LE " << Hex(s);
            EXPECT_FALSE(replaced) << Hex(s);
            EXPECT_EQ(uniBETosjis(Units(sjisToUniBE, s), &replaced), s) << "UTF-16BE " << Hex(s);
            EXPECT_EQ(Utf8NTosjis(sjisToUtf8N(s), &replaced), s) << "UTF-8 " << Hex(s);
            EXPECT_EQ(Utf8Tosjis(sjisToUtf8(s), &replaced), s) << "UTF-8 with mark " << Hex(s);
            EXPECT_FALSE(replaced) << Hex(s);
        }
    }
    // JIS X 0208 (6879 characters) with the code page's row 13; everything the code page maps
    // uniquely.
    EXPECT_EQ(jisCount, 6879u + 83u);
    EXPECT_GT(unicodeCount, 7500u);
}

}  // namespace
}  // namespace codes
