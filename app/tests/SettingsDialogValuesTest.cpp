/*
 * Checks how the values of the settings controls reach an editor's option objects and the code
 * settings, and how a theme file and the next tab width are chosen. The tests on applying build a
 * standalone set of option objects, take its colours with RememberColors and hand these, the
 * control values and the set to ApplySettings. The other tests call one function each over a table
 * of inputs and expected results. Every case makes its own objects, so nothing carries over from
 * one to the next.
 */
#include "app/SettingsDialogValues.h"

#include <gtest/gtest.h>

#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMarks.h"
#include "editor/EditorViewInfo.h"
#include "editor/fountains/EditorFountain.h"
#include "framework/core/GraphicsObjects.h"

namespace {

// The option objects of one editor property set, made standalone.
struct EditorSettings {
    TFont Font;
    TEditorCaret Caret;
    TEditorRuler Ruler;
    TEditorLeftbar Leftbar;
    TEditorMarks Marks;
    TEditorViewInfo View;
    // The parts are pointers to this object's own fields: writing through them changes what the
    // checks read, and they must not be used after the object is gone.
    TEditorSettingsParts Parts() { return {&Font, &Caret, &Ruler, &Leftbar, &Marks, &View}; }
};

// The baseline that a case alters before applying, so a case names only what differs. The ruler
// unit is 8, and Ruler10 keeps its default. CodeEntries has a fixed order: character code for
// reading, character code for writing, line code for reading, line code for writing.
TSettingsControls AllOn() {
    TSettingsControls c;
    c.FontSize = "12";
    c.FontName = "Fixed";
    c.TabWidth = "6";
    c.Ruler = c.Ruler8 = c.Leftbar = c.RowNumber = c.AutoIndent = c.FreeCursor = c.RetMark = c.EofMark = c.Underline = true;
    c.CodeEntries = {"02 x", "04 EUC", "01 y", "03 CR"};
    return c;
}

TEST(SettingsDialogValues, ControlValuesMapToTheSetAndTheCodes) {
    struct Case {
        const char* name;
        // Both steps are plain function pointers, so the lambdas in the table cannot capture
        // anything and work through their arguments alone.
        void (*change)(TSettingsControls&);
        void (*check)(const EditorSettings&, const TCodeSettings&);
    };
    const Case cases[] = {
        {"all on", [](TSettingsControls&) {},
         [](const EditorSettings& s, const TCodeSettings& codes) {
             EXPECT_EQ(s.Font.Size(), 12);
             EXPECT_EQ(s.Font.Name(), "Fixed");
             EXPECT_TRUE(s.Ruler.Visible());
             EXPECT_EQ(s.Ruler.GaugeRange(), 8);
             EXPECT_TRUE(s.Leftbar.Visible());
             EXPECT_TRUE(s.Leftbar.ShowNumber());
             EXPECT_TRUE(s.Caret.AutoIndent);
             EXPECT_TRUE(s.Caret.FreeCaret);
             EXPECT_EQ(s.Caret.TabSpaceCount(), 6);
             EXPECT_TRUE(s.Marks.RetMark()->Visible());
             EXPECT_TRUE(s.Marks.EofMark()->Visible());
             EXPECT_TRUE(s.Marks.Underline()->Visible());
             // The code is the number at the head of the entry, and the rest of the text is
             // ignored: "02 x" gives 2 and "04 EUC" gives 4.
             EXPECT_EQ(codes.ReadCharCode, 2);
             EXPECT_EQ(codes.WriteCharCode, 4);
             EXPECT_EQ(codes.ReadLineCode, 1);
             EXPECT_EQ(codes.WriteLineCode, 3);
         }},
        {"all off",
         [](TSettingsControls& c) {
             // Ruler8 stays checked, so this case turns off the ruler's visibility without
             // touching its unit.
             c.Ruler = c.Leftbar = c.RowNumber = c.AutoIndent = c.FreeCursor = c.RetMark = c.EofMark = c.Underline = false;
         },
         [](const EditorSettings& s, const TCodeSettings&) {
             EXPECT_FALSE(s.Ruler.Visible());
             EXPECT_FALSE(s.Leftbar.Visible());
             EXPECT_FALSE(s.Leftbar.ShowNumber());
             EXPECT_FALSE(s.Caret.AutoIndent);
             EXPECT_FALSE(s.Caret.FreeCaret);
             EXPECT_FALSE(s.Marks.RetMark()->Visible());
             EXPECT_FALSE(s.Marks.EofMark()->Visible());
             EXPECT_FALSE(s.Marks.Underline()->Visible());
         }},
        {"ten units", [](TSettingsControls& c) { c.Ruler8 = false, c.Ruler10 = true; },
         [](const EditorSettings& s, const TCodeSettings&) { EXPECT_EQ(s.Ruler.GaugeRange(), 10); }},
        // Neither radio button checked: the gauge stays as it was (8, set before applying).
        {"no unit", [](TSettingsControls& c) { c.Ruler8 = false; },
         [](const EditorSettings& s, const TCodeSettings&) { EXPECT_EQ(s.Ruler.GaugeRange(), 8); }},
        {"texts that are no numbers",
         [](TSettingsControls& c) {
             c.FontSize = "big";
             c.TabWidth = "";
             c.CodeEntries = {"", "x8 UTF8N", "9", "-1"};
         },
         [](const EditorSettings& s, const TCodeSettings& codes) {
             // Texts without a number fall back to fixed values, 10 for the font size and 4 for
             // the tab width, rather than to the 12 and 6 of the baseline.
             EXPECT_EQ(s.Font.Size(), 10);
             EXPECT_EQ(s.Caret.TabSpaceCount(), 4);
             // An entry that does not begin with a number gives 1. That holds for the empty one
             // and for "x8 UTF8N", where the digit comes after a letter.
             EXPECT_EQ(codes.ReadCharCode, 1);
             EXPECT_EQ(codes.WriteCharCode, 1);
             // A number is taken as it stands, without a range check: "9" gives 9 and "-1" gives
             // -1.
             EXPECT_EQ(codes.ReadLineCode, 9);
             EXPECT_EQ(codes.WriteLineCode, -1);
         }},
        // The caret keeps even widths up to 8.
        {"odd tab width", [](TSettingsControls& c) { c.TabWidth = "9"; },
         [](const EditorSettings& s, const TCodeSettings&) { EXPECT_EQ(s.Caret.TabSpaceCount(), 8); }},
        {"eight codes", [](TSettingsControls& c) { c.CodeEntries = {"02 a", "08 UTF8N", "02 b", "04 LF"}; },
         [](const EditorSettings&, const TCodeSettings& codes) {
             // The leading zero does not make the number octal: "08" is read as 8.
             EXPECT_EQ(codes.WriteCharCode, 8);
             EXPECT_EQ(codes.WriteLineCode, 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorSettings s;
        // Has to come before applying. Without it the "no unit" case would compare against
        // whatever range a new ruler starts with.
        s.Ruler.SetGaugeRange(8);
        TSettingsControls controls = AllOn();
        c.change(controls);
        TCodeSettings codes;
        // The colours are read while the arguments are evaluated, so before ApplySettings writes
        // anything. Both calls of Parts() point to the same objects.
        ApplySettings(controls, RememberColors(s.Parts(), clWindow), s.Parts(), codes);
        c.check(s, codes);
    }
}

// Runs in four steps whose order matters: give the set known colours, remember them, change some
// of them, then apply. Checking for the first colours afterwards shows that applying works from
// the remembered values and not from the current ones.
TEST(SettingsDialogValues, ApplyingKeepsForegroundsAndGivesTokensTheBaseBackground) {
    EditorSettings s;
    TEditorColors& colors = *s.View.Colors();
    s.View.Brackets()->Add();
    // Yellow is there to be overwritten: the bracket item is checked for the base background
    // further down.
    s.View.Brackets()->BracketItems(0)->ItemColor()->SetBkColor(clYellow);
    colors.Comment()->SetColor(clNavy);
    colors.Comment()->SetBkColor(clWhite);
    colors.Reserve()->SetColor(clRed);
    colors.Reserve()->SetStyle(TFontStyles{TFontStyle::fsBold});
    colors.Select()->SetBkColor(clNavy);
    colors.Select()->SetColor(clWhite);
    colors.Ank()->SetColor(clWindowText);
    s.Ruler.SetBkColor(clWhite);
    s.Leftbar.SetColor(clGray);
    s.Marks.RetMark()->SetColor(clTeal);
    // The second argument is the base background. Black differs from every background set above,
    // so finding it later shows that applying wrote it.
    const TRememberedColors remembered = RememberColors(s.Parts(), clBlack);

    // Whatever happened to the set meanwhile, applying writes the remembered colours back.
    colors.Comment()->SetColor(clLime);
    s.Ruler.SetBkColor(clPurple);
    s.Marks.RetMark()->SetColor(clMaroon);
    TCodeSettings codes;
    ApplySettings(AllOn(), remembered, s.Parts(), codes);

    EXPECT_EQ(colors.Ank()->Color(), clWindowText);
    // The base background replaces the one Ank had, while its foreground, checked just before, is
    // kept.
    EXPECT_EQ(colors.Ank()->BkColor(), clBlack);
    EXPECT_EQ(colors.Comment()->Color(), clNavy);
    const TFountainColor* tokens[] = {colors.Comment(), colors.DBCS(), colors.Int(), colors.Str(),
                                      colors.Symbol(),  colors.Reserve(), colors.Url(), colors.Mail()};
    for (const TFountainColor* token : tokens)
        EXPECT_EQ(token->BkColor(), clBlack);
    EXPECT_EQ(colors.Reserve()->Color(), clRed);
    // The style has to come through applying along with the foreground; only the background
    // changes.
    EXPECT_TRUE(colors.Reserve()->Style().Contains(TFontStyle::fsBold));
    const TFountainColor& bracket = *s.View.Brackets()->BracketItems(0)->ItemColor();
    EXPECT_EQ(bracket.BkColor(), clBlack);
    EXPECT_EQ(bracket.Color(), clNavy);
    // The selection keeps its own background, as does the ruler below: the base background goes to
    // the text and its tokens, not to these.
    EXPECT_EQ(colors.Select()->BkColor(), clNavy);
    EXPECT_EQ(colors.Select()->Color(), clWhite);
    EXPECT_EQ(s.Ruler.BkColor(), clWhite);
    EXPECT_EQ(s.Leftbar.Color(), clGray);
    EXPECT_EQ(s.Marks.RetMark()->Color(), clTeal);
    // Hit is not one of the colours applying touches.
    EXPECT_EQ(colors.Hit()->BkColor(), clNone);
}

TEST(SettingsDialogValues, ThemeChoice) {
    // Takes the place of a disk lookup: exactly these two paths count as existing.
    const auto exists = [](const std::string& path) { return path == "C:\\skin\\a.skn" || path == "C:\\skin\\b.skn"; };
    struct Case {
        bool ticked;
        const char* chosen;
        const char* inUse;
        TThemeChoice expected;
    };
    // When ticked, the chosen path is used, or the one in use if none is chosen, and that path has
    // to exist. Otherwise the theme is turned off, the name is emptied and Missing is set. When
    // not ticked, existence plays no part: gone.skn is kept as the name and Missing stays false.
    const Case cases[] = {
        {true, "C:\\skin\\b.skn", "C:\\skin\\a.skn", {true, "C:\\skin\\b.skn", false}},
        // Nothing chosen: the file in use stays.
        {true, "", "C:\\skin\\a.skn", {true, "C:\\skin\\a.skn", false}},
        {true, "", "", {false, "", true}},
        {true, "C:\\skin\\gone.skn", "C:\\skin\\a.skn", {false, "", true}},
        {false, "C:\\skin\\gone.skn", "", {false, "C:\\skin\\gone.skn", false}},
        {false, "", "C:\\skin\\a.skn", {false, "C:\\skin\\a.skn", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " / " + c.inUse);
        const TThemeChoice choice = ChooseTheme(c.ticked, c.chosen, c.inUse, exists);
        EXPECT_EQ(choice.UseSkinFile, c.expected.UseSkinFile);
        EXPECT_EQ(choice.SkinFileName, c.expected.SkinFileName);
        EXPECT_EQ(choice.Missing, c.expected.Missing);
    }
}

TEST(SettingsDialogValues, TabWidthStepsThroughTheKeptWidths) {
    struct Case {
        const char* shown;
        bool up;
        // No value means that there is no further step, as when going up from 8 or down from 2.
        std::optional<int> next;
    };
    // The kept widths are 2, 4, 6 and 8, and a step goes to the nearest one in its direction: 7
    // goes up to 8, 5 goes down to 4, and 12 goes down to 8. A text that is no number counts as 4,
    // so "" goes up to 6 and "x" goes down to 2.
    const Case cases[] = {
        {"4", true, 6}, {"6", true, 8}, {"8", true, std::nullopt}, {"7", true, 8}, {"", true, 6}, {"0", true, 2},
        {"4", false, 2}, {"2", false, std::nullopt}, {"5", false, 4}, {"12", false, 8}, {"x", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + (c.up ? " up" : " down"));
        EXPECT_EQ(NextTabWidth(c.shown, c.up), c.next);
    }
}

}  // namespace
