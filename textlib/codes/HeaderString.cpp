/*
 * Turns Shift-JIS header text into Base64 encoded words and such words back into JIS text.
 * Encoding alternates between copying single bytes and gathering a run, which goes through
 * sjis2jis83 and then Base64. Decoding searches for one prefix after another, copies what lies
 * between the words and stops at the first word without an end.
 */
#include "textlib/codes/HeaderString.h"

#include <algorithm>
#include <cctype>

#include "framework/platform/CodePage.h"
#include "textlib/codes/HalfWidthKana.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/TransferEncoding.h"

namespace codes {
namespace {

constexpr std::string_view kPrefix = "=?ISO-2022-JP?B?";
constexpr std::string_view kSuffix = "?=";
constexpr std::string_view kToAscii = "\x1B(B";
constexpr std::string_view kToRoman = "\x1B(J";

// The length of the character at `pos` when it belongs in an encoded word, else 0.
size_t EncodedCharLength(std::string_view text, size_t pos) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    // A lead byte cut off by the end counts as one byte, so a run never reaches past the text.
    if (platform::IsLeadByte(c)) return pos + 1 < text.size() ? 2 : 1;
    return IsHalfWidthKana(c) ? 1 : 0;
}

size_t FindPrefix(std::string_view text, size_t from) {
    const auto equalIgnoringCase = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    };
    // `from` must not exceed the text's size; the result counts from the start of the text, not
    // from `from`.
    const auto found = std::search(text.begin() + from, text.end(), kPrefix.begin(), kPrefix.end(), equalIgnoringCase);
    return found == text.end() ? std::string_view::npos : static_cast<size_t>(found - text.begin());
}

}  // namespace

std::string CreateHeaderString(std::string_view sjis) {
    std::string out;
    size_t pos = 0;
    while (pos < sjis.size()) {
        size_t end = pos;
        while (end < sjis.size()) {
            const size_t length = EncodedCharLength(sjis, end);
            if (length == 0) break;
            end += length;
        }
        if (end == pos) {
            out.push_back(sjis[pos++]);
            continue;
        }
        // Two double-byte characters give ten JIS bytes: ESC $ B, two pairs and the ESC ( B added
        // below, since sjis2jis83 ends in two-byte mode.
        std::string jis = sjis2jis83(sjis.substr(pos, end - pos));
        jis.append(kToAscii);
        out.append(kPrefix).append(EncodeBase64(jis)).append(kSuffix);
        pos = end;
    }
    return out;
}

std::string DecodeHeaderString(std::string_view header) {
    std::string out;
    size_t pos = 0;
    while (pos < header.size()) {
        const size_t prefix = FindPrefix(header, pos);
        if (prefix == std::string_view::npos) break;
        out.append(header.substr(pos, prefix - pos));
        const size_t wordStart = prefix + kPrefix.size();
        const size_t suffix = header.find(kSuffix, wordStart);
        if (suffix == std::string_view::npos) {
            // Without a suffix the prefix is dropped and what follows it is copied undecoded.
            pos = wordStart;
            break;
        }
        // The escape puts a JIS reader back in single-byte mode for the plain text copied next,
        // even if the word did not return by itself.
        out.append(DecodeBase64(header.substr(wordStart, suffix - wordStart))).append(kToRoman);
        pos = suffix + kSuffix.size();
    }
    out.append(header.substr(std::min(pos, header.size())));
    return out;
}

}  // namespace codes
