/*
 * Splits the text of a component description into tokens. The constructor takes the rest of the
 * stream into memory, and NextToken then moves FPos through it, leaving the kind in FToken and the
 * text in FTokenString. Strings and numbers have their own readers; a number stays text until
 * TokenInt or TokenFloat converts it. TokenComponentIdent and HexToBinary go around plain
 * tokenising and work on FPos directly, so they depend on where the current token starts and ends.
 * Errors carry the current source line.
 */
#include "framework/core/Parser.h"

#include <cmath>
#include <cstdlib>

#include "framework/core/Identifiers.h"
#include "framework/core/Stream.h"
#include "framework/platform/CodePage.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }
// Setting bit 0x20 folds capitals to small letters, so 'F' and 'f' both give 15. Only meaningful
// for characters IsHexDigit accepts.
int HexValue(char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

}  // namespace

const TClassInfo& TParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TParser>("TParser", &TObject::StaticClass());
    return info;
}

TParser::TParser(TStream& stream) {
    const std::int64_t size = stream.Size() - stream.Position();
    FText.resize(static_cast<std::size_t>(size > 0 ? size : 0));
    stream.ReadBuffer(FText.data(), static_cast<std::int64_t>(FText.size()));
    // The first token is ready once the constructor returns, so callers look at Token before they
    // call NextToken.
    NextToken();
}

void TParser::ErrorFmt(const std::string& message, std::initializer_list<TVarRec> args) const {
    Error(Format(message, args));
}

void TParser::Error(const std::string& message) const {
    throw EParserError(message + " on line " + std::to_string(FSourceLine));
}

// Every control character counts as a blank (so none can pose as a token kind); a NUL byte ends
// the text.
void TParser::SkipBlanks() {
    while (FPos < FText.size()) {
        const unsigned char c = static_cast<unsigned char>(FText[FPos]);
        if (c == 0) {
            // Cutting the text here lets later bounds checks see the NUL as the ordinary end.
            FText.resize(FPos);
            return;
        }
        if (c > ' ') return;
        // A CR LF pair counts once, at the LF; a CR counts only when no LF follows it.
        if (c == '\n') ++FSourceLine;
        else if (c == '\r' && (FPos + 1 >= FText.size() || FText[FPos + 1] != '\n')) ++FSourceLine;
        ++FPos;
    }
}

char TParser::NextToken() {
    SkipBlanks();
    FTokenStart = FPos;
    FFloatType = 0;
    FWideString.clear();
    if (FPos >= FText.size()) {
        FTokenString.clear();
        return FToken = toEOF;
    }
    const char c = FText[FPos];
    if (IsIdentStart(c)) {
        while (FPos < FText.size() && IsIdentChar(FText[FPos])) ++FPos;
        FTokenString = FText.substr(FTokenStart, FPos - FTokenStart);
        return FToken = toSymbol;
    }
    if (c == '\'' || c == '#') {
        ReadString();
        return FToken;
    }
    // A minus belongs to the number only with a digit right behind it; otherwise it is a token of
    // its own.
    if (IsDigit(c) || c == '$' || (c == '-' && FPos + 1 < FText.size() && IsDigit(FText[FPos + 1]))) {
        ReadNumber();
        return FToken;
    }
    ++FPos;
    FTokenString = std::string(1, c);
    return FToken = c;
}

// Quoted parts and character codes that touch form one token, so 'a'#13'b' is three characters.
// Narrow and wide forms are built side by side because a code above 255 may appear only at the
// end.
void TParser::ReadString() {
    std::string bytes;
    std::u16string wide;
    bool isWide = false;
    while (FPos < FText.size() && (FText[FPos] == '\'' || FText[FPos] == '#')) {
        if (FText[FPos] == '#') {
            ++FPos;
            unsigned long code = 0;
            const std::size_t start = FPos;
            if (FPos < FText.size() && FText[FPos] == '$') {
                ++FPos;
                // Stopping once the code passes 0xFFFF keeps a long row of digits from
                // overflowing; the check below then rejects it.
                while (FPos < FText.size() && IsHexDigit(FText[FPos]) && code <= 0xFFFF)
                    code = code * 16 + static_cast<unsigned>(HexValue(FText[FPos++]));
            } else {
                while (FPos < FText.size() && IsDigit(FText[FPos]) && code <= 0xFFFF)
                    code = code * 10 + static_cast<unsigned>(FText[FPos++] - '0');
            }
            if (FPos == start || (FPos == start + 1 && FText[start] == '$') || code > 0xFFFF)
                Error("Invalid character code");
            if (code > 255) isWide = true;
            wide += static_cast<char16_t>(code);
            if (code <= 255) bytes += static_cast<char>(code);
            continue;
        }
        ++FPos;  // the opening quote
        std::string piece;
        for (;;) {
            if (FPos >= FText.size() || FText[FPos] == '\r' || FText[FPos] == '\n' || FText[FPos] == '\0') Error("Unterminated string");
            if (FText[FPos] == '\'') {
                // A doubled quote stands for one quote and does not end the string.
                if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
                    piece += '\'';
                    FPos += 2;
                    continue;
                }
                ++FPos;
                break;
            }
            piece += FText[FPos++];
        }
        bytes += piece;
        wide += platform::AnsiToWide(piece);
    }
    FTokenString = bytes;
    if (isWide) {
        FWideString = wide;
        // Gives a wide token a narrow text too, so TokenString can be used with either kind.
        FTokenString = platform::WideToAnsi(wide);
    }
    FToken = isWide ? toWString : toString;
}

void TParser::ReadNumber() {
    const std::size_t start = FPos;
    if (FText[FPos] == '$') {
        ++FPos;
        while (FPos < FText.size() && IsHexDigit(FText[FPos])) ++FPos;
        if (FPos == start + 1) Error("Invalid hexadecimal number");
        FTokenString = FText.substr(start, FPos - start);
        FToken = toInteger;
        return;
    }
    if (FText[FPos] == '-') ++FPos;
    while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
    bool isFloat = false;
    // The point needs a digit after it, so "1." is the integer 1 followed by a '.' token.
    if (FPos + 1 < FText.size() && FText[FPos] == '.' && IsDigit(FText[FPos + 1])) {
        isFloat = true;
        ++FPos;
        while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
    }
    if (FPos < FText.size() && (FText[FPos] == 'e' || FText[FPos] == 'E')) {
        // Looks ahead without moving FPos: "2e+3" is taken whole, while in "2e" the letter is left
        // for the next token.
        std::size_t p = FPos + 1;
        if (p < FText.size() && (FText[p] == '+' || FText[p] == '-')) ++p;
        if (p < FText.size() && IsDigit(FText[p])) {
            isFloat = true;
            FPos = p;
            while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
        }
    }
    FTokenString = FText.substr(start, FPos - start);
    if (FPos < FText.size()) {
        const char suffix = static_cast<char>(FText[FPos] | 0x20);
        // The letter must end the word: "5d" is a float of type 'd', but "5days" is the integer 5
        // followed by the symbol days.
        if ((suffix == 's' || suffix == 'c' || suffix == 'd') &&
            (FPos + 1 >= FText.size() || !IsIdentChar(FText[FPos + 1]))) {
            FFloatType = suffix;
            isFloat = true;
            ++FPos;
        }
    }
    FToken = isFloat ? toFloat : toInteger;
}

std::int64_t TParser::TokenInt() const {
    const std::string& text = FTokenString;
    const bool hex = !text.empty() && text[0] == '$';
    const bool negative = !text.empty() && text[0] == '-';
    std::uint64_t value = 0;
    for (std::size_t i = (hex || negative) ? 1 : 0; i < text.size(); ++i) {
        const unsigned digit = static_cast<unsigned>(hex ? HexValue(text[i]) : text[i] - '0');
        const unsigned base = hex ? 16 : 10;
        // Tested before multiplying, as unsigned overflow would wrap silently. For
        // 18446744073709551616 the last step has value 1844674407370955161 and digit 6; the limit
        // is 1844674407370955160, so it raises.
        if (value > (UINT64_MAX - digit) / base) Error("Integer out of range");
        value = value * base + digit;
    }
    // "$FFFFFFFFFFFFFFFF" is -1 as a 64-bit pattern; decimal text must fit the signed range.
    if (!hex && value > (negative ? std::uint64_t{1} << 63 : std::uint64_t{INT64_MAX})) Error("Integer out of range");
    // Negating in unsigned arithmetic also covers -9223372036854775808, whose magnitude has no
    // positive signed counterpart.
    return static_cast<std::int64_t>(negative ? 0 - value : value);
}

double TParser::TokenFloat() const {
    const double value = std::strtod(FTokenString.c_str(), nullptr);
    // strtod answers infinity for text such as 1e999.
    if (!std::isfinite(value)) Error("Floating point number out of range");
    return value;
}

bool TParser::TokenSymbolIs(const std::string& symbol) const {
    return FToken == toSymbol && SameIdent(FTokenString, symbol);
}

std::string TParser::TokenComponentIdent() {
    CheckToken(toSymbol);
    std::string name = FTokenString;
    // Only a dot that touches both names joins them. Afterwards the current token is the last
    // part, so for Font.Style callers need the returned name, not TokenString.
    while (FPos + 1 < FText.size() && FText[FPos] == '.' && IsIdentStart(FText[FPos + 1])) {
        ++FPos;
        NextToken();
        name += "." + FTokenString;
    }
    return name;
}

void TParser::CheckToken(char token) const {
    if (FToken == token) return;
    switch (token) {
    // Error throws, so no case runs on into the next.
    case toSymbol: Error("Identifier expected");
    case toString:
    case toWString: Error("String expected");
    case toInteger:
    case toFloat: Error("Number expected");
    default: Error(std::string("'") + token + "' expected");
    }
}

void TParser::CheckTokenSymbol(const std::string& symbol) const {
    if (!TokenSymbolIs(symbol)) Error("'" + symbol + "' expected");
}

void TParser::HexToBinary(TStream& stream) {
    // Goes back over the token already read. No token spans a line break, so the line count stays
    // right.
    FPos = FTokenStart;
    std::string bytes;
    for (;;) {
        SkipBlanks();
        if (FPos >= FText.size() || FText[FPos] == '}') break;
        // The two digits of a byte must touch; blanks and line breaks are allowed only between
        // bytes.
        if (FPos + 1 >= FText.size() || !IsHexDigit(FText[FPos]) || !IsHexDigit(FText[FPos + 1]))
            Error("Invalid binary value");
        bytes += static_cast<char>(HexValue(FText[FPos]) * 16 + HexValue(FText[FPos + 1]));
        FPos += 2;
    }
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Makes the closing brace, or the end of the text, the current token for the caller to check.
    NextToken();
}
