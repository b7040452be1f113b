#include "app/ReplaceAll.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Replacing as the dialog describes it: search the whole rewritten text again after each
// replacement, going on behind the inserted text.
std::string ReplaceOneAfterAnother(std::string text, const std::string& pattern, const std::string& replacement,
                                   TSearchOptions options, int& count) {
    options.Include(sfrDown);
    TSearchInfo info{0, 0};
    count = 0;
    while (SearchText(text, info, pattern, options)) {
        text.replace(static_cast<std::size_t>(info.Start), static_cast<std::size_t>(info.Length), replacement);
        info.Length = static_cast<std::int32_t>(replacement.size());
        ++count;
    }
    return text;
}

TEST(ReplaceAll, GivesWhatReplacingOneAfterAnotherGives) {
    const std::string longGap(9000, ' ');
    const struct {
        std::string text, pattern, replacement;
        TSearchOptions options;
    } cases[] = {
        {"x x x", "x", "y", {}},
        {"x x", "x", "xx", {}},                                       // the inserted text is not searched
        {"xxxx", "xx", "", {}},
        {"ab ab", "b", "", {sfrWholeWord}},                           // no whole word
        {"a ab", "ab", "a", {sfrWholeWord}},
        {"b.b.b", "b", "", {sfrWholeWord}},                           // each b stands alone after the last went
        {"a bb", "b", "", {sfrWholeWord}},
        {"ab b", "b", "a", {sfrWholeWord}},
        {".a.a.a", ".a", ".", {sfrWholeWord}},                        // what precedes the next match is the
        {"a.a.", "a.", "b", {sfrWholeWord}},                          // inserted text, not the replaced one
        {"x.x.x", "x.", "", {sfrWholeWord}},
        {"\x82\x81\x82\x82 ab", "b", "c", {sfrNoMatchZenkaku}},      // ａｂ: the full-width b goes whole
        {"ABC abc", "abc", "-", {}},
        {"ABC abc", "abc", "-", {sfrMatchCase}},
        {"a\r\nb a b", "ab", "X", {sfrIncludeCRLF, sfrIncludeSpace}},
        {"x" + longGap + "x" + longGap + "x", "x", "yy", {}},        // matches far apart
        {std::string(6000, 'a'), "aa", "b", {}},                      // matches close together
        {"\x95\\\x95\\x", "x", "y", {}},                              // 表表x: trail bytes are no letters
        {"abc", "", "y", {}},
        {"", "a", "y", {}},
        {std::string("a\0a", 3), "a", "b", {}},                     // the text ends at a zero byte
    };
    for (const auto& c : cases) {
        int expectedCount = 0;
        const std::string text = c.text.find('\0') == std::string::npos ? c.text : c.text.substr(0, c.text.find('\0'));
        const std::string expected = ReplaceOneAfterAnother(text, c.pattern, c.replacement, c.options, expectedCount);
        const TReplaceAll all = ReplaceAllMatches(c.text, c.pattern, c.replacement, c.options);
        EXPECT_EQ(all.Count, expectedCount) << c.text.substr(0, 40);
        std::string rewritten = text;
        if (all.Count > 0) rewritten.replace(all.First, all.End - all.First, all.Text);
        EXPECT_EQ(rewritten, expected) << c.text.substr(0, 40);
    }
}

}  // namespace
