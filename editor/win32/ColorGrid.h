#pragma once
#include "framework/ui/CustomControl.h"

// Sixteen colour cells in four rows of four. A left click picks the foreground cell, a right click
// the background cell, each while enabled; the picked cells carry "FG" and "BG" ("FB" when one
// cell is both). An index outside 0-15 marks no cell.
class TColorGrid : public TCustomControl {
    TESS_CLASS(TColorGrid)
public:
    static constexpr int CellCount = 16;

    explicit TColorGrid(TComponent* owner);

    int ForegroundIndex() const { return FForegroundIndex; }
    void SetForegroundIndex(int value);
    int BackgroundIndex() const { return FBackgroundIndex; }
    void SetBackgroundIndex(int value);
    bool ForegroundEnabled() const { return FForegroundEnabled; }
    void SetForegroundEnabled(bool value);
    bool BackgroundEnabled() const { return FBackgroundEnabled; }
    void SetBackgroundEnabled(bool value);
    TNotifyEvent OnChange;

    // The colour of a cell: the sixteen standard colours, silver before gray.
    static TColor CellColor(int index);
    TRect CellRect(int index) const;
    // The cell under a client point, or -1.
    int CellAt(int x, int y) const;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void DrawMark(int index, const char* mark);

    int FForegroundIndex = 0;
    int FBackgroundIndex = 0;
    bool FForegroundEnabled = true;
    bool FBackgroundEnabled = true;
};

namespace TypeInfos {
inline constexpr TTypeInfo ColorGrid = ClassTypeInfo("TColorGrid", &TColorGrid::StaticClass);
}  // namespace TypeInfos

// Makes TColorGrid known to the readers of stored descriptions.
void RegisterColorGridClasses();
