/*
 * Checks the texts of the status panels and the codes behind them: which code a save uses, which
 * code a page shows, and the caption for each. The functions are called directly with tables of
 * inputs, including values outside the known range, which have to give a fallback.
 */
#include "app/StatusTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusTexts, WriteSettingsMapToCodes) {
    // page code, write setting, code saved
    const int charCases[][3] = {{9, 1, 9}, {0, 1, 0}, {9, 2, 5}, {9, 3, 2}, {5, 4, 4}, {5, 5, 7},
                                {5, 6, 8}, {5, 7, 9}, {5, 8, 10}, {7, 0, 5}, {7, 9, 5}, {7, -3, 5}};
    // Setting 1 keeps the page's own code and 2 to 8 pick a fixed one. Settings outside that
    // range, such as 0, 9 and -3, give 5.
    for (const auto& c : charCases) EXPECT_EQ(SavedCharCode(c[0], c[1]), c[2]) << c[0] << " " << c[1];
    const int lineCases[][3] = {{3, 1, 3}, {0, 1, 0}, {3, 2, 1}, {1, 3, 2}, {1, 4, 3}, {2, 0, 1}, {2, 5, 1}};
    // For line ends the fallback is 1, as settings 0 and 5 show.
    for (const auto& c : lineCases) EXPECT_EQ(SavedLineCode(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST(StatusTexts, NewPageShowsTheCodeASaveWouldGive) {
    // Page code 0 takes the code from the write setting, here 3 for JIS. A page with a code of its
    // own shows that one: 9 stays UTF8 under the same setting.
    EXPECT_EQ(CharCodeText(ShownCharCode(0, 3)), "\x81yJIS\x81z");
    EXPECT_EQ(CharCodeText(ShownCharCode(0, 1)), "\x81yShift-JIS\x81z");
    EXPECT_EQ(CharCodeText(ShownCharCode(9, 3)), "\x81yUTF8\x81z");
    EXPECT_EQ(LineCodeText(ShownLineCode(0, 4)), "\x81yLF\x81z");
    EXPECT_EQ(LineCodeText(ShownLineCode(0, 1)), "\x81yCR+LF\x81z");
}

TEST(StatusTexts, PanelTexts) {
    const struct {
        int code;
        const char* text;
    } codes[] = {{0, "Shift-JIS"}, {1, "Shift-JIS"}, {2, "JIS"}, {3, "Shift-JIS"}, {4, "EUC"}, {5, "Shift-JIS"},
                 {6, "Shift-JIS"}, {7, "UnicodeLittleEndian"}, {8, "UnicodeBigEndian"}, {9, "UTF8"}, {10, "UTF8N"}};
    for (const auto& c : codes) EXPECT_EQ(CharCodeText(c.code), std::string("\x81y") + c.text + "\x81z");
    const char* lines[] = {"CR+LF", "CR+LF", "CR", "LF", "CR+LF"};
    // Index 4 lies past the known line codes and falls back to CR+LF, just as file type 6 below
    // falls back to TEXT.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(LineCodeText(i), std::string("\x81y") + lines[i] + "\x81z");
    const char* types[] = {"TEXT", "C/C++", "Pascal/Delphi", "HTML", "SQL", "RUBY", "TEXT"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(FileTypeText(i), std::string("\x81y") + types[i] + "\x81z");
}

TEST(StatusTexts, MessagePanel) {
    platform::LocalTime time;
    // Single digits, so that the padding with zeros shows in the text.
    time.Year = 2026, time.Month = 3, time.Day = 4, time.Hour = 5, time.Minute = 6, time.Second = 7;
    EXPECT_EQ(FileDateText(&time), "\x8dX\x90V\x93\xfa\x81y" "2026/03/04 05:06:07\x81z");
    EXPECT_EQ(FileDateText(nullptr), "\x8dX\x90V\x93\xfa\x81y \x81z");
    EXPECT_EQ(MessageText(""), "\x90V\x82\xb5\x82\xa2\x83y\x81[\x83W");
    // A file that cannot be found gives the same text as a missing time.
    EXPECT_EQ(MessageText("no such file here"), "\x8dX\x90V\x93\xfa\x81y \x81z");
}

}  // namespace
