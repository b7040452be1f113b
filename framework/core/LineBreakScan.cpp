#include "framework/core/LineBreakScan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace textscan {
namespace {

#if defined(__SSE2__)
__m128i Load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// The lanes' counts added up; each lane holds at most 255.
std::size_t Sum(__m128i lanes) {
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
}
#endif

}  // namespace

#if !defined(__GLIBC__)
const char* FindByte(const char* from, const char* end, char byte) {
    const char* p = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    for (; end - p >= 16; p += 16) {
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(Load(p), wanted));
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; p < end; ++p)
        if (*p == byte) return p;
    return end;
}
#endif

const char* FindEitherByte(const char* from, const char* end, char a, char b) {
    const char* p = from;
#if defined(__SSE2__)
    const __m128i wantedA = _mm_set1_epi8(a), wantedB = _mm_set1_epi8(b);
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = Load(p);
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, wantedA), _mm_cmpeq_epi8(chunk, wantedB)));
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; p < end; ++p)
        if (*p == a || *p == b) return p;
    return end;
}

std::size_t CountByte(const char* begin, const char* end, char byte) {
    std::size_t count = 0;
    const char* p = begin;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    // Each lane counts its matches down from 0, two accumulators taking turns so that the
    // subtractions do not wait on each other; a lane gains at most 2 per step, 126 before the sum.
    while (end - p >= 64) {
        __m128i even = _mm_setzero_si128(), odd = _mm_setzero_si128();
        for (int steps = 0; steps < 63 && end - p >= 64; ++steps, p += 64) {
            even = _mm_sub_epi8(even, _mm_cmpeq_epi8(Load(p), wanted));
            odd = _mm_sub_epi8(odd, _mm_cmpeq_epi8(Load(p + 16), wanted));
            even = _mm_sub_epi8(even, _mm_cmpeq_epi8(Load(p + 32), wanted));
            odd = _mm_sub_epi8(odd, _mm_cmpeq_epi8(Load(p + 48), wanted));
        }
        count += Sum(even) + Sum(odd);
    }
    __m128i lanes = _mm_setzero_si128();
    for (; end - p >= 16; p += 16) lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(Load(p), wanted));
    // The last few bytes: the sixteen before the end, less those already counted.
    if (p != end && end - begin >= 16) {
        static constexpr char kLastBytes[32] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        lanes = _mm_sub_epi8(lanes, _mm_and_si128(_mm_cmpeq_epi8(Load(end - 16), wanted), Load(kLastBytes + (end - p))));
        p = end;
    }
    count += Sum(lanes);
#endif
    for (; p < end; ++p) count += *p == byte;
    return count;
}

TLineBreakCounts CountLineBreaks(std::string_view text) {
    TLineBreakCounts counts;
    const char* p = text.data();
    const char* const end = p + text.size();
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    // Each step reads one byte past its sixteen (an LF after a CR), so it stops 17 before the end.
    // A lane's count drops by one for each find (compares give -1), 255 steps at most a round.
    while (end - p >= 17) {
        __m128i crs = _mm_setzero_si128(), lfs = _mm_setzero_si128(), pairs = _mm_setzero_si128();
        for (int steps = 0; steps < 255 && end - p >= 17; ++steps, p += 16) {
            const __m128i isCr = _mm_cmpeq_epi8(Load(p), cr);
            crs = _mm_sub_epi8(crs, isCr);
            lfs = _mm_sub_epi8(lfs, _mm_cmpeq_epi8(Load(p), lf));
            pairs = _mm_sub_epi8(pairs, _mm_and_si128(isCr, _mm_cmpeq_epi8(Load(p + 1), lf)));
        }
        counts.CR += Sum(crs);
        counts.LF += Sum(lfs);
        counts.CRLF += Sum(pairs);
    }
#endif
    for (; p < end; ++p) {
        if (*p == '\r') {
            ++counts.CR;
            if (p + 1 < end && p[1] == '\n') ++counts.CRLF;
        } else if (*p == '\n') {
            ++counts.LF;
        }
    }
    return counts;
}

}  // namespace textscan
