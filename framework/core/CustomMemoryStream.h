#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Stream.h"

// A stream over a block of memory that a descendant provides (SetPointer): reading, seeking and
// saving work on the block; writing is the descendant's. The position may stand beyond the end;
// a read there gives nothing.
class TCustomMemoryStream : public TStream {
    TESS_CLASS(TCustomMemoryStream)
public:
    TCustomMemoryStream() = default;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return FSize; }

    char* Memory() const { return FMemory; }
    // The whole block, whatever the position.
    void SaveToStream(TStream& dest);
    // Replaces the file only once every byte is written; a failure leaves the old file as it was.
    void SaveToFile(const std::string& fileName);

protected:
    void SetPointer(char* memory, std::int64_t size);
    std::int64_t FPosition = 0;

private:
    char* FMemory = nullptr;
    std::int64_t FSize = 0;
};
