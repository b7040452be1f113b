/*
 * Checks the shared list of locales, looked up by index, number and text, using the Japanese
 * entry.
 */
#include <gtest/gtest.h>

#include "framework/core/FormatSettings.h"
#include "framework/core/Languages.h"
#include "framework/core/ListErrors.h"

namespace {

TEST(Languages, TheJapaneseLocaleIsListedWithItsNames) {
    const TLanguages* languages = Languages();
    ASSERT_EQ(languages, Languages());  // one list
    const int japanese = languages->IndexOf(0x0411);
    ASSERT_GE(japanese, 0);
    EXPECT_EQ(languages->LocaleID(japanese), 0x0411u);
    EXPECT_EQ(languages->Ext(japanese), "JPN");
    EXPECT_EQ(languages->ID(japanese), HexDisplayPrefix + "00000411");
    EXPECT_FALSE(languages->Name(japanese).empty());
    EXPECT_EQ(languages->NameFromLocaleID(0x0411), languages->Name(japanese));
    // The text may be hexadecimal with '$' or decimal: 0x0411 is 1041. Unreadable text gives an
    // empty name, whereas an index past the end throws.
    EXPECT_EQ(languages->NameFromLCID("$0411"), languages->Name(japanese));
    EXPECT_EQ(languages->NameFromLCID("1041"), languages->Name(japanese));
    EXPECT_EQ(languages->IndexOf(0xFFFF), -1);
    EXPECT_EQ(languages->NameFromLCID("none"), "");
    EXPECT_THROW(languages->Name(languages->Count()), EListError);
}

}  // namespace
