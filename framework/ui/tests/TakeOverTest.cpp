#include "framework/ui/tests/UiTest.h"

#include <set>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "framework/ui/ObjectInstance.h"
#include "framework/ui/UiErrors.h"

namespace {

using Log = std::vector<std::string>;

constexpr UINT WM_PROBE = WM_APP + 17;

std::string MessageName(UINT msg) {
    switch (msg) {
        case WM_PROBE: return "probe";
        case WM_PROBE + 1: return "probe2";
        case WM_NCCREATE: return "nccreate";
        case WM_CREATE: return "create";
        case WM_DESTROY: return "destroy";
        case WM_NCDESTROY: return "ncdestroy";
        case CM_RECREATEWND: return "recreate";
        default: return {};
    }
}

// A party that takes a control over at both levels, as a window skinner does: a method of its
// own in the control's WindowProc and a procedure of its own (an object instance) in the window,
// each keeping what it found there and writing that back when it gives the control back. It
// notes the messages of MessageName it sees, and every message that reaches it after the
// window's last one.
class TTakeOver : public TObject {
public:
    TTakeOver(std::string name, Log& log) : FName(std::move(name)), FLog(log) {}
    ~TTakeOver() override { FreeObjectInstance(FInstance); }

    void TakeWindowProc(TControl* control) {
        FControl = control;
        FSavedWindowProc = control->WindowProc;
        control->WindowProc = TWndMethod::Of<&TTakeOver::WindowProcLayer>(this);
    }
    void GiveBackWindowProc() { FControl->WindowProc = FSavedWindowProc; }

    void TakeWindow(HWND window) {
        FWindow = window;
        FInstance = MakeObjectInstance(TWndMethod::Of<&TTakeOver::WindowLayer>(this));
        FSavedWndProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FInstance)));
    }
    void GiveBackWindow() {
        SetWindowLongPtrA(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FSavedWndProc));
        FreeObjectInstance(FInstance);
        FInstance = nullptr;
    }

    WNDPROC Instance() const { return FInstance; }
    // Writes the procedure it found back when this message arrives, before passing it on.
    UINT GiveBackAt = 0;

private:
    void Note(const char* level, UINT msg) {
        if (FWindowGone && std::string(level) == "win") FLog.push_back(FName + " win after the end");
        else if (std::string name = MessageName(msg); !name.empty()) FLog.push_back(FName + " " + level + " " + name);
    }
    void WindowProcLayer(TMessage& message) {
        Note("wp", message.Msg);
        FSavedWindowProc(message);
    }
    void WindowLayer(TMessage& message) {
        Note("win", message.Msg);
        if (message.Msg == GiveBackAt) SetWindowLongPtrA(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FSavedWndProc));
        message.Result = CallWindowProcA(FSavedWndProc, FWindow, message.Msg, message.WParam, message.LParam);
        if (message.Msg == WM_NCDESTROY) FWindowGone = true;
    }

    std::string FName;
    Log& FLog;
    TControl* FControl = nullptr;
    TWndMethod FSavedWindowProc;
    HWND FWindow = nullptr;
    WNDPROC FInstance = nullptr;
    WNDPROC FSavedWndProc = nullptr;
    bool FWindowGone = false;
};

struct ClickCounter : TObject {
    int Clicks = 0;
    void Click(TObject*) { ++Clicks; }
};

class TakeOverTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = MakeForm<TForm>();
        Form->SetBounds(60, 60, 240, 160);
        Form->SetColor(clTeal);
        Button = new TButton(Form.get());
        Button->SetParent(Form.get());
        Button->SetBounds(20, 20, 120, 32);
        Button->SetCaption("Press");
        Button->OnClick.Bind<&ClickCounter::Click>(&Counter);
        ShowAndSettle(Form.get());
    }

    // Clicked with the mouse and with the space bar, the button clicks twice.
    void ExpectButtonWorks() {
        const int before = Counter.Clicks;
        testkit::Click(Button, {10, 10});
        testkit::PumpUntilIdle();
        Button->SetFocus();
        testkit::PressKey(VK_SPACE);
        testkit::PumpUntilIdle();
        EXPECT_EQ(Counter.Clicks - before, 2);
    }

    std::unique_ptr<TForm> Form;
    TButton* Button = nullptr;
    ClickCounter Counter;
};

// One, two and three parties take a form or a button over, at the WindowProc level first or at
// the window level first; the messages pass through the window layers outermost first and then
// through the WindowProc layers outermost first. Given back in reverse order, both levels hold
// the original values again and the form works and shows as before.
TEST_F(TakeOverTest, PartiesStackAtBothLevelsAndGiveBackTheOriginals) {
    ExpectButtonWorks();  // the button keeps the focus from here on
    const testkit::Image before = testkit::CaptureWindow(Form->Handle());
    for (TWinControl* target : {static_cast<TWinControl*>(Form.get()), static_cast<TWinControl*>(Button)}) {
        for (int parties = 1; parties <= 3; ++parties) {
            for (bool windowFirst : {false, true}) {
                SCOPED_TRACE(target->ClassName() + " with " + std::to_string(parties) + " parties" +
                             (windowFirst ? ", window level first" : ", WindowProc level first"));
                const TWndMethod originalWindowProc = target->WindowProc;
                const LONG_PTR originalWndProc = GetWindowLongPtrA(target->Handle(), GWLP_WNDPROC);
                Log log;
                std::vector<std::unique_ptr<TTakeOver>> layers;
                for (int i = 0; i < parties; ++i) {
                    layers.push_back(std::make_unique<TTakeOver>(std::string(1, static_cast<char>('A' + i)), log));
                    if (windowFirst) layers.back()->TakeWindow(target->Handle());
                    layers.back()->TakeWindowProc(target);
                    if (!windowFirst) layers.back()->TakeWindow(target->Handle());
                }
                SendMessageA(target->Handle(), WM_PROBE, 0, 0);
                target->Perform(WM_PROBE + 1, 0, 0);
                Log expected;
                for (int i = parties; i-- > 0;) expected.push_back(std::string(1, static_cast<char>('A' + i)) + " win probe");
                for (int i = parties; i-- > 0;) expected.push_back(std::string(1, static_cast<char>('A' + i)) + " wp probe");
                for (int i = parties; i-- > 0;) expected.push_back(std::string(1, static_cast<char>('A' + i)) + " wp probe2");
                EXPECT_EQ(log, expected);
                ExpectButtonWorks();

                for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
                    (*it)->GiveBackWindow();
                    (*it)->GiveBackWindowProc();
                }
                EXPECT_TRUE(target->WindowProc == originalWindowProc);
                EXPECT_EQ(GetWindowLongPtrA(target->Handle(), GWLP_WNDPROC), originalWndProc);
                ExpectButtonWorks();
                Form->Invalidate();
                testkit::PumpUntilIdle();
                const testkit::Image after = testkit::CaptureWindow(Form->Handle());
                EXPECT_TRUE(testkit::RegionMatches(after, 0, 0, before)) << "the form shows as before";
            }
        }
    }
}

// A window-creation hook that puts a party's procedure into every new window of one class
// before the window has had any message.
class TCreationHook {
public:
    TCreationHook(const char* className, TTakeOver& party) {
        Active = this;
        FClassName = className;
        FParty = &party;
        FHook = SetWindowsHookExA(WH_CBT, &TCreationHook::Hook, nullptr, GetCurrentThreadId());
    }
    ~TCreationHook() {
        UnhookWindowsHookEx(FHook);
        Active = nullptr;
    }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND && Active) {
            char name[64] = "";
            GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name);
            if (Active->FClassName == name) Active->FParty->TakeWindow(reinterpret_cast<HWND>(wParam));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline TCreationHook* Active = nullptr;
    std::string FClassName;
    TTakeOver* FParty = nullptr;
    HHOOK FHook = nullptr;
};

// The framework's procedure behind a procedure a creation hook put in: the window still becomes
// its control's, and the control sees its messages and works.
TEST_F(TakeOverTest, WindowCreatedWhileAHookReplacesItsProcedureBelongsToItsControl) {
    Log log;
    TTakeOver party("A", log);
    auto* check = new TCheckBox(Form.get());
    check->SetBounds(20, 70, 120, 20);
    {
        TCreationHook hook("TCheckBox", party);
        check->SetParent(Form.get());
        testkit::PumpUntilIdle();
    }
    ASSERT_TRUE(check->HandleAllocated());
    EXPECT_EQ(GetWindowLongPtrA(check->Handle(), GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(party.Instance()));
    EXPECT_EQ(FindControl(check->Handle()), check);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "A win nccreate") << "the party saw the window's first message";
    EXPECT_TRUE(std::find(log.begin(), log.end(), "A win create") != log.end());
    testkit::Click(check, {5, 10});
    testkit::PumpUntilIdle();
    EXPECT_TRUE(check->Checked()) << "the click went through the party to the control";
    party.GiveBackWindow();
}

// Destroyed while two parties hold it, the button's last message reaches every layer once and
// nothing reaches any layer after it; an outer party that gives the window back on its way out
// leaves the rest of the messages to the layers below it.
TEST_F(TakeOverTest, WindowDestroyedWhileTakenOverEndsOnceInEveryLayer) {
    const Log allLayers{"B win destroy", "A win destroy", "B wp destroy", "A wp destroy",
                        "B win ncdestroy", "A win ncdestroy", "B wp ncdestroy", "A wp ncdestroy"};
    const Log outerGone{"B win destroy", "A win destroy", "B wp destroy", "A wp destroy",
                        "A win ncdestroy", "B wp ncdestroy", "A wp ncdestroy"};
    for (bool outerGivesBack : {false, true}) {
        SCOPED_TRACE(outerGivesBack ? "the outer party gives back at WM_DESTROY" : "both parties stay");
        auto* button = new TButton(Form.get());
        button->SetParent(Form.get());
        Log log;
        TTakeOver a("A", log), b("B", log);
        a.TakeWindowProc(button);
        a.TakeWindow(button->Handle());
        b.TakeWindow(button->Handle());
        b.TakeWindowProc(button);
        if (outerGivesBack) b.GiveBackAt = WM_DESTROY;
        delete button;
        testkit::PumpUntilIdle();
        EXPECT_EQ(log, outerGivesBack ? outerGone : allLayers);
    }
}

// Recreating a taken-over control: the WindowProc layers hear of it first, the window layers
// see the old window end, and the control lives on in a new window behind its WindowProc layer.
TEST_F(TakeOverTest, RecreatingATakenOverControlAnnouncesItBeforeTheOldWindowEnds) {
    Log log;
    TTakeOver party("A", log);
    party.TakeWindowProc(Button);
    party.TakeWindow(Button->Handle());
    const HWND old = Button->Handle();
    Button->RecreateWnd();
    testkit::PumpUntilIdle();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "A wp recreate");
    EXPECT_EQ(std::count(log.begin(), log.end(), "A win ncdestroy"), 1);
    EXPECT_FALSE(IsWindow(old));
    ASSERT_TRUE(Button->HandleAllocated());
    EXPECT_EQ(FindControl(Button->Handle()), Button);
    log.clear();
    ExpectButtonWorks();
    Button->Perform(WM_PROBE, 0, 0);
    EXPECT_EQ(log, Log{"A wp probe"});
    party.GiveBackWindowProc();
}

struct Thrower : TObject {
    void Throw(TMessage&) { throw Exception("thrown in a bound method"); }
    void Answer(TMessage& message) { message.Result = Value; }
    LRESULT Value = 0;
};

struct ExceptionRecorder : TObject {
    std::vector<std::string> Messages;
    void Record(TObject*, const std::exception& e) { Messages.push_back(e.what()); }
};

TEST_F(TakeOverTest, ObjectInstancesAreDistinctProceduresOfTheirObjects) {
    std::vector<Thrower> objects(300);
    std::vector<WNDPROC> instances;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i].Value = static_cast<LRESULT>(i * 7 + 1);
        instances.push_back(MakeObjectInstance(TWndMethod::Of<&Thrower::Answer>(&objects[i])));
    }
    EXPECT_EQ(std::set<WNDPROC>(instances.begin(), instances.end()).size(), instances.size());
    for (std::size_t i = 0; i < instances.size(); ++i)
        EXPECT_EQ(CallWindowProcA(instances[i], Form->Handle(), WM_PROBE, 0, 0), static_cast<LRESULT>(i * 7 + 1));
    for (WNDPROC instance : instances) FreeObjectInstance(instance);
}

// Made and freed over and over, instances reuse the same code instead of taking more.
TEST_F(TakeOverTest, ObjectInstancesFreedAreReused) {
    Thrower object;
    std::set<WNDPROC> seen;
    for (int i = 0; i < 100000; ++i) {
        WNDPROC first = MakeObjectInstance(TWndMethod::Of<&Thrower::Answer>(&object));
        WNDPROC second = MakeObjectInstance(TWndMethod::Of<&Thrower::Answer>(&object));
        seen.insert(first);
        seen.insert(second);
        FreeObjectInstance(second);
        FreeObjectInstance(first);
    }
    EXPECT_LE(seen.size(), 2u);
}

TEST_F(TakeOverTest, ExceptionInABoundMethodReachesTheApplicationsHandler) {
    ExceptionRecorder recorder;
    Application->OnException.Bind<&ExceptionRecorder::Record>(&recorder);
    Thrower object;
    Log log;
    WNDPROC instance = MakeObjectInstance(TWndMethod::Of<&Thrower::Throw>(&object));
    const LONG_PTR old = SetWindowLongPtrA(Button->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(instance));
    EXPECT_EQ(SendMessageA(Button->Handle(), WM_PROBE, 0, 0), 0);
    SetWindowLongPtrA(Button->Handle(), GWLP_WNDPROC, old);
    FreeObjectInstance(instance);
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"thrown in a bound method"});
}

TEST_F(TakeOverTest, FreeingWhatWasNeverMadeOrIsFreedAlreadyIsRefused) {
    Thrower object;
    WNDPROC instance = MakeObjectInstance(TWndMethod::Of<&Thrower::Answer>(&object));
    EXPECT_THROW(FreeObjectInstance(reinterpret_cast<WNDPROC>(reinterpret_cast<char*>(instance) + 1)), EInvalidPointer);
    EXPECT_THROW(FreeObjectInstance(DefWindowProcA), EInvalidPointer);
    FreeObjectInstance(instance);
    EXPECT_THROW(FreeObjectInstance(instance), EInvalidPointer);
    FreeObjectInstance(nullptr);
}

}  // namespace
