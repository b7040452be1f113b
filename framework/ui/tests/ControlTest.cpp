/*
 * Drives controls the way a user or the system would, with mouse, wheel, keys, drags, resizes and
 * dropped files, and checks which events come and in what order. Small recorders are bound to the
 * events: MouseLog, DragLog and ResizeRule note what they were told and also answer it, through
 * flags that a test sets beforehand. ControlTest shows a new TSampleForm for each test and keeps
 * its first pad at hand. The testkit calls send the input, and PumpUntilIdle lets queued messages
 * arrive before a log is read. Later tests cover constraints, anchors, recreated windows and
 * reading order.
 */
#include "framework/ui/tests/UiTest.h"
#include "framework/ui/DragObject.h"
#include "framework/core/Properties.h"

#include <algorithm>
#include <string>
#include <vector>

#include <imm.h>
#include <shellapi.h>

namespace {

// A right-click menu that keeps where it was asked to show.
class TRecordingPopup : public TComponent, public IPopupMenu {
public:
    // Made without an owner, so a test alone decides when the menu dies.
    TRecordingPopup() : TComponent(nullptr) {}
    void PopupFor(TControl* control, int x, int y) override {
        Shown.push_back(control);
        At = {x, y};
    }
    // The control passed with each request, in order. The pointers are only compared, never owned.
    std::vector<TControl*> Shown;
    TPoint At;
};

// What the mouse events of a control told.
struct MouseLog : TObject {
    std::vector<TPoint> Moves;
    // Runs parallel to Moves: entry i tells whether the watched control held the mouse during move
    // i.
    std::vector<bool> CapturedWhileMoving;
    // Stays at (-1, -1) until a release arrives, which is how a test tells that none came.
    TPoint Up{-1, -1};
    // Must be set before Move is bound, because Move asks this control for its capture without
    // checking for null.
    TControl* Watched = nullptr;
    // The sum of the turns, not the last one: -120 followed by 240 leaves 120.
    int WheelDelta = 0;
    // The answer given to the wheel events: true keeps a turn here, false lets it go on to the
    // parent.
    bool TakeWheel = false;
    void Move(TObject*, TShiftState, int x, int y) {
        Moves.push_back({x, y});
        CapturedWhileMoving.push_back(Watched->MouseCapture());
    }
    void MouseUp(TObject*, TMouseButton, TShiftState, int x, int y) { Up = {x, y}; }
    // The turn is noted whether or not it is taken, so a log shows what reached a control and not
    // what it kept.
    void Wheel(TObject*, TShiftState, int delta, TPoint, bool& handled) {
        WheelDelta += delta;
        handled = TakeWheel;
    }
    void ContextPopup(TObject*, TPoint, bool& handled) { handled = true; }
    std::string Steps;  // "d" per step down, "u" per step up
    void StepDown(TObject*, TShiftState, TPoint, bool& handled) {
        Steps += 'd';
        handled = TakeWheel;
    }
    void StepUp(TObject*, TShiftState, TPoint, bool& handled) {
        Steps += 'u';
        handled = TakeWheel;
    }
};

// What the drag events told, in order: "start", "over <control> <state>", "drop <control>",
// "end <target or none>".
struct DragLog : TObject {
    std::vector<std::string> Events;
    TObject* DroppedSource = nullptr;
    bool Accept = true;
    // The cast is unchecked, so only components may be passed; a null target reads as "none".
    static std::string Name(TObject* o) { return o ? static_cast<TComponent*>(o)->Name() : "none"; }
    // The drag object is left as it came, which makes the dragged control itself the source of the
    // drag.
    void Start(TObject*, TDragObject*&) { Events.push_back("start"); }
    void StartDock(TObject*, TDragObject*&) { Events.push_back("start dock"); }
    // The state serves as an index, so the texts must stand in the order of TDragState: enter,
    // leave, move.
    void Over(TObject* sender, TObject*, int, int, TDragState state, bool& accept) {
        static const char* const states[] = {"enter", "leave", "move"};
        const std::string e = "over " + Name(sender) + " " + states[static_cast<int>(state)];
        // Repeats in a row are dropped, because the number of moves that arrive depends on timing.
        // Three moves over one pad leave a single "over ... move".
        if (Events.empty() || Events.back() != e) Events.push_back(e);
        accept = Accept;
    }
    void Drop(TObject* sender, TObject* source, int, int) {
        Events.push_back("drop " + Name(sender));
        DroppedSource = source;
    }
    void End(TObject*, TObject* target, int, int) { Events.push_back("end " + Name(target)); }
    void EndDock(TObject*, TObject* target, int, int) { Events.push_back("end dock " + Name(target)); }
};

// Refuses every size, or lets a size through with its width rounded down to tens.
struct ResizeRule : TObject {
    bool Refuse = false;
    int Asked = 0;
    void CanResize(TObject*, int& width, int&, bool& resize) {
        // Counted before the decision, so refused sizes count as asked too.
        ++Asked;
        if (Refuse) resize = false;
        else width -= width % 10;
    }
};

class ControlTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = MakeForm<TSampleForm>();
        pad = form->Find<TTestPad>("FirstPad");
        ShowAndSettle(form.get());
    }

    // Owns the pad and the other controls that the tests look up by name.
    std::unique_ptr<TSampleForm> form;
    TTestPad* pad = nullptr;
};

TEST_F(ControlTest, APressedControlKeepsTheMouseUntilTheButtonComesUp) {
    MouseLog log;
    log.Watched = pad;
    pad->OnMouseMove.Bind<&MouseLog::Move>(&log);
    pad->OnMouseUp.Bind<&MouseLog::MouseUp>(&log);
    MouseLog panelLog;
    panelLog.Watched = form->Find<TControl>("ClientPanel");
    panelLog.Watched->OnMouseUp.Bind<&MouseLog::MouseUp>(&panelLog);
    // Points count from the pad's own corner. The pad is 60 x 24, so (185, 65) lies well outside
    // it and only the capture can bring the moves and the release there.
    testkit::Drag(pad, {5, 5}, {185, 65});
    ASSERT_FALSE(log.Moves.empty());
    EXPECT_EQ(log.Moves.back(), (TPoint{185, 65})) << "moves far outside the pad still reached it";
    // The capture is read during the move, since it is gone again by the time the drag returns.
    EXPECT_TRUE(log.CapturedWhileMoving.back());
    EXPECT_EQ(log.Up, (TPoint{185, 65}));
    EXPECT_EQ(panelLog.Up, (TPoint{-1, -1})) << "the panel under the pointer did not get the release";
    EXPECT_FALSE(pad->MouseCapture());
    EXPECT_EQ(form->PadClicks, 0) << "released outside: no click";
}

TEST_F(ControlTest, ADoubleClickIsAClickThenADoubleClickEvent) {
    struct Log : TObject {
        std::string Events;
        void Click(TObject*) { Events += "click "; }
        void DblClick(TObject*) { Events += "double "; }
    } log;
    auto* shape = form->Find<TControl>("Shape");
    // One control has its own window and the other gets its mouse through its parent; both must
    // tell the same story.
    for (TControl* control : {static_cast<TControl*>(pad), shape}) {
        log.Events.clear();
        control->OnClick.Bind<&Log::Click>(&log);
        control->OnDblClick.Bind<&Log::DblClick>(&log);
        testkit::DoubleClick(control, {5, 5});
        EXPECT_EQ(log.Events, "click double ") << control->Name();
    }
}

TEST_F(ControlTest, TheWheelGoesToTheFocusedControlAndOnToItsFormWhenNotTaken) {
    MouseLog padLog, formLog;
    pad->OnMouseWheel.Bind<&MouseLog::Wheel>(&padLog);
    form->OnMouseWheel.Bind<&MouseLog::Wheel>(&formLog);
    // The pad's handler leaves handled false, so the same turn is counted in both logs.
    testkit::Wheel(pad, {5, 5}, -WHEEL_DELTA);
    EXPECT_EQ(padLog.WheelDelta, -WHEEL_DELTA);
    EXPECT_EQ(formLog.WheelDelta, -WHEEL_DELTA) << "left unhandled, it went up to the form";
    padLog.TakeWheel = true;
    testkit::Wheel(pad, {5, 5}, 2 * WHEEL_DELTA);
    // The pad's sum is now -120 + 240 = 120, while the form's stays where the first turn left it.
    EXPECT_EQ(padLog.WheelDelta, WHEEL_DELTA);
    EXPECT_EQ(formLog.WheelDelta, -WHEEL_DELTA) << "the pad took the second turn";
}

TEST_F(ControlTest, TheWheelStepsDownAndUpByWholeNotchesWhenOnMouseWheelLeavesIt) {
    MouseLog padLog, formLog;
    pad->OnMouseWheelDown.Bind<&MouseLog::StepDown>(&padLog);
    pad->OnMouseWheelUp.Bind<&MouseLog::StepUp>(&padLog);
    // The form listens only for steps down, so the steps up that the pad leaves do not show in its
    // log.
    form->OnMouseWheelDown.Bind<&MouseLog::StepDown>(&formLog);
    struct Turn {
        int delta;
        const char* steps;
    };
    // The steps column is the whole log so far, not the gain of one turn. Half a notch makes no
    // step but is kept: 60 adds nothing to "duu", and the next 60 fills up 120 and adds one "u". A
    // turn of three notches makes three steps.
    const Turn turns[] = {{-WHEEL_DELTA, "d"}, {2 * WHEEL_DELTA, "duu"}, {WHEEL_DELTA / 2, "duu"},
                          {WHEEL_DELTA / 2, "duuu"}, {-3 * WHEEL_DELTA, "duuuddd"}};
    for (const Turn& turn : turns) {
        testkit::Wheel(pad, {5, 5}, turn.delta);
        testkit::PumpUntilIdle();
        EXPECT_EQ(padLog.Steps, turn.steps) << turn.delta;
    }
    // One step from the first turn and three from the last.
    EXPECT_EQ(formLog.Steps, "dddd") << "steps the pad left unhandled went on to the form";
    padLog.TakeWheel = true;
    testkit::Wheel(pad, {5, 5}, -WHEEL_DELTA);
    testkit::PumpUntilIdle();
    EXPECT_EQ(formLog.Steps, "dddd");
    // TakeWheel is still true, so this handler takes the whole turn before it can be split into
    // steps.
    pad->OnMouseWheel.Bind<&MouseLog::Wheel>(&padLog);
    testkit::Wheel(pad, {5, 5}, -WHEEL_DELTA);
    testkit::PumpUntilIdle();
    EXPECT_EQ(padLog.Steps, "duuuddd" "d") << "a handled OnMouseWheel makes no steps";
}

TEST_F(ControlTest, AnAutomaticDragStartsOnThePressAndDropsOnTheControlThatAcceptsIt) {
    auto* second = form->Find<TControl>("SecondPad");
    auto* third = form->Find<TControl>("ThirdPad");
    DragLog log;
    MouseLog mouse;
    mouse.Watched = pad;
    pad->SetDragMode(dmAutomatic);
    pad->OnStartDrag.Bind<&DragLog::Start>(&log);
    pad->OnEndDrag.Bind<&DragLog::End>(&log);
    pad->OnMouseUp.Bind<&MouseLog::MouseUp>(&mouse);
    for (TControl* target : {second, third}) {
        target->OnDragOver.Bind<&DragLog::Over>(&log);
        target->OnDragDrop.Bind<&DragLog::Drop>(&log);
    }
    // From the first pad down across the second to the third.
    const TPoint onThird{10, third->Top() - pad->Top() + 5};
    testkit::Drag(pad, {10, 5}, onThird);
    testkit::PumpUntilIdle();
    // Moves queued together may reach the pad as one, so the pads passed on the way may be missed.
    ASSERT_GE(log.Events.size(), 4u);
    EXPECT_EQ(log.Events.front(), "start");
    EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "over ThirdPad enter"), 1);
    EXPECT_EQ(log.Events[log.Events.size() - 2], "drop ThirdPad");
    EXPECT_EQ(log.Events.back(), "end ThirdPad");
    const auto second_in = std::find(log.Events.begin(), log.Events.end(), "over SecondPad enter");
    // If the second pad was noticed at all, it must also have been left afterwards.
    if (second_in != log.Events.end()) {
        EXPECT_NE(std::find(second_in, log.Events.end(), "over SecondPad leave"), log.Events.end());
    }
    EXPECT_EQ(log.DroppedSource, pad) << "without a drag object of its own, the control is the source";
    EXPECT_EQ(mouse.Up, (TPoint{-1, -1})) << "the drag took the button's messages";
    EXPECT_FALSE(pad->Dragging());

    log.Events.clear();
    // The third pad is still asked while the pointer is over it, but now it answers no.
    log.Accept = false;
    testkit::Drag(pad, {10, 5}, onThird);
    testkit::PumpUntilIdle();
    ASSERT_FALSE(log.Events.empty());
    EXPECT_EQ(log.Events.back(), "end none") << "a refused drop ends the drag without a target";
    EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "drop ThirdPad"), 0);

    log.Events.clear();
    // A dock drag has its own pair of events. The exact comparison below also shows that the pads'
    // OnDragOver handlers stay out of it.
    pad->SetDragKind(TDragKind::dkDock);
    pad->OnStartDock.Bind<&DragLog::StartDock>(&log);
    pad->OnEndDock.Bind<&DragLog::EndDock>(&log);
    testkit::Drag(pad, {10, 5}, onThird);
    testkit::PumpUntilIdle();
    EXPECT_EQ(log.Events, (std::vector<std::string>{"start dock", "end dock none"})) << "no dock site there";
    EXPECT_TRUE(pad->Floating()) << "dropped outside every dock site, it floats";
}

TEST_F(ControlTest, AManualDragWaitsForThePointerToMoveAndEscapeCancelsIt) {
    auto* second = form->Find<TControl>("SecondPad");
    DragLog log;
    pad->OnStartDrag.Bind<&DragLog::Start>(&log);
    pad->OnEndDrag.Bind<&DragLog::End>(&log);
    second->OnDragOver.Bind<&DragLog::Over>(&log);
    // The pointer is placed first, since a manual drag measures its distance from where the
    // pointer is when it begins.
    testkit::MoveMouse(pad, {10, 5});
    testkit::PumpUntilIdle();
    // False means not at once: the drag proper waits until the pointer has moved 8 pixels. The pad
    // counts as dragging from here on all the same.
    pad->BeginDrag(false, 8);
    EXPECT_TRUE(pad->Dragging());
    // Three pixels each way, less than 8, so no control is asked yet.
    testkit::MoveMouse(pad, {13, 8});
    testkit::PumpUntilIdle();
    EXPECT_EQ(log.Events, std::vector<std::string>{"start"}) << "within the threshold";
    testkit::MoveMouse(pad, {10, second->Top() - pad->Top() + 5});
    testkit::PumpUntilIdle();
    EXPECT_EQ(log.Events.back(), "over SecondPad enter");
    EXPECT_EQ(Screen->Cursor(), crDrag);
    // Handed straight to the dragged control, so the test does not depend on which window has the
    // keyboard.
    pad->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(log.Events.back(), "end none");
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_FALSE(pad->Dragging());
}

TEST_F(ControlTest, OnCanResizeMayRefuseOrChangeANewSize) {
    ResizeRule rule;
    pad->OnCanResize.Bind<&ResizeRule::CanResize>(&rule);
    const int width = pad->Width(), height = pad->Height();
    rule.Refuse = true;
    // Both numbers are refused together: the handler can deny the new size, not just its width.
    pad->SetBounds(pad->Left(), pad->Top(), 200, 90);
    EXPECT_EQ(pad->Width(), width);
    EXPECT_EQ(pad->Height(), height);
    MoveWindow(pad->Handle(), pad->Left(), pad->Top(), 150, 70, TRUE);
    EXPECT_EQ(pad->Width(), width) << "sizes the system sets are asked too";
    rule.Refuse = false;
    pad->Constraints()->SetMaxWidth(120);
    // The handler makes 97 into 90, which is within the maximum of 120, so the constraints leave
    // it alone.
    pad->SetBounds(pad->Left(), pad->Top(), 97, 40);
    EXPECT_EQ(pad->Width(), 90);
    EXPECT_EQ(pad->Height(), 40);
    // The handler sees 200 and passes it, being a multiple of ten already; the maximum then cuts
    // it to 120.
    pad->SetBounds(pad->Left(), pad->Top(), 200, 40);
    EXPECT_EQ(pad->Width(), 120) << "the constraints hold after the handler";
    const int asked = rule.Asked;
    // Moved by one pixel with the same size, so the count of questions must not grow.
    pad->SetBounds(pad->Left() + 1, pad->Top(), pad->Width(), pad->Height());
    EXPECT_EQ(rule.Asked, asked) << "a move without a new size asks nothing";
}

TEST_F(ControlTest, ARightClickShowsThePopupMenuOfTheControlOrOfTheNearestParentWithOne) {
    TRecordingPopup padMenu, panelMenu;
    auto* shape = form->Find<TControl>("Shape");
    auto* second = form->Find<TControl>("SecondPad");
    pad->SetPopupMenu(&padMenu);
    shape->SetPopupMenu(&padMenu);
    form->Find<TControl>("ClientPanel")->SetPopupMenu(&panelMenu);

    // The point of the click is relative to the pad, whereas the menu is asked for in screen
    // points, so it is checked against the real pointer.
    testkit::Click(pad, {7, 9}, TMouseButton::mbRight);
    ASSERT_EQ(padMenu.Shown, std::vector<TControl*>{pad});
    POINT pointer;
    GetCursorPos(&pointer);
    EXPECT_EQ(padMenu.At, (TPoint{pointer.x, pointer.y})) << "shown at the pointer, in screen points";
    testkit::Click(shape, {4, 4}, TMouseButton::mbRight);
    EXPECT_EQ(padMenu.Shown, (std::vector<TControl*>{pad, shape})) << "a graphic control's own menu";
    testkit::Click(second, {4, 4}, TMouseButton::mbRight);
    // The second pad has no menu, so the search goes up to the panel. The menu is told the control
    // it belongs to, not the one that was clicked.
    EXPECT_EQ(panelMenu.Shown, std::vector<TControl*>{form->Find<TControl>("ClientPanel")});

    MouseLog log;
    pad->OnContextPopup.Bind<&MouseLog::ContextPopup>(&log);
    // The handler runs before the search for a menu, so neither the pad's menu nor the panel's is
    // asked again.
    testkit::Click(pad, {7, 9}, TMouseButton::mbRight);
    EXPECT_EQ(padMenu.Shown.size(), 2u) << "OnContextPopup handled it";
    EXPECT_EQ(panelMenu.Shown.size(), 1u);
    // The menus are locals and end before the form does, so the controls let go of them here.
    pad->SetPopupMenu(nullptr);
    shape->SetPopupMenu(nullptr);
    form->Find<TControl>("ClientPanel")->SetPopupMenu(nullptr);

    auto* freed = new TRecordingPopup;
    second->SetPopupMenu(freed);
    delete freed;
    EXPECT_EQ(second->PopupMenu(), nullptr) << "a freed menu is forgotten";
    // Neither the pad nor the panel has a menu any more, so this click has to pass quietly and
    // must not reach the freed one.
    testkit::Click(second, {4, 4}, TMouseButton::mbRight);
}

TEST_F(ControlTest, TheScreenCursorOverridesTheCursorOfTheControlUnderThePointer) {
    pad->SetCursor(crIBeam);
    testkit::MoveMouse(pad, {5, 5});
    // Windows asks for a cursor when the mouse moves, so each check follows a move to a new point.
    testkit::MoveMouse(pad, {6, 6});
    EXPECT_EQ(GetCursor(), Screen->Cursors(crIBeam));
    Screen->SetCursor(crHourGlass);
    testkit::MoveMouse(pad, {7, 7});
    EXPECT_EQ(GetCursor(), Screen->Cursors(crHourGlass));
    // crDefault at the screen means no override, and the pad's own cursor counts again.
    Screen->SetCursor(crDefault);
    testkit::MoveMouse(pad, {8, 8});
    EXPECT_EQ(GetCursor(), Screen->Cursors(crIBeam));
    testkit::MoveMouse(form->Find<TControl>("Shape"), {5, 5});
    EXPECT_EQ(GetCursor(), Screen->Cursors(crDefault)) << "over a control without a cursor of its own";
}

TEST_F(ControlTest, ImeModeIsAppliedWhenTheControlHasTheFocus) {
    auto* second = form->Find<TTestPad>("SecondPad");
    second->SetImeMode(TImeMode::imDisable);
    // Every window starts with an input context, so one that is still there shows that the mode
    // has only been stored.
    EXPECT_NE(ImmGetContext(second->Handle()), nullptr) << "not applied before the control has the focus";
    // Tab takes the focus from the first pad to the second, and that is when the stored mode is
    // applied.
    testkit::PressKey(VK_TAB);
    ASSERT_TRUE(second->Focused());
    EXPECT_EQ(ImmGetContext(second->Handle()), nullptr) << "input method disabled";

    struct Case {
        TImeMode Mode;
        bool Open;
        // ~0u marks the cases whose conversion mode is not checked, as they only open or close the
        // input method.
        DWORD Conversion;
    };
    for (Case c : {Case{TImeMode::imOpen, true, ~0u}, Case{TImeMode::imClose, false, ~0u},
                   Case{TImeMode::imKata, true, IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE},
                   Case{TImeMode::imSAlpha, true, IME_CMODE_ALPHANUMERIC}}) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        // The pad has the focus now, so a new mode works at once. The first round must also give
        // back the context that imDisable took away.
        second->SetImeMode(c.Mode);
        HIMC context = ImmGetContext(second->Handle());
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(ImmGetOpenStatus(context) != FALSE, c.Open);
        DWORD conversion = 0, sentence = 0;
        ImmGetConversionStatus(context, &conversion, &sentence);
        if (c.Conversion != ~0u) {
            EXPECT_EQ(conversion, c.Conversion);
        }
        ImmReleaseContext(second->Handle(), context);
    }
}

TEST_F(ControlTest, ConstraintsHoldForSizesSetByTheSystemToo) {
    form->Constraints()->SetMaxWidth(420);
    form->Constraints()->SetMinHeight(150);
    // Goes past the framework's own SetBounds, with a width above the maximum and a height below
    // the minimum: 700 x 90 has to become 420 x 150.
    SetWindowPos(form->Handle(), nullptr, 0, 0, 700, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Width(), 420);
    EXPECT_EQ(form->Height(), 150);
    RECT r;
    GetWindowRect(form->Handle(), &r);
    // The real window is measured as well, since the form's numbers alone could be right while the
    // frame is not.
    EXPECT_EQ(r.right - r.left, 420);
    MINMAXINFO info{};
    // The system sends this message to learn the limits for sizing by hand, so the constraints
    // must show in its answer.
    SendMessageA(form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMaxTrackSize.x, 420) << "the user cannot drag the frame wider";
    EXPECT_EQ(info.ptMinTrackSize.y, 150);
    form->SetBounds(form->Left(), form->Top(), 1000, 1000);
    // No maximum height was set, so only the width has a known limit to check.
    EXPECT_EQ(form->Width(), 420);

    pad->Constraints()->SetMinWidth(50);
    // A child window is held to its minimum in the same way: the 10 asked for becomes 50.
    MoveWindow(pad->Handle(), 0, 0, 10, 10, TRUE);
    EXPECT_EQ(pad->Width(), 50);
}

TEST_F(ControlTest, AnchorsKeepTheDistancesToTheParentsEdgesTheyName) {
    auto* panel = form->Find<TWinControl>("ClientPanel");  // 280 x 160 as designed
    struct Case {
        TAnchors Anchors;
        TRect Grown;  // after the panel grew by 100 x 50
    };
    // The pad starts at (100, 40) with 60 x 30, which leaves 120 to the right edge and 90 to the
    // bottom of the 280 x 160 panel. In the 380 x 210 panel, right and bottom anchors alone move
    // it to 380 - 120 - 60 = 200 and 210 - 90 - 30 = 90. Anchors on both opposite sides stretch it
    // instead: from 100 to 260 is a width of 160.
    const Case cases[] = {
        {{TAnchorKind::akLeft, TAnchorKind::akTop}, {100, 40, 160, 70}},
        {{TAnchorKind::akLeft, TAnchorKind::akRight}, {100, 40, 260, 70}},
        {{TAnchorKind::akTop, TAnchorKind::akBottom}, {100, 40, 160, 120}},
        {{TAnchorKind::akRight, TAnchorKind::akBottom}, {200, 90, 260, 120}},
        {{TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight, TAnchorKind::akBottom}, {100, 40, 260, 120}},
    };
    for (const Case& c : cases) {
        // Back to the designed size first, as the round before left the form enlarged.
        form->SetClientWidth(360);
        form->SetClientHeight(240);
        TTestPad anchored(form.get());
        anchored.SetBounds(100, 40, 60, 30);
        anchored.SetAnchors(c.Anchors);
        // The pad joins the panel while the panel still has its designed size, so the distances to
        // be kept are those of the small panel.
        anchored.SetParent(panel);
        form->SetClientWidth(460);
        form->SetClientHeight(290);
        testkit::PumpUntilIdle();
        // The expected rectangles hold only for this width, so the test stops here if the panel
        // did not grow as planned.
        ASSERT_EQ(panel->Width(), 380);
        EXPECT_EQ(anchored.BoundsRect(), c.Grown);
        anchored.SetParent(nullptr);
    }
}

TEST_F(ControlTest, RecreatingAWindowRemakesItsChildrenWithTheirTextsInPlace) {
    auto* panel = form->Find<TWinControl>("ClientPanel");
    pad->SetText("\x83\x81\x83\x82");  // メモ
    // The old handles are kept to show that both windows were really destroyed, not merely hidden
    // and shown again.
    const HWND oldForm = form->Handle();
    const HWND oldPad = pad->Handle();
    form->RecreateWnd();
    testkit::PumpUntilIdle();
    EXPECT_FALSE(IsWindow(oldForm));
    EXPECT_FALSE(IsWindow(oldPad));
    ASSERT_TRUE(pad->HandleAllocated());
    EXPECT_EQ(GetParent(pad->Handle()), panel->Handle());
    EXPECT_TRUE(IsWindowVisible(pad->Handle()));
    // The text lived in the old window, so it must have been carried over to the new one, byte for
    // byte.
    EXPECT_EQ(testkit::WindowText(pad->Handle()), "\x83\x81\x83\x82");
    EXPECT_EQ(pad->BoundsRect(), (TRect{10, 10, 70, 34}));
    // The way back from a handle to its control has to know the new window too.
    EXPECT_EQ(FindControl(pad->Handle()), pad);
}

// The reading order flows from a parent to the children that follow it, and into the extended
// styles of their windows, which keep their handles.
TEST_F(ControlTest, AReadingOrderReachesTheChildrenThatFollowTheirParentAndTheStylesOfTheirWindows) {
    auto* panel = form->Find<TWinControl>("ClientPanel");
    auto* second = form->Find<TTestPad>("SecondPad");
    const HWND padWindow = pad->Handle();
    auto styles = [](TWinControl* control) {
        // Masks out the styles that have nothing to do with reading order, so that the results can
        // be compared as whole numbers.
        constexpr LONG_PTR bidi = WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR | WS_EX_RIGHT;
        return GetWindowLongPtrA(control->Handle(), GWL_EXSTYLE) & bidi;
    };
    EXPECT_EQ(GetPropText(pad, "BiDiMode"), "bdLeftToRight");
    EXPECT_TRUE(pad->ParentBiDiMode());
    // Assigning a mode ends the following even when the value does not change, so the second pad's
    // styles must stay 0 throughout the loop.
    second->SetBiDiMode(bdLeftToRight);  // its own from now on, though the same
    EXPECT_FALSE(second->ParentBiDiMode());

    struct Case {
        const char* Mode;
        LONG_PTR Styles;
    } const cases[] = {
        {"bdRightToLeft", WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR | WS_EX_RIGHT},
        {"bdRightToLeftNoAlign", WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR},
        {"bdRightToLeftReadingOnly", WS_EX_RTLREADING},
        {"bdLeftToRight", 0},
    };
    for (const Case& c : cases) {
        // Set by its name as text, the way a property editor or a stream would, and read back from
        // the pad that follows the panel.
        SetPropText(panel, "BiDiMode", c.Mode);
        EXPECT_EQ(GetPropText(pad, "BiDiMode"), c.Mode);
        EXPECT_EQ(styles(panel), c.Styles) << c.Mode;
        EXPECT_EQ(styles(pad), c.Styles) << c.Mode;
        EXPECT_EQ(styles(second), 0) << c.Mode;
    }
    // The same handle after four changes: the styles were altered on the living window, without
    // making a new one.
    EXPECT_EQ(pad->Handle(), padWindow);
    EXPECT_FALSE(panel->ParentBiDiMode());
    EXPECT_TRUE(pad->ParentBiDiMode());
    EXPECT_TRUE(GetPropInfo(panel, "BiDiMode")->IsStored(panel));
    // A followed mode is not stored, since it would turn into the pad's own when loaded and cut it
    // off from its parent.
    EXPECT_FALSE(GetPropInfo(pad, "BiDiMode")->IsStored(pad));

    // Following again takes the parent's order; windows made anew are made with its styles.
    panel->SetBiDiMode(bdRightToLeft);
    second->SetParentBiDiMode(true);
    EXPECT_EQ(second->BiDiMode(), bdRightToLeft);
    EXPECT_EQ(styles(second), WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR | WS_EX_RIGHT);
    form->RecreateWnd();
    testkit::PumpUntilIdle();
    EXPECT_EQ(styles(pad), WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR | WS_EX_RIGHT);
    // The order flows only downwards: the panel's mode leaves the form above it alone.
    EXPECT_EQ(styles(form.get()), 0);
}

// A form that takes files dropped on it through its own message handler, as a program's main
// window does.
class TDropForm : public TForm {
public:
    explicit TDropForm(TComponent* owner) : TForm(owner) {}
    std::vector<std::string> Dropped;
    TPoint DropPoint;

protected:
    void Dispatch(TMessage& message) override {
        static constexpr TMessageEntry<TDropForm> table[] = {{WM_DROPFILES, &TDropForm::WMDropFiles}};
        // Messages that the table does not list go on to TForm, which the form needs for the rest
        // of its work.
        if (!DispatchTo(this, table, message)) TForm::Dispatch(message);
    }

private:
    void WMDropFiles(TMessage& message) {
        auto drop = reinterpret_cast<HDROP>(message.WParam);
        // The index 0xFFFFFFFF asks for the number of files instead of a name.
        const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            char name[MAX_PATH] = {};
            DragQueryFileA(drop, i, name, MAX_PATH);
            Dropped.push_back(name);
        }
        POINT p{};
        // The point must be read before DragFinish, which frees the memory that the drop handle
        // stands for.
        DragQueryPoint(drop, &p);
        DropPoint = {p.x, p.y};
        DragFinish(drop);
    }
};

TEST_F(ControlTest, FilesDroppedOnAFormReachItsMessageHandlerAndTheRegistrationOutlivesItsWindow) {
    auto dropForm = MakeForm<TDropForm>();
    dropForm->SetAcceptsDroppedFiles(true);
    ShowAndSettle(dropForm.get());
    EXPECT_TRUE(GetWindowLongPtrA(dropForm->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    // The new window knows nothing of what the old one was registered for, so the form has to
    // repeat the registration from its own setting.
    dropForm->RecreateWnd();
    EXPECT_TRUE(GetWindowLongPtrA(dropForm->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) << "registered again";
    // The second name ends in a character whose last byte is 0x5c, the code of the backslash. Code
    // that searches the path byte by byte would split the name there.
    const std::vector<std::string> files{"C:\\notes\\a.txt",
                                         "C:\\\x83\x81\x83\x82\\\x95\x5c.txt"};  // C:\メモ\表.txt
    testkit::DropFiles(dropForm->Handle(), files, {12, 34});
    EXPECT_EQ(dropForm->Dropped, files);
    EXPECT_EQ(dropForm->DropPoint, (TPoint{12, 34}));
    dropForm->SetAcceptsDroppedFiles(false);
    EXPECT_FALSE(GetWindowLongPtrA(dropForm->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

    // A control that accepts files but has no handler for them still gives the drop back.
    pad->SetAcceptsDroppedFiles(true);
    const HGLOBAL unhandled = testkit::DropFiles(pad->Handle(), files);
    // GlobalSize answers 0 for a handle that is no longer valid.
    EXPECT_EQ(GlobalSize(unhandled), 0u) << "the drop's memory was freed";
}

}  // namespace
