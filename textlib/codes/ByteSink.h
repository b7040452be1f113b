#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "textlib/codes/JisPairs.h"

namespace codes {

// Builds a converter's output. The converters write a byte or two per input byte, so the
// buffer is sized up front and grown only when a step asks for more room than is left; the
// writes themselves are plain stores.
class ByteSink {
public:
    explicit ByteSink(size_t capacity) : FOut(capacity, '\0'), FNext(FOut.data()), FEnd(FNext + FOut.size()) {}

    // Makes room for `count` more bytes; call before each step that writes.
    void Reserve(size_t count) {
        if (static_cast<size_t>(FEnd - FNext) >= count) return;
        const size_t used = static_cast<size_t>(FNext - FOut.data());
        FOut.resize(std::max(FOut.size() * 2, used + count));
        FNext = FOut.data() + used;
        FEnd = FOut.data() + FOut.size();
    }

    void Put(unsigned char c) { *FNext++ = static_cast<char>(c); }

    void Put(BytePair pair) {
        Put(pair.First);
        Put(pair.Second);
    }

    void Append(std::string_view bytes) {
        Reserve(bytes.size());
        std::memcpy(FNext, bytes.data(), bytes.size());
        FNext += bytes.size();
    }

    std::string Finish() {
        FOut.resize(static_cast<size_t>(FNext - FOut.data()));
        return std::move(FOut);
    }

private:
    std::string FOut;
    char* FNext;
    char* FEnd;
};

}  // namespace codes
