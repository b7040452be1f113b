// read and readln from the standard input when the host has no read handler: the process's own
// standard input replaced for the test by a pipe holding the input, or by none at all.
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "script/lib/languages/tests/VuvEdevadScripts.h"

namespace {

// Replaces the standard input while it lives: by a pipe whose writer wrote `bytes` and closed, or
// without bytes by no standard input.
class TReplacedInput {
public:
    explicit TReplacedInput(const std::optional<std::string>& bytes) {
#ifdef _WIN32
        FSaved = GetStdHandle(STD_INPUT_HANDLE);
        HANDLE reader = nullptr;
        if (bytes) {
            HANDLE writer = nullptr;
            CreatePipe(&reader, &writer, nullptr, 1 << 16);
            DWORD written = 0;
            WriteFile(writer, bytes->data(), static_cast<DWORD>(bytes->size()), &written, nullptr);
            CloseHandle(writer);
        }
        FReader = reader;
        SetStdHandle(STD_INPUT_HANDLE, reader);
#else
        FSaved = dup(STDIN_FILENO);
        if (bytes) {
            int ends[2];
            EXPECT_EQ(pipe(ends), 0);
            EXPECT_EQ(write(ends[1], bytes->data(), bytes->size()), static_cast<ssize_t>(bytes->size()));
            close(ends[1]);
            dup2(ends[0], STDIN_FILENO);
            close(ends[0]);
        } else {
            close(STDIN_FILENO);
        }
#endif
    }
    ~TReplacedInput() {
#ifdef _WIN32
        SetStdHandle(STD_INPUT_HANDLE, FSaved);
        if (FReader) CloseHandle(FReader);
#else
        dup2(FSaved, STDIN_FILENO);
        close(FSaved);
#endif
    }
    TReplacedInput(const TReplacedInput&) = delete;
    TReplacedInput& operator=(const TReplacedInput&) = delete;

private:
#ifdef _WIN32
    HANDLE FSaved = nullptr;
    HANDLE FReader = nullptr;
#else
    int FSaved = -1;
#endif
};

using VuvEdevadInput = VuvEdevadScripts;

TEST_F(VuvEdevadInput, ReadlnTakesLinesOfTheStandardInput) {
    const TReplacedInput input(std::string("41\r\nsecond line\n"));
    EXPECT_EQ(Run("var a: Integer; s: String; begin a := 0; s := ''; readln(a); readln(s); write(a + 1, '|', s, '|');"
                  " readln(s); write(s, '|'); end."),
              "42|second line||");
}

TEST_F(VuvEdevadInput, WithoutStandardInputReadingFails) {
    const TReplacedInput input(std::nullopt);
#ifdef _WIN32
    const char* expected = "error@1: I/O error 6";
#else
    const char* expected = "error@1: I/O error 9";
#endif
    EXPECT_EQ(Run("var s: String; begin s := ''; readln(s); end."), expected);
}

}  // namespace
