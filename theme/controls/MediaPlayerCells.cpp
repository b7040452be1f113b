/*
 * Holds the name tables of the player's buttons and works out the visible row, hit cell, glyph
 * look and frame from plain values. The button number is the common index into the tables and the
 * set.
 */
#include "theme/controls/MediaPlayerCells.h"

namespace {

// Must keep the order of TMPBtnType, as must GlyphNames, since the enum value is the index.
constexpr std::string_view ButtonNames[MPButtonCount] = {"btPlay", "btPause", "btStop", "btNext", "btPrev",
                                                         "btStep", "btBack",  "btRecord", "btEject"};
constexpr std::string_view GlyphNames[MPButtonCount] = {"MPPLAY", "MPPAUSE", "MPSTOP",   "MPNEXT", "MPPREV",
                                                        "MPSTEP", "MPBACK",  "MPRECORD", "MPEJECT"};
constexpr std::string_view LookNames[MPLookCount] = {"EN", "DI", "CL"};

}  // namespace

std::string_view MPButtonName(int button) { return button >= 0 && button < MPButtonCount ? ButtonNames[button] : ""; }

std::string_view MPGlyphName(int button) { return button >= 0 && button < MPButtonCount ? GlyphNames[button] : ""; }

std::string_view MPLookName(int look) { return look >= 0 && look < MPLookCount ? LookNames[look] : ""; }

TMPButtonSet ButtonsNamedIn(std::string_view setText) {
    TMPButtonSet buttons{};
    // A plain substring search is enough because no button name is contained in another.
    for (int i = 0; i < MPButtonCount; ++i) buttons[i] = setText.find(ButtonNames[i]) != std::string_view::npos;
    return buttons;
}

int CountButtons(const TMPButtonSet& buttons) {
    int count = 0;
    for (bool on : buttons) count += on;
    return count;
}

int FindButtonAt(const TMPButtonSet& visible, int buttonWidth, int x) {
    int left = 0;
    for (int i = 0; i < MPButtonCount; ++i) {
        if (!visible[i]) continue;
        // With Play and Stop visible and a width of 20, x = 20 still gives Play and 21 gives Stop;
        // hidden buttons take no room.
        if (left <= x && x <= left + buttonWidth) return i;
        left += buttonWidth;
    }
    return MPNoButton;
}

TMPGlyphLook MPButtonLook(bool enabled, bool coloured) {
    if (!enabled) return glDisabled;
    return coloured ? glColoured : glEnabled;
}

int MPButtonFrame(bool pressedHere, bool enabled) {
    int frame = 1;
    if (pressedHere) frame = 2;
    if (!enabled) frame = 3;
    return frame;
}
