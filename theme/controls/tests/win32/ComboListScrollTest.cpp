// A combo box's drop-down list with its bar painted from the theme and a thumb drag of its own:
// arrows in their normal frames, and drags ending by the button, by another window taking the
// mouse and by the program quitting, each leaving the list where the drag took it. A simple
// combo's list gets overlays like any window with scroll bars.
#include "framework/ui/ComboBox.h"
#include "theme/controls/ScrollbarGeometry.h"
#include "theme/controls/tests/win32/ScrollOverlayKit.h"
#include "theme/controls/tests/win32/UserThumbDrag.h"
#include "theme/controls/win32/ComboListScrollbar.h"

namespace {

using namespace overlaykit;

// How a drag ends besides the button: another window takes the mouse, or the program quits.
enum class TDragEnd { Button, CaptureTaken, Quit };
constexpr UINT EndTheDrag = WM_APP + 1;
HWND CaptureThief = nullptr;
bool EnderRan = false;

// A window of the test's thread that ends a drag from inside the drag's own message loop.
LRESULT CALLBACK EnderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != EndTheDrag) return DefWindowProcA(window, message, wParam, lParam);
    EnderRan = true;
    if (static_cast<TDragEnd>(wParam) == TDragEnd::CaptureTaken) SetCapture(CaptureThief);
    if (static_cast<TDragEnd>(wParam) == TDragEnd::Quit) PostQuitMessage(7);
    return 0;
}

HWND MakeEnder() {
    static const bool registered = [] {
        WNDCLASSA cls{};
        cls.lpfnWndProc = EnderProc;
        cls.hInstance = GetModuleHandleA(nullptr);
        cls.lpszClassName = "TessDragEnder";
        return RegisterClassA(&cls) != 0;
    }();
    if (!registered) return nullptr;
    return CreateWindowExA(0, "TessDragEnder", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), nullptr);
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
        // The combo's skinner handed its list over when the form joined the theme.
        Skinner = SkinnerFor<TComboxScrollBar>(Form.get(), Combo);
        ASSERT_NE(Skinner, nullptr);
        ASSERT_EQ(Skinner->FHandle, List);
        Combo->SetDroppedDown(true);
        ASSERT_TRUE(PumpUntil([&] { return Combo->DroppedDown() && IsWindowVisible(List); }, TUserThumbDrag::kLimitMs));
        testkit::PumpUntilIdle(300);
        Bar.cbSize = sizeof Bar;
        ASSERT_TRUE(GetScrollBarInfo(List, OBJID_VSCROLL, &Bar));
    }
    POINT OnBar(int along) const {
        return {(Bar.rcScrollBar.left + Bar.rcScrollBar.right) / 2, Bar.rcScrollBar.top + along};
    }
    int TopIndex() const { return static_cast<int>(SendMessageA(List, LB_GETTOPINDEX, 0, 0)); }
    // Drags the thumb by `moved` as the user does and ends the drag the way asked, handling this
    // thread's messages meanwhile as a plain loop that keeps the exit code of a quit reaching it.
    // The loop runs until the drag's end has reached this thread, with a bound, so that an end
    // the drag swallows fails the test rather than hanging it.
    void Drag(int moved, TDragEnd end) {
        HWND ender = MakeEnder();
        ASSERT_NE(ender, nullptr);
        EnderRan = false;
        TUserThumbDrag::TEnd finish;
        if (end != TDragEnd::Button)
            finish = [ender, end](POINT) { PostMessageA(ender, EndTheDrag, static_cast<WPARAM>(end), 0); };
        {
            const TUserThumbDrag user(List, OnBar((Bar.xyThumbTop + Bar.xyThumbBottom) / 2), moved, finish);
            const ULONGLONG deadline = GetTickCount64() + TUserThumbDrag::kLimitMs;
            while (!DragEnded(end) && GetTickCount64() < deadline) {
                MSG msg;
                if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    Sleep(5);
                    continue;
                }
                if (msg.message == WM_QUIT) {
                    QuitCode = static_cast<int>(msg.wParam);
                    continue;
                }
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        DestroyWindow(ender);
    }
    bool DragEnded(TDragEnd end) const {
        switch (end) {
        case TDragEnd::Button: return TUserThumbDrag::Done();
        case TDragEnd::CaptureTaken: return EnderRan;
        case TDragEnd::Quit: return QuitCode != -1;
        }
        return true;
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
    int QuitCode = -1;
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
    Drag(40, TDragEnd::Button);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(TopIndex(), expected);
    EXPECT_GT(expected, 0);
    ASSERT_TRUE(GetScrollBarInfo(List, OBJID_VSCROLL, &Bar));
    EXPECT_EQ(FrameOnly(ShownAtScreen(OnBar(Bar.xyThumbTop + 1))), Frame("vthumb.bmp", 1)) << "the themed thumb where it went";
    EXPECT_NE(GetCapture(), nullptr) << "the list still has the mouse while it is dropped down";
}

TEST_F(ComboListScrollTest, ADragToTheEndShowsTheLastPage) {
    DropList();
    Drag(600, TDragEnd::Button);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(TopIndex(), LastPage());
}

TEST_F(ComboListScrollTest, ADragEndsWhenAnotherWindowTakesTheMouse) {
    DropList();
    CaptureThief = Form->Handle();
    const int expected = Expected(40);
    Drag(40, TDragEnd::CaptureTaken);
    EXPECT_EQ(TopIndex(), expected);
    MouseAtScreen(OnBar(0), MOUSEEVENTF_LEFTUP);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(QuitCode, -1);
}

TEST_F(ComboListScrollTest, ADragEndsWhenTheProgramQuitsAndTheQuitIsKept) {
    DropList();
    const int expected = Expected(40);
    Drag(40, TDragEnd::Quit);
    EXPECT_EQ(TopIndex(), expected);
    EXPECT_EQ(QuitCode, 7) << "the quit reached the program's own loop with its exit code";
    MouseAtScreen(OnBar(0), MOUSEEVENTF_LEFTUP);
    testkit::PumpUntilIdle(200);
}

TEST_F(ComboListScrollTest, ASimpleCombosListGetsAnOverlayThatFollowsItsBar) {
    ShowForm();
    auto* simple = new TComboBox(Form.get());
    simple->SetParent(Form.get());
    simple->SetBounds(10, 10, 200, 160);
    simple->SetStyle(TComboBoxStyle::csSimple);
    for (int i = 0; i < 60; ++i) simple->Items()->Add("Choice " + std::to_string(i));
    Activate();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(simple->Handle(), &info));
    auto* skinner = SkinnerFor<TSkinScrollbarH>(Form.get(), simple);
    ASSERT_NE(skinner, nullptr);
    ASSERT_EQ(skinner->FHandle, info.hwndList);
    EXPECT_TRUE(PumpUntil([&] { return static_cast<bool>(LiesOnItsBar(skinner->FVScrollbar, info.hwndList, OBJID_VSCROLL)); }))
        << LiesOnItsBar(skinner->FVScrollbar, info.hwndList, OBJID_VSCROLL).message();
    SendMessageA(info.hwndList, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_TRUE(PumpUntil([&] { return SendMessageA(info.hwndList, LB_GETTOPINDEX, 0, 0) > 0; }));
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetScrollBarInfo(info.hwndList, OBJID_VSCROLL, &bar));
    const POINT thumb{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.top + bar.xyThumbTop + 1};
    // The thumb's body, or its grip on a short thumb.
    auto onThumb = [&] {
        const std::string shown = FrameOnly(ShownAtScreen(thumb));
        return shown == Frame("vthumb.bmp", 1) || shown == Frame("scrollbar.bmp", 20);
    };
    EXPECT_TRUE(PumpUntil(onThumb)) << ShownAtScreen(thumb);
    const POINT above{thumb.x, thumb.y - 3};
    EXPECT_EQ(FrameOnly(ShownAtScreen(above)), Frame("vscroll.bmp", 1)) << "the track above the thumb";
}

}  // namespace
