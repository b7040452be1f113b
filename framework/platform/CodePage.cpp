/*
 * Passes each conversion to the one shared CodePageTable, which is built on the first call. The
 * table reports unmappable characters through a reference, so the functions with an optional
 * `replaced` pointer collect the flag in a local and copy it out only when the caller gave a
 * pointer.
 */
#include "framework/platform/CodePage.h"
#include "framework/platform/CodePageInPlace.h"

#include "framework/platform/CodePageTable.h"

namespace platform {

std::u16string AnsiToWide(std::string_view ansi) {
    return detail::CodePageTable::Instance().AnsiToWide(ansi);
}

std::string WideToAnsi(std::u16string_view wide, bool* replaced) {
    bool unmapped = false;
    std::string ansi = detail::CodePageTable::Instance().WideToAnsi(wide, unmapped);
    if (replaced) *replaced = unmapped;
    return ansi;
}

std::string AnsiToUtf8(std::string_view ansi) {
    return detail::CodePageTable::Instance().AnsiToUtf8(ansi);
}

std::string Utf8ToAnsi(std::string_view utf8, bool* replaced) {
    bool unmapped = false;
    std::string ansi = detail::CodePageTable::Instance().Utf8ToAnsi(utf8, unmapped);
    if (replaced) *replaced = unmapped;
    return ansi;
}

// The result starts at the front of the buffer, so the bytes before `from` are dropped: with
// `from` 3, a three-byte mark at the start disappears.
void Utf8ToAnsiInPlace(std::string& text, std::size_t from, bool* replaced) {
    bool unmapped = false;
    detail::CodePageTable::Instance().Utf8ToAnsiInPlace(text, from, unmapped);
    if (replaced) *replaced = unmapped;
}

std::string AnsiToUtf16(std::string_view ansi, bool bigEndian, bool byteOrderMark) {
    return detail::CodePageTable::Instance().AnsiToUtf16(ansi, bigEndian, byteOrderMark);
}

std::string Utf16ToAnsi(std::string_view bytes, bool bigEndian, bool* replaced) {
    bool unmapped = false;
    std::string ansi = detail::CodePageTable::Instance().Utf16ToAnsi(bytes, bigEndian, unmapped);
    if (replaced) *replaced = unmapped;
    return ansi;
}

}  // namespace platform
