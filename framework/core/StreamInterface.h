#pragma once
#include <cstdint>

#include "framework/core/Interface.h"

// The platform's stream interface, in its layout: the two sequential methods, then the nine of a
// seekable stream, each answering a result code. Windows hands such an object to and from the
// system as its own stream interface.

struct TFileTimeStamp {
    std::uint32_t LowDateTime = 0;
    std::uint32_t HighDateTime = 0;
};

// What Stat describes: for a stream, its type (2) and size; the rest stays zero.
struct TStatStg {
    char16_t* Name = nullptr;
    std::uint32_t Type = 0;
    std::uint64_t Size = 0;
    TFileTimeStamp Modified, Created, Accessed;
    std::uint32_t Mode = 0;
    std::uint32_t LocksSupported = 0;
    TGUID ClassID;
    std::uint32_t StateBits = 0;
    std::uint32_t Reserved = 0;
};

class IStreamInterface : public IInterface {
public:
    virtual std::int32_t Read(void* buffer, std::uint32_t count, std::uint32_t* read) = 0;
    virtual std::int32_t Write(const void* buffer, std::uint32_t count, std::uint32_t* written) = 0;
    virtual std::int32_t Seek(std::int64_t move, std::uint32_t origin, std::uint64_t* newPosition) = 0;
    virtual std::int32_t SetSize(std::uint64_t newSize) = 0;
    virtual std::int32_t CopyTo(IStreamInterface* dest, std::uint64_t count, std::uint64_t* read,
                                std::uint64_t* written) = 0;
    virtual std::int32_t Commit(std::uint32_t flags) = 0;
    virtual std::int32_t Revert() = 0;
    virtual std::int32_t LockRegion(std::uint64_t offset, std::uint64_t count, std::uint32_t lockType) = 0;
    virtual std::int32_t UnlockRegion(std::uint64_t offset, std::uint64_t count, std::uint32_t lockType) = 0;
    virtual std::int32_t Stat(TStatStg* stat, std::uint32_t flags) = 0;
    virtual std::int32_t Clone(IStreamInterface** clone) = 0;

protected:
    ~IStreamInterface() = default;
};

extern const TGUID IID_SequentialStreamInterface;
extern const TGUID IID_StreamInterface;

// The result codes the stream methods answer.
namespace StreamResults {
constexpr std::int32_t S_OK_ = 0;
constexpr std::int32_t S_FALSE_ = 1;
constexpr std::int32_t E_NOTIMPL_ = static_cast<std::int32_t>(0x80004001u);
constexpr std::int32_t E_FAIL_ = static_cast<std::int32_t>(0x80004005u);
constexpr std::int32_t STG_E_INVALIDFUNCTION_ = static_cast<std::int32_t>(0x80030001u);
constexpr std::int32_t STG_E_INVALIDPOINTER_ = static_cast<std::int32_t>(0x80030009u);
constexpr std::int32_t STG_E_REVERTED_ = static_cast<std::int32_t>(0x80030102u);
constexpr std::int32_t STG_E_CANTSAVE_ = static_cast<std::int32_t>(0x80030103u);
}  // namespace StreamResults
