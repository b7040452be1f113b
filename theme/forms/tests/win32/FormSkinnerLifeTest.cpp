// A window's life under the theme: taken over at activation, kept at its client size through
// activation and theme changes, given back exactly as it was, and forgotten when it goes.
#include <algorithm>
#include <cstdio>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "framework/ui/MainMenu.h"
#include "framework/ui/MenuItem.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"

namespace {

using namespace themedkit;

// What a window is before the theme touches it, and must be again when the theme lets go.
struct TWindowFacts {
    WNDPROC Procedure = nullptr;
    HMENU Menu = nullptr;
    LONG_PTR Style = 0, ExStyle = 0;
    bool HasRegion = false;
    SIZE Client{};
    TWndMethod WindowProc;
    TColor Color = clNone;

    // Pass null for a window that has no form: WindowProc and Color then keep their defaults. Both
    // snapshots of a window must be given the same form, or the two fields would not compare.
    static TWindowFacts Of(HWND window, TControl* form) {
        TWindowFacts f;
        f.Procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
        f.Menu = GetMenu(window);
        // Showing, minimizing and maximizing change these three bits without the theme, so they
        // are left out. A window recorded hidden can then be compared after it has been shown.
        f.Style = GetWindowLongPtrA(window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
        f.ExStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
        // GetWindowRgn copies into a region that must already exist, hence the empty probe. It
        // answers ERROR when the window has no region; only that is recorded, not the region's
        // shape.
        HRGN probe = CreateRectRgn(0, 0, 0, 0);
        f.HasRegion = GetWindowRgn(window, probe) != ERROR;
        DeleteObject(probe);
        f.Client = ClientSize(window);
        if (form) {
            f.WindowProc = form->WindowProc;
            f.Color = form->Color();
        }
        return f;
    }
};

// Takes a second snapshot and compares it field by field with the first, so the window must still
// exist. The checks are EXPECTs: one call reports each fact that differs, with the text in what
// naming the window.
void ExpectGivenBack(const TWindowFacts& before, HWND window, TControl* form, const std::string& what) {
    const TWindowFacts after = TWindowFacts::Of(window, form);
    EXPECT_EQ(after.Procedure, before.Procedure) << what;
    EXPECT_EQ(after.Menu, before.Menu) << what;
    EXPECT_EQ(after.Style, before.Style) << what << std::hex << " style " << after.Style << " was " << before.Style;
    EXPECT_EQ(after.ExStyle, before.ExStyle) << what;
    EXPECT_EQ(after.HasRegion, before.HasRegion) << what;
    EXPECT_TRUE(SameSize(after.Client, before.Client))
        << what << ": client " << after.Client.cx << "x" << after.Client.cy << " was " << before.Client.cx << "x"
        << before.Client.cy;
    if (form) {
        EXPECT_TRUE(after.WindowProc == before.WindowProc) << what;
        EXPECT_EQ(after.Color, before.Color) << what;
    }
}

// Make returns the window's handle. For a form it also puts the owning pointer into the vector and
// the form into the reference; for a plain window it sets the reference to null, and the caller
// has to destroy the window.
struct TWindowKind {
    const char* Name;
    std::function<HWND(std::vector<std::unique_ptr<TForm>>&, TControl*&)> Make;
};

// The vector owns the form. The returned pointer stays good when the vector grows, because only
// the unique_ptr moves and not the form. The form has a handle but is not shown yet.
TForm* NewForm(std::vector<std::unique_ptr<TForm>>& keep, TFormBorderStyle border, bool withMenu = false) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetCaption("Themed form");
    form->SetBorderStyle(border);
    form->SetBounds(120, 90, 320, 220);
    if (withMenu) {
        auto* menu = new TMainMenu(form.get());
        for (const char* caption : {"&File", "&Edit"}) {
            auto* item = new TMenuItem(form.get());
            item->SetCaption(caption);
            menu->Items()->Add(item);
        }
        form->SetMenu(menu);
    }
    // The handle is asked for last, after border, bounds and menu are set, so that a snapshot
    // taken from it already includes them.
    form->HandleNeeded();
    keep.push_back(std::move(form));
    return keep.back().get();
}

// Five forms and three plain windows. The forms differ in border style and menu; the plain ones
// cover a window, a window with a menu and a dialog that have no TControl behind them.
const TWindowKind Kinds[] = {
    {"sizeable form", [](auto& keep, TControl*& form) { form = NewForm(keep, TFormBorderStyle::bsSizeable); return static_cast<TForm*>(form)->Handle(); }},
    {"single form", [](auto& keep, TControl*& form) { form = NewForm(keep, TFormBorderStyle::bsSingle); return static_cast<TForm*>(form)->Handle(); }},
    {"dialog form", [](auto& keep, TControl*& form) { form = NewForm(keep, TFormBorderStyle::bsDialog); return static_cast<TForm*>(form)->Handle(); }},
    {"tool window", [](auto& keep, TControl*& form) { form = NewForm(keep, TFormBorderStyle::bsSizeToolWin); return static_cast<TForm*>(form)->Handle(); }},
    {"form with menu", [](auto& keep, TControl*& form) { form = NewForm(keep, TFormBorderStyle::bsSizeable, true); return static_cast<TForm*>(form)->Handle(); }},
    {"plain window", [](auto&, TControl*& form) { form = nullptr; return PlainWindow(); }},
    {"plain window with menu", [](auto&, TControl*& form) {
         form = nullptr;
         // A menu attached to a window is destroyed with it by Windows, so nothing here frees it.
         // That is one reason the menu has to be back on the window before the test destroys it.
         HMENU menu = CreateMenu();
         AppendMenuA(menu, MF_STRING, 100, "&File");
         return PlainWindow(WS_OVERLAPPEDWINDOW, 260, 180, menu);
     }},
    {"plain dialog", [](auto&, TControl*& form) { form = nullptr; return PlainDialog("Plain dialog"); }},
};

using FormSkinnerLifeTest = ThemedWindowTest;

// All the windows stay open together through three phases: taken over, theme changed, theme
// switched off. Each phase is measured against the snapshot made before the window was activated.
TEST_F(FormSkinnerLifeTest, ClientAreasStayThroughTakeOverThemeChangeAndGiveBack) {
    // The program states the versions it supports; which caption rule that brings is recorded.
    const DWORD version = GetVersion();
    // The low byte is the major version and the next one the minor. The shift binds tighter than
    // the mask, so a low word of 0x0206 gives 6 and 2, recorded as 6.2.
    RecordProperty("GetVersion", std::to_string(version & 0xFF) + "." + std::to_string(version >> 8 & 0xFF));
    std::printf("GetVersion answers %lu.%lu\n", version & 0xFF, version >> 8 & 0xFF);
    // Declared outside the loop because the forms must live on through the theme change and the
    // give-back below.
    std::vector<std::unique_ptr<TForm>> keep;
    struct TShown {
        const char* Name;
        HWND Window;
        TControl* Form;
        TWindowFacts Before;
    };
    std::vector<TShown> shown;
    for (const TWindowKind& kind : Kinds) {
        TControl* form = nullptr;
        // Made unthemed (a dialog activates while it is made), then taken over.
        SkinManager->Enabled = false;
        HWND window = kind.Make(keep, form);
        SkinManager->Enabled = true;
        ASSERT_TRUE(window) << kind.Name;
        // The snapshot has to come before Activate. Taken later it would record the theme's
        // procedure, menu and frame as the window's own, and the give-back check would compare
        // against those.
        shown.push_back({kind.Name, window, form, TWindowFacts::Of(window, form)});
        Activate(window);
        // Activation may already have brought a skinner. Only a window still without one is added
        // by hand, since AddForm answers false for a window that is already taken over.
        if (!SkinnerOf(window)) SkinManager->AddForm(window);
        // Part of the take-over runs from posted messages, so the queue is emptied before any
        // state is read.
        testkit::PumpUntilIdle(300);
        TDovUrurForm* skinner = SkinnerOf(window);
        ASSERT_NE(skinner, nullptr) << kind.Name;
        EXPECT_EQ(skinner->SkinState, 1) << kind.Name;
        EXPECT_TRUE(skinner->FrameSkinned) << kind.Name;
        // The top frame is 26 for each border style, and also with a menu: the menu row is counted
        // separately in MenuBarHeight.
        EXPECT_EQ(skinner->FrameTop, 26) << kind.Name;
        EXPECT_TRUE(SameSize(ClientSize(window), shown.back().Before.Client))
            << kind.Name << ": " << ClientSize(window).cx << "x" << ClientSize(window).cy;
        EXPECT_EQ(GetMenu(window), nullptr) << kind.Name << ": the painted bar takes the menu";
        // Compares two truth values: the painted bar has a height exactly when the window had a
        // menu in its snapshot. The live menu cannot be asked, as it is null by now.
        EXPECT_EQ(skinner->MenuBarHeight > 0, shown.back().Before.Menu != nullptr) << kind.Name;
        // The caption counts as a button by the version the system reports to this program.
        const bool caption = CaptionIconApplies(GetVersion(), static_cast<std::uint32_t>(shown.back().Before.ExStyle),
                                                GetWindow(window, GW_OWNER) != nullptr, false);
        EXPECT_EQ(skinner->Icons.Contains(TSkinFormIcon::sbicaption), caption) << kind.Name;
    }

    // Other border widths: every window keeps its client area under the wider frame.
    LoadTheme("variant.skn");
    // The top grows from 26 to 30, yet the client area is compared with the very first snapshot
    // and not with the size just before the change. Small drifts from one phase to the next would
    // therefore show.
    for (const TShown& s : shown) {
        TDovUrurForm* skinner = SkinnerOf(s.Window);
        ASSERT_NE(skinner, nullptr) << s.Name;
        EXPECT_EQ(skinner->FrameTop, 30) << s.Name;
        EXPECT_EQ(skinner->FrameLeft, 6) << s.Name;
        EXPECT_EQ(skinner->SkinState, 1) << s.Name;
        EXPECT_TRUE(SameSize(ClientSize(s.Window), s.Before.Client))
            << s.Name << ": " << ClientSize(s.Window).cx << "x" << ClientSize(s.Window).cy;
    }

    SwitchOff();
    for (const TShown& s : shown) {
        EXPECT_EQ(SkinnerOf(s.Window), nullptr) << s.Name;
        ExpectGivenBack(s.Before, s.Window, s.Form, s.Name);
    }
    // Plain windows have no owner in this test and are destroyed by hand. The forms go with the
    // vector at the end, so destroying their windows here is left out.
    for (const TShown& s : shown)
        if (!s.Form) DestroyWindow(s.Window);
}

TEST_F(FormSkinnerLifeTest, MaximizedAndMinimizedWindowsAreGivenBackInTheirState) {
    std::vector<std::unique_ptr<TForm>> keep;
    TForm* maximized = NewForm(keep, TFormBorderStyle::bsSizeable);
    TForm* minimized = NewForm(keep, TFormBorderStyle::bsSizeable);
    // Taken at normal size and before activation. It serves the maximized form only, once that has
    // been restored.
    const TWindowFacts normalFacts = TWindowFacts::Of(maximized->Handle(), maximized);
    Activate(maximized->Handle());
    Activate(minimized->Handle());
    ShowWindow(maximized->Handle(), SW_MAXIMIZE);
    ShowWindow(minimized->Handle(), SW_MINIMIZE);
    testkit::PumpUntilIdle(300);
    ASSERT_NE(SkinnerOf(maximized->Handle()), nullptr);
    EXPECT_EQ(SkinnerOf(maximized->Handle())->WindowState, TSkinWindowState::swsMax);
    EXPECT_EQ(SkinnerOf(minimized->Handle())->WindowState, TSkinWindowState::swsMin);
    // Maximized under the theme, the client area fills the window inside the theme's frame.
    const RECT box = WindowBox(maximized->Handle());
    // The 8 is the theme's left and right border, 4 each: a window box 1000 wide must have a
    // client area 992 wide.
    EXPECT_EQ(ClientSize(maximized->Handle()).cx, box.right - box.left - 8);

    SwitchOff();
    // TWindowFacts masks out the maximized and minimized bits, so it cannot tell whether giving
    // back changed them. They are asked of the system directly here.
    EXPECT_TRUE(IsZoomed(maximized->Handle()));
    EXPECT_TRUE(IsIconic(minimized->Handle()));
    // The snapshot holds the client size of the normal window, so the form must be restored before
    // the two can be compared.
    ShowWindow(maximized->Handle(), SW_RESTORE);
    testkit::PumpUntilIdle(300);
    ExpectGivenBack(normalFacts, maximized->Handle(), maximized, "maximized form, restored");
}

// Some states last only while a message is being handled, so an observer notes them from inside
// the window's message chain. The states checked are 0 after the take-over, 5 during activation, 1
// when settled, 3 during a theme change, 4 during destruction and 6 after it.
TEST_F(FormSkinnerLifeTest, SkinStateMovesThroughActivationThemeChangeAndDestruction) {
    std::vector<int> seen;
    TSkinData* data = Data;
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(100, 100, 300, 200);
    form->HandleNeeded();
    HWND window = form->Handle();
    // A layer under the skinner's own sees every message the skinner passes on.
    struct TObserver : TObject {
        TWndMethod Below;
        HWND Window = nullptr;
        std::vector<int>* Seen = nullptr;
        std::vector<SIZE> SizedInChange;
        void Observe(TMessage& m) {
            // Looked up anew for each message, because the observer is in place before the window
            // has a skinner and must then just pass messages on.
            TDovUrurForm* skinner = SkinnerOf(Window);
            if (skinner && (m.Msg == WM_NCCALCSIZE || m.Msg == WM_NCDESTROY)) Seen->push_back(skinner->SkinState);
            // WM_SIZE carries the new client width in the low word and the height in the high
            // word. Only sizes sent while the theme is changing, state 3, are kept.
            if (skinner && skinner->SkinState == 3 && m.Msg == WM_SIZE)
                SizedInChange.push_back({LOWORD(m.LParam), HIWORD(m.LParam)});
            Below(m);
        }
    } observer;
    // The observer goes in before AddForm. Installed afterwards it would sit above the skinner's
    // layer instead of below it.
    observer.Below = form->WindowProc;
    observer.Window = window;
    observer.Seen = &seen;
    form->WindowProc = TWndMethod::Of<&TObserver::Observe>(&observer);

    ASSERT_TRUE(SkinManager->AddForm(window));
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->SkinState, 0);
    // Taking over twice does nothing.
    const WNDPROC procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    // Hooking the window a second time would show as a changed window procedure, which is why it
    // is read before and after this call.
    skinner->InitSkin(data);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)), procedure);
    EXPECT_FALSE(SkinManager->AddForm(window));

    auto saw = [&](int state) { return std::find(seen.begin(), seen.end(), state) != seen.end(); };
    Activate(window);
    EXPECT_EQ(skinner->SkinState, 1);
    EXPECT_TRUE(saw(5)) << "the frame is sized during activation";
    EXPECT_FALSE(saw(3));
    // Without clearing, the 5 noted during activation would still be in the list and the check
    // after the theme change would fail.
    seen.clear();
    const SIZE client = ClientSize(window);
    LoadTheme("variant.skn");
    EXPECT_EQ(skinner->SkinState, 1);
    EXPECT_TRUE(saw(3)) << "the frame is sized again during the theme change";
    EXPECT_FALSE(saw(5));
    // The form lays out again under the new frame, at the client size it keeps.
    ASSERT_FALSE(observer.SizedInChange.empty());
    EXPECT_TRUE(SameSize(observer.SizedInChange.back(), client));
    EXPECT_TRUE(SameSize(ClientSize(window), client));
    seen.clear();

    // DestroyWindow sends its messages before it returns, so the list is complete on the next
    // line. For the last entry to be 4, the skinner must still be found while WM_NCDESTROY is
    // handled.
    DestroyWindow(window);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 4);
    EXPECT_EQ(skinner->SkinState, 6);
    EXPECT_TRUE(IsLiveObject(skinner));
    // Freed at the next sweep.
    SkinManager->DeleteDeleted();
    EXPECT_EQ(SkinManager->FindSkinForm(window), nullptr);
    // The observer was declared after the form and so is destroyed before it. The form's own
    // destruction must not call into it, hence the original method is put back.
    form->WindowProc = observer.Below;
}

TEST_F(FormSkinnerLifeTest, AWindowDestroyedBeforeItsActivationLeavesNothingBehind) {
    HWND window = PlainWindow();
    ASSERT_TRUE(SkinManager->AddForm(window));
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->SkinState, 0);
    DestroyWindow(window);  // the posted activation is still queued
    testkit::PumpUntilIdle(300);
    SkinManager->DeleteDeleted();
    EXPECT_EQ(SkinManager->FindSkinForm(window), nullptr);
    // Walks whatever is still registered: an entry left pointing at the freed skinner would fail
    // here. The local skinner pointer must not be used after the sweep.
    for (TFormSkinner* s : *SkinManager->SkinForms) EXPECT_TRUE(IsLiveObject(s));
}

TEST_F(FormSkinnerLifeTest, AWideMessageBoxCaptionWidensTheBoxAndMovesItsButtonsByHalf) {
    // A box first shown without theme, then with it: the same text and buttons.
    struct TSeen {
        SIZE Client{};
        int ButtonLeft = 0;
    };
    // Far wider than the text "x", so the caption decides how wide the themed box gets. The
    // watcher also finds the box by this title.
    const std::string caption(60, 'W');
    // The skinner widens a box once it has taken it over, which a posted message starts; it tells
    // the box when it is done.
    static std::atomic<bool> skinned;
    // The hook is a plain function pointer and cannot capture, so the flag is static. It is atomic
    // because the watcher thread reads what this thread sets.
    skinned = false;
    HHOOK hook = SetWindowsHookExA(
        WH_CALLWNDPROC,
        [](int code, WPARAM sent, LPARAM data) -> LRESULT {
            const auto* message = reinterpret_cast<CWPSTRUCT*>(data);
            char name[16] = {};
            // #32770 is the system's class for dialog boxes, message boxes included. Other windows
            // of this thread that get the same message do not set the flag.
            if (code == HC_ACTION && message->message == SkinActivatedMessage &&
                GetClassNameA(message->hwnd, name, sizeof name) && std::string(name) == "#32770")
                skinned = true;
            return CallNextHookEx(nullptr, code, sent, data);
        },
        nullptr, GetCurrentThreadId());
    // MessageBoxA blocks this thread until the box closes, so a second thread has to find the box,
    // measure it and close it.
    auto show = [&](bool themed) {
        SkinManager->Enabled = themed;
        skinned = false;
        TSeen seen;
        std::atomic<bool> done{false};
        std::thread watcher([&] {
            HWND box = nullptr;
            // At most 500 rounds of 20 ms, about ten seconds. The done flag ends the wait early if
            // the box has closed without being found.
            for (int i = 0; i < 500 && !done; ++i) {
                Sleep(20);
                box = FindWindowA("#32770", caption.c_str());
                if (box && IsWindowVisible(box) && (!themed || skinned)) break;
            }
            // Read and closed even when never skinned: the test then fails instead of waiting for ever.
            if (!box) return;
            seen.Client = ClientSize(box);
            if (HWND ok = GetDlgItem(box, IDOK)) {
                RECT r = WindowBox(ok);
                // Turns the button's screen rectangle into the box's client coordinates, its two
                // corners as two points. The two boxes can then be compared wherever each stood on
                // the screen.
                MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
                seen.ButtonLeft = r.left;
            }
            // The same command a click on OK gives. It is posted, so the watcher does not wait for
            // the thread that runs the box.
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        });
        MessageBoxA(nullptr, "x", caption.c_str(), MB_OK);
        done = true;
        // The watcher writes into seen by reference, so it must have ended before seen is
        // returned.
        watcher.join();
        return seen;
    };
    const TSeen plain = show(false);
    const TSeen themed = show(true);
    UnhookWindowsHookEx(hook);
    // A width of 0 means the watcher never found the box; the comparisons below would then say
    // nothing.
    ASSERT_GT(plain.Client.cx, 0);
    // Wide enough for the caption in the theme's title font, between its shift and its clip.
    EXPECT_GT(themed.Client.cx, plain.Client.cx);
    EXPECT_EQ(themed.Client.cy, plain.Client.cy);
    const int shift = themed.ButtonLeft - plain.ButtonLeft;
    // The added width is shared equally between both sides: a box widened from 200 to 300 moves
    // its button 50 to the right. An odd difference rounds down.
    EXPECT_EQ(shift, (themed.Client.cx - plain.Client.cx) / 2);
}

}  // namespace
