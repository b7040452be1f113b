/*
 * Arranges the controls docked in a site as a tree of zones. A zone either holds one control or
 * splits its area among child zones; FZoneLimit is where a child ends along its parent's
 * orientation, in the site's client coordinates, so positions are worked out by climbing to the
 * parents. InsertControl and RemoveControl reshape the tree, and ResetBounds has the zones place
 * their controls to match. PositionDockRect previews a drop, while PaintSite and GrabberAt draw
 * and find the strips above the controls.
 */
#include "framework/ui/DockTree.h"

#include <algorithm>

#include "framework/ui/GdiObjects.h"
#include "framework/ui/WinControl.h"

namespace {
constexpr const char* DockOrientationNames[] = {"doNoOrient", "doHorizontal", "doVertical"};
}
namespace TypeInfos {
constexpr TTypeInfo DockOrientation = EnumTypeInfo("TDockOrientation", DockOrientationNames);
}

const TClassInfo& TDockZone::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDockZone>("TDockZone", &TObject::StaticClass());
    return info;
}

const TClassInfo& TDockTree::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDockTree>("TDockTree", &TInterfacedObject::StaticClass());
    return info;
}

namespace {
// doHorizontal stacks zones from top to bottom and doVertical sets them side by side.
TDockOrientation OrientationOf(TAlign align) {
    return align == TAlign::alTop || align == TAlign::alBottom ? TDockOrientation::doHorizontal
                                                               : TDockOrientation::doVertical;
}
// Whether a control docked on this side comes before the zone it is docked beside.
bool GoesFirst(TAlign align) { return align == TAlign::alTop || align == TAlign::alLeft; }
}  // namespace

// ---- zones

int TDockZone::ParentEnd() const {
    return FParentZone->GetZonePosition(FParentZone->FOrientation) + FParentZone->GetZoneExtent(FParentZone->FOrientation);
}

// A child begins where the sibling before it ends, and the first where the parent begins; the zone
// must already be in its parent's list.
int TDockZone::LimitBegin() const {
    if (!FParentZone) return GetZonePosition(FOrientation == TDockOrientation::doNoOrient ? TDockOrientation::doVertical
                                                                                           : FOrientation);
    const auto& siblings = FParentZone->FChildren;
    const auto me = std::find_if(siblings.begin(), siblings.end(), [&](const auto& z) { return z.get() == this; });
    if (me == siblings.begin()) return FParentZone->GetZonePosition(FParentZone->FOrientation);
    return (*(me - 1))->FZoneLimit;
}

int TDockZone::LimitSize() const {
    if (!FParentZone) return GetZoneExtent(FOrientation == TDockOrientation::doNoOrient ? TDockOrientation::doVertical
                                                                                         : FOrientation);
    // The last child runs to the parent's end whatever its own limit says, so it takes up a resize
    // of the site: with limits 100 and 300, a site widened to 400 makes it 300 wide.
    const bool last = FParentZone->FChildren.back().get() == this;
    return (last ? ParentEnd() : FZoneLimit) - LimitBegin();
}

// Climbs until an ancestor's split runs in the asked direction, since other splits leave that
// coordinate alone; with none, the site's client area decides.
int TDockZone::GetZonePosition(TDockOrientation orientation) const {
    if (FParentZone) {
        if (FParentZone->FOrientation == orientation) return LimitBegin();
        return FParentZone->GetZonePosition(orientation);
    }
    const TRect client = FTree->DockSite()->ClientRect();
    return orientation == TDockOrientation::doHorizontal ? client.Top : client.Left;
}

int TDockZone::GetZoneExtent(TDockOrientation orientation) const {
    if (FParentZone) {
        if (FParentZone->FOrientation == orientation) return LimitSize();
        return FParentZone->GetZoneExtent(orientation);
    }
    const TRect client = FTree->DockSite()->ClientRect();
    return orientation == TDockOrientation::doHorizontal ? client.Height() : client.Width();
}

void TDockZone::ResetChildren() {
    if (FChildren.empty()) return;
    const int begin = GetZonePosition(FOrientation), extent = GetZoneExtent(FOrientation);
    const int n = ChildCount();
    // Multiplying before dividing makes the last limit land on the end: an extent of 100 from 0 in
    // three gives 33, 66 and 100.
    for (int i = 0; i < n; ++i) FChildren[i]->FZoneLimit = begin + extent * (i + 1) / n;
}

void TDockZone::Update() {
    if (FChildControl) {
        TRect r = BoundsRect();
        // The strip on top is kept for the grabber; a zone shorter than that gives the control
        // height 0 rather than a negative one.
        r.Top = std::min(r.Top + TDockTree::GrabberSize, r.Bottom);
        FChildControl->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    for (auto& child : FChildren) child->Update();
}

TDockZone* TDockZone::FindControlZone(const TControl* control) {
    if (FChildControl == control) return this;
    for (auto& child : FChildren)
        if (TDockZone* found = child->FindControlZone(control)) return found;
    return nullptr;
}

// ---- the tree

TDockTree::TDockTree(TWinControl* dockSite) : FDockSite(dockSite), FTopZone(std::make_unique<TDockZone>(this)) {}

TDockTree::~TDockTree() = default;

TDockZone* TDockTree::FindControlZone(const TControl* control) const {
    // A null control would match the first zone that holds none, so it is turned away here.
    return control ? FTopZone->FindControlZone(control) : nullptr;
}

void TDockTree::InsertControl(TControl* control, TAlign insertAt, TControl* dropControl) {
    // Taken out first, so that a control has one zone; the target is looked up later because
    // removal can merge zones away.
    if (FindControlZone(control)) RemoveControl(control);
    TDockZone* top = FTopZone.get();
    // The first control fills the top zone and `insertAt` has no say.
    if (!top->FChildControl && top->FChildren.empty()) {
        top->FChildControl = control;
        ResetBounds();
        return;
    }
    if (insertAt == TAlign::alNone || insertAt == TAlign::alClient) insertAt = TAlign::alRight;
    const TDockOrientation orientation = OrientationOf(insertAt);
    TDockZone* target = FindControlZone(dropControl);
    // Without a drop control in the tree, the newcomer goes beside everything docked so far.
    if (!target) target = top;
    auto zone = std::make_unique<TDockZone>(this);
    zone->FChildControl = control;
    TDockZone* parent = target->FParentZone;
    if (parent && parent->FOrientation == orientation) {
        // A new sibling takes half of the zone it is dropped beside.
        const int begin = target->LimitBegin(), size = target->LimitSize();
        auto& siblings = parent->FChildren;
        auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& z) { return z.get() == target; });
        zone->FParentZone = parent;
        if (GoesFirst(insertAt)) {
            // For a target from 100 to 180 the new zone ends at 140 and the target keeps its limit
            // of 180.
            zone->FZoneLimit = begin + size / 2;
            siblings.insert(at, std::move(zone));
        } else {
            const bool last = at + 1 == siblings.end();
            // The new zone inherits the target's end before the target is cut to half; for a last
            // target that end is computed, because its stored limit may be out of date after a
            // resize.
            zone->FZoneLimit = last ? begin + size : target->FZoneLimit;
            target->FZoneLimit = begin + size / 2;
            siblings.insert(at + 1, std::move(zone));
        }
    } else {
        // The zone splits: what it held moves into a child beside the new one.
        auto moved = std::make_unique<TDockZone>(this);
        // `target` stays in its parent with its limit and passes its contents down, so its parent
        // and FTopZone need no change.
        moved->FChildControl = target->FChildControl;
        moved->FOrientation = target->FOrientation;
        moved->FChildren = std::move(target->FChildren);
        // Each child's back pointer must follow the move, as positions are found through it.
        for (auto& child : moved->FChildren) child->FParentZone = moved.get();
        target->FChildren.clear();
        target->FChildControl = nullptr;
        target->FOrientation = orientation;
        moved->FParentZone = target;
        zone->FParentZone = target;
        if (GoesFirst(insertAt)) {
            target->FChildren.push_back(std::move(zone));
            target->FChildren.push_back(std::move(moved));
        } else {
            target->FChildren.push_back(std::move(moved));
            target->FChildren.push_back(std::move(zone));
        }
        target->ResetChildren();
    }
    ResetBounds();
}

void TDockTree::ReplaceControl(TControl* control, TControl* replacement) {
    if (TDockZone* zone = FindControlZone(control)) zone->FChildControl = replacement;
    ResetBounds();
}

void TDockTree::RemoveControl(TControl* control) {
    TDockZone* zone = FindControlZone(control);
    if (!zone) return;
    TDockZone* parent = zone->FParentZone;
    if (!parent) {
        zone->FChildControl = nullptr;
        FDockSite->Invalidate();
        return;
    }
    auto& siblings = parent->FChildren;
    auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& z) { return z.get() == zone; });
    // The zone before takes the place; the first one's place goes to the zone after it.
    if (at + 1 == siblings.end() && at != siblings.begin()) (*(at - 1))->FZoneLimit = zone->FZoneLimit;
    // With limits 100, 200 and 300, removing the middle zone leaves 100 and 300, so the last now
    // begins at 100. This frees `zone`.
    siblings.erase(at);
    if (siblings.size() == 1) {
        // A parent left with one child becomes that child.
        std::unique_ptr<TDockZone> only = std::move(siblings.front());
        // `only` keeps the child alive while its contents move up. The parent keeps its own limit,
        // and no split is left with fewer than two children.
        siblings.clear();
        parent->FChildControl = only->FChildControl;
        parent->FOrientation = only->FOrientation;
        parent->FChildren = std::move(only->FChildren);
        for (auto& child : parent->FChildren) child->FParentZone = parent;
    }
    ResetBounds();
}

void TDockTree::ResetBounds() {
    // Guards against re-entry: a call made while controls are being placed returns at once.
    if (FUpdating) return;
    FUpdating = true;
    try {
        FTopZone->Update();
    } catch (...) {
        // Reset on failure too, or later calls would do nothing.
        FUpdating = false;
        throw;
    }
    FUpdating = false;
    FDockSite->Invalidate();
}

TRect TDockTree::GrabberRect(const TDockZone* zone) const {
    const TRect r = zone->BoundsRect();
    return {r.Left, r.Top, r.Right, std::min(r.Top + GrabberSize, r.Bottom)};
}

TControl* TDockTree::GrabberAt(TPoint pos) const {
    TControl* found = nullptr;
    auto visit = [&](auto& self, const TDockZone* zone) -> void {
        if (zone->ChildControl() && zone->ChildControl()->Visible() && GrabberRect(zone).Contains(pos))
            found = zone->ChildControl();
        for (int i = 0; i < zone->ChildCount(); ++i) self(self, zone->Children(i));
    };
    visit(visit, FTopZone.get());
    return found;
}

void TDockTree::PositionDockRect(TControl* client, TPoint screenPos, TRect& dockRect, TAlign& align,
                                 TControl*& dropOn) const {
    // `at` is compared with zones in client coordinates; `origin` shifts the result back to screen
    // coordinates at the end.
    const TPoint at = FDockSite->ScreenToClient(screenPos);
    const TPoint origin = FDockSite->ClientToScreen({0, 0});
    dropOn = nullptr;
    const TDockZone* top = FTopZone.get();
    const bool empty = !top->ChildControl() && top->ChildCount() == 0;
    const bool onlyClient = top->ChildControl() == client;
    TRect r = FDockSite->ClientRect();
    if (empty || onlyClient) {
        align = TAlign::alClient;
    } else {
        // The docked control under the pointer, or the whole site.
        auto visit = [&](auto& self, const TDockZone* zone) -> void {
            // The dragged control is passed over, so it is not offered itself to dock beside.
            if (zone->ChildControl() && zone->ChildControl() != client && zone->BoundsRect().Contains(at)) {
                dropOn = zone->ChildControl();
                r = zone->BoundsRect();
            }
            for (int i = 0; i < zone->ChildCount(); ++i) self(self, zone->Children(i));
        };
        visit(visit, top);
        // The nearest edge of that rectangle names the side.
        const int left = at.X - r.Left, right = r.Right - at.X, up = at.Y - r.Top, down = r.Bottom - at.Y;
        const int nearest = std::min({left, right, up, down});
        // Ties go to left, right, top, then bottom. In a 200 by 100 rectangle at the origin, (180,
        // 50) is 20 from the right edge, so alRight wins and the preview spans 100 to 200.
        if (nearest == left) align = TAlign::alLeft;
        else if (nearest == right) align = TAlign::alRight;
        else if (nearest == up) align = TAlign::alTop;
        else align = TAlign::alBottom;
        switch (align) {
            case TAlign::alLeft: r.Right = r.Left + r.Width() / 2; break;
            case TAlign::alRight: r.Left = r.Right - r.Width() / 2; break;
            case TAlign::alTop: r.Bottom = r.Top + r.Height() / 2; break;
            default: r.Top = r.Bottom - r.Height() / 2; break;
        }
    }
    dockRect = {r.Left + origin.X, r.Top + origin.Y, r.Right + origin.X, r.Bottom + origin.Y};
}

void TDockTree::PaintZone(HDC dc, const TDockZone* zone) const {
    if (TControl* control = zone->ChildControl(); control && control->Visible()) {
        RECT grabber = GrabberRect(zone).ToRECT();
        FillRect(dc, &grabber, GetSysColorBrush(COLOR_BTNFACE));
        // Two raised bars across the strip, the handle the control is dragged out by.
        RECT bar{grabber.left + 2, grabber.top + 3, grabber.right - 2, grabber.top + 6};
        DrawEdge(dc, &bar, BDR_RAISEDINNER, BF_RECT);
        // The first bar covers rows 3 to 5 of the strip, the second rows 7 to 9.
        OffsetRect(&bar, 0, 4);
        DrawEdge(dc, &bar, BDR_RAISEDINNER, BF_RECT);
    }
    for (int i = 0; i < zone->ChildCount(); ++i) PaintZone(dc, zone->Children(i));
}

void TDockTree::PaintSite(HDC dc) { PaintZone(dc, FTopZone.get()); }
