// Edits and up-downs wearing the theme: the rings of a bordered edit on screen and in WM_PRINT,
// the theme's print request, a spin control inside an edit, and up-down halves stacked and side by
// side, pressed under the mouse, or drawn as plain buttons without a picture.
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Edit.h"
#include "framework/ui/RangeControls.h"
#include "theme/controls/tests/win32/FieldSkinKit.h"
#include "theme/controls/win32/SkinEdit.h"

namespace {

using namespace fieldkit;

class EditSkinTest : public FieldSkinTest {
protected:
    std::uint32_t Shadow() const { return testkit::Rgb(Data->Colors[csButtonShadow]); }
    static constexpr std::uint32_t White = 0xFFFFFF;
};

TEST_F(EditSkinTest, ABorderedEditGetsTheShadowAndTwoWhiteRingsAndABorderlessOneNothing) {
    auto* bordered = Add<TEdit>(10, 10, 120, 26);
    auto* plain = Add<TEdit>(10, 50, 120, 26);
    plain->SetBorderStyle(TBorderStyle::bsNone);
    Show();
    ASSERT_EQ(SendMessageA(bordered->Handle(), CN_IsSkinned, 0, 0), 1);
    const testkit::Image image = Shot(bordered->Handle());
    for (const auto& [x, y] : {std::pair{0, 0}, {image.Width - 1, image.Height / 2}, {image.Width / 2, image.Height - 1}})
        EXPECT_EQ(image.At(x, y), Shadow()) << x << "," << y;
    EXPECT_EQ(image.At(1, 1), White);
    EXPECT_EQ(image.At(2, image.Height / 2), White);
    EXPECT_EQ(image.At(image.Width - 3, image.Height - 3), White);
    // Without a border the skinner leaves the edit as it is.
    const testkit::Image none = Shot(plain->Handle());
    EXPECT_EQ(testkit::CountPixels(none, {0, 0, none.Width, none.Height}, Shadow()), 0);
}

TEST_F(EditSkinTest, PrintedThroughWMPrintAndTheThemesPrintRequest) {
    auto* edit = Add<TEdit>(10, 10, 120, 26);
    edit->SetText("printed");
    Show();
    RECT box{};
    GetWindowRect(edit->Handle(), &box);
    const int w = box.right - box.left, h = box.bottom - box.top;
    TBitmap target;
    target.SetPixelFormat(TPixelFormat::pf24bit);
    target.SetSize(w, h);
    target.Canvas()->Brush()->SetColor(clLime);
    target.Canvas()->FillRect({0, 0, w, h});
    HDC dc = target.Canvas()->Handle();
    SendMessageA(edit->Handle(), WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    // The ring on the window's edge in the shadow colour; inside it the DC's own brush.
    EXPECT_EQ(ColorToRGB(target.Canvas()->Pixels(0, 0)), ColorToRGB(Data->Colors[csButtonShadow]));
    EXPECT_EQ(ColorToRGB(target.Canvas()->Pixels(w - 1, h / 2)), ColorToRGB(Data->Colors[csButtonShadow]));
    EXPECT_EQ(ColorToRGB(target.Canvas()->Pixels(1, h / 2)), ColorToRGB(clLime));

    TBitmap client;
    client.SetPixelFormat(TPixelFormat::pf24bit);
    client.SetSize(w, h);
    client.Canvas()->Brush()->SetColor(clLime);
    client.Canvas()->FillRect({0, 0, w, h});
    EXPECT_EQ(SendMessageA(edit->Handle(), CN_PrintControl, reinterpret_cast<WPARAM>(client.Canvas()->Handle()),
                           PrintControlMagic),
              PrintControlMagic);
    int painted = 0;  // the edit's own paint reached the given DC
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (ColorToRGB(client.Canvas()->Pixels(x, y)) != ColorToRGB(clLime)) ++painted;
    EXPECT_GT(painted, 0);
    EXPECT_EQ(SendMessageA(edit->Handle(), CN_PrintControl, 0, PrintControlMagic), PrintControlMagic);
}

TEST_F(EditSkinTest, ASpinControlInsideAnEditIsSkinnedThreePixelsInFromTheEditsFrame) {
    auto* edit = Add<TEdit>(10, 10, 140, 30);
    Show();
    RECT client{};
    GetClientRect(edit->Handle(), &client);
    // Touching the edit's client top, bottom and right: within 3 pixels of its frame.
    const HWND spin = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE, client.right - 16, 0, 16,
                                      client.bottom, edit->Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(spin, nullptr);
    Shot(edit->Handle());
    ASSERT_EQ(SendMessageA(spin, CN_IsSkinned, 0, 0), 1);
    RECT edge{}, self{};
    GetWindowRect(edit->Handle(), &edge);
    GetWindowRect(spin, &self);
    const int topGap = self.top - edge.top;  // the edit's border
    ASSERT_LT(topGap, 3);
    const testkit::Image image = Shot(spin);
    const int x = image.Width / 2;
    // White above the pulled-in area, the picture below it.
    EXPECT_EQ(image.At(x, 3 - topGap - 1), White);
    EXPECT_EQ(PictureAt(image, 0, 3 - topGap + 1).rfind("updown", 0), 0u);  // the arrow or its glyph
    EXPECT_EQ(image.At(image.Width - 1, image.Height / 4), White);
}

class UpDownSkinTest : public FieldSkinTest {
protected:
    void SetUp() override {
        FieldSkinTest::SetUp();
        Stacked = Add<TUpDown>(20, 20, 18, 40);
        Side = Add<TUpDown>(80, 20, 40, 18);
        Side->SetOrientation(TUDOrientation::udHorizontal);
        Show();
    }
    // The frames in the middle of the first and second half's outer edge.
    std::pair<int, int> Frames(TUpDown* control, const char* picture) {
        const testkit::Image image = Shot(control->Handle());
        if (control == Side) return {FrameAt(image, 1, image.Height / 2, picture), FrameAt(image, image.Width - 2, image.Height / 2, picture)};
        return {FrameAt(image, image.Width / 2, 1, picture), FrameAt(image, image.Width / 2, image.Height - 2, picture)};
    }
    // The mouse put at a client point, waiting until the system reports it there.
    static void MoveTo(TUpDown* control, int x, int y) {
        POINT p{x, y};
        ClientToScreen(control->Handle(), &p);
        SetCursorPos(p.x, p.y);
        for (int i = 0; i < 100; ++i) {
            POINT now{};
            GetCursorPos(&now);
            if (now.x == p.x && now.y == p.y) return;
            testkit::PumpFor(10);
        }
    }
    // The frames with the pointer at a client point, once the pointer has settled: a loaded
    // display can report an older pointer position after a move, so the pointer is put there
    // again until the frames are `expected` or two seconds passed.
    std::pair<int, int> FramesWithPointerAt(TUpDown* control, int x, int y, const char* picture, std::pair<int, int> expected) {
        std::pair<int, int> frames;
        for (int i = 0; i < 100; ++i) {
            MoveTo(control, x, y);
            frames = Frames(control, picture);
            if (frames == expected) break;
            testkit::PumpFor(20);
        }
        return frames;
    }
    void PressAt(TUpDown* control, int x, int y) {
        MoveTo(control, x, y);
        SendMessageA(control->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    }
    TUpDown* Stacked = nullptr;
    TUpDown* Side = nullptr;
};

TEST_F(UpDownSkinTest, HalvesShowTheirArrowsFramesAndOnlyTheOneUnderThePressedMouseIsPressed) {
    using F = std::pair<int, int>;
    ASSERT_EQ(SendMessageA(Stacked->Handle(), CN_IsSkinned, 0, 0), 1);
    EXPECT_EQ(Frames(Stacked, "updownv.bmp"), (F{1, 5}));
    EXPECT_EQ(Frames(Side, "updownh.bmp"), (F{1, 5}));
    // The glyph picture's frame, unscaled in the middle of each half.
    const testkit::Image image = Shot(Stacked->Handle());
    EXPECT_EQ(FrameAt(image, image.Width / 2, image.Height / 4, "updownglyphv.bmp"), 1);

    PressAt(Stacked, 9, 30);
    EXPECT_EQ(FramesWithPointerAt(Stacked, 9, 30, "updownv.bmp", F{1, 6}), (F{1, 6}));
    SendMessageA(Stacked->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(9, 30));
    EXPECT_EQ(Frames(Stacked, "updownv.bmp"), (F{1, 5}));
    PressAt(Side, 5, 9);
    EXPECT_EQ(FramesWithPointerAt(Side, 5, 9, "updownh.bmp", F{2, 5}), (F{2, 5}));
    SendMessageA(Side->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 9));
    // Pressed on the upper half with the mouse moved onto the lower one: the lower one shows pressed.
    PressAt(Stacked, 9, 5);
    EXPECT_EQ(FramesWithPointerAt(Stacked, 9, 30, "updownv.bmp", F{1, 6}), (F{1, 6}));
    SendMessageA(Stacked->Handle(), WM_LBUTTONUP, 0, 0);
}

TEST_F(UpDownSkinTest, WithoutAPictureTheHalvesArePlainButtonsWithArrows) {
    Data->UpDownVert.reset();
    const testkit::Image image = Shot(Stacked->Handle());
    EXPECT_EQ(image.At(0, 0), testkit::Rgb(Data->Colors[csButtonDkshadow]));
    EXPECT_EQ(image.At(2, 2), testkit::Rgb(Data->Colors[csButtonFace]));
    const int arrows = testkit::CountPixels(image, {0, 1, image.Width, image.Height - 1},
                                            testkit::Rgb(Data->Colors[csButtonDkshadow]));
    EXPECT_GT(arrows, 2 * image.Height + 10);  // the rectangles' sides and the two chevrons
}

}  // namespace
