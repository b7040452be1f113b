/*
 * Checks the way of a file's bytes into a page and back: reading as lines, detecting the character
 * code and line end, converting to Shift-JIS with CR+LF, and saving in the code and line end
 * found. Most load tests go through the Load helper and compare with one expected text, since the
 * fixtures hold the same text in different codes. The numbers used here for codes are 2 JIS, 4
 * EUC, 5 Shift-JIS, 7 and 8 UTF-16 little and big endian, 9 and 10 UTF-8 with and without its
 * mark.
 */
#include "app/FileLoading.h"
#include "app/FileSaving.h"
#include "app/TextReading.h"
#include "app/tests/CodeFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "textlib/codes/ReturnCode.h"

namespace {

// What a fixture should load as, whatever its code: a page holds Shift-JIS with CR+LF, while the
// fixtures end their lines with LF.
const std::string SjisCrLf = codes::ConvertReturnCode(fixtures::Sjis, 1);

// Loads with a canned answer to the question about the code. A load that gives nothing fails the
// test but still returns an empty text, so the caller can go on. The count in `asked` is added to,
// not reset, so it runs on over several loads.
TLoadedText Load(const std::string& bytes, TReadMode mode = TReadMode::Detect, std::optional<int> answer = {},
                 int* asked = nullptr) {
    auto loaded = LoadText(bytes, mode, [&] {
        if (asked) ++*asked;
        return answer;
    });
    EXPECT_TRUE(loaded.has_value());
    return loaded.value_or(TLoadedText{});
}

TEST(TextReading, ReadAsLines) {
    const struct {
        // The row with a NUL needs its explicit length, as a literal alone would stop there. The
        // line the NUL cuts off still gets its CR+LF.
        std::string bytes, text;
    } cases[] = {{"", ""},         {"a", "a\r\n"},          {"a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
                 {"\r\n\r", "\r\n\r\n"}, {std::string("ab\0c\nd", 6), "ab\r\n"}, {"\n\n", "\r\n\r\n"}};
    for (const auto& c : cases) EXPECT_EQ(ReadAsLines(c.bytes), c.text);
}

// Read as lines within its own buffer, a text of one kind of line end becomes what ReadAsLines
// gives, and gets its own bytes back; a text it cannot read so is left as it was.
TEST(TextReading, InPlaceReadingGivesTheLinesAndCanBeUndone) {
    const struct {
        std::string bytes;
        bool inPlace;
    } cases[] = {
        {"a", true}, {"a\n", true}, {"a\nb", true}, {"\n\n", true}, {"a\rb\r", true}, {"\r", true},
        {"a\r\nb\r\n", true}, {"a\r\nb", true}, {"\r\n", true}, {std::string(300, 'x') + "\n\x82\xa0\n", true},
        {"", false}, {"a\rb\n", false}, {"a\r\nb\n", false}, {std::string("a\0b\n", 4), false},
    };
    for (const auto& c : cases) {
        std::string text = c.bytes;
        // Room for the worst case, where every byte is a lone break and doubles, plus a final
        // CR+LF. A refusal below then comes from the content, not from the capacity.
        text.reserve(2 * text.size() + 2);
        TLineEnds ends;
        ASSERT_EQ(ReadAsLinesInPlace(text, ends), c.inPlace) << c.bytes;
        if (!c.inPlace) {
            EXPECT_EQ(text, c.bytes);
            continue;
        }
        EXPECT_EQ(text, ReadAsLines(c.bytes)) << c.bytes;
        RestoreLineEnds(text, ends);
        EXPECT_EQ(text, c.bytes);
    }
    // Without the room for its added bytes, the text stays as it was.
    std::string tight(200, 'y');
    // Fifty lone LFs and a missing final break make 200 + 50 + 2 = 252 bytes, well over what the
    // string holds once shrunk.
    for (std::size_t i = 0; i < tight.size(); i += 4) tight[i] = '\n';
    tight.shrink_to_fit();
    const std::string before = tight;
    TLineEnds ends;
    EXPECT_FALSE(ReadAsLinesInPlace(tight, ends));
    EXPECT_EQ(tight, before);
}

TEST(TextReading, LineCodeOfUtf16IsFoundPerUnit) {
    EXPECT_EQ(DetectLineCode(std::string("a\0\r\0\n\0", 6), 7), 1);
    EXPECT_EQ(DetectLineCode(std::string("\0a\0\r\0\n", 6), 8), 1);
    EXPECT_EQ(DetectLineCode(std::string("a\0\r\0b\0", 6), 7), 2);
    EXPECT_EQ(DetectLineCode(std::string("a\0\n\0", 4), 7), 3);
    EXPECT_EQ(DetectLineCode(std::string("\x0d\x0a", 2), 7), 0);  // one unit 0A0D, no line end
    EXPECT_EQ(DetectLineCode("a\r\nb", 5), 1);
}

// Each code detected and converted, then saved back byte for byte under "keep the page's code".
TEST(FileLoading, EachCodeInAndOut) {
    const struct {
        std::string bytes;
        int code;
    } cases[] = {
        {fixtures::Sjis, 5},
        {fixtures::Euc, 4},
        {fixtures::Utf8, 10},
        {"\xEF\xBB\xBF" + fixtures::Utf8, 9},
        {"\xFF\xFE" + fixtures::Utf16Le, 7},
        {"\xFE\xFF" + fixtures::Utf16Be, 8},
    };
    for (const auto& c : cases) {
        for (int lineCode : {1, 2, 3}) {
            const std::string bytes = codes::StrictConvertReturnCode(c.bytes, 3, lineCode);
            int asked = 0;
            // The UTF-16 rows load their fixture unchanged, because the line ends above are
            // converted byte by byte; the loop after this one checks their results.
            const TLoadedText loaded = Load(c.code >= 7 && c.code <= 8 ? c.bytes : bytes, TReadMode::Detect, {}, &asked);
            if (c.code == 7 || c.code == 8) continue;  // UTF-16 below
            EXPECT_EQ(asked, 0);
            EXPECT_EQ(loaded.CharCode, c.code) << c.code;
            EXPECT_EQ(loaded.LineCode, lineCode) << c.code;
            EXPECT_EQ(loaded.Text, SjisCrLf) << c.code;
            EXPECT_EQ(SavedBytes(loaded.Text, loaded.CharCode, loaded.LineCode), bytes) << c.code << " " << lineCode;
        }
    }
    for (int code : {7, 8}) {
        const std::string bytes = code == 7 ? "\xFF\xFE" + fixtures::Utf16Le : "\xFE\xFF" + fixtures::Utf16Be;
        const TLoadedText loaded = Load(bytes);
        EXPECT_EQ(loaded.CharCode, code);
        EXPECT_EQ(loaded.LineCode, 3);
        EXPECT_EQ(loaded.Text, SjisCrLf);
        EXPECT_EQ(SavedBytes(loaded.Text, code, loaded.LineCode), bytes);
    }
}

TEST(FileLoading, JisInAndOut) {
    const TLoadedText loaded = Load(fixtures::Jis);
    EXPECT_EQ(loaded.CharCode, 2);
    EXPECT_EQ(loaded.Text, SjisCrLf);
    const std::string saved = SavedBytes(loaded.Text, 2, 1);
    // The text returns to single-byte mode before the line end, so the escape sequence stands
    // ahead of the final CR+LF.
    EXPECT_EQ(saved.substr(saved.size() - 5), "\x1B(J\r\n");
    EXPECT_EQ(Load(saved).Text, SjisCrLf);
}

TEST(FileLoading, QuestionOnBothSidesOfOneHundredBytes) {
    int asked = 0;
    const std::string hundred(98, 'a');  // 98 bytes + CR LF as read
    EXPECT_EQ(Load(hundred + "\n", TReadMode::Detect, 4, &asked).CharCode, 5);
    EXPECT_EQ(asked, 0);
    // 99 letters are read as 101 bytes, one past the limit, so the question comes. Leaving it
    // unanswered does not cancel a detecting load: the page opens as code 5.
    const TLoadedText cancelled = Load(hundred + "a\n", TReadMode::Detect, {}, &asked);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(cancelled.CharCode, 5);
    EXPECT_EQ(cancelled.Text, hundred + "a\r\n");
    // a binary start longer than 100 bytes asks too; the answer converts
    const std::string euc = std::string(101, '\x01') + fixtures::Euc;
    const TLoadedText answered = Load(euc, TReadMode::Detect, 4, &asked);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(answered.CharCode, 4);
    EXPECT_EQ(answered.Text, std::string(101, '\x01') + SjisCrLf);
}

TEST(FileLoading, EdgeFiles) {
    // The line end is looked for in the whole file, even past a NUL: "ab\0cd\r\n" has line code 1
    // though its text stops at "ab". A text cut at a NUL gets a final CR+LF, but one that merely
    // lacks its last line end does not, as "x\ry" shows. An odd last byte in UTF-16 is dropped
    // without counting as replaced.
    const struct {
        std::string bytes;
        int code, lineCode;
        std::string text;
        bool replaced;  // the text ends at a zero byte: saving it over the file must be asked about
    } cases[] = {
        {"", 5, 1, "", false},
        {std::string("ab\0cd\r\n", 7), 5, 1, "ab\r\n", true},
        {"\xFF\xFE", 7, 0, "", false},
        {std::string("\xFF\xFE" "A\0B", 5), 7, 0, "A", false},
        {std::string("\xFF\xFE" "A\0\0\0B\0", 8), 7, 0, "A\r\n", true},
        {"\xEF\xBB\xBF", 9, 0, "", false},
        {std::string("\xEF\xBB\xBF" "a\0b", 7), 9, 0, "a\r\n", true},
        {"x\ry", 5, 2, "x\r\ny", false},
    };
    for (const auto& c : cases) {
        const TLoadedText loaded = Load(c.bytes);
        EXPECT_EQ(loaded.CharCode, c.code) << c.text;
        EXPECT_EQ(loaded.LineCode, c.lineCode) << c.text;
        EXPECT_EQ(loaded.Text, c.text);
        EXPECT_EQ(loaded.Replaced, c.replaced) << c.text;
    }
    EXPECT_TRUE(Load(std::string("a\0b", 3), TReadMode::Unconverted).Replaced);
}

TEST(FileLoading, UnconvertedAndAskedReads) {
    const TLoadedText raw = Load(fixtures::Euc, TReadMode::Unconverted);
    EXPECT_EQ(raw.CharCode, 5);
    // An unconverted read does not tell the file's line end, so the save below has to name the
    // fixture's own, 3.
    EXPECT_FALSE(raw.LineCodeKnown);
    EXPECT_EQ(raw.Text, codes::ConvertReturnCode(fixtures::Euc, 1));
    EXPECT_EQ(SavedBytes(raw.Text, raw.CharCode, 3), fixtures::Euc);  // saved back unconverted

    const TLoadedText asked = Load(fixtures::Euc, TReadMode::Ask, 4);
    EXPECT_EQ(asked.CharCode, 4);
    EXPECT_EQ(asked.LineCode, 3);
    EXPECT_EQ(asked.Text, SjisCrLf);
    // With TReadMode::Ask a missing answer cancels the load, unlike the unanswered question of a
    // detecting read. LoadText is called directly here because the helper would count the empty
    // result as a failure.
    EXPECT_FALSE(LoadText(fixtures::Euc, TReadMode::Ask, [] { return std::optional<int>(); }).has_value());
}

// The fixture's LF line ends made `lineCode`, in units of two bytes for UTF-16; without its final
// line end when `final` is false.
std::string InLineCode(std::string bytes, int code, int lineCode, bool final) {
    const bool wide = code == 7 || code == 8;
    const std::string lf = !wide ? "\n" : code == 7 ? std::string("\n\0", 2) : std::string("\0\n", 2);
    const std::string cr = !wide ? "\r" : code == 7 ? std::string("\r\0", 2) : std::string("\0\r", 2);
    const std::string end = lineCode == 1 ? cr + lf : lineCode == 2 ? cr : lf;
    // Relies on the fixture ending with a line end: the last one or two bytes are cut without a
    // look at them.
    if (!final) bytes.resize(bytes.size() - lf.size());
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        // In UTF-16 a match must start on a unit. The big-endian units 3000 and 0A42 are the bytes
        // 30 00 0A 42, where 00 0A at offset 1 is no line end.
        if (bytes.compare(i, lf.size(), lf) == 0 && (!wide || i % 2 == 0)) {
            out += end;
            i += lf.size();
        } else {
            out += bytes[i++];
        }
    }
    return out;
}

// Open, type at the start, save in the page's own code and line end: the file is the original
// bytes plus the typed character, with its last line ending as it did.
TEST(FileLoading, RoundTripsKeepEveryByteAndTheLastLinesEnd) {
    // `typed` is the letter X as the file's own code writes it, two bytes in UTF-16.
    const struct {
        std::string mark, body, typed;
        int code;
    } cases[] = {
        {"", fixtures::Sjis, "X", 5},
        {"", fixtures::Euc, "X", 4},
        {"", fixtures::Jis, "X", 2},
        {"", fixtures::Utf8, "X", 10},
        {"\xEF\xBB\xBF", fixtures::Utf8, "X", 9},
        {"\xFF\xFE", fixtures::Utf16Le, std::string("X\0", 2), 7},
        {"\xFE\xFF", fixtures::Utf16Be, std::string("\0X", 2), 8},
    };
    for (const auto& c : cases) {
        for (int lineCode : {1, 2, 3}) {
            for (bool final : {true, false}) {
                const std::string body = InLineCode(c.body, c.code, lineCode, final);
                TLoadedText loaded = Load(c.mark + body);
                EXPECT_EQ(loaded.CharCode, c.code);
                // A page must not gain a final CR+LF on loading, or saving would add a line end
                // the file did not have.
                EXPECT_EQ(loaded.Text.ends_with("\r\n"), final) << c.code << " " << lineCode;
                // The loaded text no longer holds the file's mark, so a letter put at its start is
                // saved after the mark.
                loaded.Text.insert(0, "X");
                EXPECT_EQ(SavedBytes(loaded.Text, loaded.CharCode, loaded.LineCode), c.mark + c.typed + body)
                    << c.code << " " << lineCode << " " << final;
            }
        }
    }
}

// A file's bytes read with room to spare are read as lines in place; every code, line end and
// question gives what reading them as a copy gives.
TEST(FileLoading, BytesReadInPlaceLoadAsACopyDoes) {
    const std::string ascii = std::string(150, 'a') + "\nb\n";
    // Some of these rows break a UTF-8 character off just before a line end or carry a NUL, where
    // converting line by line and converting in place could differ. The 150 letters take one file
    // past the hundred bytes after which the question may come.
    std::vector<std::string> files = {"", "\r\n", ascii, std::string("\x82\xa0\n\0\x82\xa0\n", 7),
                                      "\xEF\xBB\xBF" "a\xE3\x81\nb\xE3\n\xF0\x9F\n\xEF\xA3\xB0\n\xE3\x81\xB2",
                                      "\xE3\x81\xB2\r\xE3\x81\r\xC3\r\xEF\xA3\xB1",
                                      "\xFF\xFE" + fixtures::Utf16Le, "\xFE\xFF" + fixtures::Utf16Be};
    for (const std::string& text : {fixtures::Sjis, fixtures::Euc, fixtures::Utf8, "\xEF\xBB\xBF" + fixtures::Utf8})
        for (int lineCode : {1, 2, 3}) {
            const std::string lines = codes::StrictConvertReturnCode(text, 3, lineCode);
            files.push_back(lines);
            // The same text without its last line end, which is two bytes for CR+LF and one
            // otherwise.
            files.push_back(lines.substr(0, lines.size() - (lineCode == 1 ? 2 : 1)));
        }
    for (const std::string& file : files) {
        for (const std::optional<int> answer : {std::optional<int>(), std::optional<int>(7), std::optional<int>(4), std::optional<int>(10)}) {
            const auto ask = [&] { return answer; };
            std::string roomy = file;
            // Moving the string hands over its buffer with the spare capacity, which is what
            // reading in place depends on; the shrunk string below lacks that room.
            roomy.reserve(file.size() + LineEndRoom(file.size()));
            const auto inPlace = LoadFileText(std::move(roomy), TReadMode::Detect, ask);
            std::string tight(file);
            tight.shrink_to_fit();
            const auto copied = LoadFileText(std::move(tight), TReadMode::Detect, ask);
            // Holds even without an answer, since a detecting load goes on then; it also guards
            // the dereferences below.
            ASSERT_TRUE(inPlace && copied);
            EXPECT_EQ(inPlace->Text, copied->Text) << file;
            EXPECT_EQ(inPlace->CharCode, copied->CharCode) << file;
            EXPECT_EQ(inPlace->LineCode, copied->LineCode) << file;
            EXPECT_EQ(inPlace->Replaced, copied->Replaced) << file;
        }
    }
}

TEST(FileLoading, LinesAreReadAsCrLf) {
    auto loaded = LoadText("a\nb\n", TReadMode::Detect, [] { return std::optional<int>(); });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Text, "a\r\nb\r\n");  // read as lines makes them CR+LF all the same
}

TEST(FileSaving, Codes) {
    // An empty page still gets its mark in UTF-16, and codes 9 and 10 differ by the mark alone. A
    // text without a final line end gains none.
    const struct {
        std::string text;
        int code, lineCode;
        std::string bytes;
    } cases[] = {
        {"", 5, 1, ""},
        {"", 7, 1, "\xFF\xFE"},
        {"a", 5, 1, "a"},
        {"a\r\n", 5, 3, "a\n"},
        {"a\r\nb", 4, 2, "a\rb"},
        {"\x82\xa0", 2, 1, "\x1B$B$\"\x1B(J"},  // あ: a JIS file ends in single-byte mode
        {"a", 7, 1, std::string("\xFF\xFE" "a\0", 4)},
        {"a\r\nb", 8, 3, std::string("\xFE\xFF\0a\0\n\0b", 8)},
        {"a\r\nb\r\n", 5, 4, "a\r\nb\r\n"},  // unknown line code: CR+LF
        {"a\r\nb\r\n", 3, 3, "a\nb\n"},
        {"a\r\nb\r\n", 1, 2, "a\rb\r"},     // binary and other codes: Shift-JIS
        {"a", 9, 1, "\xEF\xBB\xBF" "a"},
        {"a\r\n", 10, 1, "a\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(SavedBytes(c.text, c.code, c.lineCode), c.bytes) << c.code << " " << c.text;
}

TEST(FileSaving, JisAndEucReportCharactersTheyCannotHold) {
    const struct {
        std::string text;
        int code;
        bool replaced;
    } cases[] = {
        {"\xFA\x55", 4, true},
        {"\xFA\x40", 2, true},
        {"\x82\xA0", 2, false},
        {"\xFA\x40", 5, false},
        // The circled digits' row keeps its JIS row number (13), which reads back the same.
        {"\x87\x40", 4, false},
        {"\x87\x40", 2, false},
    };
    for (const auto& c : cases) {
        // Starts false for each row, so the result of one row cannot pass for that of the next.
        // The same character, FA 40, is reported for JIS but not for Shift-JIS, where nothing has
        // to be converted.
        bool replaced = false;
        SavedBytes(c.text, c.code, 1, &replaced);
        EXPECT_EQ(replaced, c.replaced) << c.code << " " << c.text;
    }
}

}  // namespace
