#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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
    virtual std::int32_t Parse_AssignmentExpression();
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
    virtual std::int32_t Parse_UnaryExpression(std::int32_t left);
    std::int32_t Parse_PostfixExpression(std::int32_t left);
    virtual std::int32_t Parse_LeftHandSideExpression();
    std::int32_t Parse_NewExpression();
    // The calls, members and elements after the value `value`.
    std::int32_t Parse_MemberLoop(std::int32_t value, bool constructorCall);
    virtual std::int32_t Parse_MemberExpression();
    virtual std::int32_t Parse_PrimaryExpression();

    // Statements. Each routine is entered at its first token and leaves the token after it.
    void Parse_Program() override;
    void Parse_StmtList() override;
    void Parse_SourceElements();
    void Parse_Statement();
    // At "{": the statements up to the "}", which stays the current token.
    void Parse_Block();
    virtual TVOVModifierList Parse_ModifierList();
    void Parse_IfStmt();
    void Parse_WhileStmt();
    void Parse_DoStmt();
    virtual void Parse_ForStmt();
    // After the initialiser of for (init; cond; step), at the first ";": the rest of the loop;
    // `tempClass` is the scope the initialiser opened (0 for none).
    void Parse_ForClauses(std::int32_t test, std::int32_t end, std::int32_t tempClass);
    void Parse_SwitchStmt();
    void Parse_BreakStmt();
    void Parse_ContinueStmt();
    // After break or continue: where it jumps, for the label named next (read past) or for none
    // at the ";".
    std::int32_t Parse_JumpLabel(bool continueLabel);
    virtual void Parse_ReturnStmt();
    void Parse_ThrowStmt();
    void Parse_TryStmt();
    void Parse_WithStmt();
    virtual void Parse_ExpressionStmt();
    // The declarations a statement may begin with; false when the current token starts none.
    virtual bool Parse_Declaration(TVOVModifierList modifiers);

    // Declarations.
    // At "function" or the result type: a routine, a method, a destructor, an operator or a
    // property accessor; with a library name an external routine without a body.
    void Parse_FunctionStmt(TVOVModifierList modifiers, std::int32_t resultType, const std::string& libraryName);
    void Parse_ExternStmt(TVOVModifierList modifiers);
    std::int32_t Parse_ClassStmt(TVOVModifierList modifiers, TVOVClassKind kind);
    std::int32_t Parse_EnumStmt();
    void Parse_NamespaceStmt(TVOVModifierList modifiers);
    // At the first word of a variable statement ("var" or the type), up to the ";".
    void Parse_VarStmt(bool isField, TVOVModifierList modifiers, std::int32_t type, bool forLoop);
    // The class a name stands for where a type is meant, also inside the class after its
    // constructor (which bears the class's name) was declared; any other id as it is.
    std::int32_t TypeNamed(std::int32_t id) const;
    std::int32_t Parse_VariableDeclaration(bool isField, TVOVModifierList modifiers, std::int32_t type, bool forLoop);

protected:
    // try takes a finally clause without any catch clause.
    bool FinallyAlone = false;
    bool IsSpecial(std::int32_t id) const { return CurrToken.TokenClass == tcSpecial && CurrToken.ID == id; }
    bool IsSpecial(std::initializer_list<std::int32_t> ids) const;
    // The dezA meaning of a word just bound: null, type words, type aliases.
    void BindWord();
    std::int32_t DeclaredName() const;
    std::int32_t Parse_Store(std::int32_t target, bool reduced);
    // What a plain assignment does to its target before the store: nothing in dezA, where every
    // name is declared.
    virtual void DeclareAssigned(std::int32_t) {}
    // The element read an assignment through "&" turns its call row into.
    virtual std::int32_t ElementReadOperation() const;
    std::int32_t Parse_CompoundStore(std::int32_t target, std::int32_t op, std::int32_t start);
    // The operation of a compound assignment token ("+=" ...); 0 for any other token.
    static std::int32_t CompoundOperation(std::int32_t token);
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
    bool InsideMethod() const;
    // The statement starts with a type and a name: a declaration, not an expression.
    virtual bool AtDeclaration();
    // A word of the grammar ("default" is no keyword, so names count too).
    bool IsWord(std::string_view word) const {
        return (CurrToken.TokenClass == tcKeyword || CurrToken.TokenClass == tcId) && CurrToken.Text == word;
    }
    bool AtEnd() const { return CurrToken.TokenClass == tcSeparator && CurrToken.ID == ID_EOF; }
    // Statements of the kind introduced by a keyword; false when the current token is none.
    bool Parse_KeywordStatement(TVOVModifierList modifiers);
    // A symbol of the routine or scope `level` named `name`, made after the ones before it.
    std::int32_t AppSymbol(const std::string& name, std::int32_t level);

private:
    // The name after "class", "structure", "enum" or "namespace", read in declaration mode: a
    // type; the token after it is current.
    std::int32_t Parse_FencedTypeName();
    // One member of a class body, after its modifiers.
    void Parse_ClassMember();
    // An index parameter of a property, copied into each of its accessors.
    struct TIndexParameter {
        std::string Name;
        std::int32_t Type = 0;
        bool ByRef = false;
    };
    // At "property" in a class body: the property and its get and set accessors.
    void Parse_PropertyStmt(TVOVModifierList modifiers);
    // The type word before a name, read past; VARIANT when the type is not declared.
    std::int32_t Parse_TypeBeforeName();
    void Parse_Accessor(std::int32_t property, TVOVModifierList modifiers, const std::vector<TIndexParameter>& indexes);
    // What a routine declaration declares besides a plain routine.
    struct TRoutineForm {
        bool Destructor = false;
        std::int32_t Property = 0;  // the property of a "get N" or "set N" accessor
    };
    // The name of the routine being declared, read past: its symbol.
    std::int32_t Parse_RoutineName(std::int32_t klass, TVOVModifierList modifiers, TRoutineForm& form);
    // After "get" or "set" in a routine declaration: the property named next (made a property
    // member of the class unless it is one already) and the accessor routine, read past the name.
    std::int32_t Parse_AccessorName(std::int32_t klass, TVOVModifierList modifiers, TRoutineForm& form);
    // One parameter of the routine `sub`, up to the "," or ")" after it.
    void Parse_Parameter(std::int32_t sub);
    // After the parameters: the ancestor's constructor called by ": base(...)".
    void Parse_BaseConstructorCall(std::int32_t klass, std::int32_t thisId);
    // The value a variable of a base type starts with, where it is declared and, when `preset`,
    // also before the program starts.
    void Parse_DefaultValue(std::int32_t variable, std::int32_t type, bool staticInit, bool preset);
};
