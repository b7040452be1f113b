/*
 * Checks byte counts against the script value behind an untyped parameter, then copies its bytes
 * or gives out its address. OwnSize sorts the native types: integers and doubles have a fixed
 * size, while a text is measured when it is read.
 */
#include "script/lib/bindings/UntypedBuffer.h"


#include "script/engine/EngineFailure.h"

namespace bindings {

namespace {

// The bytes a value of this native type has of its own; -1 for a text, whose length is its own.
std::int64_t OwnSize(std::int32_t nativeType) {
    switch (nativeType) {
    case typeINTEGER: return 4;
    case typeDOUBLE: return 8;
    case typeSTRING: return -1;
    default: AdaptorIncompatibleTypes();
    }
}

}  // namespace

void CheckBufferCount(std::int64_t count, std::int64_t size) {
    if (count < 0 || count > size) throw TZOVOrovuzFailure("Index out of range");
}

std::string BufferBytes(const void* address, std::int32_t nativeType, std::int64_t count) {
    const std::int64_t size = OwnSize(nativeType);
    if (size < 0) {
        // The text is read whole and then cut: a count of 3 on "hello" gives "hel", and a count of
        // 6 fails.
        std::string text = AdaptorReadText(address, nativeType);
        CheckBufferCount(count, static_cast<std::int64_t>(text.size()));
        text.resize(static_cast<std::size_t>(count));
        return text;
    }
    CheckBufferCount(count, size);
    return std::string(static_cast<const char*>(address), static_cast<std::size_t>(count));
}

bool IsTextBuffer(TVOVUntyped buffer) { return OwnSize(buffer.NativeType) < 0; }

// A text being filled is resized to the count, so its present length is no limit.
std::size_t TextBufferLength(std::int64_t count) {
    CheckBufferCount(count, INT32_MAX);
    return static_cast<std::size_t>(count);
}

// A text's own size is -1, so every count would fail here, even 0; callers must first ask
// IsTextBuffer, as FillBuffer does.
void* BufferPlace(TVOVUntyped buffer, std::int64_t count) {
    CheckBufferCount(count, OwnSize(buffer.NativeType));
    return buffer.Address;
}

}  // namespace bindings
