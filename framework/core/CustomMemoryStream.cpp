/*
 * Serves reads, seeks and saves from a memory block set through SetPointer. Read and Seek share
 * FPosition, while the two saves start at the block's first byte and leave the position alone.
 */
#include "framework/core/CustomMemoryStream.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "framework/platform/Files.h"

const TClassInfo& TCustomMemoryStream::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TCustomMemoryStream>("TCustomMemoryStream", &TStream::StaticClass());
    return info;
}

// Keeps the pointer as given and leaves FPosition where it was, even if the new block is shorter.
void TCustomMemoryStream::SetPointer(char* memory, std::int64_t size) {
    FMemory = memory;
    FSize = size;
}

std::int64_t TCustomMemoryStream::Read(void* buffer, std::int64_t count) {
    const std::int64_t available = FSize - FPosition;
    // A position beyond the end makes available negative; std::clamp needs an upper bound no lower
    // than 0.
    const std::int64_t n = std::clamp<std::int64_t>(count, 0, std::max<std::int64_t>(available, 0));
    if (n > 0) std::memcpy(buffer, FMemory + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TCustomMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    switch (origin) {
    case TSeekOrigin::soBeginning: FPosition = offset; break;
    case TSeekOrigin::soCurrent: FPosition += offset; break;
    case TSeekOrigin::soEnd: FPosition = FSize + offset; break;
    }
    // Only the lower side is limited: seeking -10 from position 4 lands on 0.
    FPosition = std::max<std::int64_t>(FPosition, 0);
    return FPosition;
}

void TCustomMemoryStream::SaveToStream(TStream& dest) { dest.WriteBuffer(FMemory, FSize); }

void TCustomMemoryStream::SaveToFile(const std::string& fileName) {
    try {
        platform::WriteFileSafely(fileName, std::string_view(FMemory ? FMemory : "", static_cast<std::size_t>(FSize)));
    } catch (const Exception& e) {
        throw EFCreateError("Cannot create file \"" + fileName + "\". " + e.Message());
    }
}
