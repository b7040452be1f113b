/*
 * Builds a real MDI frame with three child windows and checks switching, cascading, tiling and
 * icon arranging by the window positions that result. Each test gives the frame a command, pumps
 * messages until the windows have settled, then measures the children. Positions are compared in
 * the coordinates of the client window, so the frame's place on the screen does not matter.
 */
#include "framework/ui/tests/UiTest.h"

#include <algorithm>

namespace {

// An MDI frame as the main form, with three children made in code.
class MdiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Application->CreateForm(FFrame);
        FFrame->SetFormStyle(TFormStyle::fsMDIForm);
        FFrame->SetBounds(0, 0, 640, 480);
        ShowAndSettle(FFrame);
        for (int i = 0; i < 3; ++i) {
            TForm* child = TCustomForm::CreateNew<TForm>(Application);
            child->SetFormStyle(TFormStyle::fsMDIChild);
            child->SetCaption("Child " + std::to_string(i));
            child->SetBounds(10 * i, 10 * i, 200, 150);
            child->Show();
            // Each child settles before the next one is made, which leaves the last of FChildren
            // active when a test begins.
            testkit::PumpUntilIdle();
            FChildren.push_back(child);
        }
    }
    void TearDown() override {
        // The children have Application as their owner but are deleted here, before the frame that
        // holds their windows, so that none is left for the next test.
        for (TForm* child : FChildren) delete child;
        delete FFrame;
        UiTest::TearDown();
    }

    // Where a child's window lies in the client window.
    TRect PlaceOf(TForm* child) const {
        RECT r;
        GetWindowRect(child->Handle(), &r);
        // A null source window means screen coordinates, and the count of 2 converts the rectangle
        // as its two corner points.
        MapWindowPoints(nullptr, FFrame->ClientHandle(), reinterpret_cast<POINT*>(&r), 2);
        return TRect(r.left, r.top, r.right, r.bottom);
    }
    RECT ClientArea() const {
        RECT r;
        // A client rectangle starts at 0,0, so its right and bottom are also the width and height
        // that the tests compare with.
        GetClientRect(FFrame->ClientHandle(), &r);
        return r;
    }

    TForm* FFrame = nullptr;
    std::vector<TForm*> FChildren;
};

TEST_F(MdiTest, ChildrenLiveInTheClientWindowAndTakeTurnsBeingActive) {
    ASSERT_NE(FFrame->ClientHandle(), nullptr);
    EXPECT_EQ(GetParent(FFrame->ClientHandle()), FFrame->Handle());
    for (TForm* child : FChildren) EXPECT_EQ(GetParent(child->Handle()), FFrame->ClientHandle());
    EXPECT_EQ(FFrame->ActiveMDIChild(), FChildren.back()) << "the last one shown";

    FFrame->Next();
    testkit::PumpUntilIdle();
    TForm* next = FFrame->ActiveMDIChild();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, FChildren.back());
    // With three children one step forward and one back must end on the child that was active at
    // the start.
    FFrame->Previous();
    testkit::PumpUntilIdle();
    EXPECT_EQ(FFrame->ActiveMDIChild(), FChildren.back());

    TForm plain(nullptr);
    plain.Cascade();  // not an MDI form: nothing to arrange, nothing fails
    EXPECT_EQ(plain.ActiveMDIChild(), nullptr);
}

TEST_F(MdiTest, CascadeStepsEachChildDownAndRight) {
    FFrame->Cascade();
    testkit::PumpUntilIdle();
    std::vector<TRect> places;
    for (TForm* child : FChildren) places.push_back(PlaceOf(child));
    // The cascade need not follow the order of FChildren, so the places are sorted from top to
    // bottom before neighbours are compared.
    std::sort(places.begin(), places.end(), [](const TRect& a, const TRect& b) { return a.Top < b.Top; });
    const int step = places[1].Top - places[0].Top;
    EXPECT_GT(step, 0);
    for (std::size_t i = 1; i < places.size(); ++i) {
        EXPECT_EQ(places[i].Top - places[i - 1].Top, step);
        EXPECT_EQ(places[i].Left - places[i - 1].Left, step);
    }
}

TEST_F(MdiTest, TileBothWays) {
    const RECT area = ClientArea();
    struct Case {
        TTileMode Mode;
        bool SideBySide;
    };
    // Horizontal tiling stacks children of full width, so their heights add up to the area.
    // Vertical tiling sets them side by side, so their widths do.
    for (const Case& c : {Case{TTileMode::tbHorizontal, false}, Case{TTileMode::tbVertical, true}}) {
        FFrame->SetTileMode(c.Mode);
        FFrame->Tile();
        testkit::PumpUntilIdle();
        std::vector<TRect> places;
        for (TForm* child : FChildren) places.push_back(PlaceOf(child));
        int covered = 0;
        for (const TRect& p : places) {
            if (c.SideBySide) {
                EXPECT_EQ(p.Top, 0);
                EXPECT_EQ(p.Height(), area.bottom);
                covered += p.Width();
            } else {
                EXPECT_EQ(p.Left, 0);
                EXPECT_EQ(p.Width(), area.right);
                covered += p.Height();
            }
        }
        // The tolerance allows for whole-pixel division: a height of 100 shared by three children
        // as 33 each covers 99.
        EXPECT_NEAR(covered, c.SideBySide ? area.right : area.bottom, 3) << "the children share the client area";
    }
}

TEST_F(MdiTest, ArrangeIconsLinesUpMinimisedChildren) {
    for (TForm* child : FChildren) child->SetWindowState(TWindowState::wsMinimized);
    testkit::PumpUntilIdle();
    // Pulls the middle icon out of the row, so that ArrangeIcons has something to put back.
    SetWindowPos(FChildren[1]->Handle(), nullptr, 200, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    FFrame->ArrangeIcons();
    testkit::PumpUntilIdle();
    const RECT area = ClientArea();
    std::vector<int> lefts;
    for (TForm* child : FChildren) {
        ASSERT_TRUE(IsIconic(child->Handle()));
        const TRect place = PlaceOf(child);
        EXPECT_LE(place.Bottom, area.bottom);
        // For an icon 30 high in an area 400 high, the bottom edge must lie from 367 to 400.
        EXPECT_GT(place.Bottom, area.bottom - place.Height() - 4) << "on the bottom row";
        lefts.push_back(place.Left);
    }
    // Sorting brings equal positions next to each other, which is where adjacent_find looks for
    // them.
    std::sort(lefts.begin(), lefts.end());
    EXPECT_EQ(std::adjacent_find(lefts.begin(), lefts.end()), lefts.end()) << "no two icons in one place";
}

}  // namespace
