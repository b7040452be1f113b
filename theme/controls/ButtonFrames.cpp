/*
 * Turns a button's state into a strip frame number, and its sizes into glyph and caption
 * positions, with nothing kept between calls. Check and radio frames are first numbered for the
 * short strip, then remapped for the long one. Glyph placement centres both items across the
 * button, settles margin and spacing along it, then counts from the edge the layout names.
 */
#include "theme/controls/ButtonFrames.h"

#include <cctype>
#include <string>

int PushButtonFrame(const TPushButtonLook& look) {
    int frame = bfNormal;
    if (look.Focused) frame = bfFocused;
    if (look.Pressed)
        frame = bfPressed;
    else if (look.Hot)
        frame = bfHot;
    if (!look.Enabled) frame = bfDisabled;
    return frame;
}

int MenuButtonFrame(const TPushButtonLook& look) {
    TPushButtonLook asHot = look;
    asHot.Focused = false;
    // Focus is moved into hot, so a focused idle button gives 4 instead of 5, while pressed and
    // disabled still win.
    asHot.Hot = look.Hot || look.Focused;
    return PushButtonFrame(asHot);
}

int CheckBoxFrame(const TCheckLook& look, int count) {
    // A grey state read from the control is the third state as much as the window's own.
    const bool indeterminate = look.Indeterminate || look.State == 4;
    int s = look.State;
    if (look.Disabled) s += 2;
    // Comes after the disabled step, so that a disabled grey box, 4 + 2 = 6, is brought back to 4.
    if (indeterminate) s = 4;
    if (count != 12) return s;
    if (indeterminate) return look.Disabled ? 12 : 9;
    // In a 12-frame strip unchecked uses 1 and, when disabled, 4; checked uses 5 and 8.
    switch (s) {
    case 2: return 5;
    case 3: return 4;
    case 4: return 8;
    default: return s;
    }
}

int RadioButtonFrame(bool checked, bool disabled, int count) {
    int s = checked ? 2 : 1;
    if (disabled) s += 2;
    if (count != 8) return s;
    switch (s) {
    case 2: return 5;
    case 3: return 4;
    case 4: return 8;
    default: return s;
    }
}

TGlyphLayout LayOutGlyph(const TGlyphLayoutInput& in) {
    const int layout = in.Layout >= 0 && in.Layout <= 3 ? in.Layout : 0;
    const bool across = layout <= 1;  // the glyph beside the caption, not above or below it
    TGlyphLayout out;
    if (across) {
        out.GlyphY = (in.Height - in.GlyphHeight + 1) / 2;
        out.TextY = (in.Height - in.TextHeight + 1) / 2;
    } else {
        out.GlyphX = (in.Width - in.GlyphWidth + 1) / 2;
        out.TextX = (in.Width - in.TextWidth + 1) / 2;
    }
    int margin = in.Margin, spacing = in.Spacing;
    // A lone item needs no gap. This also turns an automatic spacing of -1 into 0, so an automatic
    // margin centres the item instead of leaving a third of the room before it.
    if (in.TextWidth == 0 || in.GlyphWidth == 0) spacing = 0;
    const int room = across ? in.Width : in.Height;
    const int glyph = across ? in.GlyphWidth : in.GlyphHeight;
    const int text = across ? in.TextWidth : in.TextHeight;
    if (margin == -1 || (in.Centred && !in.SpeedButton)) {
        if (spacing == -1) {
            // Equal thirds: room 100 with glyph 16 and text 24 leaves 60, so margin and gap are 20
            // each.
            margin = (room - (glyph + text)) / 3;
            spacing = margin;
        } else {
            margin = (room - (glyph + spacing + text)) / 2 + (in.SpeedButton ? 1 : 0);
        }
    } else if (spacing == -1) {
        spacing = ((room - (margin + glyph)) - text) / 2;
    }
    constexpr unsigned right = 0x2, centre = 0x1;  // DT_RIGHT, DT_CENTER
    switch (layout) {
    case 0:
        out.GlyphX = margin;
        out.TextX = out.GlyphX + in.GlyphWidth + spacing;
        break;
    case 1:
        out.GlyphX = in.Width - margin - in.GlyphWidth;
        out.TextX = out.GlyphX - spacing - in.TextWidth;
        out.Format = right;
        break;
    case 2:
        out.GlyphY = margin;
        out.TextY = out.GlyphY + in.GlyphHeight + spacing;
        out.Format = centre;
        break;
    default:
        out.GlyphY = in.Height - margin - in.GlyphHeight;
        out.TextY = out.GlyphY - spacing - in.TextHeight;
        out.Format = centre;
        break;
    }
    return out;
}

int GlyphLayoutOf(const char* name) {
    std::string lower;
    // A null name is read as empty and gives 0; the cast keeps tolower from getting a negative
    // value.
    for (const char* c = name; c && *c; ++c) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    if (lower == "blglyphright") return 1;
    if (lower == "blglyphtop") return 2;
    if (lower == "blglyphbottom") return 3;
    return 0;
}
