#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/engine/ClassKinds.h"
#include "script/engine/IdList.h"
#include "script/lang/Parser.h"

// The bound texts of one dimension of a static array type.
struct TArrayBounds {
    std::string Low;
    std::string High;
};

// The source of the record type a static array type compiles to, from the bound texts, the
// element type and its name.
std::string StaticArraySource(const std::string& name, const std::vector<TArrayBounds>& bounds,
                              std::int32_t elementType, const std::string& elementName, bool initArrays);

// The vuvEdevad translator: Pascal with three binary levels, case-blind names and statements
// separated by ";". Every expression routine returns the symbol that holds its value.
class TVUVEdevadParser : public TVOVParser {
public:
    TVUVEdevadParser();

    void Reset() override;
    void Call_SCANNER() override;
    bool IsConstant() const override;
    void Parse_Program() override;
    std::int32_t Parse_OverloadableOperator() override;
    bool IsBaseType(std::string_view name) const override;
    std::int32_t Parse_EvalExpression() override { return Parse_Expression(); }
    std::int32_t Parse_ArgumentExpression() override { return Parse_Expression(); }
    void Parse_StmtList() override;

    // Expressions.
    std::int32_t Parse_ConstExpr() { return Parse_Expression(); }
    std::int32_t Parse_Expression();
    std::int32_t Parse_SimpleExpression();
    std::int32_t Parse_Term();
    std::int32_t Parse_Factor();
    // A name with its calls, members, elements and dereferences; `start` continues from an
    // operand already parsed (0: a name comes first).
    std::int32_t Parse_Designator(std::int32_t start = 0);
    std::int32_t Parse_QualID() { return Parse_Ident(); }

    // Statements. Each is entered at its first token and leaves the token after it.
    void Parse_Statement();
    // At "begin": the statements up to "end", which stays the current token.
    void Parse_CompoundStmt();
    void Parse_SimpleStatement();

    // Declarations.
    std::int32_t Parse_TypeID();
    // At the first name after "var" or "const" (read in declaration mode), up to the ";" that
    // ends the section's last group, which stays the current token.
    void Parse_VarStmt(bool inClassBody, TVOVModifierList modifiers, bool isConst);
    std::int32_t Parse_VariableDeclaration(bool inClassBody, TVOVModifierList modifiers, TVOVIds& groupIds,
                                           bool isConst);
    // At "procedure", "function", "operator", "constructor" or "destructor".
    std::int32_t Parse_FunctionStmt(std::int32_t typeSub, TVOVModifierList modifiers);
    // At "type": the definitions of the section, up to the ";" after the last, which stays current.
    void Parse_TypeStmt();
    // At "class" or "record" (`id` -1: the name follows) or at the word that opens the body of
    // the type `id`; leaves the token after "end".
    std::int32_t Parse_ClassStmt(TVOVModifierList modifiers, TVOVClassKind kind, std::int32_t id);
    // At "enum" (`id` -1: the name follows) or at the "(" of a type definition.
    std::int32_t Parse_EnumStmt(std::int32_t id);
    // At "property" in a class body.
    void Parse_PropertyStmt(TVOVModifierList modifiers);
    // At "array", the type `array` made: the array type the declaration gives it.
    void Parse_ArrayStmt(std::int32_t array);
    // At "of" after "array".
    void Parse_DynamicArrayType(std::int32_t array);
    void Parse_ProgramStmt();
    void Parse_UnitStmt();
    void Parse_NamespaceStmt(TVOVModifierList modifiers);

    // The routines and classes declared ahead of their definition, with the row count at each
    // declaration; the enumeration types of the module.
    std::vector<std::int32_t> ForwardIds;
    std::vector<std::int32_t> ForwardRows;
    TVOVIds EnumIds;
    std::vector<std::int32_t> RelationalOperators;
    std::vector<std::int32_t> AdditiveOperators;
    std::vector<std::int32_t> MultiplicativeOperators;
    // While on, routine headings are forward declarations.
    bool InterfaceSection = false;
    // While on, a routine heading without a body is a method declared for a later definition.
    bool InClassBody = false;

private:
    std::string NextText() {
        TVOVToken next;
        NextToken(next);
        return next.Text;
    }
    bool IsSpecial(std::int32_t id) const { return CurrToken.TokenClass == tcSpecial && CurrToken.ID == id; }
    bool AtEnd() const { return CurrToken.TokenClass == tcSeparator && CurrToken.ID == ID_EOF; }
    // A word of the grammar in any case; keywords and names alike, never a string.
    bool IsWord(std::string_view word) const {
        return (CurrToken.TokenClass == tcKeyword || CurrToken.TokenClass == tcId) && IsCurrText(word);
    }
    // What a word means in vuvEdevad beyond the keyword list: type names, "static", "nil",
    // type aliases.
    void BindWord();

    std::int32_t Parse_Call(std::int32_t operand);
    std::int32_t Parse_Member(std::int32_t operand);
    std::int32_t Parse_Element(std::int32_t operand, int rank);

    // Statements introduced by a keyword; false when the current word starts none.
    bool Parse_KeywordStatement();
    void Parse_IfStmt();
    void Parse_CaseStmt();
    // One label list of a case branch: the Boolean temporary that holds whether it matches.
    std::int32_t Parse_CaseLabels(std::int32_t selector);
    void Parse_RepeatStmt();
    void Parse_WhileStmt();
    void Parse_ForStmt();
    void Parse_BreakStmt(bool isContinue);
    void Parse_ExitStmt();
    void Parse_LabelStmt();
    void Parse_HaltStmt();
    void Parse_WithStmt();
    void Parse_TryStmt();
    void Parse_RaiseStmt();
    // The instance of the method being compiled, for "inherited"; "Statement is not allowed
    // here" outside an instance method.
    std::int32_t InheritingSelf() const;
    // At "inherited" starting a statement.
    void Parse_InheritedStmt();
    // At "inherited" before a member name: the call of the ancestor's member, as a statement or
    // for its value.
    std::int32_t Parse_InheritedMember(bool statement);
    void Parse_ClassMember(TVOVModifierList visibility);
    // At "program" or "unit": the static class the name opens, its name read past.
    std::int32_t OpenModuleClass();
    // The module class's scope opened for the code that follows.
    void UseModuleClass(std::int32_t klass);
    // At "(" after the program's name.
    void Parse_ProgramParameters(std::int32_t program);
    // A word that starts a declaration of a unit's sections.
    bool AtUnitDeclaration() const;
    // At "initialization" or "finalization": the section's statements up to `next` or "end",
    // entered in `rows`.
    void Parse_UnitSection(TVOVIds& rows, const char* next);
    // At "[" after "array".
    void Parse_StaticArrayType(std::int32_t array);
    // At a bound: its expression's rows, and its text as written.
    std::string Parse_BoundText();
    // Compiles the record type from generated text in place of the declaration.
    void Parse_GeneratedRecord(std::int32_t record, const std::string& text);
    // The engine's upper-case name of a base type; the symbol's name of any other.
    std::string TypeName(std::int32_t type) const;
    // At the first index name of a property: the number of index parameters, up to "]".
    int Parse_PropertyIndexes();
    // After "read" or "write": the accessor member of the class named by the current token.
    std::int32_t Parse_Accessor(std::int32_t klass);
    // The routine at the current keyword, of the kind that keyword declares.
    void Parse_RoutineStatement();
    // "var" or "const" at the current token: the section with its final ";" current.
    void Parse_VarSection(bool inClassBody, TVOVModifierList modifiers);
    // After ":=" of a simple statement whose target is `target`.
    void Parse_Assignment(std::int32_t target, bool reduced);
    // At "(" starting a statement: '(designator as type)', the cast value.
    std::int32_t Parse_CastTarget();

    // A placement of a declared name: field, local or static field; the member's class, or 0
    // for a local.
    std::int32_t PlaceVariable(std::int32_t variable, bool inClassBody, TVOVModifierList modifiers);
    void GenDefaultValue(std::int32_t variable, std::int32_t type, bool isField);

    // Routine parts.
    struct TRoutineHeading {
        std::int32_t Sub = 0;
        bool Forwarded = false;  // declared earlier, defined here
        std::int32_t Card = 0;   // the symbol count when the definition found its declaration
        int Height = 0;          // the level stack's height before the routine
        std::int32_t Class = 0;  // the class of a qualified name ('TFoo.Bar')
    };
    void Parse_RoutineName(std::int32_t typeSub, TVOVModifierList modifiers, TRoutineHeading& heading);
    // The parameters of a definition whose declaration came first are read and dropped.
    int Parse_Parameters(std::int32_t sub, bool forwarded);
    void Parse_ParameterGroup(std::int32_t sub, bool forwarded);
    void Parse_RoutineDirectives(std::int32_t sub);
    void Parse_External(std::int32_t sub, const TRoutineHeading& heading);
    void Parse_RoutineBody(std::int32_t sub, bool isFunction, std::int32_t typeSub, const TRoutineHeading& heading);
    void Parse_LocalDeclarations(std::int32_t sub);
    void AddForward(std::int32_t id);
    // The forward entry of that name declared at that level; -1 when there is none.
    int ForwardIndex(std::string_view name, std::int32_t level) const;
    void LeaveRoutine(int height);
};
