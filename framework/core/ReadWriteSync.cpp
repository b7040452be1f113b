/*
 * Lets many threads read or one thread write, with one mutex over a count of read sections per
 * thread and a nesting depth for the writer. The mutex is held only while these are checked and
 * updated, not for the length of a section. A blocked thread sleeps on FChanged until the last
 * reader or the writer has left.
 */
#include "framework/core/ReadWriteSync.h"

#include "framework/base/Exception.h"

const TClassInfo& TMultiReadExclusiveWriteSynchronizer::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TMultiReadExclusiveWriteSynchronizer>("TMultiReadExclusiveWriteSynchronizer", &TObject::StaticClass());
    return info;
}

void TMultiReadExclusiveWriteSynchronizer::BeginRead() {
    std::unique_lock guard(FLock);
    if (IsWriter()) {
        ++FWriteDepth;
        return;
    }
    // A thread that already reads does not wait here: no writer can enter while FReaders has an
    // entry, so its nested read only raises the count.
    FChanged.wait(guard, [this] { return FWriteDepth == 0; });
    ++FReaders[std::this_thread::get_id()];
}

void TMultiReadExclusiveWriteSynchronizer::EndRead() {
    std::lock_guard guard(FLock);
    if (IsWriter()) {
        --FWriteDepth;
        return;
    }
    const auto reader = FReaders.find(std::this_thread::get_id());
    if (reader == FReaders.end()) throw Exception("EndRead without BeginRead");
    if (--reader->second == 0) FReaders.erase(reader);
    if (FReaders.empty()) FChanged.notify_all();
}

void TMultiReadExclusiveWriteSynchronizer::BeginWrite() {
    std::unique_lock guard(FLock);
    if (IsWriter()) {
        ++FWriteDepth;
        return;
    }
    if (FReaders.count(std::this_thread::get_id())) throw Exception("BeginWrite inside a read section");
    FChanged.wait(guard, [this] { return FWriteDepth == 0 && FReaders.empty(); });
    FWriter = std::this_thread::get_id();
    FWriteDepth = 1;
}

void TMultiReadExclusiveWriteSynchronizer::EndWrite() {
    std::lock_guard guard(FLock);
    if (!IsWriter()) throw Exception("EndWrite without BeginWrite");
    if (--FWriteDepth == 0) {
        FWriter = std::thread::id();
        FChanged.notify_all();
    }
}
