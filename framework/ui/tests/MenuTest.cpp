/*
 * Checks that the menu components and the menus Windows holds for them stay in step, and that
 * commands, shortcuts, clicks and owner drawing reach the right handlers. The fixture registers
 * the form's classes, shows the form and keeps the handles of its menu bar and File submenu. Tests
 * then change a component and read the system menu, or send the form a menu message and read the
 * components, the handlers' records or the form's Log. The popup test alone needs a second thread,
 * to press keys while the menu is open.
 */
#include <thread>

#include "framework/ui/MainMenu.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/tests/MenuTestForms.h"
#include "framework/ui/tests/UiTest.h"

namespace {

// The text is read into a zeroed buffer, so a position that does not exist gives an empty string.
// Texts longer than 127 bytes are cut.
std::string MenuText(HMENU menu, int position) {
    char text[128] = {};
    GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

// For a position that does not exist GetMenuState returns -1, which has every flag set, so a flag
// test means something only for an item that is there.
UINT MenuState(HMENU menu, int position) { return GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION); }

class MenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Registration comes before the form is made, and it runs again for every test, so
        // registering the same classes repeatedly has to be allowed.
        RegisterMenuTestForms();
        form = MakeForm<TMenuForm>();
        ShowAndSettle(form.get());
        bar = GetMenu(form->Handle());
        // The tests go on using this handle after items are inserted, hidden or deleted, so it
        // must stay the same menu through such changes.
        file = GetSubMenu(bar, 0);
    }

    std::unique_ptr<TMenuForm> form;
    HMENU bar = nullptr;
    HMENU file = nullptr;
};

TEST_F(MenuTest, AMenuReadFromItsDescriptionIsTheFormsMenuBar) {
    auto* menu = form->Find<TMainMenu>("MainMenu1");
    ASSERT_EQ(form->Menu(), menu);
    ASSERT_EQ(menu->Items()->Count(), 2);
    // The search ignores letter case and the '&' of the access key: "file" finds "&File", and
    // "DIALOG..." below finds "&Dialog...".
    TMenuItem* mnFile = menu->Items()->Find("file");
    ASSERT_EQ(mnFile, form->Find<TMenuItem>("mnFile"));
    EXPECT_EQ(mnFile->Find("DIALOG..."), form->Find<TMenuItem>("mnDialog"));
    EXPECT_EQ(form->Find<TMenuItem>("mnHelp")->Tag(), 7);
    EXPECT_EQ(form->Find<TMenuItem>("mnInsert")->Parent(), form->Find<TMenuItem>("mnMode"));
    EXPECT_EQ(form->Find<TMenuItem>("mnPopupFirst")->GetParentMenu(), form->Find<TMenu>("PopupMenu1"));

    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(MenuText(bar, 0), "&File");
    EXPECT_EQ(MenuText(bar, 1), "&Help");
    ASSERT_EQ(GetMenuItemCount(file), 4);
    EXPECT_EQ(MenuText(file, 0), "&Open\tCtrl+O") << "the item shows its action's caption and shortcut";
    EXPECT_TRUE(MenuState(file, 1) & MF_SEPARATOR);
    EXPECT_EQ(MenuText(file, 2), "&Dialog...\tCtrl+M");
    HMENU mode = GetSubMenu(file, 3);
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(MenuState(mode, 0) & MF_CHECKED);
    EXPECT_FALSE(MenuState(mode, 1) & MF_CHECKED);
}

TEST_F(MenuTest, ChangedItemsShowAtOnceInTheSystemMenu) {
    form->Find<TMenuItem>("mnOverwrite")->SetChecked(true);
    HMENU mode = GetSubMenu(file, 3);
    EXPECT_FALSE(form->Find<TMenuItem>("mnInsert")->Checked()) << "radio items of one group";
    EXPECT_FALSE(MenuState(mode, 0) & MF_CHECKED);
    EXPECT_TRUE(MenuState(mode, 1) & MF_CHECKED);

    TMenuItem* dialog = form->Find<TMenuItem>("mnDialog");
    // A hidden item is taken out of the system menu, not greyed, so the count drops from 4 to 3
    // and the later items move up.
    dialog->SetVisible(false);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    // Disabling the item while it is hidden checks that the state is not lost: it has to come back
    // greyed and at its old position.
    dialog->SetEnabled(false);
    dialog->SetVisible(true);
    ASSERT_EQ(GetMenuItemCount(file), 4);
    EXPECT_EQ(MenuText(file, 2), "&Dialog...\tCtrl+M");
    EXPECT_TRUE(MenuState(file, 2) & MF_GRAYED);

    TMenuItem* mnFile = form->Find<TMenuItem>("mnFile");
    auto* recent = new TMenuItem(form.get());
    recent->SetCaption("&Recent");
    mnFile->Insert(0, recent);
    EXPECT_EQ(mnFile->IndexOf(recent), 0);
    ASSERT_EQ(GetMenuItemCount(file), 5);
    EXPECT_EQ(MenuText(file, 0), "&Recent");
    mnFile->Delete(0);
    ASSERT_EQ(GetMenuItemCount(file), 4);
    EXPECT_EQ(MenuText(file, 0), "&Open\tCtrl+O");
    EXPECT_THROW(mnFile->Insert(0, form->Find<TMenuItem>("mnDialog")), EComponentError) << "already in a menu";

    // A submenu made from an item that had none.
    TMenuItem* help = form->Find<TMenuItem>("mnHelp");
    auto* about = new TMenuItem(form.get());
    about->SetCaption("&About");
    // The first child turns a plain item of the bar into one with a submenu, and Clear has to turn
    // it back, so that GetSubMenu gives null again.
    help->Add(about);
    HMENU helpMenu = GetSubMenu(bar, 1);
    ASSERT_NE(helpMenu, nullptr);
    EXPECT_EQ(MenuText(helpMenu, 0), "&About");
    help->Clear();
    EXPECT_EQ(help->Count(), 0);
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr);
}

TEST_F(MenuTest, AMenuCommandOpensAModalDialogAndTheMenuBarWorksAfterwards) {
    TMenuItem* dialog = form->Find<TMenuItem>("mnDialog");
    // The zero high word marks the command as coming from a menu. It is posted, so it is handled
    // while messages are pumped, and the handler returns only when the dialog has closed itself.
    PostMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(dialog->Command(), 0), 0);
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, (std::vector<std::string>{"dialog shown", "dialog closed"}));
    EXPECT_EQ(form->DialogResult, mrRetry);
    EXPECT_TRUE(IsWindowEnabled(form->Handle())) << "the form is usable again";

    // The item's shortcut clicks it too.
    form->Log.clear();
    // The last argument holds Ctrl down, which makes this the item's Ctrl+M.
    testkit::PressKey('M', false, true);
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, (std::vector<std::string>{"dialog shown", "dialog closed"}));
}

TEST_F(MenuTest, ARightClickShowsTheControlsPopupMenuAndClicksTheChosenItem) {
    auto* edit = form->Find<TTestEdit>("Edit1");
    auto* popup = form->Find<TPopupMenu>("PopupMenu1");
    // Plays the user who picks the first item once the menu is open.
    auto press = [](WORD key) {
        // One press is a key down followed by a key up, sent in a single call so that no other
        // input comes between them.
        INPUT keys[2] = {};
        for (int i = 0; i < 2; ++i) {
            keys[i].type = INPUT_KEYBOARD;
            keys[i].ki.wVk = key;
            keys[i].ki.dwFlags = i ? KEYEVENTF_KEYUP : 0;
        }
        SendInput(2, keys, sizeof(INPUT));
    };
    // The keys wait for the menu (with a bound a loaded machine does not reach): before it opens
    // they would go to the edit.
    auto menuOpen = [] {
        // "#32768" is the window class Windows uses for popup menus. The search covers the whole
        // desktop, not just this program's windows.
        HWND menu = FindWindowA("#32768", nullptr);
        return menu && IsWindowVisible(menu);
    };
    // The item the open menu shows chosen, -1 for none: a key pressed while the menu's loop is
    // still starting can be lost, so the choice is made until it shows, not once.
    auto chosenItem = [] {
        HWND menu = FindWindowA("#32768", nullptr);
        // The menu window is asked for its HMENU, so the highlight is read from the menu that is
        // really on the screen.
        HMENU items = menu ? reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0)) : nullptr;
        for (int i = 0; items && i < GetMenuItemCount(items); ++i)
            if (GetMenuState(items, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) return i;
        return -1;
    };
    // An open menu runs its own message loop and holds up the test's thread, so the keys have to
    // come from another one.
    std::thread user([&] {
        for (int waited = 0; !menuOpen() && waited < 20000; waited += 20) Sleep(20);
        for (int waited = 0; menuOpen() && chosenItem() != 0 && waited < 20000; waited += 20) {
            // The highlight is looked at every 20 ms but a key is sent only once in 1000 ms, which
            // gives the last one time to act. Down starts from no choice or repeats a lost key,
            // and Up goes back if two presses both counted and item 1 is highlighted.
            if (waited % 1000 == 0) press(chosenItem() > 0 ? VK_UP : VK_DOWN);
            Sleep(20);
        }
        press(VK_RETURN);
        // A menu still open at the bound failed the test; closing it keeps the run from hanging.
        for (int waited = 0; menuOpen() && waited < 20000; waited += 20) Sleep(20);
        if (menuOpen()) press(VK_ESCAPE);
    });
    testkit::Click(edit, {20, 10}, TMouseButton::mbRight);
    testkit::PumpUntilIdle();
    // The thread uses the lambdas above by reference, so it must end before they go out of scope.
    user.join();
    testkit::PumpUntilIdle();
    // The popup handler runs before the menu shows, so its entry comes ahead of the click.
    EXPECT_EQ(form->Log, (std::vector<std::string>{"popup", "popup first"}));
    EXPECT_EQ(popup->PopupComponent(), edit);

    popup->SetAutoPopup(false);
    form->Log.clear();
    // No helper thread runs this time: a menu that opened here would have nobody to close it.
    testkit::Click(edit, {20, 10}, TMouseButton::mbRight);
    testkit::PumpUntilIdle();
    EXPECT_TRUE(form->Log.empty()) << "without AutoPopup a right click shows nothing";
}

}  // namespace

namespace {

TEST_F(MenuTest, OwnerDrawnItemsAreMeasuredAndDrawnByTheirHandlersAndASelectedItemGivesTheHint) {
    struct Handlers : TObject {
        std::vector<bool> Drawn;
        void Measure(TObject*, TCanvas*, int& width, int& height) {
            width = 123;
            height = 31;
        }
        void Draw(TObject*, TCanvas* canvas, TRect rect, bool selected) {
            Drawn.push_back(selected);
            canvas->Brush()->SetColor(clRed);
            canvas->FillRect(rect);
        }
    } handlers;
    TMenuItem* dialog = form->Find<TMenuItem>("mnDialog");
    dialog->OnMeasureItem.Bind<&Handlers::Measure>(&handlers);
    dialog->OnDrawItem.Bind<&Handlers::Draw>(&handlers);
    form->Find<TMainMenu>("MainMenu1")->SetOwnerDraw(true);
    MENUITEMINFOA info{};
    // GetMenuItemInfoA needs the structure's size and a mask of the wanted fields set beforehand.
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoA(file, 2, TRUE, &info);
    EXPECT_TRUE(info.fType & MFT_OWNERDRAW);

    // Stands in for the message Windows sends before it first shows an owner-drawn item. The item
    // data carries the TMenuItem, and the handler's 123 and 31 come back in the same structure.
    MEASUREITEMSTRUCT measure{ODT_MENU, 0, dialog->Command(), 0, 0, reinterpret_cast<ULONG_PTR>(dialog)};
    SendMessageA(form->Handle(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    EXPECT_EQ(measure.itemWidth, 123u);
    EXPECT_EQ(measure.itemHeight, 31u);

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // A new memory DC holds a single monochrome pixel, so a bitmap matching the screen is needed
    // before red can be drawn and read back.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 20);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // For menu items the window field holds the menu's handle. ODS_SELECTED is what should reach
    // the handler as true.
    DRAWITEMSTRUCT draw{ODT_MENU, 0, dialog->Command(), ODA_DRAWENTIRE, ODS_SELECTED,
                        reinterpret_cast<HWND>(file), dc, {0, 0, 40, 20}, reinterpret_cast<ULONG_PTR>(dialog)};
    SendMessageA(form->Handle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ(handlers.Drawn, std::vector<bool>{true});
    EXPECT_EQ(GetPixel(dc, 20, 10), RGB(255, 0, 0));
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);

    // Access keys of owner-drawn items.
    EXPECT_EQ(SendMessageA(form->Handle(), WM_MENUCHAR, MAKEWPARAM('d', MF_POPUP), reinterpret_cast<LPARAM>(file)),
              MAKELRESULT(2, MNC_EXECUTE));
    EXPECT_EQ(SendMessageA(form->Handle(), WM_MENUCHAR, MAKEWPARAM('F', 0), reinterpret_cast<LPARAM>(bar)),
              MAKELRESULT(0, MNC_EXECUTE));
    EXPECT_EQ(SendMessageA(form->Handle(), WM_MENUCHAR, MAKEWPARAM('q', MF_POPUP), reinterpret_cast<LPARAM>(file)),
              0) << "no item has Q";
    // The access key stands in brackets at the end, behind double-byte characters whose second
    // bytes can look like letters, as 0x77 is also 'w'.
    form->Find<TMenuItem>("mnHelp")->SetCaption("\x83\x77\x83\x8b\x83\x76(&H)");  // ヘルプ(&H)
    EXPECT_EQ(SendMessageA(form->Handle(), WM_MENUCHAR, MAKEWPARAM('h', 0), reinterpret_cast<LPARAM>(bar)),
              MAKELRESULT(1, MNC_EXECUTE));

    const UINT open = form->Find<TMenuItem>("mnOpen")->Command();
    SendMessageA(form->Handle(), WM_MENUSELECT, MAKEWPARAM(open, MF_HILITE), reinterpret_cast<LPARAM>(file));
    EXPECT_EQ(Application->Hint(), "Opens a file");
    // Flags of 0xFFFF with a null menu are how Windows reports that the menu was closed, and the
    // hint has to go with it.
    SendMessageA(form->Handle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(Application->Hint(), "");
}

}  // namespace

namespace {

TEST_F(MenuTest, ASubmenuClicksItsItemAndUpdatesItsItemsActionsAsItOpens) {
    TMenuItem* mnFile = form->Find<TMenuItem>("mnFile");
    struct Handler : TObject {
        int Clicks = 0;
        void Click(TObject*) { ++Clicks; }
    } handler;
    mnFile->OnClick.Bind<&Handler::Click>(&handler);
    form->OpenAllowed = false;
    // Windows sends this just before a submenu is shown. OpenUpdate then copies OpenAllowed, false
    // here, to the action, and the item is greyed in time.
    SendMessageA(form->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_EQ(handler.Clicks, 1);
    EXPECT_TRUE(GetMenuState(file, 0, MF_BYPOSITION) & MF_GRAYED) << "the open item's action was updated";
}

TEST_F(MenuTest, TheMenuBarOutlivesTheWindowWhenTheFormMakesItAgain) {
    auto* menu = form->Find<TMainMenu>("MainMenu1");
    HMENU handle = menu->Handle();
    // The new border style makes the form create its window again. Windows destroys a menu still
    // attached to a window being destroyed, so the handle lives on only if it was detached first
    // and then given to the new window.
    form->SetBorderStyle(TFormBorderStyle::bsSingle);
    testkit::PumpUntilIdle();
    ASSERT_TRUE(IsMenu(handle));
    EXPECT_EQ(GetMenu(form->Handle()), handle);
    EXPECT_EQ(MenuText(handle, 0), "&File");
    form->SetMenu(nullptr);
    EXPECT_EQ(GetMenu(form->Handle()), nullptr);
    delete menu;
    EXPECT_EQ(form->FindComponent("mnOpen"), nullptr) << "the items go with their menu";
}

TEST_F(MenuTest, AFreedMenuBarIsNoLongerTheFormsMenu) {
    delete form->Find<TMainMenu>("MainMenu1");
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_EQ(GetMenu(form->Handle()), nullptr);
    testkit::PressKey('O', false, true);  // the bar's shortcut must not reach a freed item
    // Making the window again would attach the menu a second time, so this shows that the form
    // kept no handle of the freed one.
    form->SetBorderStyle(TFormBorderStyle::bsSingle);
    testkit::PumpUntilIdle();
    EXPECT_EQ(GetMenu(form->Handle()), nullptr);
}

}  // namespace
