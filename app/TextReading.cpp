#include "app/TextReading.h"

#include <algorithm>

#include "textlib/codes/CodeNumbers.h"
#include "textlib/codes/ReturnCode.h"

std::string ReadAsLines(std::string_view bytes, bool* cut) {
    const char* p = bytes.data();
    const std::size_t zero = bytes.find('\0');
    if (zero != std::string_view::npos && cut) *cut = true;
    const char* const end = p + std::min(bytes.size(), zero);
    std::string text;
    text.reserve(static_cast<std::size_t>(end - p) + static_cast<std::size_t>(end - p) / 16 + 2);
    const char* line = p;
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        // Most bytes are above CR: one comparison passes them.
        if (c > '\r' || (c != '\r' && c != '\n')) {
            ++p;
            continue;
        }
        text.append(line, static_cast<std::size_t>(p - line));
        text += "\r\n";
        p += c == '\r' && p + 1 < end && p[1] == '\n' ? 2 : 1;
        line = p;
    }
    if (line < end) {
        text.append(line, static_cast<std::size_t>(end - line));
        text += "\r\n";
    }
    return text;
}

int DetectLineCode(std::string_view fileBytes, int charCode) {
    if (charCode != codes::CODE_UTF16LE && charCode != codes::CODE_UTF16BE) return codes::ReturnCodeCheck(fileBytes);
    const std::size_t low = charCode == codes::CODE_UTF16LE ? 0 : 1;
    for (std::size_t i = 0; i + 1 < fileBytes.size(); i += 2) {
        if (fileBytes[i + 1 - low] != 0) continue;
        const char unit = fileBytes[i + low];
        if (unit == '\n') return codes::RC_LF;
        if (unit != '\r') continue;
        const bool lf = i + 3 < fileBytes.size() && fileBytes[i + 2 + low] == '\n' && fileBytes[i + 3 - low] == 0;
        return lf ? codes::RC_CRLF : codes::RC_CR;
    }
    return codes::RC_NONE;
}
