#include "framework/platform/CodePageTable.h"

#include <algorithm>
#include <stdexcept>

#include "framework/platform/AsciiRun.h"
#include "framework/platform/CodePageRules.h"
#include "framework/platform/StagedOutput.h"
#include "framework/platform/SystemCodePage.h"
#include "framework/platform/Utf16Bytes.h"
#include "framework/platform/Utf8.h"
#include "framework/platform/Utf8Rules.h"

namespace platform::detail {
namespace {

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The private-use characters the code page writes as the single bytes A0, FD, FE and FF: those
// bytes read back as other characters.
bool IsOneWay(char16_t unit) {
    return static_cast<unsigned>(unit - 0xF8F0) < 4;
}

void Require(bool condition, const char* what) {
    if (!condition) throw std::logic_error(std::string("code page 932 does not fit its table: ") + what);
}

}  // namespace

const CodePageTable& CodePageTable::Instance() {
    static const CodePageTable table;
    return table;
}

CodePageTable::CodePageTable() {
    BuildDecoding();
    BuildEncoding();
}

// Every byte alone, then every lead byte with every byte after it. A pair that the converter
// does not take as one character gives the lead byte's own unit followed by the next byte's.
void CodePageTable::BuildDecoding() {
    for (int b = 0; b < 256; ++b) {
        const std::u16string unit = SystemAnsiToWide(std::string(1, static_cast<char>(b)));
        Require(unit.size() == 1, "a byte decodes to one unit");
        FSingle[b] = unit[0];
        // The UTF-8 conversions pass ASCII straight through.
        Require(b >= 0x80 || (unit[0] == b && !IsLeadByte(static_cast<unsigned char>(b))), "ASCII decodes to itself");
    }
    for (int lead = 0; lead < 256; ++lead) {
        if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
        std::array<char16_t, 256>& row = FPairs.emplace_back();
        FPairRow[lead] = static_cast<std::uint8_t>(FPairs.size());
        for (int trail = 0; trail < 256; ++trail) {
            const std::u16string units = SystemAnsiToWide(std::string{static_cast<char>(lead), static_cast<char>(trail)});
            if (units.size() == 1) {
                Require(units[0] != kNotAPair, "no pair decodes to the marker");
                row[trail] = units[0];
            } else {
                Require(units == std::u16string{FSingle[lead], FSingle[trail]}, "a broken pair decodes byte by byte");
                row[trail] = kNotAPair;
            }
        }
    }
    // A decoded surrogate would pair up with its neighbour in UTF-8, which the table cannot see.
    for (const char16_t unit : FSingle) Require(!IsSurrogate(unit), "no byte decodes to a surrogate");
    for (const auto& row : FPairs)
        for (const char16_t unit : row) Require(!IsSurrogate(unit), "no pair decodes to a surrogate");
}

// Every unit of the basic plane alone. Surrogates follow the converters' shared rule instead:
// a pair or an unpaired one is one "?".
void CodePageTable::BuildEncoding() {
    FEncode.assign(0x10000, kUnmappable);
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (IsSurrogate(c)) {
            FEncode[c] = kSurrogate;
            continue;
        }
        bool replaced = false;
        const std::string bytes = SystemWideToAnsi(std::u16string(1, static_cast<char16_t>(c)), &replaced);
        if (replaced) {
            Require(bytes == std::string(1, kUnmappableAnsiChar), "a character without a form becomes one \"?\"");
        } else if (bytes.size() == 1) {
            FEncode[c] = static_cast<unsigned char>(bytes[0]);
        } else {
            Require(bytes.size() == 2 && bytes[0] != '\0', "a character has one or two bytes");
            const std::uint16_t entry =
                static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]));
            Require(entry < kSurrogate, "no character encodes to a marker");
            FEncode[c] = entry;
        }
    }
    // Utf8ToAnsi sizes its output by these.
    for (char32_t c = 0; c < 0x80; ++c) Require(FEncode[c] == c, "ASCII encodes to itself");
    Require(FEncode[kReplacementChar] == kUnmappable, "the replacement character has no form");
}

// The outputs are sized once for the most a text can give and written through a staging block
// (StagedOutput.h); each loop takes the input a block at a time so that a block's output always
// fits the stage.

std::u16string CodePageTable::AnsiToWide(std::string_view ansi) const {
    // Never more units than bytes.
    constexpr size_t kBlock = StagedOutput<char16_t>::kStageUnits;
    StagedOutput<char16_t> out(ansi.size());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(ansi.data());
    const unsigned char* const end = p + ansi.size();
    while (p < end) {
        const unsigned char* const blockEnd = end - p > static_cast<std::ptrdiff_t>(kBlock) ? p + kBlock : end;
        char16_t* next = out.Room(kBlock);
        while (p < blockEnd) p = DecodeOne(p, end, *next++);
        out.Commit(next);
    }
    return out.Finish();
}

std::string CodePageTable::AnsiToUtf8(std::string_view ansi) const {
    // A byte decodes to at most three UTF-8 bytes; a pair may reach one byte past the block.
    constexpr size_t kBlock = StagedOutput<char>::kStageUnits / 3 - 1;
    StagedOutput<char> out(3 * ansi.size());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(ansi.data());
    const unsigned char* const end = p + ansi.size();
    while (p < end) {
        const unsigned char* const blockEnd = end - p > static_cast<std::ptrdiff_t>(kBlock) ? p + kBlock : end;
        char* next = out.Room(3 * (kBlock + 1));
        while (p < blockEnd) {
            if (*p < 0x80) {
                CopyAsciiRun(p, blockEnd, next);
                continue;
            }
            char16_t unit;
            p = DecodeOne(p, end, unit);
            next = PutUtf8(next, unit);
        }
        out.Commit(next);
    }
    return out.Finish();
}

std::string CodePageTable::WideToAnsi(std::u16string_view wide, bool& replaced) const {
    // At most two bytes per unit.
    constexpr size_t kBlock = StagedOutput<char>::kStageUnits / 2;
    StagedOutput<char> out(2 * wide.size());
    bool unmapped = false;
    const size_t n = wide.size();
    size_t i = 0;
    while (i < n) {
        const size_t blockEnd = std::min(n, i + kBlock);
        char* next = out.Room(2 * kBlock);
        while (i < blockEnd) {
            const std::uint16_t entry = FEncode[wide[i]];
            next = PutEntry(next, entry, unmapped);
            i += entry == kSurrogate ? WideCharLength(wide, i) : 1;
        }
        out.Commit(next);
    }
    replaced = unmapped;
    return out.Finish();
}

// In one pass: each character goes straight to its entry instead of through UTF-16. Characters
// outside the basic plane have no form, as a surrogate pair has none.
char* CodePageTable::Utf8Run(const unsigned char* text, size_t n, size_t& at, size_t stop, char* out, bool& bad) const {
    size_t i = at;
    while (i < stop) {
        if (text[i] < 0x80) {
            const unsigned char* p = text + i;
            CopyAsciiRun(p, text + stop, out);
            i = static_cast<size_t>(p - text);
            continue;
        }
        // Japanese text is mostly three-byte characters: a whole one goes without the general loop.
        const unsigned char lead = text[i];
        if ((lead & 0xF0) == 0xE0 && i + 2 < n && SecondByteFits(lead, text[i + 1]) && (text[i + 2] & 0xC0) == 0x80) {
            out = PutEntry(out, FEncode[(lead & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F)], bad);
            i += 3;
            continue;
        }
        char32_t cp;
        size_t used;
        if (!ReadUtf8(text, n, i, cp, used)) {
            cp = kReplacementChar;
            bad = true;
        }
        out = PutEntry(out, cp < 0x10000 ? FEncode[cp] : kUnmappable, bad);
        i += used;
    }
    at = i;
    return out;
}

std::string CodePageTable::Utf8ToAnsi(std::string_view utf8, bool& replaced) const {
    // Never more bytes than the UTF-8 form: a one-byte character stays one byte. A character may
    // reach three bytes past the block.
    constexpr size_t kBlock = StagedOutput<char>::kStageUnits - 4;
    StagedOutput<char> out(utf8.size());
    bool bad = false;
    const unsigned char* const text = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        char* const room = out.Room(kBlock + 4);
        out.Commit(Utf8Run(text, n, i, std::min(n, i + kBlock), room, bad));
    }
    replaced = bad;
    return out.Finish();
}

// The text's own pages take the output: a file's worth of fresh memory costs more than the
// conversion.
void CodePageTable::Utf8ToAnsiInPlace(std::string& text, size_t from, bool& replaced) const {
    bool bad = false;
    const size_t n = text.size();
    size_t i = std::min(from, n);
    const char* const end = Utf8Run(reinterpret_cast<const unsigned char*>(text.data()), n, i, n, text.data(), bad);
    text.resize(static_cast<size_t>(end - text.data()));
    replaced = bad;
}

std::string CodePageTable::AnsiToUtf16(std::string_view ansi, bool bigEndian, bool byteOrderMark) const {
    // Never more units than bytes; a pair may reach one byte past the block.
    constexpr size_t kBlock = StagedOutput<char>::kStageUnits / 2 - 1;
    StagedOutput<char> out(2 * ansi.size() + 2);
    if (byteOrderMark) out.Append(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    const unsigned char* p = reinterpret_cast<const unsigned char*>(ansi.data());
    const unsigned char* const end = p + ansi.size();
    while (p < end) {
        const unsigned char* const blockEnd = end - p > static_cast<std::ptrdiff_t>(kBlock) ? p + kBlock : end;
        char* next = out.Room(2 * (kBlock + 1));
        while (p < blockEnd) {
            if (*p < 0x80) {
                WidenAsciiRun(p, blockEnd, next, bigEndian);
                continue;
            }
            char16_t unit;
            p = DecodeOne(p, end, unit);
            next = PutUnit(next, unit, bigEndian);
        }
        out.Commit(next);
    }
    return out.Finish();
}

std::string CodePageTable::Utf16ToAnsi(std::string_view bytes, bool bigEndian, bool& replaced) const {
    // At most two bytes per unit, and one for a final odd byte.
    constexpr size_t kBlock = StagedOutput<char>::kStageUnits / 2;
    const size_t n = bytes.size() / 2;
    StagedOutput<char> out(2 * n + 1);
    const unsigned char* const units = reinterpret_cast<const unsigned char*>(bytes.data());
    bool unmapped = false;
    bool oneWay = false;
    bool ended = false;
    size_t i = 0;
    while (i < n && !ended) {
        const size_t blockEnd = std::min(n, i + kBlock);
        char* next = out.Room(2 * kBlock);
        while (i < blockEnd) {
            if (blockEnd - i >= 4 && NarrowFourAsciiUnits(units + 2 * i, next, bigEndian)) {
                i += 4;
                next += 4;
                continue;
            }
            const char16_t unit = ReadUnit(units + 2 * i, bigEndian);
            if (unit == 0) {
                ended = true;
                break;
            }
            const std::uint16_t entry = FEncode[unit];
            oneWay |= IsOneWay(unit);
            next = PutEntry(next, entry, unmapped);
            // A surrogate pair is one character, and one "?".
            const bool pair = entry == kSurrogate && unit <= 0xDBFF && i + 1 < n &&
                              (ReadUnit(units + 2 * i + 2, bigEndian) & 0xFC00) == 0xDC00;
            i += pair ? 2 : 1;
        }
        out.Commit(next);
    }
    if (!ended && bytes.size() % 2) {
        out.Room(1);
        out.Put(kUnmappableAnsiChar);
        unmapped = true;
    }
    replaced = unmapped || oneWay;
    return out.Finish();
}

}  // namespace platform::detail
