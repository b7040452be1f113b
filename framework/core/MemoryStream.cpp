/*
 * Keeps a stream's contents in a string that grows on writing, while the inherited reading side
 * works on a pointer and size handed to it. Methods that replace or resize the string therefore
 * call Changed before they rely on Size, and then settle the position.
 */
#include "framework/core/MemoryStream.h"

#include <algorithm>
#include <cstring>

#include "framework/platform/Files.h"

const TClassInfo& TMemoryStream::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMemoryStream>("TMemoryStream", &TCustomMemoryStream::StaticClass());
    return info;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0) return 0;
    const std::int64_t end = FPosition + count;
    if (end > Size()) {
        // With 10 bytes held, writing 4 at position 8 resizes to 12. Growing may move the block,
        // so Changed must follow at once.
        FData.resize(static_cast<std::size_t>(end));
        Changed();
    }
    std::memcpy(FData.data() + FPosition, buffer, static_cast<std::size_t>(count));
    FPosition = end;
    return count;
}

void TMemoryStream::WriteOwned(std::string bytes) {
    if (!FData.empty() || FPosition != 0) {
        WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        return;
    }
    FData = std::move(bytes);
    Changed();
    FPosition = Size();
}

void TMemoryStream::SetSize(std::int64_t size) {
    FData.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
    Changed();
    FPosition = std::min(FPosition, Size());
}

void TMemoryStream::Clear() {
    FData.clear();
    Changed();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
    source.SetPosition(0);
    const std::int64_t size = source.Size();
    SetSize(size);
    source.ReadBuffer(FData.data(), size);
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
    try {
        // Assigned only when the whole read succeeds, so a failed load keeps the old contents and
        // position.
        FData = platform::ReadWholeFile(fileName);
    } catch (const Exception& e) {
        throw EFOpenError("Cannot open file \"" + fileName + "\". " + e.Message());
    }
    Changed();
    FPosition = 0;
}
