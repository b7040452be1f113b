#pragma once
#include "framework/core/Stream.h"
#include "framework/core/StreamInterface.h"

enum TStreamOwnership { soReference, soOwned };

// A framework stream seen through the platform's stream interface, so the system can read and
// write it. An owned stream is freed with the adapter. Failures of the stream come back as
// result codes, never as exceptions: S_FALSE for a read, STG_E_CANTSAVE for a write, E_FAIL for
// a size that did not take; a null buffer or result place gives STG_E_INVALIDPOINTER, an unknown
// seek origin STG_E_INVALIDFUNCTION. Commit does nothing; Revert, region locks and Clone are not
// offered.
class TStreamAdapter : public TInterfacedObject, public IStreamInterface {
    TESS_CLASS(TStreamAdapter)
public:
    TStreamAdapter(TStream* stream, TStreamOwnership ownership = soReference);
    ~TStreamAdapter() override;

    // The stream interface is also the adapter's identity for the base interface.
    std::int32_t QueryInterface(const TGUID& iid, void** object) override;
    std::uint32_t AddRef() override { return TInterfacedObject::AddRef(); }
    std::uint32_t Release() override { return TInterfacedObject::Release(); }

    std::int32_t Read(void* buffer, std::uint32_t count, std::uint32_t* read) override;
    std::int32_t Write(const void* buffer, std::uint32_t count, std::uint32_t* written) override;
    std::int32_t Seek(std::int64_t move, std::uint32_t origin, std::uint64_t* newPosition) override;
    std::int32_t SetSize(std::uint64_t newSize) override;
    std::int32_t CopyTo(IStreamInterface* dest, std::uint64_t count, std::uint64_t* read,
                        std::uint64_t* written) override;
    std::int32_t Commit(std::uint32_t flags) override;
    std::int32_t Revert() override;
    std::int32_t LockRegion(std::uint64_t offset, std::uint64_t count, std::uint32_t lockType) override;
    std::int32_t UnlockRegion(std::uint64_t offset, std::uint64_t count, std::uint32_t lockType) override;
    std::int32_t Stat(TStatStg* stat, std::uint32_t flags) override;
    std::int32_t Clone(IStreamInterface** clone) override;

    TStream* Stream() const { return FStream; }
    TStreamOwnership StreamOwnership() const { return FOwnership; }
    void SetStreamOwnership(TStreamOwnership ownership) { FOwnership = ownership; }

private:
    TStream* FStream;
    TStreamOwnership FOwnership;
};
