#pragma once
#include <cstdint>
#include <string>

#include "script/lang/dezA/DezAParser.h"

class TvezAderAzarirScanner;

// The vezAderAzarir translator: JavaScript-rule operators, case-sensitive names. A missing ";"
// is never an error: it is taken as standing before whatever token is there. The expression
// levels and the control statements it shares with dezA come from the dezA translator; every
// function is a class deriving from "Function", with a routine of its own name inside.
class TVezAderAzarirParser : public TVOVCParser {
public:
    TVezAderAzarirParser();

    // Also notes whether a line break preceded the token; the word null is the undefined value.
    void Call_SCANNER() override;
    // Where ";" is expected and another token stands, that token is read again after the ";".
    void Match(const std::string& text) override;
    // Removes trailing NOP rows and always emits the script-rule twins of the arithmetic,
    // shift and comparison operations.
    std::int32_t Gen(std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res) override;
    bool IsBaseType(std::string_view name) const override { return TVOVParser::IsBaseType(name); }

    // Expressions.
    std::int32_t Parse_AssignmentExpression() override;
    std::int32_t Parse_UnaryExpression(std::int32_t left) override;
    std::int32_t Parse_LeftHandSideExpression() override;
    std::int32_t Parse_PrimaryExpression() override;
    std::int32_t Parse_MemberExpression() override { return Parse_MemberExpression(Parse_PrimaryExpression()); }
    // The calls, members and elements after `value`: a member is its reference, read by no row.
    std::int32_t Parse_MemberExpression(std::int32_t value);
    int Parse_ArgumentList(std::int32_t sub, std::int32_t& mask, bool isCall, bool methodCall) override;
    std::int32_t Parse_ArrayLiteral() override;
    std::int32_t Parse_ObjectLiteral();

    // The program and its statements.
    void Parse_Program() override;
    // The objects every program starts with: the shared prototype, a Function object.
    void CreateGlobalObjects();
    TVOVModifierList Parse_ModifierList() override;
    bool Parse_Declaration(TVOVModifierList modifiers) override;
    void Parse_ExpressionStmt() override;
    void Parse_ForStmt() override;
    void Parse_ReturnStmt() override;
    // At "var": the declarations up to the ";"; the last variable declared.
    std::int32_t Parse_VarStmt(bool isField, TVOVModifierList modifiers, bool noInitialiserBlock);
    std::int32_t Parse_VariableDeclaration(bool isField, TVOVModifierList modifiers, bool noInitialiserBlock);
    // At "function": a declaration or a literal, made a class with a routine inside; the routine.
    std::int32_t Parse_FunctionStmt(TVOVModifierList modifiers);

    TvezAderAzarirScanner& VezScanner() const;

    // At least one line break lay between the previous token and the current one.
    bool NewLineBefore = false;
    // The shared prototype object the program's global objects made.
    std::int32_t PrototypeID = 0;
    // The target of the assignment or variable declaration being parsed; names anonymous functions.
    std::int32_t LastTarget = 0;

protected:
    bool AtDeclaration() override { return false; }

private:
    // A plain assignment makes its target a local inside a routine, a static field outside.
    void DeclareAssigned(std::int32_t target) override;
    std::int32_t ElementReadOperation() const override;
    std::int32_t Parse_NewExpression();
    std::int32_t Parse_Parenthesised();
    // A temporary named `name`.
    std::int32_t NamedVar(const std::string& name);
    // The rows that make `object` an object of the class the name `klass` finds when they run,
    // and call its constructor of the same name, whose result `klass` then holds.
    void GenNewObject(std::int32_t klass, std::int32_t object);
    // A temporary naming the class "Function", looked up when the rows run.
    std::int32_t FunctionClassName();
    bool NextIsIn();
    // The for-in loop after "for (V in", at the object expression.
    void Parse_ForInRest(std::int32_t variable, std::int32_t end, std::int32_t tempClass);
    // The class a function literal assigned to `target` becomes a method of; 0 for none.
    std::int32_t OwnerClassOf(std::int32_t target) const;
    // The class symbol a routine belongs to: the nearest TYPE symbol at or before it.
    std::int32_t ClassOfRoutine(std::int32_t sub) const;
    // The parameters up to ")", with their default values; their number.
    int Parse_FunctionParameters(std::int32_t sub);
    // The rows that fill the routine's "arguments" array from the values passed.
    void GenArguments(std::int32_t sub, int paramCount);
    // The rows that give the function class's "prototype" field its object and link it back.
    void GenPrototype(std::int32_t klass, std::int32_t prototype);
};
