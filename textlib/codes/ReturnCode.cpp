/*
 * Finds which line end a text uses first and rewrites the line ends of one kind in a single pass.
 * Detection stops at the first CR or LF; its answer is the source kind the converter then searches
 * for. A kind without a byte sequence, such as RC_NONE, leaves the text as it was.
 */
#include "textlib/codes/ReturnCode.h"

#include <cstring>

#include "textlib/codes/ByteSink.h"

namespace codes {
namespace {

std::string_view Sequence(int kind) {
    switch (kind) {
    case RC_CRLF: return "\r\n";
    case RC_CR: return "\r";
    case RC_LF: return "\n";
    default: return {};
    }
}

}  // namespace

int ReturnCodeCheck(std::string_view text) {
    const size_t pos = text.find_first_of("\r\n");
    if (pos == std::string_view::npos) return RC_NONE;
    if (text[pos] == '\n') return RC_LF;
    // A CR that is the last byte has no LF to look at and counts as RC_CR.
    return pos + 1 < text.size() && text[pos + 1] == '\n' ? RC_CRLF : RC_CR;
}

std::string ConvertReturnCode(std::string_view text, int target) {
    return StrictConvertReturnCode(text, ReturnCodeCheck(text), target);
}

// One pass: the bytes between two source sequences are copied in blocks.
std::string StrictConvertReturnCode(std::string_view text, int source, int target) {
    const std::string_view from = Sequence(source);
    const std::string_view to = Sequence(target);
    if (from.empty() || to.empty() || source == target) return std::string(text);

    // Each line end at most doubles.
    ByteSink out(2 * text.size());
    const char* const end = text.data() + text.size();
    const char* copied = text.data();
    const char* scan = copied;
    while (scan < end) {
        const char* found = static_cast<const char*>(std::memchr(scan, from[0], static_cast<size_t>(end - scan)));
        if (!found) break;
        // With source RC_CRLF, a CR without an LF after it fails here and goes out with the next
        // block, as `copied` stays behind. With source RC_CR the CR of a CRLF matches too:
        // "a\r\nb" to RC_LF gives "a\n\nb".
        if (static_cast<size_t>(end - found) >= from.size() && (from.size() == 1 || found[1] == from[1])) {
            out.Append({copied, static_cast<size_t>(found - copied)});
            out.Reserve(to.size());
            for (const char c : to) out.Put(static_cast<unsigned char>(c));
            copied = scan = found + from.size();
        } else {
            scan = found + 1;
        }
    }
    out.Append({copied, static_cast<size_t>(end - copied)});
    return out.Finish();
}

}  // namespace codes
