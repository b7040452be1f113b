#include "textlib/grep/LiteralSearch.h"

#include <algorithm>
#include <cstring>

namespace {
// Past this many distinct window ends, one memchr pass each costs more than sliding the window.
constexpr std::size_t kMaxWindowEnds = 4;
}  // namespace

LiteralSearch::LiteralSearch(std::vector<std::string> literals) : FLiterals(std::move(literals)) {
    FWindow = FLiterals.front().size();
    for (const std::string& s : FLiterals) FWindow = std::min(FWindow, s.size());
    for (const std::string& s : FLiterals) {
        const char end = s[FWindow - 1];
        if (std::none_of(FWindowEnds.begin(), FWindowEnds.end(), [end](const WindowEnd& w) { return w.Byte == end; }))
            FWindowEnds.push_back({end});
    }
    if (FWindowEnds.size() <= kMaxWindowEnds || FWindow == 1) return;

    // A pair of bytes ending at window position j allows a jump of FWindow - 1 - j; a pair found in
    // no string allows FWindow - 1 (the window's last byte may still begin one).
    FWindowEnds.clear();
    const std::size_t most = std::min<std::size_t>(FWindow - 1, 255);
    FShift.assign(65536, static_cast<std::uint8_t>(most));
    for (const std::string& s : FLiterals) {
        for (std::size_t j = 1; j < FWindow; ++j) {
            const unsigned pair = static_cast<unsigned char>(s[j - 1]) << 8 | static_cast<unsigned char>(s[j]);
            FShift[pair] = static_cast<std::uint8_t>(std::min<std::size_t>(FShift[pair], FWindow - 1 - j));
        }
    }
}

// The start itself when one of the strings occurs there, else npos; sets `unsure` when one might
// run past the end of the text.
std::size_t LiteralSearch::MatchAt(std::string_view text, std::size_t start, std::size_t& unsure) const {
    for (const std::string& s : FLiterals) {
        if (text[start] != s[0] || std::memcmp(text.data() + start, s.data(), FWindow) != 0) continue;
        if (start + s.size() > text.size()) {
            if (FComplete) continue;
            unsure = start;
            return npos;
        }
        if (std::memcmp(text.data() + start, s.data(), s.size()) == 0) return start;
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
    const std::size_t hit = FWindowEnds.empty() ? FindByPairs(text, from, unsure) : FindByWindowEnds(text, from, unsure);
    if (hit == npos && unsure == npos) unsure = text.size() - std::min(text.size() - from, FWindow - 1);
    return hit;
}

std::size_t LiteralSearch::FindByWindowEnds(std::string_view text, std::size_t from, std::size_t& unsure) {
    if (text.data() != FCachedData || text.size() != FCachedSize) {
        FCachedData = text.data();
        FCachedSize = text.size();
        for (WindowEnd& w : FWindowEnds) w.SearchedFrom = npos;
    }
    for (std::size_t end = from + FWindow - 1;;) {
        std::size_t nearest = npos;
        for (WindowEnd& w : FWindowEnds) {
            const bool known = w.SearchedFrom != npos && w.SearchedFrom <= end && (w.Next == npos || w.Next >= end);
            if (!known) {
                const void* found = std::memchr(text.data() + end, w.Byte, text.size() - end);
                w.Next = found ? static_cast<const char*>(found) - text.data() : npos;
                w.SearchedFrom = end;
            }
            nearest = std::min(nearest, w.Next);
        }
        if (nearest == npos) return npos;
        const std::size_t hit = MatchAt(text, nearest + 1 - FWindow, unsure);
        if (hit != npos || unsure != npos) return hit;
        end = nearest + 1;
        if (end >= text.size()) return npos;
    }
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
