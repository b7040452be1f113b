// The window-free pieces of a page-script run: the module text, the pane lines and the view rule.
#include <gtest/gtest.h>

#include "app/PageScriptText.h"

namespace {

TEST(PageScriptText, TheModuleIsTheHeaderLineThenThePage) {
    EXPECT_EQ(PageScriptModuleText("p(\"a\");"),
              "using SysUtils,Dialogs,ExtCtrls,Forms,Menus,Graphics,StdCtrls,Controls,Contnrs,ComCtrls,Classes,Buttons; "
              "\r\np(\"a\");");
}

TEST(PageScriptText, BlankMeansOnlyWhiteSpace) {
    EXPECT_TRUE(IsBlankScript(""));
    EXPECT_TRUE(IsBlankScript("  \r\n\t \n"));
    EXPECT_FALSE(IsBlankScript(" \r\n;"));
    // A double-byte character's bytes are above the space.
    EXPECT_FALSE(IsBlankScript("\x81\x40"));
}

TEST(PageScriptText, PaneLinesSplitAsAStringList) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb", {">a", ">b"}},
        {"a\nb\rc", {">a", ">b", ">c"}},
        {"one\r\n", {">one"}},
        {"", {}},
        {"\r\n", {">"}},
    };
    for (const auto& c : cases) EXPECT_EQ(PaneLines(c.text), c.lines) << c.text;
}

TEST(PageScriptText, AnErrorOutsideTheMiddleBandScrollsAThirdDown) {
    const struct {
        int row, top, visible;
        std::optional<int> newTop;
    } cases[] = {
        {49, 0, 20, 43},           // far below the view
        {10, 0, 20, std::nullopt}, // in the middle band
        {4, 0, 20, std::nullopt},  // exactly a fifth from the top
        {3, 0, 20, 3 - 6},         // above the band: the row goes a third down (the editor clamps)
        {16, 0, 20, std::nullopt}, // exactly four fifths
        {17, 0, 20, 11},
        {5, 40, 20, -1},           // above the view
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorViewTopRow(c.row, c.top, c.visible), c.newTop) << c.row;
}

}  // namespace
