// The search's width and case folding against tables made by independent converters (see
// make-search-oracle.sh): every half-width character against its full-width form and every
// lower-case double-byte letter against its capital, in both roles and both directions.
#include <gtest/gtest.h>

#include <string>

#include "editor/SearchTables.h"
#include "editor/TextSearch.h"

namespace {

struct TOraclePair {
    const char* Half;  // or the lower-case letter
    const char* Full;  // or its capital
};

#include "SearchOracle.inc"

class SearchOracle : public ::testing::Test {
protected:
    static void SetUpTestSuite() { search::InitSearchTables(); }
};

// The length of the match of `pattern` in `text` found forward from the start and backward from
// the end (the same in both, else -2), or -1 when neither finds it at offset 0.
int MatchLength(const std::string& text, const std::string& pattern, TSearchOptions options) {
    TSearchInfo forward{0, 0}, backward{static_cast<int>(text.size()), 0};
    const bool down = SearchText(text, forward, pattern, options + TSearchOptions{sfrDown});
    const bool up = SearchText(text, backward, pattern, options - TSearchOptions{sfrDown});
    if (!down && !up) return -1;
    if (down != up || forward.Start != 0 || backward.Start != 0 || forward.Length != backward.Length) return -2;
    return forward.Length;
}

TEST_F(SearchOracle, HalfWidthCharactersMatchTheirFullWidthFormsOnlyWhenWidthsFold) {
    for (const TOraclePair& pair : WidthPairs) {
        const std::string half = pair.Half, full = pair.Full;
        SCOPED_TRACE(half);
        for (TSearchOptions caseOption : {TSearchOptions{}, TSearchOptions{sfrMatchCase}}) {
            const TSearchOptions wide = caseOption + TSearchOptions{sfrNoMatchZenkaku};
            EXPECT_EQ(MatchLength(half, full, wide), static_cast<int>(half.size()));
            EXPECT_EQ(MatchLength(full, half, wide), 2);
            EXPECT_EQ(MatchLength(half, full, caseOption), -1);
            EXPECT_EQ(MatchLength(full, half, caseOption), -1);
        }
    }
}

TEST_F(SearchOracle, DoubleByteLettersMatchTheirCapitalsOnlyWhenCaseFolds) {
    for (const TOraclePair& pair : CasePairs) {
        const std::string lower = pair.Half, upper = pair.Full;
        SCOPED_TRACE(lower);
        for (TSearchOptions width : {TSearchOptions{}, TSearchOptions{sfrNoMatchZenkaku}}) {
            EXPECT_EQ(MatchLength(lower, upper, width), 2);
            EXPECT_EQ(MatchLength(upper, lower, width), 2);
            EXPECT_EQ(MatchLength(lower, lower, width), 2);
            const TSearchOptions exact = width + TSearchOptions{sfrMatchCase};
            EXPECT_EQ(MatchLength(lower, upper, exact), -1);
            EXPECT_EQ(MatchLength(upper, lower, exact), -1);
            EXPECT_EQ(MatchLength(upper, upper, exact), 2);
        }
    }
}

}  // namespace
