// The skinned system menu: built from the window's own, its commands enabled by the window's
// state, each posting its command, and opened by Alt+Space, the caption and the icon button.
#include "framework/ui/MenuItem.h"
#include "framework/ui/PopupMenu.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"

namespace {

using namespace themedkit;

class SystemMenuTest : public ThemedWindowTest {
protected:
    HWND ShowForm() {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetCaption("System menu");
        Form->SetBounds(150, 120, 360, 240);
        Form->Show();
        Activate(Form->Handle());
        return Form->Handle();
    }
    // Finds an item by the system command kept in its Tag. Only the root's direct items are
    // searched, and null means that none carries the command.
    static TMenuItem* ItemOf(TDovUrurForm* skinner, UINT command) {
        TMenuItem* root = skinner->SysMenu->Items();
        for (int i = 0; i < root->Count(); ++i)
            if (root->Items(i)->Tag() == command) return root->Items(i);
        return nullptr;
    }
    // How many menus open, one after the other, after `open`; each is seen skinned and closed.
    int MenusOpenedBy(const std::function<void()>& open, bool& skinned) {
        // Static because the captureless timer callback has to reach them, and reset on entry for
        // the next case.
        static int sessions = 0;
        static bool allSkinned = true;
        sessions = 0;
        allSkinned = true;
        const UINT_PTR timer = SetTimer(nullptr, 0, 150, [](HWND, UINT, UINT_PTR, DWORD) {
            HWND popup = FindWindowA("#32768", nullptr);
            // Ticks that find no visible menu do nothing. One that finds a menu counts it, asks
            // whether it is skinned and closes it, so a second menu would be counted by a later
            // tick.
            if (!popup || !IsWindowVisible(popup)) return;
            ++sessions;
            if (SendMessageA(popup, SkinIsSkinnedMessage, 0, 0) != 1) allSkinned = false;
            EndMenu();
        });
        // If `open` blocks in the menu's modal loop, the timer ends that menu and lets it return.
        // The pump that follows covers a menu that opens from a queued message, waiting at most
        // ten seconds.
        open();
        testkit::PumpUntil([] { return sessions > 0; }, 10000);
        // A second menu would follow the first at once: a check that nothing more comes has to wait.
        testkit::PumpFor(600);
        KillTimer(nullptr, timer);
        // Stays true when no menu opened at all, so the caller has to check the returned count as
        // well.
        skinned = allSkinned;
        return sessions;
    }
    std::unique_ptr<TForm> Form;
};

TEST_F(SystemMenuTest, ItemsFollowTheWindowsMenuAndItsState) {
    HWND window = ShowForm();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    struct Case {
        int Show;
        bool Restore, Move, Minimize, Maximize;
    } const cases[] = {{SW_RESTORE, false, true, true, true}, {SW_MAXIMIZE, true, false, true, false},
                       {SW_MINIMIZE, true, true, false, true}};
    for (const Case& c : cases) {
        ShowWindow(window, c.Show);
        testkit::PumpUntilIdle(300);
        // The menu is built anew after each state change, and the items are compared with the
        // state the window is in now.
        skinner->CreateSysmenu2();
        ASSERT_TRUE(skinner->SysMenu);
        EXPECT_EQ(skinner->SysMenu->Tag(), 33333);
        EXPECT_EQ(skinner->SysMenu->Images(), Data->MenuGlyphs());
        EXPECT_EQ(skinner->SysMenu->Items()->Count(), GetMenuItemCount(skinner->SysMenuHandle));
        struct Expect {
            // Move and Size share one expectation, and an image of -1 means none. For SW_MINIMIZE
            // the table gives Restore, Move, Size, Maximize and Close enabled, and Minimize
            // disabled.
            UINT Command;
            bool Enabled;
            int Image;
        } const expected[] = {{SC_RESTORE, c.Restore, 0},  {SC_MOVE, c.Move, -1},         {SC_SIZE, c.Move, -1},
                              {SC_MINIMIZE, c.Minimize, 2}, {SC_MAXIMIZE, c.Maximize, 1}, {SC_CLOSE, true, 3}};
        for (const Expect& e : expected) {
            TMenuItem* item = ItemOf(skinner, e.Command);
            ASSERT_NE(item, nullptr) << std::hex << e.Command;
            EXPECT_EQ(item->Enabled(), e.Enabled) << c.Show << " " << std::hex << e.Command;
            EXPECT_EQ(item->ImageIndex(), e.Image);
        }
    }
    ShowWindow(window, SW_RESTORE);
    testkit::PumpUntilIdle(300);
}

TEST_F(SystemMenuTest, EachItemPostsItsCommand) {
    HWND window = ShowForm();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    skinner->CreateSysmenu2();
    ASSERT_TRUE(skinner->SysMenu);
    TMenuItem* root = skinner->SysMenu->Items();
    int clicked = 0;
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        if (item->IsLine()) continue;
        // Enabled by force so that items the normal window state disables, such as Restore, can be
        // clicked too.
        item->SetEnabled(true);
        item->Click();
        MSG msg{};
        // PM_REMOVE takes the posted command off the queue before it is dispatched. The window
        // therefore never acts on it, not even on SC_CLOSE, and the next item starts with no
        // leftover command.
        ASSERT_TRUE(PeekMessageA(&msg, window, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) << item->Caption();
        EXPECT_EQ(msg.wParam, static_cast<WPARAM>(item->Tag())) << item->Caption();
        ++clicked;
    }
    // Restore, Move, Size, Minimize, Maximize and Close make six. The check also keeps the test
    // from passing on an empty menu.
    EXPECT_GE(clicked, 6);
}

TEST_F(SystemMenuTest, AltSpaceTheCaptionAndTheIconButtonOpenTheSkinnedMenuOnce) {
    HWND window = ShowForm();
    TDovUrurForm* skinner = SkinnerOf(window);
    ASSERT_NE(skinner, nullptr);
    const RECT box = WindowBox(window);
    TWinSysButton* icon = nullptr;
    for (auto& b : skinner->CaptionButtons)
        if (b->IconButton) icon = b.get();
    ASSERT_NE(icon, nullptr);
    struct Case {
        const char* Name;
        std::function<void()> Open;
    } const cases[] = {
        {"Alt+Space", [&] { SendMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, ' '); }},
        {"right click on the caption",
         [&] { SendMessageA(window, WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(box.left + 150, box.top + 8)); }},
        {"icon button", [&] {
             // The button's Rect counts from the window's corner while non-client mouse messages
             // carry screen coordinates, hence the added origin. The hit code is the plain
             // caption's, so only the position points to the icon.
             const LPARAM at = MAKELPARAM(box.left + (icon->Rect.left + icon->Rect.right) / 2, box.top + (icon->Rect.top + icon->Rect.bottom) / 2);
             SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, at);
             SendMessageA(window, WM_NCLBUTTONUP, HTCAPTION, at);
         }},
    };
    for (const Case& c : cases) {
        // Cleared so that no case depends on the value left by the one before.
        skinner->LastClick = 0;
        bool skinned = false;
        EXPECT_EQ(MenusOpenedBy(c.Open, skinned), 1) << c.Name;
        EXPECT_TRUE(skinned) << c.Name;
        ASSERT_TRUE(skinner->SysMenu) << c.Name;
        EXPECT_EQ(skinner->SysMenu->Tag(), 33333) << c.Name;
        // Dropped so that the next case's check for a menu can only be met by one it built itself.
        skinner->SysMenu.reset();
    }
}

}  // namespace
