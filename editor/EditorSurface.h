#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "editor/EditorView.h"
#include "framework/core/Color.h"
#include "framework/core/GraphicsObjects.h"

// How a text output looks: its colour, its background (clNone: the glyph cells are not filled, so
// what lies behind shows through) and the style added to the control's font.
struct TEditorTextStyle {
    TColor Color = clBlack;
    TColor BkColor = clNone;
    TFontStyles Style;
    bool operator==(const TEditorTextStyle&) const = default;
};

// How a bitmap copy combines with what is already there.
enum class TEditorRop : std::uint8_t { Copy, And, Or };

// The row-mark images: the control's own lists and the program's default ones.
enum class TEditorImageList : std::uint8_t { ImageDigits, ImageMarks, DefaultDigits, DefaultMarks };

class TEditorBitmap;

// What the editor draws with: a device context on Windows, a recorder in the tests. Colours are
// never clNone except where said; the font is the control's, with the style of each call.
class TEditorSurface {
public:
    virtual ~TEditorSurface() = default;
    // One text output at (x, y), clipped to `clip`, each byte advancing by its entry of
    // `advances` (as long as the text at least); `opaque` fills `clip` with the background first.
    virtual void WriteText(int x, int y, const TEditorRect& clip, bool opaque, std::string_view text,
                         std::span<const int> advances, const TEditorTextStyle& style) = 0;
    virtual void FillRect(const TEditorRect& rect, TColor color) = 0;
    // Connected one-pixel solid lines through the points; the last point is not drawn.
    virtual void PolyLine(std::span<const TEditorPoint> points, TColor color) = 0;
    // A one-pixel line from x1 to x2 inclusive at y, pixels alternating the dot colour (at x1,
    // x1 + 2, …) and the gap colour.
    virtual void DotLine(int x1, int y, int x2, TColor dotColor, TColor gapColor) = 0;
    // Copies the bitmap's area at (sx, sy) to `dest`, combined by `rop`. A one-bit bitmap copies
    // its 1 bits as white and its 0 bits as black.
    virtual void CopyBitmap(const TEditorRect& dest, const TEditorBitmap& source, int sx, int sy, TEditorRop rop) = 0;
    // Turns every pixel of the rectangle into its inverse.
    virtual void InvertRect(const TEditorRect& rect) = 0;
    // Draws image `index` of a row-mark list transparently with its top left at (x, y).
    virtual void DrawImage(TEditorImageList list, int index, int x, int y) = 0;
};

// A bitmap the editor builds its margins in, and draws into through its own surface.
class TEditorBitmap {
public:
    virtual ~TEditorBitmap() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual TEditorSurface& Surface() = 0;
};

// What the editor's drawing needs of its window besides the measures of TEditorView: the
// control's colours and font style, a surface on the client area for drawing outside a paint
// request, bitmaps, and how many images the row-mark lists hold.
class TEditorDrawingHost {
public:
    virtual ~TEditorDrawingHost() = default;
    // The control's Color, its font's colour and style.
    virtual TColor ControlColor() const = 0;
    virtual TColor FontColor() const = 0;
    virtual TFontStyles FontStyle() const = 0;
    // A surface on the client area, valid until it is freed; null without a window.
    virtual std::unique_ptr<TEditorSurface> ClientSurface() = 0;
    // A bitmap in the screen's colours.
    virtual std::unique_ptr<TEditorBitmap> CreateBitmap(int width, int height) = 0;
    // A one-bit bitmap from rows of bits (most significant bit leftmost), each row padded to
    // 16-bit words.
    virtual std::unique_ptr<TEditorBitmap> CreateMaskBitmap(int width, int height, std::span<const std::uint8_t> bits) = 0;
    // The images a list holds; -1 when the control has no such list assigned.
    virtual int ImageCount(TEditorImageList list) const = 0;
};
