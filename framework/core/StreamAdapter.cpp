/*
 * Lets code that speaks the platform's stream interface work on a framework stream. Calls go
 * straight to the wrapped stream, with no buffering between them, and its exceptions are turned
 * into result codes because they must not cross the interface boundary. Reference counting comes
 * from the base class, and the ownership setting at destruction decides whether the wrapped stream
 * goes too.
 */
#include "framework/core/StreamAdapter.h"

#include <algorithm>
#include <vector>

using namespace StreamResults;

const TGUID IID_SequentialStreamInterface = {0x0C733A30, 0x2A1C, 0x11CE, {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};
const TGUID IID_StreamInterface = {0x0000000C, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

const TClassInfo& TStreamAdapter::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TStreamAdapter>("TStreamAdapter", &TInterfacedObject::StaticClass());
    return info;
}

TStreamAdapter::TStreamAdapter(TStream* stream, TStreamOwnership ownership) : FStream(stream), FOwnership(ownership) {}

TStreamAdapter::~TStreamAdapter() {
    if (FOwnership == soOwned) delete FStream;
}

std::int32_t TStreamAdapter::QueryInterface(const TGUID& iid, void** object) {
    if (iid == IID_StreamInterface || iid == IID_SequentialStreamInterface || iid == IID_IInterface) {
        // The caller receives a counted reference and must release it. The cast matters because
        // the class has two bases, and the caller needs the address of the stream interface part.
        AddRef();
        *object = static_cast<IStreamInterface*>(this);
        return S_OK_;
    }
    return TInterfacedObject::QueryInterface(iid, object);
}

std::int32_t TStreamAdapter::Read(void* buffer, std::uint32_t count, std::uint32_t* read) {
    if (!buffer) return STG_E_INVALIDPOINTER_;
    try {
        const std::int64_t n = FStream->Read(buffer, count);
        // A short read still answers S_OK, so the count is what tells a caller about the end of
        // the data.
        if (read) *read = static_cast<std::uint32_t>(n);
        return S_OK_;
    } catch (...) {
        return S_FALSE_;
    }
}

std::int32_t TStreamAdapter::Write(const void* buffer, std::uint32_t count, std::uint32_t* written) {
    if (!buffer) return STG_E_INVALIDPOINTER_;
    try {
        const std::int64_t n = FStream->Write(buffer, count);
        if (written) *written = static_cast<std::uint32_t>(n);
        return S_OK_;
    } catch (...) {
        return STG_E_CANTSAVE_;
    }
}

std::int32_t TStreamAdapter::Seek(std::int64_t move, std::uint32_t origin, std::uint64_t* newPosition) {
    // Origins 0, 1 and 2 match the order of TSeekOrigin, which is what makes the cast below valid.
    if (origin > 2) return STG_E_INVALIDFUNCTION_;
    try {
        const std::int64_t position = FStream->Seek(move, static_cast<TSeekOrigin>(origin));
        if (newPosition) *newPosition = static_cast<std::uint64_t>(position);
        return S_OK_;
    } catch (...) {
        return STG_E_INVALIDFUNCTION_;
    }
}

std::int32_t TStreamAdapter::SetSize(std::uint64_t newSize) {
    try {
        FStream->SetSize(static_cast<std::int64_t>(newSize));
        // A stream may ignore SetSize without an error, so the size is read back: a 10-byte stream
        // that stays at 10 when asked for 20 gives E_FAIL.
        return FStream->Size() == static_cast<std::int64_t>(newSize) ? S_OK_ : E_FAIL_;
    } catch (...) {
        return E_FAIL_;
    }
}

std::int32_t TStreamAdapter::CopyTo(IStreamInterface* dest, std::uint64_t count, std::uint64_t* read,
                                    std::uint64_t* written) {
    if (!dest) return STG_E_INVALIDPOINTER_;
    constexpr std::uint64_t chunk = 0x10000;
    // The count may be far larger than the data, so the buffer is capped at 65536 bytes and the
    // loop also ends when a read brings nothing.
    std::vector<char> buffer(static_cast<std::size_t>(std::min(count, chunk)));
    std::uint64_t totalRead = 0, totalWritten = 0;
    std::int32_t result = S_OK_;
    try {
        while (totalRead < count) {
            const auto want = static_cast<std::uint32_t>(std::min(count - totalRead, chunk));
            const std::int64_t got = FStream->Read(buffer.data(), want);
            if (got <= 0) break;
            totalRead += static_cast<std::uint64_t>(got);
            // Starts at zero so that a destination which does not report a count is treated as
            // having written nothing.
            std::uint32_t put = 0;
            result = dest->Write(buffer.data(), static_cast<std::uint32_t>(got), &put);
            totalWritten += put;
            if (result < 0 || put != static_cast<std::uint32_t>(got)) {
                // A failure code from the destination is kept; a short write reported as success
                // becomes STG_E_CANTSAVE.
                if (result >= 0) result = STG_E_CANTSAVE_;
                break;
            }
        }
    } catch (...) {
        result = S_FALSE_;
    }
    // Totals are reported on failure as well, and the read total can exceed the written one when
    // the destination stopped early.
    if (read) *read = totalRead;
    if (written) *written = totalWritten;
    return result;
}

// Writes have already gone to the wrapped stream, so the adapter holds nothing back to commit.
std::int32_t TStreamAdapter::Commit(std::uint32_t) { return S_OK_; }

std::int32_t TStreamAdapter::Revert() { return STG_E_REVERTED_; }

std::int32_t TStreamAdapter::LockRegion(std::uint64_t, std::uint64_t, std::uint32_t) { return STG_E_INVALIDFUNCTION_; }

std::int32_t TStreamAdapter::UnlockRegion(std::uint64_t, std::uint64_t, std::uint32_t) {
    return STG_E_INVALIDFUNCTION_;
}

// The flags are ignored and the name stays null, so the caller has no name to free.
std::int32_t TStreamAdapter::Stat(TStatStg* stat, std::uint32_t) {
    if (!stat) return STG_E_INVALIDPOINTER_;
    try {
        *stat = TStatStg{};
        stat->Type = 2;  // a stream
        stat->Size = static_cast<std::uint64_t>(FStream->Size());
        return S_OK_;
    } catch (...) {
        return E_FAIL_;
    }
}

std::int32_t TStreamAdapter::Clone(IStreamInterface** clone) {
    // The result place is cleared before refusing, so the caller is not left with a stale pointer.
    if (clone) *clone = nullptr;
    return E_NOTIMPL_;
}
