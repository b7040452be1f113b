// A theme's INI text read into what each theme object says, with every default and clamp.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/MemoryStream.h"
#include "theme/data/QuickIni.h"
#include "theme/data/SkinDescription.h"

namespace {

// Parses a text as soon as it is constructed. The stream is gone once the constructor ends, so
// Text can be used only because it holds its own lines.
struct Ini {
    TQuickIni Text;
    explicit Ini(const std::string& text) {
        TMemoryStream stream;
        stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
        stream.SetPosition(0);
        Text.LoadFromStream(&stream);
    }
};

// The first number fills the lowest byte, so 236 233 216, or EC E9 D8 in hexadecimal, becomes
// 0x00D8E9EC. A number is stored when a character that is no digit ends it; one still open at the
// end of the text is kept only as the third, which is why "7" gives 0. In the long number only the
// remainder modulo 256 counts: 100000000000 is a multiple of 256, so 99999999999 leaves 255.
TEST(ColourText, NumbersAreRedGreenBlueAndAnUnfinishedOneCountsOnlyAsBlue) {
    struct Case {
        const char* Text;
        TColor Color;
    } cases[] = {
        {"236 233 216", 0x00D8E9EC},
        {"  236 233 216  ", 0x00D8E9EC},
        {"1 2", 0x000001},          // 2 was still being collected and is not the third
        {"1 2 ", 0x000001},         // trimmed first: the same
        {"1,2,", 0x000201},         // both ended by a separator
        {"7", 0},
        {"1,, ;2--3", 0x030201},    // runs of separators count once
        {"256 257 513", 0x010100},  // each modulo 256
        {"1 2 3 4", 0x030201},      // at most three
        {"a1b2c3d", 0x030201},
        {"99999999999 0 0", 0x0000FF & (99999999999 % 256)},
        {"", 0},
        {"red", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(strcolor(c.Text), c.Color) << '"' << c.Text << '"';
    // The default applies to an empty text. One that has content is converted, whatever the
    // default is.
    EXPECT_EQ(GetColor("", clRed), clRed);
    EXPECT_EQ(GetColor("0 0 255", clRed), 0xFF0000);
    EXPECT_EQ(RGBToColor(1, 2, 3), 0x030201);
}

TEST(SkinDescription, PictureKeysNameTheEntryAfterTheLastSeparatorAndOnlyLowerCaseBmp) {
    // Two rules work together: the text after the last backslash is the name, and it must end in
    // ".bmp" exactly, or the result is empty.
    EXPECT_EQ(BitmapEntryName("left.bmp"), "left.bmp");
    EXPECT_EQ(BitmapEntryName("C:\\themes\\blue\\left.bmp"), "left.bmp");
    EXPECT_EQ(BitmapEntryName("X.BMP"), "");
    EXPECT_EQ(BitmapEntryName("left.png"), "");
    EXPECT_EQ(BitmapEntryName("folder\\"), "");
    EXPECT_EQ(BitmapEntryName(""), "");
    // The trail byte 0x5C of a Shift-JIS character is no separator.
    EXPECT_EQ(BitmapEntryName("\x95\x5C.bmp"), "\x95\x5C.bmp");
}

TEST(SkinDescription, ColourSchemeDefaultsPreColoursAndCustomColours) {
    // Section names match whatever their case, while [Colour1] and [ColourX] each add one entry to
    // PreColors in the order of the text.
    Ini ini("[Colours]\nButtonFace=236 233 216\nButtonText=1 2 3\n"
            "[COLOURS]\ncolor=9 9 9\n[Colour1]\ncolor=1 2 3\n[ColourX]\n[Customcolors]\nColor3=0 0 255\n");
    const TSkinDescription theme = ReadSkinDescription(ini.Text);
    EXPECT_EQ(theme.Colors[csButtonFace], 0x00D8E9EC);
    EXPECT_EQ(theme.Colors[csMenuBar], 0x00D8E9EC) << "no Menubar key: the face colour just read";
    EXPECT_EQ(theme.Colors[csButtonText], 0x030201);
    // Defaults such as this one have the top bit set, so the bit patterns are compared as unsigned
    // numbers.
    EXPECT_EQ(static_cast<std::uint32_t>(theme.Colors[csText]), 0x80000008u);
    EXPECT_EQ(static_cast<std::uint32_t>(theme.Colors[csButtonlight]), 0x80000014u);
    EXPECT_EQ(static_cast<std::uint32_t>(theme.Colors[csTitleTextNoActive]), 0x80000013u);
    EXPECT_EQ(theme.Colors[csSelectText], 0);
    EXPECT_EQ(theme.Colors[csTextDisable], 0);
    // [COLOURS] is the scheme section itself (names are compared in upper case, so is [Colours]).
    ASSERT_EQ(theme.PreColors.size(), 2u);
    EXPECT_EQ(theme.PreColors[0], 0x030201);
    EXPECT_EQ(static_cast<std::uint32_t>(theme.PreColors[1]), 0x80000008u) << "no color key";
    // The digit in the key is the index, so Color3 sets entry 3; entries without a key stay white.
    EXPECT_EQ(theme.CustomColors[3], 0xFF0000);
    EXPECT_EQ(theme.CustomColors[0], clWhite);
}

TEST(SkinDescription, ObjectSectionsWithTheirDefaultsAndClamps) {
    // Several values lie outside their range on purpose, such as Tile=2, Frame=0 and LeftWidth=9,
    // so that each clamp shows up in a result below.
    Ini ini("[Colours]\nButtonText=10 20 30\n"
            "[Scrollbar]\nImage=scroll.bmp\nTile=2\nFrame=0\nLeftWidth=3\nNormalColour=255\nPressedColour2=1 1 1\n"
            "[Progress]\nBitmap=bar.bmp\nTile=2\nStyle=1\n"
            "[SunkEdge]\nLeftWidth=4\nFrame=4\n"
            "[Tabs]\nImage=tabs.bmp\nBorder=tabborder.bmp\nFrame=9\n"
            "[Tab.Pane]\nImage=pane.bmp\nLeftWidth=9\nTopHeight=2\nRightWidth=5\nBottomHeight=-1\n"
            "[HorzScrollThumb]\nImage=t.bmp\nFrameCount=0\n"
            "[Headerbar]\nImage=h.bmp\nFrame=4\n");
    const TSkinDescription theme = ReadSkinDescription(ini.Text);
    ASSERT_TRUE(theme.Scrollbar);
    EXPECT_EQ(theme.Scrollbar->Name, "Scrollbar");
    EXPECT_EQ(theme.Scrollbar->Tile, 0) << "Tile above 1 is 0 in an object section";
    EXPECT_EQ(theme.Scrollbar->Frame, 1) << "a frame count below 1 counts as 1";
    // The order is left, top, right, bottom. A margin without a key is 0.
    EXPECT_EQ(theme.Scrollbar->Margins, (TSkinMargins{3, 0, 0, 0}));
    // NormalColour is read as a plain number. As a colour text, "255" would be an unfinished first
    // number and give 0.
    EXPECT_EQ(theme.Scrollbar->NormalColour, 255);
    // -1 marks a colour the section does not give, since 0 would be a valid black.
    EXPECT_EQ(theme.Scrollbar->MouseOverColour, -1);
    // 10 20 30 is 0A 14 1E in hexadecimal, stored with blue highest as 0x1E140A. The scheme must
    // be read before the object sections for this default to be there.
    EXPECT_EQ(theme.Scrollbar->NormalColour2, 0x1E140A) << "the scheme's button text read a step earlier";
    EXPECT_EQ(theme.Scrollbar->PressedColour2, 0x010101);
    ASSERT_TRUE(theme.Progress);
    EXPECT_EQ(theme.Progress->Tile, 1) << "Tile above 1 is 1 in [Progress]";
    EXPECT_EQ(theme.Progress->Style, 1);
    EXPECT_EQ(theme.Progress->Image, "bar.bmp");
    EXPECT_FALSE(theme.SunkEdge) << "no Image key: no object, whatever else is there";
    ASSERT_TRUE(theme.Tabs);
    EXPECT_EQ(theme.Tabs->Image2, "tabborder.bmp");
    EXPECT_EQ(theme.Tabs->Frame, 1) << "ReadObject2 reads no frame key";
    // Only the upper end is limited: 9 and 5 become 4, while -1 passes through.
    EXPECT_EQ(theme.TabPane->Margins, (TSkinMargins{4, 2, 4, -1})) << "each margin at most 4";
    // A count of 0 in the section becomes 1, whereas a missing section, as for the vertical thumb
    // in the next check, gives 3.
    EXPECT_EQ(theme.HorzScrollThumbFrames, 1);
    EXPECT_EQ(theme.VertScrollThumbFrames, 3);
    EXPECT_EQ(theme.HeaderbarFrame, 4);
    // Without a section there is no object at all, so code using one has to test for it first.
    EXPECT_FALSE(theme.Track);
    EXPECT_FALSE(theme.ComboButton);
}

TEST(SkinDescription, BordersMenuBarTitleAndButtons) {
    // One section feeds the borders, the menu bar and the title, told apart only by the beginnings
    // of their keys.
    Ini ini("[Personality]\nLeft=l.bmp\nLeftTopHeight=20\nLeftBotHeight=5\nTopFrame=0\nTop=t.bmp\n"
            "TopTopHeight=7\nTopBotHeight=8\nTopStretch=3\nBottomTrans=0\n"
            "menuBar=m.bmp\nTileMenu=5\nTileLeftMenu=2\n"
            "TextBack=tb.bmp\nTextShift=4\nTextShiftVert=2\nTextRightClip=30\nTextAlignment=1\n"
            "ActiveTextR=255\nActiveTextG=0\nInActiveTextR=1\nInActiveTextG=2\nInActiveTextB=258\n"
            "[Fonts]\nFontHeight=16\n"
            "[Buttons]\nBitmap=b.bmp\nCheckButton=c.bmp\nRadioButton=r.bmp\nTile=3\nRadioButtonFrame=-2\n"
            "CheckButtonFrame=4\nNormalColour2=1 2 3\nMouseOverColour2=\n");
    const TSkinDescription theme = ReadSkinDescription(ini.Text);
    const TSkinObjectFields& left = theme.Borders[bsLeft];
    EXPECT_EQ(left.Name, "Left");
    // For a side border the TopHeight and BotHeight keys give the top and bottom margins, here 20
    // and 5.
    EXPECT_EQ(left.Margins, (TSkinMargins{0, 20, 0, 5}));
    EXPECT_EQ(left.Frame, 1);
    EXPECT_EQ(left.Tile, 1);
    EXPECT_EQ(left.Trans, 1);
    const TSkinObjectFields& top = theme.Borders[bsTop];
    // For the top border the same two keys give the left and right margins, so 7 and 8 land in the
    // first and third place.
    EXPECT_EQ(top.Margins, (TSkinMargins{7, 0, 8, 0}));
    EXPECT_EQ(top.Frame, 1) << "TopFrame=0 counts as 1";
    EXPECT_EQ(top.Tile, 1) << "Stretch above 1 is 1";
    // Trans is 1 unless the key says otherwise, as the left border shows; an explicit 0 is kept.
    EXPECT_EQ(theme.Borders[bsBottom].Trans, 0);
    EXPECT_EQ(theme.Borders[bsRight].Image, "");

    ASSERT_TRUE(theme.MenuBar);
    EXPECT_EQ(theme.MenuBar->Name, "Personality");
    EXPECT_EQ(theme.MenuBar->Tile, 1);
    // TileLeftMenu gives the left margin of 2. No key here sets the right one, which comes out as
    // 1.
    EXPECT_EQ(theme.MenuBar->Margins, (TSkinMargins{2, 0, 1, 0}));

    EXPECT_EQ(theme.Title.Image, "tb.bmp");
    // The title reuses the margin fields for its text: TextShift goes to left, TextShiftVert to
    // top and TextRightClip to right.
    EXPECT_EQ(theme.Title.Margins, (TSkinMargins{4, 2, 30, 0}));
    EXPECT_EQ(theme.Title.TextAlignment, 1);
    EXPECT_EQ(theme.Title.FontHeight, 16);
    EXPECT_EQ(theme.Title.ActiveText, clNone) << "no ActiveTextB";
    // All three parts are present here, and the blue part 258 wraps to 2, which gives 0x020201.
    EXPECT_EQ(theme.Title.InActiveText, 0x020201);

    EXPECT_EQ(theme.Buttons.Image, "b.bmp");
    EXPECT_EQ(theme.Buttons.CheckImage, "c.bmp");
    // In [Buttons] a Tile above 1 falls to 0, as in the object sections and unlike the borders,
    // where it becomes 1.
    EXPECT_EQ(theme.Buttons.Tile, 0);
    EXPECT_EQ(theme.Buttons.RadioFrame, 0) << "below 1: derived later";
    EXPECT_EQ(theme.Buttons.CheckFrame, 4);
    // The flag tells a colour that was given from one that was not, which the value alone could
    // not do when it is 0.
    EXPECT_TRUE(theme.Buttons.HasNormalColour2);
    EXPECT_FALSE(theme.Buttons.HasMouseOverColour2) << "present but empty";
    EXPECT_EQ(theme.Buttons.NormalColour2, 0x030201);
}

TEST(SkinDescription, CaptionButtonSectionsAreFilteredByNameAndAction) {
    // [Buttons], [Button], [BUTTON.RADIO] and [Button.CheckBox] share the beginning of the name
    // but are no caption buttons. Of the four others, [Button5] is dropped for its action, so
    // three remain, in the order of the text and with upper-case names.
    Ini ini("[Buttons]\nBitmap=b.bmp\n[Button]\n[BUTTON.RADIO]\n[Button.CheckBox]\n"
            "[Button0]\nAction=0\nXcoord=20\nButtonImage=close.bmp\n"
            "[Button5]\nAction=-1\n"
            "[Button6]\nAction=-1\nVisibility=0\nframe=-3\n"
            "[ButtonX]\nAction=12\nAlign=1\nYcoord=3\nVisibility=2\nCombineOp=4\nframe=2\n"
            "[MDICONTROLS]\nImage=mdi.bmp\n");
    const TSkinDescription theme = ReadSkinDescription(ini.Text);
    ASSERT_EQ(theme.SysButtons.size(), 3u);
    EXPECT_EQ(theme.SysButtons[0].Name, "BUTTON0");
    EXPECT_EQ(theme.SysButtons[0].Xcoord, 20);
    // -1 says that the section has no CombineOp key.
    EXPECT_EQ(theme.SysButtons[0].CombineOp, -1);
    EXPECT_EQ(theme.SysButtons[0].Visibility1, 0);
    EXPECT_EQ(theme.SysButtons[0].Image, "close.bmp");
    EXPECT_EQ(theme.SysButtons[1].Name, "BUTTON6") << "[Button5]: action -1 and no Visibility is dropped";
    EXPECT_EQ(theme.SysButtons[1].Visibility1, -1);
    EXPECT_EQ(theme.SysButtons[1].Frame, 0) << "below 1 asks for a derived count";
    const TSkinSysButtonFields& x = theme.SysButtons[2];
    EXPECT_EQ(x.Action, 12);
    EXPECT_EQ(x.Align, 1);
    EXPECT_EQ(x.Ycoord, 3);
    EXPECT_EQ(x.Visibility, 2);
    EXPECT_EQ(x.CombineOp, 4);
    EXPECT_EQ(x.Frame, 2);
    EXPECT_EQ(theme.MdiControlsImage, "mdi.bmp");

    // The rule for a count the section did not give, from the picture's width to height.
    EXPECT_EQ(CaptionButtonFrames(0, 60, 20), 3);
    EXPECT_EQ(CaptionButtonFrames(0, 76, 20), 3) << "3.8 exactly";
    // 77 / 20 is 3.85, just above the limit of 3.8, so the count changes from 3 to 6.
    EXPECT_EQ(CaptionButtonFrames(0, 77, 20), 6);
    EXPECT_EQ(CaptionButtonFrames(0, 120, 20), 6);
    EXPECT_EQ(CaptionButtonFrames(-1, 60, 20), 6) << "a negative action";
    // A height of 0 must not reach a division; it gives the larger count.
    EXPECT_EQ(CaptionButtonFrames(0, 0, 0), 6) << "no picture";
}

TEST(SkinDescription, SectionNumbersAndAnEmptyText) {
    Ini ini("[Tip0]\nText=a\n[Tip1]\nText=b\n[Tip2]\nText=\n[Tip3]\nText=d\n");
    // Sections are counted from number 0 up to the first whose key is empty. Tip2 ends the count
    // at 2, and Tip3 is not reached although it has a text.
    EXPECT_EQ(GetSectionNum(ini.Text, "Tip", "Text"), 2);
    EXPECT_EQ(GetSectionNum(ini.Text, "None", "Text"), 0);

    Ini empty("");
    const TSkinDescription theme = ReadSkinDescription(empty.Text);
    EXPECT_TRUE(theme.SysButtons.empty());
    EXPECT_FALSE(theme.Progress);
    EXPECT_EQ(theme.Borders[bsTop].Frame, 1);
    EXPECT_EQ(theme.Title.FontHeight, 14);
    // With no ButtonFace key either, the menu bar ends up with the default of the face colour.
    EXPECT_EQ(static_cast<std::uint32_t>(theme.Colors[csMenuBar]), 0x8000000Fu);
}

}  // namespace
