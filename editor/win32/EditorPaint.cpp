// Painting of the text rows on the character grid: every cell one column wide whatever the
// glyph, the selection shown inverted. Colouring and the margins' bands come with the drawing of
// tokens.
#include <algorithm>
#include <vector>

#include "editor/EditorScreenStrings.h"
#include "editor/win32/Editor.h"
#include "framework/core/Color.h"
#include "framework/ui/GdiObjects.h"

namespace {

constexpr int GridColumns = 1000;

}  // namespace

void TEditor::Paint() {
    TCanvas* canvas = Canvas();
    const TRect clip = canvas->ClipRect();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(clip);
    if (RowHeight() <= 0 || ColWidth() <= 0) return;
    HDC dc = canvas->Handle();
    HFONT font = CreateFontHandle(*Font());
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
    SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(Color())));
    const std::vector<INT> advances(GridColumns + 1, ColWidth());
    const int x0 = LeftMargin() - HorizontalOffset();
    const int first = TopRow() + std::max(0, (clip.Top - TopMargin()) / RowHeight());
    const int last = std::min(ListCount() - 1, TopRow() + (clip.Bottom - TopMargin()) / RowHeight());
    for (int row = first; row <= last; ++row) {
        std::string text = ExpandListStr(row);
        if (text.size() > GridColumns) text.resize(GridColumns + 1);
        const int top = RowTop(row);
        const RECT band{LeftMargin(), top, Width(), top + FontHeight()};
        ExtTextOutA(dc, x0, top, ETO_CLIPPED | ETO_OPAQUE, &band, text.data(), static_cast<UINT>(text.size()),
                    advances.data());
        TEditorRect drawn{band.left, band.top, band.right, band.bottom};
        DoDrawLine(drawn, x0, top, text, row, false);
        if (!SelectedDraw() || row < SelDraw().StartRow || row > SelDraw().EndRow) continue;
        const bool box = SelectionMode() == smBox;
        const int left = box || row == SelDraw().StartRow ? SelDraw().StartCol : 0;
        const int right = box || row == SelDraw().EndRow ? SelDraw().EndCol : static_cast<int>(text.size()) + 1;
        RECT selected{std::max(LeftMargin(), x0 + left * ColWidth()), top, x0 + right * ColWidth(), top + FontHeight()};
        if (selected.right <= selected.left) continue;
        InvertRect(dc, &selected);
        TEditorRect piece{selected.left, selected.top, selected.right, selected.bottom};
        DoDrawLine(piece, x0, top, text, row, true);
    }
    SelectObject(dc, oldFont);
    DeleteObject(font);
}
