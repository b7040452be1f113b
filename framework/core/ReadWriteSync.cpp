#include "framework/core/ReadWriteSync.h"

void TMultiReadExclusiveWriteSynchronizer::BeginRead() {
    std::unique_lock guard(FLock);
    if (IsWriter()) {
        ++FWriteDepth;
        return;
    }
    FChanged.wait(guard, [this] { return FWriteDepth == 0; });
    ++FReaders;
}

void TMultiReadExclusiveWriteSynchronizer::EndRead() {
    std::lock_guard guard(FLock);
    if (IsWriter()) {
        --FWriteDepth;
        return;
    }
    if (--FReaders == 0) FChanged.notify_all();
}

void TMultiReadExclusiveWriteSynchronizer::BeginWrite() {
    std::unique_lock guard(FLock);
    if (IsWriter()) {
        ++FWriteDepth;
        return;
    }
    FChanged.wait(guard, [this] { return FWriteDepth == 0 && FReaders == 0; });
    FWriter = std::this_thread::get_id();
    FWriteDepth = 1;
}

void TMultiReadExclusiveWriteSynchronizer::EndWrite() {
    std::lock_guard guard(FLock);
    if (--FWriteDepth == 0) {
        FWriter = std::thread::id();
        FChanged.notify_all();
    }
}
