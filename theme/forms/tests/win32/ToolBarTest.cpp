// Tool bars of a themed form: the theme's tool-bar picture behind the buttons and its button
// frames under hot and pressed buttons, through the tool bar's custom-draw events.


#include "framework/ui/Bitmap.h"
#include "framework/ui/CommonControls.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/testkit/ProbeColour.h"

namespace {

using namespace themedkit;

class ToolBarTest : public ThemedWindowTest {
protected:
    void SetUp() override {
        ThemedWindowTest::SetUp();
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(150, 120, 360, 200);
        Bar = new TToolBar(Form.get());
        Bar->SetParent(Form.get());
        Bar->SetFlat(true);  // as a themed form's tool bars are
        for (int i = 0; i < 3; ++i) {
            auto* button = new TToolButton(Form.get());
            button->SetParent(Bar);
        }
        // The third button is the disabled one that the frame test samples last.
        Bar->Buttons(2)->SetEnabled(false);
        Form->Show();
        Activate(Form->Handle());
        Skinner = SkinnerOf(Form->Handle());
        // The skinner is looked up only after the form has been shown and its messages pumped. A
        // fatal failure here in SetUp keeps the test body from running with a null skinner.
        ASSERT_NE(Skinner, nullptr);
        Bar->OnCustomDraw = TTBCustomDrawEvent::Of<&TDovUrurForm::ToolBarDrawBackground>(Skinner);
        Bar->OnCustomDrawButton = TTBCustomDrawBtnEvent::Of<&TDovUrurForm::ToolBarDrawButton>(Skinner);
    }
    testkit::Image Shot() {
        // RDW_UPDATENOW repaints before the call returns, so the capture shows the state just set.
        RedrawWindow(Bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        testkit::PumpUntilIdle(100);
        return testkit::CaptureWindow(Bar->Handle());
    }
    // The frame of the theme's button picture in the middle of a button's left edge.
    int ButtonFrame(const testkit::Image& image, int index) {
        RECT r{};
        // TB_GETRECT wants the button's command identifier, not its index, hence the lookup
        // through Command().
        SendMessageA(Bar->Handle(), TB_GETRECT, static_cast<WPARAM>(Bar->Buttons(index)->Command()), reinterpret_cast<LPARAM>(&r));
        const auto hit = DecodeProbeColour(image.At(r.left + 2, (r.top + r.bottom) / 2));
        // 0 stands for no button picture at that pixel, whether it decodes to another picture or
        // to none.
        return hit && hit->Picture == "button.bmp" ? hit->Frame : 0;
    }
    std::unique_ptr<TForm> Form;
    TToolBar* Bar = nullptr;
    TDovUrurForm* Skinner = nullptr;
};

TEST_F(ToolBarTest, HotAndPressedButtonsWearTheThemesFramesAndIdleOrDisabledOnesNone) {
    EXPECT_EQ(ButtonFrame(Shot(), 0), 0);
    // This message takes a button index, while TB_PRESSBUTTON below takes a command identifier.
    SendMessageA(Bar->Handle(), TB_SETHOTITEM, 0, 0);
    EXPECT_EQ(ButtonFrame(Shot(), 0), 4);
    SendMessageA(Bar->Handle(), TB_PRESSBUTTON, static_cast<WPARAM>(Bar->Buttons(1)->Command()), TRUE);
    EXPECT_EQ(ButtonFrame(Shot(), 1), 2);
    SendMessageA(Bar->Handle(), TB_PRESSBUTTON, static_cast<WPARAM>(Bar->Buttons(1)->Command()), FALSE);
    EXPECT_EQ(ButtonFrame(Shot(), 2), 0);
}

TEST_F(ToolBarTest, TheBackgroundHandlerStretchesTheThemesPictureUnlessTheOptionKeepsTheBars) {
    TBitmap* picture = Data->Toolbar->Bitmap.get();
    ASSERT_FALSE(picture->Empty());
    Shot();  // the bar's canvas exists once it has drawn
    ASSERT_NE(Bar->Canvas(), nullptr);
    TBitmap target;
    target.SetSize(200, 30);
    const TRect all{0, 0, 200, 30};
    // Points the bar's canvas at a bitmap for one call of the handler, then detaches it. The white
    // fill shows whether anything was drawn, and defaultDraw must stay true so that the bar goes
    // on drawing its buttons.
    auto drawn = [&] {
        target.Canvas()->Brush()->SetColor(clWhite);
        target.Canvas()->FillRect(all);
        Bar->Canvas()->SetHandle(target.Canvas()->Handle());
        bool defaultDraw = true;
        Skinner->ToolBarDrawBackground(Bar, all, defaultDraw);
        Bar->Canvas()->SetHandle(nullptr);
        EXPECT_TRUE(defaultDraw);
        // The last pixel of the 200 by 30 target. Stretching brings the picture's own bottom-right
        // pixel there, which is what the first check compares.
        return GetPixel(target.Canvas()->Handle(), 199, 29);
    };
    const TSkinOptions options = Data->Options;
    Data->Options.Exclude(TSkinOption::xoToolbarBK);
    EXPECT_EQ(drawn(), GetPixel(picture->Canvas()->Handle(), picture->Width() - 1, picture->Height() - 1));
    Data->Options.Include(TSkinOption::xoToolbarBK);
    // With the option in, the handler must leave the white fill untouched.
    EXPECT_EQ(drawn(), RGB(255, 255, 255));
    Data->Options = options;
}

}  // namespace
