#include "app/ReplaceAll.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "editor/SearchTables.h"
#include "editor/tests/RecordingView.h"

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

void ExpectSameAsOneAfterAnother(const std::string& givenText, const std::string& pattern,
                                 const std::string& replacement, TSearchOptions options) {
    const std::string text = givenText.substr(0, givenText.find('\0'));
    int expectedCount = 0;
    const std::string expected = ReplaceOneAfterAnother(text, pattern, replacement, options, expectedCount);
    const TReplaceAll all = ReplaceAllMatches(givenText, pattern, replacement, options);
    EXPECT_EQ(all.Count, expectedCount) << text.substr(0, 40);
    std::string rewritten = text;
    if (all.Count > 0) rewritten.replace(all.First, all.End - all.First, all.Text);
    EXPECT_EQ(rewritten, expected) << text.substr(0, 40);
}

class ReplaceAll : public ::testing::Test {
protected:
    static void SetUpTestSuite() { search::InitSearchTables(); }
};

TEST_F(ReplaceAll, GivesWhatReplacingOneAfterAnotherGives) {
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
    for (const auto& c : cases) ExpectSameAsOneAfterAnother(c.text, c.pattern, c.replacement, c.options);
}

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int n = 0; n < times; ++n) text += piece;
    return text;
}

// Matches that skip blanks and line ends may be longer than any window of the text, and what
// follows them decides whole words and sound marks.
TEST_F(ReplaceAll, GivesWhatReplacingOneAfterAnotherGivesWhenMatchesSkipBlanksAndLineEnds) {
    const std::string spaces(9000, ' '), lineEnds = Repeated("\r\n", 5000), wideSpaces = Repeated("\x81\x40", 3000);
    const struct {
        std::string text, pattern, replacement;
        TSearchOptions options;
    } cases[] = {
        {"a" + spaces + "b a b", "ab", "-", {sfrIncludeSpace}},
        {"a" + lineEnds + "b a\r\nb", "ab", "", {sfrIncludeCRLF}},
        {"a" + lineEnds + " b", "ab", "-", {sfrIncludeCRLF}},                       // blanks are not skipped
        {"a" + lineEnds + "bc ab", "ab", "-", {sfrIncludeCRLF, sfrWholeWord}},      // no whole word
        {"a" + wideSpaces + "\tb" + spaces + "ab", "ab", "ab", {sfrIncludeSpace}},   // the full-width space
        {"a" + spaces + "\xB6" + spaces + "\xDE", "a\x83\x4B", "-", {sfrIncludeSpace, sfrNoMatchZenkaku}},
        {"a" + spaces + "\xB6\xDE", "a\x83\x4B", "-", {sfrIncludeSpace, sfrNoMatchZenkaku}},  // aｶﾞ: aガ
        {"a" + spaces + "\xB6\xDE", "a\xB6", "-", {sfrIncludeSpace}},               // not ｶ without its mark
        // Matches ending where the text's first 4 KB end: what follows them still counts.
        {"a" + std::string(4094, ' ') + "bc ab", "ab", "-", {sfrIncludeSpace, sfrWholeWord}},
        {"a" + std::string(4094, ' ') + "\xB6\xDE a\x83\x4A", "a\x83\x4A", "-", {sfrIncludeSpace, sfrNoMatchZenkaku}},
    };
    for (const auto& c : cases) ExpectSameAsOneAfterAnother(c.text, c.pattern, c.replacement, c.options);
}

// Texts of letters among runs of blanks and line ends of every length, made the same way on
// every run.
TEST_F(ReplaceAll, GivesWhatReplacingOneAfterAnotherGivesAmongRunsOfBlanks) {
    const std::string pieces[] = {"a", "b", "ab", "ba", " ", "\t", "\r\n", "\x81\x40", "\xB6\xDE", "\x83\x4B", "."};
    const std::string runs[] = {" ", "\r\n", "\x81\x40", " \r\n\t"};
    std::mt19937 random(28);
    std::string text;
    while (text.size() < 100000) {
        const unsigned pick = random() % 12;
        if (pick < std::size(pieces)) text += pieces[pick];
        else text += Repeated(runs[random() % std::size(runs)], static_cast<int>(random() % 3000));
    }
    const TSearchOptions optionSets[] = {{sfrIncludeSpace},
                                         {sfrIncludeCRLF},
                                         {sfrIncludeCRLF, sfrIncludeSpace},
                                         {sfrIncludeCRLF, sfrIncludeSpace, sfrWholeWord},
                                         {sfrIncludeCRLF, sfrIncludeSpace, sfrNoMatchZenkaku}};
    for (const TSearchOptions& options : optionSets) {
        ExpectSameAsOneAfterAnother(text, "ab", "X", options);
        ExpectSameAsOneAfterAnother(text, "ba\x83\x4B", "", options);
        ExpectSameAsOneAfterAnother(text, "b.a", "ab", options);
    }
}

}  // namespace

TEST_F(ReplaceAll, ChangesAPageInOneEditThatOneUndoTakesBack) {
    TRecordingView view;
    TTestEditor editor(view);
    const std::string text = "cat dog\r\ncat\r\nbird cat";
    editor.Lines()->SetTextStr(text);
    EXPECT_EQ(ReplaceAllInEditor(editor, "cat", "lion", {}), 3);
    EXPECT_EQ(editor.Lines()->Text(), "lion dog\r\nlion\r\nbird lion");
    editor.Undo();
    EXPECT_EQ(editor.Lines()->Text(), text);
}

TEST_F(ReplaceAll, LeavesAReadOnlyPageAsItIs) {
    TRecordingView view;
    TTestEditor editor(view);
    editor.Lines()->SetTextStr("cat cat");
    editor.SetReadOnly(true);
    EXPECT_EQ(ReplaceAllInEditor(editor, "cat", "lion", {}), 0);
    EXPECT_EQ(editor.Lines()->Text(), "cat cat");
}
