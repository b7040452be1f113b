#pragma once

// Which frame of the theme's strips a button-like control shows, and where a button's glyph and
// caption go: the arithmetic of the button skinners, free of any window.

// Frames of the push-button strip by state.
enum TButtonFrame { bfNormal = 1, bfPressed = 2, bfDisabled = 3, bfHot = 4, bfFocused = 5 };

struct TPushButtonLook {
    bool Focused = false, Pressed = false, Hot = false, Enabled = true;
};
// The push button's frame: the later rule wins (normal, focused, pressed or hot, disabled).
int PushButtonFrame(const TPushButtonLook& look);
// The menu button's: focus shows as hot.
int MenuButtonFrame(const TPushButtonLook& look);

// A check box's state as read from its control: 1 unchecked, 2 checked, 4 grey.
struct TCheckLook {
    int State = 1;
    bool Disabled = false;
    bool Indeterminate = false;  // the window reports the third state
};
// The frame of a check strip of `count` frames (12-frame strips have frames of their own).
int CheckBoxFrame(const TCheckLook& look, int count);
// The frame of a radio strip of `count` frames (8-frame strips have frames of their own).
int RadioButtonFrame(bool checked, bool disabled, int count);

// Glyph and caption placement in a bit or speed button. Layouts: 0 glyph left, 1 glyph right,
// 2 glyph top, 3 glyph bottom; any other value is laid out as glyph left.
struct TGlyphLayoutInput {
    int Width = 0, Height = 0;          // the whole button
    int GlyphWidth = 0, GlyphHeight = 0;
    int TextWidth = 0, TextHeight = 0;  // the measured caption (0 × 0 when empty)
    int Layout = 0;
    int Margin = -1, Spacing = -1;      // -1: automatic
    bool Centred = false;               // a bit button whose Alignment is centre
    bool SpeedButton = false;           // the speed button's variant of the rules
};
struct TGlyphLayout {
    int GlyphX = 0, GlyphY = 0, TextX = 0, TextY = 0;
    unsigned Format = 0;  // DrawText format bits the layout adds (right or centre)
};
TGlyphLayout LayOutGlyph(const TGlyphLayoutInput& in);
// The layout number of a Layout property's name ("blGlyphLeft" ...), any case; unknown names 0.
int GlyphLayoutOf(const char* name);
