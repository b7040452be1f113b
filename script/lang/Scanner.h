#pragma once
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/lang/ScannerStacks.h"
#include "script/lang/Token.h"

class TVOVScripterServices;
class TVOVParser;

using TCharSet = std::bitset<256>;
TCharSet CharSet(std::string_view chars);
// "0".."9", "A".."Z", "a".."z", "_".
const TCharSet& IdentifierChars();

enum TScannerState : std::uint8_t { scanText, scanProg };

// The tokenizer base of every script language. A language overrides ReadToken only: it
// dispatches on the current character and calls the routines here, which take what differs
// between languages (quote, directive character, character sets) as parameters.
//
// The scanner writes into the engine while it reads: line breaks inside long strings and HTML
// text append separator rows, and directives append rows and change the define list.
class TVOVScanner {
public:
    explicit TVOVScanner(TVOVParser* owner);
    virtual ~TVOVScanner() = default;
    TVOVScanner(const TVOVScanner&) = delete;
    TVOVScanner& operator=(const TVOVScanner&) = delete;

    void Reset();
    void SetScripter(TVOVScripterServices* scripter) { Scripter = scripter; }
    void SetSourceCode(const std::string& text);
    // The text with its three end markers.
    std::string GetSourceCode() const { return *FSource; }
    std::string GetText(std::int32_t from, std::int32_t to) const;
    // The text's length in bytes, without the end markers.
    std::int32_t SourceLength() const { return TextLength(); }

    // Reads the next token into Token. Overrides call this first.
    virtual void ReadToken();
    // The first and second non-separator token ahead; the scanner is left exactly as it was.
    void NextToken(TVOVToken& token) { LookAhead(1, token); }
    void Next2Token(TVOVToken& token) { LookAhead(2, token); }

    unsigned char GetNextChar();
    // The character n places after the current one; an end marker past the end of the text.
    unsigned char LA(int n) const;
    // The end of the text is found by position: a 0xFF byte inside it is an ordinary byte.
    bool IsEOF() const { return Position > TextLength(); }
    bool IsEndAt(int n) const { return Position + n > TextLength(); }
    void IncLineNumber();
    void SetScannerState(TScannerState state) { ScannerState = state; }
    bool EndOfTagExpected() const;

    TVOVScripterServices* Scripter = nullptr;
    TScannerState ScannerState = scanText;
    TVOVParser* Owner;
    std::int32_t LineNumber = 0;
    std::int32_t Column = -1;
    TVOVToken Token;
    TVOVToken PendingToken;
    unsigned char Ch = 0;
    std::int32_t Position = 0;
    std::vector<std::string> FormatItems;
    TDefStack DefStack;
    TScannerStack ScannerStack;
    bool LookingAhead = false;
    // The module id that separator rows written by the scanner carry.
    std::int32_t ModuleID = 0;
    static constexpr int kMaxIncludeDepth = 32;

    // Routines for the language's ReadToken.
    // Delivers a queued token instead of scanning; true when it did.
    bool TakePendingToken();
    void ScanPlus();
    void ScanMinus();
    void ScanMult();
    void ScanDiv();
    void ScanGT();
    void ScanLT();
    void ScanEQ();
    void ScanMod();
    void ScanLeftRoundBracket();
    void ScanRightRoundBracket();
    void ScanLeftBracket();
    void ScanRightBracket();
    void ScanLeftBrace();
    void ScanRightBrace();
    void ScanColon();
    void ScanSemiColon();
    void ScanComma();
    void ScanPoint();
    // Forms a special token of the current character with the given id.
    void ScanSpecial(std::int32_t id);
    void ScanIdentifier();
    void ScanChars(const TCharSet& continuation);
    void ScanDigits();
    void ScanHexDigits();
    void ScanWhiteSpace();
    void ScanEOF();
    void ScanString(unsigned char quote);
    void ScanFormatString();
    void ScanHtmlString(const std::string& start);
    void GetRegExpr(std::string& text);
    void ScanCondDir(unsigned char directiveChar, const TCharSet& terminators);
    // At a CR or LF: takes the line break (CR with an LF after it), counts the line.
    void TakeLineBreak();
    [[noreturn]] static void IllegalCharacter();
    // Skips up to the line break, which stays the next token.
    void ScanLineComment();
    // At "#": a directive line; while looking ahead only the conditional ones are followed.
    void ScanHashDirective();
    // At "<" in text state: "<?vov" or "<%" opens a code island ("<%=" queues "print"), "<" and
    // a letter starts HTML text; anything else is an illegal character.
    void ScanOpeningTag();
    // At a lead byte: appends it and its trail byte, unless no trail byte follows.
    void TakeDoubleByte(std::string& text);

private:
    std::int32_t TextLength() const { return static_cast<std::int32_t>(FSource->size()) - 3; }
    void SetSource(TScannerSource source);
    void LookAhead(int count, TVOVToken& token);
    void AppendSeparatorRow();
    // A line break inside a long string or HTML text: kept in the text, counted, and marked by a
    // separator row.
    void TakeTextLineBreak(std::string& text);
    // At a backslash: an escape, a format item, or the backslash itself.
    void TakeEscape(std::string& text, bool quotes);
    void SetLineBreakToken();
    bool StartsConditionalDirective() const;
    std::string ReadDirectiveWord(const TCharSet& terminators);
    void SkipToIdentifier(std::string* skipped = nullptr);
    std::string ReadName(const TCharSet& chars);
    void TakeClosingBrace();
    void CarryOut(const std::string& word);
    void Include();
    void DefineName();
    bool CarryOutConditional(const std::string& word);
    void SkipInactiveRegion(unsigned char directiveChar, const TCharSet& terminators);
    void ConvertDecimal(std::string text, bool isFloat);

    TScannerSource FSource;
    const unsigned char* FText = nullptr;
};
