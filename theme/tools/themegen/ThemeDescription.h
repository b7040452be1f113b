#pragma once
#include <string>
#include <utility>
#include <vector>

#include "theme/tools/themegen/Picture.h"

// One picture of a theme: the archive entry, the section and key that name it, and how its
// frames lie (side by side, or one above the other for a vertical strip).
struct TThemePicture {
    std::string Entry;
    std::string Section;
    std::string Key;
    int Frames = 1;
    bool Vertical = false;
    TPicture Picture;

    int FrameWidth() const { return Vertical ? Picture.Width() : Picture.Width() / Frames; }
    int FrameHeight() const { return Vertical ? Picture.Height() / Frames : Picture.Height(); }
    // Frame n (from 1) as a picture of its own.
    TPicture Frame(int n) const;
};

// A text colour that must read well on what it is drawn on: every pixel of the named frames'
// Area (in frame coordinates; magenta pixels do not count), or, without an entry, the colour
// Background.
struct TContrastRule {
    std::string What;
    TRgb Text;
    std::string Entry;
    std::vector<int> Frames;
    TArea Area;
    TRgb Background = 0;
};

// A theme as the generator builds it: INI sections in the order written, keys in the order set,
// and the pictures in the order they become archive entries (before the INI, which is last).
class TThemeDescription {
public:
    explicit TThemeDescription(std::string Name) : FName(std::move(Name)) {}

    const std::string& Name() const { return FName; }
    void Set(const std::string& Section, const std::string& Key, const std::string& Value);
    void Set(const std::string& Section, const std::string& Key, int Value);
    void SetColour(const std::string& Section, const std::string& Key, TRgb Colour);
    // Adds the picture and sets Key in Section to its entry name.
    void AddPicture(TThemePicture Picture);
    void AddContrastRule(TContrastRule Rule) { FRules.push_back(std::move(Rule)); }
    // Redraws a picture, keeping its entry, section and key.
    void ReplacePicture(const std::string& Entry, int Frames, TPicture Picture);
    void ClearContrastRules() { FRules.clear(); }
    // Drops a section, as a theme that leaves it out.
    void EraseSection(const std::string& Section);

    const std::vector<TThemePicture>& Pictures() const { return FPictures; }
    const TThemePicture* FindPicture(const std::string& Entry) const;
    const std::vector<TContrastRule>& ContrastRules() const { return FRules; }
    std::string Value(const std::string& Section, const std::string& Key) const;
    bool HasSection(const std::string& Section) const;
    std::vector<std::string> SectionNames() const;

    std::string IniName() const { return FName + ".ini"; }
    std::string IniText() const;
    // The theme file: every picture as a bitmap entry, then the INI.
    std::string ThemeFileBytes() const;

private:
    struct TSection {
        std::string Name;
        std::vector<std::pair<std::string, std::string>> Keys;
    };
    TSection& Section(const std::string& Name);

    std::string FName;
    std::vector<TSection> FSections;
    std::vector<TThemePicture> FPictures;
    std::vector<TContrastRule> FRules;
};

// "r g b", the colour text of theme INIs.
std::string ColourText(TRgb Colour);
