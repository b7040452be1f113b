/*
 * Turns the colour settings of a theme into TColor numbers, either from one text or from three
 * separate integer keys. Both routes end in RGBToColor, which puts red in the low byte, so 236,
 * 233, 216 becomes 0xD8E9EC.
 */
#include "theme/data/SkinColors.h"

#include "framework/core/StringRoutines.h"
#include "theme/data/QuickIni.h"

TColor RGBToColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return r + g * 256 + b * 65536; }

TColor strcolor(std::string_view text) {
    const std::string trimmed = Trim(text);
    int numbers[3] = {0, 0, 0};
    int ended = 0;
    int current = 0;
    bool collecting = false;
    for (char c : trimmed) {
        if (c >= '0' && c <= '9') {
            // The remainder is taken at every digit, so 300 ends as 44 and a number of any length
            // cannot overflow.
            current = (current * 10 + (c - '0')) % 256;
            collecting = true;
        } else if (collecting) {
            if (ended < 3) numbers[ended] = current;
            ++ended;
            current = 0;
            collecting = false;
        }
    }
    // A number still being collected at the end of the text counts only as the blue one.
    if (collecting && ended == 2) numbers[2] = current;
    return RGBToColor(static_cast<std::uint8_t>(numbers[0]), static_cast<std::uint8_t>(numbers[1]),
                      static_cast<std::uint8_t>(numbers[2]));
}

// Only a truly empty text takes the default; a text of blanks goes to strcolor and comes back as
// black.
TColor GetColor(std::string_view text, TColor Default) { return text.empty() ? Default : strcolor(text); }

void ReadRGB(const TQuickIni& ini, const std::string& section, const std::string& name, TColor& colour) {
    // -1 stands for a missing key, so an incomplete triple leaves the caller's colour as it was.
    const int r = ini.ReadInteger(section, name + "R", -1);
    const int g = ini.ReadInteger(section, name + "G", -1);
    const int b = ini.ReadInteger(section, name + "B", -1);
    if (r >= 0 && g >= 0 && b >= 0)
        colour = RGBToColor(static_cast<std::uint8_t>(r % 256), static_cast<std::uint8_t>(g % 256),
                            static_cast<std::uint8_t>(b % 256));
}
