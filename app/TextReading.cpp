#include "app/TextReading.h"

#include <algorithm>

#include "textlib/codes/CodeNumbers.h"
#include "textlib/codes/ReturnCode.h"

std::string ReadAsLines(std::string_view bytes) {
    const std::size_t end = std::min(bytes.size(), bytes.find('\0'));
    std::string text;
    text.reserve(end + end / 32 + 2);
    std::size_t pos = 0;
    while (pos < end) {
        const char* start = bytes.data() + pos;
        std::size_t length = 0;
        while (pos + length < end && start[length] != '\r' && start[length] != '\n') ++length;
        text.append(start, length);
        text += "\r\n";
        pos += length;
        if (pos == end) break;
        const bool crlf = bytes[pos] == '\r' && pos + 1 < end && bytes[pos + 1] == '\n';
        pos += crlf ? 2 : 1;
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
