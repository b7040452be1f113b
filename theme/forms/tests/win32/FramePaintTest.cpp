// A themed window's frame: what its pixels show (read back through the probe theme, whose every
// slice of every frame has a colour of its own), the region its transparent pixels cut, and its
// answers to the non-client and private messages.
#include "framework/ui/Bitmap.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/MenuItem.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/testkit/ProbeColour.h"

namespace {

using namespace themedkit;

// Pixels are compared as text, so a failed check names the picture, frame and slice that were
// really there. A colour outside the probe theme gives a text that no expected name equals.
std::string Named(std::uint32_t colour) {
    const auto hit = DecodeProbeColour(colour);
    if (!hit) return "not a probe colour";
    return hit->Picture + " frame " + std::to_string(hit->Frame) + " " + ProbeSliceName(hit->Slice);
}

std::string Probe(const char* picture, int frame, TProbeSlice slice = TProbeSlice::Centre) {
    return Named(ProbeColour(ProbePictureIndex(picture), frame, slice));
}

class FramePaintTest : public ThemedWindowTest {
protected:
    // The fixture owns the form, and a second call would replace the first one. The form is shown
    // and activated on return, but whether it has a skinner is left for the caller to check.
    TForm* ShowForm(const char* caption = "Probe window") {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetCaption(caption);
        Form->SetBounds(150, 120, 360, 240);
        Form->Show();
        Activate(Form->Handle());
        return Form.get();
    }
    std::unique_ptr<TForm> Form;
};

TEST_F(FramePaintTest, BordersShowTheActiveFrameAndTheInactiveOne) {
    HWND window = ShowForm()->Handle();
    ASSERT_NE(SkinnerOf(window), nullptr);
    const RECT box = WindowBox(window);
    const int w = box.right - box.left, h = box.bottom - box.top;
    // Window coordinates, a pixel or so inside each edge and halfway along it, away from the
    // corners. For a window of 360 by 240 they are (1,120), (358,120), (180,238) and (180,1).
    struct Spot {
        int X, Y;
        const char* Picture;
    } const spots[] = {{1, h / 2, "left.bmp"}, {w - 2, h / 2, "right.bmp"}, {w / 2, h - 2, "bottom.bmp"}, {w / 2, 1, "top.bmp"}};
    testkit::Image image = testkit::CaptureWindowWithFrame(window);
    // Frame 1 of a border picture is the active look and frame 2, checked further down, the
    // inactive one.
    for (const Spot& s : spots) EXPECT_EQ(Named(image.At(s.X, s.Y)), Probe(s.Picture, 1)) << s.X << "," << s.Y;

    // Another window active: the inactive frames.
    TForm other(nullptr);
    // Placed to the right of and below the first window, which ends at 510 by 360, so the two do
    // not overlap.
    other.SetBounds(600, 500, 200, 150);
    other.Show();
    Activate(other.Handle());
    // Checked before the pixels, so that a window which never became inactive is not mistaken for
    // one painted wrongly.
    ASSERT_EQ(SkinnerOf(window)->IsActive, 0);
    image = testkit::CaptureWindowWithFrame(window);
    for (const Spot& s : spots) EXPECT_EQ(Named(image.At(s.X, s.Y)), Probe(s.Picture, 2)) << s.X << "," << s.Y;
}

TEST_F(FramePaintTest, CaptionTextTakesTheSchemesActiveAndInactiveColours) {
    HWND window = ShowForm("MMMMMMMM HHHHHHHH")->Handle();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    const std::uint32_t active = testkit::Rgb(Data->Colors[csTitleTextActive]);
    const std::uint32_t inactive = testkit::Rgb(Data->Colors[csTitleTextNoActive]);
    // With equal colours the counts below could not tell the active text from the inactive one.
    ASSERT_NE(active, inactive);
    const TRect caption = TRect::From(skinner->CaptionRect);
    ASSERT_GT(caption.Width(), 40);
    testkit::Image image = testkit::CaptureWindowWithFrame(window);
    // Only pixels of exactly the scheme's colour count, so blended glyph edges add nothing. The
    // other colour must be missing altogether, which also rules out text drawn twice.
    EXPECT_GT(testkit::CountPixels(image, caption, active), 20);
    EXPECT_EQ(testkit::CountPixels(image, caption, inactive), 0);
    // The text starts at the title's shift and lies inside the caption strip.
    EXPECT_EQ(caption.Left, skinner->FrameLeft + Data->Title->Margins.Left);
    EXPECT_LE(caption.Bottom, skinner->FrameTop);

    TForm other(nullptr);
    other.SetBounds(600, 500, 200, 150);
    other.Show();
    Activate(other.Handle());
    image = testkit::CaptureWindowWithFrame(window);
    // The rectangle read earlier is used again: the caption text has not changed, only the
    // window's activity. The two counts must have changed places.
    EXPECT_GT(testkit::CountPixels(image, caption, inactive), 20);
    EXPECT_EQ(testkit::CountPixels(image, caption, active), 0);
}

TEST_F(FramePaintTest, TheCaptionTextLiesOnTheTitleBarOfEachWindowsOwnFrame) {
    // Two windows of the same caption width draw the same bar; each in its own state's frame.
    HWND window = ShowForm("Same caption")->Handle();
    ASSERT_NE(SkinnerOf(window), nullptr);
    TForm other(nullptr);
    other.SetCaption("Same caption");
    other.SetBounds(600, 400, 360, 240);
    other.Show();
    // Looks up the skinner and captures the window afresh on each call, since both windows are
    // repainted as activation moves. A failed ASSERT leaves only this lambda, and the test goes on
    // with the next window.
    auto expectFrame = [&](HWND shown, int frame) {
        TDovUrurForm* skinner = SkinnerOf(shown);
        ASSERT_NE(skinner, nullptr);
        const RECT caption = skinner->CaptionRect;
        // The spots lie 2 pixels from the left end, in the middle and 3 from the right end; a
        // caption this wide keeps them well apart.
        ASSERT_GT(caption.right - caption.left, 40);
        // Clear of the text: beside it at both ends, and above its middle. (The probe theme's bar
        // is one slice throughout.)
        const POINT spots[] = {{caption.left + 2, skinner->FrameTop / 2},
                               {(caption.left + caption.right) / 2, 2},
                               {caption.right - 3, skinner->FrameTop / 2}};
        const testkit::Image image = testkit::CaptureWindowWithFrame(shown);
        for (const POINT& s : spots) EXPECT_EQ(Named(image.At(s.x, s.y)), Probe("textback.bmp", frame)) << s.x << "," << s.y;
    };
    Activate(window);
    expectFrame(window, 1);
    expectFrame(other.Handle(), 2);
    // The second round swaps the roles. A bar kept from the first round and drawn again without
    // regard to the window's state would show the wrong frame here.
    Activate(other.Handle());
    expectFrame(window, 2);
    expectFrame(other.Handle(), 1);
}

TEST_F(FramePaintTest, ANewCaptionIsPaintedByTheThemeNotTheSystem) {
    HWND window = ShowForm("Short")->Handle();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    // Kept as a number, because the rectangle in the skinner changes with the new caption.
    const int before = skinner->CaptionRect.right - skinner->CaptionRect.left;
    // Input waiting in the queue while the caption changes is handled once, neither lost nor twice.
    struct TCounter : TObject {
        TWndMethod Below;
        int Seen = 0;
        void Count(TMessage& m) {
            if (m.Msg == WM_KEYDOWN && m.WParam == VK_F9) ++Seen;
            Below(m);
        }
    } counter;
    // OldWindowProc is where the skinner hands messages on, so the counter sees what comes out
    // below the skinner.
    counter.Below = skinner->OldWindowProc;
    skinner->OldWindowProc = TWndMethod::Of<&TCounter::Count>(&counter);
    // Both keys are posted before the caption changes, so they are still waiting in the queue
    // while SetCaption runs.
    PostMessageA(window, WM_KEYDOWN, VK_F9, 1);
    PostMessageA(window, WM_KEYDOWN, VK_F9, 1);
    Form->SetCaption("A considerably longer caption");
    testkit::PumpUntilIdle(300);
    // Fewer than 2 would mean input was swallowed during the change, more that it was delivered
    // again.
    EXPECT_EQ(counter.Seen, 2);
    // The counter is a local of this test while the form lives on in the fixture, so the skinner
    // must stop calling it before the test ends.
    skinner->OldWindowProc = counter.Below;
    EXPECT_GT(skinner->CaptionRect.right - skinner->CaptionRect.left, before);
    const testkit::Image image = testkit::CaptureWindowWithFrame(window);
    // The first pixels of the top border, just right of the left one. A caption bar drawn by the
    // system would have covered them.
    EXPECT_EQ(Named(image.At(skinner->FrameLeft + 1, 1)), Probe("top.bmp", 1, TProbeSlice::Left));
    EXPECT_GT(testkit::CountPixels(image, TRect::From(skinner->CaptionRect), testkit::Rgb(Data->Colors[csTitleTextActive])), 20);
}

TEST_F(FramePaintTest, NonClientMessagesAnswerWithTheThemesFrame) {
    HWND window = ShowForm()->Handle();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    // WM_NCCALCSIZE: the client rectangle inside the theme's frame; wParam 0 answers 0.
    WINDOWPOS pos{window, nullptr, 10, 20, 300, 200, 0};
    NCCALCSIZE_PARAMS params{};
    // On entry the first rectangle is the proposed window, here the same 300 by 200 at (10,20)
    // that pos describes. The handler overwrites it with the client area.
    params.rgrc[0] = {10, 20, 310, 220};
    params.lppos = &pos;
    // This answer tells the system that the second and third rectangles are filled in as well,
    // which is why rgrc[1] is checked along with rgrc[0].
    EXPECT_EQ(SendMessageA(window, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params)), WVR_VALIDRECTS);
    // The frame takes 4 at the left, right and bottom and 26 at the top, which leaves (14,46) to
    // (306,216).
    const RECT expected{10 + 4, 20 + 26, 310 - 4, 220 - 4};
    EXPECT_TRUE(EqualRect(&params.rgrc[0], &expected));
    EXPECT_TRUE(EqualRect(&params.rgrc[1], &expected));
    RECT plain{10, 20, 310, 220};
    EXPECT_EQ(SendMessageA(window, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&plain)), 0);

    // WM_NCHITTEST: the theme's caption where the system sees none; borders and client stay.
    const RECT box = WindowBox(window);
    // The cases are given relative to the window and moved to screen coordinates when sent, as
    // WM_NCHITTEST expects. The caption case at height 12 lies within the 26 of the top frame.
    const int w = box.right - box.left, h = box.bottom - box.top;
    struct Case {
        int X, Y;
        LRESULT Expected;
    } const cases[] = {
        {w / 2 - 40, 12, HTCAPTION}, {w / 2, h / 2, HTCLIENT}, {0, h / 2, HTLEFT},
        {w - 1, h / 2, HTRIGHT},     {w / 2, h - 1, HTBOTTOM},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(box.left + c.X, box.top + c.Y)), c.Expected)
            << c.X << "," << c.Y;
}

TEST_F(FramePaintTest, AMenuRowSitsBelowTheCaptionAndHitsAsTheMenu) {
    Form = std::make_unique<TForm>(nullptr);
    auto* menu = new TMainMenu(Form.get());
    auto* item = new TMenuItem(Form.get());
    item->SetCaption("&File");
    menu->Items()->Add(item);
    // The menu is attached before the form is shown, so the window already has it when the theme
    // takes over.
    Form->SetMenu(menu);
    Form->SetBounds(150, 120, 360, 240);
    Form->Show();
    Activate(Form->Handle());
    HWND window = Form->Handle();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    ASSERT_EQ(skinner->MenuBarHeight, GetSystemMetrics(SM_CYMENU));
    const RECT box = WindowBox(window);
    // The row begins where the top frame ends, at 26; the point lies 4 pixels into it.
    EXPECT_EQ(SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(box.left + 100, box.top + 26 + 4)), HTMENU);
    // The row shows the theme's menu bar, not the face colour.
    const testkit::Image image = testkit::CaptureWindowWithFrame(window);
    // Taken near the right end, 3 pixels inside the right border: the single item stands at the
    // other end, so the bar itself shows here. Only the picture is compared, not its frame or
    // slice.
    const auto hit = DecodeProbeColour(image.At(box.right - box.left - skinner->FrameRight - 3, skinner->FrameTop + 4));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Picture, "menubar.bmp");
}

TEST_F(FramePaintTest, PrivateMessagesAreAnsweredAsTheEngineDefinesThem) {
    HWND window = ShowForm()->Handle();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    // SkinAskFormMessage answers the mark when lParam carries the mark, and 1 for another value
    // such as 5. Painting without a context in wParam still answers the mark.
    struct Case {
        UINT Message;
        WPARAM WParam;
        LPARAM LParam;
        LRESULT Expected;
    } const cases[] = {
        {SkinIsSkinnedMessage, 0, 0, 1},
        {SkinAskFormMessage, 0, SkinMessageMark, SkinMessageMark},
        {SkinAskFormMessage, 0, 5, 1},
        {SkinPaintFrameIntoMessage, 0, SkinMessageMark, SkinMessageMark},
        {SkinRepaintFrameMessage, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessageA(window, c.Message, c.WParam, c.LParam), c.Expected) << std::hex << c.Message;

    // 0xBC4B paints the frame into the given context.
    const RECT box = WindowBox(window);
    // As large as the whole window, because the frame is painted in window coordinates, borders
    // included.
    TBitmap target;
    target.SetSize(box.right - box.left, box.bottom - box.top);
    EXPECT_EQ(SendMessageA(window, SkinPaintFrameIntoMessage, reinterpret_cast<WPARAM>(target.Canvas()->Handle()),
                           SkinMessageMark),
              SkinMessageMark);
    // One pixel in from the left and 100 down is below the top frame, so it falls on the left
    // border, in its active frame.
    EXPECT_EQ(Named(static_cast<std::uint32_t>(testkit::Rgb(target.Canvas()->Pixels(1, 100)))), Probe("left.bmp", 1));

    // 0x3401 applies the theme again, the client area kept.
    const SIZE client = ClientSize(window);
    // Sent and not posted, so the theme has been applied by the time the state is read on the next
    // line.
    SendMessageA(window, SkinApplyThemeMessage, 0, 0);
    EXPECT_EQ(skinner->SkinState, 1);
    EXPECT_TRUE(SameSize(ClientSize(window), client));
}

TEST_F(FramePaintTest, AWindowsMenusBecomeOwnerDrawnAndTheirItemsAreRead) {
    // Three levels: the bar holds File, File holds More, and More holds Deep. Each is made
    // owner-drawn by the one call that is given only the bar.
    HMENU bar = CreateMenu(), sub = CreatePopupMenu(), deeper = CreatePopupMenu();
    AppendMenuA(deeper, MF_STRING, 3, "Deep");
    AppendMenuA(sub, MF_STRING | MF_CHECKED, 1, "&Open");
    AppendMenuA(sub, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(sub, MF_STRING | MF_GRAYED, 2, "Gone");
    AppendMenuA(sub, MF_POPUP, reinterpret_cast<UINT_PTR>(deeper), "More");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&File");
    TDovUrurForm::WMINITMENU(bar);
    for (HMENU menu : {bar, sub, deeper})
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            MENUITEMINFOA info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE;
            // Items are asked for by position, since separators and submenus have no command
            // number of their own to be found by.
            GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
            EXPECT_TRUE(info.fType & MFT_OWNERDRAW) << i;
        }
    // The expected values follow the order in which sub was filled. A separator reads back as the
    // caption "-"; its Enabled value in this table is not used, as the loop asks the system
    // instead.
    struct Case {
        int Position;
        const char* Caption;
        bool Enabled, Checked;
    } const cases[] = {{0, "&Open", true, true}, {1, "-", true, false}, {2, "Gone", false, false}, {3, "More", true, false}};
    for (const Case& c : cases) {
        const auto item = TDovUrurForm::CreateMenuItem(sub, c.Position);
        EXPECT_EQ(item->Caption(), c.Caption);
        // A separator is enabled or not as the system reports its state.
        const bool enabled = c.Position == 1 ? !(GetMenuState(sub, 1, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) : c.Enabled;
        EXPECT_EQ(item->Enabled(), enabled) << c.Caption;
        EXPECT_EQ(item->Checked(), c.Checked) << c.Caption;
    }
    // Destroying a menu destroys its submenus too, so sub and deeper need no call of their own.
    DestroyMenu(bar);
}

class VariantFrameTest : public FramePaintTest {
protected:
    // Runs the same fixture with the variant theme, whose left border has the transparent pixels
    // the region test needs.
    std::string ThemeFile() const override { return "variant.skn"; }
};

TEST_F(VariantFrameTest, TheRegionCutsExactlyTheTransparentCornerPixels) {
    HWND window = ShowForm()->Handle();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    ASSERT_TRUE(skinner->RegionOwned);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn answers ERROR for a window without a region, so this also proves that one was
    // set.
    ASSERT_NE(GetWindowRgn(window, region), ERROR);
    const RECT box = WindowBox(window);
    const int w = box.right - box.left, h = box.bottom - box.top;
    // The left border picture's first frame, top rows unscaled: transparent where magenta.
    TBitmap* left = Data->Borders[0]->Bitmap.get();
    int cut = 0;
    for (int y = 0; y < skinner->FrameTop; ++y)
        for (int x = 0; x < skinner->FrameLeft; ++x) {
            const bool transparent = left->Canvas()->Pixels(x, y) == clFuchsia;
            // Adds one for each transparent pixel, so that the check after the loops can show the
            // picture really had some to cut.
            cut += transparent;
            EXPECT_EQ(PtInRegion(region, x, y) != 0, !transparent) << x << "," << y;
            // The right corner must be the mirror image: column 0 at the left matches column w - 1
            // at the right.
            EXPECT_EQ(PtInRegion(region, w - 1 - x, y) != 0, !transparent) << "mirrored " << x << "," << y;
        }
    // If the picture had no transparent pixels, a plain rectangle would pass the loops above.
    EXPECT_GT(cut, 4);
    // The middle of the top edge, the bottom left corner and the centre must stay in the region:
    // only the upper corners are cut.
    EXPECT_TRUE(PtInRegion(region, w / 2, 0));
    EXPECT_TRUE(PtInRegion(region, 0, h - 1));
    EXPECT_TRUE(PtInRegion(region, w / 2, h / 2));
    DeleteObject(region);
}

TEST_F(FramePaintTest, OpaqueBordersGiveARectangularRegion) {
    HWND window = ShowForm()->Handle();
    ASSERT_NE(SkinnerOf(window), nullptr);
    // Turned off in the loaded theme data first; the message that follows makes the window apply
    // the theme again with it.
    for (auto& border : Data->Borders) border->Trans = 0;
    SendMessageA(window, SkinApplyThemeMessage, 0, 0);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(window, region), ERROR);
    RECT bounds{};
    // SIMPLEREGION means a single rectangle. A region with cut corners would be reported as
    // complex.
    EXPECT_EQ(GetRgnBox(region, &bounds), SIMPLEREGION);
    const RECT box = WindowBox(window);
    // A window region counts from the window's own upper left corner, not from the screen's, so
    // the whole window starts at (0,0).
    const RECT whole{0, 0, box.right - box.left, box.bottom - box.top};
    EXPECT_TRUE(EqualRect(&bounds, &whole));
    DeleteObject(region);
}

}  // namespace
