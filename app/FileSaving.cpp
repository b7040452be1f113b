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

std::string InCode(std::string_view text, int code, bool* replaced) {
    switch (code) {
    case CODE_JIS83: return sjis2jis83(text, replaced);
    case CODE_EUC: return sjis2euc(text, replaced);
    case CODE_UTF8: return sjisToUtf8(text);
    case CODE_UTF8N: return sjisToUtf8N(text);
    default: return std::string(text);
    }
}

}  // namespace

std::string WithLineEnds(std::string_view text, int lineCode) {
    if (lineCode != RC_CR && lineCode != RC_LF) return std::string(text);
    return StrictConvertReturnCode(text, RC_CRLF, lineCode);
}

std::string SavedBytes(std::string_view text, int code, int lineCode, bool* replaced) {
    if (code == CODE_UTF16LE || code == CODE_UTF16BE) return Utf16Bytes(text, code, lineCode);
    return WithLineEnds(ReadAsLines(InCode(text, code, replaced)), lineCode);
}
