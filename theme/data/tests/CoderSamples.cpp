/*
 * Builds the named inputs for exercising the theme coder, from literal strings and from a small
 * seeded generator. RandomBytes, Text and Skewed each start a generator of their own, so one
 * sample does not depend on another and samples can be added or reordered freely. Changing the
 * generator's constants or the word list changes the generated samples.
 */
#include "theme/data/tests/CoderSamples.h"

#include <cstdint>

namespace {

class TSampleRandom {
public:
    explicit TSampleRandom(std::uint32_t seed) : FState(seed) {}
    std::uint32_t Next() {
        FState = FState * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after very few steps, the lowest simply
        // alternating, so eight are dropped.
        return FState >> 8;
    }

private:
    std::uint32_t FState;
};

std::string RandomBytes(std::size_t length, std::uint32_t seed) {
    TSampleRandom random(seed);
    std::string out(length, '\0');
    for (char& c : out) c = static_cast<char>(random.Next() & 0xFF);
    return out;
}

// Words of an INI-like text, so matches of every length and distance occur.
std::string Text(std::size_t length, std::uint32_t seed) {
    static const char* const words[] = {"[Button", "]\r\n", "Frame=", "Bitmap=", ".bmp\r\n", "Left", "Right",
                                        "Top", "Bottom", "=0x00FF00\r\n", "Caption", " ", "Trans=1\r\n", "\x8C\xF5"};
    TSampleRandom random(seed);
    std::string out;
    while (out.size() < length) {
        out += words[random.Next() % std::size(words)];
        out += std::to_string(random.Next() % 40);
    }
    // The last word or number may overshoot, so the text is cut to the exact length.
    out.resize(length);
    return out;
}

// Byte k occurs about as often as the k-th Fibonacci number, shuffled, so the adaptive code of
// the rarest bytes grows past 16 bits.
std::string Skewed() {
    std::string pool;
    std::uint32_t a = 1, b = 1;
    for (int k = 0; k < 22; ++k) {
        // The counts run 1, 1, 2, 3 and so on up to 17711 for the 22nd byte, 46367 bytes in all.
        pool.append(a, static_cast<char>('A' + k));
        const std::uint32_t next = a + b;
        a = b;
        b = next;
    }
    // Adds 200 bytes from 120 further values: the first 80 values occur twice, the other 40 once.
    for (int k = 0; k < 200; ++k) pool.push_back(static_cast<char>(0x80 + k % 120));
    TSampleRandom random(7);
    // A Fisher-Yates shuffle from the end; without it the equal bytes would form long runs and be
    // coded as matches.
    for (std::size_t i = pool.size() - 1; i > 0; --i) std::swap(pool[i], pool[random.Next() % (i + 1)]);
    return pool;
}

}  // namespace

std::vector<TCoderSample> CoderSamples() {
    std::vector<TCoderSample> samples{
        {"empty", ""},
        {"one_byte", "x"},
        {"one_blank", " "},
        {"run_59", std::string(59, 'a')},
        {"run_60", std::string(60, 'a')},
        {"run_61", std::string(61, 'a')},
        {"run_62", std::string(62, 'a')},
        {"blanks_4036", std::string(4036, ' ')},
        {"blanks_5000", std::string(5000, ' ')},
        {"zeros_100000", std::string(100000, '\0')},
        {"text_59", Text(59, 1)},
        {"text_60", Text(60, 2)},
        {"text_61", Text(61, 3)},
        {"text_4035", Text(4035, 4)},
        {"text_4036", Text(4036, 5)},
        {"text_4095", Text(4095, 6)},
        {"text_4096", Text(4096, 7)},
        {"text_4097", Text(4097, 8)},
        {"text_4156", Text(4156, 9)},
        {"text_8193", Text(8193, 10)},
        {"text_300000", Text(300000, 11)},
        {"random_1", RandomBytes(1, 12)},
        {"random_4096", RandomBytes(4096, 13)},
        {"random_70000", RandomBytes(70000, 14)},
        {"skewed", Skewed()},
    };
    // A text that repeats itself at exactly the ring's distance.
    const std::string block = RandomBytes(4096, 15);
    // Each byte of the second and third block equals the one 4096 places before it, 12288 bytes in
    // all.
    samples.push_back({"repeat_at_ring", block + block + block});
    return samples;
}
