/*
 * Checks the conversion of shortcuts to menu text and back, and between the packed value and a key
 * with its shift state. One table serves both text directions; separate cases cover looser
 * spelling and refused input, where 0 means no shortcut.
 */
#include <gtest/gtest.h>

#include "framework/ui/ShortCuts.h"

namespace {

struct TShortCutCase {
    TShortCut ShortCut;
    const char* Text;
};

TEST(ShortCutTest, TextsOfShortCutsAndBack) {
    // A value is a virtual key combined with shift flags; for letters and digits the key code is
    // the character itself. The written order is Shift, Ctrl, Alt, whatever the order of the
    // flags.
    const TShortCutCase cases[] = {
        {scCtrl | 'O', "Ctrl+O"},
        {scShift | scCtrl | '1', "Shift+Ctrl+1"},
        {scCtrl | '9', "Ctrl+9"},
        {VK_F10, "F10"},
        {scShift | VK_F9, "Shift+F9"},
        {scShift | scCtrl | VK_F1, "Shift+Ctrl+F1"},
        {VK_F24, "F24"},
        {scShift | VK_TAB, "Shift+Tab"},
        {scAlt | VK_DELETE, "Alt+Del"},
        {scShift | scCtrl | scAlt | 'Z', "Shift+Ctrl+Alt+Z"},
        {VK_BACK, "BkSp"},
        {VK_ESCAPE, "Esc"},
        {scCtrl | VK_RETURN, "Ctrl+Enter"},
        {VK_SPACE, "Space"},
        {VK_PRIOR, "PgUp"},
        {VK_NEXT, "PgDn"},
        {VK_HOME, "Home"},
        {VK_END, "End"},
        {scCtrl | VK_LEFT, "Ctrl+Left"},
        {VK_UP, "Up"},
        {VK_RIGHT, "Right"},
        {VK_DOWN, "Down"},
        {scShift | VK_INSERT, "Shift+Ins"},
    };
    for (const TShortCutCase& c : cases) {
        EXPECT_EQ(ShortCutToText(c.ShortCut), c.Text);
        EXPECT_EQ(TextToShortCut(c.Text), c.ShortCut) << c.Text;
    }
}

TEST(ShortCutTest, ReadingTakesShiftNamesInAnyOrderAndCaseAndRefusesWhatNamesNoKey) {
    EXPECT_EQ(TextToShortCut("ctrl+shift+a"), scShift | scCtrl | 'A');
    EXPECT_EQ(TextToShortCut("Alt+Ctrl+f5"), scCtrl | scAlt | VK_F5);
    // Function keys run from F1 to F24 without a leading zero, a shift name alone names no key,
    // and two letters are not one key.
    const char* refused[] = {"", "Ctrl+", "Ctrl", "Ctrl+Bogus", "F0", "F25", "F01", "Shift+Ctrl+", "AB"};
    for (const char* text : refused) EXPECT_EQ(TextToShortCut(text), 0) << text;
    EXPECT_EQ(ShortCutToText(0), "");
}

TEST(ShortCutTest, ShortCutAndShortCutToKeyAreInverse) {
    EXPECT_EQ(ShortCut('S', {TShiftStateFlag::ssCtrl}), scCtrl | 'S');
    // Key codes fit into one byte, and 0x1FF is 511, above 255.
    EXPECT_EQ(ShortCut(0x1FF, {}), 0) << "not a key";
    WORD key = 0;
    TShiftState shift;
    // Both results come back through the reference arguments.
    ShortCutToKey(scShift | scAlt | VK_F3, key, shift);
    EXPECT_EQ(key, VK_F3);
    EXPECT_EQ(shift, (TShiftState{TShiftStateFlag::ssShift, TShiftStateFlag::ssAlt}));
}

}  // namespace
