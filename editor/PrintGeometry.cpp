/*
 * Lays out a page from the outside in: margins give the body, header and footer bands are taken
 * off its top and bottom, and the height left between them is shared by the columns.
 */
#include "editor/PrintGeometry.h"

#include <algorithm>
#include <string>

TPrintGeometry PageGeometry(const TPrintGeometryInput& in) {
    TPrintGeometry g;
    g.LineHeight = in.LineHeight;
    g.RowGap = in.MarginLine;
    // A margin of 100 over an unprintable strip of 30 starts the body at dot 70; a margin smaller
    // than the strip is clamped to 0.
    g.Body = {std::max(0, in.MarginLeft - in.Strips.Left), std::max(0, in.MarginTop - in.Strips.Top),
              std::min(in.PageWidth, in.PageWidth + in.Strips.Right - in.MarginRight),
              std::min(in.PageHeight, in.PageHeight + in.Strips.Bottom - in.MarginBottom)};
    const int band = (3 * in.LineHeight) / 2;
    g.Header = {g.Body.Left, g.Body.Top, g.Body.Right, g.Body.Top + (in.Header ? band : 0)};
    g.Footer = {g.Body.Left, g.Body.Bottom - (in.Footer ? band : 0), g.Body.Right, g.Body.Bottom};

    const int columns = std::clamp(in.ColumnCount, 1, 3);
    const int digits = static_cast<int>(std::to_string(std::max(in.LineCount, 0)).size());
    const int strip = in.LineNumber ? (digits + 2) * in.CharWidth : 0;
    // Body 1000, strip 50, space 20 and two columns give (1000 - 50 - 70) / 2 = 440; the second
    // column starts at 510 and ends at 1000.
    const int text = (g.Body.Width() - strip - (in.ColumnSpace + strip) * (columns - 1)) / columns;
    for (int k = 0; k < columns; ++k) {
        const int left = g.Body.Left + k * (strip + text + in.ColumnSpace);
        g.Numbers.push_back({left, g.Header.Bottom, left + strip, g.Footer.Top});
        g.Columns.push_back({left + strip, g.Header.Bottom, left + strip + text, g.Footer.Top});
    }
    g.Wrap = g.Columns.front();
    if (in.ExtraFontStyle) g.Wrap.Right -= in.CharWidth;
    return g;
}
