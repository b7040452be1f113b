#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/platform/ReadToEnd.h"

namespace {

// A file of `content` that gives at most `step` bytes a read and fails once `failAt` bytes are
// read (never, when that lies past its end).
struct TFakeFile {
    std::string Content;
    std::size_t Step;
    std::size_t FailAt;
    std::size_t Offset = 0;

    std::ptrdiff_t Read(char* into, std::size_t most) {
        if (Offset >= FailAt) return -1;
        const std::size_t n = std::min({most, Step, Content.size() - Offset});
        std::memcpy(into, Content.data() + Offset, n);
        Offset += n;
        return static_cast<std::ptrdiff_t>(n);
    }
};

std::string Pattern(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * 31 + i / 251);
    return text;
}

TEST(ReadToEnd, ReadsEveryByteWhateverSizeWasExpected) {
    struct Case {
        std::size_t Size, Expected, Step;
    };
    const Case cases[] = {
        {0, 0, 4096},           // empty
        {1000, 1000, 4096},     // as expected, one read
        {1000, 1000, 7},        // as expected, many short reads
        {200000, 1000, 65536},  // grew: read on past several rounds of growth
        {200000, 0, 3000},      // size unknown
        {500, 100000, 4096},    // shrank meanwhile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.Size << " expected " << c.Expected << " step " << c.Step);
        TFakeFile file{Pattern(c.Size), c.Step, std::string::npos};
        bool failed = true;
        const std::string bytes =
            platform::ReadToEnd(c.Expected, 0, [&](char* into, std::size_t most) { return file.Read(into, most); }, &failed);
        EXPECT_FALSE(failed);
        EXPECT_EQ(bytes, file.Content);
    }
}

TEST(ReadToEnd, KeepsTheSpareRoomAfterAFileOfTheExpectedSize) {
    TFakeFile file{Pattern(10000), 4096, std::string::npos};
    bool failed = true;
    const std::string bytes = platform::ReadToEnd(10000, 2000, [&](char* into, std::size_t most) { return file.Read(into, most); }, &failed);
    EXPECT_EQ(bytes, file.Content);
    EXPECT_GE(bytes.capacity(), 12000u);
}

TEST(ReadToEnd, AFailedReadIsReportedAndStopsTheReading) {
    TFakeFile file{Pattern(100000), 4096, 8192};
    bool failed = false;
    int calls = 0;
    const std::string bytes = platform::ReadToEnd(100000, 0, [&](char* into, std::size_t most) {
        ++calls;
        return file.Read(into, most);
    }, &failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(bytes, file.Content.substr(0, 8192));
}

}  // namespace
