// Colour names and values; font, brush and pen as property objects that report changes.
#include <gtest/gtest.h>

#include "framework/core/ConvertError.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/core/Properties.h"

namespace {

// A colour with a name is written by that name, any other as '$' and eight hexadecimal digits.
// System colours set the top bit above their index, so index 30 becomes $8000001E.
TEST(Colors, NamesAndNumbersBothWays) {
    struct Case {
        TColor Color;
        const char* Text;
    } cases[] = {
        {clBlack, "clBlack"},   {clWhite, "clWhite"},       {clFuchsia, "clFuchsia"},
        {clNone, "clNone"},     {clDefault, "clDefault"},   {clBtnFace, "clBtnFace"},
        {clInfoBk, "clInfoBk"}, {0x00123456, "$00123456"},  {SystemColor(30), "$8000001E"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToString(c.Color), c.Text);
        EXPECT_EQ(StringToColor(c.Text), c.Color) << c.Text;
    }
    EXPECT_EQ(clNone, 0x1FFFFFFF);
    EXPECT_EQ(static_cast<std::uint32_t>(clHighlight), 0x8000000Du);
    EXPECT_EQ(StringToColor("CLRED"), clRed);
    // Decimal text is read too. 255 being red shows that red sits in the lowest byte.
    EXPECT_EQ(StringToColor("255"), clRed);
    EXPECT_THROW(StringToColor("clPink"), EConvertError);
    EXPECT_THROW(StringToColor(""), EConvertError);
    std::vector<std::string> names;
    GetColorValues([&](const std::string& name) { names.push_back(name); });
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 16),
              (std::vector<std::string>{"clBlack", "clMaroon", "clGreen", "clOlive", "clNavy", "clPurple", "clTeal",
                                        "clGray", "clSilver", "clRed", "clLime", "clYellow", "clBlue", "clFuchsia",
                                        "clAqua", "clWhite"}));
    // This has to be an ASSERT, because names[41] below would read past the end of a shorter list.
    ASSERT_EQ(names.size(), 42u);
    EXPECT_EQ(names[16], "clScrollBar");
    EXPECT_EQ(names[41], "clNone") << "clDefault is read from stored descriptions but never offered";
    EXPECT_EQ(StringToColor("clDefault"), clDefault);
}

TEST(Colors, ColorToRGBResolvesSystemColoursOnly) {
    EXPECT_EQ(ColorToRGB(clRed), clRed);
    EXPECT_EQ(ColorToRGB(clNone), clNone);
    // The window colour differs between machines, so only its range is checked: the system flag
    // must be gone and a plain 24-bit colour left.
    const TColor window = ColorToRGB(clWindow);
    EXPECT_GE(window, 0);
    EXPECT_LE(window, 0xFFFFFF);
}

// The height is minus the size times the pixels per inch, divided by 72: 10 points at 96 give
// 13.3, hence -13.
TEST(Font, HeightAndSizeWithPixelsPerInch) {
    TFont font;
    EXPECT_EQ(font.Height(), -12);
    EXPECT_EQ(font.Size(), 9);
    font.SetSize(10);
    EXPECT_EQ(font.Height(), -13);
    // A new resolution keeps the height and changes the size: 13 * 72 / 120 is 7.8, reported as 8.
    font.SetPixelsPerInch(120);
    EXPECT_EQ(font.Size(), 8);
    font.SetSize(12);
    EXPECT_EQ(font.Height(), -20);
    TFont screen;
    // Assign carries over the size in points, not the height in pixels, so 12 * 96 / 72 gives 16.
    screen.Assign(&font);  // 12 points measured at 96 pixels per inch
    EXPECT_EQ(screen.Height(), -16);
}

TEST(GraphicsObjects, ChangesAreReportedOnceAndOnlyWhenSomethingChanged) {
    // The listener is declared before the font and the pen bound to it, so it is destroyed after
    // them.
    struct Listener : TObject {
        int Count = 0;
        void Changed(TObject*) { ++Count; }
    } listener;
    TFont font;
    font.OnChange.Bind<&Listener::Changed>(&listener);
    font.SetColor(clRed);
    font.SetColor(clRed);
    font.SetStyle({TFontStyle::fsBold, TFontStyle::fsItalic});
    // Setting the name the font already has must not report, so only the first colour and the
    // style have counted so far.
    font.SetName(font.Name());
    EXPECT_EQ(listener.Count, 2);
    TFont other;
    other.SetName("Courier");
    // Name, colour and style all change here, yet the listener is told once.
    font.Assign(&other);
    EXPECT_EQ(listener.Count, 3);
    EXPECT_EQ(font.Name(), "Courier");
    EXPECT_EQ(font.Color(), clWindowText);

    TPen pen;
    pen.OnChange.Bind<&Listener::Changed>(&listener);
    SetPropText(&pen, "Mode", "pmXor");
    // The pen already has this width, so of the two property writes only Mode adds to the count.
    SetPropText(&pen, "Width", "1");
    EXPECT_EQ(pen.Mode(), TPenMode::pmXor);
    EXPECT_EQ(listener.Count, 4);
    TBrush brush;
    EXPECT_EQ(GetPropText(&brush, "Color"), "clWhite");
    EXPECT_EQ(GetPropText(&brush, "Style"), "bsSolid");
    EXPECT_THROW(brush.Assign(&pen), EConvertError);
}

}  // namespace
