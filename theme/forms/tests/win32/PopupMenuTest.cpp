// Popup-menu windows framed by the theme's menu background: on screen, printed into a memory DC,
// left to the system when the theme has no such picture or theming is off, and given their own
// procedure back as they go.
#include <functional>

#include "framework/ui/MainMenu.h"
#include "framework/ui/MenuItem.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/forms/PopupMenuSkinner.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/testkit/ProbeColour.h"

namespace {

using namespace themedkit;

// Gives the name of the theme picture whose probe colour the pixel carries. A pixel that does not
// decode gives the fallback string instead of failing, so callers can also test for the absence of
// a picture.
std::string PictureAt(const testkit::Image& image, int x, int y) {
    const auto hit = DecodeProbeColour(image.At(x, y));
    return hit ? hit->Picture : "";
}

class PopupMenuTest : public ThemedWindowTest {
protected:
    // The form is passed as owner of the menu and its items, so nothing here deletes them. The
    // "&File" caption matters: WithOpenMenu opens the menu by its mnemonic.
    HWND ShowForm() {
        Form = std::make_unique<TForm>(nullptr);
        auto* menu = new TMainMenu(Form.get());
        auto* file = new TMenuItem(Form.get());
        file->SetCaption("&File");
        menu->Items()->Add(file);
        for (const char* caption : {"&Open", "&Save", "E&xit"}) {
            auto* item = new TMenuItem(Form.get());
            item->SetCaption(caption);
            file->Add(item);
        }
        Form->SetMenu(menu);
        Form->SetBounds(150, 120, 360, 240);
        Form->Show();
        Activate(Form->Handle());
        return Form->Handle();
    }
    // Opens the bar's first item and runs `look` on its popup window once it shows.
    void WithOpenMenu(HWND window, const std::function<void(HWND)>& look) {
        // The timer callback is a plain function pointer and cannot capture, so it reads its state
        // from statics. Both are set again on entry because they survive from one call to the
        // next.
        static std::function<void(HWND)> pending;
        static int ticks = 0;
        pending = look;
        ticks = 0;
        const UINT_PTR timer = SetTimer(nullptr, 0, 150, [](HWND, UINT, UINT_PTR, DWORD) {
            HWND popup = FindWindowA("#32768", nullptr);
            // The first tick, after about 150 ms, only gives the menu time to appear. The second
            // runs `look` if a visible popup is found, then ends the menu either way. As the count
            // equals 2 just once, `look` runs at most once per call.
            if (++ticks == 2 && popup && IsWindowVisible(popup)) pending(popup);
            if (ticks >= 2) EndMenu();
        });
        // The menu runs its own modal message loop, so this call returns only after the menu has
        // closed. That loop dispatches the timer, which is therefore what has to inspect the menu
        // and end it.
        SendMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, 'f');
        KillTimer(nullptr, timer);
        testkit::PumpUntilIdle(200);
    }
    static testkit::Image Printed(HWND popup) {
        RECT r{};
        GetWindowRect(popup, &r);
        TBitmap image;
        // Sized to the whole window, frame included, so that with PRF_NONCLIENT the bitmap's
        // coordinates are window coordinates and x = 1 lies in the left border.
        image.SetSize(r.right - r.left, r.bottom - r.top);
        SendMessageA(popup, WM_PRINT, reinterpret_cast<WPARAM>(image.Canvas()->Handle()),
                     PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
        testkit::Image out;
        out.Width = image.Width();
        out.Height = image.Height();
        // Pixels are appended row by row, left to right, so pixel (x, y) ends up at index y *
        // Width + x.
        for (int y = 0; y < out.Height; ++y)
            for (int x = 0; x < out.Width; ++x)
                out.Pixels.push_back(testkit::Rgb(static_cast<TColor>(GetPixel(image.Canvas()->Handle(), x, y))));
        return out;
    }
    // Destroyed with the fixture, which is after TearDown has already freed the main form and
    // SkinManager.
    std::unique_ptr<TForm> Form;
};

TEST_F(PopupMenuTest, AnOpenMenuIsFramedByTheMenuBackgroundOnScreenAndInPrint) {
    HWND window = ShowForm();
    // The starting values differ from what is expected below, so the test also fails if the popup
    // never showed and the lambda never ran.
    bool skinned = false;
    std::string screenBorder, printedBorder, printedItem;
    WithOpenMenu(window, [&](HWND popup) {
        skinned = SendMessageA(popup, SkinIsSkinnedMessage, 0, 0) == 1;
        const testkit::Image screen = testkit::CaptureWindowWithFrame(popup);
        screenBorder = PictureAt(screen, 1, screen.Height / 2);
        const testkit::Image print = Printed(popup);
        printedBorder = PictureAt(print, 1, print.Height / 2);
        // Row 5 is two pixels below the 3-pixel top border, which puts the sample inside the first
        // item at mid-width.
        printedItem = PictureAt(print, print.Width / 2, 3 + 2);
    });
    EXPECT_TRUE(skinned);
    EXPECT_EQ(screenBorder, "menubg.bmp");
    EXPECT_EQ(printedBorder, "menubg.bmp");
    // Inside the 3-pixel border the menu prints its owner-drawn items.
    EXPECT_EQ(printedItem, "menuitem.bmp");
    // Checked once WithOpenMenu has returned and the popup is gone: the manager must keep no entry
    // for a closed menu.
    EXPECT_TRUE(SkinManager->SkinMenus->empty());
}

TEST_F(PopupMenuTest, WithoutAMenuBackgroundOrWithThemingOffTheSystemFramesTheMenu) {
    HWND window = ShowForm();
    // Moving the picture out leaves the theme without a menu background while the rest stays
    // loaded. It has to go back before the second half, which expects "menubg.bmp" again.
    std::unique_ptr<TDataSkinObject> background = std::move(Data->MenuBackground);
    std::string border = "unset";
    WithOpenMenu(window, [&](HWND popup) { border = PictureAt(Printed(popup), 1, 10); });
    EXPECT_NE(border, "menubg.bmp");
    Data->MenuBackground = std::move(background);

    // Theming switched off while the menu is open: its next print is the system's.
    std::string on, off;
    WithOpenMenu(window, [&](HWND popup) {
        on = PictureAt(Printed(popup), 1, 10);
        // Both prints are taken from the same open popup, so only the switch can account for a
        // difference. Theming is turned on again before the menu closes.
        SkinManager->Enabled = false;
        off = PictureAt(Printed(popup), 1, 10);
        SkinManager->Enabled = true;
    });
    EXPECT_EQ(on, "menubg.bmp");
    EXPECT_NE(off, "menubg.bmp");
}

// A window of its own class stands in for a menu's, so what reaches its procedure can be seen.
struct TOwnProcedure {
    static inline int Erases = 0;
    // Recorded while WM_NCDESTROY is being handled, because the window can no longer be asked once
    // DestroyWindow has returned.
    static inline LONG_PTR ProcedureAtNcDestroy = 0;
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message == WM_ERASEBKGND) ++Erases;
        if (message == WM_NCDESTROY) ProcedureAtNcDestroy = GetWindowLongPtrA(window, GWLP_WNDPROC);
        return DefWindowProcA(window, message, w, l);
    }
    static HWND Make() {
        // The class is registered on the first call only, since registering the same name a second
        // time in one process would fail.
        static const bool registered = [] {
            WNDCLASSA cls{};
            cls.lpfnWndProc = &TOwnProcedure::Proc;
            cls.hInstance = myinstance;
            cls.lpszClassName = "TessPopupStandIn";
            return RegisterClassA(&cls) != 0;
        }();
        EXPECT_TRUE(registered);
        return CreateWindowExA(0, "TessPopupStandIn", "", WS_POPUP | WS_BORDER, 10, 10, 120, 80, nullptr, nullptr,
                               myinstance, nullptr);
    }
};

TEST_F(PopupMenuTest, TheMenuBackgroundOptionKeepsThePictureAndTheProcedureIsGivenBackAtDestroy) {
    HWND window = TOwnProcedure::Make();
    TDovUrurPopMenu skinner;
    skinner.InitSkin(window, Data, 0);
    // InitSkin must have replaced the window procedure, otherwise the checks at destruction would
    // prove nothing.
    EXPECT_NE(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&TOwnProcedure::Proc));
    HDC dc = GetDC(window);
    struct Case {
        bool MenuBG;
        int Erases;
    } const cases[] = {{false, 1}, {true, 0}};
    // With the option out, the erase message reaches the window's own procedure once; with it in,
    // not at all. The class has no background brush, so DefWindowProcA would answer 0, and the
    // expected 1 is the skinner's own answer.
    for (const Case& c : cases) {
        if (c.MenuBG)
            Data->Options.Include(TSkinOption::xoMenuBG);
        else
            Data->Options.Exclude(TSkinOption::xoMenuBG);
        TOwnProcedure::Erases = 0;
        EXPECT_EQ(SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
        EXPECT_EQ(TOwnProcedure::Erases, c.Erases) << c.MenuBG;
    }
    Data->Options.Exclude(TSkinOption::xoMenuBG);
    ReleaseDC(window, dc);
    // The window is destroyed while `skinner` is still in scope, as its procedure is needed until
    // the last message.
    DestroyWindow(window);
    EXPECT_EQ(TOwnProcedure::ProcedureAtNcDestroy, reinterpret_cast<LONG_PTR>(&TOwnProcedure::Proc));
}

TEST_F(PopupMenuTest, GetMenuBGReadsTheSkinnerKeptOnTheTopLevelWindow) {
    HWND top = TOwnProcedure::Make();
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, top, nullptr, myinstance, nullptr);
    TDovUrurPopMenu skinner;
    // Without the property on the top-level window there is nothing to find, and a null window
    // gives null too.
    EXPECT_EQ(GetMenuBG(child), nullptr);
    EXPECT_EQ(GetMenuBG(nullptr), nullptr);
    SetPropA(top, "DovUrurPopMenu", &skinner);
    EXPECT_EQ(GetMenuBG(child), skinner.Background());
    EXPECT_EQ(GetMenuBG(top), skinner.Background());
    // The property holds a bare pointer to a local object, so it is removed before the window and
    // the skinner go.
    RemovePropA(top, "DovUrurPopMenu");
    DestroyWindow(top);
}

}  // namespace
