/*
 * Drives cool bars, animations and tool bars from scripts and checks the result in the real
 * windows: band data asked of the rebar, pixels read from the screen, window parents after
 * docking. Controls are placed on the fixture's form and reached by name in the scripts. Where a
 * user is needed, the mouse is played by the test kit and the keyboard by a second thread. Effects
 * that arrive through the message loop are awaited with PumpUntil instead of being checked at
 * once.
 */
#include "framework/ui/WinApi.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
#include <string>
#include <vector>

#include "framework/ui/Animate.h"
#include "framework/ui/CoolBar.h"
#include "framework/ui/Edit.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/Panel.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"
#include "script/lib/bindings/tests/win32/ComctrlsScriptForm.h"

namespace {

// The text and child window of a rebar's band.
struct TShownBand {
    std::string Text;
    // Stays null when the band holds no control.
    HWND Child = nullptr;
};
// The control fills the local buffer through lpText, and the returned struct copies it before the
// buffer goes away. Both structures start zeroed, so a band that cannot be read gives an empty
// text and no child. cbSize must be set before the message is sent, as the control tells the
// structure's version by it.
TShownBand ShownBand(HWND rebar, int index) {
    char text[64] = {};
    REBARBANDINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = RBBIM_TEXT | RBBIM_CHILD;
    info.lpText = text;
    info.cch = sizeof text;
    SendMessageA(rebar, RB_GETBANDINFOA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
    return {text, info.hwndChild};
}

// The bars' controls are named as well: their scripts read the names back.
class ComctrlsBars : public ComctrlsScriptForm {
protected:
    // Hides the base class's Place, which does the placing, and adds the component name. The call
    // has to be qualified, or it would find this template again and never return.
    template <class T>
    T* Place(const std::string& name, TRect bounds) {
        T* control = ComctrlsScriptForm::Place<T>(name, bounds);
        control->SetName(name);
        return control;
    }
};

TEST_F(ComctrlsBars, CoolBarBandsHoldTheScriptsControlsInTheRebar) {
    auto* cool = Place<TCoolBar>("Cool", {0, 0, 400, 90});
    auto* edit = Place<TEdit>("Edit1", {0, 100, 120, 24});
    auto* panel = Place<TPanel>("Panel1", {0, 130, 120, 40});
    // FindBand(Cool) is null because no band holds the bar itself. Creating a TCoolBand with the
    // collection as its owner adds it there, so the count rises to 3, and freeing it takes it out
    // again. The order of bands is unchanged by FlipChildren here: band 0 is still 'Find'.
    EXPECT_EQ(Run("var b = Cool.Bands.Add();\nb.Control = Edit1;\nb.Text = 'Find';\n"
                  "var c = Cool.Bands.Add();\nc.Control = Panel1;\nc.MinHeight = 40;\n"
                  "print Cool.Bands.Count, Cool.Bands.FindBand(Panel1).Index, Cool.Bands.FindBand(Cool) == NULL;\n"
                  "print Cool.Bands.CoolBar.Name, c.Height >= 40, Cool.Bands[0].Text;\n"
                  "Cool.FlipChildren(true);\nprint Cool.Bands[0].Text;\n"
                  "var d = TCoolBand.Create(Cool.Bands);\nprint Cool.Bands.Count;\nd.Free();\nprint Cool.Bands.Count;"),
              "2\n1\ntrue\nCool\ntrue\nFind\nFind\n3\n2\n");
    HWND rebar = cool->Handle();
    // The checks below ask for bands 0 and 1, so there is no point in going on without both.
    ASSERT_EQ(SendMessageA(rebar, RB_GETBANDCOUNT, 0, 0), 2);
    EXPECT_EQ(ShownBand(rebar, 0).Text, "Find");
    EXPECT_EQ(ShownBand(rebar, 0).Child, edit->Handle());
    EXPECT_EQ(ShownBand(rebar, 1).Child, panel->Handle());
    EXPECT_EQ(GetParent(panel->Handle()), rebar);
    RECT second{};
    // RB_GETRECT gives the band's rectangle, whose height must respect the MinHeight of 40 the
    // script set.
    SendMessageA(rebar, RB_GETRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_GE(second.bottom - second.top, 40);
    // A control freed while a band holds it leaves the band empty.
    delete panel;
    // The map would otherwise keep a pointer to the deleted panel for the run that follows.
    Controls.erase("Panel1");
    EXPECT_EQ(Run("print Cool.Bands[1].Control == NULL, Cool.Bands.Count;"), "true\n2\n");
    EXPECT_EQ(ShownBand(rebar, 1).Child, nullptr);
}

// The colour the animation shows inside its frame.
COLORREF ShownColour(HWND window) {
    // GetPixel gives CLR_INVALID where the window is not drawable, which equals none of the
    // colours waited for, so the caller simply tries again. The device context goes back to the
    // same window it came from.
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, 4, 4);
    ReleaseDC(window, dc);
    return colour;
}

// The test clip has three frames of 16 by 12 pixels: red, green, blue.
TEST_F(ComctrlsBars, AnimationsOpenTheClipOfTheProgramsResourcesAndShowItsFrames) {
    auto* anim = Place<TAnimate>("Anim", {8, 8, 60, 60});
    // Opening by name leaves ResId at 0. Frames count from 0, so Seek(1) shows the green one.
    EXPECT_EQ(Run("Anim.ResName = 'CLIP';\nAnim.Open = true;\n"
                  "print Anim.Open, Anim.FrameCount, Anim.FrameWidth, Anim.FrameHeight, Anim.ResName, Anim.ResId;\nAnim.Seek(1);"),
              "true\n3\n16\n12\nCLIP\n0\n");
    // The frame is painted some time after the script has returned, hence the wait rather than a
    // single look.
    EXPECT_TRUE(testkit::PumpUntil([&] { return ShownColour(anim->Handle()) == RGB(0, 255, 0); }));
    // Seek follows Stop, so the frame waited for is the one sought and not wherever playing
    // happened to end.
    EXPECT_EQ(Run("Anim.Play(0, 2, 0);\nAnim.Stop();\nAnim.Seek(2);"), "");
    EXPECT_TRUE(testkit::PumpUntil([&] { return ShownColour(anim->Handle()) == RGB(0, 0, 255); }));
    EXPECT_EQ(Run("Anim.Reset();"), "");
    EXPECT_TRUE(testkit::PumpUntil([&] { return ShownColour(anim->Handle()) == RGB(255, 0, 0); }));
    // A new source closes the clip; one by number opens the same way.
    EXPECT_EQ(Run("Anim.ResId = 7121;\nprint Anim.Open, Anim.FrameCount;\nAnim.Open = true;\nprint Anim.FrameCount;"),
              "false\n0\n3\n");
    // A failed open must leave Open false, so that Play reports a missing clip instead of playing
    // the one before.
    EXPECT_EQ(Run("Anim.ResName = 'NOCLIP';\ntry { Anim.Open = true; } catch (e) { print e.Description; }\n"
                  "try { Anim.Play(0, 1, 1); } catch (e) { print e.Description; }\nprint Anim.Open;"),
              "The clip cannot be opened\nNo clip is open\nfalse\n");
}

TEST_F(ComctrlsBars, AToolBarDraggedToADockSiteDocksThereAndDraggedAwayFloats) {
    auto* site = Place<TPanel>("Site", {8, 100, 308, 220});
    site->SetDockSite(true);
    site->SetUseDockManager(true);
    auto* bar = Place<TToolBar>("Bar", {8, 8, 208, 38});
    // The bar starts free of any alignment, and with dkDock and dmAutomatic a mouse drag on it
    // docks without further code.
    bar->SetAlign(TAlign::alNone);
    bar->SetDragKind(TDragKind::dkDock);
    bar->SetDragMode(dmAutomatic);
    testkit::PumpUntilIdle();
    // The host is kept for the whole test, because Dropped is called later, during the drag, and
    // prints into its log.
    bindingtest::TDezAHost host("using comctrls;\nfunction Dropped(Sender, Source, X, Y) { print Source.ClassName(); }\n"
                                "Site.OnDockDrop = Dropped;",
                                {{"Site", site}});
    const bindingtest::TScriptRun run = host.Run();
    ASSERT_EQ(run.Error, "");
    // From the bar's empty end onto the middle of the site.
    const TPoint onto = bar->ScreenToClient(site->ClientToScreen({150, 60}));
    // The points are in the bar's own coordinates, so the target is converted from the site's. The
    // path makes a short step first, then goes halfway, then to the target, as a hand would,
    // rather than jumping there in one move.
    testkit::DragThrough(bar, {{180, 15}, {188, 23}, {(180 + onto.X) / 2, (15 + onto.Y) / 2}, onto});
    ASSERT_TRUE(testkit::PumpUntil([&] { return bar->HostDockSite() == site; }));
    // The handler gets a dock object as its Source, not the tool bar that was dragged.
    EXPECT_EQ(host.Log.back(), "TToolBarDockObject");
    EXPECT_EQ(GetParent(bar->Handle()), site->Handle());
    // Away from every site: it floats in a window of its own.
    const TPoint away = bar->ScreenToClient(Form.Form().ClientToScreen({Form.Form().ClientWidth() + 150, 40}));
    testkit::DragThrough(bar, {{5, 5}, {13, 13}, {(5 + away.X) / 2, (5 + away.Y) / 2}, away});
    ASSERT_TRUE(testkit::PumpUntil([&] { return bar->Floating(); }));
    EXPECT_NE(bar->HostDockSite(), site);
    EXPECT_TRUE(IsWindowVisible(bar->Handle()));
    // The host ends with this function, before the fixture's form does, so the panel must not keep
    // a handler that leads into its script.
    site->OnDockDrop = nullptr;
}

// Plays the user at a menu once it is open: the keys, then Escape should the menu stay open.
void AnswerMenu(const std::vector<WORD>& keys) {
    // Sent from the user's thread: the test's thread is inside the menu's loop.
    auto press = [](WORD key) {
        // The key's presses and releases go out in one SendInput call, so no other input can get
        // in between them.
        std::vector<INPUT> chord = testkit::KeyChord(key);
        SendInput(static_cast<UINT>(chord.size()), chord.data(), sizeof(INPUT));
    };
    auto menuOpen = [] {
        // "#32768" is the window class Windows gives to its menus.
        HWND menu = FindWindowA("#32768", nullptr);
        return menu && IsWindowVisible(menu);
    };
    // The waits have limits, so a menu that never opens cannot keep this thread, and the test that
    // joins it, waiting for ever.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!menuOpen() && std::chrono::steady_clock::now() < until) Sleep(20);
    for (WORD key : keys) press(key);
    const auto closing = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (menuOpen() && std::chrono::steady_clock::now() < closing) Sleep(20);
    // A menu left open would hold the test's thread in its loop, and the click that opened it
    // would not return.
    if (menuOpen()) press(VK_ESCAPE);
}

TEST_F(ComctrlsBars, ADropDownButtonsMenuAnsweredFromTheKeyboardRunsTheScriptsHandler) {
    auto* bar = Place<TToolBar>("Bar", {0, 0, 300, 30});
    // The button, the menu and its items are given the form as their owner, so nothing here
    // deletes them.
    auto* button = new TToolButton(&Form.Form());
    button->SetStyle(TToolButtonStyle::tbsDropDown);
    button->SetParent(bar);
    auto* menu = new TPopupMenu(&Form.Form());
    TMenuItem* items[2] = {new TMenuItem(&Form.Form()), new TMenuItem(&Form.Form())};
    items[0]->SetCaption("First");
    items[1]->SetCaption("Second");
    for (TMenuItem* item : items) menu->Items()->Add(item);
    button->SetDropdownMenu(menu);
    testkit::PumpUntilIdle();
    bindingtest::TDezAHost host("using comctrls;\nfunction Picked(Sender) { print Sender.Caption; }\n"
                                "First.OnClick = Picked;\nSecond.OnClick = Picked;",
                                {{"First", items[0]}, {"Second", items[1]}});
    ASSERT_EQ(host.Run().Error, "");
    // The thread has to start before the click: the click does not come back until the menu has
    // closed. The first Down marks "First", the second "Second", and Return picks it.
    std::thread user(AnswerMenu, std::vector<WORD>{VK_DOWN, VK_DOWN, VK_RETURN});
    // The arrow at the button's right end drops the menu down.
    testkit::Click(bar, {button->Left() + button->Width() - 5, button->Top() + button->Height() / 2});
    user.join();
    // The choice may reach the handler only after the menu's loop has ended, so the log is
    // awaited.
    ASSERT_TRUE(testkit::PumpUntil([&] { return !host.Log.empty(); }));
    EXPECT_EQ(host.Log.back(), "Second");
    // The items belong to the form and outlive the host, as the docking panel does above.
    for (TMenuItem* item : items) item->OnClick = nullptr;
}

}  // namespace
