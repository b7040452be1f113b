#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "script/engine/EngineLists.h"
#include "script/lang/Parser.h"
#include "script/lang/zodOvavo/ForLoopStack.h"

// The zodOvavo translator: Basic-like, case-blind, statements ended by a line end or ":". A line
// end is read as a ":" token; the lines read since the last ":" was matched wait in the pending
// line list and become SEPARATOR rows when it is matched, so that a statement's rows carry its
// own line. Every expression routine returns the symbol that holds its value.
class TZODOvavoParser : public TVOVParser {
public:
    TZODOvavoParser();

    void Reset() override;
    void Match(const std::string& text) override;
    void Call_SCANNER() override;
    void Parse_Program() override;
    std::int32_t Parse_OverloadableOperator() override;
    bool IsBaseType(std::string_view name) const override;
    std::int32_t Parse_EvalExpression() override { return Parse_Expression(); }
    std::int32_t Parse_ArgumentExpression() override { return Parse_Expression(); }
    void Parse_StmtList() override { Parse_SourceElements(); }

    // Reads and binds the next token, without the NULL and type-alias rules.
    void _Call_SCANNER();
    // "set" or a type name: its type id; "type %s not found" for an engine type no script may use.
    std::int32_t Parse_TypeID();

    // Expressions, loosest first.
    std::int32_t Parse_Expression();
    std::int32_t Parse_ComparisonExpression();
    std::int32_t Parse_ConcatExpression();
    std::int32_t Parse_AdditiveExpression();
    std::int32_t Parse_ModExpression();
    std::int32_t Parse_MultiplicativeExpression();
    std::int32_t Parse_UnaryExpression();
    std::int32_t Parse_PowerExpression();
    std::int32_t Parse_NewExpression();
    // The calls, elements and members after `start` (0: after a primary expression).
    std::int32_t Parse_MemberExpression(std::int32_t start = 0);
    std::int32_t Parse_PrimaryExpression();

    // Statements. Parse_SourceElements compiles statements up to "." or the end of the text on
    // the parser's own state, emitting nothing around them: the evaluation of a text in a running
    // program calls it between rows of its own.
    void Parse_SourceElements();
    void Parse_Statement();
    void SkipColons();
    void Parse_IfStmt();
    void Parse_SelectStmt();
    void Parse_WhileStmt();
    void Parse_DoStmt();
    void Parse_ForStmt();
    void Parse_ExitStmt();
    void Parse_ReturnStmt();
    void Parse_ThrowStmt();
    void Parse_TryStmt();
    void Parse_WithStmt();
    void Parse_SimpleStatement();

    // Declarations.
    TVOVModifierList Parse_ModifierList();
    void Parse_DimStmt(bool inClassBody, TVOVModifierList modifiers);
    std::int32_t Parse_VariableDeclaration(bool inClassBody, TVOVModifierList modifiers);
    void Parse_FunctionStmt(TVOVTypeSub typeSub, TVOVModifierList modifiers, int callConv);
    void Parse_DeclareStmt(TVOVTypeSub typeSub, TVOVModifierList modifiers);
    void Parse_NamespaceStmt(TVOVModifierList modifiers);
    std::int32_t Parse_ClassStmt(TVOVModifierList modifiers, TVOVClassKind classKind);
    std::int32_t Parse_EnumStmt();
    void Parse_PropertyStmt(TVOVModifierList modifiers);

    // The lines of the line ends read since the last ":" was matched.
    std::vector<std::int32_t> PendingLines;
    TVOVEntryStack DoEntries;
    TVOVEntryStack ForEntries;
    TVOVForLoopStack ForLoops;
    // Set when a For statement ends because an inner Next closed it: its terminator is read.
    bool ForClosedEarly = false;

private:
    bool IsSpecial(std::int32_t id) const { return CurrToken.TokenClass == tcSpecial && CurrToken.ID == id; }
    bool IsSpecial(std::initializer_list<std::int32_t> ids) const;
    bool AtEnd() const { return CurrToken.TokenClass == tcSeparator && CurrToken.ID == ID_EOF; }
    bool AtColon() const { return IsSpecial(ID_COLON); }
    // A word of the grammar, in any case (keywords, and words such as "Exit" that are names).
    bool IsWord(std::string_view word) const {
        return (CurrToken.TokenClass == tcKeyword || CurrToken.TokenClass == tcId) && SameText(CurrToken.Text, word);
    }
    // Statements until the current word is one of `ends` (or the end of the text).
    void Parse_StatementsUntil(std::initializer_list<std::string_view> ends);
    bool AtWord(std::initializer_list<std::string_view> words) const;
    // Matches `text` and reads past it.
    void Skip(const std::string& text);
    // "End" and the word after it, read past.
    void Parse_EndOf(const std::string& word);
    // One binary level: one temporary for the whole chain.
    template <typename Next>
    std::int32_t Parse_BinaryLevel(std::initializer_list<std::int32_t> ops, Next next);
    // After "." (in field-name mode): the member's symbol, read past.
    std::int32_t Parse_MemberName();
    // The member read where no call or element follows.
    std::int32_t ReadMember(std::int32_t object, std::int32_t access);
    std::int32_t Parse_CallOrElement(std::int32_t operand, int rank);
    bool InsideMethod() const;
    void Parse_Assignment(std::int32_t target, bool reduced);
    void Parse_CompoundAssignment(std::int32_t target, std::int32_t op, std::int32_t start);
    // Inside the function or operator `id` names, its result; any other id as it is.
    std::int32_t ResultFor(std::int32_t id) const;
    // Closes the loop on top of the For-loop stack.
    void CloseForLoop();
    // The keyword statements; false when the current token starts none of them.
    bool Parse_KeywordStatement(TVOVModifierList modifiers);
    // The name after "Class", "Structure", "Enum" or "Namespace", as a new type symbol.
    std::int32_t Parse_TypeName();
    void Parse_ClassMember();
    // One parameter of the routine `sub`.
    void Parse_Parameter(std::int32_t sub);
    // The rank after a type: the bracketed one written, else -1 for an engine type other than
    // VARIANT, else 0.
    int Parse_RankAfterType(std::int32_t type);
    std::int32_t AppSymbol(const std::string& name, std::int32_t level);
    // The pieces of a Dim.
    // How a declaration outside routines starts: through static initialisation code, or where it
    // stands (and, for a global of the program, also before the program starts).
    struct TInitPlacement {
        std::int32_t Class = 0;
        bool StaticInit = false;
        bool Preset = false;
    };
    void GenCreation(std::int32_t variable, std::int32_t type, const TInitPlacement& placement, bool objectInit);
    void Parse_Bounds(std::int32_t variable, const TInitPlacement& placement);
    void Parse_InitialValue(std::int32_t variable, const TInitPlacement& placement, bool objectInit);
    void GenDefaultValue(std::int32_t variable, std::int32_t type, const TInitPlacement& placement);
    void MarkInitStart(const TInitPlacement& placement, std::int32_t variable, std::int32_t row);
    void GenInitEnd(const TInitPlacement& placement);
    struct TIndexParameter {
        std::string Name;
        std::int32_t Type = 0;
    };
    void Parse_Accessor(std::int32_t property, TVOVModifierList modifiers, const std::vector<TIndexParameter>& indexes);
};
