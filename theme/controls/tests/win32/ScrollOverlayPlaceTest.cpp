// Overlays over the window scroll bars of lists and memos: shown exactly over each shown bar and
// hidden with it, through growing and shrinking contents, scrolling, resizing and hiding; none
// where the system cannot say where its bars are.
#include "framework/ui/Edit.h"
#include "framework/ui/ListBox.h"
#include "theme/controls/tests/win32/ScrollOverlayKit.h"
#include "theme/data/win32/SkinDataUnit.h"

namespace {

using namespace overlaykit;

// Each test puts one scrolling control on the fixture's form, calls Activate and then asks
// SkinnerFor for the skinner that holds the control's overlays. LiesOnItsBar compares an overlay
// with the bar of the host window, while IsWindowVisible is asserted apart from it. A change to
// the control is followed by PumpUntilIdle before positions are read, because overlays settle
// while messages are handled. The test without bar information swaps a function pointer shared by
// the process and has to put it back.
class ScrollOverlayPlaceTest : public ScrollOverlayTest {
protected:
    TListBox* AddList(int left, int top, int width, int height) {
        auto* list = new TListBox(Form.get());
        list->SetParent(Form.get());
        list->SetBounds(left, top, width, height);
        return list;
    }
    TMemo* AddMemo(int left, int top, int width, int height) {
        auto* memo = new TMemo(Form.get());
        memo->SetParent(Form.get());
        memo->SetBounds(left, top, width, height);
        memo->SetScrollBars(TScrollStyle::ssBoth);
        // Wrapped lines would fit the memo's width and leave the horizontal bar nothing to scroll.
        memo->SetWordWrap(false);
        return memo;
    }
    // Replaces the items, so `count` is the new total and not an addition. The messages are pumped
    // here, and callers can check the overlay right after the call.
    static void Fill(TListBox* list, int count) {
        list->Items()->Clear();
        for (int i = 0; i < count; ++i) list->Items()->Add("Item " + std::to_string(i));
        testkit::PumpUntilIdle(200);
    }
};

TEST_F(ScrollOverlayPlaceTest, AListsOverlayComesWithItsBarAndGoesWithIt) {
    ShowForm();
    TListBox* list = AddList(10, 10, 150, 120);
    Fill(list, 2);
    Activate();
    auto* skinner = SkinnerFor<TSkinScrollbar>(Form.get(), list);
    ASSERT_NE(skinner, nullptr);
    HWND host = list->Handle();
    // This holds although no bar is shown yet, so LiesOnItsBar also accepts a hidden overlay for a
    // hidden bar.
    EXPECT_TRUE(LiesOnItsBar(skinner->FVScrollbar, host, OBJID_VSCROLL));
    EXPECT_FALSE(IsWindowVisible(skinner->FVScrollbar->Handle())) << "two items need no bar";

    Fill(list, 60);
    EXPECT_TRUE(IsWindowVisible(skinner->FVScrollbar->Handle()));
    EXPECT_TRUE(LiesOnItsBar(skinner->FVScrollbar, host, OBJID_VSCROLL)) << "after the list grew";
    // The overlay sits directly above its host, a tool window that takes no focus.
    EXPECT_EQ(GetWindow(host, GW_HWNDPREV), skinner->FVScrollbar->Handle());
    // The whole extended style is compared, not one bit of it. The last test recognises leftover
    // overlays by the same exact value.
    EXPECT_EQ(GetWindowLongPtrA(skinner->FVScrollbar->Handle(), GWL_EXSTYLE), WS_EX_TOOLWINDOW);
    EXPECT_FALSE(GetWindowLongPtrA(skinner->FVScrollbar->Handle(), GWL_STYLE) & WS_TABSTOP);

    Fill(list, 1);
    EXPECT_TRUE(LiesOnItsBar(skinner->FVScrollbar, host, OBJID_VSCROLL)) << "after the list shrank";
    EXPECT_FALSE(IsWindowVisible(skinner->FVScrollbar->Handle()));
}

TEST_F(ScrollOverlayPlaceTest, OverlaysStayOnTheirBarsThroughScrollingResizingAndHiding) {
    ShowForm();
    TMemo* memo = AddMemo(180, 10, 200, 140);
    std::string text;
    for (int i = 0; i < 80; ++i) text += "Line " + std::to_string(i) + " of a memo long enough to need both bars\r\n";
    memo->SetText(text);
    Activate();
    auto* skinner = SkinnerFor<TSkinScrollbar>(Form.get(), memo);
    ASSERT_NE(skinner, nullptr);
    HWND host = memo->Handle();
    // The skinner and the host handle are looked up once and used after each step, so the steps
    // below must not make the memo's window again.
    auto bothInPlace = [&](const char* after) {
        EXPECT_TRUE(LiesOnItsBar(skinner->FVScrollbar, host, OBJID_VSCROLL)) << after;
        EXPECT_TRUE(LiesOnItsBar(skinner->FHScrollbar, host, OBJID_HSCROLL)) << after;
    };
    bothInPlace("at the start");
    EXPECT_TRUE(IsWindowVisible(skinner->FVScrollbar->Handle()));

    // One wheel notch is 120, so -240 turns the wheel two notches down.
    testkit::Wheel(memo, {40, 40}, -240);
    testkit::PumpUntilIdle(200);
    bothInPlace("after the wheel");

    memo->SetBounds(170, 20, 230, 200);
    testkit::PumpUntilIdle(200);
    bothInPlace("after the memo was resized");

    Form->SetBounds(120, 100, 460, 340);
    testkit::PumpUntilIdle(200);
    bothInPlace("after the form was resized");

    memo->SetFocus();
    testkit::PressKey(VK_END, false, true);
    testkit::TypeText("typed at the end");
    testkit::PumpUntilIdle(200);
    bothInPlace("after typing at the end");

    memo->SetVisible(false);
    testkit::PumpUntilIdle(200);
    // The overlays are siblings of the memo and not its children, so Windows does not hide them
    // along with it.
    EXPECT_FALSE(IsWindowVisible(skinner->FVScrollbar->Handle()));
    EXPECT_FALSE(IsWindowVisible(skinner->FHScrollbar->Handle()));
    memo->SetVisible(true);
    testkit::PumpUntilIdle(200);
    bothInPlace("after the memo was shown again");
}

TEST_F(ScrollOverlayPlaceTest, WithoutBarInformationOverlaysStayHidden) {
    auto& user32 = OptionalUser32();
    const auto saved = user32.GetScrollBarInfo;
    // Cleared before the form and the list exist, so no overlay is ever placed with the real
    // function. The checks below are EXPECTs, which do not leave the test early and skip the
    // restoring line.
    user32.GetScrollBarInfo = nullptr;
    ShowForm();
    TListBox* list = AddList(10, 10, 150, 120);
    Fill(list, 60);
    Activate();
    // Having no skinner at all also passes; if there is one, its overlay must be hidden.
    if (auto* skinner = SkinnerFor<TSkinScrollbar>(Form.get(), list)) {
        EXPECT_FALSE(skinner->FVScrollbar->FVisible);
        // HandleAllocated is asked first, so an overlay without a window passes and Handle is not
        // called on it.
        EXPECT_FALSE(skinner->FVScrollbar->HandleAllocated() && IsWindowVisible(skinner->FVScrollbar->Handle()));
    }
    user32.GetScrollBarInfo = saved;
}

TEST_F(ScrollOverlayPlaceTest, GivenBackTheListHasNoOverlaysLeft) {
    ShowForm();
    TListBox* list = AddList(10, 10, 150, 120);
    Fill(list, 60);
    Activate();
    // Without this proof that the list was skinned, finding no overlays afterwards would mean
    // nothing.
    ASSERT_NE(SkinnerFor<TSkinScrollbar>(Form.get(), list), nullptr);
    SwitchOff();
    int overlays = 0;
    // Walking the form's direct children is enough, since an overlay is a sibling of its host.
    for (HWND child = GetWindow(Form->Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongPtrA(child, GWL_EXSTYLE) == WS_EX_TOOLWINDOW) ++overlays;
    EXPECT_EQ(overlays, 0);
    EXPECT_EQ(SkinnerFor<TSkinScrollbar>(Form.get(), list), nullptr);
}

}  // namespace
