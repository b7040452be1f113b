/*
 * Checks how ticked find boxes turn into search options and how a combo box's list of remembered
 * texts grows and is trimmed.
 */
#include "app/ComboHistory.h"
#include "app/FindOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FindOptions, BoxesMapToSearchOptions) {
    // The Zenkaku box works in reverse: leaving it unticked adds sfrNoMatchZenkaku, so no boxes at
    // all still give one option.
    const struct {
        TFindBoxes boxes;
        TSearchOptions options;
    } cases[] = {
        {{}, {sfrNoMatchZenkaku}},
        {{.Zenkaku = true}, {}},
        {{.Word = true, .Zenkaku = true}, {sfrWholeWord}},
        {{.Komoji = true}, {sfrMatchCase, sfrNoMatchZenkaku}},
        {{.CRLF = true, .Space = true}, {sfrNoMatchZenkaku, sfrIncludeCRLF, sfrIncludeSpace}},
        {{true, true, true, true, true}, {sfrWholeWord, sfrMatchCase, sfrIncludeCRLF, sfrIncludeSpace}},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildFindOptions(c.boxes).Mask(), c.options.Mask());

    const TSearchOptions always{sfrNoMatchZenkaku, sfrIncludeCRLF, sfrIncludeSpace};
    EXPECT_EQ(StandardDialogFindOptions(false, false), always);
    EXPECT_EQ(StandardDialogFindOptions(true, true), (always + TSearchOptions{sfrMatchCase, sfrWholeWord}));
}

TEST(ComboHistory, AddsNewTextsOnceAndDropsTheOldestWhenFull) {
    std::vector<std::string> items;
    // The second "abc" directly repeats the newest entry and is dropped; the last one returns
    // because " x " stands between.
    for (const char* text : {"abc", "abc", "", "  \t", " x ", "abc"}) RememberComboText(items, text);
    EXPECT_EQ(items, (std::vector<std::string>{"abc", " x ", "abc"}));

    items.clear();
    for (int i = 0; i < 25; ++i) RememberComboText(items, "t" + std::to_string(i));
    // Of t0 to t24 the entries t4 to t24 remain, so the limit has to be 21.
    ASSERT_EQ(items.size(), ComboHistoryLimit);
    EXPECT_EQ(items.front(), "t4");
    EXPECT_EQ(items.back(), "t24");
}

}  // namespace
