// Our generated themes read into theme objects with their pictures and derived images; damaged
// themes load without failing; the objects' frames drawn through the painters for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "framework/core/MemoryStream.h"
#include "framework/testkit/PngImage.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/controls/win32/ImgUtil.h"
#include "theme/data/QuickIni.h"
#include "theme/data/SkinArchive.h"
#include "theme/data/SkinReader.h"
#include "theme/data/tests/RecordingMessageBox.h"
#include "theme/data/win32/SkinTheme.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/tests/PainterTestKit.h"
#include "theme/testkit/ProbeColour.h"

namespace {

const std::string ThemesDir = TESS_THEMES_DIR;

// Starts the framework before each test and keeps nothing else. A test makes its own theme object,
// so no picture or colour carries over to the next.
class SkinThemeTest : public ::testing::Test {
protected:
    void SetUp() override { testkit::StartFramework(); }
};

// What a theme load does with a file: the archive, its INI entry, then the theme objects. False
// when the file cannot be read as a theme (the objects stay as they were).
bool LoadTheme(TSkinTheme& theme, const std::string& path) {
    TSkinReader reader;
    if (!reader.loadfromfile(path)) return false;
    TMemoryStream entry;
    std::string name;
    // The entry is found by its extension, so the INI may have any name. The name found is handed
    // back but not needed here.
    reader.readIni(".ini", entry, name);
    // Returning before LoadFromIni is what leaves the theme's objects as they were when an archive
    // has no INI text.
    if (entry.Size() == 0) return false;
    TQuickIni ini;
    ini.LoadFromStream(&entry);
    // The reader goes along with the INI because the INI only names the pictures, and their bytes
    // are in the archive.
    theme.LoadFromIni(reader, ini);
    return true;
}

// Colours hold blue in the high byte and red in the low one: the INI's "10 20 30" is 0x1E140A in
// the comparisons below.
TColor PixelOf(TBitmap* bitmap, int x, int y) { return bitmap->Canvas()->Pixels(x, y); }

// Loads a complete theme and checks the frame count of its objects, along with the values that are
// derived from pictures and not read from the INI.
TEST_F(SkinThemeTest, TheProductThemeBecomesObjectsWithTheirFrameCounts) {
    TSkinTheme theme;
    ASSERT_TRUE(LoadTheme(theme, ThemesDir + "/product.skn"));
    EXPECT_EQ(theme.SkinName, "Tessarine");
    EXPECT_EQ(theme.Colors[csButtonFace], 0xF2EDEA);
    EXPECT_EQ(theme.Colors[csCaption], theme.GetCaptionColor());
    ASSERT_FALSE(theme.Borders[bsTop]->Bitmap->Empty());
    TBitmap* top = theme.Borders[bsTop]->Bitmap.get();
    // The caption colour is picked from the first frame of the top border, a third across and a
    // third down. Its frames are stacked, so a picture of 90 by 60 with 2 frames would be read at
    // (30, 10).
    EXPECT_EQ(theme.Colors[csCaption], PixelOf(top, top->Width() / 3, top->Height() / theme.Borders[bsTop]->Frame / 3));

    // Five caption-button sections and the three MDI child buttons cut from a 12-frame strip.
    ASSERT_EQ(theme.SysButtons.size(), 8u);
    EXPECT_EQ(theme.SysButtons[0]->Name, "BUTTON0");
    EXPECT_EQ(theme.SysButtons[0]->Frame, 6);
    EXPECT_EQ(theme.SysButtons[4]->Action, 3);
    EXPECT_EQ(theme.SysButtons[4]->Frame, 1) << "the icon button's frame key keeps its picture";
    EXPECT_FALSE(theme.SysButtons[4]->Bitmap->Empty());
    for (int i = 0; i < 3; ++i) {
        const TDataSkinSysButton& mdi = *theme.SysButtons[5 + static_cast<std::size_t>(i)];
        // The three buttons follow the five sections in the list, with actions 7, 8 and 9. Their
        // Xcoord falls from 60 through 40 to 20.
        EXPECT_EQ(mdi.Action, 7 + i);
        EXPECT_EQ(mdi.Frame, 4);
        EXPECT_EQ(mdi.Align, 100);
        EXPECT_EQ(mdi.Bitmap->Width(), 64) << "4 frames of a 192-pixel strip of 12";
        EXPECT_EQ(mdi.Xcoord, 20 * (3 - i));
    }
    struct Frames {
        const char* Name;
        const TDataSkinObject* Object;
        int Count;
    } frames[] = {
        {"Buttons", theme.Buttons.get(), 5},         {"Title", theme.Title.get(), 2},
        {"Scrollbar", theme.Scrollbar.get(), 23},   {"Tabs", theme.Tabs.get(), 5},
        {"StatusBarEdges", theme.StatusBarEdges.get(), 3}, {"ToolBars", theme.ToolBars.get(), 5},
        {"TabPane", theme.TabPane.get(), 1},         {"MenuBar", theme.MenuBar.get(), 2},
        {"UpDownHorz", theme.UpDownHorz.get(), 8},   {"HorzScroll", theme.HorzScroll.get(), 4},
        {"Headerbar", theme.Headerbar.get(), 5},     {"HorzScrollThumb", theme.HorzScrollThumb.get(), 3},
        {"Toolbar", theme.Toolbar.get(), 1},         {"TrackThumbHorz", theme.TrackThumbHorz.get(), 5},
    };
    // The null check asserts, because the next line reads through the pointer. The streamed name
    // tells which row of the table failed.
    for (const Frames& f : frames) {
        ASSERT_NE(f.Object, nullptr) << f.Name;
        EXPECT_EQ(f.Object->Frame, f.Count) << f.Name;
    }
    EXPECT_EQ(theme.Buttons->CheckFrame, 4);
    EXPECT_NE(theme.FaceBrush, nullptr);
    ASSERT_TRUE(theme.Track);
    EXPECT_FALSE(theme.Track->Bitmap->Empty());
}

// The bytes of a 24-bit BMP file of one colour, with a magenta first column.
std::string BmpOf(int width, int height, TColor color) {
    auto bitmap = paintkit::Filled(width, height, color);
    // The magenta column makes left and right distinguishable. The tests use it to see a picture
    // mirrored and to see magenta replaced by the face colour.
    for (int y = 0; y < height; ++y) bitmap->Canvas()->SetPixels(0, y, clFuchsia);
    TMemoryStream stream;
    bitmap->SaveToStream(stream);
    // The bytes are copied into a string because the stream that holds them ends with this
    // function.
    return std::string(stream.Bytes());
}

// Reads a theme made of the given INI text and pictures.
void LoadFixture(TSkinTheme& theme, const std::string& ini, const std::vector<std::pair<std::string, std::string>>& pictures) {
    // Packs the pictures and the INI into an archive in memory and reads it back with the same
    // reader that a theme file goes through, so a test can state a whole theme in its own text.
    TSkinWriter writer;
    for (const auto& [name, bytes] : pictures) writer.Add(name, bytes);
    writer.Add("fixture.ini", ini);
    TMemoryStream file;
    writer.SaveToStream(file);
    TSkinReader reader;
    // A failed assertion here leaves this helper and not the test that called it, so the theme
    // would then reach the test's checks unread.
    ASSERT_TRUE(reader.Loadfromstream(file));
    TMemoryStream entry;
    std::string name;
    reader.readIni(".ini", entry, name);
    TQuickIni text;
    text.LoadFromStream(&entry);
    theme.LoadFromIni(reader, text);
}

// Uses pictures whose sizes were chosen so that each rule for frames, tiles and fallbacks gives a
// different, easily computed number.
TEST_F(SkinThemeTest, ASmallThemeShowsEachReadersRulesInItsObjects) {
    TSkinTheme theme;
    LoadFixture(theme,
                "[Colours]\nButtonFace=10 20 30\n[Colour1]\ncolor=1 2 3\n"
                "[Button0]\nAction=3\nButtonImage=icon.bmp\n"
                "[Button1]\nAction=0\nButtonImage=wide.bmp\n"
                "[Button2]\nAction=11\nframe=2\nButtonImage=icon.bmp\n"
                "[Button3]\nAction=1\nButtonImage=ICON.BMP\n"
                "[MDICONTROLS]\nImage=mdi.bmp\n"
                "[Buttons]\nBitmap=icon.bmp\nRadioButton=radio.bmp\nCheckButton=check.bmp\n"
                "[ComboButton]\nImage=combo.bmp\n"
                "[Headerbar]\nImage=icon.bmp\nFrame=4\n"
                "[Scrollbar]\nImage=X.BMP\nTile=2\n"
                "[Progress]\nBitmap=icon.bmp\nTile=2\nStyle=1\n",
                {{"icon.bmp", BmpOf(60, 20, clRed)}, {"wide.bmp", BmpOf(120, 20, clRed)},
                 {"mdi.bmp", BmpOf(120, 14, clBlue)}, {"radio.bmp", BmpOf(104, 13, clLime)},
                 {"check.bmp", BmpOf(48, 16, clLime)}, {"combo.bmp", BmpOf(68, 17, clRed)}});
    // Four button sections and the three MDI buttons cut from mdi.bmp.
    ASSERT_EQ(theme.SysButtons.size(), 7u);
    EXPECT_EQ(theme.SysButtons[0]->Frame, 3) << "60 x 20: a ratio of 3";
    EXPECT_TRUE(theme.SysButtons[0]->Bitmap->Empty()) << "action 3 keeps no picture";
    EXPECT_EQ(theme.SysButtons[1]->Frame, 6) << "120 x 20";
    // The same 60 by 20 picture would give 3 by its ratio, so the 2 shows that the frame key wins.
    EXPECT_EQ(theme.SysButtons[2]->Frame, 2);
    EXPECT_FALSE(theme.SysButtons[2]->Bitmap->Empty()) << "a frame key keeps the picture of action 11";
    EXPECT_EQ(theme.SysButtons[3]->Frame, 6) << "an upper-case extension is no picture";
    EXPECT_TRUE(theme.SysButtons[3]->Bitmap->Empty());
    for (int i = 0; i < 3; ++i) {
        // The strip is 120 wide with 12 frames of 10, and each button takes 4 of them. The buttons
        // stand 14 apart here, so Xcoord runs 42, 28, 14.
        EXPECT_EQ(theme.SysButtons[4 + i]->Bitmap->Width(), 40);
        EXPECT_EQ(theme.SysButtons[4 + i]->Bitmap->Height(), 14);
        EXPECT_EQ(theme.SysButtons[4 + i]->Xcoord, 14 * (3 - i));
    }
    EXPECT_EQ(theme.Buttons->RadioFrame, 8) << "104 / 13";
    EXPECT_EQ(theme.Buttons->CheckFrame, 4) << "48 / 16 = 3, raised to 4";
    EXPECT_EQ(theme.Headerbar->Frame, 4);
    ASSERT_TRUE(theme.Scrollbar);
    EXPECT_TRUE(theme.Scrollbar->Bitmap->Empty());
    // Both sections ask for Tile=2. The scroll bar, left without a picture, ends at 0, and the
    // progress bar, which has one, ends at 1.
    EXPECT_EQ(theme.Scrollbar->Tile, 0);
    EXPECT_EQ(theme.Progress->Tile, 1);
    EXPECT_EQ(theme.Progress->Frame, 1) << "Style 1";

    // Without a sunk edge the arrow is the combo button with magenta turned into the face colour.
    ASSERT_TRUE(theme.ComboxArrow);
    EXPECT_EQ(theme.ComboxArrow->Frame, 4);
    // Column 0 of the combo picture is magenta and becomes the face colour, while column 1 keeps
    // its red. The picture of 68 by 17 gives four frames of 17.
    EXPECT_EQ(PixelOf(theme.ComboxArrow->Bitmap.get(), 0, 5), 0x1E140A);
    EXPECT_EQ(PixelOf(theme.ComboxArrow->Bitmap.get(), 1, 5), clRed);
    EXPECT_NE(theme.ComboButton->Style, 2);
    ASSERT_FALSE(theme.ComboButton->Bitmap2->Empty());
    // The picture is 68 wide, so its magenta column 0 lands in column 67 of the mirrored copy.
    EXPECT_EQ(PixelOf(theme.ComboButton->Bitmap2.get(), 67, 3), clFuchsia) << "mirrored";

    TColor colour = 0;
    // The index counts from 0 and the sections from 1: index 0 reads [Colour1], whose "1 2 3" is
    // 0x030201. There is no [Colour2], so index 1 answers false.
    EXPECT_TRUE(theme.GetPrecolor(colour, 0));
    EXPECT_EQ(colour, 0x030201);
    EXPECT_FALSE(theme.GetPrecolor(colour, 1));
    EXPECT_EQ(theme.Colors[csCaption], 0x1E140A) << "no top border: the face colour";
    // The theme has no top border to take a caption from, so the small caption is made out of the
    // face colour. Its corner is that colour blended with black, its inside the colour itself.
    theme.CreateMinCaption();
    ASSERT_TRUE(theme.MinCaption);
    EXPECT_EQ(theme.MinCaption->Bitmap->Width(), 80);
    EXPECT_EQ(PixelOf(theme.MinCaption->Bitmap.get(), 40, 14), 0x1E140A);
    EXPECT_EQ(PixelOf(theme.MinCaption->Bitmap.get(), 0, 0), Blend(0, 0x1E140A, 50));
}

// Checks the combo pictures that the theme composes during its load, both by their pixels and by
// the painter calls that made them.
TEST_F(SkinThemeTest, ComboCellsAreComposedWithTransparentEditAreasAndMirrored) {
    // Has to exist before the theme loads, since the composition it records happens inside
    // LoadTheme.
    paintkit::TRecordingPainter journal;
    TSkinTheme theme;
    ASSERT_TRUE(LoadTheme(theme, ThemesDir + "/product.skn"));
    // The button's width follows the system's scroll bar setting, so the expected places are
    // computed and not fixed. With a setting of 17, w is 19.
    const int w = GetSystemMetrics(SM_CXHSCROLL) + 2;
    ASSERT_TRUE(theme.ComboButton && theme.SunkEdge);
    TBitmap* combo = theme.ComboButton->Bitmap.get();
    TBitmap* sunk = theme.SunkEdge->Bitmap.get();
    EXPECT_EQ(theme.ComboButton->Style, 2);
    EXPECT_EQ(combo->Width(), 200);
    EXPECT_EQ(combo->Height(), 21);
    EXPECT_EQ(theme.ComboButton->Margins.Left, 2);
    // The button side needs the wide margin. The sunk edge is the mirror image, so there the two
    // margins change places.
    EXPECT_EQ(theme.ComboButton->Margins.Right, w + 2);
    EXPECT_EQ(theme.SunkEdge->Margins.Left, w + 2);
    EXPECT_EQ(theme.SunkEdge->Margins.Right, 2);
    // Each of the four cells is 50 wide. With w at 19, the edit area of the first runs from x 2 to
    // 29 and the button is probed at x 40; the second cell's area runs from 52 to 79.
    for (int cell = 0; cell < 4; ++cell) {
        int opaque = 0;
        for (int y = 2; y < 18; ++y)
            for (int x = 50 * cell + 2; x < 50 * cell + 49 - w; ++x) opaque += PixelOf(combo, x, y) != clFuchsia;
        EXPECT_EQ(opaque, 0) << "the edit area of cell " << cell + 1;
        EXPECT_NE(PixelOf(combo, 50 * cell + 49 - w / 2, 10), clFuchsia) << "the button of cell " << cell + 1;
    }
    // Column x of one picture must equal column 199 - x of the other. Counting the differences
    // gives one failure with a number instead of up to 4200 separate ones.
    int unmirrored = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 200; ++x) unmirrored += PixelOf(sunk, x, y) != PixelOf(combo, 199 - x, y);
    EXPECT_EQ(unmirrored, 0);

    // The arrow strip: 17 × 17 from each cell's right part.
    ASSERT_TRUE(theme.ComboxArrow);
    TBitmap* arrow = theme.ComboxArrow->Bitmap.get();
    EXPECT_EQ(theme.ComboxArrow->Frame, 4);
    EXPECT_EQ(arrow->Width(), 68);
    // Frame i starts at column 17 * (i - 1) of the strip and comes from column 50 * i - 19 of the
    // combo picture, two rows down. Frame 1 is copied from columns 31 to 47, frame 4 from 181 to
    // 197.
    int moved = 0;
    for (int i = 1; i <= 4; ++i)
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x) moved += PixelOf(arrow, 17 * (i - 1) + x, y) != PixelOf(combo, i * 50 - 19 + x, 2 + y);
    EXPECT_EQ(moved, 0);

    // The gradient runs from the lightened face to the caption-derived end.
    const TColor k = theme.GetCaptionColor();
    // The expected ends are worked out here again from the theme's colours, so the test holds for
    // another caption colour too.
    const TColor c1 = Blend(theme.Colors[csButtonFace], clWhite, 150);
    const int h = GetHSV(k);
    // Above 110 the caption colour is blended with white by an amount that shrinks as h grows: h
    // of 155 gives 70 * 25 / 140 + 50 = 62 in whole numbers, and 225 gives 50. At 110 or below,
    // grey is blended with the caption colour.
    const TColor c2 = h > 110 ? Blend(k, clWhite, (225 - h) * 25 / 140 + 50) : Blend(0x808080, k, 150);
    EXPECT_EQ(PixelOf(theme.Toolbar->Bitmap.get(), 5, 0), c1);
    EXPECT_EQ(PixelOf(theme.Toolbar->Bitmap.get(), 5, 39), c2);

    // The composition drew each state's sunk edge over the cell and its button on the right.
    std::vector<const TPaintRecord*> cells;
    for (const TPaintRecord& r : journal.Records)
        if (std::string(r.Routine) == "DrawRect2" && r.Count == 4) cells.push_back(&r);
    // Two calls for each of four cells, in pairs: the even entry fills the whole cell, the odd one
    // draws the button over its right end. The order matters, because the button would otherwise
    // be covered.
    ASSERT_EQ(cells.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        // Frames count from 1 in the painters, while i counts from 0.
        EXPECT_EQ(cells[2 * i]->Index, i + 1);
        EXPECT_EQ(cells[2 * i]->Dest, (TRect{0, 0, 50, 21}));
        EXPECT_EQ(cells[2 * i + 1]->Dest, (TRect{50 - w, 0, 50, 21}));
        EXPECT_TRUE(cells[2 * i + 1]->Transparent);
    }
}

// The probe theme's pictures carry their frame and slice in their colour, so one pixel read back
// tells which part of which frame the painter drew.
TEST_F(SkinThemeTest, ProbeThemeFramesNameThemselvesWhenDrawn) {
    TSkinTheme theme;
    ASSERT_TRUE(LoadTheme(theme, ThemesDir + "/probe.skn"));
    const std::pair<const char*, TDataSkinObject*> objects[] = {
        {"Scrollbar", theme.Scrollbar.get()}, {"Buttons", theme.Buttons.get()},   {"Tabs", theme.Tabs.get()},
        {"MenuItem", theme.MenuItem.get()},   {"ToolBars", theme.ToolBars.get()}, {"UpDownHorz", theme.UpDownHorz.get()},
        {"Headerbar", theme.Headerbar.get()}, {"HorzScroll", theme.HorzScroll.get()},
    };
    for (const auto& [name, object] : objects) {
        ASSERT_NE(object, nullptr) << name;
        const TBitmap* picture = object->Bitmap.get();
        const int fw = picture->Width() / object->Frame, fh = picture->Height();
        // A fresh white target for each frame keeps the previous frame's pixels from passing for
        // this one's. The target has the frame's own size, so its middle pixel lies in the centre
        // slice.
        for (int frame = 1; frame <= object->Frame; ++frame) {
            auto target = paintkit::Filled(fw, fh, clWhite);
            DrawRect1(target->Canvas()->Handle(), {0, 0, fw, fh}, object->Bitmap.get(), frame, object->Frame, false);
            const auto hit = DecodeProbeColour(testkit::Rgb(PixelOf(target.get(), fw / 2, fh / 2)));
            // Asserted before hit is read, since a colour that is no probe colour decodes to
            // nothing.
            ASSERT_TRUE(hit) << name << " frame " << frame;
            EXPECT_EQ(hit->Frame, frame) << name;
            EXPECT_EQ(hit->Slice, TProbeSlice::Centre) << name;
        }
    }
}

// Goes through the folder of damaged themes. A load may be turned down or may succeed in part, but
// it must not throw, and whatever came of it must be paintable.
TEST_F(SkinThemeTest, DamagedThemesLoadWithoutFailingAndLeaveEmptyPictures) {
    TRecordingMessageBox messages;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ThemesDir + "/damaged")) {
        const std::string path = entry.path().string();
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ++files;
        TSkinTheme theme;
        bool loaded = false;
        // If the load throws, loaded keeps its false and the file is skipped after the failure is
        // noted.
        EXPECT_NO_THROW(loaded = LoadTheme(theme, path));
        if (!loaded) continue;
        // The frame count is used as a divisor when a picture is cut into frames, so it must be at
        // least 1 even for a border without a picture.
        for (const auto& border : theme.Borders) EXPECT_GE(border->Frame, 1);
        // True when the name starts with the prefix, as rfind from position 0 can match nowhere
        // else.
        if (name.rfind("bitmap-", 0) == 0) {
            EXPECT_TRUE(theme.Borders[bsTop]->Bitmap->Empty()) << "a damaged picture is no picture";
        }
        // Whatever was read paints without failing.
        auto target = paintkit::Filled(120, 40, clWhite);
        // Borders are passed to the painter even when their picture is empty, so this covers the
        // painter's handling of that as well.
        for (const auto& border : theme.Borders)
            DrawRect2(target->Canvas()->Handle(), {0, 0, 120, 40}, border->Bitmap.get(), border->Margins, 1,
                      border->Frame, border->Trans != 0, border->Tile != 0, false);
        for (TDataSkinObject* object : {theme.MenuBar.get(), theme.Scrollbar.get(), theme.ToolBars.get()})
            if (object)
                DrawRectTile(target->Canvas(), {0, 0, 120, 40}, object->Bitmap.get(), object->Margins, 1,
                             object->Frame, object->Trans != 0, false);
    }
    // Pins the number of files, so that a folder that lost some of them does not pass with fewer
    // cases.
    EXPECT_EQ(files, 18);
}

// Counts live GDI objects around repeated loads into one theme object, and again after that object
// is gone.
TEST_F(SkinThemeTest, FiftyReloadsLeaveTheGdiObjectCountWhereItStarted) {
    const long before = gdi::LiveObjects();
    {
        TSkinTheme theme;
        ASSERT_TRUE(LoadTheme(theme, ThemesDir + "/product.skn"));
        const long loaded = gdi::LiveObjects();
        // Odd rounds load the product theme and even ones the variant. The last round is 49, so
        // the theme ends as it was when loaded was counted and the two numbers can be compared.
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(LoadTheme(theme, ThemesDir + (i % 2 ? "/product.skn" : "/variant.skn")));
        EXPECT_EQ(gdi::LiveObjects(), loaded);
    }
    // The inner block has ended here and the theme object with it, so its pictures and brushes
    // must be back as well.
    EXPECT_EQ(gdi::LiveObjects(), before);
}

// Every object's frames drawn through the nine-slice painter at three sizes, one row per object.
testkit::Image ReviewSheet(TSkinTheme& theme) {
    std::vector<std::pair<std::string, TDataSkinObject*>> objects;
    // Collects name and object in the order of the rows. Objects the theme did not make are left
    // out, so the sheet has no row for them.
    for (const auto& border : theme.Borders) objects.push_back({border->Name, border.get()});
    for (TDataSkinObject* object :
         {static_cast<TDataSkinObject*>(theme.Buttons.get()), static_cast<TDataSkinObject*>(theme.Title.get()),
          static_cast<TDataSkinObject*>(theme.Progress.get()), theme.ProgressChunk.get(), theme.MenuBar.get(),
          theme.GroupBoxEdge.get(), static_cast<TDataSkinObject*>(theme.GroupBox.get()),
          static_cast<TDataSkinObject*>(theme.Tabs.get()), theme.StatusBarEdges.get(), theme.TabPane.get(),
          theme.ToolBars.get(), static_cast<TDataSkinObject*>(theme.ComboButton.get()), theme.SunkEdge.get(),
          theme.ExtraImages.get(), theme.Headerbar.get(), theme.MenuItem.get(), theme.MenuBackground.get(),
          theme.Scrollbar.get(), theme.HorzScroll.get(), theme.VertScroll.get(), theme.HorzScrollThumb.get(),
          theme.VertScrollThumb.get(), theme.TrackThumbHorz.get(), static_cast<TDataSkinObject*>(theme.UpDownHorz.get()),
          theme.Track.get(), theme.TrackVert.get(), theme.ComboxArrow.get(), theme.Toolbar.get()})
        if (object) objects.push_back({object->Name, object});
    for (const auto& button : theme.SysButtons) objects.push_back({button->Name, button.get()});

    constexpr int Row = 70, Width = 1400;
    auto sheet = paintkit::Filled(Width, Row * static_cast<int>(objects.size()), 0xE0E0E0);
    HDC dc = sheet->Canvas()->Handle();
    for (std::size_t row = 0; row < objects.size(); ++row) {
        TDataSkinObject* object = objects[row].second;
        // The row is skipped but not removed: it stays grey, so the rows below keep their places.
        if (object->Bitmap->Empty()) continue;
        const int top = static_cast<int>(row) * Row + 2;
        // Keeps the divisions below from dividing by zero.
        const int frames = std::max(object->Frame, 1);
        // The caption's top and bottom borders, the menu bar and the caption text back are stacked.
        const std::string& name = object->Name;
        // Stacked frames share the picture's height and frames side by side its width. The object
        // does not say which it is, so the choice goes by name.
        const bool vertical = name == "Top" || name == "Bottom" || name == "Personality" || name == "Title";
        const int fw = vertical ? object->Bitmap->Width() : object->Bitmap->Width() / frames;
        const int fh = vertical ? object->Bitmap->Height() / frames : object->Bitmap->Height();
        int x = 2;
        // Each frame is drawn in its own size, enlarged and halved: a frame of 10 by 20 appears as
        // 10 by 20, 27 by 29 and 5 by 10. Unequal growth shows whether corners and edges keep
        // their shape. No new frame is begun near the right edge.
        for (int frame = 1; frame <= frames && x < Width - 10; ++frame)
            for (const TPoint size : {TPoint{fw, fh}, TPoint{fw * 2 + 7, std::min(fh + 9, Row - 4)}, TPoint{std::max(fw / 2, 4), std::max(fh / 2, 4)}}) {
                // At most 66 of the row's 70 pixels, so a tall picture does not run into the next
                // object's row.
                const int h = std::min(size.Y, Row - 4);
                DrawRect2(dc, {x, top, x + size.X, top + h}, object->Bitmap.get(), object->Margins, frame, frames,
                          object->Trans != 0, object->Tile != 0, vertical);
                x += size.X + 4;
            }
    }
    testkit::Image image;
    image.Width = sheet->Width();
    image.Height = sheet->Height();
    for (int y = 0; y < image.Height; ++y) {
        // The sheet has three bytes to a pixel in the order blue, green, red, and the image wants
        // red in the high place. The bytes 10, 20, 30 become 0x1E140A.
        const auto* row = static_cast<const std::uint8_t*>(sheet->ScanLine(y));
        for (int x = 0; x < image.Width; ++x)
            image.Pixels.push_back(static_cast<std::uint32_t>(row[3 * x + 2]) << 16 | row[3 * x + 1] << 8 | row[3 * x]);
    }
    return image;
}

// Writes one PNG per theme into the working directory for a person to look at. The test itself
// asks just that the sheet has rows and that the file is there.
TEST_F(SkinThemeTest, EveryObjectsFramesAreDrawnForReview) {
    for (const char* name : {"product", "variant", "probe"}) {
        TSkinTheme theme;
        ASSERT_TRUE(LoadTheme(theme, ThemesDir + "/" + name + ".skn"));
        const testkit::Image sheet = ReviewSheet(theme);
        EXPECT_GT(sheet.Height, 0);
        testkit::WritePng(std::string(name) + "-painted.png", sheet);
        EXPECT_TRUE(std::filesystem::exists(std::string(name) + "-painted.png"));
    }
}

}  // namespace
