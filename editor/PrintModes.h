#pragma once
#include "editor/StringsPrinterTypes.h"
#include "framework/core/Color.h"
#include "framework/core/GraphicsObjects.h"

class TFountainColor;

// The colours a print mode gives the page, its text and its header, footer and line numbers,
// and what it takes from the fountain's tokens.
struct TPrintColors {
    TColor Page = clWhite;
    TColor Text = clBlack;
    TColor Header = clBlack;
    TColor HeaderBk = clWhite;
    bool TokenStyles = false;
    bool TokenColors = false;
};

TPrintColors PrintModeColors(TStringsPrinterPrintMode mode, TColor bkColor, TColor fontColor, TColor headerColor);

// How one token is drawn; a background of clNone leaves the page showing through.
struct TTokenPaint {
    TColor Text = clBlack;
    TColor Bk = clNone;
    TFontStyles Style;
    bool operator==(const TTokenPaint&) const = default;
};

// `color` is the token's colour record, or null for a token without one.
TTokenPaint TokenPaint(const TPrintColors& colors, const TFountainColor* color, TFontStyles fontStyle);
