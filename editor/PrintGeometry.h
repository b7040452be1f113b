#pragma once
#include <vector>

#include "editor/PrintSurface.h"

// What the page geometry is made from; every length in printer dots.
struct TPrintGeometryInput {
    int PageWidth = 0;
    int PageHeight = 0;
    TPageRect Strips;  // the unprintable strips: the width of each side
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
    int MarginLine = 0;
    int ColumnSpace = 0;
    int ColumnCount = 1;
    int LineHeight = 0;
    int CharWidth = 0;
    bool Header = false;
    bool Footer = false;
    bool LineNumber = false;
    int LineCount = 0;
    bool ExtraFontStyle = false;
};

// The rectangles of a page: the body inside the margins (counted from the paper's edge and kept
// on the printable page), the header and footer strips, and per column its number strip and
// text. Rows wrap to Wrap's width.
struct TPrintGeometry {
    TPageRect Body;
    TPageRect Header;
    TPageRect Footer;
    std::vector<TPageRect> Numbers;
    std::vector<TPageRect> Columns;
    TPageRect Wrap;
    int LineHeight = 0;
    int RowGap = 0;
};

TPrintGeometry PageGeometry(const TPrintGeometryInput& in);
