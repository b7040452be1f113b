#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "script/host/PascalScanner.h"

class TStrings;
class TVOVDefinitionList;
class TVOVMethodDefinition;

// Reads host declaration texts: a routine heading into a method definition, a property
// declaration, the uses clause of a unit. A small recursive-descent parser of its own; every
// failure is a TZOVOrovuzFailure. One parser per text.
class TPascalParser {
public:
    TPascalParser();
    ~TPascalParser();
    TPascalParser(const TPascalParser&) = delete;
    TPascalParser& operator=(const TPascalParser&) = delete;

    // The next token other than a line break.
    void Call_SCANNER();
    bool IsCurrText(std::string_view s) const;
    // Takes the current token when it is `s`; else fails with `s` + " expected.".
    void Match(const std::string& s);
    void Parse_Ident(std::string& name);
    void Parse_IdentList();
    // Reads a type; returns its name (at most 255 characters).
    std::string Parse_Type(std::int32_t& typeId, std::int32_t& kind, std::int32_t& size);
    void Parse_FormalParameter();
    void Parse_FormalParameters();
    // Fills Definition from its Header.
    void Parse_Heading();
    // Reads a property declaration given to the scanner, whose first token is read; returns the
    // property's name. Index parameters go to a temporary definition of `defList`.
    std::string Parse_Property(std::string& readName, std::string& writeName, bool& isDefault,
                               TVOVDefinitionList& defList);
    // "uses" and identifiers separated by "," up to ";", each added to `names`.
    void ParseUsesClause(TStrings& names);

    std::unique_ptr<TPascalScanner> Scanner;
    TVOVToken Token;
    TVOVMethodDefinition* Definition = nullptr;
    std::string TypeName;
    std::int32_t GroupCount = 0;
    bool DynArrayFlag = false;

private:
    // The value of the constant token at hand; a "-" before it negates it.
    Variant Parse_DefaultValue();
    void Parse_Directives();
};
