#pragma once
#include <cstdint>
#include <string>

#include "script/lang/Scanner.h"

// The ids of vezAderAzarir's own operator tokens (the others carry the engine's operation ids).
namespace vez {
constexpr std::int32_t ID_INCREMENT = -1001;                    // ++
constexpr std::int32_t ID_DECREMENT = -1002;                    // --
constexpr std::int32_t ID_PLUS_ASSIGN = -1003;                  // +=
constexpr std::int32_t ID_MINUS_ASSIGN = -1004;                 // -=
constexpr std::int32_t ID_MULT_ASSIGN = -1005;                  // *=
constexpr std::int32_t ID_DIV_ASSIGN = -1006;                   // /=
constexpr std::int32_t ID_MOD_ASSIGN = -1007;                   // %=
constexpr std::int32_t ID_LEFT_SHIFT_ASSIGN = -1008;            // <<=
constexpr std::int32_t ID_RIGHT_SHIFT_ASSIGN = -1009;           // >>=
constexpr std::int32_t ID_UNSIGNED_RIGHT_SHIFT_ASSIGN = -1011;  // >>>=
constexpr std::int32_t ID_BIT_AND = -1012;                      // &
constexpr std::int32_t ID_BIT_OR = -1013;                       // |
constexpr std::int32_t ID_BIT_XOR = -1014;                      // ^
constexpr std::int32_t ID_LOGICAL_AND = -1015;                  // &&
constexpr std::int32_t ID_LOGICAL_OR = -1016;                   // ||
constexpr std::int32_t ID_BIT_NOT = -1017;                      // ~
constexpr std::int32_t ID_LOGICAL_NOT = -1018;                  // !
constexpr std::int32_t ID_CONDITIONAL = -1019;                  // ?
constexpr std::int32_t ID_OR_ASSIGN = -1020;                    // |=
constexpr std::int32_t ID_AND_ASSIGN = -1021;                   // &=
}  // namespace vez

// The vezAderAzarir tokenizer. A page is either program text or a template: HTML text with
// program text between "<?vov" (or "<%") and "?>" (or "%>"); "<%=" opens a block that prints
// what follows. Regular-expression literals are read by the parser where an operand stands.
class TvezAderAzarirScanner : public TVOVScanner {
public:
    using TVOVScanner::TVOVScanner;
    void ReadToken() override;

    // Whether the text from the current character to the "}" that closes the block opened
    // next holds S anywhere, strings and comments included. Braces inside strings and block
    // comments do not close the block, and a lead byte takes its trail byte along (a trail
    // byte may be a "}").
    bool UsesIdent(const std::string& s) const;

private:
    void ScanCharacter();
    void ScanWord();
    void ScanSlash();
    void ScanBlockComment();
    void ScanLineComment();
    void ScanHash();
    bool StartsConditionalDirective() const;
    void ScanLess();
    void ScanOpeningTag();
    void ScanClosingTag();
    void ScanGreater();
    // "=", "!" and their two longer forms ("==", "==="; "!=", "!==").
    void ScanComparison(std::int32_t single, std::int32_t withEqual, std::int32_t withTwoEquals);
    // The longest of the operators of the current character: `single` alone, `doubled` when it
    // repeats, `assigning` when "=" follows (0 where there is no such token).
    void ScanOperator(std::int32_t single, std::int32_t doubled, std::int32_t assigning);
    // Appends the next character to the current special token and gives it the id.
    void Extend(std::int32_t id);
    // The text at offset n from the current character starts with s.
    bool TextAt(int n, const std::string& s) const;
};
