/*
 * Drives speed buttons through pointer, group and action changes and checks their states, events
 * and painted pixels. The form is built as text, with the same glyph and caption in five buttons
 * and a plain TSpeedButton sharing a group with two of them. The fixture moves the pointer away
 * before a test starts, since the states depend on where it is. The paint test captures the whole
 * form, so its rectangles follow the button positions in that text.
 */
#include "widgets/win32/tests/WidgetTest.h"

#include "framework/ui/Action.h"
#include "framework/ui/ActionList.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/ShineSpeedButton.h"

namespace {

// A 16 x 16 glyph: a dark square on an olive key, stored as a BMP in the form.
std::string GlyphData() {
    std::string bmp = "424D36030000000000003600000028000000100000001000000001001800000000000003000000000000000000000000000000000000";
    // Rows run bottom to top, as BMP stores them. A row takes 16 * 3 = 48 bytes, a multiple of
    // four, so it needs no padding.
    for (int y = 15; y >= 0; --y)
        for (int x = 0; x < 16; ++x) bmp += (x >= 4 && x < 12 && y >= 4 && y < 12) ? "202020" : "008080";
    std::string out = "{\n";
    for (std::size_t i = 0; i < bmp.size(); i += 64) out += "      " + bmp.substr(i, 64) + "\n";
    out.back() = '}';
    return out + "\n";
}

std::string ButtonsForm() {
    std::string button = "    Width = 40\n    Height = 40\n    Caption = 'Go'\n    Glyph.Data = " + GlyphData();
    return "object Form1: TForm\n  Left = 100\n  Top = 100\n  Width = 400\n  Height = 200\n  Caption = 'Shine'\n"
           "  object Shine1: TShineSpeedButton\n    Left = 10\n    Top = 10\n" + button +
           "  end\n  object Shine2: TShineSpeedButton\n    Left = 60\n    Top = 10\n    GroupIndex = 1\n" + button +
           "  end\n  object Shine3: TShineSpeedButton\n    Left = 110\n    Top = 10\n    GroupIndex = 1\n" + button +
           "  end\n  object Speed: TSpeedButton\n    Left = 160\n    Top = 10\n    Width = 40\n    Height = 40\n    GroupIndex = 1\n"
           "  end\n  object Shine4: TShineSpeedButton\n    Left = 210\n    Top = 10\n" + button +
           "  end\n  object Shine5: TShineSpeedButton\n    Left = 260\n    Top = 10\n    Enabled = False\n" + button +
           "  end\nend\n";
}

class ShineSpeedButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Host.LoadForm(ButtonsForm());
        SetForegroundWindow(Host.Form()->Handle());
        // The buttons end at x 300 and y 50, so the pointer parks clear of them and none starts in
        // the hover state.
        Expect("cursor form 390 190\npump 100");
    }
};

TEST_F(ShineSpeedButtonTest, ThePointerAndTheLeftButtonDriveTheStates) {
    // Leaving with the left button held releases the look, and coming back presses it again.
    // Column 0 already counts as outside, while 39 39 is inside. A release at 39 39 clicks; one at
    // 60 20, beyond the 40 pixels of width, does not. The final wait gives the button time to
    // notice that the pointer is gone.
    Expect(R"(watch Shine1.OnClick
call Shine1 ButtonState => _sbsUp
hover Shine1 20 20 => ok
pump 100
call Shine1 ButtonState => _sbsActiveUp
mouse Shine1 down 20 20 => ok
call Shine1 ButtonState => _sbsActiveDown
mouse Shine1 drag 0 20 => ok
call Shine1 ButtonState => _sbsUp
mouse Shine1 drag 39 39 => ok
call Shine1 ButtonState => _sbsActiveDown
mouse Shine1 up 39 39 => ok
events => Shine1.OnClick
call Shine1 ButtonState => _sbsActiveUp
mouse Shine1 down 20 20 => ok
mouse Shine1 drag 60 20 => ok
mouse Shine1 up 60 20 => ok
events => (none)
cursor Shine1 200 100 => ok
wait 450
call Shine1 ButtonState => _sbsUp
call Shine1 MouseInside => False)");
}

TEST_F(ShineSpeedButtonTest, GroupsAreSharedWithTheFrameworksSpeedButtons) {
    auto* speed = dynamic_cast<TSpeedButton*>(Host.Form()->FindComponent("Speed"));
    ASSERT_NE(speed, nullptr);
    // Shine1 has no GroupIndex, so its Down stays False. In group 1, setting Shine3 down releases
    // Shine2, and setting Shine3.Down to False has no effect because one member must stay down
    // until AllowAllUp is set.
    Expect(R"(set Shine1.Down True => ok
get Shine1.Down => False
set Shine2.Down True => ok
get Shine2.Down => True
call Shine2 ButtonState => _sbsDown
set Shine3.Down True => ok
get Shine2.Down => False
call Shine2 ButtonState => _sbsUp
set Shine3.Down False => ok
get Shine3.Down => True)");
    speed->SetDown(true);
    Expect("get Shine3.Down => False\nset Shine2.Down True => ok\nget Shine2.Down => True");
    EXPECT_FALSE(speed->Down()) << "the speed button hears the shining one go down";
    Expect("set Shine2.AllowAllUp True => ok\nget Shine3.AllowAllUp => True\nset Shine2.Down False => ok\nget Shine2.Down => False");
    EXPECT_TRUE(speed->AllowAllUp());
}

TEST_F(ShineSpeedButtonTest, AnActionsImageBecomesTheGlyph) {
    auto* images = new TImageList(Host.Form());
    images->SetWidth(16);
    images->SetHeight(16);
    TBitmap picture;
    picture.SetPixelFormat(TPixelFormat::pf24bit);
    picture.SetSize(16, 16);
    picture.Canvas()->Brush()->SetColor(clRed);
    picture.Canvas()->FillRect({0, 0, 16, 16});
    images->Add(&picture, nullptr);
    auto* actions = new TActionList(Host.Form());
    actions->SetImages(images);
    auto* action = new TAction(Host.Form());
    action->SetActionList(actions);
    action->SetCaption("Undo");
    action->SetImageIndex(0);
    action->SetChecked(true);
    auto* button = dynamic_cast<TShineSpeedButton*>(Host.Form()->FindComponent("Shine4"));
    // The old glyph is cleared first so that the action's image can take its place. The group set
    // next is needed too, since a button without one does not stay down and the checked action
    // could not press it.
    button->SetGlyph(nullptr);
    button->SetGroupIndex(2);
    button->SetActionCheckedDown(true);
    button->SetAction(action);
    EXPECT_EQ(button->Caption(), "Undo");
    ASSERT_FALSE(button->Glyph()->Empty());
    EXPECT_EQ(button->Glyph()->Width(), 16);
    EXPECT_EQ(button->Glyph()->PixelFormat(), TPixelFormat::pf32bit);
    // clRed has red in its lowest byte, whereas the 32-bit pixel has it in bits 16 to 23, so the
    // value differs from the TColor.
    EXPECT_EQ(static_cast<const std::uint32_t*>(button->Glyph()->ScanLine(8))[8], 0x00FF0000u) << "red, 0x00RRGGBB";
    EXPECT_TRUE(button->Down()) << "ActionCheckedDown follows the action's Checked";
}

TEST_F(ShineSpeedButtonTest, EachStateIsPaintedAsItsLookSays) {
    // Up: the normal frame's highlight at the top left, the glyph as it is.
    Expect("pixel Shine1 0 0 => " + [] { char t[8]; std::snprintf(t, sizeof t, "%06X", testkit::Rgb(clBtnHighlight)); return std::string(t); }());
    Expect("hover Shine1 20 20 => ok\npump 100\ncall Shine1 ButtonState => _sbsActiveUp");
    const testkit::Image hovered = testkit::CaptureWindow(Host.Form()->Handle());
    // The glyph sits left of the caption; the dark square's left edge has the yellow halo.
    int halo = testkit::CountPixels(hovered, {10, 10, 50, 50}, 0xFFFF00);
    // A one-pixel ring around the 8 x 8 dark square has 32 pixels without corners and 36 with
    // them, so a limit of 20 leaves some slack.
    EXPECT_GT(halo, 20) << "a one-pixel halo around the picture";
    Expect("mouse Shine1 down 20 20 => ok\npump 50");
    const testkit::Image pressed = testkit::CaptureWindow(Host.Form()->Handle());
    EXPECT_EQ(pressed.At(10, 10), testkit::Rgb(clWindowFrame)) << "pressed: dark shadow at the top left";
    Expect("mouse Shine1 up 20 20 => ok\ncall Shine5 ButtonState => _sbsDisableUp");
    const testkit::Image disabled = testkit::CaptureWindow(Host.Form()->Handle());
    EXPECT_GT(testkit::CountPixels(disabled, {260, 10, 300, 50}, testkit::Rgb(clBtnShadow)), 8) << "the edge mask in the shadow";
    EXPECT_EQ(testkit::CountPixels(disabled, {260, 10, 300, 50}, 0x202020), 0) << "no picture pixel of its own";
    // Shine2 is down and Shine3 still held when the picture is saved, so both looks are in it; the
    // release has to come after the png step.
    Expect("set Shine2.Down True => ok\nmouse Shine3 down 20 20 => ok\npump 50\npng form ShineStates.png => ok\nmouse Shine3 up 20 20 => ok");
}

}  // namespace
