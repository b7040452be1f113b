/*
 * Gives streams their shared operations on top of the three primitives a descendant supplies:
 * Read, Write and Seek. The exact-count calls turn a short transfer into an exception, and
 * CopyFrom is built on them, so it either moves everything asked for or throws.
 */
#include "framework/core/Stream.h"

#include <algorithm>
#include <vector>

#include "framework/core/AbstractError.h"

const TClassInfo& TStream::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TStream>("TStream", &TObject::StaticClass());
    return info;
}

std::int64_t TStream::Read(void*, std::int64_t) { throw EAbstractError(); }
std::int64_t TStream::Write(const void*, std::int64_t) { throw EAbstractError(); }
std::int64_t TStream::Seek(std::int64_t, TSeekOrigin) { throw EAbstractError(); }

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
    if (count != 0 && Read(buffer, count) != count) throw EReadError(SReadError);
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
    if (count != 0 && Write(buffer, count) != count) throw EWriteError(SWriteError);
}

// Measured by seeking to the end, so the position is saved first and put back afterwards.
std::int64_t TStream::Size() {
    const std::int64_t position = Seek(0, TSeekOrigin::soCurrent);
    const std::int64_t size = Seek(0, TSeekOrigin::soEnd);
    Seek(position, TSeekOrigin::soBeginning);
    return size;
}

// Does nothing unless overridden, so a caller that needs the new size must check Size afterwards.
void TStream::SetSize(std::int64_t) {}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count) {
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    constexpr std::int64_t chunk = 0xF000;
    // The buffer is no larger than one chunk: 100000 bytes go as 61440 and then 38560.
    std::vector<char> buffer(static_cast<std::size_t>(std::min(count, chunk)));
    std::int64_t left = count;
    while (left > 0) {
        const std::int64_t n = std::min(left, chunk);
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return count;
}
