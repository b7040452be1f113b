// The marks at the end of a row (end of text, line break, wrap, a row cut at the last cell) and
// the underline of the caret row.
#include <algorithm>
#include <array>

#include "editor/EditorDrawing.h"
#include "editor/EditorMarks.h"

namespace {

constexpr std::string_view EofText = "[EOF]";

}  // namespace

void TEditorCore::DrawEof(int x, int y) {
    if (!Showing()) return;
    // Each CaretBeginUpdate needs its CaretEndUpdate, so the catch block makes the call before
    // passing the exception on.
    CaretBeginUpdate();
    try {
        DrawOnClient([&](TEditorSurface&) {
            // Clips the mark to the text area, so it never runs over the bars or the ruler. Six
            // columns leave one to spare for the five characters: from x 100 with 8-pixel columns
            // the box ends at 148 at most.
            const TEditorRect box{std::max(x, LeftMargin()), std::max(y, TopMargin()),
                                  std::min(x + 6 * FColWidth, Width()), std::min(y + FFontHeight, Height())};
            // Leaves only the lambda; the caret update is still ended below.
            if (box.Left >= box.Right || box.Top >= box.Bottom) return;
            const TColor color = ColorOr(FMarks->EofMark()->Color(), FontColor());
            // The text starts at x, not at the box's left side, so a mark partly scrolled out is
            // cut off and not shifted.
            DrawTextRect(box, x, true, EofText, y, {color, ControlColor(), PaintColors().FontStyle});
        });
    } catch (...) {
        CaretEndUpdate();
        throw;
    }
    CaretEndUpdate();
}

namespace {

// A downward arrow: a stem in the middle of the cell, two barbs at its foot.
void DrawArrowDown(TEditorSurface& surface, int x, int y, int colWidth, int fontHeight, TColor color) {
    // A font height of 16 gives d = 2 and f = 3. In an 8-pixel cell at 0, 0 the stem runs at x 4
    // from y 4 to 12, and the barbs start 3 pixels out and up from its foot. The minimums keep the
    // arrow visible in tiny fonts.
    const int d = std::max(1, fontHeight / 8), f = std::max(d, 3);
    const int sx = x + colWidth / 2, bottom = y + fontHeight - 2 * d;
    const std::array<TEditorPoint, 2> stem{{{sx, y + 2 * d}, {sx, bottom}}};
    const std::array<TEditorPoint, 3> barbs{{{sx - f, bottom - f}, {sx, bottom}, {sx + f + 1, bottom - f - 1}}};
    surface.PolyLine(stem, color);
    surface.PolyLine(barbs, color);
}

// An arrow head pointing left (wrap) or right (hide) in the cell after x.
void DrawArrowHead(TEditorSurface& surface, int x, int y, int colWidth, int fontHeight, bool left, TColor color) {
    // With 8-pixel columns e is 24 / 5 = 4. Both heads reach the cell's right side, but the left
    // one has its point at x + 4 and opens towards tip, while the right one has its point at tip
    // itself.
    const int e = std::max(2, colWidth * 3 / 5), m = y + fontHeight / 2;
    const int tip = x + colWidth;
    const std::array<TEditorPoint, 3> head =
        left ? std::array<TEditorPoint, 3>{{{tip, m - e}, {tip - e, m}, {tip + 1, m + e + 1}}}
             : std::array<TEditorPoint, 3>{{{tip - e, m - e}, {tip, m}, {tip - e - 1, m + e + 1}}};
    surface.PolyLine(head, color);
}

}  // namespace

void TEditorCore::DrawMark(int x, int y, TEditorMarkShape shape, TColor color) {
    // A mark whose cell begins left of the text area is dropped whole, which keeps it off the
    // bars. Visible() is not consulted here, so a call draws the mark even when it is switched
    // off.
    if (x < LeftMargin() || !Showing()) return;
    DrawOnClient([&](TEditorSurface& surface) {
        if (shape == TEditorMarkShape::LineBreak) DrawArrowDown(surface, x, y, FColWidth, FFontHeight, color);
        else DrawArrowHead(surface, x, y, FColWidth, FFontHeight, shape == TEditorMarkShape::Wrap, color);
    });
}

void TEditorCore::DrawRetMark(int x, int y) {
    DrawMark(x, y, TEditorMarkShape::LineBreak, ColorOr(FMarks->RetMark()->Color(), FontColor()));
}

// On selected text the mark takes the selection's text colour and ignores its own.
void TEditorCore::DrawRetMarkSelected(int x, int y) { DrawMark(x, y, TEditorMarkShape::LineBreak, PaintColors().SelectFg); }

void TEditorCore::DrawWrapMark(int x, int y) {
    DrawMark(x, y, TEditorMarkShape::Wrap, ColorOr(FMarks->WrapMark()->Color(), FontColor()));
}

void TEditorCore::DrawWrapMarkSelected(int x, int y) { DrawMark(x, y, TEditorMarkShape::Wrap, PaintColors().SelectFg); }

void TEditorCore::DrawHideMark(int x, int y) {
    DrawMark(x, y, TEditorMarkShape::Hide, ColorOr(FMarks->HideMark()->Color(), FontColor()));
}

void TEditorCore::DrawHideMarkSelected(int x, int y) { DrawMark(x, y, TEditorMarkShape::Hide, PaintColors().SelectFg); }

// The line lies just below the row's characters: with a top margin of 20, rows of 18 and a font of
// 16, the third row below the top one gives 20 + 54 + 16 = 90. A row scrolled out above or below
// gives -1, which both callers take as nothing to draw.
int TEditorCore::UnderlinePos(int row) const {
    const int y = TopMargin() + (row - FTopRow) * FRowHeight + FFontHeight;
    return y <= TopMargin() || y >= Height() ? -1 : y;
}

namespace {

void UnderlineAt(TEditorSurface& surface, int left, int right, int y, TColor color) {
    const std::array<TEditorPoint, 2> line{{{left, y}, {right, y}}};
    surface.PolyLine(line, color);
}

}  // namespace

void TEditorCore::DrawUnderline(int row) {
    const int y = UnderlinePos(row);
    if (y < 0 || !Showing()) return;
    const TColor color = ColorOr(FMarks->Underline()->Color(), FontColor());
    CaretBeginUpdate();
    DrawOnClient([&](TEditorSurface& surface) { UnderlineAt(surface, LeftMargin(), Width(), y, color); });
    CaretEndUpdate();
}

// Erases by drawing the same line in the background colour. The position is worked out anew from
// FTopRow and the row height, so this has to happen before either changes, or the old line is
// missed.
void TEditorCore::HideUnderline(int row) {
    const int y = UnderlinePos(row);
    if (y < 0 || !Showing()) return;
    const TColor color = ControlColor();
    CaretBeginUpdate();
    DrawOnClient([&](TEditorSurface& surface) { UnderlineAt(surface, LeftMargin(), Width(), y, color); });
    CaretEndUpdate();
}
