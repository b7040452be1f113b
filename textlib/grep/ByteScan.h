#pragma once
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Byte scans over the grep's buffer, sixteen bytes at a time where the processor allows; they sit
// on the path of every byte of every file searched.

// How many bytes of [begin, end) equal `byte`.
inline std::size_t CountByte(const char* begin, const char* end, char byte) {
    std::size_t count = 0;
    const char* p = begin;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    while (end - p >= 16) {
        // Each lane counts its matches down from 0 for at most 255 chunks, then the lanes are summed.
        __m128i lanes = _mm_setzero_si128();
        for (int chunks = 0; chunks < 255 && end - p >= 16; ++chunks, p += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(chunk, wanted));
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
    }
#endif
    for (; p < end; ++p) count += *p == byte;
    return count;
}

// The first byte of [p, end) equal to `a` or `b`, or `end`.
inline const char* FindEitherByte(const char* p, const char* end, char a, char b) {
#if defined(__SSE2__)
    const __m128i wantedA = _mm_set1_epi8(a), wantedB = _mm_set1_epi8(b);
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, wantedA), _mm_cmpeq_epi8(chunk, wantedB)));
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; p < end; ++p)
        if (*p == a || *p == b) return p;
    return end;
}

// Calls `visit` with every NUL and CR byte of [p, end), in order.
template <class Visit>
void ForEachNulOrCR(char* p, char* end, Visit visit) {
#if defined(__SSE2__)
    const __m128i nul = _mm_setzero_si128(), cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, nul), _mm_cmpeq_epi8(chunk, cr))));
        for (; mask != 0; mask &= mask - 1) visit(p + __builtin_ctz(mask));
    }
#endif
    for (; p < end; ++p)
        if (*p == '\0' || *p == '\r') visit(p);
}
