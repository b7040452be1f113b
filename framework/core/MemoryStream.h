#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/CustomMemoryStream.h"

// A stream over memory that grows as it is written.
class TMemoryStream : public TCustomMemoryStream {
    TESS_CLASS(TMemoryStream)
public:
    TMemoryStream() { Changed(); }
    ~TMemoryStream() override = default;

    std::int64_t Write(const void* buffer, std::int64_t count) override;
    void SetSize(std::int64_t size) override;

    // Writes `bytes` at the position as Write does; an empty stream takes them over instead, so a
    // text of many megabytes made for the stream is not written a second time.
    void WriteOwned(std::string bytes);

    std::string_view Bytes() const { return FData; }
    void Clear();
    void LoadFromStream(TStream& source);
    void LoadFromFile(const std::string& fileName);

private:
    // Hands the block to the reading side after every change of FData.
    void Changed() { SetPointer(FData.data(), static_cast<std::int64_t>(FData.size())); }

    std::string FData;
};
