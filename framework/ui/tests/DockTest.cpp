/*
 * Drives docking with simulated mouse drags and with direct calls, then checks where the controls
 * ended up. Each test starts from a form with one empty dock site and two floating-capable pads
 * whose events all report to a shared log. A drag goes through the site's over and drop events to
 * the pad's end event, and the tests compare the log, the site's zone tree, the pads' bounds and
 * in one case the painted pixels. Messages are pumped after the drags, because layout and window
 * destruction may still be pending when the last mouse message has been sent.
 */
#include "framework/ui/tests/UiTest.h"

#include <string>
#include <vector>

#include "framework/ui/DockForm.h"
#include "framework/ui/DragDockObject.h"
#include "framework/ui/Form.h"
#include "framework/ui/tests/TestControls.h"

namespace {

// What the dock events of a site told.
struct DockLog : TObject {
    std::vector<TRect> OverRects;
    std::vector<TAlign> OverAligns;
    TDragDockObject* Dropped = nullptr;
    TControl* DroppedControl = nullptr;
    TObject* EndTarget = nullptr;
    bool Refuse = false;
    void Over(TObject*, TDragDockObject* source, int, int, TDragState state, bool& accept) {
        // A leave notice offers no place to dock, so it is not recorded. That keeps the last entry
        // of both lists equal to the last offer made while the pointer was over the site.
        if (state != TDragState::dsDragLeave) {
            OverRects.push_back(source->DockRect());
            OverAligns.push_back(source->DropAlign());
        }
        // Only a refusal writes to accept; otherwise the site's own decision stands.
        if (Refuse) accept = false;
    }
    void Drop(TObject*, TDragDockObject* source, int, int) {
        Dropped = source;
        DroppedControl = source->Control();
    }
    void EndDock(TObject*, TObject* target, int, int) { EndTarget = target; }
};

// A form with a dock site on its left and two dockable pads on its right.
class DockTest : public UiTest {
protected:
    // The base set-up runs first and the form is shown last, when the site, the pads and their
    // handlers are all in place. The site needs both switches: one lets it take controls, the
    // other gives it the zone tree that the tests inspect.
    void SetUp() override {
        UiTest::SetUp();
        form = MakeForm<TForm>();
        form->SetBounds(60, 60, 420, 260);
        form->SetColor(clBtnFace);
        site = new TTestPanel(form.get());
        site->SetBounds(10, 10, 200, 160);
        site->SetColor(clWhite);
        site->SetParent(form.get());
        site->SetDockSite(true);
        site->SetUseDockManager(true);
        site->OnDockOver.Bind<&DockLog::Over>(&log);
        site->OnDockDrop.Bind<&DockLog::Drop>(&log);
        first = MakePad("First", 250, 10, clAqua);
        second = MakePad("Second", 250, 100, clFuchsia);
        ShowAndSettle(form.get());
    }

    TTestPad* MakePad(const std::string& name, int left, int top, TColor color) {
        auto* pad = new TTestPad(form.get());
        pad->SetName(name);
        pad->SetBounds(left, top, 80, 50);
        pad->SetColor(color);
        pad->SetDragKind(TDragKind::dkDock);
        // Automatic mode lets a mouse press and movement start the drag, so DragTo needs no
        // BeginDrag call. The 80 x 50 size set above is what the floating tests expect to get back
        // after undocking.
        pad->SetDragMode(dmAutomatic);
        pad->OnEndDock.Bind<&DockLog::EndDock>(&log);
        pad->SetParent(form.get());
        return pad;
    }

    // A real drag from a point of a control to a point of another (or of the same) control.
    void DragTo(TControl* from, TPoint at, TControl* to, TPoint onto) {
        // The drag's points are all in the client coordinates of the control it starts from, so
        // the end point goes through the screen. For the first pad at (250, 10) and point (100,
        // 80) of the site at (10, 10), the target is (-140, 80). From (20, 20) the path then runs
        // over (28, 28) and (-60, 50) to that target.
        const TPoint target = from->ScreenToClient(to->ClientToScreen(onto));
        testkit::DragThrough(from, {at, {at.X + 8, at.Y + 8}, {(at.X + target.X) / 2, (at.Y + target.Y) / 2}, target});
        testkit::PumpUntilIdle();
    }

    int Pixels(const TRect& r, TColor color) const {
        // The capture is of the site's own window, so the rectangle is in site coordinates. Only
        // exact colour matches count.
        return testkit::CountPixels(testkit::CaptureWindow(site->Handle()), r, testkit::Rgb(color));
    }

    // Declared before the form, so it is destroyed after it and the handlers bound to it stay
    // valid while the form and its controls go away.
    DockLog log;
    std::unique_ptr<TForm> form;
    TTestPanel* site = nullptr;
    TTestPad* first = nullptr;
    TTestPad* second = nullptr;
};

TEST_F(DockTest, ControlsDraggedOntoASiteShareItInZonesWithGrabbers) {
    DragTo(first, {20, 20}, site, {100, 80});
    ASSERT_EQ(first->HostDockSite(), site);
    EXPECT_EQ(log.DroppedControl, first);
    EXPECT_EQ(log.EndTarget, site);
    EXPECT_EQ(log.OverAligns.back(), TAlign::alClient) << "an empty site offers all of itself";
    // The offered rectangle is in screen coordinates, hence the client origin, while the bounds
    // checked next are relative to the site and start below the grabber.
    EXPECT_EQ(log.OverRects.back(), Bounds(site->ClientOrigin().X, site->ClientOrigin().Y, 200, 160));
    EXPECT_EQ(first->BoundsRect(), (TRect{0, TDockTree::GrabberSize, 200, 160}));

    // Onto the right edge of the first: the site splits side by side.
    log.OverRects.clear();
    // x = 190 lies close to the right edge of the 200 wide site, so the offer is the right half,
    // from 100 to 200.
    DragTo(second, {20, 20}, site, {190, 80});
    ASSERT_EQ(second->HostDockSite(), site);
    const TPoint origin = site->ClientOrigin();
    EXPECT_EQ(log.OverAligns.back(), TAlign::alRight);
    EXPECT_EQ(log.OverRects.back(), (TRect{origin.X + 100, origin.Y, origin.X + 200, origin.Y + 160}));
    EXPECT_EQ(site->DockClientCount(), 2);
    EXPECT_EQ(site->VisibleDockClientCount(), 2);
    TDockZone* top = site->DockManager()->TopZone();
    ASSERT_EQ(top->ChildCount(), 2);
    EXPECT_EQ(top->Orientation(), TDockOrientation::doVertical);
    // The limits describe a zone's extent along the split. Side by side that is the horizontal
    // one, so limitBegin matches left and limitSize matches width.
    struct ZoneCase {
        TControl* control;
        int left, top, width, height, limitBegin, limitSize;
    };
    const ZoneCase zones[] = {{first, 0, 0, 100, 160, 0, 100}, {second, 100, 0, 100, 160, 100, 100}};
    for (int i = 0; i < 2; ++i) {
        const TDockZone* zone = top->Children(i);
        const ZoneCase& c = zones[i];
        EXPECT_EQ(zone->ChildControl(), c.control) << i;
        EXPECT_EQ((std::vector<int>{zone->Left(), zone->Top(), zone->Width(), zone->Height(), zone->LimitBegin(),
                                    zone->LimitSize()}),
                  (std::vector<int>{c.left, c.top, c.width, c.height, c.limitBegin, c.limitSize}))
            << i;
        EXPECT_EQ(c.control->BoundsRect(), (TRect{c.left, TDockTree::GrabberSize, c.left + c.width, 160})) << i;
    }
    // The pixels: each pad in its zone below a grabber of raised bars.
    site->Repaint();
    testkit::PumpUntilIdle();
    // Below the 12 pixel grabber 160 - 12 = 148 rows remain, and the count demands that every
    // pixel there belongs to the pad. Either of two colours is accepted for the first pad.
    EXPECT_EQ(Pixels({0, 12, 100, 160}, clAqua) + Pixels({0, 12, 100, 160}, clYellow), 100 * 148);
    EXPECT_EQ(Pixels({100, 12, 200, 160}, clFuchsia), 100 * 148);
    for (int left : {0, 100}) {
        const TRect grabber{left, 0, left + 100, 12};
        // A grabber covers 100 x 12 = 1200 pixels. Lower bounds are used so that the test asks for
        // highlight, shadow and face colours without fixing the exact drawing of the bars.
        EXPECT_GT(Pixels(grabber, clBtnHighlight), 100) << left;
        EXPECT_GT(Pixels(grabber, clBtnShadow), 100) << left;
        EXPECT_GT(Pixels(grabber, clBtnFace), 400) << left;
    }
}

TEST_F(DockTest, AControlDraggedOutByItsGrabberFloatsInADockFormAndComesBack) {
    DragTo(first, {20, 20}, site, {100, 80});
    // y = 150 is near the bottom edge of the 160 high site, so the split is one above the other,
    // with the first pad on top and its grabber in the site's top rows.
    DragTo(second, {20, 20}, site, {100, 150});
    ASSERT_EQ(second->HostDockSite(), site);
    EXPECT_EQ(site->DockManager()->TopZone()->Orientation(), TDockOrientation::doHorizontal);
    // Out of the site by the first's grabber, to the right of the form.
    const TPoint grabber{50, 4};
    // The drag starts on the site, not on the pad, because the grabber is painted by the site. Its
    // end at x = 520 is 530 in the form, well beyond the form's width of 420.
    testkit::DragThrough(site, {grabber, {60, 12}, {300, 40}, {520, 40}});
    testkit::PumpUntilIdle();
    ASSERT_TRUE(first->Floating());
    auto* dockForm = dynamic_cast<TCustomDockForm*>(first->HostDockSite());
    ASSERT_NE(dockForm, nullptr);
    EXPECT_TRUE(dockForm->Showing());
    EXPECT_EQ(first->UndockWidth(), 80) << "the size it had before it docked";
    EXPECT_EQ(dockForm->ClientHeight(), 50);
    EXPECT_EQ(first->BoundsRect(), dockForm->ClientRect());
    // The earlier docking had set this to the site, so null shows that the undocking drag reported
    // an end without a target.
    EXPECT_EQ(log.EndTarget, nullptr);
    EXPECT_EQ(site->DockClientCount(), 1);
    EXPECT_EQ(second->BoundsRect(), (TRect{0, TDockTree::GrabberSize, 200, 160})) << "the other takes the site";

    // Back onto the site's left edge: the dock form, left empty, goes.
    const HWND floatWindow = dockForm->Handle();
    DragTo(first, {20, 20}, site, {3, 80});
    ASSERT_EQ(first->HostDockSite(), site);
    EXPECT_FALSE(first->Floating());
    EXPECT_EQ(first->BoundsRect(), (TRect{0, TDockTree::GrabberSize, 100, 160}));
    testkit::PumpUntilIdle();
    EXPECT_FALSE(IsWindow(floatWindow));
}

TEST_F(DockTest, ManualFloatAndDockFromCodeMoveTheControlToo) {
    // The rectangle mixes two measures: its position is that of the dock form on the screen, its
    // size that of the form's client area. Here Left is 520 and the client area is 150 x 70.
    ASSERT_TRUE(first->ManualFloat(Bounds(520, 300, 150, 70)));
    testkit::PumpUntilIdle();
    ASSERT_TRUE(first->Floating());
    auto* dockForm = first->HostDockSite();
    EXPECT_EQ(dockForm->ClientWidth(), 150);
    EXPECT_EQ(dockForm->ClientHeight(), 70);
    EXPECT_EQ(dockForm->Left(), 520);
    EXPECT_TRUE(IsWindowVisible(dockForm->Handle()));
    // Floated again, it keeps its dock form and moves.
    ASSERT_TRUE(first->ManualFloat(Bounds(500, 320, 150, 70)));
    EXPECT_EQ(first->HostDockSite(), dockForm);
    EXPECT_EQ(dockForm->Top(), 320);

    // The small rectangle does not limit the control. Being alone in the site, it fills everything
    // below the grabber, and its zone is the top zone itself instead of a child.
    first->Dock(site, {0, 0, 50, 50});
    testkit::PumpUntilIdle();
    EXPECT_EQ(first->HostDockSite(), site);
    EXPECT_EQ(first->Parent(), site);
    EXPECT_EQ(site->DockManager()->FindControlZone(first), site->DockManager()->TopZone());
    EXPECT_EQ(first->BoundsRect(), (TRect{0, TDockTree::GrabberSize, 200, 160}));

    // The second takes the first's zone, and the first floats.
    ASSERT_TRUE(second->ReplaceDockedControl(first, nullptr, nullptr, TAlign::alNone));
    EXPECT_EQ(second->HostDockSite(), site);
    EXPECT_EQ(second->BoundsRect(), (TRect{0, TDockTree::GrabberSize, 200, 160}));
    EXPECT_TRUE(first->Floating());
    EXPECT_EQ(site->DockClientCount(), 1);
    EXPECT_EQ(site->DockClients(0), second);
}

TEST_F(DockTest, AControlReplacingItsNeighbourInTheSameSiteHoldsOneZone) {
    first->Dock(site, {0, 0, 50, 50});
    second->Dock(site, {0, 0, 50, 50});
    ASSERT_EQ(site->DockManager()->TopZone()->ChildCount(), 2);
    // The replacing control already has a zone in this site. That old zone must go as it takes the
    // neighbour's, or the site would count it twice; the two children collapse into a single top
    // zone.
    ASSERT_TRUE(first->ReplaceDockedControl(second, nullptr, nullptr, TAlign::alNone));
    EXPECT_TRUE(second->Floating());
    EXPECT_EQ(site->DockClientCount(), 1);
    EXPECT_EQ(site->DockClients(0), first);
    TDockZone* top = site->DockManager()->TopZone();
    EXPECT_EQ(top->ChildCount(), 0);
    EXPECT_EQ(top->ChildControl(), first);
    EXPECT_EQ(first->BoundsRect(), (TRect{0, TDockTree::GrabberSize, 200, 160}));
}

TEST_F(DockTest, ARefusingSiteLeavesTheControlToFloat) {
    log.Refuse = true;
    DragTo(first, {20, 20}, site, {100, 80});
    EXPECT_TRUE(first->Floating());
    EXPECT_EQ(site->DockClientCount(), 0);
    EXPECT_EQ(log.Dropped, nullptr);
    // Escape during a dock drag leaves everything where it was.
    log.Refuse = false;
    // The drag begins at once, and the key is delivered straight to the control, so the outcome
    // can be checked without pumping messages.
    second->BeginDrag(true);
    second->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(second->HostDockSite(), nullptr);
    EXPECT_EQ(second->Parent(), form.get());
}

}  // namespace
