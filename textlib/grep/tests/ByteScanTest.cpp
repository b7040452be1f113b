// The buffer scans against plain byte loops, over texts of every length around the sixteen-byte
// steps and with the wanted bytes at every place in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "textlib/grep/ByteScan.h"

namespace {

// Texts of LF, CR, NUL, a digit and a lead byte, so that every scan finds something often.
std::vector<std::string> RandomTexts() {
    std::mt19937 random(11);
    const std::string bytes("\n\r\0" "5\x93", 5);
    std::vector<std::string> texts;
    for (int round = 0; round < 600; ++round) {
        std::string text;
        const std::size_t length = round % 140;
        for (std::size_t i = 0; i < length; ++i) text += bytes[random() % (1 + round % bytes.size())];
        texts.push_back(text);
    }
    return texts;
}

// Each scan that has two forms, both of them: the one chosen at run time (the wide one where the
// processor has it) and the sixteen-byte one every processor can run.
struct Scans {
    const char* Name;
    std::size_t (*CountByte)(const char*, const char*, char);
    std::size_t (*ForEachNulOrLoneCR)(char*, char*, const std::function<void(char*)>&);
};
const Scans kScans[] = {
    {"chosen", [](const char* b, const char* e, char c) { return CountByte(b, e, c); },
     [](char* p, char* e, const std::function<void(char*)>& visit) { return ForEachNulOrLoneCR(p, e, visit); }},
    {"sixteen", [](const char* b, const char* e, char c) { return textscan::CountByte(b, e, c); },
     [](char* p, char* e, const std::function<void(char*)>& visit) { return sse2::ForEachNulOrLoneCR(p, e, visit); }},
};

TEST(ByteScan, AgreesWithPlainLoops) {
    std::array<bool, 256> digitsAndLeads{};
    for (int b = '0'; b <= '9'; ++b) digitsAndLeads[b] = true;
    for (int b = 0x81; b <= 0x9F; ++b) digitsAndLeads[b] = true;
    digitsAndLeads[0] = true;  // a range of one byte, at the bottom
    ByteRanges ranges;
    ASSERT_TRUE(ranges.Assign(digitsAndLeads));
    std::array<bool, 256> withLF = digitsAndLeads;
    withLF['\n'] = true;
    ByteRanges rangesWithLF;
    ASSERT_TRUE(rangesWithLF.Assign(withLF));

    for (std::string text : RandomTexts()) {
        char* const begin = text.data();
        char* const end = begin + text.size();

        std::vector<std::size_t> expected;
        const auto lineEnds = static_cast<std::size_t>(std::count(begin, end, '\n'));
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\0' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) expected.push_back(i);
        for (const Scans& scans : kScans) {
            std::vector<std::size_t> visited;
            EXPECT_EQ(scans.ForEachNulOrLoneCR(begin, end, [&](char* p) { visited.push_back(p - begin); }), lineEnds) << scans.Name;
            ASSERT_EQ(visited, expected) << scans.Name;
        }

        for (std::size_t from = 0; from <= text.size(); ++from) {
            for (const Scans& scans : kScans)
                ASSERT_EQ(scans.CountByte(begin + from, end, '\n'), std::size_t(std::count(begin + from, end, '\n'))) << scans.Name;
            const std::size_t lf = text.rfind('\n');
            const char* last = FindLastByte(begin + from, end, '\n');
            ASSERT_EQ(last ? std::size_t(last - begin) : std::string::npos, lf != std::string::npos && lf >= from ? lf : std::string::npos);

            std::size_t first = from;
            while (first < text.size() && !digitsAndLeads[static_cast<unsigned char>(text[first])]) ++first;
            ASSERT_EQ(std::size_t(ranges.Find(begin + from, end) - begin), first);

            // The same from the last LF on, searched backwards; the LF itself may belong to the set.
            for (const auto& [set, setRanges] : {std::pair{&digitsAndLeads, &ranges}, std::pair{&withLF, &rangesWithLF}}) {
                std::size_t lineFirst = lf != std::string::npos && lf >= from ? lf : from;
                while (lineFirst < text.size() && !(*set)[static_cast<unsigned char>(text[lineFirst])]) ++lineFirst;
                ASSERT_EQ(std::size_t(setRanges->FindAfterLast(begin + from, end, '\n') - begin), lineFirst);
            }
        }
    }
}

// Every byte counted: the per-lane counts must not wrap, however long the stretch.
// Plain text is passed over 64 bytes at a time: one NUL or lone CR is found wherever it stands in
// such a stretch, and a CR LF is not.
TEST(ByteScan, FindsOneNulOrLoneCRAmongPlainBytes) {
    for (std::size_t at = 0; at < 150; ++at) {
        for (const std::string& wanted : {std::string(1, '\0'), std::string("\r"), std::string("\r\n")}) {
            std::string text(150, '5');
            text.replace(at, wanted.size(), wanted);
            text.resize(150);
            const bool lone = wanted != "\r\n" || at == 149;  // a CR LF cut by the end is a lone CR
            for (const Scans& scans : kScans) {
                std::vector<std::size_t> visited;
                scans.ForEachNulOrLoneCR(text.data(), text.data() + text.size(), [&](char* p) { visited.push_back(p - text.data()); });
                EXPECT_EQ(visited, lone ? std::vector<std::size_t>{at} : std::vector<std::size_t>{})
                    << scans.Name << " " << at << " " << wanted.size();
            }
        }
    }
}

TEST(ByteScan, CountsLongRunsOfTheByte) {
    std::string lfs(20000, '\n');
    for (std::size_t from : {0, 1, 15, 63, 64, 65, 4031}) {
        for (const Scans& scans : kScans) {
            EXPECT_EQ(scans.CountByte(lfs.data() + from, lfs.data() + lfs.size(), '\n'), lfs.size() - from) << scans.Name << from;
            EXPECT_EQ(scans.ForEachNulOrLoneCR(lfs.data() + from, lfs.data() + lfs.size(), [](char*) {}), lfs.size() - from)
                << scans.Name << from;
        }
    }
}

TEST(ByteScan, RangesRefuseASetOfTooManyPieces) {
    std::array<bool, 256> set{};
    for (int b = 0; b < 2 * ByteRanges::kMaxRanges; b += 2) set[b] = true;
    ByteRanges ranges;
    EXPECT_TRUE(ranges.Assign(set));
    set[2 * ByteRanges::kMaxRanges] = true;
    EXPECT_FALSE(ranges.Assign(set));
}

}  // namespace
