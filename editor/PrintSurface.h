#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Color.h"
#include "framework/core/GraphicsObjects.h"

// A rectangle of a page, in printer dots.
struct TPageRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TPageRect&) const = default;
};

enum class TPrintTextAlign { Left, Center, Right };

// Measuring and drawing of page layout: a device canvas on Windows, a fixed-advance stand-in in
// the portable tests. Colours are never clNone, except a background of clNone, which leaves the
// page showing through.
class TPrintSurface {
public:
    virtual ~TPrintSurface() = default;
    // The font of the following measures and drawing (already scaled to the page's dots).
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetFontStyle(TFontStyles style) = 0;
    // The text height plus the external leading.
    virtual int LineHeight() = 0;
    virtual int AverageCharWidth() = 0;
    // The width of one row of text; negative when the device's measure overflows.
    virtual int TextWidth(std::string_view text) = 0;
    virtual void FillRect(const TPageRect& rect, TColor color) = 0;
    // Text whose cell starts at (x, y), clipped to `clip`.
    virtual void TextRect(const TPageRect& clip, int x, int y, std::string_view text, TColor color, TColor bkColor) = 0;
    // One line in `rect`, aligned, with no prefix processing.
    virtual void AlignText(const TPageRect& rect, std::string_view text, TPrintTextAlign align, TColor color,
                          TColor bkColor) = 0;
};

// The pages a layout draws into (metafiles on Windows), and a surface to measure on.
class TPrintPages {
public:
    virtual ~TPrintPages() = default;
    virtual int Count() const = 0;
    // A surface of the page size that records nothing, to measure on.
    virtual TPrintSurface& Measurer(int width, int height) = 0;
    // Ends the page being drawn and starts another; its surface lives until the next call or End.
    virtual TPrintSurface& NewPage(int width, int height) = 0;
    // Ends the last page.
    virtual void End() = 0;
    // Frees every page.
    virtual void Clear() = 0;
};

// The progress window of a layout.
class TLayoutProgress {
public:
    virtual ~TLayoutProgress() = default;
    // Shows the caption and position / maximum (0 maximum as done) and lets pending input run.
    virtual void Progress(const std::string& caption, int maximum, int position) = 0;
    virtual bool Cancelled() const = 0;
};
