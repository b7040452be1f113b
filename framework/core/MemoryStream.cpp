#include "framework/core/MemoryStream.h"

#include <algorithm>
#include <cstring>

#include "framework/platform/Files.h"

const TClassInfo& TMemoryStream::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMemoryStream>("TMemoryStream", &TStream::StaticClass());
    return info;
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
    const std::int64_t available = Size() - FPosition;
    const std::int64_t n = std::clamp<std::int64_t>(count, 0, std::max<std::int64_t>(available, 0));
    if (n > 0) std::memcpy(buffer, FData.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0) return 0;
    const std::int64_t end = FPosition + count;
    if (end > Size()) FData.resize(static_cast<std::size_t>(end));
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
    FPosition = Size();
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    switch (origin) {
    case TSeekOrigin::soBeginning: FPosition = offset; break;
    case TSeekOrigin::soCurrent: FPosition += offset; break;
    case TSeekOrigin::soEnd: FPosition = Size() + offset; break;
    }
    FPosition = std::max<std::int64_t>(FPosition, 0);
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t size) {
    FData.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
    FPosition = std::min(FPosition, Size());
}

void TMemoryStream::Clear() {
    FData.clear();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
    source.SetPosition(0);
    const std::int64_t size = source.Size();
    SetSize(size);
    source.ReadBuffer(FData.data(), size);
    FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream& dest) { dest.WriteBuffer(FData.data(), Size()); }

void TMemoryStream::LoadFromFile(const std::string& fileName) {
    try {
        FData = platform::ReadWholeFile(fileName);
    } catch (const Exception& e) {
        throw EFOpenError("Cannot open file \"" + fileName + "\". " + e.Message());
    }
    FPosition = 0;
}

void TMemoryStream::SaveToFile(const std::string& fileName) {
    try {
        platform::WriteFileSafely(fileName, FData);
    } catch (const Exception& e) {
        throw EFCreateError("Cannot create file \"" + fileName + "\". " + e.Message());
    }
}
