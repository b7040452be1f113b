#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Variant.h"
#include "script/engine/EngineLists.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/IdList.h"
#include "script/lang/KeywordList.h"
#include "script/lang/LevelStack.h"
#include "script/lang/Scanner.h"
#include "script/lang/ScripterServices.h"
#include "script/lang/Token.h"

class TVOVCode;
class TVOVSymbolTable;

// The script-rule ("(ex)") twin of an arithmetic, shift or comparison operation; any other
// operation as it is.
std::int32_t ScriptRuleTwin(std::int32_t op);

// The base of every language parser: a recursive-descent translator that binds each token to a
// symbol and appends the engine's rows through Gen, without a syntax tree. Expression routines
// return the symbol that holds their value. Every virtual operation may be replaced by a
// language.
class TVOVParser {
public:
    // Expressions and statements nest at most this deep: deeper text would overflow the stack.
    static constexpr int kMaxNestingDepth = 256;

    TVOVParser();
    virtual ~TVOVParser();
    TVOVParser(const TVOVParser&) = delete;
    TVOVParser& operator=(const TVOVParser&) = delete;

    virtual void Reset();
    // Binds the parser to an engine for one compile or evaluation and resets it.
    virtual void SetScripter(TVOVScripterServices* scripter);

    virtual void Match(const std::string& text);
    virtual void Call_SCANNER();
    virtual std::int32_t Gen(std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res);
    virtual bool IsConstant() const;
    virtual void Parse_Program();
    virtual std::int32_t Parse_OverloadableOperator();
    virtual bool IsBaseType(std::string_view name) const;
    virtual std::int32_t Parse_EvalExpression();
    virtual std::int32_t Parse_ArgumentExpression();
    virtual void Parse_StmtList();
    // Emits the rows of an HTML text token (the current one).
    virtual void GenHtml();
    // The rows that format a literal with the scanner's format items by calling "Format"; the
    // temporary that holds the text.
    std::int32_t GenFormatItems(std::int32_t literal);
    // Pushes the arguments of a call up to the closing bracket; the mask gets bit n (modulo 32)
    // for each argument n that is no constant, which the callee may take by reference.
    virtual int Parse_ArgumentList(std::int32_t sub, std::int32_t& mask, bool recordPositions, bool methodCall);
    // At "[": an array of the elements, indexed from 0.
    virtual std::int32_t Parse_ArrayLiteral();

    // Token tests.
    bool IsCurrText(std::string_view text) const;
    bool IsNextText(std::string_view text);
    bool IsNext2Text(std::string_view text);
    std::string Next2Text();
    void NextToken(TVOVToken& token);
    bool IsKeyword(std::string_view text) const;
    unsigned char LA(int n) const { return Scanner->LA(n); }
    bool SameText(std::string_view a, std::string_view b) const;

    // Symbols.
    void SetName(std::int32_t id, std::string_view name);
    std::string GetName(std::int32_t id) const;
    void SetKind(std::int32_t id, std::int32_t kind);
    std::int32_t GetKind(std::int32_t id) const;
    void SetTypeID(std::int32_t id, std::int32_t type);
    std::int32_t GetTypeID(std::int32_t id) const;
    void SetCount(std::int32_t id, std::int32_t count);
    std::int32_t GetCount(std::int32_t id) const;
    void SetLevel(std::int32_t id, std::int32_t level);
    std::int32_t GetLevel(std::int32_t id) const;
    void SetNext(std::int32_t id, std::int32_t next);
    std::int32_t GetNext(std::int32_t id) const;
    void SetTypeSub(std::int32_t id, std::int32_t sub);
    std::int32_t GetTypeSub(std::int32_t id) const;
    void SetByRef(std::int32_t id, std::int32_t mode);
    std::int32_t GetByRef(std::int32_t id) const;
    std::int32_t GetNameIndex(std::int32_t id) const;
    void SetNameIndex(std::int32_t id, std::int32_t index);
    void SetVariant(std::int32_t id, const Variant& v);
    Variant GetVariant(std::int32_t id) const;
    // Chains the routine's own variables into its frame once its body's last row is emitted; the
    // flag says whether the result is one of them.
    void LinkVariables(std::int32_t sub, bool chainResult);

    // Makers.
    std::int32_t NewVar();
    std::int32_t NewVar(const Variant& value);
    std::int32_t NewRef();
    std::int32_t NewField(std::string_view name);
    std::int32_t NewConst(const Variant& value);
    std::int32_t NewLabel();
    std::int32_t UndefinedID() const;
    // A temporary of the parser, made by NewVar or NewRef.
    bool IsTemporary(std::int32_t id) const;

    // Emission and code surgery.
    void GenAt(std::int32_t row, std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res);
    void GenRef(std::int32_t object, std::int32_t access, std::int32_t reference);
    std::int32_t BinOp(std::int32_t op, std::int32_t left, std::int32_t right);
    std::int32_t ToInteger(std::int32_t id);
    std::int32_t ToBoolean(std::int32_t id);
    std::int32_t ToString(std::int32_t id);
    void SetVars(std::int32_t mask);
    // A call record for a call row without arguments, which the call resolution checks.
    void RecordCall(std::int32_t row);
    std::int32_t LastCodeLine() const;
    bool IsCallOperator() const;
    bool IsCallOperator(std::int32_t& callee, std::int32_t& count, std::int32_t& result) const;
    void RemoveLastOperator();
    void InsertCode(std::int32_t from, std::int32_t to);
    // Takes room in the code and the symbol table for the module about to be parsed, from the
    // length of its text, before the first row is written.
    void ReserveForSource();
    void MoveUpSourceLine();
    void SetLabelHere(std::int32_t label);

    // Scopes.
    std::int32_t CurrLevel() const;
    std::int32_t CurrSubID() const;
    std::int32_t CurrClassID() const;
    std::int32_t CurrMethodID() const;
    std::int32_t CurrThisID() const;
    std::int32_t GetOuterSubID(std::int32_t sub) const;
    bool IsNestedSub(std::int32_t sub) const;
    // The routines open here, the innermost first; while a paused run is evaluated, a routine that
    // called itself is open once for each of its frames.
    std::vector<std::int32_t> OpenSubIDs() const;
    std::int32_t CurrResultID() const;
    std::int32_t LookUpID(std::string_view name) const;
    std::int32_t LookUpLocalID(std::string_view name) const;
    std::int32_t InUsing(std::string_view name) const;
    bool IsWithMemberUse(std::int32_t id) const;

    // Grammar pieces every language shares.
    // At "(" after an object: fills its fields by position; a "(" element fills a nested one.
    void Parse_ObjectInitializer(std::int32_t object);
    // At a string constant: the literal, formatted by its format items and by "with [values]".
    std::int32_t Parse_StringLiteral();
    // At the "/" that opens a regular-expression literal: a new object of the class "RegExp"
    // made through `constructorName`, with its source and flags set.
    std::int32_t Parse_RegExpr(const std::string& constructorName);
    void Parse_PrintList();
    void Parse_PrintlnList();
    // After "&&" or "||": the right operand is evaluated only when the left one does not decide.
    // Exactly one of the two routines parses the right operand.
    using TParseWithLeft = std::function<std::int32_t(std::int32_t)>;
    using TParseAlone = std::function<std::int32_t()>;
    std::int32_t Parse_ShortEvalAND(std::int32_t left, const TParseWithLeft& withLeft, const TParseAlone& alone);
    std::int32_t Parse_ShortEvalOR(std::int32_t left, const TParseWithLeft& withLeft, const TParseAlone& alone);
    // The rows for an identifier used as a value: names that may belong to an open with-scope
    // are resolved when the rows run; a routine without parameters named without "(" is called.
    std::int32_t GenEvalWith(std::int32_t id);
    int GenBeginWith(std::int32_t object);
    void GenEndWith(int count);
    void Parse_ImportsStmt();
    // The calling convention named by the next token, read past; -1 (nothing read) for any
    // other word.
    int Parse_CallConv();
    // After "reduced", the target and "=": the target's previous object is destroyed before it
    // takes the new value.
    void Parse_ReducedAssignment(std::int32_t target);

    // Small grammar pieces.
    std::int32_t Parse_Ident();
    std::int32_t Parse_Constant();
    int Parse_Rank();
    // Reads on, then takes an identifier and marks it as a by-reference parameter.
    std::int32_t Parse_ByRef();
    bool IsOperator(const std::vector<std::int32_t>& ops, std::int32_t& op);
    bool IsLabelId();
    void Parse_SetLabel();
    std::int32_t Parse_UseLabel();
    void Parse_GoToStmt();

    // Loop and switch entries. A statement label (LabelName) names only the loop or switch
    // pushed right after it: pushing an entry clears it, as the end of any other statement must.
    void PushLoop(std::int32_t breakLabel, std::int32_t continueLabel);
    void PopLoop();
    void PushSwitch(std::int32_t breakLabel);
    void PopSwitch();
    // "Statement is not allowed here" for break outside every loop and switch, and for continue
    // outside every loop.
    void CheckBreakAllowed() const;
    void CheckContinueAllowed() const;
    // Where break and continue jump. Without a name: the innermost entry's, and for continue the
    // innermost loop's, passing over switches. With a name: the entry that label names, "Label
    // not found" when no open entry carries it; continue to a labelled switch is "Statement is
    // not allowed here".
    std::int32_t BreakLabel(const std::string& name) const;
    std::int32_t ContinueLabel(const std::string& name) const;

    // At a compound assignment whose target's rows (from `start`) ended in the call row that read
    // a property or an element: the object and the indexes are evaluated once, and the store
    // reuses their values. Works from the rows alone, so that languages that make no call
    // records share it. `parseRight` parses the right side; `op` combines. The stored value.
    std::int32_t GenCompoundStore(std::int32_t op, std::int32_t start, const std::function<std::int32_t()>& parseRight);

    // After "=" of a parameter (the current token is the value's first): the literal default
    // value. A sign folds into a number literal; true, false and the undefined value count as
    // literals; anything else raises "Constant expression expected". The rows and symbols made
    // since `card` and `rows` (taken before the "=" was read past) are taken away again.
    Variant Parse_DefaultParameterValue(std::int32_t card, std::int32_t rows);

    // A variable of the current routine; "Redeclared identifier %s" when the routine has one of
    // that name, compared without regard to case.
    void DeclareLocal(std::int32_t variable);
    // A field of the class record; "Redeclared identifier %s" when the record has a member of
    // that name.
    void DeclareField(std::int32_t klass, std::int32_t variable, TVOVModifierList modifiers);
    // The value a variable of a base type starts with; empty for types that start undefined.
    static Variant DefaultValueOfType(std::int32_t type);
    // The assignment of a constant where it stands, and as a member's static initialisation code
    // (its first row recorded, ending in HALT) when `staticInit`.
    void GenInitialValue(std::int32_t variable, std::int32_t constant, bool staticInit);
    // The same as static initialisation code fenced off from the main code.
    void GenStaticInitialValue(std::int32_t variable, std::int32_t constant);
    // After an enumeration member's name: its static initialisation piece, with "=" and the value
    // `parseValue` parses, or counting on from the member before (from 0). `counter` is the
    // enumeration's counter, 0 until a member needs it.
    void Parse_EnumMemberValue(std::int32_t enumeration, std::int32_t member, std::int32_t& counter,
                               const TParseAlone& parseValue);
    // At the word or sign that takes an address: the address of the operand `parseOperand` parses.
    // A name with "(" or "[" after it is called or indexed, and the address is of what that gives.
    std::int32_t Parse_AddressOf(const TParseAlone& parseOperand);
    // Opens a with-scope for the object; a property or call result is held first, so that it is
    // read once. The object the scope holds.
    std::int32_t GenBeginWithObject(std::int32_t object);

    // Code that stands at the top level of a module: in the root namespace, outside routines,
    // classes and namespaces (a top-level loop's own scope included).
    bool AtTopLevel() const;
    // Top-level code that the program runs where it stands, in program order, rather than as
    // static initialisation.
    bool RunsWhereItStands() const;

    // Clean-up rows.
    void GenDestroyTempObjects();
    void GenDestroyArrayArgumentList();
    // The mode, AltID and result operand of the DESTROY OBJECT row of an array of
    // ArrayArguments (Operations.h).
    struct TArrayArgumentRow {
        std::int32_t Mode = 0;
        std::int32_t Link = 0;
        std::int32_t Result = 0;
    };
    TArrayArgumentRow ArrayArgumentRow(std::int32_t array) const;
    bool CallsHostRoutine(std::int32_t callee) const;
    void GenDestroyLocalVars();

    std::int32_t OpResultType(std::int32_t type1, std::int32_t type2) const;
    void AddExtraCode(const std::string& text, const std::string& name);

    // Sets InArgumentList for as long as it lives, then puts back what it was.
    class TArgumentListScope {
    public:
        TArgumentListScope(TVOVParser& parser, bool inList) : FFlag(parser.InArgumentList), FSaved(FFlag) { FFlag = inList; }
        ~TArgumentListScope() { FFlag = FSaved; }
        TArgumentListScope(const TArgumentListScope&) = delete;
        TArgumentListScope& operator=(const TArgumentListScope&) = delete;

    private:
        bool& FFlag;
        bool FSaved;
    };

    // Counts one level of nesting for as long as it lives.
    class TNestingGuard {
    public:
        explicit TNestingGuard(TVOVParser& parser);
        ~TNestingGuard() { --FParser.NestingDepth; }
        TNestingGuard(const TNestingGuard&) = delete;
        TNestingGuard& operator=(const TNestingGuard&) = delete;

    private:
        TVOVParser& FParser;
    };

    TVOVScripterServices* Scripter = nullptr;
    std::int32_t ModuleIndex = 0;
    TVOVSymbolTable* SymbolTable = nullptr;
    std::unique_ptr<TVOVScanner> Scanner;
    TVOVCode* Code = nullptr;
    TVOVToken CurrToken;
    bool UpCase = false;
    TKeywordList Keywords;
    TVOVLevelStack LevelStack{*this};
    TVOVStack WithStack;
    TVOVEntryStack EntryStack;
    TVOVStack UsingStack;
    TVOVIds TempObjects;
    TVOVIds ArrayArguments;
    // How each array of ArrayArguments was used: written straight as argument `Position` of a
    // call of `Callee` (whose call row is `CallRow`), or into the array `Container`. Its clean-up
    // row is chosen from this (ArrayArgumentRow).
    struct TArrayArgumentUse {
        std::int32_t Array = 0;
        std::int32_t Callee = 0;
        std::int32_t Position = 0;
        std::int32_t CallRow = 0;
        std::int32_t Container = 0;
    };
    std::vector<TArrayArgumentUse> ArrayArgumentUses;
    TVOVIds LocalVars;
    std::string LabelName;
    // The continue labels of the open loops, innermost last; a switch has none.
    std::vector<std::int32_t> LoopContinueLabels;
    std::int32_t TempCount = 0;
    int NestingDepth = 0;
    // The row the last placed label stands at: an assignment there is a jump target and is not
    // folded into the row before it.
    std::int32_t LabelRow = 0;
    bool DeclarationMode = false;
    bool FieldNameMode = false;
    bool StringNameMode = false;
    bool ShortEval = true;
    bool NewIdentifier = false;
    bool InArgumentList = false;
    std::string LanguageName;
    std::string FileExt;
    std::string IncludeFileExt;
    std::int32_t CallConvention = 0;
    bool NamespaceAsModule = false;
    bool JavaScriptOperators = false;
    bool DeclareVariables = false;
    bool InitArrays = true;
    bool VBArrays = false;
    bool CheckOnly = false;
    bool LongStrLiterals = true;

protected:
    bool IsParameterName(const std::string& name) const;
    bool IsLocalOfCurrentRoutines(std::int32_t id) const;
    std::int32_t Parse_ShortEval(std::int32_t jump, std::int32_t left, const TParseWithLeft& withLeft,
                                 const TParseAlone& alone);
    // The event and the extra module for a used file.
    void UseModule(const std::string& fileName, const std::string& fullName);
    // The file's full name from the engine's search; the name itself when it is not found.
    std::string FullFileName(const std::string& fileName) const;
    // The parser's own symbol for a token that is not found, at the current level.
    std::int32_t NewSymbol(const std::string& name, std::int32_t position);
    void BindToken();
};
