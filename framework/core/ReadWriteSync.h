#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "framework/core/Object.h"

// Many readers or one writer. The thread that holds the write side may take it again and may take
// the read side (a host call made under the write side can re-enter code that reads); each Begin
// is paired with its End. A reader that asks for the write side would wait for itself forever, and
// an End without its Begin would free the lock under another thread: both raise instead.
class TMultiReadExclusiveWriteSynchronizer : public TObject {
    TESS_CLASS(TMultiReadExclusiveWriteSynchronizer)
public:
    void BeginRead();
    void EndRead();
    void BeginWrite();
    void EndWrite();

private:
    bool IsWriter() const { return FWriteDepth > 0 && FWriter == std::this_thread::get_id(); }

    std::mutex FLock;
    std::condition_variable FChanged;
    std::map<std::thread::id, int> FReaders;  // the read sections each reading thread holds
    int FWriteDepth = 0;                      // write and nested read sections of the writer thread
    std::thread::id FWriter;
};
