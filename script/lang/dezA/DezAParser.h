#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "script/lang/Parser.h"

// The dezA translator: C-like expressions with C precedence, case-sensitive names. Every
// expression routine returns the symbol that holds its value. The binary levels take an
// already parsed left operand (0 for none), which is handed down to the lowest level: an
// assignment expression that turns out not to be an assignment goes on with its left side.
class TVOVCParser : public TVOVParser {
public:
    TVOVCParser();

    void Call_SCANNER() override;
    bool IsBaseType(std::string_view name) const override;
    std::int32_t Parse_EvalExpression() override { return Parse_LeftHandSideExpression(); }
    std::int32_t Parse_ArgumentExpression() override { return Parse_AssignmentExpression(); }

    // At ".": reads the member name, a destructor's "~Name" as one name.
    void ScanFIELD();

    std::int32_t Parse_Expression();
    std::int32_t Parse_AssignmentExpression();
    std::int32_t Parse_ConditionalExpression(std::int32_t left);
    std::int32_t Parse_LogicalORExpression(std::int32_t left);
    std::int32_t Parse_LogicalANDExpression(std::int32_t left);
    std::int32_t Parse_BitwiseORExpression(std::int32_t left);
    std::int32_t Parse_BitwiseXORExpression(std::int32_t left);
    std::int32_t Parse_BitwiseANDExpression(std::int32_t left);
    std::int32_t Parse_EqualityExpression(std::int32_t left);
    std::int32_t Parse_RelationalExpression(std::int32_t left);
    std::int32_t Parse_ShiftExpression(std::int32_t left);
    std::int32_t Parse_AdditiveExpression(std::int32_t left);
    std::int32_t Parse_MultiplicativeExpression(std::int32_t left);
    std::int32_t Parse_UnaryExpression(std::int32_t left);
    std::int32_t Parse_PostfixExpression(std::int32_t left);
    std::int32_t Parse_LeftHandSideExpression();
    std::int32_t Parse_NewExpression();
    // The calls, members and elements after the value `value`.
    std::int32_t Parse_MemberLoop(std::int32_t value, bool constructorCall);
    std::int32_t Parse_MemberExpression();
    std::int32_t Parse_PrimaryExpression();

private:
    bool IsSpecial(std::int32_t id) const { return CurrToken.TokenClass == tcSpecial && CurrToken.ID == id; }
    bool IsSpecial(std::initializer_list<std::int32_t> ids) const;
    // The dezA meaning of a word just bound: null, type words, type aliases.
    void BindWord();
    std::int32_t Parse_Store(std::int32_t target, bool reduced);
    std::int32_t Parse_CompoundStore(std::int32_t target, std::int32_t op, std::int32_t start);
    // A bitwise level: both operands converted to integers, the right one first.
    template <typename Next>
    std::int32_t Parse_BitwiseLevel(std::int32_t left, std::int32_t token, std::int32_t op, Next next);
    // An arithmetic, shift, relational or equality level: one temporary for the level.
    template <typename Next>
    std::int32_t Parse_BinaryLevel(std::int32_t left, std::initializer_list<std::int32_t> ops, Next next);
    std::int32_t Parse_Parenthesised();
    // The operand of a prefix operator or a cast: one more level of nesting.
    std::int32_t Parse_PrefixOperand();
    std::int32_t Parse_MemberOf(std::int32_t access);
    std::int32_t Parse_Address();
    // A call record for a call row without arguments.
    void RecordCall(std::int32_t row);
    bool InsideMethod() const;
};
