// The painted menu bar of a themed window: its items laid out and painted from the theme, and
// opening, switching and closing their submenus by keyboard and mouse. The probe theme paints
// every slice of every frame in a colour of its own, so a pixel names what was drawn there.
#include <functional>

#include "framework/ui/MainMenu.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/Screen.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/testkit/ProbeColour.h"

namespace {

using namespace themedkit;

// Every click of a menu item, by its caption without the access-key mark.
class TClickLog : public TObject {
public:
    // The sender is cast without a check, so this may be bound to menu items only. Each '&' is
    // dropped: "&File" is logged as "File".
    void Clicked(TObject* sender) {
        std::string name;
        for (char c : static_cast<TMenuItem*>(sender)->Caption())
            if (c != '&') name += c;
        Clicks.push_back(name);
    }
    std::vector<std::string> Clicks;
};

// Runs steps on a timer that keeps firing inside the system's menu loop, one step a tick, and
// notes at each tick which bar item is open and whether the tracking hook is installed.
struct TMenuScript {
    // A timer callback gets no pointer of ours, so the script is found through this static. Only
    // one script can run at a time.
    static inline TMenuScript* Running = nullptr;
    std::vector<std::function<void()>> Steps;
    std::size_t Next = 0;
    // Ticks with no step left and no bar item open. The third ends Run, which gives late messages
    // time to arrive.
    int IdleTicks = 0;
    bool HookOnlyWhileTracking = true;
    TDovUrurForm* Skinner = nullptr;
    // Bar indices in the order they were seen open, with repeats in a row merged: ticks seeing 0,
    // 0, 1 leave {0, 1}. An item opened and closed between two ticks is missed.
    std::vector<int> OpenIndices;

    // The timer message is dispatched by whichever loop is running, the test's or the menu's own,
    // which is how steps get in while a submenu blocks the caller.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        TMenuScript& s = *Running;
        const TMenuTrackState& t = MenuTrack();
        // The hook must be there exactly while the skinner tracks a menu. A single tick where the
        // two disagree fails the whole run.
        if ((t.MenuHook != nullptr) != s.Skinner->MenuTracking) s.HookOnlyWhileTracking = false;
        if (t.TrackedIndex >= 0 && (s.OpenIndices.empty() || s.OpenIndices.back() != t.TrackedIndex))
            s.OpenIndices.push_back(t.TrackedIndex);
        if (s.Next < s.Steps.size()) {
            // Next moves on before the step is called, so a step that pumps messages and lets
            // another tick in does not run twice.
            s.Steps[s.Next++]();
        } else if (t.TrackedIndex >= 0) {
            // With the steps used up, each tick posts one Escape until nothing is open, so nested
            // submenus are closed level by level and a script without steps ends too.
            PostMessageA(s.Skinner->WindowHandle, WM_KEYDOWN, VK_ESCAPE, 0);
        } else {
            ++s.IdleTicks;
        }
    }
    void Run(TDovUrurForm* skinner) {
        Skinner = skinner;
        Running = this;
        // Without a window the system picks the timer's id, so the returned value is what
        // KillTimer needs.
        const UINT_PTR timer = SetTimer(nullptr, 0, 120, &TMenuScript::Tick);
        // The limit counts rounds of 50 ms, at most 160 of them, not real time: a round that
        // dispatches the opening message can stay inside the menu loop until the menu closes.
        for (int waited = 0; waited < 8000 && IdleTicks < 3; waited += 50) testkit::PumpFor(50);
        KillTimer(nullptr, timer);
        // Cleared only after the timer is gone, because Tick uses the pointer unchecked.
        Running = nullptr;
    }
};

class MenuBarTest : public ThemedWindowTest {
protected:
    // Every item, parents included, reports to Log, so opening a submenu shows up as a click on
    // its bar item. The new item is returned so that calls can nest: the result of one becomes the
    // parent of the next.
    TMenuItem* Item(TComponent* owner, TMenuItem* parent, const char* caption) {
        auto* item = new TMenuItem(owner);
        item->SetCaption(caption);
        item->OnClick = TNotifyEvent::Of<&TClickLog::Clicked>(&Log);
        parent->Add(item);
        return item;
    }
    // File (Open, Save), Edit (Recent > One, Copy), Plain, Off (disabled, with X), Help (About),
    // and a hidden item at the end.
    HWND ShowForm() {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetCaption("Menu window");
        Menu = new TMainMenu(Form.get());
        TMenuItem* root = Menu->Items();
        TMenuItem* file = Item(Form.get(), root, "&File");
        Item(Form.get(), file, "&Open");
        Item(Form.get(), file, "&Save")->SetShortCut(ShortCut('S', TShiftState{TShiftStateFlag::ssCtrl}));
        TMenuItem* edit = Item(Form.get(), root, "&Edit");
        Item(Form.get(), Item(Form.get(), edit, "&Recent"), "One");
        Item(Form.get(), edit, "&Copy");
        Item(Form.get(), root, "&Plain");
        TMenuItem* off = Item(Form.get(), root, "&Off");
        Item(Form.get(), off, "X");
        off->SetEnabled(false);
        Item(Form.get(), Item(Form.get(), root, "&Help"), "&About");
        // The call returns the inner item "Y", so Parent() is the "&Hidden" item, and that is the
        // one made invisible.
        Item(Form.get(), Item(Form.get(), root, "&Hidden"), "Y")->Parent()->SetVisible(false);
        Form->SetMenu(Menu);
        Form->SetBounds(150, 120, 420, 260);
        Form->Show();
        Activate(Form->Handle());
        return Form->Handle();
    }
    // The open action has to post its message, not send it: sent, it would enter the menu loop
    // before the script's timer exists and nothing would close the menu. Returns the clicks and
    // leaves the opened indices in Opened.
    std::vector<std::string> Run(HWND window, std::function<void()> open, std::vector<std::function<void()>> steps) {
        Log.Clicks.clear();
        TMenuScript script;
        script.Steps = std::move(steps);
        open();
        script.Run(SkinnerOf(window));
        EXPECT_TRUE(script.HookOnlyWhileTracking);
        EXPECT_EQ(MenuTrack().MenuHook, nullptr);
        Opened = script.OpenIndices;
        return Log.Clicks;
    }
    // Posted so that the key waits in the queue and is fetched by the menu loop, where the message
    // filter sees it.
    static std::function<void()> Key(HWND window, WORD key) {
        return [window, key] { PostMessageA(window, WM_KEYDOWN, key, 0); };
    }
    // A letter of 0 stands for Alt pressed alone.
    static std::function<void()> KeyMenu(HWND window, char letter) {
        return [window, letter] { PostMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<unsigned char>(letter)); };
    }

    std::unique_ptr<TForm> Form;
    TMainMenu* Menu = nullptr;
    TClickLog Log;
    std::vector<int> Opened;
};

// Wine's menu loop hands each message to the thread's message filter first (code MSGF_MENU):
// the switching between bar items rests on it.
TEST(MenuLoopProbe, WineCallsTheMessageFilterInsideItsMenuLoop) {
    // Static because a hook procedure must be a lambda without captures.
    static int menuCalls = 0, keyCalls = 0;
    static HHOOK hook = nullptr;
    hook = SetWindowsHookExA(
        WH_MSGFILTER,
        [](int code, WPARAM w, LPARAM l) -> LRESULT {
            if (code == MSGF_MENU) {
                ++menuCalls;
                if (reinterpret_cast<MSG*>(l)->message == WM_KEYDOWN) ++keyCalls;
            }
            return CallNextHookEx(hook, code, w, l);
        },
        nullptr, GetCurrentThreadId());
    HWND window = PlainWindow();
    ShowWindow(window, SW_SHOW);
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 1, "One");
    AppendMenuA(popup, MF_STRING, 2, "Two");
    // Posted before the menu opens, as TrackPopupMenu does not return until it closes; the key is
    // then waiting when the loop starts.
    PostMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
    // Ends the menu after 200 ms. Without it the loop would wait for input and the test would
    // hang.
    SetTimer(window, 1, 200, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });
    TrackPopupMenu(popup, TPM_NONOTIFY | TPM_RIGHTBUTTON, 200, 200, 0, window, nullptr);
    KillTimer(window, 1);
    UnhookWindowsHookEx(hook);
    DestroyMenu(popup);
    DestroyWindow(window);
    EXPECT_GT(menuCalls, 0);
    EXPECT_GT(keyCalls, 0);
}

TEST_F(MenuBarTest, ItemsAreAsWideAsTheirTextsPlusTenFromTheThemesStart) {
    HWND window = ShowForm();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_TRUE(skinner && skinner->SkinMenu);
    TDovUrurMenu& bar = *skinner->SkinMenu;
    // The framework leaves its hidden item out of the window's menu.
    ASSERT_EQ(bar.BarItems.size(), 5u);
    // The window has no system menu left, so the bar on show is the theme's alone.
    EXPECT_EQ(GetMenu(window), nullptr);
    HDC dc = GetDC(window);
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.SetFont(Screen->MenuFont());
    // The first item starts 4 pixels after the frame and the bar picture's left margin; each
    // further one starts where the last ended.
    int x = skinner->FrameLeft + Data->MenuBar->Margins.Left + 4;
    const char* const captions[] = {"&File", "&Edit", "&Plain", "&Off", "&Help"};
    for (int i = 0; i < 5; ++i) {
        RECT text{};
        // DT_CALCRECT only measures. The rectangle starts at 0, so text.right is the width: a text
        // 30 pixels wide makes an item of 40.
        DrawTextA(canvas.Handle(), captions[i], -1, &text, DT_SINGLELINE | DT_CALCRECT | DT_NOCLIP);
        const RECT& r = bar.BarItems[static_cast<std::size_t>(i)]->Rect;
        EXPECT_EQ(r.left, x) << captions[i];
        EXPECT_EQ(r.right - r.left, text.right + 10) << captions[i];
        EXPECT_EQ(r.top, skinner->FrameTop);
        EXPECT_EQ(r.bottom, skinner->FrameTop + skinner->MenuBarHeight - 1);
        x = r.right;
    }
    // The canvas lets go of the device context before it is released.
    canvas.SetHandle(nullptr);
    ReleaseDC(window, dc);
    // An empty caption cannot be hit.
    bar.BarItems[2]->Caption.clear();
    const RECT& plain = bar.BarItems[2]->Rect;
    // The point lies inside the item's rectangle, so only the cleared caption can make it miss.
    // The neighbour at the same height is still found.
    EXPECT_EQ(bar.FindBtn({plain.left + 2, plain.top + 2}), nullptr);
    EXPECT_EQ(bar.FindBtn({bar.BarItems[1]->Rect.left + 2, plain.top + 2}), bar.BarItems[1].get());
}

TEST_F(MenuBarTest, TheBarShowsItsActiveAndInactiveFramesAndAHotItemsOutline) {
    HWND window = ShowForm();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_TRUE(skinner && skinner->SkinMenu);
    const RECT box = WindowBox(window);
    // A spot near the bar's right end, clear of the items, where only its background shows. Like
    // the item rectangles it counts from the window's corner, not the client area's.
    const int spotX = box.right - box.left - skinner->FrameRight - 12, spotY = skinner->FrameTop + skinner->MenuBarHeight / 2;
    // Gives the frame number of the bar picture at a point, or 0 if the pixel belongs to something
    // else.
    auto frameAt = [&](int x, int y) {
        const auto hit = DecodeProbeColour(testkit::CaptureWindowWithFrame(window).At(x, y));
        return hit && hit->Picture == "menubar.bmp" ? hit->Frame : 0;
    };
    EXPECT_EQ(frameAt(spotX, spotY), 1);
    // Captions in the bar's text colour.
    const TRect file = TRect::From(skinner->SkinMenu->BarItems[0]->Rect);
    EXPECT_GT(testkit::CountPixels(testkit::CaptureWindowWithFrame(window), file, testkit::Rgb(Data->Colors[csMenuBarText])), 5);
    // The hot item is outlined in the scheme's highlight colour, and loses it as the mouse goes.
    const RECT edit = skinner->SkinMenu->BarItems[1]->Rect;
    // Non-client mouse messages carry screen coordinates, so the window's corner is added to the
    // item's rectangle. The message is sent directly and the real cursor stays put.
    SendMessageA(window, WM_NCMOUSEMOVE, HTMENU, MAKELPARAM(box.left + edit.left + 5, box.top + edit.top + 5));
    EXPECT_EQ(skinner->HotObject, skinner->SkinMenu->BarItems[1].get());
    EXPECT_EQ(testkit::CaptureWindowWithFrame(window).At(edit.left, edit.top), testkit::Rgb(Data->Colors[csButtonHilight]));
    SendMessageA(window, WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(box.left + 200, box.top + 5));
    EXPECT_NE(testkit::CaptureWindowWithFrame(window).At(edit.left, edit.top), testkit::Rgb(Data->Colors[csButtonHilight]));

    // A second window takes the activation away, which should change the first one's bar from
    // frame 1 to frame 2.
    TForm other(nullptr);
    other.SetBounds(600, 500, 200, 150);
    other.Show();
    Activate(other.Handle());
    EXPECT_EQ(frameAt(spotX, spotY), 2);
}

TEST_F(MenuBarTest, RightToLeftWindowsLayTheItemsOutFromTheRight) {
    Form = std::make_unique<TForm>(nullptr);
    HWND window = ShowForm();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_TRUE(skinner && skinner->SkinMenu);
    // Set on the skinner alone, not on the window, so the layout has to be redone by hand with
    // SetMenuRect.
    skinner->RightToLeft = true;
    skinner->SkinMenu->SetMenuRect();
    const RECT box = WindowBox(window);
    const auto& items = skinner->SkinMenu->BarItems;
    const int barRight = box.right - box.left - skinner->FrameRight;
    // The first item now hangs from the right: its right edge is the picture's right margin plus 8
    // pixels short of the bar's end, and each following item ends where the previous one begins.
    EXPECT_EQ(items[0]->Rect.right, barRight - (Data->MenuBar->Margins.Right + 8));
    for (int i = 1; i < 5; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)]->Rect.right, items[static_cast<std::size_t>(i - 1)]->Rect.left);
    skinner->RightToLeft = false;
}

TEST_F(MenuBarTest, KeysAndTheMouseOpenSwitchAndCloseTheSubmenus) {
    HWND window = ShowForm();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_TRUE(skinner && skinner->SkinMenu);
    using Steps = std::vector<std::function<void()>>;
    struct Case {
        const char* Name;
        char Open;
        // Posted one per tick after the item is open, so each key acts on the result of the one
        // before.
        Steps Keys;
        std::vector<std::string> Clicks;
        std::vector<int> Opened;
    };
    // Clicks starts with the item that was opened, since opening logs it. For 'f' then Right: File
    // opens (index 0), its highlighted "Open" has no submenu, so Right moves to Edit, giving
    // {"File", "Edit"} and {0, 1}. For 'e' then Right, "Recent" has a submenu, which opens while
    // the bar stays on index 1. Plain and the disabled item never appear in Opened; the disabled
    // one is not clicked either.
    const Case cases[] = {
        {"Alt alone opens the first item", 0, {}, {"File"}, {0}},
        {"Alt+letter opens its item", 'e', {}, {"Edit"}, {1}},
        {"Right from a plain item moves on", 'f', {Key(window, VK_RIGHT)}, {"File", "Edit"}, {0, 1}},
        {"Left from the first item wraps to the last", 'f', {Key(window, VK_LEFT)}, {"File", "Help"}, {0, 4}},
        {"Right from the last item wraps over the hidden one", 'h', {Key(window, VK_RIGHT)}, {"Help", "File"}, {4, 0}},
        {"Right on an item with a submenu opens it", 'e', {Key(window, VK_RIGHT)}, {"Edit"}, {1}},
        {"Left closes the inner submenu, then moves on", 'e',
         {Key(window, VK_RIGHT), Key(window, VK_LEFT), Key(window, VK_LEFT)}, {"Edit", "File"}, {1, 0}},
        {"Right onto an item without submenu only clicks it", 'e', {Key(window, VK_DOWN), Key(window, VK_RIGHT)},
         {"Edit", "Plain"}, {1}},
        {"Onto a disabled item: nothing opens", 'h', {Key(window, VK_LEFT)}, {"Help"}, {4}},
        {"Escape ends", 'f', {Key(window, VK_ESCAPE)}, {"File"}, {0}},
        {"Return chooses the highlighted item", 'f', {Key(window, VK_RETURN)}, {"File", "Open"}, {0}},
        {"A plain item only clicks", 'p', {}, {"Plain"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Run empties the log first and leaves no submenu open, so the cases do not depend on each
        // other.
        const auto clicks = Run(window, KeyMenu(window, c.Open), c.Keys);
        EXPECT_EQ(clicks, c.Clicks);
        EXPECT_EQ(Opened, c.Opened);
        EXPECT_FALSE(skinner->MenuTracking);
    }

    // The mouse moved onto another bar item while a submenu is open switches without a click.
    const RECT box = WindowBox(window);
    const RECT help = skinner->SkinMenu->BarItems[4]->Rect;
    // The empty step leaves one tick for the switch to Help to happen and be noted before the
    // cursor is moved off the bar, to the lower part of the window. Help is in the log because
    // opening it reports there, not because a button was pressed.
    const auto clicks = Run(window, KeyMenu(window, 'f'), {[&] { SetCursorPos(box.left + help.left + 4, box.top + help.top + 4); },
                                                           [] {}, [&] { SetCursorPos(box.left + 30, box.bottom - 20); }});
    EXPECT_EQ(clicks, (std::vector<std::string>{"File", "Help"}));
    EXPECT_EQ(Opened, (std::vector<int>{0, 4}));

    // Built from the framework's items the hidden one is on the bar without a place: the keys
    // pass over it.
    ASSERT_NE(skinner->SkinMenu->Menu, nullptr);
    EXPECT_EQ(skinner->SkinMenu->Menu->Items()->Count(), 6);
    // Rebuilding the items comes before SetMenuRect, which gives them their places. The hidden one
    // keeps an empty rectangle at index 5, so Right from Help (4) must wrap to File (0).
    skinner->SkinMenu->UpdataBtn3();
    skinner->SkinMenu->SetMenuRect();
    ASSERT_EQ(skinner->SkinMenu->BarItems.size(), 6u);
    EXPECT_TRUE(IsRectEmpty(&skinner->SkinMenu->BarItems[5]->Rect));
    EXPECT_EQ(Run(window, KeyMenu(window, 'h'), {Key(window, VK_RIGHT)}), (std::vector<std::string>{"Help", "File"}));
    EXPECT_EQ(Opened, (std::vector<int>{4, 0}));
}

TEST_F(MenuBarTest, ADropDownsItemsAreDrawnFromTheThemesItemPicture) {
    HWND window = ShowForm();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_TRUE(skinner && skinner->SkinMenu);
    int selectedFrame = 0, otherFrame = 0;
    testkit::Image shot;
    HMENU file = skinner->SkinMenu->BarItems[0]->SubMenu;
    Run(window, KeyMenu(window, 'f'),
        {[] {}, [&] {
             // "#32768" is the system's window class for popup menus. If none is found both frames
             // stay 0 and the checks below fail.
             HWND popup = FindWindowA("#32768", nullptr);
             if (!popup) return;
             shot = testkit::CaptureWindowWithFrame(popup);
             RECT popupBox = WindowBox(popup);
             auto frameOf = [&](int position) {
                 RECT r{};
                 // The rectangle comes in screen coordinates, so the popup's corner is subtracted
                 // to get a place in the captured image.
                 GetMenuItemRect(window, file, static_cast<UINT>(position), &r);
                 const int x = r.left - popupBox.left + Data->MenuItem->Margins.Left + 4;
                 const int y = (r.top + r.bottom) / 2 - popupBox.top;
                 const auto hit = DecodeProbeColour(shot.At(x, y));
                 return hit && hit->Picture == "menuitem.bmp" ? hit->Frame : 0;
             };
             selectedFrame = frameOf(0);
             otherFrame = frameOf(1);
         }});
    // Opening by keyboard highlights the first item, so "Open" shows the selected frame 4 and
    // "Save" the normal frame 1.
    EXPECT_EQ(selectedFrame, 4);
    EXPECT_EQ(otherFrame, 1);
}

// The main window changes its menu while it runs: an item added then has a painted place of its
// own on the bar, opens like the others, and the items' shortcuts keep working while the bar is
// painted by the theme rather than by the system.
TEST_F(MenuBarTest, AnItemAddedAtRunTimeIsPaintedOnTheBarAndShortcutsStillFire) {
    HWND window = ShowForm();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_TRUE(skinner && skinner->SkinMenu);
    ASSERT_EQ(skinner->SkinMenu->BarItems.size(), 5u);
    // Nothing tells the bar about the new item; pumping messages has to be enough for it to
    // appear.
    TMenuItem* tools = Item(Form.get(), Menu->Items(), "&Tools");
    Item(Form.get(), tools, "&Options")->SetShortCut(ShortCut('K', TShiftState{TShiftStateFlag::ssCtrl}));
    testkit::PumpUntilIdle(300);
    // Tools comes after the hidden item in the framework's menu, but takes index 5 on the bar
    // because the hidden one is left out.
    ASSERT_EQ(skinner->SkinMenu->BarItems.size(), 6u);
    const RECT place = skinner->SkinMenu->BarItems[5]->Rect;
    EXPECT_GT(place.right, place.left);
    const RECT help = skinner->SkinMenu->BarItems[4]->Rect;
    EXPECT_EQ(place.left, help.right);
    // Painted there: the bar's picture behind the caption, drawn in the bar's text colour.
    const testkit::Image shot = testkit::CaptureWindowWithFrame(window);
    // Two pixels from the right edge lies in the spare width beside the caption, so the background
    // is sampled and not a letter.
    const auto hit = DecodeProbeColour(shot.At(place.right - 2, (place.top + place.bottom) / 2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Picture, "menubar.bmp");
    EXPECT_GT(testkit::CountPixels(shot, TRect::From(place), testkit::Rgb(Data->Colors[csMenuBarText])), 5);
    EXPECT_EQ(Run(window, KeyMenu(window, 't'), {}), (std::vector<std::string>{"Tools"}));
    EXPECT_EQ(Opened, (std::vector<int>{5}));

    Activate(window);
    // The run above left "Tools" in the log. Of the two shortcuts one existed when the form was
    // shown and the other came with the new item, so both ways of registering are covered.
    Log.Clicks.clear();
    testkit::PressKey('S', false, true);
    testkit::PressKey('K', false, true);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(Log.Clicks, (std::vector<std::string>{"Save", "Options"}));
}

}  // namespace
