#pragma once
// What the control-skinner tests share: a form with a theme component whose face colour is a
// probe colour, a form skinner that only keeps the list of control skinners, a skinner that paints
// the probe colour and reports its life, and plain child windows that record their messages.
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Form.h"
#include "framework/ui/Startup.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/Skinners.h"

namespace skincontrolkit {

inline constexpr TColor Probe = 0x00563412;

// The form skinner's list of control skinners, and nothing else.
class TListSkinner : public TFormSkinner {
public:
    TListSkinner() : TFormSkinner(nullptr) {}
    void InitTform(TSkinData*, TControl*) override {}
    void InitDlg(TSkinData*) override {}
    void UnSubclass() override {}
    void UnSubclass3() override {}
    void RePaint() override {}
    void Cropwindow() override {}
    void Uncropwindow() override {}
    void EnableSysbtn(bool) override {}
    void Refresh() override {}
    void DeleteSysbtn() override {}
    void InitSkinData() override {}
    void SkinChange() override {}
    void AddControlh(HWND) override {}
    void InitNestform(TWinControl*) override {}
    void InitControls(TControl*) override {}
    void InitPopMenu() override {}
    void UpdataBtn() override {}
    void DeleteGraphicControl(TControl*) override {}
};

// What a probe skinner did, kept beyond its life.
struct TProbeLog {
    int Paints = 0;
    int PaintsAfterRelease = 0;
    int Throws = 0;
    bool Freed = false;
    int StatusAtFree = -1;
};

// Paints the whole window in the theme's face colour.
class TProbeSkinner : public TSkinControl {
public:
    TProbeSkinner(TComponent* owner, TProbeLog& log) : TSkinControl(owner), FLog(log) {}
    ~TProbeSkinner() override {
        FLog.Freed = true;
        FLog.StatusAtFree = FStatus;
    }
    void DrawControl(HDC dc, const TRect& r) override {
        if (Throw) {
            ++FLog.Throws;
            throw std::runtime_error("skin failed");
        }
        ++FLog.Paints;
        if (FStatus == 6) ++FLog.PaintsAfterRelease;
        FillBG(dc, r);
    }
    bool Throw = false;

private:
    TProbeLog& FLog;
};

// Messages that reached the plain windows' own procedure.
inline std::vector<UINT>& PlainMessages() {
    static std::vector<UINT> seen;
    return seen;
}

inline LRESULT CALLBACK PlainProcA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    PlainMessages().push_back(msg);
    return DefWindowProcA(window, msg, wParam, lParam);
}

inline LRESULT CALLBACK PlainProcW(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    PlainMessages().push_back(msg);
    return DefWindowProcW(window, msg, wParam, lParam);
}

// A visible child window of a class of its own, with the caption "Plain あ".
inline HWND PlainChild(HWND parent, bool unicode) {
    static const bool registered = [] {
        WNDCLASSA a{};
        a.lpfnWndProc = PlainProcA;
        a.hInstance = GetModuleHandleA(nullptr);
        a.lpszClassName = "TessSkinnedPlainA";
        WNDCLASSW w{};
        w.lpfnWndProc = PlainProcW;
        w.hInstance = GetModuleHandleA(nullptr);
        w.lpszClassName = L"TessSkinnedPlainW";
        return RegisterClassA(&a) && RegisterClassW(&w);
    }();
    EXPECT_TRUE(registered);
    if (unicode)
        return CreateWindowExW(0, L"TessSkinnedPlainW", L"Plain \u3042", WS_CHILD | WS_VISIBLE, 160, 20, 100, 40,
                               parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    return CreateWindowExA(0, "TessSkinnedPlainA", "Plain \x82\xA0", WS_CHILD | WS_VISIBLE, 160, 20, 100, 40, parent,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

// A 24-bit bitmap of one colour.
inline std::unique_ptr<TBitmap> Surface(int width, int height, TColor colour) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush()->SetColor(colour);
    bitmap->Canvas()->FillRect({0, 0, width, height});
    return bitmap;
}

class SkinnerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static const TStartupStep steps[] = {UserInterfaceStep, ThemeEngineStep};
        RunStartup(steps);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(40, 40, 320, 200);
        Form->Show();
        Data = std::make_unique<TSkinData>(nullptr);
        Data->Colors[csButtonFace] = Probe;
        Canvas = std::make_unique<TCanvas>();
        testkit::PumpUntilIdle(300);
    }
    void TearDown() override { Form.reset(); }

    std::unique_ptr<TForm> Form;
    std::unique_ptr<TSkinData> Data;
    std::unique_ptr<TCanvas> Canvas;
    TListSkinner FormSkinner;
    TProbeLog Log;
};

}  // namespace skincontrolkit
