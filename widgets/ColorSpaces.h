#pragma once
#include <cstdint>

// The colour picker's colour arithmetic: a packed hue/saturation/brightness form with a hue
// circle of 768 steps, the conversions to and from red/green/blue, the units the dialog shows,
// and the colours and positions of its two-dimensional field and one-dimensional strip.
//
// BGR values are the framework's colour order: red in bits 0-7, green 8-15, blue 16-23.
// Packed HSB: brightness in bits 0-7, saturation in bits 8-15, hue in bits 16-25 (0-767).

using TBgr = std::uint32_t;
using THsb = std::uint32_t;

inline constexpr int HueSteps = 768;

constexpr THsb PackHsb(int hue, int saturation, int brightness) {
    return (static_cast<THsb>(hue & 0x3FF) << 16) | (static_cast<THsb>(saturation & 0xFF) << 8) |
           static_cast<THsb>(brightness & 0xFF);
}
constexpr int HueOf(THsb hsb) { return static_cast<int>((hsb >> 16) & 0x3FF); }
constexpr int SaturationOf(THsb hsb) { return static_cast<int>((hsb >> 8) & 0xFF); }
constexpr int BrightnessOf(THsb hsb) { return static_cast<int>(hsb & 0xFF); }
constexpr TBgr PackBgr(int red, int green, int blue) {
    return (static_cast<TBgr>(blue & 0xFF) << 16) | (static_cast<TBgr>(green & 0xFF) << 8) | static_cast<TBgr>(red & 0xFF);
}
constexpr int RedOf(TBgr c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TBgr c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TBgr c) { return static_cast<int>((c >> 16) & 0xFF); }

TBgr CnvColorHSBtoBGR(THsb hsb);
THsb CnvColorBGRtoHSB(TBgr bgr);

// What the dialog shows and takes: hue in degrees, saturation and brightness in per cent.
constexpr int HueToDegrees(int hue) { return hue * 360 / 767; }
constexpr int DegreesToHue(int degrees) { return degrees * 767 / 360; }
constexpr int ByteToPercent(int value) { return value * 100 / 255; }
constexpr int PercentToByte(int percent) { return percent * 255 / 100; }
// Typed values are kept within their ranges before they are combined, so the colour handed back
// is the one shown: a channel beyond 255 would spill into the next, a hue beyond the circle's bits.
int ClampChannel(int value);
int ClampDegrees(int value);
int ClampPercent(int value);

// The axis the strip shows; the field shows the other two.
enum class TColorSwitch { csHue, csSaturation, csBrightness, csBlue, csGreen, csRed };
constexpr bool IsHsbSwitch(TColorSwitch s) { return s <= TColorSwitch::csBrightness; }

// The colour values the field and the strip are drawn around: the current colour both ways.
struct TCurrentColor {
    THsb Hsb = 0;
    TBgr Bgr = 0;
};

// The field of width w and height h at (x, y): its colour as BGR and as HSB.
TBgr GetLightColorBGR(TColorSwitch axis, const TCurrentColor& current, int x, int y, int w, int h);
THsb GetLightColorHSB(TColorSwitch axis, const TCurrentColor& current, int x, int y, int w, int h);
struct TFieldPoint {
    int X = 0, Y = 0;
    bool operator==(const TFieldPoint&) const = default;
};
// Where a colour sits in the field (the marker).
TFieldPoint GetLightPosHSB(TColorSwitch axis, THsb hsb, int w, int h);
TFieldPoint GetLightPosBGR(TColorSwitch axis, TBgr bgr, int w, int h);

// The strip of height h: the axis value shown in row i (0 at the top) and that row's colour.
int StripValue(TColorSwitch axis, int row, int h);
TBgr StripColor(TColorSwitch axis, const TCurrentColor& current, int value);
// The axis value a press at row y of the strip chooses.
int StripValueAt(TColorSwitch axis, int y, int h);
// The current value of the strip's axis.
int AxisValue(TColorSwitch axis, const TCurrentColor& current);
// A marker over a colour is black when the colour is light (channel sum 384 or more).
constexpr bool MarkerIsBlack(TBgr c) { return RedOf(c) + GreenOf(c) + BlueOf(c) >= 384; }
