// The skinners around the overlays: a memo whose window is made again gets a new skinner; a
// scroll-bar control with an empty range and its arrows; a list view's bars and header, whose hot
// column follows the mouse.
#include "framework/ui/Edit.h"
#include "framework/ui/ListView.h"
#include "framework/ui/ScrollBar.h"
#include "theme/controls/tests/win32/ScrollOverlayKit.h"
#include "theme/controls/win32/HeaderSkinners.h"

namespace {

using namespace overlaykit;

// Each test builds a control on the form, calls Activate and fetches the control's skinner by its
// type. The skinner's windows are then checked in two ways: by their rectangles and by their
// picture, where FrameOnly reduces what ShownAt finds at a point to something comparable with a
// numbered Frame of a skin bitmap. Mouse input goes through the message queue, so it is pumped
// before state or pixels are read. The list view's skinner also leads to the header skinner, which
// keeps its own item rectangles and hot item.
class ScrollSkinnersTest : public ScrollOverlayTest {};

// Counts notifications. Changed takes the sender, which is the shape TNotifyEvent::Of binds to
// OnChange.
struct TChangeCounter : TObject {
    int Changes = 0;
    void Changed(TObject*) { ++Changes; }
};

// Counts the entries for one control in the form skinner's list. SkinnerFor returns a single
// skinner, so a stale second entry would show up only here.
int SkinnersOf(TForm* form, TControl* control) {
    int count = 0;
    for (TSkinControl* skinner : themedkit::SkinnerOf(form->Handle())->ControlList)
        if (skinner->FControl == control) ++count;
    return count;
}

TEST_F(ScrollSkinnersTest, AMemoMadeAgainGetsANewSkinnerOverItsNewWindow) {
    ShowForm();
    auto* memo = new TMemo(Form.get());
    memo->SetParent(Form.get());
    memo->SetBounds(10, 10, 200, 120);
    memo->SetScrollBars(TScrollStyle::ssVertical);
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Line " + std::to_string(i) + "\r\n";
    memo->SetText(text);
    Activate();
    ASSERT_NE(SkinnerFor<TSkinScrollbar>(Form.get(), memo), nullptr);
    const HWND before = memo->Handle();

    memo->SetScrollBars(TScrollStyle::ssBoth);  // remakes the window
    testkit::PumpUntilIdle(300);
    // The premise of the test: with the old handle still in use, the checks below would prove
    // nothing about a remade window.
    ASSERT_NE(memo->Handle(), before);
    // Looked up afresh, since the skinner found before the change belonged to the old window.
    auto* skinner = SkinnerFor<TSkinScrollbar>(Form.get(), memo);
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->FHandle, memo->Handle());
    // Status 1 is what a skinner has after Init; a released one has 6.
    EXPECT_EQ(skinner->FStatus, 1);
    EXPECT_EQ(SkinnersOf(Form.get(), memo), 1);
    EXPECT_EQ(SendMessageA(memo->Handle(), CN_IsSkinned, 0, 0), 1);
    EXPECT_TRUE(LiesOnItsBar(skinner->FVScrollbar, memo->Handle(), OBJID_VSCROLL));
    EXPECT_TRUE(LiesOnItsBar(skinner->FHScrollbar, memo->Handle(), OBJID_HSCROLL));
}

TEST_F(ScrollSkinnersTest, AScrollBarControlWithAnEmptyRangeKeepsItsThumbAtTheTop) {
    ShowForm();
    auto* bar = new TScrollBar(Form.get());
    bar->SetParent(Form.get());
    bar->SetKind(TScrollBarKind::sbVertical);
    bar->SetBounds(20, 20, 17, 150);
    // Both ends of the range are 0, so there is no distance for the thumb to travel.
    bar->SetParams(0, 0, 0);
    Activate();
    auto* skinner = SkinnerFor<TSkinScControl>(Form.get(), bar);
    ASSERT_NE(skinner, nullptr);
    TWScrollbar* overlay = skinner->FScrollbar;
    EXPECT_TRUE(overlay->FVertical);
    EXPECT_TRUE(SameRect(ScreenRect(overlay->Handle()), ScreenRect(bar->Handle())));
    const int b = overlay->FButtonSize;
    // Samples the middle of the overlay's width at a distance `along` from its top.
    auto at = [&](int along) { return FrameOnly(ShownAt(overlay->Handle(), {overlay->Width() / 2, along})); };
    // FThumbStart counts from the overlay's top edge, so the upper arrow is included. If b were
    // 17, the thumb would run from 17 to 34, and the samples would lie at 8 and 142 in the arrows,
    // at 18 on the thumb and at 37 on the track.
    EXPECT_EQ(overlay->FThumbStart, b);
    EXPECT_EQ(at(b / 2), Frame("scrollbar.bmp", 9));
    EXPECT_EQ(at(overlay->Height() - b / 2), Frame("scrollbar.bmp", 13));
    // The thumb, one arrow long, lies right after the upper arrow: its grip covers it.
    EXPECT_EQ(at(b + 1), Frame("scrollbar.bmp", 20));
    EXPECT_EQ(at(2 * b + 3), Frame("vscroll.bmp", 1));

    // A range, and a click on the lower arrow: the control scrolls by its small change.
    bar->SetParams(0, 0, 100);
    bar->SetSmallChange(5);
    TChangeCounter counter;
    // Attached after SetParams, so setting the range cannot add to the count.
    bar->OnChange = TNotifyEvent::Of<&TChangeCounter::Changed>(&counter);
    testkit::PumpUntilIdle(200);
    testkit::Click(overlay, {overlay->Width() / 2, overlay->Height() - b / 2});
    testkit::PumpUntilIdle(300);
    // One click is one small change, 0 + 5 = 5, reported once. A click handled by both the overlay
    // and the control would give more.
    EXPECT_EQ(bar->Position(), 5);
    EXPECT_EQ(counter.Changes, 1);
    EXPECT_GT(overlay->FThumbStart, b) << "the thumb followed the position";
}

TEST_F(ScrollSkinnersTest, AListViewGetsBothOverlaysAndItsHeaderFollowsTheMouse) {
    ShowForm(460, 320);
    auto* view = new TListView(Form.get());
    view->SetParent(Form.get());
    view->SetBounds(10, 10, 400, 200);
    view->SetViewStyle(TViewStyle::vsReport);
    // Three columns of 150 make 450, wider than the view's 400, so the horizontal bar is needed;
    // the 50 rows below do the same for the vertical one.
    for (const char* title : {"Name", "Size", "Kind"}) {
        TListColumn* column = view->Columns()->Add();
        column->SetCaption(title);
        column->SetWidth(150);
    }
    // Right alignment moves this caption away from the left part of the column, where its frame is
    // sampled.
    view->Columns()->Items(1)->SetAlignment(TAlignment::taRightJustify);
    for (int i = 0; i < 50; ++i) view->Items()->Add()->SetCaption("File " + std::to_string(i));
    Activate();
    auto* skinner = SkinnerFor<TSkinListView>(Form.get(), view);
    ASSERT_NE(skinner, nullptr);
    HWND host = view->Handle();
    EXPECT_TRUE(LiesOnItsBar(skinner->FVScrollbar, host, OBJID_VSCROLL));
    EXPECT_TRUE(LiesOnItsBar(skinner->FHScrollbar, host, OBJID_HSCROLL));
    EXPECT_TRUE(IsWindowVisible(skinner->FVScrollbar->Handle()));
    EXPECT_TRUE(IsWindowVisible(skinner->FHScrollbar->Handle()));

    TSkinHeader* header = skinner->FHeader;
    ASSERT_NE(header, nullptr);
    HWND headerWindow = header->FHandle;
    EXPECT_EQ(headerWindow, reinterpret_cast<HWND>(SendMessageA(host, LVM_GETHEADER, 0, 0)));
    // Must hold before item 1 is read by index.
    ASSERT_EQ(header->FItemRects.size(), 3u);
    // A copy, so the points computed from it stay the same if the skinner rebuilds its rectangles.
    const RECT second = header->FItemRects[1];
    auto shown = [&](int x) { return FrameOnly(ShownAt(headerWindow, {x, 3})); };
    EXPECT_EQ(shown(second.left + 10), Frame("header.bmp", 1));

    POINT over{second.left + 10, 8};
    ClientToScreen(headerWindow, &over);
    MouseAtScreen(over);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(header->FHotItem, 1);
    // Frame 2 is the hot look and frame 1 the normal one. The first column is sampled too, to show
    // that the hot look stays with the column under the mouse.
    EXPECT_EQ(shown(second.left + 10), Frame("header.bmp", 2));
    EXPECT_EQ(shown(header->FItemRects[0].left + 10), Frame("header.bmp", 1));

    // The gap between two columns keeps the hot one.
    POINT gap{second.right + 2, 8};
    ClientToScreen(headerWindow, &gap);
    MouseAtScreen(gap);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(header->FHotItem, 1);

    POINT away{430, 280};
    ClientToScreen(Form->Handle(), &away);
    MouseAtScreen(away);
    // Waits for the state itself and not just for an idle queue, giving up at the limit; the
    // EXPECT below then reports a wait that ran out.
    testkit::PumpUntil([&] { return header->FHotItem == -1; }, 20000);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(header->FHotItem, -1);
    EXPECT_EQ(shown(second.left + 10), Frame("header.bmp", 1));
}

TEST_F(ScrollSkinnersTest, AHeaderWiderThanItsColumnsShowsTheNormalFrameOverTheRest) {
    ShowForm(460, 320);
    auto* view = new TListView(Form.get());
    view->SetParent(Form.get());
    view->SetBounds(10, 10, 400, 200);
    view->SetViewStyle(TViewStyle::vsReport);
    TListColumn* column = view->Columns()->Add();
    column->SetCaption("Only");
    column->SetWidth(100);
    Activate();
    auto* skinner = SkinnerFor<TSkinListView>(Form.get(), view);
    ASSERT_NE(skinner, nullptr);
    ASSERT_NE(skinner->FHeader, nullptr);
    // The single column is 100 wide and the view 400, so x = 250 lies in the part of the header
    // that belongs to no item.
    EXPECT_EQ(FrameOnly(ShownAt(skinner->FHeader->FHandle, {250, 3})), Frame("header.bmp", 1));
}

}  // namespace
