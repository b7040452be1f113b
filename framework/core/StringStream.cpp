/*
 * Reads and writes a string held in memory through the stream calls. All calls share one position,
 * which starts at 0 and is kept between 0 and the size by Seek and SetSize, so Read and Write can
 * use it as an offset without further checks.
 */
#include "framework/core/StringStream.h"

#include <algorithm>
#include <cstring>

const TClassInfo& TStringStream::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TStringStream>("TStringStream", &TStream::StaticClass());
    return info;
}

std::int64_t TStringStream::Read(void* buffer, std::int64_t count) {
    const std::int64_t available = static_cast<std::int64_t>(FData.size()) - FPosition;
    // With 10 bytes, position 8 and a count of 5, 2 bytes are read; a negative count reads none.
    const std::int64_t n = std::clamp<std::int64_t>(count, 0, std::max<std::int64_t>(available, 0));
    if (n > 0) std::memcpy(buffer, FData.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TStringStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0) return 0;
    const std::size_t end = static_cast<std::size_t>(FPosition + count);
    // Writing inside the data overwrites it and only the part past the end adds to it: "XY" at
    // position 2 turns "abcdef" into "abXYef".
    if (end > FData.size()) FData.resize(end);
    std::memcpy(FData.data() + FPosition, buffer, static_cast<std::size_t>(count));
    FPosition += count;
    return count;
}

std::int64_t TStringStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    const std::int64_t size = static_cast<std::int64_t>(FData.size());
    switch (origin) {
    case TSeekOrigin::soBeginning: FPosition = offset; break;
    case TSeekOrigin::soCurrent: FPosition += offset; break;
    case TSeekOrigin::soEnd: FPosition = size + offset; break;
    }
    // A target outside the data is moved to the nearer end, so seeking can't leave a gap.
    FPosition = std::clamp<std::int64_t>(FPosition, 0, size);
    return FPosition;
}

void TStringStream::SetSize(std::int64_t size) {
    FData.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
    // Shrinking may cut the data off before the position, which then moves back to the new end.
    FPosition = std::min<std::int64_t>(FPosition, static_cast<std::int64_t>(FData.size()));
}

std::string TStringStream::ReadString(std::int64_t count) {
    std::string text(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), '\0');
    // The string is first made as long as asked for and then cut to what Read delivered.
    text.resize(static_cast<std::size_t>(Read(text.data(), count)));
    return text;
}

void TStringStream::WriteString(const std::string& text) {
    Write(text.data(), static_cast<std::int64_t>(text.size()));
}
