// The theme manager on real windows: what its creation hook themes and with which component,
// its actions, and lists that never keep a skinner, component or menu that is gone.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/ui/Form.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/testkit/win32/RecordingSkinners.h"
#include "theme/testkit/win32/ThemeActionsRun.h"

// Runs the theme manager against real windows and checks which component, if any, a window ends up
// themed with. The fixture installs a recording factory, then a main form owning one theme
// component, whose load makes the global SkinManager. A test shows or activates windows, pumps
// messages or settles the manager's queued action, and then compares the manager's lists with the
// factory's records. The two sources answer different questions: the records keep what was made,
// the lists what is still there. SkinManager is shared global state, so a test that deletes it
// must leave it null or made again. This form class serves the preview option's case.
class TPrintPreviewForm : public TForm {
    TESS_CLASS(TPrintPreviewForm)
public:
    using TForm::TForm;
};

// The function-local static is built on the first call and names TForm's class info as its parent.
// The returned reference stays valid for the rest of the run.
const TClassInfo& TPrintPreviewForm::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TPrintPreviewForm>("TPrintPreviewForm", &TForm::StaticClass());
    return info;
}

namespace {

const std::string ThemesDir = TESS_THEMES_DIR;
constexpr const char* PlainClass = "TessPlainThemeWindow";

// Gives a window that belongs to no TForm. The default style lacks WS_VISIBLE, so the window
// starts hidden, and the caller has to destroy it.
HWND PlainWindow(int width = 200, int height = 120, DWORD style = WS_OVERLAPPEDWINDOW) {
    // The static's initializer registers the class once for the process, since a second
    // RegisterClassA of the same name would fail. The result is kept, so a failed registration is
    // reported at each call.
    static const bool registered = [] {
        WNDCLASSA cls{};
        cls.lpfnWndProc = DefWindowProcA;
        cls.hInstance = myinstance;
        cls.lpszClassName = PlainClass;
        return RegisterClassA(&cls) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindowExA(0, PlainClass, "plain", style, 300, 200, width, height, nullptr, nullptr, myinstance, nullptr);
}

// Brings a window to the point where the manager's hook sees it being activated, then pumps
// messages so that whatever was posted in answer has run before the test looks.
void Activate(HWND window) {
    ShowWindow(window, SW_SHOW);
    SetActiveWindow(window);
    testkit::PumpUntilIdle(300);
}

// Walks the manager's skinner and component lists and stops at the first pointer whose object is
// gone. An empty list passes. SkinManager must not be null here, as both lists are reached through
// it.
bool AllLive() {
    for (TFormSkinner* skinner : *SkinManager->SkinForms)
        if (!IsLiveObject(skinner)) return false;
    for (TSkinData* data : *SkinManager->SkinDatas)
        if (!IsLiveObject(data)) return false;
    return true;
}

// Holds what the tests share. Main owns Data, so no test deletes Data, and the raw pointer is good
// until Main goes in TearDown.
class SkinManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const TStartupStep steps[] = {UserInterfaceStep, ThemeEngineStep};
        RunStartup(steps);
        // The factory has to be in place before the component loads and makes the manager, so that
        // the skinners made from then on are recorded.
        Factory = std::make_unique<TRecordingSkinnerFactory>();
        Main = std::make_unique<TForm>(nullptr);
        Main->SetBounds(20, 20, 300, 200);
        Data = new TSkinData(Main.get());
        Data->SetName("SkinData1");
        Data->LoadFromFile(ThemesDir + "/product.skn");  // makes the manager
        Data->SetActive(true);
    }
    void TearDown() override {
        // Main goes first, while the manager is normally still there to drop its window and
        // component. The factory goes last because the manager's skinners came from it. A test may
        // already have deleted the manager and left null, for which delete does nothing.
        Main.reset();
        delete SkinManager;
        SkinManager = nullptr;
        Factory.reset();
    }
    // The component a window's skinner was made with, null when it has none.
    TSkinData* ThemedWith(HWND window) const {
        const TSkinnerRecord* record = Factory->LastFor(window);
        // A record stays after its skinner is gone, so the record alone would still name a
        // component for a window that has been unthemed. The manager's list decides whether there
        // is a skinner now.
        return record && SkinManager->FindSkinForm(window) ? record->SkinData : nullptr;
    }

    std::unique_ptr<TRecordingSkinnerFactory> Factory;
    std::unique_ptr<TForm> Main;
    TSkinData* Data = nullptr;
};

// Takes one kind of window after another past the same component: a form, a tagged form, a preview
// form, a plain window, an empty one, a nested form and one refused by the event.
TEST_F(SkinManagerTest, ActivationThemesTheWindowsTheRulesChoose) {
    ASSERT_NE(SkinManager, nullptr);
    EXPECT_TRUE(SkinManager->Enabled);
    // One component has finished loading, so the count stands at 1; the test with two more
    // components reaches 3.
    EXPECT_EQ(SkinManager->State, 1);
    Main->Show();
    Activate(Main->Handle());
    EXPECT_EQ(ThemedWith(Main->Handle()), Data);
    // The themed window itself answers this message with 1. The tests below use any other answer
    // as the sign that its skinner no longer handles its messages.
    EXPECT_EQ(SendMessageA(Main->Handle(), SkinIsSkinnedMessage, 0, 0), 1);
    ASSERT_TRUE(Factory->LastFor(Main->Handle())->ForForm);

    TForm tagged(nullptr);
    // The form's tag is 99 and the component's DisableTag is 5. The numbers differ, and the form
    // is still expected to stay without a skinner.
    tagged.SetTag(99);
    Data->DisableTag = 5;
    tagged.Show();
    Activate(tagged.Handle());
    EXPECT_EQ(ThemedWith(tagged.Handle()), nullptr);

    TPrintPreviewForm preview(nullptr);
    // With the option excluded, activation leaves the preview form alone. Once it is included
    // again, AddForm themes the window that is already on screen, with no new activation.
    Data->Options.Exclude(TSkinOption::xoPreview);
    preview.Show();
    Activate(preview.Handle());
    EXPECT_EQ(ThemedWith(preview.Handle()), nullptr);
    Data->Options.Include(TSkinOption::xoPreview);
    EXPECT_TRUE(SkinManager->AddForm(preview.Handle()));
    EXPECT_EQ(ThemedWith(preview.Handle()), Data);

    HWND plain = PlainWindow();
    Activate(plain);
    ASSERT_EQ(ThemedWith(plain), Data);
    // ForForm tells the two kinds of window apart: true for Main above, false for a window with no
    // TForm behind it.
    EXPECT_FALSE(Factory->LastFor(plain)->ForForm);

    // A popup of 0 by 0 has no area to theme, and activating it must not make a skinner.
    HWND empty = PlainWindow(0, 0, WS_POPUP);
    Activate(empty);
    EXPECT_EQ(ThemedWith(empty), nullptr);

    TForm nested(nullptr);
    nested.SetParent(Main.get());
    nested.Show();
    // AddForm applies the manager's rules and turns down a form placed inside another. SkinForm on
    // the component is the direct way, and themes the same window.
    EXPECT_FALSE(SkinManager->AddForm(nested.Handle()));
    Data->SkinForm(nested.Handle());
    EXPECT_EQ(ThemedWith(nested.Handle()), Data);

    // Refused by the application's own say.
    Data->OnFormSkin = TOnFormSkin();
    // The handler answers through doSkin: the name "TForm" gives false and so refuses, and other
    // names give true. Asked keeps the last name passed, which proves that the event was raised.
    struct Refuser : TObject {
        void FormSkin(TObject*, std::string name, bool& doSkin) { doSkin = name != "TForm"; Asked = name; }
        std::string Asked;
    } refuser;
    Data->OnFormSkin.Bind<&Refuser::FormSkin>(&refuser);
    TForm refused(nullptr);
    refused.Show();
    Activate(refused.Handle());
    EXPECT_EQ(refuser.Asked, "TForm");
    EXPECT_EQ(ThemedWith(refused.Handle()), nullptr);
    // The event holds a pointer to the local refuser, while Data lives on until TearDown. It has
    // to be unbound before refuser goes out of scope.
    Data->OnFormSkin = TOnFormSkin();

    DestroyWindow(plain);
    DestroyWindow(empty);
    EXPECT_TRUE(AllLive());
}

// Sets up three components at once, one general, one for dialogs and one for a single form, and
// checks that each window gets the one meant for it.
TEST_F(SkinManagerTest, DialogsAndOwnFormsGetTheirOwnComponents) {
    TForm dialogHolder(nullptr);
    auto* dialogData = new TSkinData(&dialogHolder);
    dialogData->SkinFormtype = TSkinFormType::sfDialog;
    dialogData->LoadFromFile(ThemesDir + "/variant.skn");
    // The component was made in code, so the test itself calls Loaded, the step that joins it to
    // the manager.
    dialogData->Loaded();
    TForm own(nullptr);
    auto* ownData = new TSkinData(&own);
    ownData->SkinFormtype = TSkinFormType::sfOnlyThisForm;
    ownData->LoadFromFile(ThemesDir + "/probe.skn");
    ownData->Loaded();
    EXPECT_EQ(SkinManager->State, 3);  // counted up by both
    EXPECT_EQ(SkinManager->MainSkinData, Data);
    // Without this, the timer and action checked below could be left over from the two loads above
    // and would prove nothing about Data's own load.
    EXPECT_TRUE(themekit::SettleThemeActions());  // the loads' own re-applications
    Data->LoadFromFile(ThemesDir + "/product.skn");  // a State above 1 is running too
    EXPECT_TRUE(SkinManager->TimerEnabled());
    EXPECT_EQ(SkinManager->Action, saThemeChanged);
    EXPECT_EQ(SkinManager->ActionSkinData, Data);

    own.Show();
    Activate(own.Handle());
    EXPECT_EQ(ThemedWith(own.Handle()), ownData);

    struct {
        // A dialog template in memory is this header followed by three WORDs for menu, class and
        // title. Zeros mean no menu, the standard dialog class and an empty title.
        DLGTEMPLATE Header{WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, 10, 10, 160, 80};
        WORD Menu = 0, Class = 0, Title = 0;
    } dialogTemplate;
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &dialogTemplate.Header, nullptr,
                                             [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
    ASSERT_NE(dialog, nullptr);
    Activate(dialog);
    EXPECT_EQ(ThemedWith(dialog), dialogData);
    DestroyWindow(dialog);
    testkit::PumpUntilIdle(200);
    // Destroying the window marks its skinner as gone, and this call removes the entry. It comes
    // before the lookup so that the lookup sees the swept list.
    SkinManager->DeleteDeleted();
    EXPECT_EQ(SkinManager->FindSkinForm(dialog), nullptr);
    EXPECT_TRUE(AllLive());

    // Three components less this one leaves Data and ownData. Neither list may still hold the
    // deleted component or a skinner that died with it.
    delete dialogData;
    EXPECT_EQ(SkinManager->SkinDatas->size(), 2u);
    EXPECT_TRUE(AllLive());
}

// Opens the same menu three times under different settings. The factory's record count shows
// whether it was themed, and the manager's own menu list must be empty after each themed one has
// closed.
TEST_F(SkinManagerTest, PopupMenusAreThemedByKindAndForgottenWhenTheyClose) {
    Main->Show();
    Activate(Main->Handle());
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 1, "one");
    auto openAndClose = [&] {
        // TrackPopupMenu runs its own message loop and returns only when the menu closes, so a
        // timer set beforehand has to close it from inside that loop. KillTimer comes first
        // because a window timer repeats until it is killed.
        SetTimer(Main->Handle(), 77, 150, [](HWND window, UINT, UINT_PTR id, DWORD) {
            KillTimer(window, id);
            EndMenu();
        });
        TrackPopupMenu(menu, TPM_RETURNCMD, 100, 100, 0, Main->Handle(), nullptr);
        testkit::PumpUntilIdle(200);
    };
    openAndClose();
    ASSERT_EQ(Factory->Menus.size(), 1u);
    EXPECT_EQ(Factory->Menus[0].SkinData, Data);
    EXPECT_EQ(Factory->Menus[0].Kind, 0);
    EXPECT_TRUE(SkinManager->SkinMenus->empty());

    // The count staying at 1 below is the proof of refusal: the menu opened, but no second record
    // was made.
    SkinManager->MenuKind = 2;  // a system menu, which this component does not theme
    Data->SkinControls.Exclude(TSkinControlType::xcSystemMenu);
    openAndClose();
    EXPECT_EQ(Factory->Menus.size(), 1u);
    SkinManager->MenuKind = 1;
    SkinManager->FrameworkMenu = true;
    openAndClose();
    ASSERT_EQ(Factory->Menus.size(), 2u);
    EXPECT_TRUE(SkinManager->SkinMenus->empty());
    EXPECT_EQ(SkinManager->MenuKind, 0);  // back with the last menu gone
    EXPECT_FALSE(SkinManager->FrameworkMenu);
    DestroyMenu(menu);
}

// Follows two themed forms through the component being switched off, switched on and given another
// theme. SetActive and LoadFromFile queue an action, which SettleThemeActions runs to its end
// before the results are checked.
TEST_F(SkinManagerTest, UnthemingAllThenThemingAllGivesEveryFormANewSkinner) {
    TForm second(nullptr);
    Main->Show();
    second.Show();
    Activate(Main->Handle());
    Activate(second.Handle());
    // Kept so that IsLiveObject can be asked about it after the skinner is freed. From then on it
    // must not be dereferenced.
    TFormSkinner* first = SkinManager->FindSkinForm(Main->Handle());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(SkinManager->FindSkinForm(second.Handle()), nullptr);
    int changed = 0;
    struct Counter : TObject {
        int* Count;
        void Changed(TObject*) { ++*Count; }
    } counter;
    counter.Count = &changed;
    Data->OnSkinChanged.Bind<&Counter::Changed>(&counter);

    Data->SetActive(false);
    EXPECT_TRUE(themekit::SettleThemeActions());
    EXPECT_TRUE(SkinManager->SkinForms->empty());
    EXPECT_FALSE(IsLiveObject(first));
    EXPECT_FALSE(SkinManager->Enabled);
    // The event comes once for the whole action and not once per window: two forms were unthemed
    // and the count is 1, then 2 after both are themed again.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(SkinManager->ActionSkinData, nullptr);
    EXPECT_NE(SendMessageA(second.Handle(), SkinIsSkinnedMessage, 0, 0), 1);

    // Records pile up, so two more than before means that both forms got a newly made skinner.
    const std::size_t made = Factory->Forms.size();
    Data->SetActive(true);
    EXPECT_TRUE(themekit::SettleThemeActions());
    EXPECT_EQ(SkinManager->SkinForms->size(), 2u);
    EXPECT_EQ(Factory->Forms.size(), made + 2);
    EXPECT_EQ(ThemedWith(Main->Handle()), Data);
    EXPECT_EQ(ThemedWith(second.Handle()), Data);
    EXPECT_EQ(changed, 2);

    // A theme load re-applies the theme to each of its windows, then redraws them.
    Data->LoadFromFile(ThemesDir + "/variant.skn");
    EXPECT_TRUE(themekit::SettleThemeActions());
    auto* skinner = static_cast<TRecordingFormSkinner*>(SkinManager->FindSkinForm(second.Handle()));
    // At least one earlier call plus the three compared next. Comparing just the tail keeps the
    // check independent of what the skinner did while it was being made.
    ASSERT_GE(skinner->Calls.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(skinner->Calls.end() - 3, skinner->Calls.end()),
              (std::vector<std::string>{"DeleteSysbtn", "InitSkinData", "SkinChange"}));
    // Counter is a local and the event points at it, so it is unbound before the test returns.
    Data->OnSkinChanged = TNotifyEvent();
}

// Covers three ways of going: a form that is freed, a raw window that is destroyed, and the
// manager itself. The manager is then made anew by the component that survived it.
TEST_F(SkinManagerTest, WindowsThatGoLeaveNoEntryAndTheManagerCanBeMadeAgain) {
    Main->Show();
    Activate(Main->Handle());
    auto form = std::make_unique<TForm>(nullptr);
    form->Show();
    Activate(form->Handle());
    HWND plain = PlainWindow();
    Activate(plain);
    ASSERT_EQ(SkinManager->SkinForms->size(), 3u);

    form.reset();  // the form's skinner goes with it
    EXPECT_EQ(SkinManager->SkinForms->size(), 2u);
    DestroyWindow(plain);  // marked gone, swept before the next window is looked at
    SkinManager->DeleteDeleted();
    EXPECT_EQ(SkinManager->SkinForms->size(), 1u);
    EXPECT_TRUE(AllLive());

    // The window procedure while themed. After the manager is deleted, a different address shows
    // that the skinner has taken itself out of the window.
    const WNDPROC themed = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(Main->Handle(), GWLP_WNDPROC));
    delete SkinManager;  // as at the program's end: every window given back
    SkinManager = nullptr;
    EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(Main->Handle(), GWLP_WNDPROC)), themed);
    EXPECT_NE(SendMessageA(Main->Handle(), SkinIsSkinnedMessage, 0, 0), 1);
    TForm later(nullptr);
    later.Show();
    Activate(later.Handle());
    EXPECT_EQ(Factory->LastFor(later.Handle()), nullptr);  // no hook any more

    Data->Loaded();  // a component finishing its load makes a new manager
    ASSERT_NE(SkinManager, nullptr);
    // Data has been active since SetUp, so it is switched off and on again under the new manager.
    // The form that got no skinner above is then themed on its activation.
    Data->SetActive(false);
    Data->SetActive(true);
    Activate(Main->Handle());
    Activate(later.Handle());
    EXPECT_EQ(ThemedWith(later.Handle()), Data);
}

// Joins a second manager to the host's in the same module, follows a switch from the host to it,
// and then tries both orders of deletion: sub-manager first and host first.
TEST_F(SkinManagerTest, ASubManagerSharesTheHostsListsAndLeavesThemWhenItGoes) {
    Main->Show();
    Activate(Main->Handle());
    auto* sub = new TSkinManage(true);
    sub->AssignData(SkinManager);
    EXPECT_EQ(sub->Instance, myinstance);
    // These are pointer comparisons: the sub-manager uses the very same lists and not copies, so
    // what either adds is seen by both.
    EXPECT_EQ(sub->SkinForms, SkinManager->SkinForms);
    EXPECT_EQ(sub->SkinDatas, SkinManager->SkinDatas);
    EXPECT_EQ(sub->MainSkinData, Data);
    EXPECT_TRUE(sub->Enabled);
    EXPECT_EQ(sub->State, 1);
    ASSERT_EQ(SkinManager->SubManagers, (std::vector<TSkinActionQueue*>{sub}));

    // The host's switch reaches it: off, then on with its own, later request.
    Data->SetActive(false);
    // Checked before anything is settled, since the switch reaches the sub-manager at once and its
    // own action stays queued.
    EXPECT_FALSE(sub->Enabled);
    EXPECT_EQ(sub->ActionSkinData, Data);
    EXPECT_TRUE(themekit::SettleThemeActions());
    Data->SetActive(true);
    EXPECT_TRUE(sub->Enabled);
    EXPECT_EQ(sub->Action, saSkinAll);
    EXPECT_EQ(sub->Interval(), SubManagerActionDelay);
    EXPECT_TRUE(themekit::SettleThemeActions());  // the host's action, then the sub-manager's
    EXPECT_NE(SkinManager->FindSkinForm(Main->Handle()), nullptr);

    // What the sub-manager themes is its module's: it goes with it.
    HWND plain = PlainWindow();  // hidden, so the host's hook does not theme it on activation
    ASSERT_TRUE(sub->AddForm(plain));
    TFormSkinner* own = sub->FindSkinForm(plain);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Manager, myinstance);
    sub->CBTHook = SetWindowsHookExA(WH_CBT, &SkinHookCallRet, nullptr, GetCurrentThreadId());  // as SkinDll's
    delete sub;
    EXPECT_TRUE(SkinManager->SubManagers.empty());
    // The list is shared, so the sub-manager has to take out its own entries. The plain window's
    // skinner goes, and Main's, made by the host, stays.
    EXPECT_EQ(SkinManager->FindSkinForm(plain), nullptr);
    EXPECT_NE(SkinManager->FindSkinForm(Main->Handle()), nullptr);
    EXPECT_TRUE(AllLive());
    DestroyWindow(plain);

    // A host that goes first detaches its sub-managers.
    auto* orphan = new TSkinManage(true);
    orphan->AssignData(SkinManager);
    delete SkinManager;
    SkinManager = nullptr;
    // The lists belonged to the host, so the pointers are cleared with it. AddForm must then
    // answer false, and the orphan can still be deleted afterwards.
    EXPECT_EQ(orphan->SkinForms, nullptr);
    EXPECT_EQ(orphan->State, 4);
    EXPECT_FALSE(orphan->Enabled);
    EXPECT_FALSE(orphan->AddForm(Main->Handle()));
    delete orphan;
}

// Repeats the joining with a real second module, where the sub-manager carries the library's
// instance. The library is reached through four exported functions.
TEST_F(SkinManagerTest, ALibraryModuleJoinsTheHostsManagerWithASubManager) {
    Main->Show();
    Activate(Main->Handle());
    HMODULE library = LoadLibraryA("theme_test_library.dll");
    ASSERT_NE(library, nullptr);
    // GetProcAddress returns a general function pointer whose signature differs from the export's,
    // so the cast goes by way of void*. The signatures written here must match the library's.
    auto open = reinterpret_cast<HWND (*)(TSkinManage*)>(reinterpret_cast<void*>(GetProcAddress(library, "OpenLibraryWindow")));
    auto themedWith =
        reinterpret_cast<TSkinData* (*)(HWND)>(reinterpret_cast<void*>(GetProcAddress(library, "LibraryThemedWith")));
    auto manager = reinterpret_cast<TSkinManage* (*)()>(reinterpret_cast<void*>(GetProcAddress(library, "LibraryManager")));
    auto close = reinterpret_cast<void (*)()>(reinterpret_cast<void*>(GetProcAddress(library, "CloseLibrary")));
    ASSERT_TRUE(open && themedWith && manager && close);

    HWND window = open(SkinManager);
    testkit::PumpUntilIdle(300);
    TSkinManage* sub = manager();
    ASSERT_NE(sub, nullptr);
    EXPECT_NE(sub, SkinManager);
    EXPECT_EQ(SkinManager->SubManagers, (std::vector<TSkinActionQueue*>{sub}));
    EXPECT_EQ(sub->Instance, library);
    EXPECT_EQ(sub->State, 2);  // joined, then counted up
    // The host leaves the library's window alone; the library's manager themes it with the
    // host's component, into the shared list.
    EXPECT_EQ(Factory->LastFor(window), nullptr);
    EXPECT_EQ(themedWith(window), Data);
    TFormSkinner* skinner = SkinManager->FindSkinForm(window);
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->Manager, library);
    EXPECT_NE(SkinManager->FindSkinForm(Main->Handle()), nullptr);

    // This has to come before FreeLibrary: the library's window and skinner run code in that
    // module, which is unmapped when it is unloaded.
    close();  // the library's end frees its manager and what it themed
    EXPECT_TRUE(SkinManager->SubManagers.empty());
    EXPECT_EQ(SkinManager->FindSkinForm(window), nullptr);
    EXPECT_NE(SkinManager->FindSkinForm(Main->Handle()), nullptr);
    EXPECT_TRUE(AllLive());
    FreeLibrary(library);
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // DefFrameProcA needs the MDI client's handle. It is looked up by class at each message, so no
    // state is kept, and it is null for messages that arrive before the client is made.
    return DefFrameProcA(window, FindWindowExA(window, nullptr, "MDICLIENT", nullptr), message, wParam, lParam);
}

// Builds an MDI frame from bare Win32 calls, then drives SetMDIMax and reads from the recording
// skinner what each change did to the child.
TEST_F(SkinManagerTest, MdiChildrenAreThemedAsTheyAreMadeAndFollowTheMaximizedSwitch) {
    WNDCLASSA frameClass{};
    frameClass.lpfnWndProc = FrameProcedure;
    frameClass.hInstance = myinstance;
    frameClass.lpszClassName = "TessTestMdiFrame";
    WNDCLASSA childClass{};
    childClass.lpfnWndProc = DefMDIChildProcA;
    childClass.hInstance = myinstance;
    childClass.lpszClassName = "TessTestMdiChild";
    RegisterClassA(&frameClass);
    RegisterClassA(&childClass);
    HWND frame = CreateWindowExA(0, "TessTestMdiFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                                 nullptr, nullptr, myinstance, nullptr);
    CLIENTCREATESTRUCT create{};
    create.idFirstChild = 100;
    HWND client = CreateWindowExA(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 380, 260, frame, nullptr,
                                  myinstance, &create);
    MDICREATESTRUCTA child{};
    child.szClass = "TessTestMdiChild";
    child.szTitle = "child";
    child.hOwner = myinstance;
    child.cx = 200;
    child.cy = 120;
    // WM_MDICREATE is sent to the client window and returns the new child's handle. No pumping or
    // activation follows before the check below.
    auto* made = reinterpret_cast<HWND>(SendMessageA(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child)));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(ThemedWith(made), Data);  // at its creation, before any activation

    auto* skinner = static_cast<TRecordingFormSkinner*>(SkinManager->FindSkinForm(made));
    ASSERT_NE(skinner, nullptr);
    // Set by hand, because the steps below exercise the skinner as that of an MDI child.
    skinner->FormStyle = TSkinFormStyle::sfsMDIChild;
    // Returns the calls recorded since the last look and cuts the journal back to its first entry:
    // from {a, b, c} it gives {b, c} and leaves {a}. At least one entry must be there already.
    auto calls = [&] {
        std::vector<std::string> since(skinner->Calls.begin() + 1, skinner->Calls.end());
        skinner->Calls.resize(1);
        return since;
    };
    skinner->RegionOwned = true;
    SkinManager->SetMDIMax(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Uncropwindow", "EnableSysbtn(on)"}));
    SkinManager->SetMDIMax(true);  // unchanged: nothing
    EXPECT_TRUE(calls().empty());
    skinner->RegionOwned = false;
    skinner->WindowState = TSkinWindowState::swsMax;
    SkinManager->SetMDIMax(false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Cropwindow", "EnableSysbtn(off)", "Refresh"}));
    EXPECT_EQ(skinner->WindowState, TSkinWindowState::swsNormal);
    SkinManager->SetMDIMax(true);
    skinner->WindowState = TSkinWindowState::swsMin;
    // The result is dropped on purpose. It clears what the switch to maximized recorded, so the
    // next comparison sees only the switch back.
    calls();
    SkinManager->SetMDIMax(false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"EnableSysbtn(on)"}));
    Data->Options.Include(TSkinOption::xoMDIChildBorder);  // children keep their own frame
    SkinManager->SetMDIMax(true);
    EXPECT_TRUE(calls().empty());
    // The switch itself is still recorded with this option, although the child's skinner was not
    // called.
    EXPECT_TRUE(SkinManager->MDIMaximized);
    EXPECT_EQ(SkinManager->GetMDIChildNum(), 1);
    // Destroying the frame takes its client and the MDI child with it.
    DestroyWindow(frame);
}

// The two threads take turns through step: 1 the thread is ready, 2 its hook is in, 3 its windows
// are made, 4 they have been checked, 5 its window is destroyed. The odd values come from the
// thread, the even ones from the test.
TEST_F(SkinManagerTest, AFurtherGuiThreadIsWatchedOnceItsHookIsInstalled) {
    Main->Show();
    Activate(Main->Handle());
    std::atomic<int> step{0};
    std::atomic<HWND> window{nullptr}, grip{nullptr};
    std::atomic<DWORD> threadId{0};
    std::thread gui([&] {
        threadId = GetCurrentThreadId();
        MSG msg;
        // Makes Windows create this thread's message queue before the test hooks the thread.
        // PM_NOREMOVE leaves the queue as it is.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
        step = 1;
        while (step != 2) Sleep(5);
        HWND w = PlainWindow();
        ShowWindow(w, SW_SHOW);
        SetActiveWindow(w);
        grip = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | SBS_SIZEGRIP, 0, 0, 16, 16, w, nullptr, nullptr, nullptr);
        // Both handles are stored before step becomes 3, so the test can read them as soon as it
        // sees that value.
        window = w;
        step = 3;
        while (step != 4) Sleep(5);
        // A window can be destroyed only by the thread that created it, so this cannot be left to
        // the test's thread.
        DestroyWindow(w);
        step = 5;
    });
    while (step != 1) Sleep(5);
    Data->InstallThread(threadId);
    // Installing the same thread twice must leave a single entry.
    Data->InstallThread(threadId);
    EXPECT_EQ(SkinManager->Threads->size(), 1u);
    step = 2;
    while (step != 3) Sleep(5);
    EXPECT_EQ(ThemedWith(window), Data);
    EXPECT_NE(grip.load(), nullptr);  // the further thread's hook lets the size grip be made
    auto* skinner = static_cast<TRecordingFormSkinner*>(SkinManager->FindSkinForm(window));
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->TakenIn, (std::vector<HWND>{grip.load()}));
    step = 4;
    while (step != 5) Sleep(5);
    gui.join();
    // The window went on the other thread. Its entry is swept here, after the join, before the
    // list is searched.
    SkinManager->DeleteDeleted();
    EXPECT_EQ(SkinManager->FindSkinForm(window), nullptr);
    Data->UnInstallThread(threadId);
    EXPECT_TRUE(SkinManager->Threads->empty());
    EXPECT_TRUE(AllLive());
}

}  // namespace
