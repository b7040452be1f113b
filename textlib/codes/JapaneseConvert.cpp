#include "textlib/codes/JapaneseConvert.h"

#include "framework/platform/AsciiRun.h"
#include "textlib/codes/ByteSink.h"
#include "textlib/codes/CodeCheck.h"
#include "textlib/codes/HalfWidthKana.h"
#include "textlib/codes/JisPairs.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace codes {
namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kSingleShift2 = 0x8E;  // EUC-JP: a half-width katakana follows
constexpr std::string_view kToTwoByte = "\x1B$B";
constexpr std::string_view kToSingleByte = "\x1B(J";

unsigned char At(std::string_view text, size_t pos) {
    return static_cast<unsigned char>(text[pos]);
}

// Room for every step: a converter writes at most this many bytes for one input character.
constexpr size_t kMostPerStep = 8;

// Reading JIS never writes more than it reads: escapes are dropped, every other byte gives one.
ByteSink JisReaderSink(std::string_view text) {
    return ByteSink(text.size());
}

// Writing JIS: an escape (3 bytes) and a pair for one input byte at most.
ByteSink JisWriterSink(std::string_view text) {
    return ByteSink(5 * text.size() + kMostPerStep);
}

// What JIS X 0208 has no place for is written as the geta mark 〓 (row 2, cell 14).
constexpr BytePair kGeta = {0x22, 0x2E};

bool IsSjisLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsSjisTrailByte(unsigned char c) {
    return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

// Lead bytes whose pairs are JIS X 0208 rows by arithmetic. The others, ED-EE (the vendor's
// selection of extensions), F0-F9 (the user-defined area) and FA-FC (vendor extensions), would
// come out as other characters or as bytes outside JIS and EUC altogether.
bool HasJisRows(unsigned char lead) {
    return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEF && lead != 0xED && lead != 0xEE);
}

// The JIS pair of the Shift-JIS character at `pos`, a byte 0x80 or above that is no half-width
// katakana; `pos` is left after it. A pair without a JIS form becomes one geta mark; so does a
// byte that begins no pair (0x80, 0xA0, 0xFD-0xFF, a lead byte before a byte that cannot follow
// it or at the end), and the byte after it is read as the next character. Sets `replaced` when
// it writes a geta mark.
BytePair TakeSjisCharacter(std::string_view text, size_t& pos, bool& replaced) {
    const unsigned char lead = At(text, pos);
    if (IsSjisLeadByte(lead) && pos + 1 < text.size() && IsSjisTrailByte(At(text, pos + 1))) {
        const unsigned char trail = At(text, pos + 1);
        pos += 2;
        if (HasJisRows(lead)) return SjisToJisPair(lead, trail);
    } else {
        ++pos;
    }
    replaced = true;
    return kGeta;
}

char* PutPair(char* next, BytePair pair) {
    *next++ = static_cast<char>(pair.First);
    *next++ = static_cast<char>(pair.Second);
    return next;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void Report(bool* replaced, bool unmapped) {
    if (replaced) *replaced = unmapped;
}

// Reading JIS: an escape sequence is three bytes; "$" as its second byte selects two-byte
// mode, "(" single-byte mode, anything else keeps the mode. An escape cut off by the end of the
// text is no escape: its bytes are copied as they are. Between escapes, single-byte mode copies
// the run; `convertTwoByte(out, reader, run)` takes what it can of a two-byte run (at least one
// byte) and steps the reader over it.
class JisReader {
public:
    explicit JisReader(std::string_view text) : FText(text) {}

    bool AtEnd() const { return FPos >= FText.size(); }
    bool TwoByte() const { return FTwoByte; }

    // Steps over an escape sequence at the current byte; true when it did.
    bool TakeEscape() {
        if (At(FText, FPos) != kEsc || FPos + 2 >= FText.size()) return false;
        const unsigned char set = At(FText, FPos + 1);
        if (set == '$') FTwoByte = true;
        else if (set == '(') FTwoByte = false;
        FPos += 3;
        return true;
    }

    // A cut-off escape at the current byte: copies the rest of the text and ends.
    bool TakeCutOffEscape(ByteSink& out) {
        if (At(FText, FPos) != kEsc) return false;
        out.Append(FText.substr(FPos));
        FPos = FText.size();
        return true;
    }

    unsigned char Next() { return At(FText, FPos++); }
    bool HasNext() const { return FPos < FText.size(); }

    // The bytes from the current one up to the next escape or the end, and stepping over some.
    std::string_view RunBeforeEscape() const {
        const size_t escape = FText.find(static_cast<char>(kEsc), FPos);
        return FText.substr(FPos, escape == std::string_view::npos ? std::string_view::npos : escape - FPos);
    }
    void Skip(size_t count) { FPos += count; }

private:
    std::string_view FText;
    size_t FPos = 0;
    bool FTwoByte = false;
};

// Writing JIS: tracks the mode and writes an escape sequence on each switch.
class JisWriter {
public:
    explicit JisWriter(ByteSink& out) : FOut(out) {}

    void Single(unsigned char c) {
        if (FTwoByte) {
            FOut.Append(kToSingleByte);
            FTwoByte = false;
        }
        FOut.Put(c);
    }

    void EnterTwoByte() {
        if (!FTwoByte) {
            FOut.Append(kToTwoByte);
            FTwoByte = true;
        }
    }

private:
    ByteSink& FOut;
    bool FTwoByte = false;
};

template <typename ConvertTwoByte>
std::string ReadJis(std::string_view text, ConvertTwoByte convertTwoByte) {
    ByteSink out = JisReaderSink(text);
    JisReader reader(text);
    while (!reader.AtEnd()) {
        if (reader.TakeEscape() || reader.TakeCutOffEscape(out)) continue;
        const std::string_view run = reader.RunBeforeEscape();
        if (reader.TwoByte()) {
            convertTwoByte(out, reader, run);
        } else {
            out.Append(run);
            reader.Skip(run.size());
        }
    }
    return out.Finish();
}

// Maps each unit of `count` bytes of `run` to its output through `put(next, at)`, which writes at
// most `count` bytes and returns the position after them; a block at a time, each fitting the
// sink's stage.
template <typename Put>
void MapRun(ByteSink& out, std::string_view run, size_t count, Put put) {
    constexpr size_t kBlockUnits = platform::StagedOutput<char>::kStageUnits / 2 / 2;
    const unsigned char* p = Bytes(run);
    const unsigned char* const end = p + run.size() / count * count;
    while (p < end) {
        const unsigned char* const blockEnd = static_cast<size_t>(end - p) > kBlockUnits * count ? p + kBlockUnits * count : end;
        char* next = out.Room(kBlockUnits * count);
        for (; p < blockEnd; p += count) next = put(next, p);
        out.Commit(next);
    }
}

// Writing JIS from a code with high bytes: a byte below 0x80 is copied in single-byte mode;
// `convertHigh` takes the character at `pos` in two-byte mode and moves `pos` past it.
template <typename ConvertHigh>
std::string WriteJis(std::string_view text, ConvertHigh convertHigh) {
    ByteSink out = JisWriterSink(text);
    JisWriter writer(out);
    for (size_t pos = 0; pos < text.size();) {
        out.Reserve(kMostPerStep);
        const unsigned char c = At(text, pos);
        if (c < 0x80) {
            writer.Single(c);
            ++pos;
        } else {
            writer.EnterTwoByte();
            convertHigh(out, text, pos);
        }
    }
    return out.Finish();
}

// The pair at `pos` through `convert`; a lone byte at the end of the text is copied as it is.
template <typename ConvertPair>
void PutPair(ByteSink& out, std::string_view text, size_t& pos, ConvertPair convert) {
    if (pos + 1 < text.size()) {
        out.Put(convert(At(text, pos), At(text, pos + 1)));
        pos += 2;
    } else {
        out.Put(At(text, pos++));
    }
}

BytePair WithHighBits(BytePair pair) {
    return {static_cast<unsigned char>(pair.First | 0x80), static_cast<unsigned char>(pair.Second | 0x80)};
}

BytePair WithoutHighBits(unsigned char c1, unsigned char c2) {
    return {static_cast<unsigned char>(c1 & 0x7F), static_cast<unsigned char>(c2 & 0x7F)};
}

}  // namespace

// The pairs of a two-byte run; an odd byte before an escape pairs with the escape's first byte.
std::string jis2sjis(std::string_view text) {
    return ReadJis(text, [](ByteSink& out, JisReader& reader, std::string_view run) {
        MapRun(out, run, 2, [](char* next, const unsigned char* pair) { return PutPair(next, JisToSjisPair(pair[0], pair[1])); });
        reader.Skip(run.size() / 2 * 2);
        if (run.size() % 2 == 0) return;
        out.Reserve(2);
        const unsigned char c1 = reader.Next();
        if (reader.HasNext()) out.Put(JisToSjisPair(c1, reader.Next()));
        else out.Put(c1);
    });
}

std::string jis2euc(std::string_view text) {
    return ReadJis(text, [](ByteSink& out, JisReader& reader, std::string_view run) {
        MapRun(out, run, 1, [](char* next, const unsigned char* at) {
            const unsigned char c = *at;
            *next = static_cast<char>(c >= 0x21 && c <= 0x7E ? c | 0x80 : c);
            return next + 1;
        });
        reader.Skip(run.size());
    });
}

// The two converters between EUC-JP and Shift-JIS take the text a block at a time, so that a
// block's output always fits the sink's stage, and write through a local pointer.
constexpr size_t kBlock = platform::StagedOutput<char>::kStageUnits / 2 - 1;

namespace {

#if defined(__SSE2__)
// Sixteen bytes that are all pair bytes (A1..FE) make eight JIS X 0208 characters: converts them
// at once (JisToSjisPair on 16-bit lanes, lead byte low) and answers whether it could.
bool EightPairsToSjis(const unsigned char* p, char* next) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i signedBytes = _mm_xor_si128(bytes, _mm_set1_epi8(static_cast<char>(0x80)));
    const __m128i inRange = _mm_and_si128(_mm_cmpgt_epi8(signedBytes, _mm_set1_epi8(0x20)),
                                          _mm_cmplt_epi8(signedBytes, _mm_set1_epi8(0x7F)));
    if (_mm_movemask_epi8(inRange) != 0xFFFF) return false;
    const __m128i jis = _mm_and_si128(bytes, _mm_set1_epi8(0x7F));
    const __m128i c1 = _mm_and_si128(jis, _mm_set1_epi16(0xFF));
    const __m128i c2 = _mm_srli_epi16(jis, 8);
    const __m128i lowRow = _mm_cmplt_epi16(c1, _mm_set1_epi16(0x5F));
    const __m128i o1 = _mm_sub_epi16(_mm_set1_epi16(0xB0), _mm_and_si128(lowRow, _mm_set1_epi16(0x40)));
    const __m128i s1 = _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(c1, _mm_set1_epi16(1)), 1), o1);
    const __m128i odd = _mm_cmpeq_epi16(_mm_and_si128(c1, _mm_set1_epi16(1)), _mm_set1_epi16(1));
    const __m128i lowTrail = _mm_cmplt_epi16(c2, _mm_set1_epi16(0x60));
    const __m128i oddOffset = _mm_sub_epi16(_mm_set1_epi16(0x20), _mm_and_si128(lowTrail, _mm_set1_epi16(1)));
    const __m128i o2 = _mm_or_si128(_mm_and_si128(odd, oddOffset), _mm_andnot_si128(odd, _mm_set1_epi16(0x7E)));
    const __m128i s2 = _mm_add_epi16(c2, o2);
    const __m128i sjis = _mm_or_si128(s1, _mm_slli_epi16(s2, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(next), sjis);
    return true;
}
#endif

// Converts the EUC-JP characters that begin in [p, stop) to Shift-JIS at `next` (a pair may end
// one byte past `stop`; the text ends at `end`). No character grows, so `next` may be `p` itself:
// each character is read before its bytes are written.
char* EucToSjis(const unsigned char*& at, const unsigned char* stop, const unsigned char* end, char* next) {
    // Kept in a register: through the reference every character would store it.
    const unsigned char* p = at;
    while (p < stop) {
        const unsigned char c = *p;
        // A JIS X 0208 pair, the most common character of a Japanese text, is tested first.
        if (c >= 0xA1 && c != 0xFF && p + 1 != end) {
#if defined(__SSE2__)
            // A long run of Japanese goes eight characters a step; the output never passes p.
            if (stop - p >= 16 && EightPairsToSjis(p, next)) {
                p += 16;
                next += 16;
                continue;
            }
#endif
            next = PutPair(next, JisToSjisPair(c & 0x7F, p[1] & 0x7F));
            p += 2;
        } else if (c < 0x80) {
            platform::CopyAsciiRun(p, stop, next);
        } else if (c == 0x80 || c == 0xFF || p + 1 == end) {
            *next++ = static_cast<char>(*p++);
        } else if (c == kSingleShift2) {
            *next++ = static_cast<char>(p[1]);
            p += 2;
        } else {
            next = PutPair(next, JisToSjisPair(c & 0x7F, p[1] & 0x7F));
            p += 2;
        }
    }
    at = p;
    return next;
}

}  // namespace

std::string euc2sjis(std::string_view text) {
    // Never more bytes than the EUC form.
    ByteSink out(text.size());
    const unsigned char* p = Bytes(text);
    const unsigned char* const end = p + text.size();
    while (p < end) {
        const unsigned char* const blockEnd = end - p > static_cast<std::ptrdiff_t>(kBlock) ? p + kBlock : end;
        out.Commit(EucToSjis(p, blockEnd, end, out.Room(kBlock + 1)));
    }
    return out.Finish();
}

void euc2sjisInPlace(std::string& text) {
    const unsigned char* p = Bytes(text);
    const unsigned char* const end = p + text.size();
    char* const begin = text.data();
    text.resize(static_cast<size_t>(EucToSjis(p, end, end, begin) - begin));
}

std::string sjis2euc(std::string_view text, bool* replaced) {
    // A geta mark for a lone byte is the most: two bytes for one.
    ByteSink out(2 * text.size());
    bool unmapped = false;
    const unsigned char* const begin = Bytes(text);
    const unsigned char* const end = begin + text.size();
    const unsigned char* p = begin;
    while (p < end) {
        const unsigned char* const blockEnd = end - p > static_cast<std::ptrdiff_t>(kBlock) ? p + kBlock : end;
        char* next = out.Room(2 * (kBlock + 1));
        while (p < blockEnd) {
            const unsigned char c = *p;
            if (c < 0x80) {
                platform::CopyAsciiRun(p, blockEnd, next);
            } else if (IsHalfWidthKana(c)) {
                *next++ = static_cast<char>(kSingleShift2);
                *next++ = static_cast<char>(*p++);
            } else {
                size_t pos = static_cast<size_t>(p - begin);
                next = PutPair(next, WithHighBits(TakeSjisCharacter(text, pos, unmapped)));
                p = begin + pos;
            }
        }
        out.Commit(next);
    }
    Report(replaced, unmapped);
    return out.Finish();
}

std::string sjis2jis83(std::string_view text, bool* replaced) {
    bool unmapped = false;
    std::string jis = WriteJis(text, [&unmapped](ByteSink& out, std::string_view text, size_t& pos) {
        if (IsHalfWidthKana(At(text, pos))) out.Put(SjisKanaToJis(text, pos));
        else out.Put(TakeSjisCharacter(text, pos, unmapped));
    });
    Report(replaced, unmapped);
    return jis;
}

std::string euc2jis83(std::string_view text) {
    return WriteJis(text, [](ByteSink& out, std::string_view text, size_t& pos) {
        if (At(text, pos) == kSingleShift2 && pos + 1 < text.size() && IsHalfWidthKana(At(text, pos + 1)))
            out.Put(EucKanaToJis(text, pos));
        else
            PutPair(out, text, pos, WithoutHighBits);
    });
}

std::string StrictConvertJCode(std::string_view text, int source, int target, bool* replaced) {
    Report(replaced, false);
    if (source < CODE_JIS83 || source == target || source == CODE_EUC_OR_SJIS) return std::string(text);
    const bool fromJis = source == CODE_JIS83 || source == CODE_JIS78;
    switch (target) {
    case CODE_JIS83:
        if (source == CODE_EUC) return euc2jis83(text);
        if (source == CODE_SJIS) return sjis2jis83(text, replaced);
        break;
    case CODE_EUC:
        if (fromJis) return jis2euc(text);
        if (source == CODE_SJIS) return sjis2euc(text, replaced);
        break;
    case CODE_SJIS:
        if (fromJis) return jis2sjis(text);
        if (source == CODE_EUC) return euc2sjis(text);
        break;
    }
    return std::string(text);
}

std::string ConvertJCode(std::string_view text, int target, bool* replaced) {
    return StrictConvertJCode(text, InCodeCheck(text), target, replaced);
}

}  // namespace codes
