// A combo box's drop-down list with its bar painted from the theme and a thumb drag of its own:
// arrows in their normal frames, and drags ending by the button, by another window taking the
// mouse and by the program quitting, each leaving the list where the drag took it.
#include <thread>

#include "framework/ui/Canvas.h"
#include "framework/ui/ComboBox.h"
#include "theme/controls/ScrollbarGeometry.h"
#include "theme/controls/tests/win32/ScrollOverlayKit.h"
#include "theme/controls/win32/ComboListScrollbar.h"

namespace {

using namespace overlaykit;

HWND CaptureThief = nullptr;
void CALLBACK TakeTheMouse(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    SetCapture(CaptureThief);
}
void CALLBACK QuitTheProgram(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    PostQuitMessage(7);
}

class ComboListScrollTest : public ScrollOverlayTest {
protected:
    void DropList() {
        ShowForm();
        Combo = new TComboBox(Form.get());
        Combo->SetParent(Form.get());
        Combo->SetBounds(10, 10, 200, 24);
        Combo->SetStyle(TComboBoxStyle::csDropDownList);
        for (int i = 0; i < 100; ++i) Combo->Items()->Add("Choice " + std::to_string(i));
        Activate();
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(Combo->Handle(), &info));
        List = info.hwndList;
        Skinner = new TComboxScrollBar(Form.get());
        Skinner->Inithwnd(List, Data, &Canvas, nullptr);
        Combo->SetDroppedDown(true);
        testkit::PumpUntilIdle(300);
        ASSERT_TRUE(Combo->DroppedDown());
        Bar.cbSize = sizeof Bar;
        ASSERT_TRUE(GetScrollBarInfo(List, OBJID_VSCROLL, &Bar));
    }
    POINT OnBar(int along) const {
        return {(Bar.rcScrollBar.left + Bar.rcScrollBar.right) / 2, Bar.rcScrollBar.top + along};
    }
    int TopIndex() const { return static_cast<int>(SendMessageA(List, LB_GETTOPINDEX, 0, 0)); }
    // Presses the thumb and moves it by `moved` in steps; releases it at the end when asked.
    void Drag(int moved, bool release) {
        const POINT grab = OnBar((Bar.xyThumbTop + Bar.xyThumbBottom) / 2);
        std::thread user([grab, moved, release] {
            MouseAtScreen(grab);
            MouseAtScreen(grab, MOUSEEVENTF_LEFTDOWN);
            for (int step = 1; step <= 4; ++step) {
                Sleep(60);
                MouseAtScreen({grab.x, grab.y + moved * step / 4});
            }
            Sleep(60);
            if (release) MouseAtScreen({grab.x, grab.y + moved}, MOUSEEVENTF_LEFTUP);
        });
        testkit::PumpFor(800);
        user.join();
        testkit::PumpUntilIdle(200);
    }
    // Where the formulas put the list for a thumb moved by `moved`.
    int Expected(int moved) const {
        SCROLLINFO range{};
        range.cbSize = sizeof range;
        range.fMask = SIF_ALL;
        GetScrollInfo(List, SB_VERT, &range);
        const int b = Skinner->FButtonSize;
        return DropListDragPosition(Bar.xyThumbTop - b + moved, Bar.rcScrollBar.bottom - Bar.rcScrollBar.top - 2 * b,
                                    Bar.xyThumbBottom - Bar.xyThumbTop,
                                    {range.nMin, range.nMax, static_cast<int>(range.nPage), range.nPos});
    }
    int LastPage() const {
        SCROLLINFO range{};
        range.cbSize = sizeof range;
        range.fMask = SIF_ALL;
        GetScrollInfo(List, SB_VERT, &range);
        return range.nMax - static_cast<int>(range.nPage) + 1;
    }
    void TearDown() override {
        if (GetAsyncKeyState(VK_LBUTTON) & 0x8000) MouseAtScreen({5, 5}, MOUSEEVENTF_LEFTUP);
        ScrollOverlayTest::TearDown();
    }

    TComboBox* Combo = nullptr;
    HWND List = nullptr;
    TComboxScrollBar* Skinner = nullptr;
    SCROLLBARINFO Bar{};
    TCanvas Canvas;
};

TEST_F(ComboListScrollTest, TheListsBarShowsTheThemeWithNormalArrows) {
    DropList();
    const int b = Skinner->FButtonSize;
    EXPECT_EQ(FrameOnly(ShownAtScreen(OnBar(b / 2))), Frame("scrollbar.bmp", 9));
    EXPECT_EQ(FrameOnly(ShownAtScreen(OnBar(Bar.rcScrollBar.bottom - Bar.rcScrollBar.top - b / 2))),
              Frame("scrollbar.bmp", 13));
    MouseAtScreen(OnBar(b / 2));
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(FrameOnly(ShownAtScreen(OnBar(b / 2))), Frame("scrollbar.bmp", 9)) << "never hot";
    EXPECT_EQ(FrameOnly(ShownAtScreen(OnBar(Bar.xyThumbTop + 1))), Frame("vthumb.bmp", 1));
}

TEST_F(ComboListScrollTest, ADragReleasedByTheButtonLeavesTheListWhereTheFormulasSay) {
    DropList();
    const int expected = Expected(40);
    Drag(40, true);
    EXPECT_EQ(TopIndex(), expected);
    EXPECT_GT(expected, 0);
    EXPECT_NE(GetCapture(), nullptr) << "the list still has the mouse while it is dropped down";
}

TEST_F(ComboListScrollTest, ADragToTheEndShowsTheLastPage) {
    DropList();
    Drag(600, true);
    EXPECT_EQ(TopIndex(), LastPage());
}

TEST_F(ComboListScrollTest, ADragEndsWhenAnotherWindowTakesTheMouse) {
    DropList();
    CaptureThief = Form->Handle();
    const int expected = Expected(40);
    SetTimer(nullptr, 0, 500, &TakeTheMouse);
    Drag(40, false);
    EXPECT_EQ(TopIndex(), expected);
    MouseAtScreen(OnBar(0), MOUSEEVENTF_LEFTUP);
    testkit::PumpUntilIdle(200);
}

TEST_F(ComboListScrollTest, ADragEndsWhenTheProgramQuitsAndTheQuitIsKept) {
    DropList();
    const int expected = Expected(40);
    SetTimer(nullptr, 0, 500, &QuitTheProgram);
    Drag(40, false);
    EXPECT_EQ(TopIndex(), expected);
    MSG quit{};
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
    MouseAtScreen(OnBar(0), MOUSEEVENTF_LEFTUP);
}

}  // namespace
