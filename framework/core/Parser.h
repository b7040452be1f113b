#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Format.h"
#include "framework/core/Object.h"

class TStream;

// Token kinds of TParser; any other token is the punctuation character itself.
constexpr char toEOF = 0, toSymbol = 1, toString = 2, toInteger = 3, toFloat = 4, toWString = 5;

// Cuts text into tokens: symbols (identifiers), strings ('quoted' with '' for a quote, and #nnn
// character codes, joined without spaces), integers (decimal, optionally negative, or $hex),
// floats (with '.' or an exponent, and an optional type letter s, c or d), and single
// punctuation characters. Control characters separate tokens like spaces; a NUL byte ends the text. Raises EParserError with the line number on malformed input.
class TParser : public TObject {
    TESS_CLASS(TParser)
public:
    // Reads the whole stream from its position.
    explicit TParser(TStream& stream);

    char Token() const { return FToken; }
    char NextToken();
    // The token's text: a string's value, or the characters of any other token.
    const std::string& TokenString() const { return FTokenString; }
    std::u16string TokenWideString() const { return FWideString; }
    std::int64_t TokenInt() const;
    double TokenFloat() const;
    // The type letter of a float token ('s', 'c', 'd'), or 0.
    char FloatType() const { return FFloatType; }
    bool TokenSymbolIs(const std::string& symbol) const;
    // A symbol followed by ".symbol" parts, taken as one name.
    std::string TokenComponentIdent();
    int SourceLine() const { return FSourceLine; }
    // The offset of the current token in the text.
    std::int64_t SourcePos() const { return static_cast<std::int64_t>(FTokenStart); }

    void CheckToken(char token) const;
    void CheckTokenSymbol(const std::string& symbol) const;
    [[noreturn]] void Error(const std::string& message) const;
    // The same with the arguments formatted into the message, and under its other name.
    [[noreturn]] void ErrorFmt(const std::string& message, std::initializer_list<TVarRec> args) const;
    [[noreturn]] void ErrorStr(const std::string& message) const { Error(message); }
    // Hexadecimal digits up to the next '}' (spaces and line ends between them are ignored),
    // written as bytes; leaves the '}' as the next token.
    void HexToBinary(TStream& stream);

private:
    void SkipBlanks();
    void ReadString();
    void ReadNumber();

    std::string FText;
    std::size_t FPos = 0;
    std::size_t FTokenStart = 0;
    char FToken = toEOF;
    char FFloatType = 0;
    std::string FTokenString;
    std::u16string FWideString;
    int FSourceLine = 1;
};
