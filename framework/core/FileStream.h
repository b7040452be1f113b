#pragma once
#include <cstdint>
#include <string>

#include "framework/platform/FileHandle.h"
#include "framework/core/Stream.h"

// File open modes: one access mode combined with one share mode, or fmCreate.
constexpr unsigned fmCreate = 0xFFFF;
constexpr unsigned fmOpenRead = 0x0000;
constexpr unsigned fmOpenWrite = 0x0001;
constexpr unsigned fmOpenReadWrite = 0x0002;
constexpr unsigned fmShareCompat = 0x0000;
constexpr unsigned fmShareExclusive = 0x0010;
constexpr unsigned fmShareDenyWrite = 0x0020;
constexpr unsigned fmShareDenyRead = 0x0030;
constexpr unsigned fmShareDenyNone = 0x0040;

// A stream over an operating-system handle.
class THandleStream : public TStream {
    TESS_CLASS(THandleStream)
public:
    explicit THandleStream(platform::FileHandle::THandle handle) : FHandle(handle) {}

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    void SetSize(std::int64_t size) override;
    platform::FileHandle::THandle Handle() const { return FHandle; }

protected:
    platform::FileHandle::THandle FHandle;
};

// A stream over a named file: fmCreate makes (or empties) it, the other modes open it. A file
// that cannot be made raises EFCreateError, one that cannot be opened EFOpenError.
class TFileStream : public THandleStream {
    TESS_CLASS(TFileStream)
public:
    TFileStream(const std::string& fileName, unsigned mode);
    ~TFileStream() override;
    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
};
