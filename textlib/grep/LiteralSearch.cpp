#include "textlib/grep/LiteralSearch.h"

#include <algorithm>
#include <cstring>

#include "framework/core/LineBreakScan.h"
#include "textlib/grep/ByteFrequency.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Past this many distinct window ends, one memchr pass each costs more than sliding the window.
constexpr std::size_t kMaxWindowEnds = 4;

// Below this many per million a byte is rare enough that stopping at each occurrence costs less
// than testing two bytes at sixteen positions at a time (measured on the corpus of real text).
constexpr unsigned kRareForMemchr = 6000;

// Two bytes tested at 64 positions a step cost about what memchr's pass does, and stop far less
// often: even for a byte of a few hundred per million, memchr stopped at it for nothing 60,000
// times in the corpus, which the pair scan spares.
bool WidePairScan() {
#if defined(TESS_WIDE_BYTE_SCAN)
    return wide::Available();
#else
    return false;
#endif
}

unsigned Frequency(char byte) {
    return ByteFrequency(static_cast<unsigned char>(byte));
}

// The offset of the rarest byte of `s` other than at `except`.
std::size_t RarestByte(const std::string& s, std::size_t except) {
    std::size_t best = std::string::npos;
    for (std::size_t i = s.size(); i-- > 0;)
        if (i != except && (best == std::string::npos || Frequency(s[i]) < Frequency(s[best]))) best = i;
    return best;
}

}  // namespace

LiteralSearch::LiteralSearch(std::vector<std::string> literals) : FLiterals(std::move(literals)) {
    FWindow = FLiterals.front().size();
    for (const std::string& s : FLiterals) FWindow = std::min(FWindow, s.size());
    for (const std::string& s : FLiterals) FRarest.push_back(RarestByte(s, std::string::npos));
    FOneByteEach = std::all_of(FLiterals.begin(), FLiterals.end(), [](const std::string& s) { return s.size() == 1; });
    if (FLiterals.size() == 1) {
        // One string: look for its two rarest bytes together, at their distance, which are much
        // rarer than either; without the wide step, for its rarest byte alone when that is rare
        // enough.
        const std::string& s = FLiterals.front();
        const std::size_t rarest = FRarest.front();
        if (s.size() < 2 || (!WidePairScan() && Frequency(s[rarest]) <= kRareForMemchr)) {
            FWindowEnds.push_back({s[rarest], rarest});
            return;
        }
        const std::size_t other = RarestByte(s, rarest);
        FPairFirst = std::min(rarest, other);
        FPairLast = std::max(rarest, other);
        FBytePairs.push_back({s[FPairFirst], s[FPairLast]});
        return;
    }
    if (FWindow >= 2) {
        for (const std::string& s : FLiterals) {
            const std::pair<char, char> ends{s[0], s[FWindow - 1]};
            if (std::find(FBytePairs.begin(), FBytePairs.end(), ends) == FBytePairs.end()) FBytePairs.push_back(ends);
        }
        FPairLast = FWindow - 1;
        if (FBytePairs.size() <= kMaxBytePairs) return;
        FBytePairs.clear();
    }
    for (const std::string& s : FLiterals) {
        const char end = s[FWindow - 1];
        if (std::none_of(FWindowEnds.begin(), FWindowEnds.end(), [end](const WindowEnd& w) { return w.Byte == end; }))
            FWindowEnds.push_back({end, FWindow - 1});
    }
    if (FWindowEnds.size() <= kMaxWindowEnds) return;
    FWindowEnds.clear();
    if (FWindow == 1) {
        for (const std::string& s : FLiterals) FFirstBytes[static_cast<unsigned char>(s[0])] = true;
        FUseFirstByteRanges = FFirstByteRanges.Assign(FFirstBytes);
        return;
    }

    // A pair of bytes ending at window position j allows a jump of FWindow - 1 - j; a pair found in
    // no string allows FWindow - 1 (the window's last byte may still begin one).
    const std::size_t most = std::min<std::size_t>(FWindow - 1, 255);
    FShift.assign(65536, static_cast<std::uint8_t>(most));
    for (const std::string& s : FLiterals) {
        for (std::size_t j = 1; j < FWindow; ++j) {
            const unsigned pair = static_cast<unsigned char>(s[j - 1]) << 8 | static_cast<unsigned char>(s[j]);
            FShift[pair] = static_cast<std::uint8_t>(std::min<std::size_t>(FShift[pair], FWindow - 1 - j));
        }
    }
}

// Each string's rarest byte, sought back from the end, bounds where the string can begin.
std::size_t LiteralSearch::LastStartBound(std::string_view text, std::size_t from, std::size_t end) const {
    std::size_t bound = npos;
    for (std::size_t i = 0; i < FLiterals.size(); ++i) {
        const std::size_t offset = FRarest[i];
        if (from + offset >= end) continue;
        const char* const last = FindLastByte(text.data() + from + offset, text.data() + end, FLiterals[i][offset]);
        if (!last) continue;
        const std::size_t start = static_cast<std::size_t>(last - text.data()) - offset;
        if (bound == npos || start > bound) bound = start;
    }
    return bound;
}

// The start itself when one of the strings occurs there, else npos; sets `unsure` when one might
// run past the end of the text.
std::size_t LiteralSearch::MatchAt(std::string_view text, std::size_t start, std::size_t& unsure) const {
    for (const std::string& s : FLiterals) {
        const std::size_t room = text.size() - start;
        const std::size_t compared = std::min(room, s.size());
        if (text[start] != s[0] || (compared > 1 && std::memcmp(text.data() + start + 1, s.data() + 1, compared - 1) != 0)) continue;
        if (s.size() <= room) return start;
        if (!FComplete) {
            unsure = start;
            return npos;
        }
    }
    return npos;
}

std::size_t LiteralSearch::Find(std::string_view text, bool complete, std::size_t from, std::size_t& unsure) {
    FComplete = complete;
    unsure = npos;
    if (from >= text.size() || text.size() - from < FWindow) {
        unsure = from;
        return npos;
    }
    std::size_t hit;
    if (!FBytePairs.empty()) hit = FindByBytePairs(text, from, unsure);
    else if (!FWindowEnds.empty()) hit = FindByWindowEnds(text, from, unsure);
    else if (FWindow == 1) hit = FindByFirstBytes(text, from, unsure);
    else hit = FindByPairs(text, from, unsure);
    if (hit == npos && unsure == npos) unsure = text.size() - std::min(text.size() - from, FWindow - 1);
    return hit;
}

std::size_t LiteralSearch::FindByWindowEnds(std::string_view text, std::size_t from, std::size_t& unsure) {
    if (text.data() != FCachedData || text.size() != FCachedSize) {
        FCachedData = text.data();
        FCachedSize = text.size();
        for (WindowEnd& w : FWindowEnds) w.SearchedFrom = npos;
    }
    for (std::size_t start = from; start < text.size();) {
        std::size_t nearest = npos;  // the nearest start a window end points at
        for (WindowEnd& w : FWindowEnds) {
            const std::size_t at = start + w.Offset;
            const bool known = w.SearchedFrom != npos && w.SearchedFrom <= at && (w.Next == npos || w.Next >= at);
            if (!known) {
                const char* const end = text.data() + text.size();
                const char* const found = at < text.size() ? textscan::FindByte(text.data() + at, end, w.Byte) : end;
                w.Next = found != end ? static_cast<std::size_t>(found - text.data()) : npos;
                w.SearchedFrom = at;
            }
            if (w.Next != npos) nearest = std::min(nearest, w.Next - w.Offset);
        }
        if (nearest == npos) return npos;
        if (FOneByteEach) return nearest;  // the byte found is a whole string
        const std::size_t hit = MatchAt(text, nearest, unsure);
        if (hit != npos || unsure != npos) return hit;
        start = nearest + 1;
    }
    return npos;
}

std::size_t LiteralSearch::FindByPairs(std::string_view text, std::size_t from, std::size_t& unsure) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t end = from + FWindow - 1; end < text.size();) {
        const std::uint8_t shift = FShift[bytes[end - 1] << 8 | bytes[end]];
        if (shift != 0) {
            end += shift;
            continue;
        }
        const std::size_t hit = MatchAt(text, end + 1 - FWindow, unsure);
        if (hit != npos || unsure != npos) return hit;
        ++end;
    }
    return npos;
}

std::size_t LiteralSearch::FindByFirstBytes(std::string_view text, std::size_t from, std::size_t& unsure) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const char* const end = text.data() + text.size();
    for (std::size_t start = from; start < text.size(); ++start) {
        if (FUseFirstByteRanges) start = FFirstByteRanges.Find(text.data() + start, end) - text.data();
        else if (!FFirstBytes[bytes[start]]) continue;
        if (start == text.size()) break;
        if (FOneByteEach) return start;  // the byte is a whole string
        const std::size_t hit = MatchAt(text, start, unsure);
        if (hit != npos || unsure != npos) return hit;
    }
    return npos;
}

std::size_t LiteralSearch::FindByBytePairs(std::string_view text, std::size_t from, std::size_t& unsure) {
    if (text.data() != FCachedData || text.size() != FCachedSize) {
        FCachedData = text.data();
        FCachedSize = text.size();
        FPairSearchedFrom = npos;
    }
    if (FPairSearchedFrom != npos && FPairSearchedFrom <= from && from <= FPairHit) return FPairHit;
    const std::size_t hit = ScanBytePairs(text, from, unsure);
    if (hit != npos) {
        FPairSearchedFrom = from;
        FPairHit = hit;
    }
    return hit;
}

std::size_t LiteralSearch::ScanBytePairs(std::string_view text, std::size_t from, std::size_t& unsure) const {
    const char* const data = text.data();
    const std::size_t first = FPairFirst, last = FPairLast;
    std::size_t start = from;
#if defined(TESS_WIDE_BYTE_SCAN)
    if (wide::Available()) {
        char heads[kMaxBytePairs], tails[kMaxBytePairs];
        for (std::size_t i = 0; i < FBytePairs.size(); ++i) {
            heads[i] = FBytePairs[i].first;
            tails[i] = FBytePairs[i].second;
        }
        for (;;) {
            const char* p = data + start;
            std::uint64_t candidates = wide::FindBytePairs(p, data + text.size(), first, last, heads, tails, FBytePairs.size());
            start = static_cast<std::size_t>(p - data);
            if (candidates == 0) break;
            for (; candidates != 0; candidates &= candidates - 1) {
                const std::size_t hit = MatchAt(text, start + __builtin_ctzll(candidates), unsure);
                if (hit != npos || unsure != npos) return hit;
            }
            start += 64;
        }
    }
#endif
#if defined(__SSE2__)
    __m128i firsts[kMaxBytePairs], lasts[kMaxBytePairs];
    const std::size_t pairs = FBytePairs.size();
    for (std::size_t i = 0; i < pairs; ++i) {
        firsts[i] = _mm_set1_epi8(FBytePairs[i].first);
        lasts[i] = _mm_set1_epi8(FBytePairs[i].second);
    }
    for (; start + last + 16 <= text.size(); start += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + start + first));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + start + last));
        __m128i candidates = _mm_setzero_si128();
        for (std::size_t i = 0; i < pairs; ++i)
            candidates = _mm_or_si128(candidates, _mm_and_si128(_mm_cmpeq_epi8(heads, firsts[i]), _mm_cmpeq_epi8(tails, lasts[i])));
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(candidates)); mask != 0; mask &= mask - 1) {
            const std::size_t hit = MatchAt(text, start + __builtin_ctz(mask), unsure);
            if (hit != npos || unsure != npos) return hit;
        }
    }
#endif
    for (; start + last < text.size(); ++start) {
        const std::pair<char, char> ends{data[start + first], data[start + last]};
        if (std::find(FBytePairs.begin(), FBytePairs.end(), ends) == FBytePairs.end()) continue;
        const std::size_t hit = MatchAt(text, start, unsure);
        if (hit != npos || unsure != npos) return hit;
    }
    return npos;
}
