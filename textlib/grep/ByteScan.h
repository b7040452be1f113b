#pragma once
#include <array>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/core/LineBreakScan.h"
#include "textlib/grep/ByteScanWide.h"

// Byte scans over the grep's buffer, sixteen bytes at a time where the processor allows, or 64
// at a time through the wider registers of processors that have them; they sit on the path of
// every byte of every file searched.

// How many bytes of [begin, end) equal `byte`.
inline std::size_t CountByte(const char* begin, const char* end, char byte) {
#if defined(TESS_WIDE_BYTE_SCAN)
    // A stretch of 64 bytes or more ends with one more wide step, over bytes partly counted: the
    // line numbering counts a stretch between two hits at every hit, and a narrower scan of the
    // rest cost as much as the wide steps before it.
    if (wide::Available() && end - begin >= 64) {
        const std::size_t count = wide::CountByte(begin, end, byte);
        return begin == end ? count : count + wide::CountLastBytes(begin, end, byte);
    }
#endif
    return textscan::CountByte(begin, end, byte);
}

namespace sse2 {

// ForEachNulOrLoneCR below, sixteen bytes at a time: CR LF pairs, in every line of most text, are
// passed over without a branch each.
template <class Visit>
std::size_t ForEachNulOrLoneCR(char* p, char* end, Visit visit) {
    std::size_t lineEnds = 0;
#if defined(__SSE2__)
    const __m128i nul = _mm_setzero_si128(), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    // Each lane counts the LFs it sees down from 0, added up before it can wrap.
    __m128i lfLanes = _mm_setzero_si128();
    int lfSteps = 0;
    const auto addUp = [&] {
        const __m128i sums = _mm_sad_epu8(_mm_sub_epi8(_mm_setzero_si128(), lfLanes), _mm_setzero_si128());
        lineEnds += static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
        lfLanes = _mm_setzero_si128();
        lfSteps = 0;
    };
    // The bytes to visit among the sixteen at q; the LFs among the sixteen after q are counted.
    const auto wanted = [&](const char* q) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const __m128i nextLF = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 1)), lf);
        lfLanes = _mm_add_epi8(lfLanes, nextLF);
        const __m128i loneCR = _mm_andnot_si128(nextLF, _mm_cmpeq_epi8(chunk, cr));
        return _mm_or_si128(_mm_cmpeq_epi8(chunk, nul), loneCR);
    };
    const auto visitAll = [&](char* q, __m128i found) {
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(found)); mask != 0; mask &= mask - 1)
            visit(q + __builtin_ctz(mask));
    };
    // The counts run one byte ahead of the visits: the first byte's LF is taken here, and the
    // byte after the last sixteen is left to the byte-by-byte part below.
    const char* const first = p;
    const bool firstIsLF = end - p > 16 && *p == '\n';
    // Most text has none in 64 bytes: one test for all four sixteens.
    for (; end - p > 64; p += 64) {
        const __m128i a = wanted(p), b = wanted(p + 16), c = wanted(p + 32), d = wanted(p + 48);
        if ((lfSteps += 4) > 248) addUp();
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) continue;
        visitAll(p, a);
        visitAll(p + 16, b);
        visitAll(p + 32, c);
        visitAll(p + 48, d);
    }
    for (; end - p > 16; p += 16) {
        visitAll(p, wanted(p));
        if (++lfSteps > 248) addUp();
    }
    addUp();
    if (p != first) {
        if (firstIsLF) ++lineEnds;
        if (*p == '\n') --lineEnds;
    }
#endif
    for (; p < end; ++p) {
        if (*p == '\n') ++lineEnds;
        if (*p == '\0' || (*p == '\r' && (p + 1 == end || p[1] != '\n'))) visit(p);
    }
    return lineEnds;
}

}  // namespace sse2

// Calls `visit`, in order, with every NUL byte of [p, end) and every CR not followed by an LF
// inside it (a CR that ends the range included). Returns how many LFs the range held before any
// visit: the reader needs the line count of each block, and this pass already looks at every byte.
template <class Visit>
std::size_t ForEachNulOrLoneCR(char* p, char* end, Visit visit) {
    std::size_t lineEnds = 0;
#if defined(TESS_WIDE_BYTE_SCAN)
    if (wide::Available()) lineEnds = wide::ForEachNulOrLoneCR(p, end, visit);
#endif
    return lineEnds + sse2::ForEachNulOrLoneCR(p, end, visit);
}

// The last byte of [begin, end) equal to `byte`, or null.
inline const char* FindLastByte(const char* begin, const char* end, char byte) {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    for (; end - begin >= 16; end -= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted));
        if (mask != 0) return end - 16 + (31 - __builtin_clz(static_cast<unsigned>(mask)));
    }
#endif
    while (end > begin)
        if (*--end == byte) return end;
    return nullptr;
}

// A set of bytes given as a few ranges, searched for sixteen bytes at a time.
class ByteRanges {
public:
    static constexpr int kMaxRanges = 4;

    // False when the set needs more than kMaxRanges ranges.
    bool Assign(const std::array<bool, 256>& members) {
        FCount = 0;
        for (int b = 0; b < 256;) {
            if (!members[b]) {
                ++b;
                continue;
            }
            int last = b;
            while (last + 1 < 256 && members[last + 1]) ++last;
            if (FCount == kMaxRanges) return false;
            FFirst[FCount] = static_cast<unsigned char>(b);
            FSpan[FCount] = static_cast<unsigned char>(last - b);
            ++FCount;
            b = last + 1;
        }
        return true;
    }

    // The first byte of [p, end) in the set, or `end`.
    const char* Find(const char* p, const char* end) const {
#if defined(__SSE2__)
        const Lanes lanes = Broadcast();
        for (; end - p >= 16; p += 16) {
            const int mask = MembersOf(lanes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
            if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
        }
#endif
        for (; p < end; ++p)
            if (Has(static_cast<unsigned char>(*p))) return p;
        return end;
    }

    // The first byte of the set in [begin, end) at or after the last `stop` byte there (from
    // `begin` when there is none), or `end`: one backward pass, for a short stretch of a line.
    const char* FindAfterLast(const char* begin, const char* end, char stop) const {
        const char* found = end;
        const char* p = end;
#if defined(__SSE2__)
        const Lanes lanes = Broadcast();
        const __m128i stops = _mm_set1_epi8(stop);
        for (; p - begin >= 16; p -= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 16));
            unsigned members = static_cast<unsigned>(MembersOf(lanes, chunk));
            const unsigned stopMask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, stops)));
            if (stopMask != 0) {
                members &= ~0u << (31 - __builtin_clz(stopMask));  // the last stop and after it
                return members != 0 ? p - 16 + __builtin_ctz(members) : found;
            }
            if (members != 0) found = p - 16 + __builtin_ctz(members);
        }
#endif
        while (p > begin) {
            --p;
            if (Has(static_cast<unsigned char>(*p))) found = p;
            if (*p == stop) break;
        }
        return found;
    }

private:
#if defined(__SSE2__)
    // The ranges' first bytes and spans, each in every lane.
    struct Lanes {
        __m128i First[kMaxRanges], Span[kMaxRanges];
    };
    Lanes Broadcast() const {
        Lanes lanes{};
        for (int i = 0; i < FCount; ++i) {
            lanes.First[i] = _mm_set1_epi8(static_cast<char>(FFirst[i]));
            lanes.Span[i] = _mm_set1_epi8(static_cast<char>(FSpan[i]));
        }
        return lanes;
    }
    // A bit for each byte of `chunk` in the set.
    int MembersOf(const Lanes& lanes, __m128i chunk) const {
        __m128i in = _mm_setzero_si128();
        // b - first <= span, unsigned: min(b - first, span) equals b - first.
        for (int i = 0; i < FCount; ++i) {
            const __m128i offset = _mm_sub_epi8(chunk, lanes.First[i]);
            in = _mm_or_si128(in, _mm_cmpeq_epi8(_mm_min_epu8(offset, lanes.Span[i]), offset));
        }
        return _mm_movemask_epi8(in);
    }
#endif

    bool Has(unsigned char b) const {
        for (int i = 0; i < FCount; ++i)
            if (static_cast<unsigned char>(b - FFirst[i]) <= FSpan[i]) return true;
        return false;
    }

    int FCount = 0;
    unsigned char FFirst[kMaxRanges] = {};
    unsigned char FSpan[kMaxRanges] = {};
};
