/*
 * Mixes colours, measures their saturation and builds gradient ramps, working on the red, green
 * and blue bytes one by one. GetGradient looks for a ramp in the shared cache first and builds one
 * only when none fits. Callers get a slot number, not the ramp itself, so a slot's content lasts
 * only until the ring of slots comes round to it again.
 */
#include "theme/controls/ImageArithmetic.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

int Red(TColor c) { return c & 0xFF; }
int Green(TColor c) { return (c >> 8) & 0xFF; }
int Blue(TColor c) { return (c >> 16) & 0xFF; }

// Integer division rounding toward minus infinity.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

TColor Blend(TColor color1, TColor color2, int weight) {
    if (color1 < 0) color1 = SystemColorToRGB(color1 & 0xFF);
    if (color2 < 0) color2 = SystemColorToRGB(color2 & 0xFF);
    // The unit changes at 100: a weight of 99 is 99 per cent, while 100 is 100 per mille, a tenth.
    const int scale = weight < 100 ? 100 : 1000;
    auto mix = [&](int a, int b) { return ((a * weight + b * (scale - weight) + scale / 2) / scale) & 0xFF; };
    const int r = mix(color1 & 0xFF, color2 & 0xFF);
    const int g = mix((color1 >> 8) & 0xFF, (color2 >> 8) & 0xFF);
    const int b = mix(color1 >> 16, color2 >> 16);
    return r + g * 256 + b * 65536;
}

int GetHSV(TColor color) {
    const int r = Red(color), g = Green(color), b = Blue(color);
    // Dark colours leave here, so black never reaches the division below.
    if (r < 160 && g < 160 && b < 160) return 200;
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const double saturation = high == 0 ? 0.0 : static_cast<double>(high - low) / high;
    return static_cast<int>(std::nearbyint(saturation * 255));  // halves to the even neighbour
}

std::vector<TColor> MakeGradientRamp(int length, TColor c1, TColor c2) {
    assert(length > 0);
    std::vector<TColor> ramp(static_cast<std::size_t>(length));
    const int from[3] = {Red(c1), Green(c1), Blue(c1)};
    const int delta[3] = {Red(c2) - from[0], Green(c2) - from[1], Blue(c2) - from[2]};
    const int steps = length - 1;
    for (int i = 0; i < length; ++i) {
        int channel[3];
        for (int k = 0; k < 3; ++k)
            channel[k] = from[k] + (steps == 0 ? delta[k] / 2 : FloorDiv(i * delta[k] + steps / 2, steps));
        ramp[static_cast<std::size_t>(i)] = channel[0] + channel[1] * 256 + channel[2] * 65536;
    }
    return ramp;
}

TGradientCache& GradientCache() {
    static TGradientCache cache;
    return cache;
}

int FindGradient(int length, TColor c1, TColor c2) {
    assert(length > 0);
    const TGradientCache& cache = GradientCache();
    for (int slot = GradientSlots - 1; slot >= 0; --slot) {
        const std::vector<TColor>& ramp = cache.Slots[static_cast<std::size_t>(slot)];
        // The size test has to come first: a slot not yet filled has size 0, which never equals a
        // positive length, so front and back are not called on an empty ramp.
        if (static_cast<int>(ramp.size()) == length && ramp.front() == c1 && ramp.back() == c2) return slot;
    }
    return -1;
}

int CreateGradient(int length, TColor c1, TColor c2) {
    TGradientCache& cache = GradientCache();
    const int slot = cache.NextGradientSlot;
    cache.NextGradientSlot = (slot + 1) % GradientSlots;
    cache.Slots[static_cast<std::size_t>(slot)] = MakeGradientRamp(length, c1, c2);
    return slot;
}

int GetGradient(int length, TColor c1, TColor c2) {
    const int found = FindGradient(length, c1, c2);
    return found >= 0 ? found : CreateGradient(length, c1, c2);
}
