#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Color.h"

class TQuickIni;

// The colour scheme of a theme, indexed by the scheme colour's name.
enum TShemeColor {
    csText, csTitleTextActive, csTitleTextNoActive, csButtonFace, csButtonText, csButtonHilight, csButtonlight,
    csButtonShadow, csButtonDkshadow, csSelectText, csSelectBg, csHilightText, csHilight, csMenuBar, csMenuBarText,
    csMenuText, csMenubg, csCaption, csScrollbar, csTextDisable
};
inline constexpr int ShemeColorCount = csTextDisable + 1;
using TShemeColors = std::array<TColor, ShemeColorCount>;

TColor RGBToColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
// A colour text: red, green and blue as decimal numbers ("236 233 216").
TColor strcolor(std::string_view text);
// The colour of a colour text, `Default` for an empty one.
TColor GetColor(std::string_view text, TColor Default);
// Sets `colour` from the three integer keys name + "R", "G", "B" when all three are 0 or more.
void ReadRGB(const TQuickIni& ini, const std::string& section, const std::string& name, TColor& colour);
