/*
 * Keeps one process-wide lock that is created on first use: each begin and end call goes through
 * EngineLock(), which makes the lock again if FinishEngineLock has dropped it.
 */
#include "script/engine/EngineLock.h"

#include <memory>

#include "framework/core/ReadWriteSync.h"

namespace {

std::unique_ptr<TMultiReadExclusiveWriteSynchronizer> lock;

}  // namespace

void InitEngineLock() {
    if (!lock) lock = std::make_unique<TMultiReadExclusiveWriteSynchronizer>();
}

void FinishEngineLock() { lock.reset(); }

TMultiReadExclusiveWriteSynchronizer& EngineLock() {
    InitEngineLock();
    return *lock;
}

void _BeginRead() { EngineLock().BeginRead(); }
void _EndRead() { EngineLock().EndRead(); }
void _BeginWrite() { EngineLock().BeginWrite(); }
void _EndWrite() { EngineLock().EndWrite(); }
