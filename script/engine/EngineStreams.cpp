/*
 * Turns integers, strings and variants into bytes and back. The variant routines build on the
 * string ones, and those on the integer ones, so each reader must consume exactly what its writer
 * produced, in the same order. Readers check form bytes and type codes before they use what
 * follows.
 */
#include "script/engine/EngineStreams.h"

#include <algorithm>
#include <cstring>

#include "framework/core/FilerErrors.h"
#include "framework/core/Stream.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptValue.h"

namespace {

constexpr std::uint8_t kShortString = 6;
constexpr std::uint8_t kLongString = 12;

}  // namespace

void SaveInteger(std::int32_t n, TStream& stream) {
    const std::uint32_t u = static_cast<std::uint32_t>(n);
    const std::uint8_t bytes[4] = {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
    stream.WriteBuffer(bytes, 4);
}

std::int32_t LoadInteger(TStream& stream) {
    std::uint8_t bytes[4];
    stream.ReadBuffer(bytes, 4);
    // The top byte is widened to unsigned first, since shifting a byte of 128 or more by 24 would
    // not fit a signed int; the bytes FF FF FF FF give -1.
    return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t(bytes[3]) << 24);
}

void SaveString(const std::string& s, TStream& stream) {
    // A size of 255 still fits the one-byte length; 256 is written as 12, then 0, 1, 0, 0.
    if (s.size() <= 255) {
        const std::uint8_t head[2] = {kShortString, static_cast<std::uint8_t>(s.size())};
        stream.WriteBuffer(head, 2);
    } else {
        stream.WriteBuffer(&kLongString, 1);
        SaveInteger(static_cast<std::int32_t>(s.size()), stream);
    }
    stream.WriteBuffer(s.data(), static_cast<std::int64_t>(s.size()));
}

std::string LoadString(TStream& stream) {
    std::uint8_t form = 0;
    stream.ReadBuffer(&form, 1);
    std::int64_t length = 0;
    if (form == kShortString) {
        std::uint8_t shortLength = 0;
        stream.ReadBuffer(&shortLength, 1);
        length = shortLength;
    } else if (form == kLongString) {
        // Going through unsigned keeps a length with its top bit set positive.
        length = static_cast<std::uint32_t>(LoadInteger(stream));
    } else {
        throw EReadError("Invalid string form in stream");
    }
    // Read in steps, so a damaged length does not reserve memory the stream cannot fill.
    std::string s;
    while (static_cast<std::int64_t>(s.size()) < length) {
        // A length of 150000 is read as 65536, 65536 and 18928 bytes.
        const std::size_t step = static_cast<std::size_t>(std::min<std::int64_t>(length - s.size(), 65536));
        const std::size_t at = s.size();
        s.resize(at + step);
        stream.ReadBuffer(s.data() + at, static_cast<std::int64_t>(step));
    }
    return s;
}

void SaveVariant(const Variant& v, TStream& stream) {
    SaveInteger(v.VType, stream);
    if (v.VType == varString) {
        SaveString(v.Text(), stream);
        return;
    }
    stream.WriteBuffer(&v, sizeof(Variant));
}

void LoadVariant(TStream& stream, Variant& v) {
    const std::int32_t type = LoadInteger(stream);
    if (type == varString) {
        v = Variant(LoadString(stream));
        return;
    }
    unsigned char bytes[sizeof(Variant)];
    stream.ReadBuffer(bytes, sizeof bytes);
    // The raw image begins with its own type code, which must agree with the integer before it.
    // Comparing against the full integer also rejects a code that the cast to TVarType would cut
    // down to an acceptable one.
    TVarType inside = 0;
    std::memcpy(&inside, bytes, sizeof inside);
    if (type < 0 || !OwnsNothing(static_cast<TVarType>(type)) || inside != type)
        throw TZOVOrovuzFailure("Corrupt compiled module");
    // Whatever v owned has to be released before the raw copy overwrites it.
    v.Clear();
    std::memcpy(static_cast<void*>(&v), bytes, sizeof bytes);
}
