#include "textlib/codes/JapaneseConvert.h"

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

void Put(std::string& out, unsigned char c) {
    out.push_back(static_cast<char>(c));
}

void Put(std::string& out, BytePair pair) {
    Put(out, pair.First);
    Put(out, pair.Second);
}

std::string Reserved(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 16);
    return out;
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
    bool TakeCutOffEscape(std::string& out) {
        if (At(FText, FPos) != kEsc) return false;
        out.append(FText.substr(FPos));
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
    explicit JisWriter(std::string& out) : FOut(out) {}

    void Single(unsigned char c) {
        if (FTwoByte) {
            FOut.append(kToSingleByte);
            FTwoByte = false;
        }
        Put(FOut, c);
    }

    void EnterTwoByte() {
        if (!FTwoByte) {
            FOut.append(kToTwoByte);
            FTwoByte = true;
        }
    }

private:
    std::string& FOut;
    bool FTwoByte = false;
};

template <typename ConvertPair>
std::string ReadJis(std::string_view text, ConvertPair convertPair) {
    std::string out = Reserved(text);
    JisReader reader(text);
    while (!reader.AtEnd()) {
        if (reader.TakeEscape() || reader.TakeCutOffEscape(out)) continue;
        const unsigned char c = reader.Next();
        if (reader.TwoByte()) convertPair(out, c, reader);
        else Put(out, c);
    }
    return out;
}

}  // namespace

std::string jis2sjis(std::string_view text) {
    return ReadJis(text, [](std::string& out, unsigned char c1, JisReader& reader) {
        if (reader.HasNext()) Put(out, JisToSjisPair(c1, reader.Next()));
        else Put(out, c1);
    });
}

std::string jis2euc(std::string_view text) {
    return ReadJis(text, [](std::string& out, unsigned char c, JisReader&) {
        Put(out, c >= 0x21 && c <= 0x7E ? static_cast<unsigned char>(c | 0x80) : c);
    });
}

std::string euc2sjis(std::string_view text) {
    std::string out = Reserved(text);
    for (size_t pos = 0; pos < text.size(); ++pos) {
        const unsigned char c = At(text, pos);
        if (c <= 0x80 || c == 0xFF || pos + 1 == text.size()) {
            Put(out, c);
        } else if (c == kSingleShift2) {
            Put(out, At(text, ++pos));
        } else {
            const unsigned char c2 = At(text, ++pos);
            Put(out, JisToSjisPair(c & 0x7F, c2 & 0x7F));
        }
    }
    return out;
}

std::string sjis2euc(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2 + 16);
    for (size_t pos = 0; pos < text.size(); ++pos) {
        const unsigned char c = At(text, pos);
        if (c < 0x80 || (!IsHalfWidthKana(c) && pos + 1 == text.size())) {
            Put(out, c);
        } else if (IsHalfWidthKana(c)) {
            Put(out, kSingleShift2);
            Put(out, c);
        } else {
            const BytePair jis = SjisToJisPair(c, At(text, ++pos));
            Put(out, BytePair{static_cast<unsigned char>(jis.First | 0x80), static_cast<unsigned char>(jis.Second | 0x80)});
        }
    }
    return out;
}

std::string sjis2jis83(std::string_view text) {
    std::string out = Reserved(text);
    JisWriter writer(out);
    for (size_t pos = 0; pos < text.size();) {
        const unsigned char c = At(text, pos);
        if (c < 0x80) {
            writer.Single(c);
            ++pos;
            continue;
        }
        writer.EnterTwoByte();
        if (IsHalfWidthKana(c)) {
            Put(out, SjisKanaToJis(text, pos));
        } else if (pos + 1 < text.size()) {
            Put(out, SjisToJisPair(c, At(text, pos + 1)));
            pos += 2;
        } else {
            Put(out, c);
            ++pos;
        }
    }
    return out;
}

std::string euc2jis83(std::string_view text) {
    std::string out = Reserved(text);
    JisWriter writer(out);
    for (size_t pos = 0; pos < text.size();) {
        const unsigned char c = At(text, pos);
        if (c < 0x80) {
            writer.Single(c);
            ++pos;
            continue;
        }
        writer.EnterTwoByte();
        if (c == kSingleShift2 && pos + 1 < text.size() && IsHalfWidthKana(At(text, pos + 1))) {
            Put(out, EucKanaToJis(text, pos));
        } else if (pos + 1 < text.size()) {
            Put(out, BytePair{static_cast<unsigned char>(c & 0x7F), static_cast<unsigned char>(At(text, pos + 1) & 0x7F)});
            pos += 2;
        } else {
            Put(out, c);
            ++pos;
        }
    }
    return out;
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
