#pragma once
#include <cstdint>

#include "script/lang/Scanner.h"

// The ids of the operator tokens the C-family languages share (the others carry the engine's
// operation ids).
constexpr std::int32_t ID_INCREMENT = -1001;           // ++
constexpr std::int32_t ID_DECREMENT = -1002;           // --
constexpr std::int32_t ID_PLUS_ASSIGN = -1003;         // +=
constexpr std::int32_t ID_MINUS_ASSIGN = -1004;        // -=
constexpr std::int32_t ID_MULT_ASSIGN = -1005;         // *=
constexpr std::int32_t ID_DIV_ASSIGN = -1006;          // /=
constexpr std::int32_t ID_MOD_ASSIGN = -1007;          // %=
constexpr std::int32_t ID_LEFT_SHIFT_ASSIGN = -1008;   // <<=
constexpr std::int32_t ID_RIGHT_SHIFT_ASSIGN = -1009;  // >>=
constexpr std::int32_t ID_UNSIGNED_RIGHT_SHIFT_ASSIGN = -1011;  // >>>=
constexpr std::int32_t ID_BIT_AND = -1012;             // &
constexpr std::int32_t ID_BIT_OR = -1013;              // |
constexpr std::int32_t ID_BIT_XOR = -1014;             // ^
constexpr std::int32_t ID_LOGICAL_AND = -1015;         // &&
constexpr std::int32_t ID_LOGICAL_OR = -1016;          // ||
constexpr std::int32_t ID_BIT_NOT = -1017;             // ~
constexpr std::int32_t ID_LOGICAL_NOT = -1018;         // !
constexpr std::int32_t ID_CONDITIONAL = -1019;         // ?
constexpr std::int32_t ID_OR_ASSIGN = -1020;           // |=
constexpr std::int32_t ID_AND_ASSIGN = -1021;          // &=

// The tokenizer of the C-family languages: C operators, "/* */" and "//" comments, "#"
// directives, and template pages of HTML text with program text between "<?vov" (or "<%") and
// "?>" (or "%>"); "<%=" opens a block that prints what follows. A language gives its own
// "=" and "!" tokens and its word operators.
class TCFamilyScanner : public TVOVScanner {
public:
    using TVOVScanner::TVOVScanner;
    void ReadToken() override;

protected:
    // At "=" or "!": the language's equality and negation tokens.
    virtual void ScanComparison() = 0;
    // At a letter or "_": a name, or one of the language's word operators.
    virtual void ScanWord() = 0;
    // The longest of the operators of the current character: `single` alone, `doubled` when it
    // repeats, `assigning` when "=" follows (0 where there is no such token).
    void ScanOperator(std::int32_t single, std::int32_t doubled, std::int32_t assigning);
    // Appends the next character to the current special token and gives it the id.
    void Extend(std::int32_t id);
    static bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

private:
    // Scans the token that starts at the current character (none for white space and comments).
    void ScanCharacter();
    void ScanSlash();
    void ScanLess();
    void ScanClosingTag();
    void ScanGreater();
    void ScanBlockComment();
};
