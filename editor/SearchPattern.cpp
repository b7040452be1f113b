/*
 * Splits text into single bytes and double-byte characters and rewrites search patterns on that
 * basis. Both pattern functions classify the bytes first, because a trail byte may have the value
 * of a letter or a half-width katakana and must not be converted on its own. The replacement forms
 * come from the search tables.
 */
#include "editor/SearchPattern.h"

#include <array>

#include "editor/SearchTables.h"
#include "framework/core/StringRoutines.h"
#include "framework/platform/CodePage.h"

namespace search {

namespace {

bool EndsLeadByte(char c) { return c == '\0' || c == '\r' || c == '\n'; }

}  // namespace

std::vector<char> ByteClasses(std::string_view text) {
    // Made once: the code page is fixed, and a search classifies many short texts.
    static const std::array<bool, 256> lead = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 256; ++c) table[c] = platform::IsLeadByte(static_cast<unsigned char>(c));
        return table;
    }();
    // One entry more than the text, so the index just past its end reads as bcSingle.
    std::vector<char> classes(text.size() + 1, bcSingle);
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (lead[static_cast<unsigned char>(text[i])] && i + 1 < size && !EndsLeadByte(text[i + 1])) {
            classes[i] = bcLead;
            // The trail byte is passed over, or one whose value is also a lead byte would start a
            // false pair.
            classes[++i] = bcTrail;
        }
    }
    return classes;
}

std::string SearchUpperCase(std::string_view pattern) {
    std::string upper = AnsiUpperCase(pattern);
    // Pairs are replaced by pairs, so these classes still fit while upper changes.
    const std::vector<char> classes = ByteClasses(upper);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if (classes[i] != bcLead) continue;
        unsigned char lead = 0, trail = 0;
        if (UpperPartner(static_cast<unsigned char>(upper[i]), static_cast<unsigned char>(upper[i + 1]), lead, trail)) {
            upper[i] = static_cast<char>(lead);
            upper[i + 1] = static_cast<char>(trail);
        }
        ++i;
    }
    return upper;
}

std::string FullWidthPattern(std::string_view pattern, int& chars) {
    const std::vector<char> classes = ByteClasses(pattern);
    std::string wide;
    wide.reserve(pattern.size() * 2);
    chars = 0;
    // One round is one character: the bytes 41 B6 DE become 82 60 83 4B, and chars is 2.
    for (std::size_t i = 0; i < pattern.size(); ++i, ++chars) {
        const auto c = static_cast<unsigned char>(pattern[i]);
        if (classes[i] == bcLead) {
            wide.append(pattern.substr(i, 2));
            ++i;
        } else if (i + 1 < pattern.size() && VoicedPairLength(c, static_cast<unsigned char>(pattern[i + 1])) > 0) {
            unsigned char voiced[2];
            VoicedPairFullWidth(c, static_cast<unsigned char>(pattern[i + 1]), voiced);
            wide.push_back(static_cast<char>(voiced[0]));
            wide.push_back(static_cast<char>(voiced[1]));
            ++i;
        } else {
            wide.append(FullWidthOf(c));
        }
    }
    return wide;
}

}  // namespace search
