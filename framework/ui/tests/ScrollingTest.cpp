/*
 * Lays out pads at known places in forms and scroll boxes and checks that ranges, positions, the
 * Win32 bars and the pads' own coordinates tell the same story. The fixture supplies shown forms
 * of an exact client size and children placed in one call, so expected numbers follow by adding
 * position and size. Since layout may wait for messages, most tests pump the queue between moving
 * a child and reading a bar. The last test fixes the class relations that let forms and scroll
 * boxes be handled alike.
 */
#include "framework/ui/tests/UiTest.h"

#include "framework/ui/ScrollBox.h"
#include "framework/ui/UiErrors.h"

namespace {

class ScrollingTest : public UiTest {
protected:
    // A plain form of the given client size, shown.
    std::unique_ptr<TForm> ShownForm(int clientWidth, int clientHeight) {
        auto form = MakeForm<TForm>();
        form->SetClientWidth(clientWidth);
        form->SetClientHeight(clientHeight);
        ShowAndSettle(form.get());
        return form;
    }
    // The child gets its parent's owner, or the parent itself when that has none, and the owner
    // frees it; the returned pointer is only for use in the test. A pad in a box thus belongs to
    // the box's owner, not to the box.
    template <class T>
    T* Child(TWinControl* parent, int left, int top, int width, int height) {
        auto* c = new T(parent->Owner() ? parent->Owner() : parent);
        c->SetParent(parent);
        c->SetBounds(left, top, width, height);
        return c;
    }
};

// The structure starts with zeros, so if GetScrollInfo fails, for instance on a window without
// that bar, the caller reads zeros and not leftovers.
SCROLLINFO BarInfo(HWND window, int bar) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window, bar, &info);
    return info;
}

// The window's own bars, the bar objects and the children agree as the children move and the
// content scrolls, on a form and on a scroll box alike.
TEST_F(ScrollingTest, RangesFollowTheChildrenAndTheBarsShowThem) {
    auto form = ShownForm(300, 200);
    auto* box = Child<TScrollBox>(form.get(), 0, 0, 200, 150);
    // Without a border the box's client area is its full 200 by 150 as long as no bar shows.
    box->SetBorderStyle(TBorderStyle::bsNone);
    for (TScrollingWinControl* window : {static_cast<TScrollingWinControl*>(form.get()),
                                         static_cast<TScrollingWinControl*>(box)}) {
        SCOPED_TRACE(window->ClassName());
        // Right and bottom edges are 50 + 60 = 110 and 40 + 30 = 70, inside both the form's 300 by
        // 200 and the box's 200 by 150.
        auto* pad = Child<TTestPad>(window, 50, 40, 60, 30);
        testkit::PumpUntilIdle();
        EXPECT_FALSE(window->HorzScrollBar()->IsScrollBarVisible()) << "everything fits";
        EXPECT_FALSE(window->VertScrollBar()->IsScrollBarVisible());

        pad->SetBounds(400, 350, 60, 30);
        testkit::PumpUntilIdle();
        // A range reaches to the far edge of the furthest child: 400 + 60 = 460 across and 350 +
        // 30 = 380 down.
        EXPECT_EQ(window->HorzScrollBar()->Range(), 460);
        EXPECT_EQ(window->VertScrollBar()->Range(), 380);
        ASSERT_TRUE(window->HorzScrollBar()->IsScrollBarVisible());
        ASSERT_TRUE(window->VertScrollBar()->IsScrollBarVisible());
        const SCROLLINFO vert = BarInfo(window->Handle(), SB_VERT);
        // nMax is inclusive, so a range of 380 runs from 0 to 379. With the client height as page
        // size, Windows lets the thumb go no further than nMax - nPage + 1, which is Range -
        // ClientHeight.
        EXPECT_EQ(vert.nMax, 379);
        EXPECT_EQ(static_cast<int>(vert.nPage), window->ClientHeight());

        // Scrolling moves the child windows themselves: the pad's Top goes from 350 to 250, so the
        // range must add the scroll position back to stay at 380.
        window->VertScrollBar()->SetPosition(100);
        EXPECT_EQ(pad->Top(), 250) << "the children move with the content";
        EXPECT_EQ(window->VertScrollBar()->ScrollPos(), 100);
        EXPECT_EQ(BarInfo(window->Handle(), SB_VERT).nPos, 100);
        EXPECT_EQ(window->VertScrollBar()->Range(), 380) << "scrolling leaves the range as it was";

        window->VertScrollBar()->SetPosition(10000);
        EXPECT_EQ(pad->Top() + pad->Height(), window->ClientHeight()) << "no further than the last child";

        // A line down from the bar itself, as the user clicks its arrow.
        window->HorzScrollBar()->SetPosition(0);
        // A zero lParam marks the message as coming from the window's own bar and not from a
        // scroll bar control.
        SendMessageA(window->Handle(), WM_HSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(window->HorzScrollBar()->Position(), window->HorzScrollBar()->Increment());
        EXPECT_EQ(pad->Left(), 400 - window->HorzScrollBar()->Increment());

        // Back within the client area: the bars go.
        window->ScrollTo({0, 0});
        // At the origin the pad's coordinates equal its place in the content again, so no rounding
        // or drift is left from the scrolling before.
        EXPECT_EQ(pad->BoundsRect(), Bounds(400, 350, 60, 30));
        pad->SetBounds(20, 20, 60, 30);
        testkit::PumpUntilIdle();
        EXPECT_FALSE(window->HorzScrollBar()->IsScrollBarVisible());
        EXPECT_FALSE(window->VertScrollBar()->IsScrollBarVisible());
        EXPECT_EQ(window->HorzScrollBar()->ScrollPos(), 0);
        // Removed so that the form's pad is gone when the box has its turn.
        delete pad;
    }
}

TEST_F(ScrollingTest, ScrollInViewShowsAChildWithTheMargins) {
    auto form = ShownForm(300, 200);
    auto* box = Child<TScrollBox>(form.get(), 0, 0, 300, 200);
    box->SetBorderStyle(TBorderStyle::bsNone);
    auto* nearPad = Child<TTestPad>(box, 10, 10, 40, 20);
    auto* farPad = Child<TTestPad>(box, 700, 600, 40, 20);
    // Only the vertical bar gets a margin, so below the pad touches the client edge across but
    // keeps 8 pixels of distance down.
    box->VertScrollBar()->SetMargin(8);
    testkit::PumpUntilIdle();

    box->ScrollInView(farPad);
    EXPECT_EQ(farPad->Left() + farPad->Width(), box->ClientWidth());
    EXPECT_EQ(farPad->Top() + farPad->Height() + 8, box->ClientHeight());
    // Left and Top are what the framework believes; the window rectangle shows that the real
    // window moved along.
    RECT onScreen;
    GetWindowRect(farPad->Handle(), &onScreen);
    const TPoint boxOrigin = box->ClientOrigin();
    EXPECT_LE(onScreen.bottom, boxOrigin.Y + box->ClientHeight()) << "the window itself is in view";

    box->ScrollInView(nearPad);
    // The near pad lies at 10, 10. Across, without a margin, position 10 brings its left edge to
    // 0; down, 10 - 8 = 2 leaves the margin of 8 above it.
    EXPECT_EQ(box->ScrollPos(), (TPoint{10, 2})) << "scrolled back only as far as needed";
    EXPECT_EQ(nearPad->Left(), 0);
    EXPECT_EQ(nearPad->Top(), 8);
}

TEST_F(ScrollingTest, AutoRangeWaitsWhileDisabledAndStopsWhenTheRangeIsSet) {
    auto form = ShownForm(300, 200);
    auto* pad = Child<TTestPad>(form.get(), 10, 10, 40, 20);
    testkit::PumpUntilIdle();
    TControlScrollBar* vert = form->VertScrollBar();

    // Disabling is counted, so two calls need two EnableAutoRange calls before the range is
    // measured again. Until then it stays at 10 + 20 = 30; afterwards it is 500 + 20 = 520.
    form->DisableAutoRange();
    form->DisableAutoRange();
    pad->SetTop(500);
    testkit::PumpUntilIdle();
    EXPECT_EQ(vert->Range(), 30) << "measured before the move";
    form->EnableAutoRange();
    EXPECT_EQ(vert->Range(), 30) << "still disabled once";
    form->EnableAutoRange();
    EXPECT_EQ(vert->Range(), 520);
    form->EnableAutoRange();  // one too many does nothing

    // Setting a range turns AutoScroll off, so moving the pad no longer changes it. As 1000
    // exceeds the client height, the bar stays visible although the pad would fit.
    vert->SetRange(1000);
    EXPECT_FALSE(form->AutoScroll());
    pad->SetTop(20);
    testkit::PumpUntilIdle();
    EXPECT_EQ(vert->Range(), 1000) << "a range set by hand stays";
    EXPECT_TRUE(vert->IsScrollBarVisible());

    // Turning AutoScroll on measures at once, without pumping: 20 + 20 = 40 fits into the client
    // height, and the bar goes.
    form->SetAutoScroll(true);
    EXPECT_EQ(vert->Range(), 40);
    EXPECT_FALSE(vert->IsScrollBarVisible());
}

TEST_F(ScrollingTest, ScrollBarAssignAndTheBareObject) {
    auto form = ShownForm(200, 100);
    Child<TTestPad>(form.get(), 10, 300, 40, 20);
    testkit::PumpUntilIdle();

    // A bar object without a window can be read and used as a store of settings, but what needs
    // the window throws.
    TControlScrollBar bare;
    EXPECT_EQ(bare.Range(), 0);
    EXPECT_EQ(bare.Increment(), 0);
    EXPECT_FALSE(bare.Visible());
    EXPECT_EQ(bare.ScrollPos(), 0);
    EXPECT_EQ(bare.Kind(), TScrollBarKind::sbHorizontal);
    EXPECT_THROW(bare.SetPosition(3), EInvalidOperation);
    EXPECT_THROW(bare.IsScrollBarVisible(), EInvalidOperation);
    EXPECT_THROW(bare.ChangeBiDiPosition(), EInvalidOperation);

    // Copies the settings, not the tie to the window: the range is 300 + 20 = 320.
    bare.Assign(form->VertScrollBar());
    EXPECT_EQ(bare.Range(), 320);
    EXPECT_EQ(bare.Increment(), 8);
    EXPECT_TRUE(bare.Visible());

    bare.SetIncrement(20);
    bare.SetVisible(false);
    // The range of 320 still exceeds the client height of 100, so only the copied Visible setting
    // can hide the bar. Taking over the range also ends AutoScroll, as SetRange does.
    form->VertScrollBar()->Assign(&bare);
    EXPECT_EQ(form->VertScrollBar()->Increment(), 20);
    EXPECT_FALSE(form->VertScrollBar()->IsScrollBarVisible()) << "switched off by the copy";
    EXPECT_FALSE(form->AutoScroll()) << "the copy's range is a range set by hand";
    EXPECT_EQ(form->VertScrollBar()->Range(), 320);
}

// The horizontal bar moves to the end the window's reading order starts at: the mode alone
// decides, as it does for the window's alignment.
TEST_F(ScrollingTest, HorizontalBarGoesToTheStartOfTheReadingOrder) {
    auto form = ShownForm(200, 100);
    Child<TTestPad>(form.get(), 400, 10, 40, 20);
    testkit::PumpUntilIdle();
    // The furthest position is the range, 400 + 40 = 440, less the client width; with 200 visible
    // that is 240.
    const int last = form->HorzScrollBar()->Range() - form->ClientWidth();
    struct Case {
        TBiDiMode Mode;
        bool AtFarEnd;
    };
    for (const Case& c : {Case{bdLeftToRight, false}, Case{bdRightToLeft, true}, Case{bdRightToLeftNoAlign, false},
                          Case{bdRightToLeftReadingOnly, false}}) {
        form->SetBiDiMode(c.Mode);
        testkit::PumpUntilIdle();
        // Starts between the two ends, so a jump to either one shows.
        form->HorzScrollBar()->SetPosition(100);
        form->HorzScrollBar()->ChangeBiDiPosition();
        EXPECT_EQ(form->HorzScrollBar()->Position(), c.AtFarEnd ? form->HorzScrollBar()->Range() - form->ClientWidth() : 0)
            << c.Mode;
    }
    // Confirms that 100 was short of the far end; otherwise the start position would have been cut
    // to the end and the cases would prove less.
    EXPECT_GT(last, 100);
}

TEST_F(ScrollingTest, ClassChainOfTheScrollingWindows) {
    // Class records are compared by address, so each class must hand out one and the same record,
    // and its Parent must name the direct base.
    EXPECT_EQ(TScrollBox::StaticClass().Parent, &TScrollingWinControl::StaticClass());
    EXPECT_EQ(TCustomForm::StaticClass().Parent, &TScrollingWinControl::StaticClass());
    EXPECT_EQ(TScrollingWinControl::StaticClass().Parent, &TWinControl::StaticClass());
    EXPECT_EQ(TControlScrollBar::StaticClass().Parent, &TPersistent::StaticClass());
}

}  // namespace
