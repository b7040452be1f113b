#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "framework/core/LineBreakScan.h"

namespace {

// What the scans must give, a byte at a time.
const char* SlowFind(const char* p, const char* end, bool (*wanted)(char)) {
    while (p < end && !wanted(*p)) ++p;
    return p;
}

textscan::TLineBreakCounts SlowCount(const std::string& text) {
    textscan::TLineBreakCounts counts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        counts.CR += text[i] == '\r';
        counts.LF += text[i] == '\n';
        counts.CRLF += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    }
    return counts;
}

// Texts of every length up to a few steps of sixteen, the bytes looked for at every place (a CR
// LF across a step's end, a CR last), mixed with double-byte characters and zeros; every scan is
// started at every offset, so each lies at every alignment.
TEST(LineBreakScan, ScansAgreeWithByteByByteScansAtEveryPlace) {
    std::mt19937 random(58);
    const char alphabet[] = {'a', 'a', 'a', '\r', '\n', '\0', '\x8d', '\x0b', '\x0e'};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
    for (int round = 0; round < 400; ++round) {
        std::string text(static_cast<std::size_t>(round % 80), 'a');
        for (char& c : text) c = alphabet[pick(random)];
        const char* const end = text.data() + text.size();
        for (std::size_t from = 0; from <= text.size(); ++from) {
            const char* const at = text.data() + from;
            ASSERT_EQ(textscan::FindByte(at, end, '\0'), SlowFind(at, end, [](char c) { return c == '\0'; })) << round;
            ASSERT_EQ(textscan::FindByte(at, end, '\x8d'), SlowFind(at, end, [](char c) { return c == '\x8d'; })) << round;
            ASSERT_EQ(textscan::FindLineBreak(at, end), SlowFind(at, end, [](char c) { return c == '\r' || c == '\n'; }))
                << round;
            ASSERT_EQ(textscan::FindEitherByte(at, end, '\0', '\x8d'),
                      SlowFind(at, end, [](char c) { return c == '\0' || c == '\x8d'; }))
                << round;
            ASSERT_EQ(textscan::CountByte(at, end, '\x8d'), static_cast<std::size_t>(std::count(at, end, '\x8d'))) << round;
            const std::string rest = text.substr(from);
            const textscan::TLineBreakCounts counts = textscan::CountLineBreaks(rest), expected = SlowCount(rest);
            ASSERT_EQ(counts.CR, expected.CR) << round;
            ASSERT_EQ(counts.LF, expected.LF) << round;
            ASSERT_EQ(counts.CRLF, expected.CRLF) << round;
        }
    }
}

// Counts past what a lane of sixteen bytes holds (255) and across many rounds of steps.
TEST(LineBreakScan, CountsLongTexts) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "xy\n" : "z\r";
    const textscan::TLineBreakCounts counts = textscan::CountLineBreaks(text);
    EXPECT_EQ(counts.CR, 13333u);
    EXPECT_EQ(counts.LF, 13334u);
    EXPECT_EQ(counts.CRLF, 6667u);
    EXPECT_EQ(counts.Breaks(), 20000u);  // one a piece: "z\r" then "\r\n" is two breaks
    EXPECT_EQ(textscan::CountByte(text.data(), text.data() + text.size(), '\n'), 13334u);
}

}  // namespace
