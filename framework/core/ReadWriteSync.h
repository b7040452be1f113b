#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>

// Many readers or one writer. The thread that holds the write side may take it again and may take
// the read side (a host call made under the write side can re-enter code that reads); each Begin
// is paired with its End. A reader that asks for the write side is not supported.
class TMultiReadExclusiveWriteSynchronizer {
public:
    void BeginRead();
    void EndRead();
    void BeginWrite();
    void EndWrite();

private:
    bool IsWriter() const { return FWriteDepth > 0 && FWriter == std::this_thread::get_id(); }

    std::mutex FLock;
    std::condition_variable FChanged;
    int FReaders = 0;
    int FWriteDepth = 0;        // write and nested read sections of the writer thread
    std::thread::id FWriter;
};
