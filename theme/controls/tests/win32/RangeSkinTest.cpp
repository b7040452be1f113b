// Progress and track bars wearing the theme: progress across its range, lying and standing, in
// chunks; track-bar custom-draw answers, its channel and thumb in both orientations and the
// theme's fall-backs; a tool bar's background behind its buttons.
#include <commctrl.h>

#include <cstdlib>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/RangeControls.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"
#include "theme/controls/ImageArithmetic.h"
#include "theme/controls/tests/win32/FieldSkinKit.h"
#include "theme/controls/win32/SkinTrackBar.h"
#include "theme/data/win32/SkinObjects.h"

namespace {

using namespace fieldkit;

// Holds one lying bar of 200 by 20 and one standing bar of 20 by 200. Both are added before the
// form is shown, and the sample points in the tests follow from these sizes.
class ProgressSkinTest : public FieldSkinTest {
protected:
    void SetUp() override {
        FieldSkinTest::SetUp();
        Bar = Add<TProgressBar>(10, 10, 200, 20);
        Standing = Add<TProgressBar>(250, 10, 20, 200);
        Standing->SetOrientation(TProgressBarOrientation::pbVertical);
        Show();
    }
    TProgressBar* Bar = nullptr;
    TProgressBar* Standing = nullptr;
};

// Frame 2 is the filled part and frame 1 the background. The bar is 200 pixels wide, so position
// 50 puts the edge near x = 100: the samples at 95 and 105 fall on either side of it, while those
// at 10 and 190 watch the ends.
TEST_F(ProgressSkinTest, TheBarFrameCoversThePositionsShareOfTheWidth) {
    // Without a skinner on the bar the frames read below would mean nothing, so the test stops
    // here.
    ASSERT_EQ(SendMessageA(Bar->Handle(), CN_IsSkinned, 0, 0), 1);
    const int y = 10;
    struct Case {
        int Position;
        int FrameAt10, FrameAt95, FrameAt105, FrameAt190;
    } cases[] = {{0, 1, 1, 1, 1}, {50, 2, 2, 1, 1}, {100, 2, 2, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Position);
        Bar->SetPosition(c.Position);
        const testkit::Image image = Shot(Bar->Handle());
        EXPECT_EQ(FrameAt(image, 10, y, "progress.bmp"), c.FrameAt10);
        EXPECT_EQ(FrameAt(image, 95, y, "progress.bmp"), c.FrameAt95);
        EXPECT_EQ(FrameAt(image, 105, y, "progress.bmp"), c.FrameAt105);
        EXPECT_EQ(FrameAt(image, 190, y, "progress.bmp"), c.FrameAt190);
    }
    // An upper limit of 0 shows only the background.
    SendMessageA(Bar->Handle(), PBM_SETRANGE32, 0, 0);
    // The last case left the bar at 100. With a range of no length the fill must vanish rather
    // than stay full.
    const testkit::Image empty = Shot(Bar->Handle());
    EXPECT_EQ(FrameAt(empty, 10, y, "progress.bmp"), 1);
}

// Position 25 fills a quarter of the 200 pixels, 50 counted from the bottom, so the edge lies near
// y = 150. The sample at 190 is therefore filled, and those at 140 and 10 are background.
TEST_F(ProgressSkinTest, AStandingBarGrowsFromTheBottom) {
    Standing->SetPosition(25);
    const testkit::Image image = Shot(Standing->Handle());
    EXPECT_EQ(FrameAt(image, 10, 190, "progress.bmp"), 2);
    EXPECT_EQ(FrameAt(image, 10, 140, "progress.bmp"), 1);
    EXPECT_EQ(FrameAt(image, 10, 10, "progress.bmp"), 1);
}

TEST_F(ProgressSkinTest, TheChunkStyleDrawsChunksOverTheBackground) {
    ASSERT_TRUE(Data->ProgressChunk && !Data->ProgressChunk->Bitmap->Empty());
    // The style changes in the theme data after the bar is up, so the shots below depend on the
    // skinner reading it when it paints.
    Data->Progress->Style = 1;
    Bar->SetPosition(50);
    // Either value of Tile must give the same two answers. At position 50 about 100 pixels are
    // filled: x = 40 lies within the chunks and x = 180 well past them.
    for (int tile : {0, 1}) {
        SCOPED_TRACE(tile);
        Data->ProgressChunk->Tile = tile;
        const testkit::Image image = Shot(Bar->Handle());
        EXPECT_EQ(PictureAt(image, 40, 10), "progresschunk.bmp");
        EXPECT_EQ(PictureAt(image, 180, 10), "progress.bmp");
    }
}

class TrackSkinTest : public FieldSkinTest {
protected:
    void SetUp() override {
        FieldSkinTest::SetUp();
        Lying = Add<TTrackBar>(10, 10, 200, 40);
        Standing = Add<TTrackBar>(250, 10, 40, 200);
        Standing->SetOrientation(TTrackBarOrientation::trVertical);
        Show();
    }
    // Asks the control itself, so the answer is in client coordinates and follows the thumb when
    // it moves.
    RECT Thumb(TTrackBar* bar) {
        RECT r{};
        SendMessageA(bar->Handle(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // The picture at the channel's middle, beside the thumb.
    std::string ChannelPicture(TTrackBar* bar, const testkit::Image& image) {
        RECT channel{};
        SendMessageA(bar->Handle(), TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
        const RECT thumb = Thumb(bar);
        // A channel from 10 to 190 gives x = (10 + 190) * 3 / 4 = 150, three quarters along the
        // bar and clear of a thumb resting at the start.
        int x = (channel.left + channel.right) * 3 / 4, y = (channel.top + channel.bottom) / 2;
        // The standing bar does not use the channel rectangle. The thumb rides on the channel, so
        // its middle gives x, and y lies three quarters down the image, at 150 of 200.
        if (bar == Standing) {
            x = (thumb.left + thumb.right) / 2;
            y = image.Height * 3 / 4;
        }
        // A channel can be thin, so the point is only a guess: the 7 by 7 pixels around it are
        // searched and the first that names a picture wins. If none does, the empty string fails a
        // comparison with any picture name.
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (auto picture = PictureAt(image, x + dx, y + dy); !picture.empty()) return picture;
        return "";
    }
    TTrackBar* Lying = nullptr;
    TTrackBar* Standing = nullptr;
};

// The notices are built by hand and sent straight to the control, so each answer is checked apart
// from real painting. The answer to CDDS_PREPAINT matters most: without CDRF_NOTIFYITEMDRAW a
// track bar sends no notices for its items, and neither channel nor thumb could be replaced.
TEST_F(TrackSkinTest, CustomDrawAnswersAskForItemsSkipChannelAndThumbAndLeaveTheTics) {
    ASSERT_EQ(SendMessageA(Lying->Handle(), CN_IsSkinned, 0, 0), 1);
    // Whatever the skinner draws while answering goes into this bitmap and not onto the screen.
    TBitmap target;
    target.SetSize(10, 10);
    struct Case {
        DWORD Stage;
        DWORD_PTR Item;
        LRESULT Answer;
    } cases[] = {{CDDS_PREPAINT, 0, CDRF_NOTIFYITEMDRAW},
                 {CDDS_ITEMPREPAINT, TBCD_THUMB, CDRF_SKIPDEFAULT},
                 {CDDS_ITEMPREPAINT, TBCD_CHANNEL, CDRF_SKIPDEFAULT},
                 {CDDS_ITEMPREPAINT, TBCD_TICS, CDRF_DODEFAULT},
                 {CDDS_POSTPAINT, 0, CDRF_DODEFAULT}};
    for (const Case& c : cases) {
        NMCUSTOMDRAW draw{};
        // NM_CUSTOMDRAW is a negative number while the header's code field is unsigned, hence the
        // cast.
        draw.hdr = {Lying->Handle(), 0, static_cast<UINT>(NM_CUSTOMDRAW)};
        draw.dwDrawStage = c.Stage;
        draw.dwItemSpec = c.Item;
        draw.hdc = target.Canvas()->Handle();
        EXPECT_EQ(SendMessageA(Lying->Handle(), CN_NOTIFY, 0, reinterpret_cast<LPARAM>(&draw)), c.Answer)
            << c.Stage << " " << c.Item;
        // The same notice must get the same answer when it arrives as a plain WM_NOTIFY.
        EXPECT_EQ(SendMessageA(Lying->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&draw)), c.Answer);
    }
}

// The steps build on one another: pictures are taken out of the theme data one after the other and
// stay out, so the full theme has to be checked first.
TEST_F(TrackSkinTest, ChannelAndThumbInBothOrientationsWithTheThemesFallBacks) {
    const testkit::Image lying = Shot(Lying->Handle());
    EXPECT_EQ(ChannelPicture(Lying, lying), "track.bmp");
    const RECT thumb = Thumb(Lying);
    EXPECT_EQ(FrameAt(lying, (thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2, "thumbhorz.bmp"), 2);

    const testkit::Image standing = Shot(Standing->Handle());
    EXPECT_EQ(ChannelPicture(Standing, standing), "trackvert.bmp");
    const RECT upright = Thumb(Standing);
    EXPECT_EQ(FrameAt(standing, (upright.left + upright.right) / 2, (upright.top + upright.bottom) / 2, "thumbvert.bmp"), 2);

    // Without its own picture a standing bar takes the lying one; without both the channel is empty.
    Data->TrackVert.reset();
    Data->TrackThumbVert.reset();
    const testkit::Image fallBack = Shot(Standing->Handle());
    EXPECT_EQ(PixelsOf(fallBack, "trackvert.bmp"), 0);
    // Only theme data has changed since the first shot, so the thumb's rectangle from then still
    // serves.
    EXPECT_EQ(FrameAt(fallBack, (upright.left + upright.right) / 2, (upright.top + upright.bottom) / 2, "thumbhorz.bmp"), 2);
    // The standing bar has been living on this picture since its own went, so removing it leaves
    // both bars without a channel.
    Data->Track.reset();
    const testkit::Image bare = Shot(Lying->Handle());
    EXPECT_EQ(PixelsOf(bare, "track.bmp"), 0);
    EXPECT_EQ(PixelsOf(Shot(Standing->Handle()), "track.bmp"), 0);
}

TEST_F(TrackSkinTest, TheThumbShowsFrameTwoWhileDragged) {
    const RECT thumb = Thumb(Lying);
    const int x = (thumb.left + thumb.right) / 2, y = (thumb.top + thumb.bottom) / 2;
    SendMessageA(Lying->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(Lying->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 40, y));
    // The drag has shifted the thumb, so its rectangle is read again before sampling; the old
    // middle could now show the channel.
    const RECT moved = Thumb(Lying);
    const testkit::Image image = Shot(Lying->Handle());
    EXPECT_EQ(FrameAt(image, (moved.left + moved.right) / 2, (moved.top + moved.bottom) / 2, "thumbhorz.bmp"), 2);
    // Ends the drag, so that the control does not go into the teardown still tracking the mouse.
    SendMessageA(Lying->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x + 40, y));
}

// Has no SetUp of its own, because the tests differ in order: one adds the tool bar before the
// form is shown, the other after it.
class ToolbarSkinTest : public FieldSkinTest {
protected:
    // A flat tool bar of three buttons, the last disabled.
    TToolBar* AddToolBar() {
        auto* bar = new TToolBar(Form.get());
        bar->SetParent(Form.get());
        // Only a flat tool bar has hot items, and the background test makes a button hot.
        bar->SetFlat(true);
        for (int i = 0; i < 3; ++i) {
            auto* button = new TToolButton(Form.get());
            button->SetParent(bar);
        }
        bar->Buttons(2)->SetEnabled(false);
        return bar;
    }
    static RECT ButtonRect(TToolBar* bar, int index) {
        RECT r{};
        // TB_GETRECT takes a button's command identifier, not its index, so the index is
        // translated first.
        SendMessageA(bar->Handle(), TB_GETRECT, static_cast<WPARAM>(bar->Buttons(index)->Command()),
                     reinterpret_cast<LPARAM>(&r));
        return r;
    }
    static testkit::Image ShotOf(TToolBar* bar) {
        // Erasing and painting are done before the call returns, so the capture shows the theme
        // data as it is now.
        RedrawWindow(bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        testkit::PumpUntilIdle(100);
        return testkit::CaptureWindow(bar->Handle());
    }
    // Compares red, green and blue one by one, and each may be off by the tolerance: with 6, 0x86
    // passes for 0x80 and 0x87 does not. The parts become int before the subtraction, since an
    // unsigned difference would wrap around.
    static bool Near(std::uint32_t shown, TColor wanted, int tolerance) {
        const std::uint32_t rgb = testkit::Rgb(wanted);
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((shown >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    }
};

TEST_F(ToolbarSkinTest, DiscoveryLeavesToolBarsWithoutTheirOwnSkinner) {
    TToolBar* bar = AddToolBar();
    Show();
    TDovUrurForm* form = themedkit::SkinnerOf(Form->Handle());
    ASSERT_NE(form, nullptr);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(form->ControlList.empty());
    // A skinner of another class on this bar is no failure; only a TSkinToolbar is.
    for (TSkinControl* skinner : form->ControlList)
        EXPECT_FALSE(skinner->FControl == bar && dynamic_cast<TSkinToolbar*>(skinner)) << skinner->ClassName();
}

// Given directly, the skinner paints the background behind idle and disabled buttons: the theme's
// picture stretched over the bar, else a gradient of its own; a hot button stays the control's,
// drawn through the custom-draw notices the skinner lets pass.
TEST_F(ToolbarSkinTest, TheBackgroundIsTheThemesPictureOrItsOwnGradient) {
    // The form is shown before the bar is added, the reverse of the discovery test, and the
    // skinner is then attached by hand.
    Show();
    TToolBar* bar = AddToolBar();
    ASSERT_TRUE(bar->HandleAllocated());
    TDovUrurForm* form = themedkit::SkinnerOf(Form->Handle());
    ASSERT_NE(form, nullptr);
    auto* skinner = new TSkinToolbar(bar);
    skinner->Init(form, Data, nullptr, false);
    ASSERT_EQ(skinner->FHandle, bar->Handle());
    // These two colours are the ends of the gradient, which the last part of the test looks for on
    // the screen once the picture is gone.
    EXPECT_EQ(skinner->FTopColor, Blend(Data->Colors[csButtonFace], clWhite, 150));
    EXPECT_EQ(skinner->FBottomColor, Blend(0x808080, Data->Colors[csCaption], 150));
    // Ties the bar's button drawing to the form's skinner; the check of the hot button's frame
    // further down builds on it.
    bar->OnCustomDrawButton = TTBCustomDrawBtnEvent::Of<&TDovUrurForm::ToolBarDrawButton>(form);

    // A picture whose upper half is red and lower half blue shows where each row comes from.
    ASSERT_TRUE(Data->Toolbar);
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(TPixelFormat::pf24bit);
    picture->SetSize(10, 40);
    picture->Canvas()->Brush()->SetColor(clRed);
    // FillRect leaves out the right and bottom edges, so rows 0 to 19 are red and rows 20 to 39
    // blue, with no overlap.
    picture->Canvas()->FillRect({0, 0, 10, 20});
    picture->Canvas()->Brush()->SetColor(clBlue);
    picture->Canvas()->FillRect({0, 20, 10, 40});
    // The theme data takes the bitmap over after Init has run, so the skinner has to look it up
    // when it paints.
    Data->Toolbar->Bitmap = std::move(picture);

    // Erasing answers 1 and covers the whole client area.
    RECT client{};
    GetClientRect(bar->Handle(), &client);
    TBitmap target;
    target.SetSize(client.right, client.bottom);
    EXPECT_EQ(SendMessageA(bar->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.Canvas()->Handle()), 0), 1);
    // Opposite corners must show opposite halves. A picture laid down once at its own 10 by 40
    // would not reach the last column of a wider bar.
    EXPECT_EQ(target.Canvas()->Pixels(0, 0), clRed);
    EXPECT_EQ(target.Canvas()->Pixels(client.right - 1, client.bottom - 1), clBlue);

    // Indexes count from 0, so this is the middle button. It becomes hot by message, without the
    // pointer having to be moved there.
    SendMessageA(bar->Handle(), TB_SETHOTITEM, 1, 0);
    const RECT last = ButtonRect(bar, 2);
    // Halfway between the last button and the bar's right end: with a button ending at 70 and a
    // client width of 400 this is 235, where no button covers the background.
    const int beyond = (last.right + client.right) / 2;
    const testkit::Image shown = ShotOf(bar);
    for (int index : {0, 2}) {  // idle and disabled; the hot one wears the theme's button frame
        SCOPED_TRACE(index);
        const RECT r = ButtonRect(bar, index);
        const int x = (r.left + r.right) / 2;
        EXPECT_TRUE(Near(shown.At(x, 1), clRed, 0)) << std::hex << shown.At(x, 1);
        EXPECT_TRUE(Near(shown.At(x, client.bottom - 2), clBlue, 0)) << std::hex << shown.At(x, client.bottom - 2);
    }
    EXPECT_TRUE(Near(shown.At(beyond, 1), clRed, 0));
    const RECT hot = ButtonRect(bar, 1);
    // Two pixels in from the left edge the sample falls on the button's frame, and frame 4 is the
    // one a hot button wears.
    EXPECT_EQ(FrameAt(shown, hot.left + 2, (hot.top + hot.bottom) / 2, "button.bmp"), 4);

    // Without the picture: the skinner's own gradient from top to bottom.
    Data->Toolbar.reset();
    // An index of -1 clears the hot item, so no button is hot in the next shot.
    SendMessageA(bar->Handle(), TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    const testkit::Image graded = ShotOf(bar);
    // A gradient need not hit its end colours exactly, so each part may be off by 6; the flat red
    // and blue above had to match exactly.
    EXPECT_TRUE(Near(graded.At(beyond, 0), skinner->FTopColor, 6)) << std::hex << graded.At(beyond, 0);
    EXPECT_TRUE(Near(graded.At(beyond, client.bottom - 1), skinner->FBottomColor, 6))
        << std::hex << graded.At(beyond, client.bottom - 1);
    // The gradient must run on behind an idle button, not only over the empty part of the bar.
    const RECT idle = ButtonRect(bar, 0);
    EXPECT_TRUE(Near(graded.At((idle.left + idle.right) / 2, 0), skinner->FTopColor, 6));
}

}  // namespace
