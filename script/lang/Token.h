#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Variant.h"

enum TVOVTokenClass : std::uint8_t {
    tcNone, tcKeyword, tcId, tcSpecial, tcSeparator, tcIntegerConst, tcFloatConst, tcStringConst, tcHtmlStringConst
};

// Ids of the punctuation every language shares. Ids from -1001 down belong to one language: the
// same number means different tokens in different languages.
constexpr std::int32_t ID_LEFT_ROUND_BRACKET = -901;
constexpr std::int32_t ID_RIGHT_ROUND_BRACKET = -902;
constexpr std::int32_t ID_LEFT_BRACKET = -903;
constexpr std::int32_t ID_RIGHT_BRACKET = -904;
constexpr std::int32_t ID_LEFT_BRACE = -905;
constexpr std::int32_t ID_RIGHT_BRACE = -906;
constexpr std::int32_t ID_SEMICOLON = -907;
constexpr std::int32_t ID_POINT = -908;
constexpr std::int32_t ID_COLON = -909;
constexpr std::int32_t ID_COMMA = -910;
constexpr std::int32_t ID_EOF = -911;

// One token. ID holds the special id of punctuation and operators, the line number of a line
// break, ID_EOF at the end; once the parser binds the token, the symbol id of identifiers and
// constants.
struct TVOVToken {
    std::string Text;
    std::int32_t ID = 0;
    TVOVTokenClass TokenClass = tcNone;
    Variant Value;
    std::int32_t Position = 0;
};
