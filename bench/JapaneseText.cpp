/*
 * Builds two kinds of benchmark text from a small pseudo-random generator. Each call starts its
 * own Random from the same seed, so equal sizes give equal bytes and runs can be compared. Both
 * builders append whole characters until the size is reached, so the result may run slightly over.
 */
#include "bench/JapaneseText.h"

#include <cstdint>

namespace bench {
namespace {

class Random {
public:
    std::uint32_t Next(std::uint32_t bound) {
        FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper bits are used because the low bits of such a generator repeat after short
        // cycles; bound must not be 0.
        return static_cast<std::uint32_t>(FState >> 33) % bound;
    }

private:
    std::uint64_t FState = 0x5eed;
};

void Put(std::string& out, int first, int second) {
    out.push_back(static_cast<char>(first));
    out.push_back(static_cast<char>(second));
}

// Shift-JIS trail bytes skip 0x7F.
int Trail(int index) {
    // Index 62 gives 0x7E, while 63 would give 0x7F and becomes 0x80.
    const int trail = 0x40 + index;
    return trail >= 0x7F ? trail + 1 : trail;
}

void PutCharacter(std::string& out, Random& random) {
    const std::uint32_t kind = random.Next(100);
    if (kind < 50) {
        Put(out, 0x82, 0x9F + static_cast<int>(random.Next(83)));             // hiragana
    } else if (kind < 75) {
        Put(out, 0x88 + static_cast<int>(random.Next(16)), 0x9F + static_cast<int>(random.Next(94)));  // kanji
    } else if (kind < 85) {
        Put(out, 0x83, Trail(static_cast<int>(random.Next(86))));             // katakana
    } else if (kind < 95) {
        static const char* const words[] = {"int ", "return ", "Tessarine ", "UTF-8 ", "0x1F ", "(a, b) "};
        out += words[random.Next(6)];
    } else {
        Put(out, 0x81, 0x41 + static_cast<int>(random.Next(2)));             // 、 。
    }
}

}  // namespace

std::string JapaneseText(size_t size) {
    std::string out;
    // The last line starts at most at size - 1 and takes up to 88 bytes plus CR LF, so 128 spare
    // bytes avoid a reallocation.
    out.reserve(size + 128);
    Random random;
    while (out.size() < size) {
        const size_t lineEnd = out.size() + 30 + random.Next(50);
        while (out.size() < lineEnd) PutCharacter(out, random);
        out += "\r\n";
    }
    return out;
}

std::string UndecidedText(size_t size) {
    std::string out;
    out.reserve(size + 2);
    Random random;
    while (out.size() < size) {
        out.push_back(static_cast<char>(0xA4 + random.Next(2)));
        out.push_back(static_cast<char>(0xA1 + random.Next(0xDF - 0xA1 + 1)));
    }
    return out;
}

}  // namespace bench
