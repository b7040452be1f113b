#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "script/engine/TypedAdaptor.h"
#include "script/engine/TypeTables.h"

// An untyped buffer with a byte count ("var Buffer; Count: Longint", "const Buffer; ..."). A
// routine works on the bytes of the value the script passed: a text's characters (a text read
// into is made Count long first), an integer's four bytes, a floating-point number's eight; a
// count beyond them, or a value of any other kind, fails before a byte is read or written, so no
// routine reaches memory the script does not own.

// "const Buffer": the value's bytes, read only.
struct TConstBuffer {
    void* Address;
    std::int32_t NativeType;
};

template <>
struct adaptor_detail::Native<TConstBuffer> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeVOID});
    static TConstBuffer Read(void* p, std::int32_t type) { return {p, type}; }
};

namespace bindings {

// The first `count` bytes of the value.
std::string BufferBytes(const void* address, std::int32_t nativeType, std::int64_t count);
inline std::string BufferBytes(TConstBuffer buffer, std::int64_t count) {
    return BufferBytes(buffer.Address, buffer.NativeType, count);
}
inline std::string BufferBytes(TVOVUntyped buffer, std::int64_t count) {
    return BufferBytes(buffer.Address, buffer.NativeType, count);
}

// "Index out of range" unless 0 <= count <= size.
void CheckBufferCount(std::int64_t count, std::int64_t size);
// Whether the buffer is a script's text (whose bytes live in a string of the engine).
bool IsTextBuffer(TVOVUntyped buffer);
// Where `count` bytes may be written into a buffer that is no text.
void* BufferPlace(TVOVUntyped buffer, std::int64_t count);
// A text's length for `count` bytes; "Index out of range" for a negative or huge count.
std::size_t TextBufferLength(std::int64_t count);

// Runs `fill(place, count)` over the buffer's bytes and hands back what it answers; a text is
// made `count` long and gets the bytes written.
template <class Fill>
auto FillBuffer(TVOVUntyped buffer, std::int64_t count, Fill fill) {
    if (!IsTextBuffer(buffer)) return fill(BufferPlace(buffer, count), count);
    std::string text(TextBufferLength(count), '\0');
    auto result = fill(text.data(), count);
    AdaptorWriteText(buffer.Address, buffer.NativeType, text);
    return result;
}

}  // namespace bindings
