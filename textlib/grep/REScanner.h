#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "textlib/grep/WChar.h"

enum REToken_t : std::uint8_t {
    retk_Char,       // any other character, or an escape
    retk_CharClass,  // a range x-y inside brackets
    retk_Union,      // |
    retk_LPar,
    retk_RPar,
    retk_Star,
    retk_Plus,
    retk_QMark,
    retk_LBra,       // [
    retk_LBraNeg,    // [^
    retk_RBra,       // ]
    retk_Dot,
    retk_LHead,      // ^
    retk_LTail,      // $
    retk_End,
};

// Cuts a pattern into tokens. Outside brackets every metacharacter is a token of its own; inside
// brackets characters and ranges are read until "]". Faults raise ERegExpParser at the position.
class TREScanner {
public:
    explicit TREScanner(std::string pattern);
    virtual ~TREScanner() = default;

    // Replaces the pattern and starts again at its first byte.
    void SetRegExpStr(std::string pattern);
    const std::string& RegExpStr() const { return FRegExpStr; }

    // Reads the next token and returns it.
    REToken_t GetToken();

    REToken_t Token() const { return FToken; }
    WChar Symbol() const { return FSymbol; }            // the character of retk_Char, the first of a range
    WChar UpperSymbol() const { return FUpperSymbol; }  // the last character of retk_CharClass
    std::size_t Position() const { return FPosition; }  // 1-based byte index of the next unread byte

protected:
    virtual REToken_t GetTokenStd();
    virtual REToken_t GetTokenCC();

private:
    WChar NextChar();
    WChar NextCharOrEscape();
    [[noreturn]] void Fail(const char* message) const;

    std::string FRegExpStr;
    std::size_t FPosition = 1;
    REToken_t FToken = retk_End;
    WChar FSymbol = 0;
    WChar FUpperSymbol = 0;
    bool FInCharClass = false;
};
