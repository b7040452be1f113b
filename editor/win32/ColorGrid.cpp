/*
 * Draws a colour palette and lets the mouse choose a foreground and a background cell. A click is
 * turned into a cell number by CellAt and passed to a setter, which stores it, asks for a repaint
 * and raises OnChange. Paint then draws the cells and puts the marks on top. CellRect and CellAt
 * use the same integer cell size, so they must be changed together.
 */
#include "editor/win32/ColorGrid.h"

#include "framework/core/Properties.h"
#include "framework/ui/Canvas.h"

namespace {

// Also serves as the number of rows, since 16 cells in 4 columns make 4 rows.
constexpr int Columns = 4;

constexpr TColor GridColors[TColorGrid::CellCount] = {
    clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite,
};

bool IsCell(int index) { return index >= 0 && index < TColorGrid::CellCount; }

// White marks stand out on the dark cells, black ones on the light cells.
TColor MarkColor(TColor cell) {
    // The lowest byte of the colour is red, then green, then blue.
    const int r = cell & 0xFF, g = (cell >> 8) & 0xFF, b = (cell >> 16) & 0xFF;
    // Brightness weighted 3 : 6 : 1 against half of the full range. Pure red gives 255 * 3 = 765,
    // below 1280, and gets a white mark; pure lime gives 1530 and gets a black one.
    return r * 3 + g * 6 + b < 128 * 10 ? clWhite : clBlack;
}

}  // namespace

const TClassInfo& TColorGrid::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TColorGrid::BackgroundEnabled, &TColorGrid::SetBackgroundEnabled>("BackgroundEnabled",
                                                                                  TypeInfos::Boolean, 1),
        Property<&TColorGrid::BackgroundIndex, &TColorGrid::SetBackgroundIndex>("BackgroundIndex", TypeInfos::Integer, 0),
        Property<&TColorGrid::ForegroundEnabled, &TColorGrid::SetForegroundEnabled>("ForegroundEnabled",
                                                                                  TypeInfos::Boolean, 1),
        Property<&TColorGrid::ForegroundIndex, &TColorGrid::SetForegroundIndex>("ForegroundIndex", TypeInfos::Integer, 0),
        Property<&TColorGrid::OnChange, &TColorGrid::OnChange>("OnChange", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TColorGrid>("TColorGrid", &TCustomControl::StaticClass(), props);
    return info;
}

TColorGrid::TColorGrid(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 100, 100); }

TColor TColorGrid::CellColor(int index) { return IsCell(index) ? GridColors[index] : clNone; }

// Any number is stored, even one outside the grid, which then marks no cell. Returning early on an
// equal value avoids a needless repaint and event.
void TColorGrid::SetForegroundIndex(int value) {
    if (value == FForegroundIndex) return;
    FForegroundIndex = value;
    Invalidate();
    OnChange(this);
}

void TColorGrid::SetBackgroundIndex(int value) {
    if (value == FBackgroundIndex) return;
    FBackgroundIndex = value;
    Invalidate();
    OnChange(this);
}

// Repaints because the mark appears or vanishes, but raises no OnChange: the chosen index stays as
// it was.
void TColorGrid::SetForegroundEnabled(bool value) {
    if (value == FForegroundEnabled) return;
    FForegroundEnabled = value;
    Invalidate();
}

void TColorGrid::SetBackgroundEnabled(bool value) {
    if (value == FBackgroundEnabled) return;
    FBackgroundEnabled = value;
    Invalidate();
}

TRect TColorGrid::CellRect(int index) const {
    // The division drops the remainder. A client width of 102 gives cells of 25, and the last two
    // pixels belong to no cell.
    const int width = ClientWidth() / Columns, height = ClientHeight() / Columns;
    const int left = index % Columns * width, top = index / Columns * height;
    return {left, top, left + width, top + height};
}

int TColorGrid::CellAt(int x, int y) const {
    const int width = ClientWidth() / Columns, height = ClientHeight() / Columns;
    // Rejects a grid too small for cells before the division below, and negative points too, since
    // -1 / 25 is 0 and would hit the first cell.
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width * Columns || y >= height * Columns) return -1;
    // With cells of 25 by 25 the point 60, 30 is in row 1, column 2: 1 * 4 + 2 = 6.
    return y / height * Columns + x / width;
}

void TColorGrid::Paint() {
    TCanvas* canvas = Canvas();
    for (int i = 0; i < CellCount; ++i) {
        canvas->Brush()->SetColor(GridColors[i]);
        canvas->Pen()->SetColor(clBtnShadow);
        canvas->Rectangle(CellRect(i));
    }
    const bool fg = FForegroundEnabled && IsCell(FForegroundIndex);
    const bool bg = FBackgroundEnabled && IsCell(FBackgroundIndex);
    // One shared mark, as two drawn on the same cell would overlap.
    if (fg && bg && FForegroundIndex == FBackgroundIndex) {
        DrawMark(FForegroundIndex, "FB");
        return;
    }
    if (fg) DrawMark(FForegroundIndex, "FG");
    if (bg) DrawMark(FBackgroundIndex, "BG");
}

// Uses the index on the colour table unchecked, so callers must pass a valid cell, as Paint does.
void TColorGrid::DrawMark(int index, const char* mark) {
    TCanvas* canvas = Canvas();
    const TRect cell = CellRect(index);
    // A clear brush keeps the cell colour visible behind the letters. It is set back to solid at
    // the end, because the next Paint only sets the brush colour before filling cells.
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    canvas->Font()->SetColor(MarkColor(GridColors[index]));
    const TPoint size = canvas->TextExtent(mark);
    canvas->TextOut(cell.Left + (cell.Width() - size.X) / 2, cell.Top + (cell.Height() - size.Y) / 2, mark);
    canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void TColorGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const int cell = CellAt(x, y);
    if (cell >= 0 && button == TMouseButton::mbLeft && FForegroundEnabled) SetForegroundIndex(cell);
    if (cell >= 0 && button == TMouseButton::mbRight && FBackgroundEnabled) SetBackgroundIndex(cell);
    // The inherited handling runs for every click, whether or not it chose a cell.
    TCustomControl::MouseDown(button, shift, x, y);
}

void RegisterColorGridClasses() { RegisterClasses({&TColorGrid::StaticClass()}); }
