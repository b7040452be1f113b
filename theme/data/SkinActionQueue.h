#pragma once
#include <vector>

class TSkinData;

// The actions a theme component asks its manager for.
enum TSkinAction { saNone = 0, saSkinAll = 1, saUnskinAll = 2, saThemeChanged = 3, saSweep = 6, saReskinWindow = 7 };

// Components ask for their action after this many milliseconds; sub-managers of library modules
// get theirs a little later.
inline constexpr unsigned ComponentActionDelay = 250;
inline constexpr unsigned SubManagerActionDelay = 300;

// The manager's pending action and the switches that decide whether one can run. One action is
// pending at a time: a request replaces the previous one. Before the manager has run (`State` 0)
// a request only switches theming on or off.
class TSkinActionQueue {
public:
    explicit TSkinActionQueue(bool isSubManager) : FIsSubManager(isSubManager) {}
    virtual ~TSkinActionQueue() = default;
    TSkinActionQueue(const TSkinActionQueue&) = delete;
    TSkinActionQueue& operator=(const TSkinActionQueue&) = delete;

    void SetAction(int action, unsigned interval);
    // What the timer does first when it fires.
    void StopTimer();

    bool IsSubManager() const { return FIsSubManager; }
    unsigned Interval() const { return FInterval; }
    bool TimerEnabled() const { return FTimerEnabled; }

    int State = 0;  // 0 before anything ran, 1 and up running, 4 while being destroyed
    bool Enabled = false;
    int Action = saNone;
    TSkinData* ActionSkinData = nullptr;
    // The sub-managers of library modules (a main manager's only); the manager keeps it current.
    std::vector<TSkinActionQueue*> SubManagers;

protected:
    // The platform's timer follows Interval() and TimerEnabled().
    virtual void TimerChanged() {}

private:
    void PassToSubManagers(int action);
    void SetTimer(unsigned interval, bool enabled);

    bool FIsSubManager;
    unsigned FInterval = 100;
    bool FTimerEnabled = false;
};
