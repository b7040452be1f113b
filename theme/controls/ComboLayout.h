#pragma once
#include "theme/controls/LayoutRect.h"

// Where a themed combo box puts its button and which of the picture's four frames it shows
// (1 normal, 2 pressed, 3 disabled, 4 focused or hot).

struct TComboLook {
    bool Focused = false, Pressed = false, Hot = false, Disabled = false;
};
// The whole-picture and button-at-the-side styles: disabled wins over everything.
int ComboState(const TComboLook& look);
// The flat style: focus, pressed and hot win over disabled.
int ComboFlatState(const TComboLook& look);

// The button-at-the-side style on a combo r0 (at the origin) with scroll-bar width b: the inner
// area left out of the clip, the button and the glyph's room; `left` puts the button on the left.
struct TComboParts {
    TLayoutRect Inner, Button, Glyph;
};
TComboParts ComboSideParts(const TLayoutRect& r0, int b, bool left);

// The flat style: the strip of width s filled beside the ring, and the button fw wide (fh high
// when that is less than s) inside the ring.
struct TComboFlatParts {
    TLayoutRect Strip, Button;
};
TComboFlatParts ComboFlatParts(const TLayoutRect& r0, int fw, int fh, int s, bool left);
