/*
 * Drives a form made from shared test classes with real key presses, mouse clicks and window
 * messages, and checks how actions, shortcuts, menus, tool buttons and the status bar work
 * together. The fixture shows the form and focuses its first edit; a test then sends input, pumps
 * messages until idle and compares the form's log of handler names with the expected one. Many
 * checks also ask the native menu, tool bar or status bar, because the framework object and its
 * window must agree. The expected counts, indexes and names come from the shared form, so a change
 * to it shows up here.
 */
#include "framework/ui/WinApi.h"

#include <commctrl.h>

#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/StringStream.h"
#include "framework/core/Writer.h"
#include "framework/ui/Action.h"
#include "framework/ui/ActionList.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/StatusBar.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"
#include "framework/ui/tests/MenuTestForms.h"
#include "framework/ui/tests/UiTest.h"

namespace {

using Log = std::vector<std::string>;

class ActionTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterMenuTestForms();
        form = MakeForm<TMenuForm>();
        edit = form->Find<TTestEdit>("Edit1");
        ShowAndSettle(form.get());
        // Keys go to whichever window has the focus, so a fatal failure here skips the test body
        // instead of letting it type into some other window.
        ASSERT_TRUE(edit->Focused());
    }

    // Asks the native menu instead of the item object. A command that is not found yields -1,
    // which has the grayed bit set, so a missing item counts as disabled.
    bool MenuItemEnabled(TMenuItem* item) {
        HMENU file = GetSubMenu(GetMenu(form->Handle()), 0);
        return !(GetMenuState(file, item->Command(), MF_BYCOMMAND) & MF_GRAYED);
    }
    // The message takes the button's command, not its position in the bar.
    bool ButtonEnabled(TToolButton* button) {
        return SendMessageA(form->Find<TToolBar>("ToolBar1")->Handle(), TB_ISBUTTONENABLED, button->Command(), 0) != 0;
    }

    // The fixture owns the form; `edit` is only a pointer found inside it and must not be deleted
    // or used once the form is gone.
    std::unique_ptr<TMenuForm> form;
    TTestEdit* edit = nullptr;
};

TEST_F(ActionTest, AnActionsCtrlShortCutFiresBeforeTheFocusedEditSeesTheKey) {
    // The flags after the key are shift, ctrl and alt, so this is Ctrl+C. The plain X that follows
    // proves that keys do reach the edit, so a missing C means the action took it.
    testkit::PressKey('C', false, true);
    testkit::PressKey('X');
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, Log{"copy"});
    EXPECT_EQ(edit->KeyDowns, std::vector<WORD>{'X'}) << "the edit never got the C";
    EXPECT_EQ(edit->Text(), "x");
}

TEST_F(ActionTest, AnUpdateThatDisablesTheActionLeavesTheKeyToTheControl) {
    // No idle call is needed afterwards: trying the shortcut runs the action's update first, which
    // reads this flag and disables the action.
    form->CopyAllowed = false;
    testkit::PressKey('C', false, true);
    testkit::PumpUntilIdle();
    EXPECT_TRUE(form->Log.empty());
    EXPECT_EQ(edit->KeyDowns, std::vector<WORD>{'C'});
    EXPECT_FALSE(form->Find<TAction>("acCopy")->Enabled()) << "the update ran before the shortcut was tried";
}

TEST_F(ActionTest, FunctionKeysShiftTabAndCtrlShiftFunctionKeysAreShortCutsToo) {
    // Windows treats F10 as a system key that activates the menu bar, so the action has to get it
    // before the default handling does.
    testkit::PressKey(VK_F10);
    testkit::PressKey(VK_TAB, true);
    testkit::PressKey(VK_F1, true, true);
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, (Log{"f10", "backtab", "script1"})) << "a hidden action's shortcut works as well";
    EXPECT_TRUE(edit->Focused()) << "Shift+Tab went to its action, not to moving the focus";
    EXPECT_TRUE(edit->KeyDowns.empty());
    // The plain Tab is no shortcut and still moves on.
    testkit::PressKey(VK_TAB);
    EXPECT_TRUE(form->Find<TTestEdit>("Edit2")->Focused());
}

TEST_F(ActionTest, OfTwoActionsWithOneShortCutTheFirstInTheListWins) {
    testkit::PressKey('D', false, true);
    testkit::PressKey('E', false, true);
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, (Log{"first", "second"})) << "Ctrl+E is the second one's secondary shortcut";
    auto* list = form->Find<TActionList>("ActionList1");
    // Moving the second action to index 0 reverses the search order, so the same Ctrl+D that
    // logged "first" above now logs "second".
    form->Find<TAction>("acDupSecond")->SetIndex(0);
    EXPECT_EQ(list->Actions(0), form->Find<TAction>("acDupSecond"));
    form->Log.clear();
    testkit::PressKey('D', false, true);
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, Log{"second"});
}

TEST_F(ActionTest, TheIdleUpdateDisablesAndEnablesTheMenuItemAndToolButtonOfOneAction) {
    auto* item = form->Find<TMenuItem>("mnOpen");
    auto* button = form->Find<TToolButton>("OpenButton");
    ASSERT_TRUE(MenuItemEnabled(item));
    ASSERT_TRUE(ButtonEnabled(button));

    // Changing the flag alone alters nothing; the idle work runs the action's update, which passes
    // the new state on to both clients.
    form->OpenAllowed = false;
    Application->DoIdleWork();
    EXPECT_FALSE(item->Enabled());
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(MenuItemEnabled(item));
    EXPECT_FALSE(ButtonEnabled(button));
    testkit::PressKey('O', false, true);
    testkit::PumpUntilIdle();
    EXPECT_TRUE(form->Log.empty()) << "a disabled action does not run";

    form->OpenAllowed = true;
    Application->DoIdleWork();
    EXPECT_TRUE(MenuItemEnabled(item));
    EXPECT_TRUE(ButtonEnabled(button));

    // Clicks on the button and on the menu item both execute the action.
    RECT r{};
    // The rectangle is in the tool bar's client coordinates, which is what Click expects for the
    // bar. The centre is computed from it, so the test does not depend on button sizes.
    SendMessageA(button->Parent()->Handle(), TB_GETRECT, button->Command(), reinterpret_cast<LPARAM>(&r));
    testkit::Click(button->Parent(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    testkit::PumpUntilIdle();
    // A menu choice arrives as WM_COMMAND with a zero high word and a zero LPARAM. Posting it
    // directly runs the item without entering the menu's modal loop.
    PostMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(item->Command(), 0), 0);
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, (Log{"open", "open"}));
}

TEST_F(ActionTest, ClientsFollowTheActionsCaptionCheckAndVisibilityUnlessSetApart) {
    auto* action = form->Find<TAction>("acOpen");
    auto* item = form->Find<TMenuItem>("mnOpen");
    auto* button = form->Find<TToolButton>("OpenButton");
    action->SetCaption("&Load");
    action->SetChecked(true);
    EXPECT_EQ(item->Caption(), "&Load");
    EXPECT_EQ(button->Caption(), "&Load");
    EXPECT_TRUE(item->Checked());
    EXPECT_TRUE(button->Down());
    char text[64] = {};
    GetMenuStringA(GetSubMenu(GetMenu(form->Handle()), 0), 0, text, sizeof text, MF_BYPOSITION);
    // The native text is the caption, a tab and the shortcut's name; the tab puts the shortcut in
    // its own column.
    EXPECT_STREQ(text, "&Load\tCtrl+O");
    EXPECT_EQ(item->Hint(), "Open|Opens a file");

    // Only the caption comes loose from the action. The later "&Read" reaches just the button, yet
    // hiding the action still hides the item.
    item->SetCaption("Mine");
    action->SetCaption("&Read");
    EXPECT_EQ(item->Caption(), "Mine") << "a caption set on the item itself stays";
    EXPECT_EQ(button->Caption(), "&Read");

    action->SetVisible(false);
    EXPECT_FALSE(button->Visible());
    EXPECT_FALSE(item->Visible());
    // A Win32 menu has no hidden state for an item, so an invisible one must be left out of the
    // native menu; three entries remain.
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(GetMenu(form->Handle()), 0)), 3);

    // Deleting the action must clear the pointers its clients hold and take it out of the list, or
    // the item and the button would refer to freed memory.
    delete action;
    EXPECT_EQ(item->Action(), nullptr);
    EXPECT_EQ(button->Action(), nullptr);
    EXPECT_EQ(form->Find<TActionList>("ActionList1")->ActionCount(), 6);
}

TEST_F(ActionTest, ACheckButtonOfTheToolBarKeepsItsDownState) {
    auto* bold = form->Find<TToolButton>("BoldButton");
    auto* bar = form->Find<TToolBar>("ToolBar1");
    EXPECT_EQ(bar->ButtonCount(), 3);
    EXPECT_EQ(bold->Index(), 2);
    RECT r{};
    SendMessageA(bar->Handle(), TB_GETRECT, bold->Command(), reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(bold->Left(), r.left) << "the button's bounds are where the tool bar shows it";
    testkit::Click(bar, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, Log{"bold"});
    EXPECT_TRUE(bold->Down());
    // Here the change goes the other way, from the property to the native button, whose check
    // state is asked next.
    bold->SetDown(false);
    EXPECT_FALSE(SendMessageA(bar->Handle(), TB_ISBUTTONCHECKED, bold->Command(), 0));
}

TEST_F(ActionTest, TheStatusBarShowsItsPanelsOrItsSimpleText) {
    auto* status = form->Find<TStatusBar>("StatusBar1");
    HWND window = status->Handle();
    int edges[4] = {};
    // The message returns the number of parts and fills in their right edges: the first ends at
    // 80, and -1 means that the last one reaches the window's right border.
    ASSERT_EQ(SendMessageA(window, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges)), 2);
    EXPECT_EQ(edges[0], 80);
    EXPECT_EQ(edges[1], -1);
    char text[64] = {};
    SendMessageA(window, SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(text));
    // In status bar text a leading tab centres what follows, so it is part of the stored string.
    EXPECT_STREQ(text, "\tSJIS");
    status->Panels()->Items(0)->SetText("Busy");
    SendMessageA(window, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Busy");
    EXPECT_EQ(status->Top() + status->Height(), form->ClientHeight()) << "aligned to the bottom";

    // The simple text is kept apart from the panels, so leaving simple mode must bring back "Busy"
    // and not "Saving".
    status->SetSimpleText("Saving");
    status->SetSimplePanel(true);
    EXPECT_TRUE(SendMessageA(window, SB_ISSIMPLE, 0, 0));
    status->SetSimplePanel(false);
    EXPECT_FALSE(SendMessageA(window, SB_ISSIMPLE, 0, 0));
    SendMessageA(window, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Busy") << "the panels come back";
}

}  // namespace

namespace {

// Writes a form's description back out as text.
std::string DescriptionOf(TComponent* root) {
    TMemoryStream binary;
    {
        // The scope destroys the writer before the stream is read, so anything it writes on
        // destruction is included.
        TWriter writer(binary);
        writer.WriteRootComponent(root);
    }
    // Writing leaves the position at the end; the conversion has to start reading from the
    // beginning.
    binary.SetPosition(0);
    TStringStream text;
    ObjectBinaryToText(binary, text);
    return text.DataString();
}

TEST_F(ActionTest, AWrittenDescriptionNestsMenuItemsAndActionsAndLeavesOutWhatActionsGive) {
    const std::string text = DescriptionOf(form.get());
    // Gives the offset of the first match, so a smaller value means written earlier; a parent's
    // header comes before those of its children.
    const auto at = [&](const char* part) { return text.find(part); };
    ASSERT_NE(at("object mnFile: TMenuItem"), std::string::npos) << text;
    EXPECT_LT(at("object MainMenu1: TMainMenu"), at("object mnFile: TMenuItem"));
    EXPECT_LT(at("object mnFile: TMenuItem"), at("object mnOpen: TMenuItem"));
    EXPECT_LT(at("object mnOpen: TMenuItem"), at("object mnLine: TMenuItem"));
    EXPECT_LT(at("object mnMode: TMenuItem"), at("object mnInsert: TMenuItem"));
    EXPECT_LT(at("object ActionList1: TActionList"), at("object acOpen: TAction"));
    EXPECT_LT(at("object acDupFirst: TAction"), at("object acDupSecond: TAction"));
    // Cuts out just the text between this item's header and its next sibling's, so that captions
    // and shortcuts of other objects cannot affect the checks below.
    const std::string open = text.substr(at("object mnOpen: TMenuItem"), at("object mnLine") - at("object mnOpen"));
    EXPECT_NE(open.find("Action = acOpen"), std::string::npos) << open;
    EXPECT_EQ(open.find("Caption"), std::string::npos) << "the caption comes from the action";
    EXPECT_EQ(open.find("ShortCut"), std::string::npos);
    EXPECT_NE(text.find("ShortCut = 16461"), std::string::npos) << "the dialog item's own shortcut";
}

TEST_F(ActionTest, TheListsHandlersSeeEveryActionFirst) {
    struct Handlers : TObject {
        std::vector<std::string> Seen;
        void Execute(TBasicAction* action, bool& handled) {
            Seen.push_back("execute " + action->Name());
            // Only acCopy is claimed here, so acF10 goes on to its own handler and logs "f10".
            // Update claims both actions, which keeps their own updates from running.
            handled = action->Name() == "acCopy";
        }
        void Update(TBasicAction* action, bool& handled) {
            Seen.push_back("update " + action->Name());
            handled = true;
        }
    } handlers;
    auto* list = form->Find<TActionList>("ActionList1");
    list->OnExecute.Bind<&Handlers::Execute>(&handlers);
    list->OnUpdate.Bind<&Handlers::Update>(&handlers);
    form->CopyAllowed = false;  // the action's own update never runs, so it stays enabled
    testkit::PressKey('C', false, true);
    testkit::PressKey(VK_F10);
    testkit::PumpUntilIdle();
    EXPECT_EQ(handlers.Seen, (std::vector<std::string>{"update acCopy", "execute acCopy", "update acF10",
                                                       "execute acF10"}));
    EXPECT_EQ(form->Log, Log{"f10"}) << "the list handled acCopy, so its own handler did not run";
    // The handlers are a local object while the form lives on in the fixture, so the bindings must
    // go before this function returns.
    list->OnExecute.Clear();
    list->OnUpdate.Clear();
}

}  // namespace

namespace {

TEST_F(ActionTest, TheFocusedControlsPopupMenuTakesAShortCutBeforeTheActionList) {
    struct Handler : TObject {
        int Clicks = 0;
        void Click(TObject*) { ++Clicks; }
    } handler;
    TMenuItem* second = form->Find<TMenuItem>("mnPopupSecond");
    // Ctrl+D is also the shortcut of acDupFirst, so the popup item and the action now compete for
    // one key. The empty log below shows that the action did not run as well.
    second->SetShortCut(scCtrl | 'D');
    second->OnClick.Bind<&Handler::Click>(&handler);
    testkit::PressKey('D', false, true);
    testkit::PumpUntilIdle();
    EXPECT_EQ(handler.Clicks, 1);
    EXPECT_TRUE(form->Log.empty());

    testkit::PressKey(VK_TAB);
    ASSERT_TRUE(form->Find<TTestEdit>("Edit2")->Focused()) << "a control without that popup menu";
    testkit::PressKey('D', false, true);
    testkit::PumpUntilIdle();
    EXPECT_EQ(handler.Clicks, 1);
    EXPECT_EQ(form->Log, Log{"first"});
}

}  // namespace

namespace {

TEST_F(ActionTest, ToolButtonsShowTheImagesOfTheToolBarsListByTheirActionsImageIndex) {
    auto* images = new TImageList(form.get());
    TBitmap strip;
    // The strip has room for three images of 16 by 16, so index 2 used below is the last one.
    strip.SetSize(48, 16);
    ASSERT_EQ(images->AddMasked(&strip, clFuchsia), 0);
    auto* bar = form->Find<TToolBar>("ToolBar1");
    auto* button = form->Find<TToolButton>("OpenButton");
    bar->SetImages(images);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageA(bar->Handle(), TB_GETIMAGELIST, 0, 0)), images->Handle());
    form->Find<TAction>("acOpen")->SetImageIndex(2);
    EXPECT_EQ(button->ImageIndex(), 2);
    EXPECT_EQ(SendMessageA(bar->Handle(), TB_GETBITMAP, button->Command(), 0), 2);
    auto* separator = form->Find<TToolButton>("Separator1");
    TBBUTTON info{};
    // Unlike the messages above, this one takes the button's position, not its command.
    SendMessageA(bar->Handle(), TB_GETBUTTON, separator->Index(), reinterpret_cast<LPARAM>(&info));
    EXPECT_TRUE(info.fsStyle & BTNS_SEP);
    // The bar must forget the list and also take it out of the native control, which would
    // otherwise go on drawing from a destroyed handle.
    delete images;
    EXPECT_EQ(bar->Images(), nullptr);
    EXPECT_EQ(SendMessageA(bar->Handle(), TB_GETIMAGELIST, 0, 0), 0);
}

}  // namespace
