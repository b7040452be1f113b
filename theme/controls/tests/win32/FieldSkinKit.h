#pragma once
// What the themed-field tests share: a themed form of their own, and reading back which probe
// picture and frame a pixel of a control shows.
#include <optional>
#include <string>

#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/testkit/ProbeColour.h"

namespace fieldkit {

// The control repainted at once, and its window (frame included) as it shows.
inline testkit::Image Shot(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    testkit::PumpUntilIdle(100);
    return testkit::CaptureWindowWithFrame(window);
}

// The frame of `picture` a pixel shows, 0 when it shows another picture or none.
inline int FrameAt(const testkit::Image& image, int x, int y, const std::string& picture) {
    const auto hit = DecodeProbeColour(image.At(x, y));
    return hit && hit->Picture == picture ? hit->Frame : 0;
}

// The picture a pixel shows, "" for none.
inline std::string PictureAt(const testkit::Image& image, int x, int y) {
    const auto hit = DecodeProbeColour(image.At(x, y));
    return hit ? hit->Picture : std::string();
}

// Pixels of the whole image that show `picture`.
inline int PixelsOf(const testkit::Image& image, const std::string& picture) {
    int count = 0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            if (PictureAt(image, x, y) == picture) ++count;
    return count;
}

class FieldSkinTest : public themedkit::ThemedWindowTest {
protected:
    void SetUp() override {
        ThemedWindowTest::SetUp();
        Form = std::make_unique<TForm>(nullptr);
        Form->SetCaption("Fields");
        Form->SetBounds(120, 100, 460, 340);
    }
    void TearDown() override {
        Form.reset();
        ThemedWindowTest::TearDown();
    }
    template <class Control>
    Control* Add(int left, int top, int width, int height) {
        auto* control = new Control(Form.get());
        control->SetParent(Form.get());
        control->SetBounds(left, top, width, height);
        return control;
    }
    void Show() {
        Form->Show();
        themedkit::Activate(Form->Handle());
    }
    std::unique_ptr<TForm> Form;
};

}  // namespace fieldkit
