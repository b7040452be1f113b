/*
 * Supplies the shared base of the language parsers: binding to an engine, reading tokens, making
 * symbols and parsing small grammar pieces. SetScripter must run before any parsing, because the
 * symbol and code calls go through the pointers it sets. Call_SCANNER then takes each token from
 * Scanner, turns HTML text and separators into rows at once, and lets BindToken give the rest a
 * symbol id in CurrToken. The grammar routines test CurrToken, save what they need from it and
 * read on, so each leaves the first token after its own piece current.
 */
#include "script/lang/Parser.h"

#include "framework/core/AbstractError.h"
#include "framework/core/Format.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

// The qualified call names this class's own Reset, the one a base constructor would reach in any
// case, since a language's override is not active yet.
TVOVParser::TVOVParser() { TVOVParser::Reset(); }

TVOVParser::~TVOVParser() = default;

// Clears only what one compile builds up. The language's settings, such as Keywords, UpCase and
// LanguageName, stay, and so do the engine pointers.
void TVOVParser::Reset() {
    LabelName.clear();
    DeclarationMode = false;
    FieldNameMode = false;
    StringNameMode = false;
    InArgumentList = false;
    TempCount = 0;
    LabelRow = 0;
    NestingDepth = 0;
    LevelStack.Clear();
    WithStack.Clear();
    EntryStack = TVOVEntryStack();
    LoopContinueLabels.clear();
    UsingStack.Clear();
    TempObjects.Clear();
    ArrayArguments.Clear();
    ArrayArgumentUses.clear();
    LocalVars.Clear();
}

void TVOVParser::SetScripter(TVOVScripterServices* scripter) {
    Reset();
    Scripter = scripter;
    Scripter->SetLongStrLiterals(LongStrLiterals);
    SymbolTable = &Scripter->SymbolTable();
    Code = &Scripter->Code();
    // The language must have created its Scanner by now, as it is used here without a test.
    Scanner->SetScripter(scripter);
    Scanner->Reset();
    LevelStack.Clear();
    LevelStack.SetScripter(scripter);
    // Entry 0 has to lie under the root namespace: PushClass takes a top of 0 to mean that there
    // is no owner. The stack also needs its scripter before that push, which registers the class.
    LevelStack.Push(TVOVStackItem(0));
    LevelStack.PushClass(SymbolTable->RootNamespaceID(), 0, ModifierBit(modSTATIC), ckClass, true);
    UsingStack.Clear();
}

// Only checks the current token and does not read past it; the caller calls Call_SCANNER itself.
void TVOVParser::Match(const std::string& text) {
    if (!IsCurrText(text)) throw TZOVOrovuzFailure(text + " expected.");
}

bool TVOVParser::IsConstant() const {
    return CurrToken.TokenClass == tcIntegerConst || CurrToken.TokenClass == tcFloatConst ||
           CurrToken.TokenClass == tcStringConst;
}

void TVOVParser::Parse_Program() { throw EAbstractError(); }
std::int32_t TVOVParser::Parse_EvalExpression() { throw EAbstractError(); }
std::int32_t TVOVParser::Parse_ArgumentExpression() { throw EAbstractError(); }
void TVOVParser::Parse_StmtList() { throw EAbstractError(); }

std::int32_t TVOVParser::Parse_OverloadableOperator() {
    if (OverloadableOperators.IndexOf(CurrToken.Text) < 0) throw TZOVOrovuzFailure("Overloadable operator expected");
    const std::int32_t id = NewVar();
    // The temporary name is replaced by the operator's text, so IsTemporary no longer holds for
    // this symbol. The text must be taken before the next token overwrites CurrToken.
    SetName(id, CurrToken.Text);
    Call_SCANNER();
    return id;
}

bool TVOVParser::IsBaseType(std::string_view name) const {
    for (int type = 0; type < VOVTypes.Count(); ++type)
        if (StrEql(VOVTypes.GetName(type), name)) return true;
    return false;
}

TVOVParser::TNestingGuard::TNestingGuard(TVOVParser& parser) : FParser(parser) {
    // The test comes before the increment because a constructor that throws gets no destructor
    // call; the count would otherwise stay one too high. With a limit of 256, the 257th guard
    // alive at once is refused.
    if (FParser.NestingDepth >= kMaxNestingDepth) throw TZOVOrovuzFailure("Nesting too deep");
    ++FParser.NestingDepth;
}

// Tokens ---------------------------------------------------------------------------------------

void TVOVParser::Call_SCANNER() {
    NewIdentifier = false;
    Scanner->ModuleID = ModuleIndex;
    Scanner->ReadToken();
    CurrToken = Scanner->Token;
    // HTML text never reaches the grammar: its rows are emitted here and the next token is read in
    // its place.
    if (CurrToken.TokenClass == tcHtmlStringConst) {
        GenHtml();
        Call_SCANNER();
        return;
    }
    if (CurrToken.TokenClass == tcId && IsKeyword(CurrToken.Text)) {
        // A keyword gets id 0 and no symbol, unless FieldNameMode is on, when BindToken turns it
        // into a field name after all.
        CurrToken.TokenClass = tcKeyword;
        CurrToken.ID = 0;
    }
    // Separators become rows and are skipped, except the end of the text, which the grammar must
    // see. BindToken is not reached for them, so a pending FieldNameMode or StringNameMode still
    // applies to the next real token.
    if (CurrToken.TokenClass == tcSeparator && CurrToken.ID != ID_EOF) {
        Gen(OP_SEPARATOR, ModuleIndex, CurrToken.ID, CurrLevel());
        Call_SCANNER();
        return;
    }
    BindToken();
}

void TVOVParser::BindToken() {
    // The two name modes come first and serve one token each, whatever its class, so that a member
    // name is not looked up as a variable. DeclarationMode, by contrast, stays on until it is
    // changed elsewhere.
    if (FieldNameMode) {
        CurrToken.ID = NewField(CurrToken.Text);
        SymbolTable->Rec(CurrToken.ID).Position = CurrToken.Position - 1;
        CurrToken.TokenClass = tcId;
        FieldNameMode = false;
    } else if (StringNameMode) {
        CurrToken.ID = SymbolTable->CodeStringConst(CurrToken.Text);
        StringNameMode = false;
    } else if (CurrToken.TokenClass == tcId) {
        // While declaring, the lookup is skipped and a new symbol is made even if the name is
        // already known, so an inner declaration can hide an outer one.
        const std::int32_t found = DeclarationMode ? 0 : LookUpID(CurrToken.Text);
        if (found != 0) {
            CurrToken.ID = found;
        } else {
            CurrToken.ID = NewSymbol(CurrToken.Text, CurrToken.Position - 1);
            NewIdentifier = true;
        }
    } else if (CurrToken.TokenClass == tcIntegerConst || CurrToken.TokenClass == tcFloatConst) {
        CurrToken.ID = SymbolTable->CodeNumberConst(CurrToken.Value);
        if (CurrToken.TokenClass == tcFloatConst) SymbolTable->SetType(CurrToken.ID, typeDOUBLE);
        // This comes after the DOUBLE type on purpose: with JavaScriptOperators a float literal
        // ends up as VARIANT too.
        if (JavaScriptOperators) SymbolTable->SetType(CurrToken.ID, typeVARIANT);
    } else if (CurrToken.TokenClass == tcStringConst) {
        CurrToken.ID = SymbolTable->CodeStringConst(CurrToken.Text);
        if (JavaScriptOperators) SymbolTable->SetType(CurrToken.ID, typeVARIANT);
    }
}

std::int32_t TVOVParser::NewSymbol(const std::string& name, std::int32_t position) {
    const std::int32_t id = SymbolTable->AppVariant(Undefined, true);
    SymbolTable->SetName(id, name);
    SymbolTable->SetLevel(id, CurrLevel());
    SymbolTable->Rec(id).Module = ModuleIndex;
    SymbolTable->Rec(id).Position = position;
    return id;
}

bool TVOVParser::SameText(std::string_view a, std::string_view b) const { return UpCase ? StrEql(a, b) : a == b; }

bool TVOVParser::IsCurrText(std::string_view text) const {
    // A string literal never matches, so the text "(" in quotes is not taken for a bracket.
    return CurrToken.TokenClass != tcStringConst && SameText(CurrToken.Text, text);
}

bool TVOVParser::IsNextText(std::string_view text) {
    TVOVToken token;
    Scanner->NextToken(token);
    return SameText(token.Text, text);
}

bool TVOVParser::IsNext2Text(std::string_view text) { return SameText(Next2Text(), text); }

std::string TVOVParser::Next2Text() {
    TVOVToken token;
    Scanner->Next2Token(token);
    return token.Text;
}

void TVOVParser::NextToken(TVOVToken& token) {
    Scanner->NextToken(token);
    // Marks keywords as Call_SCANNER does but binds nothing, so looking ahead makes no symbols.
    if (token.TokenClass == tcId && IsKeyword(token.Text)) token.TokenClass = tcKeyword;
}

bool TVOVParser::IsKeyword(std::string_view text) const {
    // The list is searched exactly, so with UpCase the text is raised to the upper case the
    // keywords are stored in: "While" is found as "WHILE". Only ASCII letters are changed.
    if (!UpCase) return Keywords.IndexOf(text) >= 0;
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return Keywords.IndexOf(upper) >= 0;
}

// Symbols --------------------------------------------------------------------------------------

void TVOVParser::SetName(std::int32_t id, std::string_view name) { SymbolTable->SetName(id, name); }
std::string TVOVParser::GetName(std::int32_t id) const { return SymbolTable->GetName(id); }
void TVOVParser::SetKind(std::int32_t id, std::int32_t kind) { SymbolTable->SetKind(id, kind); }
std::int32_t TVOVParser::GetKind(std::int32_t id) const { return SymbolTable->GetKind(id); }
void TVOVParser::SetByRef(std::int32_t id, std::int32_t mode) { SymbolTable->SetByRef(id, mode); }
std::int32_t TVOVParser::GetByRef(std::int32_t id) const { return SymbolTable->GetByRef(id); }
void TVOVParser::SetTypeID(std::int32_t id, std::int32_t type) { SymbolTable->SetType(id, type); }
std::int32_t TVOVParser::GetTypeID(std::int32_t id) const { return SymbolTable->GetType(id); }
void TVOVParser::SetCount(std::int32_t id, std::int32_t count) { SymbolTable->SetCount(id, count); }
std::int32_t TVOVParser::GetCount(std::int32_t id) const { return SymbolTable->GetCount(id); }
void TVOVParser::SetLevel(std::int32_t id, std::int32_t level) { SymbolTable->SetLevel(id, level); }
std::int32_t TVOVParser::GetLevel(std::int32_t id) const { return SymbolTable->GetLevel(id); }
void TVOVParser::SetNext(std::int32_t id, std::int32_t next) { SymbolTable->Rec(id).Next = next; }
// An id of 0 or less gives 0 instead of reading a record, so a walk along the chain can stop at 0.
std::int32_t TVOVParser::GetNext(std::int32_t id) const { return id > 0 ? SymbolTable->Rec(id).Next : 0; }
void TVOVParser::SetTypeSub(std::int32_t id, std::int32_t sub) { SymbolTable->SetTypeSub(id, sub); }
std::int32_t TVOVParser::GetTypeSub(std::int32_t id) const { return SymbolTable->GetTypeSub(id); }
std::int32_t TVOVParser::GetNameIndex(std::int32_t id) const { return SymbolTable->GetNameIndex(id); }
void TVOVParser::SetNameIndex(std::int32_t id, std::int32_t index) { SymbolTable->SetNameIndex(id, index); }
void TVOVParser::SetVariant(std::int32_t id, const Variant& v) { SymbolTable->PutVariant(id, v); }
void TVOVParser::LinkVariables(std::int32_t sub, bool chainResult) { SymbolTable->LinkVariables(*Code, sub, chainResult); }

Variant TVOVParser::GetVariant(std::int32_t id) const {
    Variant v;
    SymbolTable->GetVariant(id, v);
    return v;
}

// Numbered by TempCount, so the first one after Reset is "$$1". The position -1 marks a symbol
// that stands for no place in the text.
std::int32_t TVOVParser::NewVar() { return NewSymbol("$$" + std::to_string(++TempCount), -1); }

std::int32_t TVOVParser::NewVar(const Variant& value) {
    // Made without a name first, because the name is built from the id: symbol 40 becomes "$$40".
    const std::int32_t id = NewSymbol("", -1);
    SymbolTable->PutVariant(id, value);
    ++TempCount;
    SetName(id, "$$" + std::to_string(id));
    return id;
}

std::int32_t TVOVParser::NewRef() {
    const std::int32_t id = NewVar();
    SetKind(id, KindREF);
    return id;
}

std::int32_t TVOVParser::NewField(std::string_view name) {
    const std::int32_t id = NewSymbol(std::string(name), -1);
    // Level -1 replaces the current level that NewSymbol sets, so the field is not tied to the
    // scope open here.
    SetLevel(id, -1);
    return id;
}

std::int32_t TVOVParser::NewConst(const Variant& value) { return SymbolTable->AppVariantConst(value); }

std::int32_t TVOVParser::NewLabel() { return SymbolTable->AppLabel(); }

std::int32_t TVOVParser::UndefinedID() const { return SymbolTable->UndefinedID(); }

bool TVOVParser::IsTemporary(std::int32_t id) const {
    if (id <= 0) return false;
    const std::string name = GetName(id);
    // Goes by the "$$" prefix alone, with at least one character after it; a temporary that has
    // been renamed no longer counts.
    return name.size() > 2 && name[0] == '$' && name[1] == '$';
}

std::int32_t TVOVParser::OpResultType(std::int32_t type1, std::int32_t type2) const {
    if (type1 < 1 || type2 < 1 || type1 >= VOVTypes.Count() || type2 >= VOVTypes.Count()) return 0;
    const std::int32_t type = OPResultType(type1, type2);
    // OPResultType is asked in both orders, so a pair entered in one order serves the other as
    // well. Type 0 and numbers outside the table give 0 before it is asked.
    return type != 0 ? type : OPResultType(type2, type1);
}

void TVOVParser::AddExtraCode(const std::string& text, const std::string& name) {
    if (!Scripter) throw Exception("AddExtraCode call is not allowed here");
    Scripter->AddExtraCode(text, name, LanguageName);
}

// Small grammar pieces -------------------------------------------------------------------------

std::int32_t TVOVParser::Parse_Ident() {
    if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
    const std::int32_t id = CurrToken.ID;
    Call_SCANNER();
    return id;
}

// Takes the id without testing the token, so the caller must have checked IsConstant.
std::int32_t TVOVParser::Parse_Constant() {
    const std::int32_t id = CurrToken.ID;
    Call_SCANNER();
    return id;
}

std::int32_t TVOVParser::Parse_ByRef() {
    Call_SCANNER();
    const std::int32_t id = Parse_Ident();
    SetByRef(id, 1);
    return id;
}

int TVOVParser::Parse_Rank() {
    Match("[");
    // Counts dimensions as commas plus one: "[]" gives 1 and "[,,]" gives 3. Anything else between
    // the brackets fails at the closing Match.
    int count = 1;
    Call_SCANNER();
    while (IsCurrText(",")) {
        ++count;
        Call_SCANNER();
    }
    Match("]");
    Call_SCANNER();
    return count;
}

bool TVOVParser::IsOperator(const std::vector<std::int32_t>& ops, std::int32_t& op) {
    if (CurrToken.TokenClass != tcSpecial) return false;
    for (const std::int32_t candidate : ops)
        if (candidate == CurrToken.ID) {
            // A match is also read past, so the caller goes straight on to the right operand.
            // Without a match, both `op` and the current token stay as they were.
            op = candidate;
            Call_SCANNER();
            return true;
        }
    return false;
}

bool TVOVParser::IsLabelId() { return CurrToken.TokenClass == tcId && IsNextText(":"); }

void TVOVParser::Parse_SetLabel() {
    const std::int32_t label = Parse_Ident();
    const std::int32_t row = Gen(OP_SET_LABEL, 0, 0, 0);
    // A label holds its row number once it is placed, so a value that is not empty means a second
    // definition. Parse_UseLabel sets only the kind, which lets a jump come before its label.
    if (GetVariant(label).VType != varEmpty) throw TZOVOrovuzFailure("Label already defined");
    SetKind(label, KindLABEL);
    SetVariant(label, Variant(row));
}

std::int32_t TVOVParser::Parse_UseLabel() {
    const std::int32_t label = Parse_Ident();
    SetKind(label, KindLABEL);
    return label;
}

void TVOVParser::Parse_GoToStmt() {
    Call_SCANNER();
    // The row carries the label's symbol, not a row number, because the label may not have been
    // placed yet.
    Gen(OP_EXIT, Parse_UseLabel(), 0, 0);
}
