#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/TypeInfo.h"

// A colour: 0x00BBGGRR for a direct colour, 0x80000000 + index for a system colour, or one of
// the special values clNone and clDefault.
using TColor = std::int32_t;

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u + static_cast<unsigned>(index)); }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clScrollBar = SystemColor(0), clBackground = SystemColor(1), clActiveCaption = SystemColor(2),
                 clInactiveCaption = SystemColor(3), clMenu = SystemColor(4), clWindow = SystemColor(5),
                 clWindowFrame = SystemColor(6), clMenuText = SystemColor(7), clWindowText = SystemColor(8),
                 clCaptionText = SystemColor(9), clActiveBorder = SystemColor(10), clInactiveBorder = SystemColor(11),
                 clAppWorkSpace = SystemColor(12), clHighlight = SystemColor(13), clHighlightText = SystemColor(14),
                 clBtnFace = SystemColor(15), clBtnShadow = SystemColor(16), clGrayText = SystemColor(17),
                 clBtnText = SystemColor(18), clInactiveCaptionText = SystemColor(19),
                 clBtnHighlight = SystemColor(20), cl3DDkShadow = SystemColor(21), cl3DLight = SystemColor(22),
                 clInfoText = SystemColor(23), clInfoBk = SystemColor(24);
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The named colours in their standard order: the sixteen standard colours, the system colours,
// clNone and clDefault.
extern const TIdentMapEntry ColorNames[43];

// The name of a named colour, otherwise "$" and eight hexadecimal digits.
std::string ColorToString(TColor color);
// A colour name (letter case ignored) or a number ("$00FF00", "255"); EConvertError otherwise.
TColor StringToColor(std::string_view text);
bool ColorToIdent(TColor color, std::string& ident);
bool IdentToColor(std::string_view ident, TColor& color);
// Calls `proc` with each colour name in the standard order, up to clNone: 42 names.
void GetColorValues(const std::function<void(const std::string&)>& proc);
// The direct colour a colour shows: a system colour as the platform draws it now.
TColor ColorToRGB(TColor color);
// The platform's current colour of a system colour index (0x00BBGGRR).
TColor SystemColorToRGB(int index);

namespace TypeInfos {
inline constexpr TTypeInfo Color = IntegerTypeInfo("TColor", ColorNames);
}
