#pragma once
#include <cstdint>
#include <string>

#include "script/lang/Parser.h"

class TvezAderAzarirScanner;

// The vezAderAzarir translator: JavaScript-rule operators, case-sensitive names. A missing ";"
// is never an error: it is taken as standing before whatever token is there.
class TVezAderAzarirParser : public TVOVParser {
public:
    TVezAderAzarirParser();

    // Also notes whether a line break preceded the token; the word null is the undefined value.
    void Call_SCANNER() override;
    // Where ";" is expected and another token stands, that token is read again after the ";".
    void Match(const std::string& text) override;
    // Removes trailing NOP rows and always emits the script-rule twins of the arithmetic,
    // shift and comparison operations.
    std::int32_t Gen(std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res) override;

    TvezAderAzarirScanner& VezScanner() const;

    // At least one line break lay between the previous token and the current one.
    bool NewLineBefore = false;
    // The shared prototype object the program's global objects made.
    std::int32_t PrototypeID = 0;
    // The target of the assignment or variable declaration being parsed; names anonymous functions.
    std::int32_t LastTarget = 0;
};
