#pragma once
#include <cstdint>

#include "script/lang/Scanner.h"

// The ids of the zodOvavo operator tokens that are no operation of the engine.
constexpr std::int32_t ID_ZOD_PLUS_ASSIGN = -1003;    // +=
constexpr std::int32_t ID_ZOD_MINUS_ASSIGN = -1004;   // -=
constexpr std::int32_t ID_ZOD_MULT_ASSIGN = -1005;    // *=
constexpr std::int32_t ID_ZOD_DIV_ASSIGN = -1006;     // /=
constexpr std::int32_t ID_ZOD_POWER_ASSIGN = -1007;   // ^=
constexpr std::int32_t ID_ZOD_INT_DIV_ASSIGN = -1008; // \=
constexpr std::int32_t ID_ZOD_CONCAT_ASSIGN = -1009;  // &=
constexpr std::int32_t ID_ZOD_IMP = -1018;            // imp
constexpr std::int32_t ID_ZOD_CONCAT = -1019;         // &

// The zodOvavo tokenizer: Basic operators with their "=" compounds, the word operators Mod, And,
// Or, Xor, Not, In and Imp in any case, "'" comments, and template pages whose code islands end
// at "?>" or "%>". A line break is a token of its own (the parser makes it a ":"), and the last
// statement of an island is always ended: a ":" comes before the closing tag unless the line
// already ended there.
class TZODOvavoScanner : public TVOVScanner {
public:
    using TVOVScanner::TVOVScanner;
    void ReadToken() override;

private:
    // Scans the token that starts at the current character (none for white space and comments).
    void ScanCharacter();
    void ScanWord();
    void ScanLess();
    void ScanGreater();
    // At "?" or "%" in program text.
    void ScanIslandEnd();
    // After the "?" or "%" of a closing tag: back to text state, the ">" taken, the text after it.
    void CloseIsland();
    // Whether the closing tag at the current character stands where a statement already ended:
    // only blanks, tabs and backspaces between it and a line break or ":".
    bool StatementEndedBefore() const;
    // The single-character operator, or its compound token when "=" follows at once.
    void ScanOperator(std::int32_t single, std::int32_t assigning);
};
