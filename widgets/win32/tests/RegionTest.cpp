/*
 * Checks how a button's shape is derived from a bitmap and how buttons store, load and use such
 * shapes. The bottom-left pixel is the key, and the pixels unlike it form the region. The first
 * tests draw bitmaps and compare the derived data with what the platform builds from the same
 * pixels, or expect a message where no shape is possible. The form tests load stored buttons,
 * derive their shapes again from the glyphs, write one button out and read it back, and press
 * inside and outside a shape.
 */
#include "widgets/win32/tests/WidgetTest.h"

#include <fstream>
#include <iterator>

#include "framework/core/ObjectText.h"
#include "framework/core/StringStream.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/RegionData.h"
#include "widgets/win32/Region.h"

namespace {

// ﾋﾞｯﾄﾏｯﾌﾟの形状が不適です
const std::string BadShapeText = "\xcb\xde\xaf\xc4\xcf\xaf\xcc\xdf\x82\xcc\x8c`\x8f\xf3\x82\xaa\x95s\x93K\x82\xc5\x82\xb7";
// ﾋﾞｯﾄﾏｯﾌﾟが正しくｾｯﾄされていません
const std::string NoBitmapText =
    "\xcb\xde\xaf\xc4\xcf\xaf\xcc\xdf\x82\xaa\x90\xb3\x82\xb5\x82\xad\xbe\xaf\xc4\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xdc"
    "\x82\xb9\x82\xf1";
//  のﾘｰｼﾞｮﾝ情報がありません
const std::string NoRegionInfoText =
    " \x82\xcc\xd8\xb0\xbc\xde\xae\xdd\x8f\xee\x95\xf1\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What the platform makes of the OR of every run of pixels unlike the bottom-left one, each
// run a rectangle of height 1, read back with GetRegionData.
TRegionData PlatformRegionData(TBitmap* bitmap) {
    HDC dc = bitmap->Canvas()->Handle();
    const int w = bitmap->Width(), h = bitmap->Height();
    const COLORREF key = GetPixel(dc, 0, h - 1);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w;) {
            while (x < w && GetPixel(dc, x, y) == key) ++x;
            // With the key at x 0 to 4 and other pixels at 5 to 27, start is 5 and x stops at 28,
            // the exclusive right edge of the run. Key pixels up to the end of the row leave start
            // at w and add nothing.
            const int start = x;
            while (x < w && GetPixel(dc, x, y) != key) ++x;
            if (x > start) {
                HRGN run = CreateRectRgn(start, y, x, y + 1);
                CombineRgn(region, region, run, RGN_OR);
                DeleteObject(run);
            }
        }
    // Without a buffer the first call returns the number of bytes needed; the second call fills
    // the data.
    TRegionData data(GetRegionData(region, 0, nullptr));
    GetRegionData(region, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data()));
    DeleteObject(region);
    return data;
}

std::unique_ptr<TBitmap> Picture(TPixelFormat format, int w, int h, TColor background, TColor ink, int stripes = 0) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(format);
    bitmap->SetSize(w, h);
    TCanvas* canvas = bitmap->Canvas();
    canvas->Brush()->SetColor(background);
    canvas->FillRect({0, 0, w, h});
    canvas->Brush()->SetColor(ink);
    canvas->Pen()->SetColor(ink);
    if (stripes > 0) {
        // Stripes are one pixel wide with a one-pixel gap: i = 2 fills x 4 in rows 0 and 1. Row 2
        // of a bitmap of height 3 stays background, so the bottom-left pixel is still the key.
        for (int i = 0; i < stripes; ++i) canvas->FillRect({2 * i, 0, 2 * i + 1, 2});
    } else if (ink != background) {
        // The ellipse stays off the left column and the bottom row, so the bottom-left pixel keeps
        // the background colour.
        canvas->Ellipse(2, 1, w - 3, h - 2);
        canvas->FillRect({w / 2, h / 3, w / 2 + 3, h / 3 + 2});
    }
    return bitmap;
}

class RegionTest : public WidgetTest {};

TEST_F(RegionTest, RegionDataIsWhatThePlatformGivesForTheUnionOfTheRuns) {
    struct Case {
        const char* name;
        TPixelFormat format;
        int width, height;
        TColor background, ink;
        int stripes;
    };
    const Case cases[] = {
        {"1 bit", TPixelFormat::pf1bit, 31, 17, clWhite, clBlack, 0},
        {"4 bits", TPixelFormat::pf4bit, 40, 30, clFuchsia, clNavy, 0},
        {"8 bits", TPixelFormat::pf8bit, 33, 30, clFuchsia, clRed, 0},
        {"16 bits", TPixelFormat::pf16bit, 25, 25, clFuchsia, clBlue, 0},
        {"24 bits", TPixelFormat::pf24bit, 50, 40, clFuchsia, clGreen, 0},
        {"32 bits", TPixelFormat::pf32bit, 33, 30, clFuchsia, clBlack, 0},
        {"a key that is not the background", TPixelFormat::pf24bit, 30, 30, clWhite, clBlue, 0},
        {"one colour", TPixelFormat::pf24bit, 20, 20, clSilver, clSilver, 0},
        {"a row of 100 runs", TPixelFormat::pf24bit, 200, 3, clWhite, clBlack, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bitmap = Picture(c.format, c.width, c.height, c.background, c.ink, c.stripes);
        if (std::string(c.name) == "a key that is not the background")
            bitmap->Canvas()->SetPixels(0, c.height - 1, clBlue);  // the bottom-left pixel decides
        // Copied before the call below, which changes the pixel format of its argument in place;
        // the platform's answer must come from the picture as it was drawn.
        auto reference = std::make_unique<TBitmap>();
        reference->Assign(bitmap.get());
        const TRegionData expected = PlatformRegionData(reference.get());
        EXPECT_EQ(CreateRegionDataFromBitmap(bitmap.get()), expected);
        const TPixelFormat normal = c.format == TPixelFormat::pf1bit || c.format == TPixelFormat::pf4bit ||
                                            c.format == TPixelFormat::pf8bit
                                        ? TPixelFormat::pf8bit
                                        : TPixelFormat::pf24bit;
        EXPECT_EQ(bitmap->PixelFormat(), normal) << "normalised in place";
    }
}

TEST_F(RegionTest, BitmapsThatGiveNoShapeFailWithTheirMessages) {
    // 101 stripes need 2 * 100 + 1 = 201 pixels, so a width of 210 holds them all. The test above
    // accepts 100 runs in a row, so this is the first count that is refused.
    auto stripes = Picture(TPixelFormat::pf24bit, 210, 3, clWhite, clBlack, 101);
    struct Case {
        const char* name;
        TBitmap* bitmap;
        std::string message;
    };
    TBitmap empty;
    const Case cases[] = {
        {"no bitmap", nullptr, NoBitmapText},
        {"an empty bitmap", &empty, NoBitmapText},
        {"a row of 101 runs", stripes.get(), BadShapeText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            CreateRegionDataFromBitmap(c.bitmap);
            // Reached when the call returns normally. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no failure";
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

class RegionFormTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Host.LoadForm(ReadFile("WidgetSampleForm.dfm"));
    }
    TRgnBtn* Button(const std::string& name) { return dynamic_cast<TRgnBtn*>(Host.Form()->FindComponent(name)); }
};

TEST_F(RegionFormTest, EachStoredShapeIsTheShapeOfItsOwnGlyph) {
    const int tags[] = {7, 8, 9, 4, 6, 1, 2, 3};
    for (int i = 0; i < 8; ++i) {
        const std::string name = "rb" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        TRgnBtn* button = Button(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Tag(), tags[i]);
        EXPECT_FALSE(button->Visible());
        EXPECT_EQ(button->Width(), 33);
        EXPECT_EQ(button->Height(), 30);
        TBitmap glyph;
        // Works on a copy, since CreateRegionDataFromBitmap would otherwise convert the button's
        // own glyph.
        glyph.Assign(button->Glyph1());
        EXPECT_EQ(button->RegionData(), CreateRegionDataFromBitmap(&glyph));
        ASSERT_NE(button->Region(), nullptr) << "Loaded built the region";
    }
    // Neighbouring rows with the same span are merged into one rectangle: rows 4 to 25 share 0 to
    // 33 and become {0, 4, 33, 26}. Together the rectangles reach over the full 33 x 30 button.
    EXPECT_EQ(RegionDataRects(Button("rb1")->RegionData()),
              (std::vector<TRegionRect>{{5, 0, 28, 1}, {3, 1, 30, 2}, {2, 2, 31, 3}, {1, 3, 32, 4}, {0, 4, 33, 26},
                                        {1, 26, 32, 28}, {2, 28, 31, 29}, {4, 29, 29, 30}}));
}

TEST_F(RegionFormTest, AButtonIsWrittenAndReadBackUnchangedAndCannotLoadWithoutItsShape) {
    TStringStream binary, text;
    binary.WriteComponent(Button("rb3"));
    binary.SetPosition(0);
    ObjectBinaryToText(binary, text);
    const std::string written = text.DataString();
    // Fatal, because the erase further down relies on finding this text.
    ASSERT_NE(written.find("RgnData = {"), std::string::npos);

    TStringStream again(written), rebuilt, text2;
    ObjectTextToBinary(again, rebuilt);
    rebuilt.SetPosition(0);
    std::unique_ptr<TComponent> copy(rebuilt.ReadComponent(nullptr));
    auto* button = dynamic_cast<TRgnBtn*>(copy.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->RegionData(), Button("rb3")->RegionData());
    TStringStream binary2;
    binary2.WriteComponent(button);
    binary2.SetPosition(0);
    ObjectBinaryToText(binary2, text2);
    EXPECT_EQ(text2.DataString(), written) << "byte-identical";

    std::string withoutShape = written;
    const std::size_t start = withoutShape.find("  RgnData = {");
    // Cuts from the indent through the closing brace and the two characters after it, hence + 3,
    // so that no rest of the property is left for the parser.
    withoutShape.erase(start, withoutShape.find('}', start) + 3 - start);
    TStringStream broken(withoutShape), brokenBinary;
    ObjectTextToBinary(broken, brokenBinary);
    brokenBinary.SetPosition(0);
    try {
        std::unique_ptr<TComponent> none(brokenBinary.ReadComponent(nullptr));
        ADD_FAILURE() << "loaded without its shape";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("rb3" + NoRegionInfoText), std::string::npos) << e.what();
    }
}

TEST_F(RegionFormTest, OnlyPressesInsideTheShapeShowThePressedGlyphAndClick) {
    // The form stores rb2 hidden, so it is shown first. The point 5 15 lies in the shape and 0 0
    // in a corner outside it, though both lie within the button's rectangle: the press at 0 0
    // leaves the normal glyph and raises no click. A disabled button keeps its normal glyph even
    // when pressed inside the shape.
    Expect(R"(set rb2.Visible True => ok
pump 50
watch rb2.OnClick
pixel rb2 16 0 => 404040
pixel rb2 5 15 => D4D0C8
mouse rb2 down 5 15 => ok
call rb2 Pressed => True
pixel rb2 5 15 => A0A0A8
mouse rb2 up 5 15 => ok
call rb2 Pressed => False
pixel rb2 5 15 => D4D0C8
events => rb2.OnClick
mouse rb2 down 0 0 => ok
call rb2 Pressed => False
pixel rb2 20 20 => D4D0C8
mouse rb2 up 0 0 => ok
events => (none)
set rb2.Enabled False => ok
mouse rb2 down 5 15 => ok
pixel rb2 5 15 => D4D0C8)");
    const std::string png = "RegionButtons.png";
    Expect("png form " + png + " => ok");
}

}  // namespace
