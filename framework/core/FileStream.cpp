/*
 * Puts the stream interface over an operating-system file handle. THandleStream passes its calls
 * to platform::FileHandle and does not close the handle, so whoever supplied it must do so.
 * TFileStream obtains the handle itself during construction and closes it in its destructor.
 */
#include "framework/core/FileStream.h"

#include "framework/platform/OSError.h"

const TClassInfo& THandleStream::StaticClass() {
    static const TClassInfo info = ClassInfoOf<THandleStream>("THandleStream", &TStream::StaticClass());
    return info;
}

std::int64_t THandleStream::Read(void* buffer, std::int64_t count) {
    const std::int64_t n = platform::FileHandle::Read(FHandle, buffer, count);
    // A failed read answers 0 bytes, so a caller cannot tell it from the end of the data.
    return n < 0 ? 0 : n;
}

std::int64_t THandleStream::Write(const void* buffer, std::int64_t count) {
    const std::int64_t n = platform::FileHandle::Write(FHandle, buffer, count);
    return n < 0 ? 0 : n;
}

std::int64_t THandleStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    return platform::FileHandle::Seek(FHandle, offset, static_cast<int>(origin));
}

void THandleStream::SetSize(std::int64_t size) {
    // Truncate is given no size and cuts at the current position, so the seek has to come first.
    // The stream stays at the new end afterwards.
    Seek(size, TSeekOrigin::soBeginning);
    if (!platform::FileHandle::Truncate(FHandle)) throw EWriteError(SWriteError);
}

const TClassInfo& TFileStream::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TFileStream>("TFileStream", &THandleStream::StaticClass());
    return info;
}

namespace {

platform::FileHandle::THandle OpenOrCreate(const std::string& fileName, unsigned mode) {
    // Compared as a whole value, not as a flag, since 0xFFFF contains the bits of the other modes.
    if (mode == fmCreate) {
        try {
            return platform::FileHandle::Create(fileName);
        } catch (const platform::EOSError& e) {
            throw EFCreateError("Cannot create file \"" + fileName + "\". " + e.Message());
        }
    }
    try {
        return platform::FileHandle::Open(fileName, mode);
    } catch (const platform::EOSError& e) {
        throw EFOpenError("Cannot open file \"" + fileName + "\". " + e.Message());
    }
}

}  // namespace

// The file is opened before the base class is constructed. If that throws, no object exists, its
// destructor does not run, and there is no handle to close.
TFileStream::TFileStream(const std::string& fileName, unsigned mode)
    : THandleStream(OpenOrCreate(fileName, mode)), FFileName(fileName) {}

TFileStream::~TFileStream() { platform::FileHandle::Close(FHandle); }
