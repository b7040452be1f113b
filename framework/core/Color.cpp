/*
 * Converts colours between values, names and text, and resolves system colours to what the
 * platform shows. Names come from the ColorNames table, which TypeInfos::Color wraps for lookups
 * in both directions; text that is no name is read as a number. System colours have the top bit
 * set and so are negative as a TColor, which is how ColorToRGB tells them from direct ones.
 */
#include "framework/core/Color.h"

#include <cstdio>

#include "framework/core/ConvertError.h"
#include "framework/core/Identifiers.h"
#include "framework/platform/SystemColors.h"

// GetColorValues hands the names out in this order. The size is also part of the declaration in
// the header, so a new entry means changing both.
const TIdentMapEntry ColorNames[43] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

bool ColorToIdent(TColor color, std::string& ident) {
    const std::string_view name = TypeInfos::Color.IdentOf(color);
    // An unnamed colour leaves `ident` as it was.
    if (name.empty()) return false;
    ident = name;
    return true;
}

bool IdentToColor(std::string_view ident, TColor& color) {
    std::int64_t value = 0;
    if (!TypeInfos::Color.ValueOfIdent(ident, value)) return false;
    color = static_cast<TColor>(value);
    return true;
}

std::string ColorToString(TColor color) {
    std::string name;
    if (ColorToIdent(color, name)) return name;
    char text[16];
    // Padded to eight digits, so 0x123456 becomes "$00123456", a form StringToColor reads back.
    std::snprintf(text, sizeof text, "$%.8X", static_cast<unsigned>(color));
    return text;
}

TColor StringToColor(std::string_view text) {
    TColor color = 0;
    if (IdentToColor(text, color)) return color;
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && digits[0] == '-') {
        negative = true;
        digits.remove_prefix(1);
    }
    int base = 10;
    if (!digits.empty() && digits[0] == '$') {
        base = 16;
        digits.remove_prefix(1);
    } else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    std::uint64_t value = 0;
    // Ten decimal digits are at most 9999999999, which fits in 64 bits, so the range test below
    // sees the true value. Leading zeros count towards the limit.
    bool valid = !digits.empty() && digits.size() <= (base == 16 ? 8u : 10u);
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) valid = false;
        else value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    }
    // Decimal numbers must fit a signed 32-bit value, while hexadecimal ones may use all 32 bits:
    // "$80000005" is clWindow.
    if (!valid || (base == 10 && value > (negative ? 0x80000000u : 0x7FFFFFFFu)))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    // The unsigned subtraction wraps and the low 32 bits are kept, so "-1" gives 0xFFFFFFFF, which
    // is -1 as a TColor.
    const std::uint32_t bits = static_cast<std::uint32_t>(negative ? 0 - value : value);
    return static_cast<TColor>(bits);
}

// clDefault stays a name stored descriptions may hold, but it is no colour one can pick.
void GetColorValues(const std::function<void(const std::string&)>& proc) {
    for (const TIdentMapEntry& entry : ColorNames)
        if (entry.Value != clDefault) proc(entry.Name);
}

TColor SystemColorToRGB(int index) { return static_cast<TColor>(platform::SystemColorRGB(index)); }

// The low byte is the system index: clBtnFace, 0x8000000F, asks for 15. clNone and clDefault are
// positive and come back unchanged.
TColor ColorToRGB(TColor color) { return color < 0 ? SystemColorToRGB(color & 0xFF) : color; }
