// Modules of an engine: names without regard to case, positions in a module's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/scripter/tests/ScripterFixture.h"

TEST_F(ScripterFixture, ModuleNamesIgnoreCase) {
    EXPECT_EQ(Engine->AddModule("main", "dezA"), 0);
    EXPECT_EQ(Engine->AddModule("unit", "dezA"), 1);
    EXPECT_EQ(Engine->AddModule("MAIN", "zodOvavo"), 0);
    EXPECT_EQ(Engine->Modules.Count(), 2);
    EXPECT_EQ(Engine->Modules.GetModule(0)->LanguageName, "dezA");
    EXPECT_EQ(Engine->Modules.GetModule(2), nullptr);
    Engine->AddCode("Unit", "a;\r\nb;");
    Engine->AddCode("UNIT", "c;");
    EXPECT_EQ(Engine->Modules.GetModule(1)->Count(), 3);
    Engine->Modules.Delete(5);
    Engine->Modules.Delete(0);
    EXPECT_EQ(Engine->Modules.IndexOf("unit"), 0);
}

TEST(ModuleTextPositions, EveryLineBreakForm) {
    struct Case {
        const char* Text;
        std::int32_t Line, Pos, Expected;
    };
    const Case cases[] = {
        {"abcdefgh", 1, 5, 6},
        {"ab\r\ncd\r\nef", 2, 0, 5},
        {"ab\r\ncd\r\nef", 3, 1, 10},
        {"ab\ncd\nef", 3, 1, 8},
        {"ab\rcd\ref", 3, 1, 8},
        {"ab\r\rcd", 2, 0, 5},     // an empty line's breaks are stepped over
        {"ab\n\r\ncd", 3, 0, 6},
        {"ab\r\ncd", 3, 0, 0},     // no such line
        {"ab", 0, 0, 0},
        {"\r\nab", 1, 0, 3},
    };
    for (const Case& c : cases) {
        TVOVModule module(nullptr, "m", "dezA");
        EXPECT_EQ(module.TextPos(c.Text, c.Line, c.Pos), c.Expected) << c.Text << " line " << c.Line;
    }
}

// A module's own lines give the positions their joined text gives, also past empty lines, lines
// holding breaks of their own and the last line.
TEST(ModuleTextPositions, ALinesPositionIsItsPositionInTheJoinedText) {
    const std::vector<std::vector<const char*>> modules = {{"ab", "", "", "cd", "", "x", "", ""},
                                                           {"ab", "", "", "cd", "e\nf", "g\r", "", "h"}};
    for (const auto& lines : modules) {
        TVOVModule module(nullptr, "m", "dezA");
        for (const char* line : lines) module.Add(line);
        const std::string text = module.GetTextStr();
        for (std::int32_t line = 0; line <= 11; ++line)
            for (std::int32_t pos : {0, 2})
                EXPECT_EQ(module.GetTextPos(line, pos), TVOVModule::TextPos(text, line, pos)) << lines[4] << " line " << line;
    }
}
