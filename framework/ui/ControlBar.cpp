/*
 * Lays child controls out in rows of bands, paints the bands and lets the mouse drag them.
 * Positions live in the controls' own bounds: BandRect derives a band from them, and StickControls
 * sorts them into rows and writes them back. A left press on a grabber sets FDragging, mouse moves
 * then shift that control freely, and the release clears it and lays the bar out again before
 * OnBandMove is called. FSticking keeps the layout from running inside itself or during a batch of
 * moves.
 */
#include "framework/ui/ControlBar.h"

#include <algorithm>
#include <map>
#include <vector>

#include "framework/core/Properties.h"
#include "framework/ui/Frame3D.h"

namespace {
constexpr int GrabberWidth = 9;
constexpr int BandMargin = 2;  // around the control, inside the band's frame
constexpr const char* BandPaintOptionNames[] = {"bpoGrabber", "bpoFrame"};
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo BandPaintOption = EnumTypeInfo("TBandPaintOption", BandPaintOptionNames);
constexpr TParamInfo BandMoveEventParams[] = {
    {0, "Sender", "TObject"}, {0, "Control", "TControl"}, {pfVar, "ARect", "TRect"}};
constexpr TTypeInfo BandMoveEvent = MethodTypeInfo<TBandMoveEvent>("TBandMoveEvent", BandMoveEventParams);
}  // namespace TypeInfos

const TClassInfo& TCustomControlBar::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomControlBar>("TCustomControlBar", &TCustomControl::StaticClass());
    return info;
}

const TClassInfo& TControlBar::StaticClass() {
    // The 26 given for RowSize equals the initial FRowSize, and the two should change together.
    static const TPropInfo props[] = {
        Property<&TControlBar::RowSize, &TControlBar::SetRowSize>("RowSize", TypeInfos::Integer, 26),
        Property<&TControlBar::OnBandMove, &TControlBar::OnBandMove>("OnBandMove", TypeInfos::BandMoveEvent),
    };
    static const TClassInfo info = ClassInfoOf<TControlBar>("TControlBar", &TCustomControlBar::StaticClass(), props);
    return info;
}

TCustomControlBar::TCustomControlBar(TComponent* owner)
    : TCustomControl(owner), FPicture(std::make_unique<TPicture>()) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csAcceptsControls});
    FPicture->OnChange.Bind<&TCustomControlBar::PictureChanged>(this);
    SetBounds(0, 0, 100, 50);
}

// The picture outlives this body, so its handler is cleared first and cannot call into a bar that
// is partly destroyed.
TCustomControlBar::~TCustomControlBar() { FPicture->OnChange.Clear(); }

void TCustomControlBar::PictureChanged(TObject*) { Invalidate(); }

void TCustomControlBar::SetRowSize(int value) {
    // StickControls divides by the row height, so it is kept at 1 or more.
    value = std::max(value, 1);
    if (value == FRowSize) return;
    FRowSize = value;
    StickControls();
}

TRect TCustomControlBar::BandRect(const TControl* control) const {
    return {control->Left() - GrabberWidth - BandMargin, control->Top() - BandMargin,
            control->Left() + control->Width() + BandMargin, control->Top() + control->Height() + BandMargin};
}

void TCustomControlBar::StickControls() {
    // SetBounds below may lead back here through AlignControls; the nested call returns at once.
    if (FSticking) return;
    FSticking = true;
    try {
        std::map<int, std::vector<TControl*>> rows;
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (!c->Visible() || c == FDragging) continue;
            // Picks the nearest row: with 26 pixel rows, a control top of 14 gives 25 / 26 = 0 and
            // 15 gives 26 / 26 = 1. Tops above the bar count as row 0.
            rows[std::max(0, (c->Top() - BandMargin + FRowSize / 2) / FRowSize)].push_back(c);
        }
        // The map runs in ascending order and rows are renumbered, so bands found in rows 0 and 3
        // end up in 0 and 1.
        int row = 0;
        for (auto& [ignored, bands] : rows) {
            std::stable_sort(bands.begin(), bands.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
            int x = 0;
            for (TControl* c : bands) {
                // A band moves right only to clear the one before it or the bar's left edge; gaps
                // stay. With two 50 wide controls at 11 and 40, the first band ends at 63, so the
                // second control goes to 63 + 11 = 74.
                const int bandLeft = std::max(x, c->Left() - GrabberWidth - BandMargin);
                const int left = bandLeft + GrabberWidth + BandMargin;
                c->SetBounds(left, row * FRowSize + BandMargin, c->Width(), c->Height());
                x = left + c->Width() + BandMargin;
            }
            ++row;
        }
    } catch (...) {
        // Left set, the flag would turn off every later layout.
        FSticking = false;
        throw;
    }
    FSticking = false;
    Invalidate();
}

void TCustomControlBar::AlignControls(TControl* control, TRect& rect) {
    TCustomControl::AlignControls(control, rect);
    StickControls();
}

void TCustomControlBar::FlipChildren(bool allLevels) {
    const int width = ClientWidth();
    FSticking = true;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        const TRect band = BandRect(c);
        // In a 200 wide bar, a control at 11 and 50 wide has a band from 0 to 63; mirrored, the
        // band starts at 137 and the control at 148.
        c->SetLeft(width - band.Right + GrabberWidth + BandMargin);
        if (auto* win = dynamic_cast<TWinControl*>(c); win && allLevels) win->FlipChildren(true);
    }
    FSticking = false;
    StickControls();
}

TControl* TCustomControlBar::GrabberAt(int x, int y) const {
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        const TRect band = BandRect(c);
        if (c->Visible() && x >= band.Left && x < c->Left() && y >= band.Top && y < band.Bottom) return c;
    }
    return nullptr;
}

void TCustomControlBar::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    TGraphic* picture = FPicture->Graphic();
    // A zero width or height would keep the tiling loops from ever advancing.
    if (picture && !picture->Empty() && picture->Width() > 0 && picture->Height() > 0) {
        for (int y = 0; y < client.Bottom; y += picture->Height())
            for (int x = 0; x < client.Right; x += picture->Width()) canvas->Draw(x, y, picture);
    } else {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(client);
    }
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible()) continue;
        TRect band = BandRect(c);
        if (FPaintOptions.Contains(TBandPaintOption::bpoFrame)) Frame3D(canvas, band, clBtnHighlight, clBtnShadow, 1);
        if (FPaintOptions.Contains(TBandPaintOption::bpoGrabber)) {
            TRect grip{band.Left + 2, band.Top + 1, band.Left + 5, band.Bottom - 1};
            Frame3D(canvas, grip, clBtnHighlight, clBtnShadow, 1);
        }
    }
}

void TCustomControlBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    FDragging = GrabberAt(x, y);
    if (FDragging) FDragOffset = {x - FDragging->Left(), y - FDragging->Top()};
}

void TCustomControlBar::MouseMove(TShiftState shift, int x, int y) {
    TCustomControl::MouseMove(shift, x, y);
    if (!FDragging) return;
    // The dragged control follows the mouse without the other bands being laid out on each move.
    FSticking = true;
    FDragging->SetBounds(std::max(GrabberWidth + BandMargin, x - FDragOffset.X), std::max(BandMargin, y - FDragOffset.Y),
                         FDragging->Width(), FDragging->Height());
    FSticking = false;
    Invalidate();
}

void TCustomControlBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseUp(button, shift, x, y);
    TControl* moved = FDragging;
    if (!moved) return;
    // The band goes among the others of the row it was let go in.
    FDragging = nullptr;
    StickControls();
    // Measured after the layout, so handlers get the band's settled place.
    TRect band = BandRect(moved);
    OnBandMove(this, moved, band);
}
