#pragma once
#include <string>
#include <string_view>

// Reading and writing for the benchmark drivers, done the way the rival tools do it, so that
// the timed difference is the work.
namespace bench {

// A file mapped into memory, read-only, as iconv maps the file it is given.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    std::string_view Bytes() const { return {FData, FSize}; }

private:
    const char* FData = nullptr;
    size_t FSize = 0;
};

// Throws std::runtime_error when a write fails.
void WriteToStandardOutput(std::string_view bytes);

}  // namespace bench
