// The theme manager's one pending action: requests before it runs, while it runs, and those it
// hands to the managers of library modules.
#include <gtest/gtest.h>

#include "theme/data/SkinActionQueue.h"

namespace {

struct RecordingQueue : TSkinActionQueue {
    using TSkinActionQueue::TSkinActionQueue;
    int Changes = 0;
    void TimerChanged() override { ++Changes; }
};

TSkinData* Component(int& anchor) { return reinterpret_cast<TSkinData*>(&anchor); }

TEST(SkinActionQueue, BeforeTheManagerRunsRequestsOnlySwitchThemingAndStartNoTimer) {
    struct Case {
        int Action;
        bool EnabledBefore, EnabledAfter;
    } cases[] = {
        {saSkinAll, false, true},        {saUnskinAll, true, false}, {saThemeChanged, false, false},
        {saThemeChanged, true, true},    {saSweep, true, true},      {saReskinWindow, false, false},
    };
    for (const Case& c : cases) {
        RecordingQueue queue(false);
        queue.Enabled = c.EnabledBefore;
        queue.SetAction(c.Action, ComponentActionDelay);
        EXPECT_EQ(queue.Enabled, c.EnabledAfter) << c.Action;
        EXPECT_FALSE(queue.TimerEnabled()) << c.Action;
        EXPECT_EQ(queue.Interval(), ComponentActionDelay);
    }
}

TEST(SkinActionQueue, WhileRunningARequestReplacesThePendingOne) {
    RecordingQueue queue(false);
    queue.State = 1;
    queue.SetAction(saSkinAll, ComponentActionDelay);
    EXPECT_TRUE(queue.TimerEnabled());
    EXPECT_FALSE(queue.Enabled);  // switched on when the action runs
    queue.SetAction(saThemeChanged, 120);
    EXPECT_EQ(queue.Action, saThemeChanged);
    EXPECT_EQ(queue.Interval(), 120u);
    EXPECT_TRUE(queue.TimerEnabled());
    queue.StopTimer();
    EXPECT_FALSE(queue.TimerEnabled());
    EXPECT_EQ(queue.Changes, 3);
    queue.State = 2;  // counted up by further components: still running
    queue.SetAction(saUnskinAll, ComponentActionDelay);
    EXPECT_TRUE(queue.TimerEnabled());
}

TEST(SkinActionQueue, AMainManagerHandsSwitchingToItsSubManagers) {
    int a = 0, b = 0;
    RecordingQueue main(false), sub(true), idle(true);
    main.State = 1;
    sub.State = 1;
    main.SubManagers = {&sub, &idle};
    main.ActionSkinData = Component(a);

    main.SetAction(saSkinAll, ComponentActionDelay);
    for (RecordingQueue* s : {&sub, &idle}) {
        EXPECT_EQ(s->ActionSkinData, Component(a));
        EXPECT_TRUE(s->Enabled);
        EXPECT_EQ(s->Action, saSkinAll);
        EXPECT_EQ(s->Interval(), SubManagerActionDelay);
    }
    EXPECT_TRUE(sub.TimerEnabled());
    EXPECT_FALSE(idle.TimerEnabled());  // a sub-manager that never ran only switches on

    main.ActionSkinData = Component(b);
    sub.StopTimer();
    main.SetAction(saUnskinAll, ComponentActionDelay);
    EXPECT_FALSE(sub.Enabled);
    EXPECT_EQ(sub.ActionSkinData, Component(b));
    EXPECT_FALSE(sub.TimerEnabled());
    EXPECT_EQ(sub.Action, saSkinAll);  // only the switch is handed on

    main.SetAction(saThemeChanged, ComponentActionDelay);
    EXPECT_EQ(sub.Action, saSkinAll);

    RecordingQueue dormant(false);  // a main manager before it runs hands nothing on
    dormant.SubManagers = {&idle};
    idle.Enabled = true;
    dormant.SetAction(saUnskinAll, ComponentActionDelay);
    EXPECT_TRUE(idle.Enabled);

    sub.SubManagers = {&idle};  // a sub-manager hands nothing on
    sub.SetAction(saUnskinAll, ComponentActionDelay);
    EXPECT_TRUE(idle.Enabled);
}

}  // namespace
