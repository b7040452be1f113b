/*
 * Checks a theme's text colours against its contrast rules. A rule without an entry compares two
 * fixed colours; one with an entry is measured on the pixels of the named picture, where the worst
 * pixel of each frame decides.
 */
#include "theme/tools/themegen/Contrast.h"

#include <cmath>
#include <cstdio>

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    // Undoes the sRGB curve, giving linear light from 0 to 1. Channels up to 10 (10 / 255 =
    // 0.0392) take the straight part.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(TRgb c) {
    return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

}  // namespace

double ContrastRatio(TRgb A, TRgb B) {
    const double a = Luminance(A), b = Luminance(B);
    // The lighter colour goes on top, so the order of arguments does not matter. White on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<std::string> ContrastFailures(const TThemeDescription& Theme) {
    std::vector<std::string> failures;
    for (const auto& rule : Theme.ContrastRules()) {
        if (rule.Entry.empty()) {
            const double ratio = ContrastRatio(rule.Text, rule.Background);
            if (ratio < MinimumTextContrast) {
                char line[200];
                std::snprintf(line, sizeof line, "%s: contrast %.2f, below %.1f", rule.What.c_str(), ratio, MinimumTextContrast);
                failures.push_back(line);
            }
            continue;
        }
        const TThemePicture* picture = Theme.FindPicture(rule.Entry);
        if (!picture) {
            failures.push_back(rule.What + ": the theme has no picture " + rule.Entry);
            continue;
        }
        for (int n : rule.Frames) {
            const TPicture frame = picture->Frame(n);
            // Starting at the highest possible ratio means a frame with nothing to measure in the
            // area adds no failure.
            double worst = 21;
            for (int y = rule.Area.Top; y < rule.Area.Bottom() && y < frame.Height(); ++y)
                for (int x = rule.Area.Left; x < rule.Area.Right() && x < frame.Width(); ++x)
                    if (frame.Pixel(x, y) != Magenta) worst = std::min(worst, ContrastRatio(rule.Text, frame.Pixel(x, y)));
            if (worst < MinimumTextContrast) {
                char line[200];
                std::snprintf(line, sizeof line, "%s on %s frame %d: contrast %.2f, below %.1f", rule.What.c_str(),
                              rule.Entry.c_str(), n, worst, MinimumTextContrast);
                failures.push_back(line);
            }
        }
    }
    return failures;
}
