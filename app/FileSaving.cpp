#include "app/FileSaving.h"

#include "app/TextReading.h"
#include "framework/core/MemoryStream.h"
#include "textlib/codes/CodeNumbers.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/ReturnCode.h"
#include "textlib/codes/UnicodeConvert.h"

using namespace codes;

namespace {

std::string Utf16Bytes(std::string_view text, int code, int lineCode) {
    const std::string converted = ConvertReturnCode(text, lineCode);
    TMemoryStream stream;
    if (code == CODE_UTF16LE) sjisToUniLE(&stream, converted);
    else sjisToUniBE(&stream, converted);
    return std::string(stream.Memory(), static_cast<std::size_t>(stream.Size()));
}

// A JIS file ends in single-byte mode. The converter switches back before each line end only, so
// a text whose last line has no line end and ends with two-byte characters gets the switch here.
std::string EndingInSingleByteMode(std::string jis) {
    const std::size_t twoByte = jis.rfind("\x1B$B");
    const std::size_t singleByte = jis.rfind("\x1B(J");
    if (twoByte != std::string::npos && (singleByte == std::string::npos || singleByte < twoByte)) jis += "\x1B(J";
    return jis;
}

// The text in the code, read as lines: every line then ends with CR+LF.
std::string InCodeAsLines(std::string_view text, int code, bool* replaced) {
    switch (code) {
    case CODE_JIS83: return ReadAsLines(EndingInSingleByteMode(sjis2jis83(text, replaced)));
    case CODE_EUC: return ReadAsLines(sjis2euc(text, replaced));
    case CODE_UTF8: return ReadAsLines(sjisToUtf8(text));
    case CODE_UTF8N: return ReadAsLines(sjisToUtf8N(text));
    default: return ReadAsLines(text);
    }
}

}  // namespace

std::string WithLineEnds(std::string text, int lineCode) {
    if (lineCode != RC_CR && lineCode != RC_LF) return text;
    return StrictConvertReturnCode(text, RC_CRLF, lineCode);
}

std::string SavedBytes(std::string_view text, int code, int lineCode, bool* replaced) {
    if (code == CODE_UTF16LE || code == CODE_UTF16BE) return Utf16Bytes(text, code, lineCode);
    std::string lines = InCodeAsLines(text, code, replaced);
    // Reading as lines ends the last line; a text whose last line has no line end keeps it so.
    const bool finalLineEnd = text.empty() || text.back() == '\r' || text.back() == '\n';
    if (!finalLineEnd && lines.ends_with("\r\n")) lines.resize(lines.size() - 2);
    return WithLineEnds(std::move(lines), lineCode);
}
