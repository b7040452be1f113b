#include "framework/ui/AviHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
std::uint32_t Word32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Looks through the chunks between `begin` and `end` for the main header, descending into
// lists; answers its offset, or 0.
std::size_t FindMainHeader(std::string_view clip, std::size_t begin, std::size_t end) {
    std::size_t at = begin;
    while (at + 8 <= end) {
        const std::string_view id = clip.substr(at, 4);
        const std::uint32_t size = Word32(clip, at + 4);
        if (size > end - at - 8) return 0;
        if (id == "avih") return size >= 40 ? at + 8 : 0;
        if (id == "LIST" && size >= 4)
            if (const std::size_t found = FindMainHeader(clip, at + 12, at + 8 + size)) return found;
        at += 8 + size + (size & 1);
    }
    return 0;
}
}  // namespace

// The main header: microseconds per frame, bytes per second, padding, flags, total frames,
// initial frames, streams, buffer size, width, height.
bool ReadAviFrames(std::string_view clip, TAviFrames& frames) {
    if (clip.size() < 12 || clip.substr(0, 4) != "RIFF" || clip.substr(8, 4) != "AVI ") return false;
    const std::size_t end = std::min<std::size_t>(clip.size(), std::size_t{8} + Word32(clip, 4));
    const std::size_t header = FindMainHeader(clip, 12, end);
    if (!header) return false;
    frames = {static_cast<int>(Word32(clip, header + 16)), static_cast<int>(Word32(clip, header + 32)),
              static_cast<int>(Word32(clip, header + 36))};
    return true;
}
