/*
 * Maps a combo box's state flags to a picture frame, and its rectangle to the areas to paint,
 * mirrored when the button is on the left.
 */
#include "theme/controls/ComboLayout.h"

int ComboState(const TComboLook& look) {
    int state = look.Focused ? 4 : 1;
    if (look.Pressed)
        state = 2;
    else if (look.Hot)
        state = 4;
    return look.Disabled ? 3 : state;
}

int ComboFlatState(const TComboLook& look) {
    int state = look.Disabled ? 3 : 1;
    // Focus is tested after disabled, so a disabled combo with focus gives 4 here but 3 in
    // ComboState.
    if (look.Focused) state = 4;
    if (look.Pressed)
        state = 2;
    else if (look.Hot)
        state = 4;
    return state;
}

TComboParts ComboSideParts(const TLayoutRect& r0, int b, bool left) {
    TComboParts parts;
    if (left) {
        parts.Inner = {r0.Left + b + 4, 2, r0.Right - 2, r0.Bottom - 2};
        parts.Button = {r0.Left, r0.Top, r0.Left + b + 2, r0.Bottom};
        parts.Glyph = {2, parts.Button.Top, b + 2, parts.Button.Bottom};
    } else {
        // For r0 of 100 by 22 and b = 17, the inner area ends at 79 and the button spans 81 to
        // 100, which leaves a gap of two pixels.
        parts.Inner = {2, 2, r0.Right - b - 4, r0.Bottom - 2};
        parts.Button = {r0.Right - b - 2, r0.Top, r0.Right, r0.Bottom};
        parts.Glyph = {parts.Button.Left, parts.Button.Top, r0.Right - 2, parts.Button.Bottom};
    }
    return parts;
}

TComboFlatParts ComboFlatParts(const TLayoutRect& r0, int fw, int fh, int s, bool left) {
    const TLayoutRect inside{r0.Left + 1, r0.Top + 1, r0.Right - 1, r0.Bottom - 1};
    TComboFlatParts parts{inside, inside};
    if (left) {
        parts.Strip.Right = inside.Left + s;
        parts.Button.Right = inside.Left + fw;
    } else {
        parts.Strip.Left = inside.Right - s;
        parts.Button.Left = inside.Right - fw;
    }
    if (fh < s) parts.Button.Bottom = parts.Button.Top + fh;
    return parts;
}
