/*
 * Converts colours between packed HSB and BGR in integer arithmetic and maps them to and from
 * positions in the picker's field and strip. The field functions place the two values the axis
 * leaves free, and the strip functions run along the axis itself. Vertical positions are flipped,
 * so values grow upwards. HSB axes read the current colour's Hsb and channel axes its Bgr, so both
 * members must describe the same colour.
 */
#include "widgets/ColorSpaces.h"

#include <algorithm>

namespace {
// The pure colour of a hue at full saturation and brightness, by sixth of the circle.
void PureColor(int hue, int& r, int& g, int& b) {
    // Within a sixth one channel is 255, one is 0 and the third moves by 2 per step: hue 100 gives
    // green 200, hue 128 starts the next sixth with red 254.
    switch (hue / 128) {
        case 0: r = 255, g = 2 * hue, b = 0; break;
        case 1: r = 2 * (255 - hue), g = 255, b = 0; break;
        case 2: r = 0, g = 255, b = 2 * (hue - 256); break;
        case 3: r = 0, g = 2 * (511 - hue), b = 255; break;
        case 4: r = 2 * (hue - 512), g = 0, b = 255; break;
        default: r = 255, g = 0, b = 2 * (767 - hue); break;
    }
}

int Channel(int pure, int saturation, int brightness) {
    // Blends the pure channel towards white by saturation, then scales by brightness. Both factors
    // run to 255, hence the division by 65025, and 32640 is about half of that, so the result is
    // rounded. The largest input gives 255, so nothing spills when packed.
    return (((255 - saturation) * 255 + pure * saturation) * brightness + 32640) / 65025;
}
}  // namespace

TBgr CnvColorHSBtoBGR(THsb hsb) {
    // The packed hue has room for 1023, so the remainder brings larger values back onto the
    // circle, 768 becoming 0.
    const int hue = HueOf(hsb) % HueSteps, s = SaturationOf(hsb), v = BrightnessOf(hsb);
    int r, g, b;
    PureColor(hue, r, g, b);
    return PackBgr(Channel(r, s, v), Channel(g, s, v), Channel(b, s, v));
}

THsb CnvColorBGRtoHSB(TBgr bgr) {
    int r = RedOf(bgr), g = GreenOf(bgr), b = BlueOf(bgr);
    // At least 1, because the next lines divide by it; black therefore gets brightness 1 and
    // saturation 255.
    const int brightness = std::max(1, std::max({r, g, b}));
    const int saturation = 255 - std::min({r, g, b}) * 255 / brightness;
    // Stretches the largest channel to 255, then takes the smallest away so that at most two
    // channels remain, and their ratio gives the hue. Red 200, green 100, blue 50 becomes 255,
    // 127, 63, then 192, 64, 0, which is hue 64 * 128 / 192 = 42.
    r = r * 255 / brightness, g = g * 255 / brightness, b = b * 255 / brightness;
    const int least = std::min({r, g, b, 255});
    r -= least, g -= least, b -= least;
    int hue = 0;
    // Each pair of channels covers a third of the circle, measured from its stronger channel.
    // Greys and pure red match no branch and keep hue 0.
    if (r > 0 && g > 0) hue = g < r ? g * 128 / r : 256 - r * 128 / g;
    else if (g > 0 && b > 0) hue = b < g ? 256 + b * 128 / g : 512 - g * 128 / b;
    else if (b > 0 && r > 0) hue = r < b ? 512 + r * 128 / b : 768 - b * 128 / r;
    else if (g > 0) hue = 256;
    else if (b > 0) hue = 512;
    return PackHsb(hue, saturation, brightness);
}

int ClampChannel(int value) { return std::clamp(value, 0, 255); }
int ClampDegrees(int value) { return std::clamp(value, 0, 360); }
int ClampPercent(int value) { return std::clamp(value, 0, 100); }

TBgr GetLightColorBGR(TColorSwitch axis, const TCurrentColor& current, int x, int y, int w, int h) {
    // Needs x in 0 to w - 1 and y in 0 to h - 1: x equal to w would give 256, which the packing
    // masks to 0.
    const int fx = x * 256 / w, fy = (h - y - 1) * 256 / h, hue = x * HueSteps / w;
    switch (axis) {
        case TColorSwitch::csHue: return CnvColorHSBtoBGR(PackHsb(HueOf(current.Hsb), fx, fy));
        case TColorSwitch::csSaturation: return CnvColorHSBtoBGR(PackHsb(hue, SaturationOf(current.Hsb), fy));
        case TColorSwitch::csBrightness: return CnvColorHSBtoBGR(PackHsb(hue, fy, BrightnessOf(current.Hsb)));
        case TColorSwitch::csBlue: return PackBgr(fy, fx, BlueOf(current.Bgr));
        case TColorSwitch::csGreen: return PackBgr(fx, GreenOf(current.Bgr), fy);
        case TColorSwitch::csRed: return PackBgr(RedOf(current.Bgr), fy, fx);
    }
    return 0;
}

THsb GetLightColorHSB(TColorSwitch axis, const TCurrentColor& current, int x, int y, int w, int h) {
    const int fx = x * 256 / w, fy = (h - y - 1) * 256 / h, hue = x * HueSteps / w;
    switch (axis) {
        case TColorSwitch::csHue: return PackHsb(HueOf(current.Hsb), fx, fy);
        case TColorSwitch::csSaturation: return PackHsb(hue, SaturationOf(current.Hsb), fy);
        case TColorSwitch::csBrightness: return PackHsb(hue, fy, BrightnessOf(current.Hsb));
        default: return CnvColorBGRtoHSB(GetLightColorBGR(axis, current, x, y, w, h));
    }
}

TFieldPoint GetLightPosHSB(TColorSwitch axis, THsb hsb, int w, int h) {
    const int hue = HueOf(hsb), s = SaturationOf(hsb), v = BrightnessOf(hsb);
    switch (axis) {
        // Inverts the field mapping, truncating again, so a position may not return exactly: at
        // width 100, x 1 shows saturation 2, which maps back to x 0.
        case TColorSwitch::csHue: return {s * w / 256, h - 1 - v * h / 256};
        case TColorSwitch::csSaturation: return {hue * w / HueSteps, h - 1 - v * h / 256};
        case TColorSwitch::csBrightness: return {hue * w / HueSteps, h - 1 - s * h / 256};
        // Channel axes go to GetLightPosBGR, which sends HSB axes back here. Each axis must be
        // handled in one of the two, or they would call each other without end.
        default: return GetLightPosBGR(axis, CnvColorHSBtoBGR(hsb), w, h);
    }
}

TFieldPoint GetLightPosBGR(TColorSwitch axis, TBgr bgr, int w, int h) {
    const int r = RedOf(bgr), g = GreenOf(bgr), b = BlueOf(bgr);
    switch (axis) {
        case TColorSwitch::csBlue: return {g * w / 256, h - 1 - r * h / 256};
        case TColorSwitch::csGreen: return {r * w / 256, h - 1 - b * h / 256};
        case TColorSwitch::csRed: return {b * w / 256, h - 1 - g * h / 256};
        default: return GetLightPosHSB(axis, CnvColorBGRtoHSB(bgr), w, h);
    }
}

int StripValue(TColorSwitch axis, int row, int h) {
    return (h - 1 - row) * (axis == TColorSwitch::csHue ? 767 : 255) / h;
}

TBgr StripColor(TColorSwitch axis, const TCurrentColor& current, int value) {
    const THsb hsb = current.Hsb;
    const TBgr bgr = current.Bgr;
    switch (axis) {
        // The hue strip ignores the current saturation and brightness, so its hues stay distinct
        // even when the current colour is grey.
        case TColorSwitch::csHue: return CnvColorHSBtoBGR(PackHsb(value, 255, 255));
        case TColorSwitch::csSaturation: return CnvColorHSBtoBGR(PackHsb(HueOf(hsb), value, BrightnessOf(hsb)));
        case TColorSwitch::csBrightness: return CnvColorHSBtoBGR(PackHsb(HueOf(hsb), SaturationOf(hsb), value));
        case TColorSwitch::csBlue: return PackBgr(RedOf(bgr), GreenOf(bgr), value);
        case TColorSwitch::csGreen: return PackBgr(RedOf(bgr), value, BlueOf(bgr));
        case TColorSwitch::csRed: return PackBgr(value, GreenOf(bgr), BlueOf(bgr));
    }
    return 0;
}

int StripValueAt(TColorSwitch axis, int y, int h) {
    // Scales by 768 or 256 where StripValue uses 767 or 255, so the two can differ for one row: at
    // height 256, row 0 of a channel gives 255 here and 254 there.
    return axis == TColorSwitch::csHue ? (h - y - 1) * HueSteps / h : (h - y - 1) * 256 / h;
}

int AxisValue(TColorSwitch axis, const TCurrentColor& current) {
    switch (axis) {
        case TColorSwitch::csHue: return HueOf(current.Hsb);
        case TColorSwitch::csSaturation: return SaturationOf(current.Hsb);
        case TColorSwitch::csBrightness: return BrightnessOf(current.Hsb);
        case TColorSwitch::csBlue: return BlueOf(current.Bgr);
        case TColorSwitch::csGreen: return GreenOf(current.Bgr);
        case TColorSwitch::csRed: return RedOf(current.Bgr);
    }
    return 0;
}
