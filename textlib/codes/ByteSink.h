#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/platform/StagedOutput.h"
#include "textlib/codes/JisPairs.h"

namespace codes {

// Builds a converter's output: room for the most the conversion can write (`mostBytes`) is
// reserved once and the bytes are written once, through a small block that stays in cache.
class ByteSink {
public:
    explicit ByteSink(size_t mostBytes) : FOut(mostBytes) {}

    // Makes room for `count` more bytes; call before each step that writes.
    void Reserve(size_t count) { FOut.Room(count); }

    void Put(unsigned char c) { FOut.Put(static_cast<char>(c)); }

    void Put(BytePair pair) {
        Put(pair.First);
        Put(pair.Second);
    }

    void Append(std::string_view bytes) { FOut.Append(bytes); }

    // For a loop that writes through a pointer: room for `count` bytes, then Commit.
    char* Room(size_t count) { return FOut.Room(count); }
    void Commit(char* next) { FOut.Commit(next); }

    std::string Finish() { return FOut.Finish(); }

private:
    platform::StagedOutput<char> FOut;
};

}  // namespace codes
