/*
 * Builds, on first use, one table of whole-text conversions and finds entries in it by exact name.
 * Each entry joins a conversion from the codes library to the command line of an outside tool that
 * does the same job, with a normalizer where the two outputs differ by convention. Two wrappers
 * give string-returning and stream-writing converters one signature, and callers read either
 * result through the same byte view.
 */
#include "bench/CodesDirections.h"

#include "framework/core/MemoryStream.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/ReturnCode.h"
#include "textlib/codes/UnicodeConvert.h"

namespace bench {
namespace {

using Conversion = std::function<Converted(std::string_view)>;

Conversion Returned(std::function<std::string(std::string_view)> convert) {
    return [convert = std::move(convert)](std::string_view text) { return Converted{convert(text), nullptr}; };
}

// The bytes stay in the stream the writer filled, so a timed call includes no copy into a string;
// the shared pointer in the result keeps the stream alive.
Conversion Streamed(void (*writer)(TMemoryStream*, std::string_view)) {
    return [writer](std::string_view text) {
        auto stream = std::make_shared<TMemoryStream>();
        writer(stream.get(), text);
        return Converted{{}, std::move(stream)};
    };
}

// Our JIS output returns to single bytes with ESC ( J (JIS Roman), iconv's with ESC ( B (ASCII);
// the corpus holds no byte on which the two sets differ.
std::string WithAsciiEscapes(std::string text) {
    // Only the third byte changes (1B 28 4A becomes 1B 28 42), so the length holds and the search
    // can resume 3 bytes on, just past the sequence.
    for (size_t at = text.find("\x1B(J"); at != std::string::npos; at = text.find("\x1B(J", at + 3)) text[at + 2] = 'B';
    return text;
}

// iconv writes UTF-16 without the byte-order mark we write.
std::string WithoutByteOrderMark(std::string text) {
    // Cuts two bytes without looking at them, so it suits only output that begins with a mark;
    // substr throws on a text shorter than two bytes.
    return text.substr(2);
}

struct Rival {
    std::string Name;
    std::vector<std::string> Argv;
};

Rival Iconv(const char* from, const char* to) {
    return {"iconv", {"iconv", "-f", from, "-t", to, "{input}"}};
}

// Without a normalizer the entry holds an empty std::function, which must be tested before it is
// called.
CodesDirection Direction(const char* name, const char* inputCode, Conversion convert,
                         Rival rival, std::function<std::string(std::string)> normalize = nullptr) {
    return {name, inputCode, std::move(convert), std::move(rival.Name), std::move(rival.Argv), std::move(normalize)};
}

}  // namespace

std::string_view Converted::Bytes() const {
    // A stream, when set, wins over Text. The view owns nothing, so it must not outlive this
    // object.
    return Stream ? Stream->Bytes() : std::string_view(Text);
}

const std::vector<CodesDirection>& CodesDirections() {
    // Never changed after it is built, so references and pointers to entries stay valid while the
    // program runs. tr reads standard input, hence no "{input}" in its row.
    static const std::vector<CodesDirection> directions = {
        Direction("sjis2euc", "sjis", Returned([](std::string_view t) { return codes::sjis2euc(t); }), Iconv("CP932", "EUC-JP-MS")),
        Direction("euc2sjis", "euc", Returned(codes::euc2sjis), Iconv("EUC-JP-MS", "CP932")),
        Direction("sjis2jis83", "sjis", Returned([](std::string_view t) { return codes::sjis2jis83(t); }), Iconv("CP932", "ISO-2022-JP"), WithAsciiEscapes),
        Direction("jis2sjis", "jis", Returned(codes::jis2sjis), Iconv("ISO-2022-JP", "CP932")),
        Direction("euc2jis83", "euc", Returned(codes::euc2jis83), Iconv("EUC-JP", "ISO-2022-JP"), WithAsciiEscapes),
        Direction("jis2euc", "jis", Returned(codes::jis2euc), Iconv("ISO-2022-JP", "EUC-JP")),
        Direction("sjisToUtf8N", "sjis", Returned(codes::sjisToUtf8N), Iconv("CP932", "UTF-8")),
        Direction("Utf8NTosjis", "utf8", Returned([](std::string_view t) { return codes::Utf8NTosjis(t); }), Iconv("UTF-8", "CP932")),
        Direction("sjisToUniLE", "sjis", Streamed(codes::sjisToUniLE), Iconv("CP932", "UTF-16LE"), WithoutByteOrderMark),
        Direction("uniLETosjis", "utf16le", Returned([](std::string_view t) { return codes::uniLETosjis(t); }), Iconv("UTF-16LE", "CP932")),
        Direction("sjisToUniBE", "sjis", Streamed(codes::sjisToUniBE), Iconv("CP932", "UTF-16BE"), WithoutByteOrderMark),
        Direction("uniBETosjis", "utf16be", Returned([](std::string_view t) { return codes::uniBETosjis(t); }), Iconv("UTF-16BE", "CP932")),
        Direction("ConvertReturnCode/CRLF-to-LF", "sjis", Returned([](std::string_view t) { return codes::ConvertReturnCode(t, codes::RC_LF); }),
                  {"tr", {"tr", "-d", "\\r"}}),
    };
    return directions;
}

const CodesDirection* FindCodesDirection(std::string_view name) {
    for (const CodesDirection& direction : CodesDirections())
        if (direction.Name == name) return &direction;
    return nullptr;
}

}  // namespace bench
