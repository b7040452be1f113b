#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "editor/RowAttributeStringList.h"
#include "framework/core/Object.h"

class TFountain;
class TFountainColor;

// A token kind is one byte: 0-25 are shared by every language, 26-28 belong to the editor's own
// fountain, each language numbers its own from 50 up.
using TTokenKind = std::uint8_t;
using TTokenKinds = std::bitset<256>;

constexpr TTokenKind tokEol = 0;           // end of the row text
constexpr TTokenKind tokSymbol = 1;        // one single-byte character no other rule takes
constexpr TTokenKind tokInteger = 3;       // decimal digits
constexpr TTokenKind tokFloat = 4;         // a number with a fraction or an exponent
constexpr TTokenKind tokBracket = 6;       // a span of one of the fountain's bracket pairs
constexpr TTokenKind tokComment = 7;       // a comment to the end of the line
constexpr TTokenKind tokReserve = 8;       // a reserved word
constexpr TTokenKind tokTab = 9;           // one TAB
constexpr TTokenKind tokAnk = 11;          // a run of ASCII letters, digits and "_"
constexpr TTokenKind tokDBSymbol = 12;     // one double-byte symbol
constexpr TTokenKind tokDBDigit = 14;      // full-width digits
constexpr TTokenKind tokDBAlpha = 15;      // full-width Latin letters
constexpr TTokenKind tokDBHiragana = 16;   // hiragana
constexpr TTokenKind tokDBKatakana = 17;   // full-width katakana
constexpr TTokenKind tokDBKanji = 18;      // kanji
constexpr TTokenKind tokKanaSymbol = 19;   // one half-width kana punctuation byte
constexpr TTokenKind tokKana = 20;         // half-width katakana
constexpr TTokenKind tokUrl = 21;          // a URL
constexpr TTokenKind tokMail = 22;         // a mail address
constexpr TTokenKind tokHex = 23;          // hexadecimal digits after a prefix
constexpr TTokenKind tokSingleQuote = 24;  // a text in single quotes
constexpr TTokenKind tokDoubleQuote = 25;  // a text in double quotes

TTokenKinds TokenKinds(std::initializer_list<int> kinds);

// Cuts one display row at a time into coloured tokens. The row text is NUL-terminated and stays
// owned by the caller between NewData and the last NextToken; a NUL, CR or LF ends the row, and
// no procedure reads past it.
//
// Dispatch is table-driven: one table picks the procedure for the byte a token starts with, the
// other the procedure that finishes a token of a kind whose beginning lay on the previous row.
// A language overrides InitMethodTable (base first, then its own entries) and the procedures it
// needs. Each parser's constructor builds the tables through its own InitMethodTable.
class TFountainParser : public TObject {
    TESS_CLASS(TFountainParser)
public:
    using TTokenProc = void (TFountainParser::*)();
    using TCreateArg = TFountain*;

    explicit TFountainParser(TFountain* fountain);

    // Starts a row: `text` must end with a NUL byte (a std::string's c_str()).
    void NewData(const char* text, const TRowAttributeData& data);
    void NewData(const std::string& text, const TRowAttributeData& data) { NewData(text.c_str(), data); }
    virtual TTokenKind NextToken();
    // Turns the state at the start of row `index` into the state at the start of the next row.
    virtual void LastTokenBracket(int index, const TRowAttributeStringList& list, TRowAttributeData& data);
    // The colour of the current token; null means the drawing surface's own colours.
    virtual TFountainColor* TokenToFountainColor();

    int SourcePos() const { return static_cast<int>(FTokenStart - FBuffer); }
    int TokenLength() const { return static_cast<int>(FP - FTokenStart); }
    std::string TokenString() const { return std::string(FTokenStart, FP); }
    TTokenKind Token() const { return FToken; }
    // The bracket index whose span the last bracket token belonged to (-2 after NewData).
    int LastBracket() const { return FLastBracket; }
    bool IsKeyWord(const char* word);
    virtual bool IsReserveWord();

    TFountain* Fountain() const { return FFountain; }
    int Brackets() const { return FBrackets; }
    int Elements() const { return FElements; }
    TTokenKind PrevTokens() const { return FPrevTokens; }
    const std::string& DataStr() const { return FDataStr; }

protected:
    // For parsers that cut text by character classes alone, with no fountain behind them.
    struct TWithoutFountain {};
    explicit TFountainParser(TWithoutFountain);

    virtual void InitMethodTable();
    virtual void SkipBlanks();
    // What SkipBlanks does: passes the control bytes and spaces before the next token, but no TAB.
    void SkipBlankBytes() {
        while (true) {
            const unsigned char c = static_cast<unsigned char>(*FNextPos);
            if (c == 0 || c == '\t' || c > ' ') return;
            ++FNextPos;
        }
    }
    virtual bool IsBracketProc();
    virtual void BracketProc();
    virtual bool IsMailProc();
    virtual void MailProc();
    virtual bool IsUrlProc();
    virtual void UrlProc();
    virtual void ReserveWordProc();
    virtual void EofProc();
    virtual void TabProc();
    virtual void LFProc();
    virtual void CrProc();
    virtual void CommenterProc();
    virtual void HexProc();
    virtual void IntegerProc();
    virtual void AnkProc();
    virtual void DBSymbolProc();
    virtual void DBProc();
    virtual void DBKanjiProc();
    virtual void KanaSymbolProc();
    virtual void KanaProc();
    virtual void SymbolProc();
    virtual void SingleQuotationProc();
    virtual void DoubleQuotationProc();
    virtual void StartTokenProc();
    virtual void NormalTokenProc();
    virtual void WrappedTokenIsReserveWord(TTokenKind& kind);
    virtual TTokenKinds IncludeTabToken() const;
    virtual TTokenKinds EolToken() const;

    // Sets the procedure for a byte or a token kind; languages pass their own members.
    template <class P>
    void SetByteProc(unsigned char byte, void (P::*proc)()) { FMethodTable[byte] = static_cast<TTokenProc>(proc); }
    template <class P>
    void SetTokenProc(TTokenKind kind, void (P::*proc)()) { FTokenMethodTable[kind] = static_cast<TTokenProc>(proc); }
    void CallByteProc() { Call(FMethodTable[static_cast<unsigned char>(*FP)]); }
    void CallTokenProc(TTokenKind kind) { Call(FTokenMethodTable[kind]); }
    void Call(TTokenProc proc) { (this->*proc)(); }

    // Scanning helpers on the position; none moves past NUL, CR or LF.
    unsigned char Cur() const { return static_cast<unsigned char>(*FP); }
    unsigned char At(int offset) const { return static_cast<unsigned char>(FP[offset]); }
    bool AtRowEnd() const { return IsRowEnd(Cur()); }
    static bool IsRowEnd(unsigned char c) { return c == 0 || c == '\r' || c == '\n'; }
    // One character: two bytes for a lead byte with a trail byte, otherwise one; none at the end.
    void StepChar();
    // Takes bytes while `pred` holds for them (never a NUL).
    template <class Pred>
    void SkipWhile(Pred pred) {
        while (*FP && pred(static_cast<unsigned char>(*FP))) ++FP;
    }
    void SkipAnk();
    // A quoted text closed by `quote`; `doubling` makes a doubled quote an escaped one.
    void QuotedText(char quote, bool doubling);
    // Whether the bytes at `p` equal `s` (never reads past a NUL at `p`).
    static bool Matches(const char* p, std::string_view s);
    bool AtLineStart() const { return FTokenStart == FBuffer && FToken == tokEol; }
    // After a "0": "x" or "X" and hexadecimal digits as `hexKind`, otherwise a decimal number.
    void ZeroOrHex(TTokenKind hexKind);
    // "//" starts a comment to the end of the line; a single "/" is a symbol.
    void SlashOrComment();
    // The colour of the bracket pair the last bracket token belonged to, or null.
    TFountainColor* BracketColor() const;
    // Whether the current token is in the fountain's reserved-word list, as the list's own
    // search without regard to case finds it.
    bool InReserveWordList();

    const char* FBuffer = "";
    int FBrackets = -1;
    std::string FDataStr;
    int FLastBracket = -2;
    int FElements = 0;
    TFountain* FFountain;
    bool FWrapped = false;
    TTokenProc FMethodTable[256];
    const char* FP = FBuffer;
    TRowAttribute FPrevRows = TRowAttribute::raCrlf;
    TTokenKind FPrevTokens = 0;
    int FRemains = 0;
    TRowAttribute FRows = TRowAttribute::raCrlf;
    const char* FNextPos = FBuffer;
    TTokenKind FTokens = 0;
    TTokenKind FToken = 0;
    TTokenProc FTokenMethodTable[256];
    const char* FTokenStart = FBuffer;
    int FWrappedBytes = 0;
    // A run of mail-address bytes of the row that holds no address (see IsMailProc).
    const char* FMailFreeFrom = FBuffer;
    const char* FMailFreeTo = FBuffer;

private:
    // A copy of the reserved words made for quick look-ups, rebuilt whenever the fountain's
    // word lists change: a bit per word length (longer words share the last) and folded first
    // byte, which turns most tokens away at once, and, while the list is kept sorted (so its
    // own search finds exactly the words equal to a token without regard to case), the words
    // folded to lower case.
    static constexpr int WordFilterLengths = 32;
    std::bitset<WordFilterLengths * 256> FWordFilter;
    std::unordered_set<std::string> FFoldedWords;
    bool FWordsSorted = false;
    unsigned FWordFilterVersion = 0;
    int FWordFilterCount = -1;
    void RefreshWordFilter();
    // The look-up itself, kept apart so the filter's quick refusal stays a short call.
    [[gnu::noinline]] bool FindReserveWord();
    static std::size_t WordFilterBit(std::size_t length, unsigned char first);
};

// The colours most languages give the shared token kinds; a null entry leaves the kind uncoloured.
struct TClassColors {
    TFountainColor* Symbol = nullptr;   // 1
    TFountainColor* Int = nullptr;      // 3, 4, 23
    TFountainColor* Comment = nullptr;  // 7
    TFountainColor* Reserve = nullptr;  // 8
    TFountainColor* Ank = nullptr;      // 11
    TFountainColor* DBCS = nullptr;     // 12, 14-20
    TFountainColor* Str = nullptr;      // 24, 25
};
TFountainColor* ClassColor(TTokenKind kind, const TClassColors& colors);

// Byte classes shared by the parsers, one table look-up each.
namespace FountainChars {
enum : std::uint8_t { cAnk = 1, cDigit = 2, cHex = 4, cLead = 8 };

constexpr std::uint8_t ClassOf(int c) {
    const bool digit = c >= '0' && c <= '9';
    const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    std::uint8_t k = 0;
    if (digit || alpha || c == '_') k |= cAnk;
    if (digit) k |= cDigit;
    if (digit || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) k |= cHex;
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) k |= cLead;
    return k;
}

inline constexpr std::array<std::uint8_t, 256> Classes = [] {
    std::array<std::uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = ClassOf(c);
    return t;
}();

inline bool IsAnk(unsigned char c) { return Classes[c] & cAnk; }  // "0"-"9", "A"-"Z", "_", "a"-"z"
inline bool IsDigit(unsigned char c) { return Classes[c] & cDigit; }
inline bool IsHexDigit(unsigned char c) { return Classes[c] & cHex; }
inline bool IsLeadByte(unsigned char c) { return Classes[c] & cLead; }  // Shift-JIS lead bytes
inline bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
inline unsigned char ToUpper(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
}  // namespace FountainChars

inline void TFountainParser::StepChar() {
    if (AtRowEnd()) return;
    FP += FountainChars::IsLeadByte(Cur()) && !IsRowEnd(At(1)) ? 2 : 1;
}
