// The file grep: line numbers and texts across line-end styles, block boundaries and long lines,
// Shift-JIS text, binary files, files that cannot be read, and cancelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "textlib/grep/AWKStr.h"
#include "textlib/grep/GrepScan.h"
#include "textlib/grep/RegExpErrors.h"
#include "textlib/grep/TxtFile.h"
#include "textlib/grep/tests/GrepFixture.h"
#include "textlib/grep/tests/SjisText.h"

namespace {

TEST_F(GrepFiles, ReportsEachMatchingLineOnceWithItsNumber) {
    const std::string file = Write("two.txt", "abc\r\nxbc");
    EXPECT_EQ(GrepBothWays("bc", file), (Lines{{1, "abc"}, {2, "xbc"}}));
    EXPECT_EQ(GrepBothWays("b", Write("many.txt", "bbb\nabab\n")), (Lines{{1, "bbb"}, {2, "abab"}}));
    EXPECT_EQ(Grep("b+", file), (Lines{{1, "abc"}, {2, "xbc"}}));
    // The longer alternative would run past the end of the file; the shorter one still matches.
    EXPECT_EQ(Grep("0aba|b$", Write("end.txt", "x\n0b")), (Lines{{2, "0b"}}));
}

TEST_F(GrepFiles, AnchorsMatchAtEveryLineEndStyle) {
    const std::string file = Write("ends.txt", "a1\nb1\rc1\r\nd1\n\nx\rd1");  // the last line has no line end
    EXPECT_EQ(GrepBothWays("1$", file), (Lines{{1, "a1"}, {2, "b1"}, {3, "c1"}, {4, "d1"}, {7, "d1"}}));
    EXPECT_EQ(GrepBothWays("^d", file), (Lines{{4, "d1"}, {7, "d1"}}));
    EXPECT_EQ(GrepBothWays("^x$", file), (Lines{{6, "x"}}));
    EXPECT_EQ(Grep("^[a-c]", file), (Lines{{1, "a1"}, {2, "b1"}, {3, "c1"}}));
    EXPECT_EQ(Grep("^$", file), (Lines{{5, ""}}));
    EXPECT_EQ(Grep("^", file).size(), 7u);
}

TEST_F(GrepFiles, CrOnlyFileAndNulBytes) {
    EXPECT_EQ(GrepBothWays("b", Write("cr.txt", "ab\rcd\rb")), (Lines{{1, "ab"}, {3, "b"}}));
    EXPECT_EQ(GrepBothWays("a b", Write("zero.txt", std::string("x\na\0b\n", 6))), (Lines{{2, "a b"}}));
}

TEST_F(GrepFiles, EmptyPatternEmptyFileAndMissingFile) {
    const std::string file = Write("text.txt", "abc\n");
    EXPECT_TRUE(Grep("", file).empty());
    EXPECT_TRUE(Grep("x*", file).empty());  // only matches of one character or more count
    EXPECT_TRUE(Grep("abc", Write("empty.txt", "")).empty());
    EXPECT_THROW(Grep("abc", Path("missing.txt")), EFileNotFound);
}

TEST_F(GrepFiles, ShiftJisCharactersAreWholeCharacters) {
    const std::string file = Write(J("日本語.txt"), J("東京都\r\nアイウ\r\n表示\r\nソフト\r\nA\r\n"));
    EXPECT_EQ(GrepBothWays(J("東京"), file), (Lines{{1, J("東京都")}}));
    EXPECT_EQ(GrepBothWays("A", file), (Lines{{5, "A"}}));          // ア is 83 41: not an "A"
    EXPECT_EQ(GrepBothWays("\\\\", file), Lines{});                 // 表 and ソ end in 5C: no backslash
    EXPECT_EQ(Grep(J("[ア-ン]+"), file), (Lines{{2, J("アイウ")}, {4, J("ソフト")}}));
    EXPECT_EQ(Grep(J("示$"), file), (Lines{{3, J("表示")}}));
    FGrep.SetUseFuzzyCharDic(true);
    EXPECT_EQ(Grep(J("ｿﾌﾄ"), file), (Lines{{4, J("ソフト")}}));
}

// The reader fills its buffer in blocks; lines and characters cut by a block end must come out
// whole, and a line longer than a block too.
TEST_F(GrepFiles, LinesAcrossBlockBoundaries) {
    const std::size_t block = TTxtFile::kBlockSize;
    std::string text = "first\n";
    text += std::string(block - 2 - text.size(), 'x') + "\n";  // line 2
    const std::string kanji = J("漢字");
    text += J("漢字です") + "\n";                                 // line 3: 漢 straddles the block end
    text += std::string(3 * block, 'y') + "needle" + "\n";       // line 4: longer than three blocks
    text += "tail needle";                                        // line 5: no line end
    ASSERT_EQ(text.substr(block - 1, 2), J("漢"));
    const std::string file = Write("blocks.txt", text);

    EXPECT_EQ(GrepBothWays(kanji, file), (Lines{{3, J("漢字です")}}));
    const Lines needles = GrepBothWays("needle$", file);
    ASSERT_EQ(needles.size(), 2u);
    EXPECT_EQ(needles[0].first, 4);
    EXPECT_EQ(needles[0].second.size(), 3 * block + 6);
    EXPECT_EQ(needles[1], (Lines::value_type{5, "tail needle"}));
    EXPECT_EQ(Grep("y+n", file).front().first, 4);
    EXPECT_EQ(GrepBothWays("^first", file), (Lines{{1, "first"}}));
}

// After the lines before the search point are dropped and the next block is read, the buffer can
// have the very size (and place) it had before, with other bytes in it: nothing found in one
// block may be taken for the next. Here each block's last line head falls one byte before its
// end, so that the buffer keeps one byte of the next line each time.
TEST_F(GrepFiles, BlockRefilledToTheSameSize) {
    const std::size_t block = TTxtFile::kBlockSize;
    std::string text;
    const auto lineTo = [&](std::size_t lfAt) { text += std::string(lfAt - text.size(), 'x') + "\n"; };
    const auto lineCount = [&] { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); };
    Lines expected;
    for (std::size_t round = 1; round <= 3; ++round) {
        if (round == 3) {
            text += "ab ab xy\n";
            expected.push_back({lineCount(), "ab ab xy"});
        }
        for (std::size_t at = text.size() + 80; at + 100 < round * block; at += 80) lineTo(at);
        lineTo(round * block - 2);
    }
    text += "xx\nab\n";
    expected.push_back({lineCount(), "ab"});
    const std::string file = Write("refill.txt", text);
    for (const char* pattern : {"ab", "xy|ab", "b", "ab|cd|ef|gh|ij|kl|mn|op|qr|st", "a[b]"})
        EXPECT_EQ(Grep(pattern, file), expected) << pattern;
}

// A CR that ends a block is only known to pair with an LF, or to stand alone, from the next block.
TEST_F(GrepFiles, CrAtTheEndOfABlock) {
    const std::size_t block = TTxtFile::kBlockSize;
    const std::string pad(block - 3, 'p');
    EXPECT_EQ(GrepBothWays("end$", Write("crlf.txt", pad + "end\r\nnext end\r\n")),
              (Lines{{1, pad + "end"}, {2, "next end"}}));
    EXPECT_EQ(GrepBothWays("end$", Write("cr.txt", pad + "end\rnext end\r")), (Lines{{1, pad + "end"}, {2, "next end"}}));
    EXPECT_EQ(GrepBothWays("^next", Write("cr2.txt", pad + "end\rnext\r\n\r\n")), (Lines{{2, "next"}}));

    // The last byte of the first block a lone CR: the line before it ends there, and the lines
    // after it keep their numbers.
    const std::string cut = Write("cut.txt", std::string(block - 2, 'p') + "a\rb\rc\r");
    EXPECT_EQ(GrepBothWays("a", cut), (Lines{{1, std::string(block - 2, 'p') + "a"}}));
    EXPECT_EQ(GrepBothWays("c", cut), (Lines{{3, "c"}}));
    EXPECT_EQ(Grep("^b", cut), (Lines{{2, "b"}}));
    EXPECT_EQ(Grep("a|c", cut), (Lines{{1, std::string(block - 2, 'p') + "a"}, {3, "c"}}));
}

// Lines that run past a block's end, some of them kilobytes long, and a match that ends the first
// block: the lines before are dropped before the next block is read, so the buffer never holds
// more than a block and the line. Both searches: by whole lines, and character by character.
TEST_F(GrepFiles, BufferHoldsABlockAndTheLineThatRunsPastIt) {
    std::string text;
    int line = 1;
    for (; text.size() < TTxtFile::kBlockSize - 200; ++line) text += std::string(50, 'a') + "\n";
    const std::string last = std::string(TTxtFile::kBlockSize - text.size() - 3, 'a') + "hit";
    text += last + "\n";
    Lines expected{{line, last}};
    for (++line; text.size() < 12 * TTxtFile::kBlockSize; ++line) {
        const std::size_t length = std::size_t(line % 7 == 0 ? 3000 + line % 900 : line % 61);
        const std::string content = (line % 3 == 0 ? "hit" : "") + std::string(length, 'a');
        if (line % 3 == 0) expected.push_back({line, content});
        text += content + (line % 2 ? "\r\n" : "\n");
    }
    const std::string file = Write("long.txt", text);

    for (const bool byLine : {true, false}) {
        TTxtBuffer buffer;
        const bool cancel = false;
        TTxtFile reader(file, buffer, cancel, {});
        GrepScan scan(reader);
        Lines found;
        const auto find = [&](std::size_t from, std::size_t& resume) {
            const std::size_t hit = scan.Buffer().find("hit", from);
            if (hit == std::string_view::npos) resume = scan.Buffer().size() - 2;
            return hit;
        };
        const auto report = [&](const RE_LineInfo_t& info) { found.emplace_back(info.LineNo, info.Line); };
        if (byLine) {
            const auto startBefore = [](const unsigned char*, const unsigned char* candidate) { return candidate; };
            const auto lineMatches = [](const unsigned char*, const unsigned char*, const unsigned char*) { return true; };
            scan.RunByLine(find, startBefore, lineMatches, report);
        } else {
            const auto startsMatch = [&](std::size_t offset) {
                WChar c;
                for (const char expectedChar : std::string("hit"))
                    if (!scan.ReadChar(offset, c) || c != static_cast<unsigned char>(expectedChar)) return false;
                return true;
            };
            scan.Run(find, startsMatch, report);
        }
        EXPECT_EQ(found, expected) << byLine;
        EXPECT_LT(buffer.Capacity, 2 * TTxtFile::kBlockSize) << byLine;
    }
}

TEST_F(GrepFiles, BinaryFileIsSearchedWithoutHarm) {
    std::string bytes;
    for (unsigned i = 0; i < 300000; ++i) bytes += static_cast<char>((i * 7919u) >> 3 & 0xFF);
    bytes.insert(150000, "\nmarker\n");
    bytes += '\x82';  // a lead byte at the very end of the file
    const std::string file = Write("data.bin", bytes);
    const Lines found = GrepBothWays("marker", file);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].second, "marker");
    EXPECT_NO_THROW(Grep("x[^a]+\\x82", file));
}

// A folder of files searched one by one, as the grep command does: a file that cannot be read
// is reported and the search goes on with the next.
TEST_F(GrepFiles, UnreadableFileDoesNotStopTheFolderSearch) {
    Write("a.txt", J("検索語\n"));
    std::filesystem::create_directories(FRoot / "sub" / "folder.txt");
    Write(std::string("sub") + platform::PathSeparator() + "b.txt", J("x\n検索語です\n"));
    std::vector<std::string> files;
    platform::WalkFolder(FRoot.string(), [&](const platform::FolderEntry& e) {
        if (e.Name.ends_with(".txt")) files.push_back(e.Path);
        return true;
    });
    files.insert(files.begin() + 1, Path("gone.txt"));
    ASSERT_EQ(files.size(), 4u);

    FGrep.SetRegExp(J("検索"));
    std::vector<std::string> failed;
    for (const std::string& path : files) {
        try {
            FGrep.GrepProc(path);
        } catch (const EFileNotFound&) {
            failed.push_back(path);
        }
    }
    EXPECT_EQ(FFound, (Lines{{1, J("検索語")}, {2, J("検索語です")}}));
    EXPECT_EQ(failed.size(), 2u);  // the missing file and the folder named like a file
}

TEST_F(GrepFiles, CancelStopsTheSearch) {
    std::string text;
    for (int i = 0; i < 30000; ++i) text += "line " + std::to_string(i) + " hit\n";  // several blocks
    const std::string file = Write("long.txt", text);

    // From the host's message processing, which runs after each block and before each line.
    int calls = 0;
    FGrep.OnProcessMessages = [&] {
        if (++calls == 1000) FGrep.Cancel = true;
    };
    FFound.clear();
    FGrep.SetRegExp("hit$");
    EXPECT_THROW(FGrep.GrepProc(file), EGrepCancel);
    EXPECT_GT(FFound.size(), 900u);
    EXPECT_LT(FFound.size(), 1000u);

    // A cancel set between two files stays set.
    FFound.clear();
    EXPECT_THROW(FGrep.GrepProc(file), EGrepCancel);
    EXPECT_TRUE(FFound.empty());

    // From the match handler: the next reported line raises.
    FGrep.Cancel = false;
    FGrep.OnProcessMessages = nullptr;
    FGrep.OnMatch = [this](TGrep& sender, const RE_LineInfo_t& info) {
        FFound.emplace_back(info.LineNo, info.Line);
        sender.Cancel = true;
    };
    FFound.clear();
    EXPECT_THROW(FGrep.GrepProc(file), EGrepCancel);
    EXPECT_EQ(FFound, (Lines{{1, "line 0 hit"}}));
}

TEST_F(GrepFiles, BadPatternLeavesNothingToFind) {
    const std::string file = Write("text.txt", "abc\n");
    EXPECT_THROW(FGrep.SetRegExp("(abc"), ERegExpParser);
    EXPECT_EQ(FGrep.RegExp(), "");
    FFound.clear();
    FGrep.GrepProc(file);
    EXPECT_TRUE(FFound.empty());
}

// Lines searched through the byte table, against the matcher run on each line: trail bytes that
// the classes hold must never be read as characters of their own, whichever way the table learnt
// the step, and a lead byte that ends the line is a character alone.
TEST_F(GrepFiles, LineSearchAgreesWithTheMatcherOnDoubleByteText) {
    const std::vector<std::string> pieces = {"a", "b", "_", " ", "1", "\x83\x5f", "\x83\x61", "\x82\xa0", "\x8c\xc2"};
    std::vector<std::string> lines;
    std::string text;
    unsigned seed = 2024;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) % range;
    };
    for (int i = 0; i < 400; ++i) {
        std::string line;
        for (unsigned n = next(12); n > 0; --n) line += pieces[next(static_cast<unsigned>(pieces.size()))];
        if (next(5) == 0) line += '\x83';
        lines.push_back(line);
        text += line + "\r\n";
    }
    const std::string file = Write("mixed.txt", text);
    TAWKStr awk;
    for (const char* pattern : {"[a-z]+_[a-z]+", "_[a-z]", "a_|_a", "[^ab_]+_", "\x83\x5f[a-z]", "[0-9]+\x8c\xc2", "b[^_]$",
                                "[\x82\xa0\x8c\xc2]+[\x82\xa0\x8c\xc2]_[ab]"}) {
        Lines expected;
        awk.SetRegExp(pattern);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            int start, length;
            if (awk.Match(lines[i], start, length) && length > 0) expected.emplace_back(static_cast<int>(i + 1), lines[i]);
        }
        EXPECT_GT(expected.size(), 0u) << pattern;
        EXPECT_EQ(Grep(pattern, file), expected) << pattern;
    }
}

}  // namespace
