// Tab controls wearing the theme: tabs on the four sides with the current tab's frame, the page
// frame and the tab picture's top edge on the outer side; close boxes on page tabs and the form's
// answers; more tabs than fit keeping their arrows; the tab-pane style and a theme change.
#include "framework/ui/TabControl.h"
#include "theme/controls/tests/win32/FieldSkinKit.h"
#include "theme/controls/win32/SkinTab.h"

namespace {

using namespace fieldkit;

// A form that answers the close-box question as told.
class TCloseForm : public TForm {
public:
    using TForm::TForm;
    // Handed back unchanged as the result of CN_CloseTab. A test may change it between clicks, so
    // one form can first refuse and then agree.
    LRESULT Answer = 0;
    int Asked = 0;
    // Starts at -1 because 0 is a real tab index; a form that was never asked stays
    // distinguishable from one asked about the first tab.
    LPARAM AskedIndex = -1;

protected:
    void WndProc(TMessage& message) override {
        // The question is counted and answered here and never reaches TForm, so the result is
        // exactly what the test set.
        if (message.Msg == CN_CloseTab) {
            ++Asked;
            AskedIndex = message.LParam;
            message.Result = Answer;
            return;
        }
        TForm::WndProc(message);
    }
};

// Each test builds its controls on the still hidden form, calls Show, and only then captures
// images or asks for rectangles. Controls get the form as both owner and parent, and the fixture
// keeps no other hold on them.
class TabSkinTest : public themedkit::ThemedWindowTest {
protected:
    void SetUp() override {
        ThemedWindowTest::SetUp();
        Form = std::make_unique<TCloseForm>(nullptr);
        Form->SetCaption("Tabs");
        Form->SetBounds(100, 60, 700, 560);
    }
    void TearDown() override {
        // The form has to go before the base class tears down, the reverse of the order in SetUp.
        Form.reset();
        ThemedWindowTest::TearDown();
    }
    // The sheets are captioned from 1 while indexes start at 0, so index 1 is "Page 2". Page 0 is
    // made active only after the sheets exist, and tests that want another current tab change it
    // afterwards.
    TPageControl* Pages(int left, int top, int width, int height, TTabOrientation side, int count = 3) {
        auto* pages = new TPageControl(Form.get());
        pages->SetParent(Form.get());
        pages->SetBounds(left, top, width, height);
        pages->SetTabPosition(side);
        for (int i = 0; i < count; ++i) {
            auto* sheet = new TTabSheet(Form.get());
            sheet->SetPageControl(pages);
            sheet->SetCaption("Page " + std::to_string(i + 1));
        }
        pages->SetActivePageIndex(0);
        return pages;
    }
    void Show() {
        Form->Show();
        themedkit::Activate(Form->Handle());
    }
    static RECT TabRect(TPageControl* pages, int index) {
        // Zeroed first, so a message that fails leaves an empty rectangle rather than stray
        // numbers.
        RECT r{};
        SendMessageA(pages->Handle(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    std::unique_ptr<TCloseForm> Form;
};

// Does the work of the fixture's TabRect for a bare window handle, which the tab control without
// pages needs because it is no TPageControl.
RECT TabRectOf(HWND window, int index) {
    RECT r{};
    SendMessageA(window, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    return r;
}

std::optional<TProbeHit> HitAt(const testkit::Image& image, int x, int y) { return DecodeProbeColour(image.At(x, y)); }

TEST_F(TabSkinTest, TabsOnEverySideShowTheirFramesThePageFrameAndTheTopEdgeOutside) {
    // The origins leave gaps between the 320 by 240 controls: the left column ends at 330 before
    // 350, and the upper row ends at 250 before 270.
    struct Side {
        TTabOrientation Position;
        int Left, Top;
    } sides[] = {{TTabOrientation::tpTop, 10, 10},
                 {TTabOrientation::tpBottom, 350, 10},
                 {TTabOrientation::tpLeft, 10, 270},
                 {TTabOrientation::tpRight, 350, 270}};
    std::vector<TPageControl*> controls;
    for (const Side& s : sides) controls.push_back(Pages(s.Left, s.Top, 320, 240, s.Position));
    Show();
    for (std::size_t n = 0; n < controls.size(); ++n) {
        TPageControl* pages = controls[n];
        SCOPED_TRACE(n);
        ASSERT_EQ(SendMessageA(pages->Handle(), CN_IsSkinned, 0, 0), 1);
        const testkit::Image image = Shot(pages->Handle());
        const RECT current = TabRect(pages, 0), other = TabRect(pages, 1);
        const int cx = (current.left + current.right) / 2, cy = (current.top + current.bottom) / 2;
        const int ox = (other.left + other.right) / 2, oy = (other.top + other.bottom) / 2;
        // Beside the text, inside the tab: the frame of the tab's state.
        const bool lying = sides[n].Position == TTabOrientation::tpTop || sides[n].Position == TTabOrientation::tpBottom;
        // Lying tabs are probed 3 pixels in from their left end at mid height, upright ones 3
        // pixels below their top at mid width. A lying tab spanning 2 to 60 across and 2 to 22
        // down is read at (5, 12).
        const int cpx = lying ? current.left + 3 : cx, cpy = lying ? cy : current.top + 3;
        EXPECT_EQ(FrameAt(image, cpx, cpy, "tabs.bmp"), 2);
        EXPECT_EQ(FrameAt(image, lying ? other.left + 3 : ox, lying ? oy : other.top + 3, "tabs.bmp"), 1);
        // The picture's top edge lies on the side away from the page.
        int ex = cx, ey = cy;
        switch (sides[n].Position) {
        case TTabOrientation::tpTop: ey = current.top + 1; break;
        // The strip of bottom tabs is drawn one row above the reported rectangle.
        case TTabOrientation::tpBottom: ey = current.bottom - 2; break;
        case TTabOrientation::tpLeft: ex = current.left + 1; break;
        // The right of a RECT is exclusive, so right - 2 is the second column from the outer edge,
        // mirroring left + 1 for tabs on the left.
        case TTabOrientation::tpRight: ex = current.right - 2; break;
        }
        const auto edge = HitAt(image, ex, ey);
        // Must stop the test here when the pixel decodes to nothing, since the next lines
        // dereference the result.
        ASSERT_TRUE(edge.has_value()) << ex << "," << ey;
        EXPECT_EQ(edge->Picture, "tabs.bmp");
        EXPECT_EQ(edge->Slice, TProbeSlice::Top) << ProbeSliceName(edge->Slice);
        // The page frame's edge opposite the tabs.
        const int fx = sides[n].Position == TTabOrientation::tpLeft ? image.Width - 1 : 0;
        // Only tabs on the left cover column 0, so only they are checked at the last column. For
        // top and bottom tabs column 0 is the page's left side at half height.
        EXPECT_EQ(PictureAt(image, fx, image.Height / 2), "tabborder.bmp");
    }
}

TEST_F(TabSkinTest, AClickOnACloseBoxAsksTheFormAndOnlyAnAnswerOfOneFreesThePage) {
    TPageControl* pages = Pages(10, 10, 400, 200, TTabOrientation::tpTop);
    // Both controls carry the same tag, so the different outcomes below come from the side the
    // tabs are on.
    pages->SetTag(7777);
    TPageControl* below = Pages(10, 250, 400, 200, TTabOrientation::tpBottom);
    below->SetTag(7777);
    Show();
    Shot(pages->Handle());
    const RECT second = TabRect(pages, 1);
    // The crossed box in the pen's colour near the tab's top right corner.
    const testkit::Image image = Shot(pages->Handle());
    EXPECT_EQ(image.At(second.right - 8, second.top + 1 + 2), 0u);
    // With a tab whose right is 120 and top is 2 this gives (115, 8). The point serves both
    // clicks, because a refused close leaves the tabs where they were.
    const LPARAM box = MAKELPARAM(second.right - 5, second.top + 1 + 5);
    SendMessageA(pages->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, box);
    SendMessageA(pages->Handle(), WM_LBUTTONUP, 0, box);
    // The clicks are sent straight to the window; pumping lets anything they posted finish before
    // the counts are read.
    testkit::PumpUntilIdle(100);
    EXPECT_EQ(Form->Asked, 1);
    EXPECT_EQ(Form->AskedIndex, 1);
    EXPECT_EQ(pages->PageCount(), 3);      // an answer of 0 keeps the page
    EXPECT_EQ(pages->ActivePageIndex(), 0);  // and the tab was not selected
    Form->Answer = 1;
    Shot(pages->Handle());
    SendMessageA(pages->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, box);
    SendMessageA(pages->Handle(), WM_LBUTTONUP, 0, box);
    testkit::PumpUntilIdle(100);
    // The count runs on from the first click, so 2 means exactly one more question.
    EXPECT_EQ(Form->Asked, 2);
    EXPECT_EQ(pages->PageCount(), 2);
    // The count alone would not show which page went; "Page 3" moving to index 1 proves it was the
    // clicked one.
    EXPECT_EQ(pages->Pages(1)->Caption(), "Page 3");
    // Tabs at the bottom have no close boxes: the click selects the tab.
    Shot(below->Handle());
    const RECT low = TabRect(below, 1);
    const LPARAM lowBox = MAKELPARAM(low.right - 5, low.top + 5);
    SendMessageA(below->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, lowBox);
    SendMessageA(below->Handle(), WM_LBUTTONUP, 0, lowBox);
    testkit::PumpUntilIdle(100);
    EXPECT_EQ(Form->Asked, 2);
    EXPECT_EQ(below->ActivePageIndex(), 1);
}

TEST_F(TabSkinTest, MoreTabsThanFitKeepTheirArrowsOutOfTheStrip) {
    TPageControl* pages = Pages(10, 10, 200, 150, TTabOrientation::tpTop, 12);
    Show();
    const HWND arrows = FindWindowExA(pages->Handle(), nullptr, "msctls_updown32", nullptr);
    ASSERT_NE(arrows, nullptr);
    ASSERT_TRUE(IsWindowVisible(arrows));
    EXPECT_EQ(SendMessageA(arrows, CN_IsSkinned, 0, 0), 1);
    const testkit::Image image = Shot(pages->Handle());
    RECT box{}, own{};
    GetWindowRect(arrows, &box);
    GetWindowRect(pages->Handle(), &own);
    // Both rectangles are in screen coordinates, so subtracting the control's origin gives a point
    // in its image. Arrows starting at 270 in a control starting at 114 are read at column 159.
    const int x = box.left - own.left + 3, y = (box.top + box.bottom) / 2 - own.top;
    const std::string shown = PictureAt(image, x, y);
    // The point may fall on the arrow button's face or on its glyph, and either shows the arrows
    // were not painted over by tabs.
    EXPECT_TRUE(shown == "updownh.bmp" || shown == "updownglyphh.bmp") << shown;
    // The arrows still scroll the row: the fourth tab moves towards the start.
    const RECT fourth = TabRect(pages, 3);
    // Sends the scroll message the arrows would send their parent, with position 3 in the high
    // word and the arrows' handle as sender.
    SendMessageA(pages->Handle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), reinterpret_cast<LPARAM>(arrows));
    testkit::PumpUntilIdle(100);
    const RECT moved = TabRect(pages, 3);
    EXPECT_LT(moved.left, fourth.left);
}

TEST_F(TabSkinTest, APageControlsStyleChoosesTabsOrThemedButtons) {
    struct Case {
        TTabStyle Style;
        // The exact value left after masking with both button styles, so plain buttons must also
        // lack TCS_FLATBUTTONS.
        LONG Bits;
        const char* Picture;
        int Down;  // buttons are drawn one pixel below their reported rectangle
    } cases[] = {{TTabStyle::tsTabs, 0, "tabs.bmp", 0},
                 {TTabStyle::tsButtons, TCS_BUTTONS, "button.bmp", 1},
                 {TTabStyle::tsFlatButtons, TCS_BUTTONS | TCS_FLATBUTTONS, "button.bmp", 1}};
    std::vector<TPageControl*> controls;
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        // Stacked 170 apart at a height of 150, the tops are 10, 180 and 350, and the last ends at
        // 500 inside the form.
        controls.push_back(Pages(10, 10 + 170 * static_cast<int>(n), 400, 150, TTabOrientation::tpTop));
        controls.back()->SetStyle(cases[n].Style);
        controls.back()->SetActivePageIndex(1);
    }
    Show();
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(n);
        TPageControl* pages = controls[n];
        const LONG style = GetWindowLongA(pages->Handle(), GWL_STYLE);
        EXPECT_EQ(style & (TCS_BUTTONS | TCS_FLATBUTTONS), cases[n].Bits);
        const testkit::Image image = Shot(pages->Handle());
        for (int i = 0; i < 3; ++i) {
            const RECT r = TabRect(pages, i);
            // Tabs and buttons share the frame numbers: 2 for the active page, 1 for the others. A
            // rectangle from 2 to 22 is read at row 12 for tabs and row 13 for buttons.
            EXPECT_EQ(FrameAt(image, r.left + 3, (r.top + r.bottom) / 2 + cases[n].Down, cases[n].Picture), i == 1 ? 2 : 1)
                << i;
        }
    }
    // A style set on a shown control remakes its window with the new look.
    controls[0]->SetStyle(TTabStyle::tsFlatButtons);
    // The handle is asked for again because the one from before the style change belongs to the
    // old window.
    EXPECT_EQ(GetWindowLongA(controls[0]->Handle(), GWL_STYLE) & (TCS_BUTTONS | TCS_FLATBUTTONS),
              TCS_BUTTONS | TCS_FLATBUTTONS);
    EXPECT_EQ(controls[0]->PageCount(), 3);
    // PageCount covers the control's own list; this asks the new window, which must have been
    // filled with the tabs again.
    EXPECT_EQ(SendMessageA(controls[0]->Handle(), TCM_GETITEMCOUNT, 0, 0), 3);
}

TEST_F(TabSkinTest, ATabControlWithoutPagesIsThemedAndATabPaneThemeChangeRebuildsThePageFrame) {
    auto* tabs = new TTabControl(Form.get());
    tabs->SetParent(Form.get());
    tabs->SetBounds(10, 10, 300, 150);
    tabs->Tabs()->Add("One");
    tabs->Tabs()->Add("Two");
    tabs->SetTabIndex(1);
    TPageControl* pages = Pages(10, 200, 300, 150, TTabOrientation::tpTop);
    Show();
    const testkit::Image image = Shot(tabs->Handle());
    const RECT second = TabRectOf(tabs->Handle(), 1);
    EXPECT_EQ(FrameAt(image, second.left + 3, (second.top + second.bottom) / 2, "tabs.bmp"), 2);
    // Column 0 at row 75 is half way down the left edge of the 150 high control, well below the
    // tabs. The same point is read again after the theme change, so only the picture can differ.
    EXPECT_EQ(PictureAt(Shot(pages->Handle()), 0, 75), "tabborder.bmp");
    LoadTheme("probe-tabpane.skn");
    EXPECT_EQ(PictureAt(Shot(pages->Handle()), 0, 75), "tabpane.bmp");
}

}  // namespace
