// The macro dialog's file lists and how a chosen file runs.
#include "app/MacroFiles.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A folder tree as a walk gives it: a.c, sub (with b.rb and C.C), x.dll, a folder named like a
// script, notes.txt.
void FixtureWalk(const std::string&, const TFolderVisit& visit) {
    const std::pair<const char*, bool> entries[] = {
        {"M\\a.c", false},   {"M\\sub", true},     {"M\\sub\\b.rb", false}, {"M\\sub\\C.C", false},
        {"M\\x.dll", false}, {"M\\dir.c", true},   {"M\\notes.txt", false}, {"M\\B.RB", false},
    };
    for (const auto& [path, isFolder] : entries) visit(path, isFolder);
}

TEST(MacroFiles, ListsMatchingItemsOfEveryLevelInTheWalksOrder) {
    EXPECT_EQ(CollectMacroFiles(FixtureWalk, "M", "*.c"), (std::vector<std::string>{"M\\a.c", "M\\sub\\C.C", "M\\dir.c"}));
    EXPECT_EQ(CollectMacroFiles(FixtureWalk, "M", "*.rb"), (std::vector<std::string>{"M\\sub\\b.rb", "M\\B.RB"}));
    EXPECT_TRUE(CollectMacroFiles(FixtureWalk, "M", "*.dll").empty());
}

TEST(MacroFiles, TheExtensionDecidesHowAFileRuns) {
    const std::pair<const char*, TMacroKind> cases[] = {
        {"M\\a.c", TMacroKind::DezA},   {"M\\A.C", TMacroKind::DezA}, {"M\\b.rb", TMacroKind::Ruby},
        {"M\\B.Rb", TMacroKind::Ruby},  {"M\\c.cpp", TMacroKind::None}, {"M\\noext", TMacroKind::None},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(MacroKindOf(path), kind) << path;
}

}  // namespace
