// Media players in the probe theme: the overlay laid over the player, its cells painted from the
// push-button strip with a glyph each, and the player's clicks handed on to it.
#include <memory>
#include <vector>

#include "framework/core/Properties.h"
#include "framework/core/Set.h"
#include "framework/ui/CustomControl.h"
#include "theme/controls/win32/ButtonSkinners.h"
#include "theme/controls/win32/MediaPlayerSkinner.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/testkit/ProbeColour.h"

namespace {

using namespace themedkit;

using TMPButtons = TSet<TMPBtnType>;
constexpr const char* ButtonNames[] = {"btPlay", "btPause", "btStop",   "btNext", "btPrev",
                                       "btStep", "btBack",  "btRecord", "btEject"};
constexpr TTypeInfo MPBtnType = EnumTypeInfo("TMPBtnType", ButtonNames);
constexpr TTypeInfo MPButtons = SetTypeInfo("TButtonSet", MPBtnType);

constexpr TColor OwnRow = 0x000000FF;  // the player's own painting: red

// A media player as the component library makes one: it publishes its button sets, draws its own
// row and keeps the mouse presses and releases it gets.
class TMediaPlayer : public TCustomControl {
    TESS_CLASS(TMediaPlayer)
public:
    explicit TMediaPlayer(TComponent* owner) : TCustomControl(owner) {}
    TMPButtons VisibleButtons() const { return FVisible; }
    void SetVisibleButtons(TMPButtons value) { FVisible = value; }
    TMPButtons EnabledButtons() const { return FEnabled; }
    void SetEnabledButtons(TMPButtons value) { FEnabled = value; }
    TMPButtons ColoredButtons() const { return FColored; }
    void SetColoredButtons(TMPButtons value) { FColored = value; }

    std::vector<std::pair<UINT, int>> Presses;  // message and x

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(OwnRow);
        Canvas()->FillRect({0, 0, Width(), Height()});
    }
    void WndProc(TMessage& message) override {
        if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONUP)
            Presses.emplace_back(message.Msg, static_cast<short>(LOWORD(message.LParam)));
        TCustomControl::WndProc(message);
    }

private:
    TMPButtons FVisible{btPlay, btStop, btEject};
    TMPButtons FEnabled{btPlay, btEject};
    TMPButtons FColored{btEject};
};

const TClassInfo& TMediaPlayer::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TMediaPlayer::VisibleButtons, &TMediaPlayer::SetVisibleButtons>("VisibleButtons", MPButtons),
        Property<&TMediaPlayer::EnabledButtons, &TMediaPlayer::SetEnabledButtons>("EnabledButtons", MPButtons),
        Property<&TMediaPlayer::ColoredButtons, &TMediaPlayer::SetColoredButtons>("ColoredButtons", MPButtons),
    };
    static const TClassInfo info = ClassInfoOf<TMediaPlayer>("TMediaPlayer", &TCustomControl::StaticClass(), props);
    return info;
}

class MediaPlayerSkinTest : public ThemedWindowTest {
protected:
    void SetUp() override {
        RegisterButtonSkinners();
        ThemedWindowTest::SetUp();
        Form = std::make_unique<TForm>(nullptr);
        Player = new TMediaPlayer(Form.get());
        Player->SetParent(Form.get());
        Player->SetBounds(20, 30, 150, 30);
        SetCursorPos(1000, 740);  // away from the player
        Form->SetBounds(60, 60, 320, 200);
        Form->Show();
        Activate(Form->Handle());
    }
    void TearDown() override {
        Form.reset();
        ThemedWindowTest::TearDown();
    }
    TWMediaPlayer* Overlay() const {
        for (int i = 0; i < Form->ControlCount(); ++i)
            if (auto* overlay = dynamic_cast<TWMediaPlayer*>(Form->Controls(i))) return overlay;
        return nullptr;
    }
    // The frame of the button strip at a point of the form, 0 for anything else.
    int FrameAt(int x, int y) const {
        const auto hit = DecodeProbeColour(testkit::CaptureWindow(Form->Handle()).At(x, y));
        return hit && hit->Picture == "button.bmp" ? hit->Frame : 0;
    }
    void Mouse(int x, DWORD flags) {
        const TPoint at = Form->ClientToScreen({Player->Left() + x, Player->Top() + 15});
        testkit::MouseAtScreen({at.X, at.Y}, flags);
        testkit::PumpUntilIdle(200);
    }
    std::unique_ptr<TForm> Form;
    TMediaPlayer* Player = nullptr;
};

TEST_F(MediaPlayerSkinTest, TheOverlayCoversThePlayerWithACellPerVisibleButton) {
    TWMediaPlayer* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Tag(), Data->DisableTag);
    EXPECT_EQ(overlay->BoundsRect(), Player->BoundsRect());
    EXPECT_TRUE(overlay->Visible());

    // Three cells of 50 pixels: play (enabled), stop (disabled), eject (coloured); the player's
    // own red row shows nowhere.
    const testkit::Image image = testkit::CaptureWindow(Form->Handle());
    EXPECT_EQ(testkit::CountPixels(image, Player->BoundsRect(), testkit::Rgb(OwnRow)), 0);
    EXPECT_EQ(FrameAt(20 + 25, 31), 1);
    EXPECT_EQ(FrameAt(20 + 75, 31), 3);
    EXPECT_EQ(FrameAt(20 + 125, 31), 1);
    // Glyphs centred in their cells, olive turned into the face colour: black, grey, green.
    const int middle = 30 + 15;
    EXPECT_EQ(image.At(20 + 25, middle), 0x000000u);
    EXPECT_EQ(image.At(20 + 75, middle), 0x808080u);
    EXPECT_EQ(image.At(20 + 125, 30 + 7 + 10), 0x006000u);  // the eject's base
    EXPECT_EQ(testkit::CountPixels(image, Player->BoundsRect(), 0x808000u), 0);

    // It follows the player's place, size and visibility.
    Player->SetBounds(40, 80, 180, 36);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(overlay->BoundsRect(), Player->BoundsRect());
    Player->SetVisible(false);
    EXPECT_FALSE(overlay->Visible());
    Player->SetVisible(true);
    EXPECT_TRUE(overlay->Visible());
}

TEST_F(MediaPlayerSkinTest, APressReachesThePlayerAndAReleaseOnlyOnTheCellPressed) {
    ASSERT_NE(Overlay(), nullptr);
    Mouse(25, 0);
    testkit::PumpFor(GetDoubleClickTime() + 100);
    Mouse(25, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(testkit::PumpUntil([&] { return Player->Presses.size() == 1; }));
    EXPECT_EQ(FrameAt(20 + 5, 31), 2);  // held down
    EXPECT_EQ(FrameAt(20 + 75, 31), 3);
    // The play glyph's left edge (its column 5, from row 4) one pixel down and right while held.
    const int edgeX = 20 + 17 + 5, edgeY = 30 + 7 + 4;
    testkit::Image held = testkit::CaptureWindow(Form->Handle());
    EXPECT_NE(held.At(edgeX, edgeY), 0x000000u);
    EXPECT_EQ(held.At(edgeX + 1, edgeY + 1), 0x000000u);
    Mouse(25, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(testkit::PumpUntil([&] { return Player->Presses.size() == 2; }));
    EXPECT_EQ(Player->Presses[0], (std::pair<UINT, int>{WM_LBUTTONDOWN, 25}));
    EXPECT_EQ(Player->Presses[1], (std::pair<UINT, int>{WM_LBUTTONUP, 25}));
    EXPECT_EQ(FrameAt(20 + 5, 31), 1);
    EXPECT_EQ(testkit::CaptureWindow(Form->Handle()).At(edgeX, edgeY), 0x000000u);

    // Pressed on play at its last pixel, released on eject: only the press reaches the player.
    testkit::PumpFor(GetDoubleClickTime() + 100);
    Mouse(50, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(testkit::PumpUntil([&] { return Player->Presses.size() == 3; }));
    EXPECT_EQ(Overlay()->FPressedButton, btPlay);
    Mouse(130, MOUSEEVENTF_LEFTUP);
    testkit::PumpUntil([&] { return Overlay()->FPressedButton == btEject; });
    testkit::PumpFor(200);
    EXPECT_EQ(Player->Presses.size(), 3u);
    EXPECT_EQ(Overlay()->FPressedButton, btEject);
}

// Theming switched off, or the theme component freed before the player: the overlay goes and the
// player's own row shows.
TEST_F(MediaPlayerSkinTest, ThePlayerShowsItselfAgainWhenTheThemeLetsItGo) {
    auto showsItself = [&] {
        EXPECT_EQ(Overlay(), nullptr);
        Player->Invalidate();
        testkit::PumpUntilIdle(200);
        const testkit::Image image = testkit::CaptureWindow(Form->Handle());
        EXPECT_EQ(testkit::CountPixels(image, Player->BoundsRect(), testkit::Rgb(OwnRow)), 150 * 30);
    };
    ASSERT_NE(Overlay(), nullptr);
    SwitchOff();
    showsItself();
    Data->SetActive(true);
    testkit::PumpFor(600);
    Activate(Form->Handle());
    ASSERT_TRUE(testkit::PumpUntil([&] { return Overlay() != nullptr; }));
    delete Data;
    Data = nullptr;
    showsItself();
}

}  // namespace
