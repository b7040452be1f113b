/*
 * Tests the services of the process-wide Application object, from help requests and message hooks
 * to top-most forms, setting changes, dialog keys, hints and action handlers, along with the
 * utility windows. Small recorder objects are plugged in as a help viewer, hooks, window
 * procedures or event handlers, and the tests compare what they noted with what was sent. Much of
 * it is driven by messages sent straight to the application's window. Application and Screen
 * outlive each test, so recorders must be unplugged before they go out of scope, and changed
 * settings put back where later tests could notice them.
 */
#include "framework/ui/tests/UiTest.h"

#include "framework/core/FormatSettings.h"
#include "framework/ui/Action.h"
#include "framework/ui/ShortCuts.h"
#include "framework/core/InvalidPointer.h"
#include "framework/ui/ObjectInstance.h"
#include "framework/ui/UtilityWindow.h"

namespace {

class ApplicationExtrasTest : public UiTest {};

// A help viewer that keeps the requests it got.
class RecordingHelp : public THelpSystem {
public:
    struct Request {
        std::string File;
        UINT Command;
        std::string Data;  // the number, or the text a text command carries
    };
    // Belongs to the test, not to the viewer: the viewer is moved into the application while the
    // test goes on reading this list, which must outlive it.
    std::vector<Request>* Requests;
    // The answer ShowHelp gives. A refused request is recorded all the same.
    bool Accept = true;

    explicit RecordingHelp(std::vector<Request>* requests) : Requests(requests) {}
    bool ShowHelp(HWND, const std::string& file, UINT command, ULONG_PTR data) override {
        // For HELP_COMMAND the data is a pointer to text, which is copied at once so that nothing
        // depends on the pointer after the call. Other commands carry a number: context 42 becomes
        // "42".
        const std::string text = command == HELP_COMMAND ? reinterpret_cast<const char*>(data) : std::to_string(data);
        Requests->push_back({file, command, text});
        return Accept;
    }
};

TEST_F(ApplicationExtrasTest, HelpRequestsReachTheViewerWithTheFileAndContext) {
    std::vector<RecordingHelp::Request> requests;
    auto help = std::make_unique<RecordingHelp>(&requests);
    // Ownership moves to the application on the next line; this pointer stays usable until the
    // recorder is replaced at the end.
    RecordingHelp* viewer = help.get();
    std::unique_ptr<THelpSystem> previous = Application->SetHelpSystem(std::move(help));
    const std::string appFile = Application->HelpFile();

    Application->SetHelpFile("");
    // Without a help file the request fails before the viewer is asked, so 7 never shows up among
    // the requests.
    EXPECT_FALSE(Application->HelpContext(7)) << "no help file";
    EXPECT_TRUE(requests.empty());

    Application->SetHelpFile("app.hlp");
    EXPECT_TRUE(Application->HelpContext(42));
    auto form = MakeForm<TForm>();
    // Once the form is shown, its own help file takes precedence over the application's, so the
    // jump below is recorded with form.hlp.
    form->SetHelpFile("form.hlp");
    ShowAndSettle(form.get());
    EXPECT_EQ(Application->CurrentHelpFile(), "form.hlp");
    EXPECT_TRUE(Application->HelpJump("Intro"));
    viewer->Accept = false;
    EXPECT_FALSE(Application->HelpCommand(HELP_QUIT, 0)) << "the viewer's refusal is reported";

    // The three are the context, the jump and the refused quit command.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].File, "app.hlp");
    EXPECT_EQ(requests[0].Command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(requests[0].Data, "42");
    EXPECT_EQ(requests[1].File, "form.hlp");
    EXPECT_EQ(requests[1].Command, static_cast<UINT>(HELP_COMMAND));
    EXPECT_NE(requests[1].Data.find("Intro"), std::string::npos);
    EXPECT_EQ(requests[2].Command, static_cast<UINT>(HELP_QUIT));

    // The recorder writes to the local list, so it has to be replaced before that list is
    // destroyed; `viewer` must not be used after this.
    Application->SetHelpSystem(std::move(previous));
    Application->SetHelpFile(appFile);
}

// Hooks see the application window's messages first, the latest first; one that handles a
// message keeps it from the others and from the window.
class HookRecorder : public TObject {
public:
    std::vector<std::string>* Log;
    std::string Name;
    // Zero claims nothing, because Hook returns early for messages below WM_APP. A recorder left
    // at the default only logs.
    UINT Takes = 0;
    HookRecorder(std::vector<std::string>* log, std::string name) : Log(log), Name(std::move(name)) {}
    void Hook(TMessage& message, bool& handled) {
        // Windows sends messages of its own to the window, for instance when the title is set;
        // leaving them out keeps the log down to what the test sent.
        if (message.Msg < WM_APP) return;
        Log->push_back(Name);
        if (message.Msg == Takes) {
            // The sender gets this value back from SendMessageA, which shows that the hook's
            // answer was used and not the window's.
            message.Result = 77;
            handled = true;
        }
    }
};

// A host's window can stand for the application: forms made then belong to it, while the
// hooks and the title stay with the application's own window and the host's window survives.
TEST_F(ApplicationExtrasTest, AnotherWindowCanStandForTheApplication) {
    const HWND own = Application->Handle();
    const HWND host = CreateWindowExA(0, "STATIC", "host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> log;
    HookRecorder recorder(&log, "hook");
    // Kept in a variable because the same binding is needed again to remove the hook.
    const auto hook = TWindowHook::Of<&HookRecorder::Hook>(&recorder);
    const std::string title = Application->Title();
    const auto text = [](HWND window) {
        char buffer[64] = {};
        GetWindowTextA(window, buffer, sizeof buffer);
        return std::string(buffer);
    };

    Application->SetHandle(host);
    auto hosted = MakeForm<TForm>();
    // Creates the window without showing it. The owner is settled at this moment, so the form
    // stays with the host even after the application's handle is set back.
    hosted->HandleNeeded();
    Application->HookMainWindow(hook);
    Application->SetTitle("hosted");
    // Sent to the application's own window although Handle() now answers the host: the hook must
    // still be called from there.
    SendMessageA(own, WM_APP + 1, 0, 0);
    Application->UnhookMainWindow(hook);
    EXPECT_EQ(Application->Handle(), host);
    EXPECT_EQ(GetWindow(hosted->Handle(), GW_OWNER), host);
    EXPECT_EQ(log, std::vector<std::string>{"hook"});
    EXPECT_EQ(text(own), "hosted");
    EXPECT_EQ(text(host), "host");

    Application->SetHandle(own);
    Application->SetTitle(title);
    auto owned = MakeForm<TForm>();
    owned->HandleNeeded();
    EXPECT_EQ(GetWindow(owned->Handle(), GW_OWNER), own);
    // The form goes before the host because Windows destroys owned windows along with their owner.
    // Doing it in this order also shows that the form's end leaves the host alone.
    hosted.reset();
    EXPECT_TRUE(IsWindow(host));
    DestroyWindow(host);
}

TEST_F(ApplicationExtrasTest, HooksSeeTheApplicationWindowsMessagesFirst) {
    std::vector<std::string> log;
    HookRecorder first(&log, "first"), second(&log, "second");
    second.Takes = WM_APP + 2;
    const auto firstHook = TWindowHook::Of<&HookRecorder::Hook>(&first);
    const auto secondHook = TWindowHook::Of<&HookRecorder::Hook>(&second);
    Application->HookMainWindow(firstHook);
    Application->HookMainWindow(secondHook);
    // Neither hook claims WM_APP + 1, so both log it, the later one first, and the result is 0.
    // WM_APP + 2 is claimed by `second`, so `first` never sees it: second, first, second.
    EXPECT_EQ(SendMessageA(Application->Handle(), WM_APP + 1, 0, 0), 0);
    EXPECT_EQ(SendMessageA(Application->Handle(), WM_APP + 2, 0, 0), 77);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "second"}));

    Application->UnhookMainWindow(secondHook);
    log.clear();
    // The message that gave 77 now gets past `first`, which claims nothing, and ends with the
    // window's 0.
    EXPECT_EQ(SendMessageA(Application->Handle(), WM_APP + 2, 0, 0), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Application->UnhookMainWindow(firstHook);
    log.clear();
    SendMessageA(Application->Handle(), WM_APP + 1, 0, 0);
    EXPECT_TRUE(log.empty());
}

class MessageCounter : public TObject {
public:
    std::vector<UINT> Got;
    void WindowProc(TMessage& message) {
        // Whatever is not recorded needs the default handling and its result, or the window could
        // not be created and destroyed properly.
        if (message.Msg >= WM_APP) Got.push_back(message.Msg);
        else message.Result = DefWindowProcA(FWindow, message.Msg, message.WParam, message.LParam);
    }
    // A TMessage does not say which window it came to, so the default handling takes it from here;
    // it is filled in once the window exists.
    HWND FWindow = nullptr;
};

TEST_F(ApplicationExtrasTest, UtilityWindowsAndObjectInstancesReceivePostedMessages) {
    MessageCounter utility;
    HWND window = AllocateHWnd(TWndMethod::Of<&MessageCounter::WindowProc>(&utility));
    utility.FWindow = window;
    PostMessageA(window, WM_APP + 3, 0, 0);

    MessageCounter thunked;
    HWND plain = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    thunked.FWindow = plain;
    // Windows can only call a plain function pointer, so this makes one that leads to the method
    // of this particular object. The object's window is set beforehand, since messages may arrive
    // as soon as the procedure is installed.
    WNDPROC instance = MakeObjectInstance(TWndMethod::Of<&MessageCounter::WindowProc>(&thunked));
    const LONG_PTR previous = SetWindowLongPtrA(plain, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(instance));
    PostMessageA(plain, WM_APP + 4, 0, 0);
    testkit::PumpUntilIdle();
    EXPECT_EQ(utility.Got, std::vector<UINT>{WM_APP + 3});
    EXPECT_EQ(thunked.Got, std::vector<UINT>{WM_APP + 4});

    // The order matters: DestroyWindow still sends messages, so the old procedure must be back
    // before the instance is freed, and the window goes last.
    SetWindowLongPtrA(plain, GWLP_WNDPROC, previous);
    FreeObjectInstance(instance);
    DestroyWindow(plain);
    EXPECT_THROW(DeallocateHWnd(Application->Handle()), EInvalidPointer) << "not a window it handed out";
    EXPECT_TRUE(IsWindow(Application->Handle()));
    DeallocateHWnd(window);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_THROW(DeallocateHWnd(window), EInvalidPointer) << "given back twice";
}

// Reads the live window style, since the test is about what the window carries at the moment and
// not about the form's property.
bool TopMost(TForm* form) { return GetWindowLongPtrA(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST; }

TEST_F(ApplicationExtrasTest, TopMostFormsStepBackAndComeBack) {
    auto onTop = MakeForm<TForm>();
    onTop->SetFormStyle(TFormStyle::fsStayOnTop);
    ShowAndSettle(onTop.get());
    ASSERT_TRUE(TopMost(onTop.get()));

    // Wine keeps the first window of the z-order top-most whatever it is told; another window
    // above the form takes that place.
    HWND above = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
    Application->NormalizeTopMosts();
    EXPECT_FALSE(TopMost(onTop.get()));
    // Steps back a second time, so two restores are needed: after the first the form is still not
    // top-most, after the second it is again.
    Application->NormalizeAllTopMosts();
    Application->RestoreTopMosts();
    EXPECT_FALSE(TopMost(onTop.get())) << "the calls nest";
    Application->RestoreTopMosts();
    EXPECT_TRUE(TopMost(onTop.get()));
    Application->RestoreTopMosts();  // one too many changes nothing
    EXPECT_TRUE(TopMost(onTop.get()));
    DestroyWindow(above);
}

// The application and a control of the same mode answer alike: the mode alone decides.
TEST_F(ApplicationExtrasTest, ReadingOrderFollowsTheModeAlone) {
    struct Case {
        TBiDiMode Mode;
        bool RightToLeft, Reading, Alignment, ScrollBar;
    };
    // All three right-to-left modes count as right-to-left and read that way. They differ in the
    // rest: the second drops the alignment, the third drops the scroll bar side too.
    const Case cases[] = {
        {bdLeftToRight, false, false, false, false},
        {bdRightToLeft, true, true, true, true},
        {bdRightToLeftNoAlign, true, true, false, true},
        {bdRightToLeftReadingOnly, true, true, false, false},
    };
    auto form = MakeForm<TForm>();
    // The mode belongs to the whole application, so it is put back after the loop for the tests
    // that follow.
    const TBiDiMode saved = Application->BiDiMode();
    for (const Case& c : cases) {
        Application->SetBiDiMode(c.Mode);
        form->SetBiDiMode(c.Mode);
        EXPECT_EQ(Application->IsRightToLeft(), c.RightToLeft) << c.Mode;
        EXPECT_EQ(Application->UseRightToLeftReading(), c.Reading) << c.Mode;
        EXPECT_EQ(Application->UseRightToLeftAlignment(), c.Alignment) << c.Mode;
        EXPECT_EQ(Application->UseRightToLeftScrollBar(), c.ScrollBar) << c.Mode;
        EXPECT_EQ(form->UseRightToLeftReading(), c.Reading) << c.Mode;
        EXPECT_EQ(form->UseRightToLeftAlignment(), c.Alignment) << c.Mode;
        EXPECT_EQ(form->UseRightToLeftScrollBar(), c.ScrollBar) << c.Mode;
    }
    Application->SetBiDiMode(saved);
}

TEST_F(ApplicationExtrasTest, SettingChangesReadTheFormatVariablesWhileOn) {
    // Windows sends this section name with the message when regional settings change.
    const char section[] = "intl";
    const char wanted = DecimalSeparator;
    // A character no locale is expected to use, so a fresh read is easy to tell from a value left
    // alone. With updating off it stays; with updating on it returns to `wanted`.
    DecimalSeparator = '#';
    Application->SetUpdateFormatSettings(false);
    SendMessageA(Application->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(section));
    EXPECT_EQ(DecimalSeparator, '#');
    Application->SetUpdateFormatSettings(true);
    SendMessageA(Application->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(section));
    EXPECT_EQ(DecimalSeparator, wanted);

    // A change of the window metrics reads the screen's fonts again, likewise.
    const std::string menuFont = Screen->MenuFont()->Name();
    // Off comes first, so that the second round reads the true font back and leaves both the font
    // and the setting as later tests need them.
    for (bool on : {false, true}) {
        Screen->MenuFont()->SetName("Courier New");
        Application->SetUpdateMetricSettings(on);
        SendMessageA(Application->Handle(), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
        EXPECT_EQ(Screen->MenuFont()->Name(), on ? menuFont : "Courier New");
    }
}

// Keys of a modeless dialog of the system's kind go to the dialog manager while the
// application knows the dialog: Tab moves between its edits.
TEST_F(ApplicationExtrasTest, DialogHandleGetsTheDialogKeys) {
    // A dialog template with two edit boxes, laid out as the system reads it (WORD aligned,
    // items on DWORD boundaries).
    std::vector<WORD> t(256, 0);
    // The buffer starts zeroed, so the fields not set here, such as the position and the extended
    // style, are 0.
    auto* dlg = reinterpret_cast<DLGTEMPLATE*>(t.data());
    dlg->style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    dlg->cdit = 2;
    dlg->cx = 120;
    dlg->cy = 60;
    // Counted in WORDs: the header is 18 bytes, so 9, and the three empty entries make it 12.
    std::size_t at = sizeof(DLGTEMPLATE) / sizeof(WORD);
    at += 3;  // no menu, the default class, no title
    for (int i = 0; i < 2; ++i) {
        // Skips a padding word when the offset is odd. The first item starts at 12 and ends at 12
        // + 9 + 4 = 25, so the second one starts at 26.
        if (at % 2) ++at;
        auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(&t[at]);
        item->style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER;
        item->x = 5;
        item->y = static_cast<short>(5 + 20 * i);
        item->cx = 100;
        item->cy = 14;
        item->id = static_cast<WORD>(100 + i);
        at += sizeof(DLGITEMTEMPLATE) / sizeof(WORD);
        // This marker says that the next word is a predefined class number and not the start of a
        // class name.
        t[at++] = 0xFFFF;
        t[at++] = 0x0081;  // the edit class
        t[at++] = 0;       // no text
        t[at++] = 0;       // no creation data
    }
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), dlg, nullptr,
                                             [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
    ASSERT_NE(dialog, nullptr);
    SetForegroundWindow(dialog);
    SetFocus(GetDlgItem(dialog, 100));
    testkit::PumpUntilIdle();
    // From here on the message loop can offer keys to the dialog manager, which moves the focus
    // from edit 100 to edit 101 on Tab.
    Application->SetDialogHandle(dialog);
    testkit::PressKey(VK_TAB);
    testkit::PumpUntilIdle();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 101));
    // Cleared before the window is destroyed, so that the application does not keep the handle of
    // a dead dialog.
    Application->SetDialogHandle(nullptr);
    DestroyWindow(dialog);
}

// A control that takes the mouse itself hands its mouse messages to the hint logic: a move onto
// it starts its hint, a press takes the hint away; the hint names the action's shortcut while
// the application says so.
TEST_F(ApplicationExtrasTest, HintMouseMessagesAndShortCutsInHints) {
    auto form = MakeForm<TForm>();
    auto* pad = new TTestPad(form.get());
    pad->SetParent(form.get());
    pad->SetShowHint(true);
    auto* action = new TAction(form.get());
    action->SetShortCut(ShortCut('S', {TShiftStateFlag::ssCtrl}));
    pad->SetAction(action);
    // Only the part before the bar appears in the hint window; the longer part after it does not.
    pad->SetHint("Save|Saves the file");
    ShowAndSettle(form.get());
    const TPoint at = pad->ClientToScreen({5, 5});
    TMessage move{WM_MOUSEMOVE, 0, 0, 0};
    for (bool shortCuts : {true, false}) {
        Application->SetHintShortCuts(shortCuts);
        Application->HintMouseMessage(pad, move);
        // Shows the hint directly at the point, with no messages pumped in between, so the test
        // does not wait for a delay.
        Application->ActivateHint(at);
        ASSERT_TRUE(Application->HintWindow().Showing());
        EXPECT_EQ(Application->HintWindow().Caption(), shortCuts ? "Save (Ctrl+S)" : "Save");
        TMessage press{WM_LBUTTONDOWN, 0, 0, 0};
        Application->HintMouseMessage(pad, press);
        EXPECT_FALSE(Application->HintWindow().Showing());
        // A move that belongs to no control ends the round, so that the next move onto the pad
        // counts as a new arrival.
        Application->HintMouseMessage(nullptr, move);
    }
    Application->SetHintShortCuts(true);
}

class ActionRecorder : public TObject {
public:
    std::vector<TBasicAction*> Seen;
    bool Takes = false;
    void Offered(TBasicAction* action, bool& handled) {
        Seen.push_back(action);
        handled = Takes;
    }
};

// The application's own answers to an action come from its handlers; its icon is the one its
// window carries.
TEST_F(ApplicationExtrasTest, ActionHandlersAnswerAndTheIconReachesTheWindow) {
    TAction action(nullptr);
    EXPECT_FALSE(Application->ExecuteAction(&action)) << "no handler";
    ActionRecorder recorder;
    Application->OnActionExecute = TActionEvent::Of<&ActionRecorder::Offered>(&recorder);
    Application->OnActionUpdate = TActionEvent::Of<&ActionRecorder::Offered>(&recorder);
    for (bool takes : {false, true}) {
        recorder.Takes = takes;
        // Each round offers the action once for execution and once for update, and the handler's
        // answer comes back as the result; two rounds give the four entries checked below.
        EXPECT_EQ(Application->ExecuteAction(&action), takes);
        EXPECT_EQ(Application->UpdateAction(&action), takes);
    }
    EXPECT_EQ(recorder.Seen, (std::vector<TBasicAction*>(4, &action)));
    // The recorder is local, so the application must drop both handlers before it is destroyed.
    Application->OnActionExecute = nullptr;
    Application->OnActionUpdate = nullptr;

    TIcon icon;
    // Icons loaded from the system are shared and must not be destroyed, so the icon object is
    // given a copy.
    icon.SetHandle(CopyIcon(LoadIconA(nullptr, MAKEINTRESOURCEA(32512))));
    Application->SetIcon(&icon);
    const auto shown = reinterpret_cast<HICON>(SendMessageA(Application->Handle(), WM_GETICON, ICON_BIG, 0));
    // The comparison is with the application's own icon, not the local `icon`, which is destroyed
    // when the test ends.
    EXPECT_EQ(shown, Application->Icon()->Handle());
    EXPECT_NE(shown, nullptr);
}

}  // namespace
