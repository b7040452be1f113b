#pragma once
#include <functional>
#include <vector>

#include "theme/data/SkinDescription.h"
#include "theme/forms/FrameLayout.h"

// Where a themed caption's buttons and text go and which buttons show, free of any window.

// What decides a caption button's visibility: the window's state and kind.
struct TCaptionWindow {
    TSkinFormIcons Icons;
    TSkinFormBorder BorderStyle = TSkinFormBorder::sbsSizeable;
    bool Maximized = false;
    bool Active = true;
    bool IsMessageBox = false;
    // An MDI child of this frame is maximised and the frame has a painted menu bar.
    bool MDIChildMaximizedInMenuBar = false;
};

// The window's answer to a custom visibility code (1000 to 2000) of a button of `action`; a
// positive answer shows the button.
using TAskVisibility = std::function<int(int code, int action)>;

struct TCaptionButtonShow {
    bool Visible = false;
    bool Enabled = true;
    bool operator==(const TCaptionButtonShow&) const = default;
};

// Both visibility codes combined, then the rules of the button's action.
TCaptionButtonShow SysBtnVisible(const TSkinSysButtonExtras& button, const TCaptionWindow& window,
                                 const TAskVisibility& ask);

// Whether a button of this action shows the window's icon.
inline bool IsIconAction(int action) { return action == 3 || action == 11; }

// What the placement of the buttons reads of the window and the theme.
struct TCaptionFrame {
    int Width = 0;  // the window's
    int FrameTop = 0, FrameRight = 0, MenuBarHeight = 0;
    int MenuBarLeftWidth = 0;  // of the theme's menu-bar picture, 0 without one
    int IconSize = 16;         // the small-icon width
    TFrameRect CaptionRect;    // where the caption text went
};

// One button to place: its description, its picture's cell size (0 × 0 without a picture) and
// whether it shows.
struct TCaptionButtonPlace {
    TSkinSysButtonExtras Button;
    int CellWidth = 0, CellHeight = 0;
    bool Visible = false;
    TFrameRect Rect;  // the result, in window coordinates
};

// Places every visible button with a picture by its `Align`; answers the largest left edge of
// the right-aligned buttons (0 when there is none). A button showing the window's icon is one
// icon-sized cell, whatever its picture.
int SetSysbtnRect(std::vector<TCaptionButtonPlace>& buttons, const TCaptionFrame& frame);

// What the caption text's placement reads of the theme's title object and the window.
struct TCaptionTextStyle {
    int TextShift = 0, TextShiftVert = 0, TextRightClip = 0;
    int TextAlignment = 0;  // 0 left, 1 centred, 2 right
    int TXTBackleft = 0, TXTBackRight = 0;
    bool RightToLeft = false;
    bool Popup = false;         // WS_POPUP: the text stops before the buttons
    bool DialogBorder = false;  // sbsDialog
    int RightmostButtonLeft = 0;
};

// Where the caption text of textWidth × textHeight goes inside the caption rectangle `r`: the
// rectangle its background covers (the text itself lies TXTBackleft and TXTBackRight inside).
TFrameRect CaptionTextRect(const TFrameRect& r, int textWidth, int textHeight, const TCaptionTextStyle& style);
