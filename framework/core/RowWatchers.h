#pragma once
#include <vector>

// Something that keeps an address inside memory another object owns (a bitmap's pixel rows) and
// must stop using it once that memory moves or goes.
class TRowWatcher {
public:
    // The memory is no longer there; the watcher is already off the list that told it.
    virtual void RowsMoved() = 0;

protected:
    ~TRowWatcher() = default;
};

// The watchers of one owner's memory. Every watcher is told once, at the first move after it
// came; ending the list counts as a move.
class TRowWatchers {
public:
    TRowWatchers() = default;
    ~TRowWatchers() { Moved(); }
    TRowWatchers(const TRowWatchers&) = delete;
    TRowWatchers& operator=(const TRowWatchers&) = delete;

    void Add(TRowWatcher* watcher);
    void Remove(TRowWatcher* watcher);
    void Moved();
    int Count() const { return static_cast<int>(FWatchers.size()); }

private:
    std::vector<TRowWatcher*> FWatchers;
};
