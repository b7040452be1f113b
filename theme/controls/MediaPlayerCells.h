#pragma once
#include <array>
#include <string_view>

// The row of a media player as the themed overlay lays it out: which buttons show, which cell a
// point falls in, and the strip frame and glyph look of each button; free of any window.

// The buttons in the order the player shows them; MPNoButton stands for none.
enum TMPBtnType { btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject };
inline constexpr int MPButtonCount = 9;
inline constexpr int MPNoButton = 9;

using TMPButtonSet = std::array<bool, MPButtonCount>;

// The button's name as a published set writes it ("btPlay").
std::string_view MPButtonName(int button);
// The button part of its glyph's resource name ("MPPLAY").
std::string_view MPGlyphName(int button);
// The buttons whose names occur in the text of a published set ("[btPlay,btStop]").
TMPButtonSet ButtonsNamedIn(std::string_view setText);
int CountButtons(const TMPButtonSet& buttons);

// The visible button whose cell holds x: cells of `buttonWidth` from the left in button order, a
// boundary pixel belonging to the left cell; MPNoButton past the last.
int FindButtonAt(const TMPButtonSet& visible, int buttonWidth, int x);

// Glyph looks, in the order of their resource names' prefixes "EN", "DI", "CL".
enum TMPGlyphLook { glEnabled, glDisabled, glColoured };
inline constexpr int MPLookCount = 3;
std::string_view MPLookName(int look);
TMPGlyphLook MPButtonLook(bool enabled, bool coloured);
// The frame of the push-button strip: 1 normal, 2 held down, 3 disabled (the later rule wins).
int MPButtonFrame(bool pressedHere, bool enabled);
