#pragma once
// What the themed scroll-bar tests share: themed forms whose scroll-bar skinners have joined the
// theme, the skinner and overlays of a control, and what the probe theme's pixels name.
#include "framework/ui/WinApi.h"

#include <functional>
#include <string>

#include "framework/ui/Form.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/controls/tests/win32/OverlayPlacement.h"
#include "theme/controls/win32/OverlayScrollbar.h"
#include "theme/controls/win32/ScrollbarSkinners.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/testkit/ProbeColour.h"

namespace overlaykit {

// What a probe colour names ("scrollbar.bmp frame 9 Centre"), or why it names nothing.
inline std::string Named(std::uint32_t colour) {
    const auto hit = DecodeProbeColour(colour);
    if (!hit) return "not a probe colour";
    return hit->Picture + " frame " + std::to_string(hit->Frame) + " " + ProbeSliceName(hit->Slice);
}

inline std::string Probe(const char* picture, int frame, TProbeSlice slice = TProbeSlice::Centre) {
    return Named(ProbeColour(ProbePictureIndex(picture), frame, slice));
}

// The skinner control discovery gave a control, of the class asked for.
template <class Skinner>
Skinner* SkinnerFor(TForm* form, TControl* control) {
    TDovUrurForm* formSkinner = themedkit::SkinnerOf(form->Handle());
    if (!formSkinner) return nullptr;
    for (TSkinControl* skinner : formSkinner->ControlList)
        if (auto* own = dynamic_cast<Skinner*>(skinner); own && (own->FControl == control || own->Owner() == control))
            return own;
    return nullptr;
}

using testkit::MouseAtScreen;
using testkit::PumpUntil;

// What the screen shows at a screen point.
inline std::string ShownAtScreen(POINT screen) {
    HDC dc = GetDC(nullptr);
    const COLORREF pixel = GetPixel(dc, screen.x, screen.y);
    ReleaseDC(nullptr, dc);
    return Named(GetRValue(pixel) << 16 | GetGValue(pixel) << 8 | GetBValue(pixel));
}

// What the screen shows at a point of a window's client area.
inline std::string ShownAt(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return ShownAtScreen(client);
}

// A picture's frame as Named names it, whatever slice of it.
inline std::string FrameOnly(const std::string& named) {
    const auto frame = named.find(" frame ");
    if (frame == std::string::npos) return named;
    return named.substr(0, named.find(' ', frame + 7));
}
inline std::string Frame(const char* picture, int frame) { return std::string(picture) + " frame " + std::to_string(frame); }

class ScrollOverlayTest : public themedkit::ThemedWindowTest {
protected:
    void SetUp() override {
        ThemedWindowTest::SetUp();
        RegisterScrollbarSkinners();
    }
    TForm* ShowForm(int width = 420, int height = 300) {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetCaption("Scroll bars");
        Form->SetBounds(120, 100, width, height);
        return Form.get();
    }
    void Activate() {
        Form->Show();
        themedkit::Activate(Form->Handle());
    }
    std::unique_ptr<TForm> Form;
};

}  // namespace overlaykit
