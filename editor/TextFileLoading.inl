#pragma once
#include <cstring>
#include <string>

#include "framework/core/Stream.h"

template <class Line>
void ScanLines(TStream& stream, Line line) {
    constexpr std::int64_t BlockSize = 8192;
    char buffer[BlockSize + 1];
    std::string pending;
    bool skipLF = false;
    for (;;) {
        const std::int64_t read = stream.Read(buffer, BlockSize);
        if (read <= 0) break;
        auto end = static_cast<std::size_t>(read);
        buffer[end] = 0;
        const std::size_t data = std::strlen(buffer);  // a zero byte ends the text
        const void* ctrlZ = std::memchr(buffer, 0x1A, data);
        const bool stop = data < end || ctrlZ;
        end = ctrlZ ? static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - buffer) : data;
        std::size_t i = skipLF && end > 0 && buffer[0] == '\n' ? 1 : 0;
        skipLF = false;
        while (i < end) {
            std::size_t j = i;
            while (j < end && buffer[j] != '\r' && buffer[j] != '\n') ++j;
            if (j == end) {
                pending.append(buffer + i, end - i);
                break;
            }
            if (pending.empty()) {
                line(std::string_view(buffer + i, j - i), true);
            } else {
                pending.append(buffer + i, j - i);
                line(std::string_view(pending), true);
                pending.clear();
            }
            if (buffer[j] == '\r') {
                if (j + 1 < end && buffer[j + 1] == '\n') ++j;
                else if (j + 1 == end && !stop) skipLF = true;
            }
            i = j + 1;
        }
        if (stop) break;
    }
    if (!pending.empty()) line(std::string_view(pending), false);
}
