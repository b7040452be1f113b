#pragma once
#include <cstdint>
#include <string>

#include "script/lang/Scanner.h"

// The ids of the vuvEdevad tokens that are no engine operation.
constexpr std::int32_t ID_RANGE = -1001;    // ..
constexpr std::int32_t ID_ADDRESS = -1002;  // @

// The vuvEdevad tokenizer: Pascal punctuation (":=", "..", "^", "@"), the word operators in any
// case, "//" and "{ }" comments, "{$" directives, and '#' character codes that join the quoted
// strings around them into one literal.
class TVUVEdevadScanner : public TVOVScanner {
public:
    using TVOVScanner::TVOVScanner;
    void ReadToken() override;

private:
    // Scans the token that starts at the current character (none for white space and comments).
    void ScanCharacter();
    void ScanWord();
    void ScanLess();
    void ScanGreater();
    void ScanColon();
    void ScanPeriod();
    void ScanSlash();
    void ScanHash();
    // "%" or "?": the end of a code island before ">", else nothing.
    void ScanIslandEnd();
    void ScanBrace();
    void ScanComment();
    void SkipLine();
    // A quoted string and the character codes and quoted strings joined to it.
    void ScanJoinedString(unsigned char quote);
    // At "#": appends the characters of a run of codes (#13#10) to the text.
    void TakeCharacterCodes(std::string& text);
    // Appends the next character to the current special token and gives it the id.
    void Extend(std::int32_t id);
    bool NextIs(unsigned char c) const { return !IsEndAt(1) && LA(1) == c; }
};
