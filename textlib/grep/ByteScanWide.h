#pragma once
#include <cstddef>
#include <cstdint>

// The buffer scans of ByteScan.h through 32-byte registers, 64 bytes a step, for processors that
// have them (chosen once, at run time: the program is built for every 64-bit processor). Each
// scan does the whole steps from `p` on and leaves `p` where the rest begins, for the narrower
// scan to finish.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define TESS_WIDE_BYTE_SCAN 1
#include <immintrin.h>

#define TESS_WIDE_TARGET __attribute__((target("avx2,popcnt")))

namespace wide {

inline bool Available() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    }();
    return available;
}

TESS_WIDE_TARGET inline __m256i Load32(const char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The 64 bytes at `p`, as two registers.
struct Step {
    __m256i Low, High;
};

TESS_WIDE_TARGET inline Step Load(const char* p) {
    return {Load32(p), Load32(p + 32)};
}

// A bit for each byte of the step that equals the byte in every lane of `wanted`.
TESS_WIDE_TARGET inline std::uint64_t BytesEqual(const Step& step, __m256i wanted) {
    const auto low = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(step.Low, wanted)));
    const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(step.High, wanted)));
    return low | static_cast<std::uint64_t>(high) << 32;
}

TESS_WIDE_TARGET inline std::size_t CountByte(const char*& p, const char* end, char byte) {
    const __m256i wanted = _mm256_set1_epi8(byte);
    std::size_t count = 0;
    for (; end - p >= 64; p += 64) count += static_cast<std::size_t>(__builtin_popcountll(BytesEqual(Load(p), wanted)));
    return count;
}

// How many bytes of [p, end) equal `byte`, where the 64 bytes before `end` lie in the buffer.
TESS_WIDE_TARGET inline std::size_t CountLastBytes(const char* p, const char* end, char byte) {
    const std::uint64_t equal = BytesEqual(Load(end - 64), _mm256_set1_epi8(byte));
    return static_cast<std::size_t>(__builtin_popcountll(equal >> (64 - (end - p))));
}

// The sum of lanes that each counted down from 0.
TESS_WIDE_TARGET inline std::size_t CountedDown(__m256i lanes) {
    const __m256i sums = _mm256_sad_epu8(_mm256_sub_epi8(_mm256_setzero_si256(), lanes), _mm256_setzero_si256());
    const __m128i pairs = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    return static_cast<std::size_t>(_mm_cvtsi128_si64(pairs) + _mm_extract_epi64(pairs, 1));
}

// Each step compares its bytes with CR and NUL, and the bytes one further on with LF: a CR is
// lone unless an LF is the next byte, and those LFs are the ones counted, each lane counting
// down from 0 until the lanes are added up. So the count runs one byte ahead of the visits; the
// first byte's LF is taken before any visit may rewrite it, and the byte after the last step is
// the narrower scan's again.
template <class Visit>
TESS_WIDE_TARGET std::size_t ForEachNulOrLoneCR(char*& p, char* end, Visit& visit) {
    const __m256i nul = _mm256_setzero_si256(), cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    std::size_t lineEnds = end - p > 64 && *p == '\n' ? 1 : 0;
    const char* const first = p;
    __m256i lanes = _mm256_setzero_si256();
    int steps = 0;
    for (; end - p > 64; p += 64) {
        const __m256i low = Load32(p), high = Load32(p + 32);
        const __m256i lowLF = _mm256_cmpeq_epi8(Load32(p + 1), lf), highLF = _mm256_cmpeq_epi8(Load32(p + 33), lf);
        lanes = _mm256_add_epi8(_mm256_add_epi8(lanes, lowLF), highLF);
        const __m256i lowFound = _mm256_or_si256(_mm256_cmpeq_epi8(low, nul), _mm256_andnot_si256(lowLF, _mm256_cmpeq_epi8(low, cr)));
        const __m256i highFound =
            _mm256_or_si256(_mm256_cmpeq_epi8(high, nul), _mm256_andnot_si256(highLF, _mm256_cmpeq_epi8(high, cr)));
        // Each lane gains at most 2 a step: 127 steps stay below 256.
        if (++steps == 127) {
            lineEnds += CountedDown(lanes);
            lanes = _mm256_setzero_si256();
            steps = 0;
        }
        const __m256i found = _mm256_or_si256(lowFound, highFound);
        if (_mm256_testz_si256(found, found)) continue;
        std::uint64_t visits = static_cast<std::uint32_t>(_mm256_movemask_epi8(lowFound)) |
                               static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(highFound))) << 32;
        for (; visits != 0; visits &= visits - 1) visit(p + __builtin_ctzll(visits));
    }
    lineEnds += CountedDown(lanes);
    if (p != first && *p == '\n') --lineEnds;
    return lineEnds;
}

// The starts among the 64 from `p` on whose bytes `first` and `last` further on are one of the
// `pairs` pairs (heads[i], tails[i]), as bits, for the first such step of 64 starts whose bytes all
// lie before `end`; `p` is moved to that step. Without one, 0, and `p` is where the rest begins.
TESS_WIDE_TARGET inline std::uint64_t FindBytePairs(const char*& p, const char* end, std::size_t first, std::size_t last,
                                                    const char* heads, const char* tails, std::size_t pairs) {
    __m256i headBytes[8], tailBytes[8];
    pairs = pairs < 8 ? pairs : 8;
    for (std::size_t i = 0; i < pairs; ++i) {
        headBytes[i] = _mm256_set1_epi8(heads[i]);
        tailBytes[i] = _mm256_set1_epi8(tails[i]);
    }
    for (; end - p >= static_cast<std::ptrdiff_t>(last + 64); p += 64) {
        const Step h = Load(p + first), t = Load(p + last);
        __m256i low = _mm256_and_si256(_mm256_cmpeq_epi8(h.Low, headBytes[0]), _mm256_cmpeq_epi8(t.Low, tailBytes[0]));
        __m256i high = _mm256_and_si256(_mm256_cmpeq_epi8(h.High, headBytes[0]), _mm256_cmpeq_epi8(t.High, tailBytes[0]));
        for (std::size_t i = 1; i < pairs; ++i) {
            low = _mm256_or_si256(low, _mm256_and_si256(_mm256_cmpeq_epi8(h.Low, headBytes[i]), _mm256_cmpeq_epi8(t.Low, tailBytes[i])));
            high = _mm256_or_si256(high, _mm256_and_si256(_mm256_cmpeq_epi8(h.High, headBytes[i]), _mm256_cmpeq_epi8(t.High, tailBytes[i])));
        }
        const __m256i any = _mm256_or_si256(low, high);
        if (_mm256_testz_si256(any, any)) continue;
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(low)) |
               static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(high))) << 32;
    }
    return 0;
}

}  // namespace wide

#undef TESS_WIDE_TARGET
#endif
