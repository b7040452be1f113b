/*
 * Holds the rules for a caption's buttons and text as plain calculations on the structures passed
 * in. Two visibility codes and the button's action decide whether a button shows and is enabled.
 * Visible buttons are then placed by their alignment, which also yields the left edge that the
 * caption text of a popup window must stop before. The text rectangle is worked out separately, so
 * a caller places the buttons first and passes that edge on.
 */
#include "theme/forms/CaptionLayout.h"

#include <algorithm>

namespace {

// The first visibility code; custom codes ask the window.
bool FirstCode(int code, int action, const TCaptionWindow& w, const TAskVisibility& ask) {
    using enum TSkinFormIcon;
    const bool minOrMax = w.Icons.Contains(sbiMin) || w.Icons.Contains(sbiMax);
    switch (code) {
    case 0: return true;
    case 1: return w.Maximized;
    case 2: return !w.Maximized;
    case 3: return w.Active;
    case 4: return !w.Active;
    case 6:
    // The first code also asks for the system icon here; SecondCode does not.
    case 8: return minOrMax && w.Icons.Contains(sbisystem);
    case 7: return !w.Icons.Contains(sbiMax);
    case 9: return !w.Icons.Contains(sbiMin);
    case 100: return w.MDIChildMaximizedInMenuBar;
    case 200: return !w.IsMessageBox && w.BorderStyle == TSkinFormBorder::sbsDialog;
    default:
        if (code >= 201 && code <= 999) return true;
        // Without a callback a custom code hides the button.
        if (code >= 1000 && code <= 2000) return ask && ask(code, action) > 0;
        return false;
    }
}

// The second code; 100 repeats the first.
bool SecondCode(int code, bool first, const TCaptionWindow& w) {
    using enum TSkinFormIcon;
    switch (code) {
    case 0: return true;
    case 1: return w.Maximized;
    case 2: return !w.Maximized;
    case 3: return w.Active;
    case 4: return !w.Active;
    case 6:
    case 8: return w.Icons.Contains(sbiMin) || w.Icons.Contains(sbiMax);
    case 7: return !w.Icons.Contains(sbiMax);
    case 9: return !w.Icons.Contains(sbiMin);
    case 100: return first;
    case 200: return !w.IsMessageBox && w.BorderStyle == TSkinFormBorder::sbsDialog;
    // Custom codes simply pass here; the window is asked only for the first code.
    default: return code >= 201 && code <= 2000;
    }
}

}  // namespace

TCaptionButtonShow SysBtnVisible(const TSkinSysButtonExtras& button, const TCaptionWindow& window,
                                 const TAskVisibility& ask) {
    using enum TSkinFormIcon;
    const bool first = FirstCode(button.Visibility, button.Action, window, ask);
    // Both codes must agree; the action below can then hide or disable the button, but never show
    // it again.
    TCaptionButtonShow show{first && SecondCode(button.Visibility1, first, window), true};
    const bool system = window.Icons.Contains(sbisystem);
    switch (button.Action) {
    case 0:
        if (!system) show.Visible = false;
        break;
    // Without its icon the button is disabled but may still show.
    case 1: show.Enabled = window.Icons.Contains(sbiMax) && system; break;
    case 2: show.Enabled = window.Icons.Contains(sbiMin) && system; break;
    case 3:
    case 11:
    case 12:
        if (window.BorderStyle == TSkinFormBorder::sbsDialog) show.Visible = false;
        break;
    default: break;
    }
    return show;
}

int SetSysbtnRect(std::vector<TCaptionButtonPlace>& buttons, const TCaptionFrame& frame) {
    int rightmostLeft = 0;
    for (TCaptionButtonPlace& place : buttons) {
        // A skipped button keeps the rectangle it came with.
        if (!place.Visible || place.CellWidth <= 0 || place.CellHeight <= 0) continue;
        const TSkinSysButtonExtras& b = place.Button;
        const bool icon = IsIconAction(b.Action);
        const int w = icon ? frame.IconSize : place.CellWidth;
        const int h = icon ? frame.IconSize : place.CellHeight;
        int x = 0, y = 0;
        switch (b.Align) {
        case 0: x = b.Xcoord, y = b.Ycoord; break;
        case 1:
            // Xcoord runs from the window's right edge to the button's left edge, so the width is
            // not subtracted: 400 wide with Xcoord 30 gives x = 370.
            x = frame.Width - b.Xcoord, y = b.Ycoord;
            if (x > 0) rightmostLeft = std::max(rightmostLeft, x);
            break;
        case 2:
        case 8: x = frame.CaptionRect.Left - w - b.Xcoord, y = b.Ycoord; break;
        case 3:
        case 9: x = b.Xcoord + frame.CaptionRect.Right, y = b.Ycoord; break;
        case 100:
            x = frame.Width - b.Xcoord - frame.FrameRight - frame.MenuBarLeftWidth;
            // Centres the button in the menu bar's height: a bar 20 high and a button 16 high
            // leave 2 above it.
            y = frame.FrameTop + (frame.MenuBarHeight - h) / 2;
            break;
        default: break;
        }
        place.Rect = {x, y, x + w, y + h};
    }
    return rightmostLeft;
}

TFrameRect CaptionTextRect(const TFrameRect& r, int textWidth, int textHeight, const TCaptionTextStyle& style) {
    // Measured from r's top-left, widened by the background's two margins.
    const int left = r.Left;
    const int right = r.Left + textWidth + style.TXTBackleft + style.TXTBackRight;
    int dx = 0;
    // Right to left overrides the alignment. For centring, take r from 10 to 210, text 80 wide and
    // margins of 5: left is 10, right is 100 and dx is 55, giving 65 to 155.
    if (style.RightToLeft)
        dx = r.Right + left - r.Left - style.TextRightClip - right;
    else if (style.TextAlignment == 0)
        dx = style.TextShift;
    else if (style.TextAlignment == 1)
        dx = (r.Right + left - r.Left - right) / 2;
    else if (style.TextAlignment == 2)
        dx = r.Right + left - r.Left - style.TextRightClip - right;
    // Each half is rounded on its own: height 20, text 14 and shift 2 give 3 + 1 = 4.
    const int dy = (r.Height() - textHeight) / 2 + style.TextShiftVert / 2;
    TFrameRect text{left + dx, r.Top + dy, right + dx, r.Top + dy + textHeight};
    if (style.Popup) {
        // A value of 5 or less, such as 0 for no right-aligned button, leaves the text uncut.
        if (style.RightmostButtonLeft > 5 && style.RightmostButtonLeft - 5 < text.Right)
            text.Right = style.RightmostButtonLeft - 5;
    } else {
        text.Right = std::min(text.Right, r.Right - style.TextRightClip);
    }
    // Only the left edge moves, so the rectangle becomes 16 wider.
    if (style.DialogBorder && style.TextAlignment == 0) text.Left -= 16;
    return text;
}
