#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Stream.h"

// A stream over a string, which DataString gives back.
class TStringStream : public TStream {
    TESS_CLASS(TStringStream)
public:
    explicit TStringStream(std::string data = {}) : FData(std::move(data)) {}

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    void SetSize(std::int64_t size) override;

    const std::string& DataString() const { return FData; }
    // Reads up to `count` bytes from the position.
    std::string ReadString(std::int64_t count);
    // Writes at the position.
    void WriteString(const std::string& text);

private:
    std::string FData;
    std::int64_t FPosition = 0;
};
