/*
 * Chooses a print mode's page colours, then resolves each token against them, so TokenPaint
 * expects the colours PrintModeColors returned for the current mode.
 */
#include "editor/PrintModes.h"

#include "editor/fountains/FountainColor.h"

TPrintColors PrintModeColors(TStringsPrinterPrintMode mode, TColor bkColor, TColor fontColor, TColor headerColor) {
    using M = TStringsPrinterPrintMode;
    switch (mode) {
    case M::pmBW: return {};
    case M::pmThreeColor: return {bkColor, fontColor, headerColor, bkColor, false, false};
    case M::pmBWFontStyle: return {clWhite, clBlack, clBlack, clWhite, true, false};
    case M::pmColorToken: return {bkColor, fontColor, headerColor, bkColor, true, true};
    }
    return {};
}

TTokenPaint TokenPaint(const TPrintColors& colors, const TFountainColor* color, TFontStyles fontStyle) {
    // Without token styles the caller's font style stands, even if the token has a colour record.
    if (!color || !colors.TokenStyles) return {colors.Text, clNone, fontStyle};
    if (!colors.TokenColors) return {colors.Text, clNone, color->Style()};
    const TColor bk = color->BkColor() == clNone ? colors.Page : color->BkColor();
    const TColor text = color->Color() == clNone ? colors.Text : color->Color();
    // A background equal to the page's becomes clNone, so such tokens compare equal to ones with
    // no background of their own.
    return {text, bk == colors.Page ? clNone : bk, color->Style()};
}
