#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <vector>

#include "framework/core/Interface.h"
#include "framework/ui/ControlTypes.h"

class TControl;
class TWinControl;
class TDockTree;

// How a zone's children share it: side by side across its height (doVertical, split by
// vertical lines) or stacked down its width (doHorizontal).
enum class TDockOrientation { doNoOrient, doHorizontal, doVertical };

namespace TypeInfos {
extern const TTypeInfo DockOrientation;
}

// A part of a dock site: either one docked control or children that split it along the zone's
// orientation. A child's limit is where it ends along its parent's orientation, in the site's
// client coordinates; the last child always reaches its parent's end.
class TDockZone : public TObject {
    TESS_CLASS(TDockZone)
public:
    using TCreateArg = TDockTree*;
    explicit TDockZone(TDockTree* tree) : FTree(tree) {}

    int ChildCount() const { return static_cast<int>(FChildren.size()); }
    TDockZone* Children(int index) const { return FChildren.at(index).get(); }
    TDockZone* ParentZone() const { return FParentZone; }
    TControl* ChildControl() const { return FChildControl; }
    TDockOrientation Orientation() const { return FOrientation; }
    // Position and extent across the given orientation: Top and Height are the horizontal ones,
    // Left and Width the vertical ones.
    int GetZonePosition(TDockOrientation orientation) const;
    int GetZoneExtent(TDockOrientation orientation) const;
    int Left() const { return GetZonePosition(TDockOrientation::doVertical); }
    int Top() const { return GetZonePosition(TDockOrientation::doHorizontal); }
    int Width() const { return GetZoneExtent(TDockOrientation::doVertical); }
    int Height() const { return GetZoneExtent(TDockOrientation::doHorizontal); }
    // Where the zone begins and how long it is along its parent's orientation.
    int LimitBegin() const;
    int LimitSize() const;
    TRect BoundsRect() const { return Bounds(Left(), Top(), Width(), Height()); }

    // Shares the zone's length out evenly among its children again.
    void ResetChildren();
    // Gives the docked controls of the zone and its children their places.
    void Update();

private:
    friend class TDockTree;
    int ParentEnd() const;
    TDockZone* FindControlZone(const TControl* control);

    TDockTree* FTree;
    TDockZone* FParentZone = nullptr;
    std::vector<std::unique_ptr<TDockZone>> FChildren;
    TControl* FChildControl = nullptr;
    TDockOrientation FOrientation = TDockOrientation::doNoOrient;
    int FZoneLimit = 0;
};

// The layout of a dock site's clients: a tree of zones under the site's client area, a grabber
// strip above each docked control by which it is dragged out, drawn by PaintSite.
class TDockTree : public TInterfacedObject {
    TESS_CLASS(TDockTree)
public:
    using TCreateArg = TWinControl*;
    explicit TDockTree(TWinControl* dockSite);
    ~TDockTree() override;

    static constexpr int GrabberSize = 12;

    TWinControl* DockSite() const { return FDockSite; }
    TDockZone* TopZone() const { return FTopZone.get(); }
    // Docks a control beside `dropControl` (the whole site when null) on the side `insertAt`.
    void InsertControl(TControl* control, TAlign insertAt, TControl* dropControl);
    void RemoveControl(TControl* control);
    // Puts `replacement` in the zone `control` held.
    void ReplaceControl(TControl* control, TControl* replacement);
    // Where a control dropped at a screen point would go: the rectangle (in screen coordinates),
    // the side and the docked control it would share a zone with.
    void PositionDockRect(TControl* client, TPoint screenPos, TRect& dockRect, TAlign& align, TControl*& dropOn) const;
    // The zone of a docked control, or null.
    TDockZone* FindControlZone(const TControl* control) const;
    // The grabber strip of a docked control's zone (client coordinates of the site).
    TRect GrabberRect(const TDockZone* zone) const;
    // The docked control whose grabber is at a client point of the site, or null.
    TControl* GrabberAt(TPoint pos) const;
    // Places every docked control in its zone again (after the site changed size).
    void ResetBounds();
    void PaintSite(HDC dc);

private:
    void PaintZone(HDC dc, const TDockZone* zone) const;

    TWinControl* FDockSite;
    std::unique_ptr<TDockZone> FTopZone;
    bool FUpdating = false;
};
