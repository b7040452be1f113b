#include "textlib/codes/JapaneseConvert.h"

#include "textlib/codes/ByteSink.h"
#include "textlib/codes/CodeCheck.h"
#include "textlib/codes/HalfWidthKana.h"
#include "textlib/codes/JisPairs.h"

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

ByteSink SinkFor(std::string_view text) {
    return ByteSink(text.size() + text.size() / 8 + kMostPerStep);
}

// Reading JIS: an escape sequence is three bytes; "$" as its second byte selects two-byte
// mode, "(" single-byte mode, anything else keeps the mode. An escape cut off by the end of the
// text is no escape: its bytes are copied as they are.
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

template <typename ConvertPair>
std::string ReadJis(std::string_view text, ConvertPair convertPair) {
    ByteSink out = SinkFor(text);
    JisReader reader(text);
    while (!reader.AtEnd()) {
        if (reader.TakeEscape() || reader.TakeCutOffEscape(out)) continue;
        out.Reserve(kMostPerStep);
        const unsigned char c = reader.Next();
        if (reader.TwoByte()) convertPair(out, c, reader);
        else out.Put(c);
    }
    return out.Finish();
}

// Writing JIS from a code with high bytes: a byte below 0x80 is copied in single-byte mode;
// `convertHigh` takes the character at `pos` in two-byte mode and moves `pos` past it.
template <typename ConvertHigh>
std::string WriteJis(std::string_view text, ConvertHigh convertHigh) {
    ByteSink out = SinkFor(text);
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

std::string jis2sjis(std::string_view text) {
    return ReadJis(text, [](ByteSink& out, unsigned char c1, JisReader& reader) {
        if (reader.HasNext()) out.Put(JisToSjisPair(c1, reader.Next()));
        else out.Put(c1);
    });
}

std::string jis2euc(std::string_view text) {
    return ReadJis(text, [](ByteSink& out, unsigned char c, JisReader&) {
        out.Put(c >= 0x21 && c <= 0x7E ? static_cast<unsigned char>(c | 0x80) : c);
    });
}

std::string euc2sjis(std::string_view text) {
    ByteSink out = SinkFor(text);
    for (size_t pos = 0; pos < text.size(); ++pos) {
        out.Reserve(kMostPerStep);
        const unsigned char c = At(text, pos);
        if (c <= 0x80 || c == 0xFF || pos + 1 == text.size()) {
            out.Put(c);
        } else if (c == kSingleShift2) {
            out.Put(At(text, ++pos));
        } else {
            const unsigned char c2 = At(text, ++pos);
            out.Put(JisToSjisPair(c & 0x7F, c2 & 0x7F));
        }
    }
    return out.Finish();
}

std::string sjis2euc(std::string_view text) {
    ByteSink out(text.size() + text.size() / 4 + kMostPerStep);
    for (size_t pos = 0; pos < text.size(); ++pos) {
        out.Reserve(kMostPerStep);
        const unsigned char c = At(text, pos);
        if (c < 0x80) {
            out.Put(c);
        } else if (IsHalfWidthKana(c)) {
            out.Put(kSingleShift2);
            out.Put(c);
        } else if (pos + 1 < text.size()) {
            out.Put(WithHighBits(SjisToJisPair(c, At(text, ++pos))));
        } else {
            out.Put(c);
        }
    }
    return out.Finish();
}

std::string sjis2jis83(std::string_view text) {
    return WriteJis(text, [](ByteSink& out, std::string_view text, size_t& pos) {
        if (IsHalfWidthKana(At(text, pos))) out.Put(SjisKanaToJis(text, pos));
        else PutPair(out, text, pos, SjisToJisPair);
    });
}

std::string euc2jis83(std::string_view text) {
    return WriteJis(text, [](ByteSink& out, std::string_view text, size_t& pos) {
        if (At(text, pos) == kSingleShift2 && pos + 1 < text.size() && IsHalfWidthKana(At(text, pos + 1)))
            out.Put(EucKanaToJis(text, pos));
        else
            PutPair(out, text, pos, WithoutHighBits);
    });
}

std::string StrictConvertJCode(std::string_view text, int source, int target) {
    if (source < CODE_JIS83 || source == target || source == CODE_EUC_OR_SJIS) return std::string(text);
    const bool fromJis = source == CODE_JIS83 || source == CODE_JIS78;
    switch (target) {
    case CODE_JIS83:
        if (source == CODE_EUC) return euc2jis83(text);
        if (source == CODE_SJIS) return sjis2jis83(text);
        break;
    case CODE_EUC:
        if (fromJis) return jis2euc(text);
        if (source == CODE_SJIS) return sjis2euc(text);
        break;
    case CODE_SJIS:
        if (fromJis) return jis2sjis(text);
        if (source == CODE_EUC) return euc2sjis(text);
        break;
    }
    return std::string(text);
}

std::string ConvertJCode(std::string_view text, int target) {
    return StrictConvertJCode(text, InCodeCheck(text), target);
}

}  // namespace codes
