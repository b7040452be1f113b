/*
 * Turns the framework's fonts, pens, brushes and colours into their GDI counterparts, mostly by
 * filling a GDI description and creating an object from it. Each call makes a new object, and pen
 * and brush colours pass through ColorRef.
 */
#include "framework/ui/GdiObjects.h"

#include <cstring>

#include "framework/ui/Bitmap.h"

HFONT CreateFontHandle(const TFont& font) {
    LOGFONTA log{};
    log.lfHeight = font.Height();
    const TFontStyles style = font.Style();
    log.lfWeight = style.Contains(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = style.Contains(TFontStyle::fsItalic);
    log.lfUnderline = style.Contains(TFontStyle::fsUnderline);
    log.lfStrikeOut = style.Contains(TFontStyle::fsStrikeOut);
    log.lfCharSet = font.Charset();
    log.lfOutPrecision = OUT_DEFAULT_PRECIS;
    log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    log.lfQuality = DEFAULT_QUALITY;
    switch (font.Pitch()) {
        case TFontPitch::fpVariable: log.lfPitchAndFamily = VARIABLE_PITCH; break;
        case TFontPitch::fpFixed: log.lfPitchAndFamily = FIXED_PITCH; break;
        default: log.lfPitchAndFamily = DEFAULT_PITCH; break;
    }
    // The structure starts zeroed and its last byte is never written, so a longer name is cut to
    // 31 characters and still ends in a null.
    std::strncpy(log.lfFaceName, font.Name().c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectA(&log);
}

HPEN CreatePenHandle(const TPen& pen) {
    // Indexed by the pen style's value, so the order must follow that enumeration.
    static constexpr int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
    return CreatePen(styles[static_cast<int>(pen.Style())], pen.Width(), ColorRef(pen.Color()));
}

HBRUSH CreateBrushHandle(const TBrush& brush) {
    // A pattern that is not empty takes precedence over both style and colour.
    if (TBitmap* pattern = brush.Bitmap(); pattern && !pattern->Empty()) return CreatePatternBrush(pattern->Handle());
    LOGBRUSH log{};
    log.lbColor = ColorRef(brush.Color());
    switch (brush.Style()) {
        case TBrushStyle::bsSolid: log.lbStyle = BS_SOLID; break;
        case TBrushStyle::bsClear: log.lbStyle = BS_HOLLOW; break;
        default:
            log.lbStyle = BS_HATCHED;
            // The hatched styles must stay consecutive and in GDI's order: bsHorizontal gives 0,
            // which is HS_HORIZONTAL.
            log.lbHatch = static_cast<int>(brush.Style()) - static_cast<int>(TBrushStyle::bsHorizontal);
            break;
    }
    return CreateBrushIndirect(&log);
}

HFONT FontHandleOf(const TFont& font, HFONT& cache) {
    // The old font goes first, so `cache` must be null or hold a font that is no longer selected
    // into a device context. Handles answered earlier for the same cache become invalid.
    if (cache) DeleteObject(cache);
    cache = CreateFontHandle(font);
    return cache;
}

COLORREF ColorRef(TColor color) {
    if (color == clNone || color == clDefault) return 0;
    // Leaves just the three colour bytes.
    return static_cast<COLORREF>(ColorToRGB(color)) & 0xFFFFFF;
}
