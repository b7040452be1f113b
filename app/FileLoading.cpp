#include "app/FileLoading.h"

#include "app/TextReading.h"
#include "framework/core/LineBreakScan.h"
#include "textlib/codes/CodeCheck.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/ReturnCode.h"
#include "textlib/codes/UnicodeConvert.h"

#include <utility>

using namespace codes;

namespace {

constexpr std::size_t QuestionLength = 100;

bool HasZeroByte(std::string_view bytes) {
    const char* const end = bytes.data() + bytes.size();
    return textscan::FindByte(bytes.data(), end, '\0') != end;
}

// The 16-bit units of a UTF-16 file after its byte-order mark (either order), up to the first
// zero unit (which sets `*cut`); a last odd byte has no partner and is left out.
std::string_view Utf16Units(std::string_view bytes, bool* cut) {
    bytes = bytes.substr(0, bytes.size() & ~std::size_t{1});
    if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
        bytes.remove_prefix(2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        if (bytes[i] == 0 && bytes[i + 1] == 0) {
            *cut = true;
            return bytes.substr(0, i);
        }
    return bytes;
}

// Whether the text read from the file in `code` keeps the line end that reading as lines puts
// after its last line: the file has a line end there, or its text was cut short at a zero (the
// page then ends where reading stopped, as it always did).
bool KeepsFinalLineEnd(std::string_view fileBytes, int code) {
    if (code == CODE_UTF16LE || code == CODE_UTF16BE) {
        bool cut = false;
        const std::string_view units = Utf16Units(fileBytes, &cut);
        if (cut || units.size() < 2) return true;
        const std::size_t low = code == CODE_UTF16LE ? 0 : 1;
        const char last = units[units.size() - 2 + low];
        return units[units.size() - 1 - low] == 0 && (last == '\r' || last == '\n');
    }
    if (fileBytes.empty() || HasZeroByte(fileBytes)) return true;
    return fileBytes.back() == '\r' || fileBytes.back() == '\n';
}

// A file that does not end with a line end gives a page that does not either, so saving it adds
// none unless the user types one.
void DropAddedLineEnd(std::string& text, bool keepsFinalLineEnd) {
    if (keepsFinalLineEnd || !text.ends_with("\r\n")) return;
    text.resize(text.size() - 2);
}

bool Converted(int code) {
    switch (code) {
    case CODE_JIS83: case CODE_EUC: case CODE_SJIS: case CODE_UTF16LE: case CODE_UTF16BE: case CODE_UTF8: case CODE_UTF8N:
        return true;
    default:
        return false;
    }
}

bool* NoteZeroByte(std::string_view bytes, bool* cut) {
    if (HasZeroByte(bytes)) *cut = true;
    return cut;
}

std::string ConvertedLines(std::string_view fileBytes, int code, bool* replaced, bool* cut) {
    switch (code) {
    case CODE_JIS83: return jis2sjis(ReadAsLines(fileBytes, cut));
    case CODE_EUC: return euc2sjis(ReadAsLines(fileBytes, cut));
    case CODE_UTF16LE: return ReadAsLines(uniLETosjis(Utf16Units(fileBytes, cut), replaced));
    case CODE_UTF16BE: return ReadAsLines(uniBETosjis(Utf16Units(fileBytes, cut), replaced));
    // Converted before the lines are read, so a file holding only its mark gives an empty page.
    // The conversion may itself stop at a NUL, so the cut is looked for in the file's bytes.
    case CODE_UTF8: return ReadAsLines(Utf8Tosjis(fileBytes, replaced), NoteZeroByte(fileBytes, cut));
    case CODE_UTF8N: return ReadAsLines(Utf8NTosjis(fileBytes, replaced), NoteZeroByte(fileBytes, cut));
    default: return ReadAsLines(fileBytes, cut);
    }
}

// Detecting the code, with the text read as lines in the file's own buffer where it can be: the
// codes converted after their lines are read (Shift-JIS, EUC, JIS) then take that text as it is,
// and the others have the file's bytes back first.
std::string DetectAndRead(std::string fileBytes, TLoadedText& loaded, const TCodeQuestion& ask) {
    const int firstLineEnd = ReturnCodeCheck(fileBytes);
    TLineEnds ends;
    const bool inPlace = ReadAsLinesInPlace(fileBytes, ends);
    bool asReadCut = false;
    std::string asRead = inPlace ? std::move(fileBytes) : ReadAsLines(fileBytes, &asReadCut);
    loaded.LineCodeKnown = true;
    if (asRead.empty()) {
        loaded.CharCode = CODE_SJIS;
        loaded.LineCode = RC_CRLF;
        return {};
    }
    loaded.CharCode = InCodeCheckEx(asRead);
    if (!Converted(loaded.CharCode)) {
        const std::optional<int> chosen = asRead.size() > QuestionLength ? ask() : std::nullopt;
        loaded.CharCode = chosen ? *chosen : CODE_SJIS;
    }
    std::string text;
    if (loaded.CharCode == CODE_SJIS || loaded.CharCode == CODE_EUC || loaded.CharCode == CODE_JIS83) {
        loaded.LineCode = inPlace ? firstLineEnd : DetectLineCode(fileBytes, loaded.CharCode);
        loaded.Replaced = asReadCut;
        // EUC and JIS are converted after their lines are read: the text read for the test is
        // already that input, so the file is not read a second time.
        if (loaded.CharCode == CODE_EUC) euc2sjisInPlace(asRead);
        text = loaded.CharCode == CODE_JIS83 ? jis2sjis(asRead) : std::move(asRead);
        DropAddedLineEnd(text, inPlace ? ends.EndedWithBreak : KeepsFinalLineEnd(fileBytes, loaded.CharCode));
        return text;
    }
    if (inPlace && (loaded.CharCode == CODE_UTF8 || loaded.CharCode == CODE_UTF8N)) {
        // UTF-8 keeps CR and LF as they are and no character spans a line end, so converting the
        // text read as lines gives the lines of the converted file.
        // Shift-JIS is never longer than UTF-8, so the text is converted within the file's buffer.
        loaded.LineCode = firstLineEnd;
        text = std::move(asRead);
        if (loaded.CharCode == CODE_UTF8)
            Utf8TosjisInPlace(text, &loaded.Replaced);
        else
            Utf8NTosjisInPlace(text, &loaded.Replaced);
        DropAddedLineEnd(text, ends.EndedWithBreak);
        return text;
    }
    if (inPlace) {
        fileBytes = std::move(asRead);
        RestoreLineEnds(fileBytes, ends);
    }
    loaded.LineCode = DetectLineCode(fileBytes, loaded.CharCode);
    text = ConvertFromCode(fileBytes, loaded.CharCode, &loaded.Replaced);
    DropAddedLineEnd(text, KeepsFinalLineEnd(fileBytes, loaded.CharCode));
    return text;
}

}  // namespace

std::string ConvertFromCode(std::string_view fileBytes, int code, bool* replaced) {
    bool cut = false;
    std::string text = ConvertedLines(fileBytes, code, replaced, &cut);
    // The text ends at a zero byte; marking the page keeps the shorter text from being saved over
    // the whole file without a question.
    if (cut && replaced) *replaced = true;
    return text;
}

std::optional<TLoadedText> LoadFileText(std::string fileBytes, TReadMode mode, const TCodeQuestion& ask) {
    TLoadedText loaded;
    if (mode == TReadMode::Ask) {
        const std::optional<int> chosen = ask();
        if (!chosen) return std::nullopt;
        loaded.CharCode = *chosen;
        loaded.LineCode = DetectLineCode(fileBytes, loaded.CharCode);
        loaded.LineCodeKnown = true;
        loaded.Text = ConvertFromCode(fileBytes, loaded.CharCode, &loaded.Replaced);
        DropAddedLineEnd(loaded.Text, KeepsFinalLineEnd(fileBytes, loaded.CharCode));
    } else if (mode == TReadMode::Detect) {
        loaded.Text = DetectAndRead(std::move(fileBytes), loaded, ask);
    } else {
        // Bytes read unconverted are saved back unconverted under "keep the page's code".
        loaded.Text = ReadAsLines(fileBytes, &loaded.Replaced);
        loaded.CharCode = CODE_SJIS;
        DropAddedLineEnd(loaded.Text, KeepsFinalLineEnd(fileBytes, loaded.CharCode));
    }
    return loaded;
}

std::optional<TLoadedText> LoadText(std::string_view fileBytes, TReadMode mode, const TCodeQuestion& ask) {
    return LoadFileText(std::string(fileBytes), mode, ask);
}
