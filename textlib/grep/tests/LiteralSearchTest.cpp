// The multi-string search the grep skips ahead with, against a plain search over random texts:
// the first occurrence, and where to search again when an occurrence may run past the end.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "textlib/grep/LiteralSearch.h"

namespace {

std::size_t PlainFind(const std::vector<std::string>& literals, const std::string& text, std::size_t from) {
    for (std::size_t start = from; start < text.size(); ++start)
        for (const std::string& s : literals)
            if (text.compare(start, s.size(), s) == 0) return start;
    return std::string::npos;
}

TEST(LiteralSearch, FindsWhatAPlainSearchFinds) {
    std::mt19937 random(7);
    // Bytes of every commonness class, so a single string is looked for at each of its positions,
    // or by its first and last bytes when none of its bytes is rare.
    const std::string bytes = "aB\x82\x93" "c\xa0";
    const auto randomText = [&](std::size_t length, int alphabet) {
        std::string s;
        for (std::size_t i = 0; i < length; ++i) s += bytes[random() % alphabet];
        return s;
    };
    // Sets of one to eight strings: one shared last byte (memchr), a few, and many (byte pairs).
    for (int round = 0; round < 3000; ++round) {
        const int alphabet = 2 + round % 5;
        std::vector<std::string> literals;
        const int count = 1 + round % 8;
        for (int i = 0; i < count; ++i) literals.push_back(randomText((round % 2 ? 2 : 1) + random() % 3, alphabet));
        LiteralSearch search(literals);
        // Some texts long enough for several sixteen-byte steps and a tail after them.
        const std::string text = randomText(random() % (round % 4 == 1 ? 200 : 60), alphabet);
        std::size_t from = 0;
        // Successive searches as the grep makes them, each from just after the last hit.
        for (;;) {
            std::size_t unsure;
            const bool complete = round % 3 == 0;
            const std::size_t hit = search.Find(text, complete, from, unsure);
            const std::size_t expected = PlainFind(literals, text, from);
            if (hit == LiteralSearch::npos) {
                // Nothing whole before `unsure`; everything from it on may still begin one.
                ASSERT_TRUE(expected == std::string::npos || (!complete && expected >= unsure)) << text;
                ASSERT_GE(unsure, from);
                ASSERT_LE(unsure, text.size());
                break;
            }
            ASSERT_EQ(hit, expected) << text << " from " << from;
            from = hit + 1;
        }
    }
}

}  // namespace
