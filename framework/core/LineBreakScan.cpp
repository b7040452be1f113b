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

const char* FindLineBreak(const char* from, const char* end) {
    const char* p = from;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = Load(p);
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)));
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; p < end; ++p)
        if (*p == '\r' || *p == '\n') return p;
    return end;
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
