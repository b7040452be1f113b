/*
 * Builds themes whose pictures are painted with colours that tell picture, frame and slice apart.
 * MakeProbeTheme starts from the standard theme, applies the change its kind asks for, and then
 * repaints the pictures and the scheme colours. The structural change comes first, because
 * PaintProbes works on the pictures and margins the theme then has and SetProbeScheme passes over
 * sections that are gone.
 */
#include "theme/tools/themegen/ProbeTheme.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "theme/testkit/ProbeColour.h"
#include "theme/tools/themegen/StandardTheme.h"

namespace {

struct TMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

int IntValue(const TThemeDescription& t, const std::string& section, const std::string& key) {
    const std::string v = t.Value(section, key);
    // An empty value counts as 0; text that is no number makes stoi throw.
    return v.empty() ? 0 : std::stoi(v);
}

// The margins the engine cuts a picture's frames with.
TMargins MarginsOf(const TThemeDescription& t, const TThemePicture& p) {
    if (p.Section == "Personality") {
        // For the side pieces these keys are margins from the top and bottom. Top and Bottom use
        // the same key endings for margins from the left and right: TopTopHeight 24 becomes Left =
        // 24.
        if (p.Key == "Left" || p.Key == "Right")
            return {0, IntValue(t, p.Section, p.Key + "TopHeight"), 0, IntValue(t, p.Section, p.Key + "BotHeight")};
        if (p.Key == "Top" || p.Key == "Bottom")
            return {IntValue(t, p.Section, p.Key + "TopHeight"), 0, IntValue(t, p.Section, p.Key + "BotHeight"), 0};
        if (p.Key == "menuBar") return {IntValue(t, p.Section, "TileLeftMenu"), 0, IntValue(t, p.Section, "TileRightMenu"), 0};
        return {};
    }
    if (p.Section == "Tabs" && p.Key == "Border") return {4, 5, 4, 4};  // the page frame's fixed margins
    // Other keys, such as GlyphImage or CheckButton, get no margins even when their section has
    // some, so their whole frame is one slice.
    if (p.Key != "Image" && p.Key != "Bitmap") return {};
    return {IntValue(t, p.Section, "LeftWidth"), IntValue(t, p.Section, "TopHeight"), IntValue(t, p.Section, "RightWidth"),
            IntValue(t, p.Section, "BottomHeight")};
}

int Band(int at, int size, int before, int after) {
    // With no margins everything falls in band 1. Size 40 with margins of 5 gives band 0 for 0 to
    // 4, band 1 for 5 to 34 and band 2 for 35 to 39.
    return at < before ? 0 : at >= size - after ? 2 : 1;
}

TPicture ProbeStrip(int index, int frames, int w, int h, bool vertical, const TMargins& m) {
    TPicture p(vertical ? w : w * frames, vertical ? h * frames : h);
    for (int n = 1; n <= frames; ++n)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Slices count row by row from the top left, 0 to 8, and TProbeSlice must keep
                // that order. In a 40 × 24 frame with margins of 5, pixel (37, 2) has row band 0
                // and column band 2, so slice 2.
                const auto slice = static_cast<TProbeSlice>(Band(y, h, m.Top, m.Bottom) * 3 + Band(x, w, m.Left, m.Right));
                p.SetPixel(vertical ? x : (n - 1) * w + x, vertical ? (n - 1) * h + y : y, ProbeColour(index, n, slice));
            }
    return p;
}

// Every key of the theme that holds a colour, by section.
const std::pair<const char*, const char*> ColourKeys[] = {
    {"Colours", "WindowText"},     {"Colours", "ButtonFace"},       {"Colours", "Scrollbar"},
    {"Colours", "HilightText"},    {"Colours", "Hilight"},          {"Colours", "Menubar"},
    {"Colours", "Menu"},           {"Colours", "MenuText"},         {"Colours", "ButtonText"},
    {"Colours", "ButtonHilight"},  {"Colours", "Buttonlight"},      {"Colours", "ButtonShadow"},
    {"Colours", "ButtonDkShadow"}, {"Colours", "MenuBarText"},      {"Colours", "TitleTextActive"},
    {"Colours", "TitleTextNoActive"}, {"Colour1", "color"},          {"Colour2", "color"},
    {"Buttons", "NormalColour2"},  {"Buttons", "MouseOverColour2"}, {"Buttons", "PressedColour2"},
    {"Tabs", "NormalColour2"},     {"Tabs", "MouseOverColour2"},
};

void SetProbeScheme(TThemeDescription& t) {
    const auto colours = ProbeSchemeColours();
    // Advances only when a colour is given out, so a missing section shifts the colours of those
    // after it. The full theme uses 23 + 10 + 2 = 35 of the 40 colours; more than five new keys
    // would read past the end.
    std::size_t next = 0;
    for (const auto& [section, key] : ColourKeys)
        if (t.HasSection(section)) t.SetColour(section, key, colours[next++]);
    if (t.HasSection("Customcolors"))
        for (int i = 0; i < 10; ++i) t.SetColour("Customcolors", "Color" + std::to_string(i), colours[next++]);
    for (const char* who : {"ActiveText", "InActiveText"}) {
        const TRgb c = colours[next++];
        t.Set("Personality", std::string(who) + "R", RedOf(c));
        t.Set("Personality", std::string(who) + "G", GreenOf(c));
        t.Set("Personality", std::string(who) + "B", BlueOf(c));
    }
}

void PaintProbes(TThemeDescription& t, TProbeKind kind) {
    // A copy, since ReplacePicture changes the theme during the loop.
    const std::vector<TThemePicture> pictures = t.Pictures();
    for (const auto& p : pictures) {
        const int index = ProbePictureIndex(p.Entry);
        if (index < 0) throw std::logic_error("no probe colours for the picture " + p.Entry);
        int frames = p.Frames;
        if (kind == TProbeKind::CheckAndRadioStrips && p.Entry == "check.bmp") frames = 12;
        if (kind == TProbeKind::CheckAndRadioStrips && p.Entry == "radio.bmp") frames = 8;
        t.ReplacePicture(p.Entry, frames, ProbeStrip(index, frames, p.FrameWidth(), p.FrameHeight(), p.Vertical, MarginsOf(t, p)));
    }
    if (kind == TProbeKind::CheckAndRadioStrips) {
        // The counts must match the strips painted above, as the standard theme has set both to 4.
        t.Set("Buttons", "CheckButtonFrame", 12);
        t.Set("Buttons", "RadioButtonFrame", 8);
    }
}

}  // namespace

std::vector<TRgb> ProbeSchemeColours() {
    // Soft steps through the colour cube; the few that happen to carry a probe check are skipped.
    std::vector<TRgb> colours;
    for (int i = 0; colours.size() < 40; ++i) {
        // Starts at (20, 230, 40), then (26, 225, 77). The red steps alone keep the colours
        // distinct.
        const TRgb c = Rgb(20 + 6 * i, 230 - 5 * i, 40 + (i * 37) % 200);
        if (!DecodeProbeColour(c) && c != Magenta) colours.push_back(c);
    }
    return colours;
}

TThemeDescription MakeProbeTheme(const char* Name, TProbeKind Kind) {
    TThemeDescription t = MakeStandardTheme(Name, ProductLook());
    // The rules were made for the colours that are about to be replaced.
    t.ClearContrastRules();
    t.Set("TitlebarSkin", "SkinName", Name);
    switch (Kind) {
    case TProbeKind::TabPaneStyle: t.Set("Tabs", "Style", 1); break;
    case TProbeKind::FlatCombo:
        t.Set("ComboButton", "Style", 1);
        t.EraseSection("SunkEdge");
        break;
    case TProbeKind::BordersColoursButtons:
        // rfind at position 0 tests for a leading "Button", which keeps Buttons as well as Button0
        // to Button4.
        for (const auto& section : t.SectionNames())
            if (section != "TitlebarSkin" && section != "Personality" && section != "Fonts" && section != "Colours" &&
                section.rfind("Button", 0) != 0)
                t.EraseSection(section);
        break;
    default: break;
    }
    PaintProbes(t, Kind);
    SetProbeScheme(t);
    return t;
}
