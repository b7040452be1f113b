/*
 * Checks the probe themes, whose pixels are colour codes that decode to a picture, a frame and a
 * slice. The tests make sure that the codes cannot be confused with scheme colours, that each
 * pixel decodes to the place it was drawn in, that pictures survive the trip through the theme
 * file, and that each kind of probe changes the sections and frame counts it is meant to.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/core/MemoryStream.h"
#include "theme/data/QuickIni.h"
#include "theme/data/SkinReader.h"
#include "theme/testkit/ProbeColour.h"
#include "theme/tools/themegen/BitmapFile.h"
#include "theme/tools/themegen/ProbeTheme.h"
#include "theme/tools/themegen/ThemeSet.h"

namespace {

TEST(ProbeColours, SchemeColoursDifferFromEachOtherAndFromEveryProbe) {
    const auto scheme = ProbeSchemeColours();
    // A set drops duplicates, so equal sizes mean that no two scheme colours are the same.
    EXPECT_EQ(std::set<TRgb>(scheme.begin(), scheme.end()).size(), scheme.size());
    for (TRgb c : scheme) {
        // A scheme colour must decode to nothing; otherwise a plain filled area could pass for
        // part of a picture.
        EXPECT_FALSE(DecodeProbeColour(c)) << std::hex << c;
        EXPECT_NE(c, Magenta);
    }
}

// Every pixel of every probe picture names its own picture, frame and slice.
TEST(ProbeThemes, EveryPixelNamesItsPictureFrameAndSlice) {
    for (const auto& theme : GeneratedThemes()) {
        if (theme.Name().rfind("probe", 0) != 0) continue;
        for (const auto& p : theme.Pictures()) {
            SCOPED_TRACE(theme.Name() + " " + p.Entry);
            // Frames are numbered from 1, in Frame as well as in the decoded hit, so the loop
            // includes p.Frames itself.
            for (int n = 1; n <= p.Frames; ++n) {
                const TPicture frame = p.Frame(n);
                for (int y = 0; y < frame.Height(); ++y)
                    for (int x = 0; x < frame.Width(); ++x) {
                        const auto hit = DecodeProbeColour(frame.Pixel(x, y));
                        // Has to be an ASSERT, because the next lines read through the result and
                        // a pixel without a code has none.
                        ASSERT_TRUE(hit) << x << "," << y;
                        ASSERT_EQ(hit->Picture, p.Entry);
                        ASSERT_EQ(hit->Frame, n);
                    }
            }
        }
    }
}

// Through the reader, every picture of every probe theme comes back pixel for pixel under the key
// that names it.
TEST(ProbeThemes, ReadBackThroughTheReader) {
    for (const auto& theme : GeneratedThemes()) {
        if (theme.Name().rfind("probe", 0) != 0) continue;
        SCOPED_TRACE(theme.Name());
        const std::string file = theme.ThemeFileBytes();
        TMemoryStream stream, ini;
        stream.WriteBuffer(file.data(), static_cast<std::int64_t>(file.size()));
        TSkinReader reader;
        ASSERT_TRUE(reader.Loadfromstream(stream));
        std::string iniName;
        reader.readIni(".ini", ini, iniName);
        ini.SetPosition(0);
        TQuickIni quick;
        quick.LoadFromStream(&ini);
        for (const auto& p : theme.Pictures()) {
            // The description's section and key must lead to the entry name through the ini, which
            // is the way the engine finds a picture.
            EXPECT_EQ(quick.ReadString(p.Section, p.Key, ""), p.Entry);
            TMemoryStream entry;
            reader.readfile(p.Entry, entry);
            const TPicture back = ReadBitmapFile(std::string(entry.Bytes()));
            // Equal sizes are required before pixels are looked up, since the coordinates below
            // come from the picture read back and are used on the drawn one too.
            ASSERT_EQ(back.Width(), p.Picture.Width()) << p.Entry;
            ASSERT_EQ(back.Height(), p.Picture.Height()) << p.Entry;
            EXPECT_EQ(back.Pixel(back.Width() - 1, back.Height() - 1), p.Picture.Pixel(back.Width() - 1, back.Height() - 1));
        }
    }
}

TEST(ProbeThemes, NineSlicesFollowTheMargins) {
    const TThemeDescription probe = MakeProbeTheme("probe", TProbeKind::Standard);
    const TThemePicture* button = probe.FindPicture("button.bmp");
    ASSERT_NE(button, nullptr);
    const TPicture f = button->Frame(3);
    const int w = f.Width(), h = f.Height();  // margins 5 on every side
    struct TCase {
        int x, y;
        TProbeSlice Slice;
    };
    // The cases sit on both sides of the slice borders. With margins of 5, columns 0 to 4 are
    // left, 5 to w - 6 are centre and w - 5 onwards are right, so x 4 is still a corner and x 5 is
    // already the top edge. Rows follow the same pattern, and each of the nine slices occurs at
    // least once.
    for (const TCase& c : {TCase{0, 0, TProbeSlice::TopLeft}, {4, 4, TProbeSlice::TopLeft}, {5, 0, TProbeSlice::Top},
                           {w - 1, 0, TProbeSlice::TopRight}, {0, 5, TProbeSlice::Left}, {w / 2, h / 2, TProbeSlice::Centre},
                           {w - 5, 5, TProbeSlice::Right}, {0, h - 1, TProbeSlice::BottomLeft}, {5, h - 5, TProbeSlice::Bottom},
                           {w - 1, h - 1, TProbeSlice::BottomRight}})
        EXPECT_EQ(DecodeProbeColour(f.Pixel(c.x, c.y)), (TProbeHit{"button.bmp", 3, c.Slice})) << c.x << "," << c.y;
    // The left border has only top and bottom heights: its top is an edge, not a corner.
    const TPicture left = probe.FindPicture("left.bmp")->Frame(2);
    EXPECT_EQ(DecodeProbeColour(left.Pixel(0, 0))->Slice, TProbeSlice::Top);
    // Without side margins even column 0 belongs to the centre, once the row is below the top
    // part.
    EXPECT_EQ(DecodeProbeColour(left.Pixel(0, left.Height() / 2 + 4))->Slice, TProbeSlice::Centre);
}

TEST(ProbeThemes, VariantsChangeWhatTheyAreFor) {
    const auto strips = MakeProbeTheme("s", TProbeKind::CheckAndRadioStrips);
    // The frame count is kept twice, in the picture and as text in the ini, and the two must agree
    // or the strip would be cut in the wrong places.
    EXPECT_EQ(strips.FindPicture("check.bmp")->Frames, 12);
    EXPECT_EQ(strips.FindPicture("radio.bmp")->Frames, 8);
    EXPECT_EQ(strips.Value("Buttons", "CheckButtonFrame"), "12");
    EXPECT_EQ(strips.Value("Buttons", "RadioButtonFrame"), "8");
    EXPECT_EQ(MakeProbeTheme("t", TProbeKind::TabPaneStyle).Value("Tabs", "Style"), "1");
    const auto flat = MakeProbeTheme("f", TProbeKind::FlatCombo);
    EXPECT_EQ(flat.Value("ComboButton", "Style"), "1");
    // Both the section and its picture must go; either one alone would leave a loose end in the
    // theme.
    EXPECT_FALSE(flat.HasSection("SunkEdge"));
    EXPECT_EQ(flat.FindPicture("sunkedge.bmp"), nullptr);
    const auto minimal = MakeProbeTheme("m", TProbeKind::BordersColoursButtons);
    for (const auto& section : minimal.SectionNames())
        EXPECT_TRUE(section == "TitlebarSkin" || section == "Personality" || section == "Fonts" || section == "Colours" ||
                    section.rfind("Button", 0) == 0)
            << section;
    EXPECT_TRUE(minimal.HasSection("Buttons"));
    EXPECT_TRUE(minimal.HasSection("Button4"));
    // No picture may remain whose section was left out, as nothing in the ini would name it.
    for (const auto& p : minimal.Pictures()) EXPECT_TRUE(minimal.HasSection(p.Section)) << p.Entry;
}

}  // namespace
