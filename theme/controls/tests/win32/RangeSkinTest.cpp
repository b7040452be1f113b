// Progress and track bars wearing the theme: progress across its range, lying and standing, in
// chunks; track-bar custom-draw answers, its channel and thumb in both orientations and the
// theme's fall-backs.
#include <commctrl.h>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/RangeControls.h"
#include "theme/controls/tests/win32/FieldSkinKit.h"
#include "theme/controls/win32/SkinTrackBar.h"

namespace {

using namespace fieldkit;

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

TEST_F(ProgressSkinTest, TheBarFrameCoversThePositionsShareOfTheWidth) {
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
    const testkit::Image empty = Shot(Bar->Handle());
    EXPECT_EQ(FrameAt(empty, 10, y, "progress.bmp"), 1);
}

TEST_F(ProgressSkinTest, AStandingBarGrowsFromTheBottom) {
    Standing->SetPosition(25);
    const testkit::Image image = Shot(Standing->Handle());
    EXPECT_EQ(FrameAt(image, 10, 190, "progress.bmp"), 2);
    EXPECT_EQ(FrameAt(image, 10, 140, "progress.bmp"), 1);
    EXPECT_EQ(FrameAt(image, 10, 10, "progress.bmp"), 1);
}

TEST_F(ProgressSkinTest, TheChunkStyleDrawsChunksOverTheBackground) {
    ASSERT_TRUE(Data->ProgressChunk && !Data->ProgressChunk->Bitmap->Empty());
    Data->Progress->Style = 1;
    Bar->SetPosition(50);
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
        int x = (channel.left + channel.right) * 3 / 4, y = (channel.top + channel.bottom) / 2;
        if (bar == Standing) {
            x = (thumb.left + thumb.right) / 2;
            y = image.Height * 3 / 4;
        }
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (auto picture = PictureAt(image, x + dx, y + dy); !picture.empty()) return picture;
        return "";
    }
    TTrackBar* Lying = nullptr;
    TTrackBar* Standing = nullptr;
};

TEST_F(TrackSkinTest, CustomDrawAnswersAskForItemsSkipChannelAndThumbAndLeaveTheTics) {
    ASSERT_EQ(SendMessageA(Lying->Handle(), CN_IsSkinned, 0, 0), 1);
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
        draw.hdr = {Lying->Handle(), 0, static_cast<UINT>(NM_CUSTOMDRAW)};
        draw.dwDrawStage = c.Stage;
        draw.dwItemSpec = c.Item;
        draw.hdc = target.Canvas()->Handle();
        EXPECT_EQ(SendMessageA(Lying->Handle(), CN_NOTIFY, 0, reinterpret_cast<LPARAM>(&draw)), c.Answer)
            << c.Stage << " " << c.Item;
        EXPECT_EQ(SendMessageA(Lying->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&draw)), c.Answer);
    }
}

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
    EXPECT_EQ(FrameAt(fallBack, (upright.left + upright.right) / 2, (upright.top + upright.bottom) / 2, "thumbhorz.bmp"), 2);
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
    const RECT moved = Thumb(Lying);
    const testkit::Image image = Shot(Lying->Handle());
    EXPECT_EQ(FrameAt(image, (moved.left + moved.right) / 2, (moved.top + moved.bottom) / 2, "thumbhorz.bmp"), 2);
    SendMessageA(Lying->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x + 40, y));
}

}  // namespace
