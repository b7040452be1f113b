/*
 * Opens the generated themes through the same reader and ini classes as the program and compares
 * what comes back with the descriptions they were drawn from. It covers repeatability, the archive
 * layout, the pictures and their frame counts, the ini values, text contrast and the differences
 * between the two looks. Most tests share the list from Themes, while the repeatability test makes
 * two fresh sets that include the probe themes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/core/MemoryStream.h"
#include "framework/core/StringList.h"
#include "theme/data/QuickIni.h"
#include "theme/data/SkinArchive.h"
#include "theme/data/SkinReader.h"
#include "theme/data/ThemeStream.h"
#include "theme/tools/themegen/BitmapFile.h"
#include "theme/tools/themegen/Contrast.h"
#include "theme/tools/themegen/PictureSheet.h"
#include "theme/tools/themegen/PngFile.h"
#include "theme/tools/themegen/ThemeSet.h"

namespace {

// A theme file opened the way the program opens it.
struct TOpenedTheme {
    TSkinReader Reader;
    TQuickIni Ini;
    std::string IniName;

    // The order counts: the archive is loaded first, then its ini is copied out, then parsed. A
    // failed load is only noted in loaded, since a gtest ASSERT cannot be used in a constructor,
    // so a test that depends on it has to check the flag.
    explicit TOpenedTheme(const std::string& file) {
        TMemoryStream stream;
        stream.WriteBuffer(file.data(), static_cast<std::int64_t>(file.size()));
        loaded = Reader.Loadfromstream(stream);
        TMemoryStream ini;
        Reader.readIni(".ini", ini, IniName);
        // Rewound so that parsing starts at the first byte of the text just written.
        ini.SetPosition(0);
        Ini.LoadFromStream(&ini);
    }
    std::string Entry(const std::string& name) const {
        TMemoryStream out;
        Reader.readfile(name, out);
        return std::string(out.Bytes());
    }
    // A missing section or key gives an empty string, which tests can tell from a real entry name.
    std::string Value(const std::string& section, const std::string& key) const {
        return Ini.ReadString(section, key, "");
    }
    bool loaded = false;
};

// The themes a person sees: the product theme and its variant (the probe themes have tests of
// their own).
const std::vector<TThemeDescription>& Themes() {
    // Drawn once, on first use, and shared by the tests. The order of GeneratedThemes is kept, so
    // index 0 is the product theme and index 1 the variant.
    static const auto themes = [] {
        std::vector<TThemeDescription> shown;
        for (auto& theme : GeneratedThemes())
            if (theme.Name().rfind("probe", 0) != 0) shown.push_back(std::move(theme));
        return shown;
    }();
    return themes;
}

// Pictures are paired by position, so the same pictures in another order count as different. Only
// entry names, sizes and pixels are compared, not the section, key or frame count.
bool SamePictures(const TThemeDescription& a, const TThemeDescription& b) {
    if (a.Pictures().size() != b.Pictures().size()) return false;
    for (std::size_t i = 0; i < a.Pictures().size(); ++i) {
        const TPicture &p = a.Pictures()[i].Picture, &q = b.Pictures()[i].Picture;
        // Sizes are compared before the pixels, so the loops below stay inside both pictures.
        if (a.Pictures()[i].Entry != b.Pictures()[i].Entry || p.Width() != q.Width() || p.Height() != q.Height())
            return false;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x)
                if (p.Pixel(x, y) != q.Pixel(x, y)) return false;
    }
    return true;
}

// What the engine reads of each picture: the section and key naming it, the frame count the
// engine cuts it into, and whether its frames lie one above the other.
struct TExpectedPicture {
    const char* Section;
    const char* Key;
    int Frames;
    bool Vertical;
};

// The counts here are written out by hand and not taken from the theme, so a strip drawn with the
// wrong number of frames cannot confirm itself. A new picture that the engine reads needs its own
// row to be covered.
const TExpectedPicture ExpectedPictures[] = {
    {"Personality", "Left", 2, false},        {"Personality", "Right", 2, false},
    {"Personality", "Top", 2, true},          {"Personality", "Bottom", 2, true},
    {"Personality", "menuBar", 2, true},      {"Personality", "TextBack", 2, true},
    {"Button0", "ButtonImage", 6, false},     {"Button1", "ButtonImage", 6, false},
    {"Button2", "ButtonImage", 6, false},     {"Button3", "ButtonImage", 6, false},
    {"Button4", "ButtonImage", 1, false},     {"MDICONTROLS", "Image", 12, false},
    {"Buttons", "Bitmap", 5, false},          {"Buttons", "CheckButton", 4, false},
    {"Buttons", "RadioButton", 4, false},     {"Progress", "Bitmap", 2, false},
    {"Progress.Chunk", "Image", 1, false},    {"StatusBarEdges", "Image", 3, false},
    {"ToolBars", "Image", 5, false},          {"Headerbar", "Image", 5, false},
    {"GroupBoxEdge", "Image", 2, false},      {"GroupBox", "Image", 1, false},
    {"Tabs", "Image", 5, false},              {"Tabs", "Border", 1, false},
    {"Tab.Pane", "Image", 1, false},          {"ComboButton", "Image", 4, false},
    {"SunkEdge", "Image", 4, false},          {"ExtraImages", "Image", 5, false},
    {"MenuItem", "Image", 5, false},          {"MenuBackground", "Image", 1, false},
    {"Scrollbar", "Image", 23, false},        {"HorzScroll", "Image", 4, false},
    {"VertScroll", "Image", 4, false},        {"HorzScrollThumb", "Image", 3, false},
    {"VertScrollThumb", "Image", 3, false},   {"Trackbar.ThumbHorz", "Image", 5, false},
    {"Trackbar.ThumbVert", "Image", 5, false}, {"Trackbar.ThumbLeft", "Image", 5, false},
    {"Trackbar.ThumbRight", "Image", 5, false}, {"Trackbar.ThumbUp", "Image", 5, false},
    {"Trackbar.ThumbDown", "Image", 5, false}, {"UpDown.Horz", "Image", 8, false},
    {"UpDown.Horz", "GlyphImage", 8, false},  {"UpDown.Vert", "Image", 8, false},
    {"UpDown.Vert", "GlyphImage", 8, false},  {"Track", "Image", 1, false},
    {"TRACKVERT", "Image", 1, false},
};

TEST(GeneratedThemes, EachComesOutTheSameEveryTime) {
    const auto first = GeneratedThemes(), again = GeneratedThemes();
    // Fixes the number of themes; adding one to GeneratedThemes means changing this as well.
    ASSERT_EQ(again.size(), 7u);
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].IniText(), first[i].IniText()) << again[i].Name();
        EXPECT_TRUE(SamePictures(again[i], first[i])) << again[i].Name();
    }
    // The bytes of the files too (the build's own run compares every file it writes twice).
    EXPECT_EQ(again[0].ThemeFileBytes(), first[0].ThemeFileBytes());
    // The sheet goes through both the drawing and the PNG packing, so a difference in either one
    // fails here.
    EXPECT_EQ(PngFileBytes(PictureSheet(again[0])), PngFileBytes(PictureSheet(first[0])));
}

TEST(GeneratedThemes, AreVersion40000WithTheIniLast) {
    for (const auto& theme : Themes()) {
        const std::string file = theme.ThemeFileBytes();
        TMemoryStream packed, archive;
        packed.WriteBuffer(file.data(), static_cast<std::int64_t>(file.size()));
        // The version number lies inside the packed data, so the file has to be unpacked before
        // its first bytes can be read.
        Decompress(packed, archive);
        const std::string bytes(archive.Bytes());
        ASSERT_GE(bytes.size(), 4u);
        // 40000 is 0x9C40, stored with the low byte first as 40 9C 00 00. The length 4 keeps the
        // two zero bytes in the string.
        EXPECT_EQ(bytes.substr(0, 4), std::string("\x40\x9C\0\0", 4)) << theme.Name();
        TOpenedTheme opened(file);
        ASSERT_TRUE(opened.loaded) << theme.Name();
        EXPECT_EQ(opened.Reader.EntryName(opened.Reader.EntryCount() - 1), theme.Name() + ".ini");
        EXPECT_EQ(opened.IniName, theme.Name() + ".ini");
    }
}

TEST(GeneratedThemes, EveryPictureTheEngineReadsIsABitmapOfItsFrames) {
    for (const auto& theme : Themes()) {
        TOpenedTheme opened(theme.ThemeFileBytes());
        for (const auto& expected : ExpectedPictures) {
            SCOPED_TRACE(theme.Name() + " [" + expected.Section + "] " + expected.Key);
            const std::string entry = opened.Value(expected.Section, expected.Key);
            // Stops here when the key is missing; taking the last four characters of an empty name
            // would throw.
            ASSERT_FALSE(entry.empty());
            ASSERT_EQ(entry.substr(entry.size() - 4), ".bmp");
            const TPicture picture = ReadBitmapFile(opened.Entry(entry));
            ASSERT_FALSE(picture.Empty());
            // The frame size the theme was drawn with, times the frames the engine cuts.
            const TThemePicture* drawn = theme.FindPicture(entry);
            ASSERT_NE(drawn, nullptr);
            // Two checks work together: the description must agree with the engine's count, and
            // the bitmap read back must be exactly that many frames long. Six frames side by side,
            // for example, must be six times FrameWidth wide and one FrameHeight high.
            EXPECT_EQ(drawn->Frames, expected.Frames);
            EXPECT_EQ(drawn->Vertical, expected.Vertical);
            if (expected.Vertical) {
                EXPECT_EQ(picture.Height(), expected.Frames * drawn->FrameHeight());
                EXPECT_EQ(picture.Width(), drawn->FrameWidth());
            } else {
                EXPECT_EQ(picture.Width(), expected.Frames * drawn->FrameWidth());
                EXPECT_EQ(picture.Height(), drawn->FrameHeight());
            }
        }
        // Frame counts the engine takes from the theme itself.
        EXPECT_EQ(opened.Ini.ReadInteger("Personality", "TopFrame", 0), 2);
        EXPECT_EQ(opened.Ini.ReadInteger("Headerbar", "Frame", 0), 5);
        EXPECT_EQ(opened.Ini.ReadInteger("HorzScrollThumb", "FrameCount", 0), 3);
        EXPECT_EQ(opened.Ini.ReadInteger("Buttons", "CheckButtonFrame", 0), 4);
    }
}

TEST(GeneratedThemes, HoldTheSectionsAQuickThemeGetsWrong) {
    for (const auto& theme : Themes()) {
        SCOPED_TRACE(theme.Name());
        TOpenedTheme opened(theme.ThemeFileBytes());
        TStringList sections;
        opened.Ini.ReadSections(&sections);
        for (const char* section : {"TitlebarSkin", "Personality", "Fonts", "Colours", "Customcolors", "SunkEdge", "Progress"})
            EXPECT_GE(sections.IndexOf(section), 0) << section;
        // Caption buttons: close at the right edge, maximise and restore in one place (not
        // maximised, maximised), minimise, the system icon.
        struct TCaptionButton {
            int Action, Align, Visibility;
        };
        // The row number is the button number. Button1 and Button3 share action 1 and alignment 1
        // and differ only in visibility, 2 against 1, which is how two buttons can take one place.
        const TCaptionButton buttons[] = {{0, 1, 0}, {1, 1, 2}, {2, 1, 0}, {1, 1, 1}, {3, 0, 0}};
        for (int i = 0; i < 5; ++i) {
            const std::string s = "Button" + std::to_string(i);
            // The default -9 appears nowhere in the table, so a missing key never passes as a
            // match.
            EXPECT_EQ(opened.Ini.ReadInteger(s, "Action", -9), buttons[i].Action) << s;
            EXPECT_EQ(opened.Ini.ReadInteger(s, "Align", -9), buttons[i].Align) << s;
            EXPECT_EQ(opened.Ini.ReadInteger(s, "Visibility", -9), buttons[i].Visibility) << s;
        }
        EXPECT_EQ(opened.Value("Button1", "Xcoord"), opened.Value("Button3", "Xcoord"));
        const int close = opened.Ini.ReadInteger("Button0", "Xcoord", 0);
        // Close sits at the right edge yet has the smallest Xcoord, so for these right-aligned
        // buttons the value grows leftwards, from close through maximise to minimise.
        EXPECT_LT(close, opened.Ini.ReadInteger("Button1", "Xcoord", 0));
        EXPECT_LT(opened.Ini.ReadInteger("Button1", "Xcoord", 0), opened.Ini.ReadInteger("Button2", "Xcoord", 0));
        // The scroll bar's cells are square; the menu has a 3-pixel frame.
        const TPicture scroll = ReadBitmapFile(opened.Entry(opened.Value("Scrollbar", "Image")));
        // The strip has 23 cells side by side, so square cells make it 23 times as wide as it is
        // high: 16 pixels high would mean 368 wide.
        EXPECT_EQ(scroll.Width(), 23 * scroll.Height());
        for (const char* key : {"LeftWidth", "TopHeight", "RightWidth", "BottomHeight"})
            EXPECT_EQ(opened.Ini.ReadInteger("MenuBackground", key, 0), 3) << key;
        EXPECT_NE(opened.Value("Colours", "ButtonShadow"), opened.Value("Colours", "MenuText"));
        // Corners stay crisp when stretched: the caption's ends are wider than its rounding.
        EXPECT_GE(opened.Ini.ReadInteger("Personality", "TopTopHeight", 0), 16);
    }
}

TEST(GeneratedThemes, TextReadsWellOnEverythingItIsDrawnOn) {
    for (const auto& theme : Themes()) {
        // Without a minimum number of rules, a theme that lost its rules would have no failures
        // and pass unnoticed. The generator runs the same contrast check before it writes its
        // first file.
        EXPECT_GE(theme.ContrastRules().size(), 10u);
        for (const auto& failure : ContrastFailures(theme)) ADD_FAILURE() << theme.Name() << ": " << failure;
    }
}

TEST(GeneratedThemes, TheVariantHasOtherColoursBordersAndRoundedCorners) {
    // Relies on the product theme coming first and the variant second in GeneratedThemes.
    TOpenedTheme product(Themes()[0].ThemeFileBytes()), variant(Themes()[1].ThemeFileBytes());
    EXPECT_NE(product.Value("Colours", "ButtonFace"), variant.Value("Colours", "ButtonFace"));
    const TPicture left = ReadBitmapFile(product.Entry("left.bmp")), left2 = ReadBitmapFile(variant.Entry("left.bmp"));
    // The left border is a strip of two frames, so different strip widths mean borders of
    // different thickness.
    EXPECT_NE(left.Width(), left2.Width());
    // The top-left pixel of a window is transparent in the variant only.
    EXPECT_NE(left.Pixel(0, 0), Magenta);
    EXPECT_EQ(left2.Pixel(0, 0), Magenta);
    // Half the width less one is the last column of the first frame: x is 5 in a strip 12 wide.
    // Its bottom pixel must be opaque, so the variant's transparency is not simply the whole
    // frame.
    EXPECT_NE(left2.Pixel(left2.Width() / 2 - 1, left2.Height() - 1), Magenta);
}

}  // namespace
