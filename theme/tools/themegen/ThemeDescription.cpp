/*
 * Collects a theme in memory as ordered INI sections plus a list of pictures, then turns both into
 * the bytes of a skin archive. Setters go through one find-or-create step, so sections and keys
 * keep the order of their first use. Adding a picture also writes the INI key that points to its
 * entry, which ties the two lists together. Output only reads this state, so it can be taken after
 * any change.
 */
#include "theme/tools/themegen/ThemeDescription.h"

#include <algorithm>

#include "framework/core/MemoryStream.h"
#include "theme/data/SkinArchive.h"
#include "theme/tools/themegen/BitmapFile.h"

TPicture TThemePicture::Frame(int n) const {
    // Frames count from 1, so a side-by-side strip 60 wide with 3 frames gives w = 20, and frame 2
    // starts at x = 20.
    const int w = FrameWidth(), h = FrameHeight();
    return Vertical ? Picture.Cut({0, (n - 1) * h, w, h}) : Picture.Cut({(n - 1) * w, 0, w, h});
}

std::string ColourText(TRgb Colour) {
    return std::to_string(RedOf(Colour)) + " " + std::to_string(GreenOf(Colour)) + " " + std::to_string(BlueOf(Colour));
}

// The reference points into FSections and may dangle once another section is created, so use it at
// once.
TThemeDescription::TSection& TThemeDescription::Section(const std::string& Name) {
    for (auto& s : FSections)
        if (s.Name == Name) return s;
    FSections.push_back({Name, {}});
    return FSections.back();
}

void TThemeDescription::Set(const std::string& SectionName, const std::string& Key, const std::string& Value) {
    auto& keys = Section(SectionName).Keys;
    for (auto& [k, v] : keys)
        if (k == Key) {
            // Overwriting in place keeps the key's position in the INI text.
            v = Value;
            return;
        }
    keys.emplace_back(Key, Value);
}

void TThemeDescription::Set(const std::string& SectionName, const std::string& Key, int Value) {
    Set(SectionName, Key, std::to_string(Value));
}

void TThemeDescription::SetColour(const std::string& SectionName, const std::string& Key, TRgb Colour) {
    Set(SectionName, Key, ColourText(Colour));
}

void TThemeDescription::AddPicture(TThemePicture Picture) {
    // Must come before the move below, which may empty the strings read here.
    Set(Picture.Section, Picture.Key, Picture.Entry);
    FPictures.push_back(std::move(Picture));
}

void TThemeDescription::ReplacePicture(const std::string& Entry, int Frames, TPicture Picture) {
    for (auto& p : FPictures)
        if (p.Entry == Entry) {
            // Frame sizes are derived from Frames and the picture, so both change together.
            p.Frames = Frames;
            p.Picture = std::move(Picture);
        }
}

std::vector<std::string> TThemeDescription::SectionNames() const {
    std::vector<std::string> names;
    for (const auto& s : FSections) names.push_back(s.Name);
    return names;
}

void TThemeDescription::EraseSection(const std::string& Name) {
    std::erase_if(FSections, [&](const TSection& s) { return s.Name == Name; });
    std::erase_if(FPictures, [&](const TThemePicture& p) { return p.Section == Name; });
    // Runs after the pictures are erased, because the lookup must see only those left. Rules
    // against a plain background colour have no entry and stay.
    std::erase_if(FRules, [&](const TContrastRule& r) { return !r.Entry.empty() && !FindPicture(r.Entry); });
}

// The pointer is into FPictures; adding or erasing pictures can invalidate it.
const TThemePicture* TThemeDescription::FindPicture(const std::string& Entry) const {
    for (const auto& p : FPictures)
        if (p.Entry == Entry) return &p;
    return nullptr;
}

std::string TThemeDescription::Value(const std::string& SectionName, const std::string& Key) const {
    for (const auto& s : FSections)
        if (s.Name == SectionName)
            for (const auto& [k, v] : s.Keys)
                if (k == Key) return v;
    // An absent key and one set to empty text look the same to the caller.
    return {};
}

bool TThemeDescription::HasSection(const std::string& SectionName) const {
    return std::any_of(FSections.begin(), FSections.end(), [&](const TSection& s) { return s.Name == SectionName; });
}

std::string TThemeDescription::IniText() const {
    std::string text;
    for (const auto& s : FSections) {
        text += "[" + s.Name + "]\r\n";
        for (const auto& [k, v] : s.Keys) text += k + "=" + v + "\r\n";
        text += "\r\n";
    }
    return text;
}

std::string TThemeDescription::ThemeFileBytes() const {
    TSkinWriter writer(SkinVersion40000);
    std::vector<std::string> written;
    for (const auto& p : FPictures) {
        // Two keys may name one picture; the archive holds it once.
        if (std::find(written.begin(), written.end(), p.Entry) != written.end()) continue;
        // For a repeated entry name, the picture added first is the one stored.
        written.push_back(p.Entry);
        writer.Add(p.Entry, BitmapFileBytes(p.Picture));
    }
    writer.Add(IniName(), IniText());
    TMemoryStream out;
    writer.SaveToStream(out);
    return std::string(out.Bytes());
}
