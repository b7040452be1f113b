#include <gtest/gtest.h>

#include "framework/core/FileMask.h"

namespace {

TEST(FileMask, MatchesWholeNames) {
    const struct {
        const char* Name;
        const char* Mask;
        bool Matches;
    } cases[] = {
        {"main.cpp", "*.cpp", true},
        {"MAIN.CPP", "*.cpp", true},
        {"main.cpp.bak", "*.cpp", false},
        {"main.c", "*.c?p", false},
        {"main.cxp", "*.c?p", true},
        {"a", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"abc", "a*c*", true},
        {"abxbc", "a*bc", true},
        {"file1.txt", "file[0-9].txt", true},
        {"fileX.txt", "file[0-9].txt", false},
        {"fileX.txt", "file[!0-9].txt", true},
        {"B.txt", "[abc].txt", true},
        // "表" (95 5C) is one character for "?" and inside a set; its trail byte is no "\".
        {"\x95\x5c.txt", "?.txt", true},
        {"\x95\x5c.txt", "??.txt", false},
        {"\x95\x5c.txt", "[\x95\x5c\x8e\xa6].txt", true},
        {"\x8e\xa6.txt", "[\x95\x5c].txt", false},
        // "ア" (83 41) must not match "ャ" (83 61) through case folding of the trail byte.
        {"\x83\x41", "\x83\x61", false},
        {"\x83\x41", "\x83\x41", true},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.Name, c.Mask), c.Matches) << c.Name << " ~ " << c.Mask;
}

TEST(FileMask, RejectsUnclosedSets) {
    EXPECT_THROW(MatchesMask("a", "[abc"), EMaskException);
    EXPECT_THROW(MatchesMask("a", "x[!"), EMaskException);
}

}  // namespace
