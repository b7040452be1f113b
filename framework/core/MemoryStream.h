#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Stream.h"

// A stream over memory that grows as it is written.
class TMemoryStream : public TStream {
    TESS_CLASS(TMemoryStream)
public:
    TMemoryStream() = default;
    ~TMemoryStream() override = default;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(FData.size()); }
    void SetSize(std::int64_t size) override;

    // Writes `bytes` at the position as Write does; an empty stream takes them over instead, so a
    // text of many megabytes made for the stream is not written a second time.
    void WriteOwned(std::string bytes);

    char* Memory() { return FData.data(); }
    const char* Memory() const { return FData.data(); }
    std::string_view Bytes() const { return FData; }
    void Clear();
    void LoadFromStream(TStream& source);
    void SaveToStream(TStream& dest);
    void LoadFromFile(const std::string& fileName);
    // Replaces the file only once every byte is written; a failure leaves the old file as it was.
    void SaveToFile(const std::string& fileName);

private:
    std::string FData;
    std::int64_t FPosition = 0;
};
