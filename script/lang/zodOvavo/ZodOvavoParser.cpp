// The zodOvavo translator's token binding: keywords, line ends as ":", type words, NULL and type
// aliases; its type names and operator names.
#include "script/lang/zodOvavo/ZodOvavoParser.h"

#include <memory>

#include "framework/core/Format.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/lang/zodOvavo/ZodOvavoScanner.h"

namespace {

// "INHERITS" stands twice, as the language has always listed it.
constexpr const char* kKeywords[] = {
    "ALIAS",    "ADDRESSOF", "AND",       "AS",       "BYVAL",    "BYREF",      "BYTE",     "CASE",
    "CATCH",    "CDECL",     "CLASS",     "DECLARE",  "DEFAULT",  "DELETE",     "DIM",      "DO",
    "ELSE",     "ELSEIF",    "END",       "ENUM",     "FINALLY",  "FOR",        "FUNCTION", "IN",
    "INHERITS", "GET",       "GOTO",      "IF",       "IMPORTS",  "INHERITS",   "LIB",      "LONG",
    "LOOP",     "MYBASE",    "MYCLASS",   "NAMESPACE", "NEXT",    "NEW",        "NOT",      "OPERATOR",
    "OR",       "OVERRIDE",  "PASCAL",    "PRIVATE",  "PUBLIC",   "PROPERTY",   "PROTECTED", "REDUCED",
    "REGISTER", "RETURN",    "SAFECALL",  "SBYTE",    "SET",      "SELECT",     "SHARED",   "SHORT",
    "STDCALL",  "STEP",      "STRUCTURE", "SUB",      "TERMINALOF", "THEN",     "THROW",    "TO",
    "TRY",      "UINT",      "UNTIL",     "USHORT",   "VIRTUAL",  "WHILE",      "WITH",     "XOR",
    "PRINT",    "PRINTLN"};

struct TTypeWord {
    const char* Word;
    std::int32_t Type;
};

// These words are also in the keyword list. Reading one yields a name token that already carries
// its type id, so "Long" stands for typeINT64 without any symbol being looked up or made.
const TTypeWord kTypeWords[] = {{"Long", typeINT64},     {"byte", typeBYTE},  {"sbyte", typeSHORTINT},
                                {"short", typeSMALLINT}, {"ushort", typeWORD}, {"uint", typeCARDINAL}};

}  // namespace

TZODOvavoParser::TZODOvavoParser() {
    Scanner = std::make_unique<TZODOvavoScanner>(this);
    UpCase = true;
    for (const char* keyword : kKeywords) Keywords.Add(keyword);
}

// Drops what an earlier text may have left behind: lines still pending would become SEPARATOR rows
// of the next text, and old loop entries would sit under its own loops.
void TZODOvavoParser::Reset() {
    TVOVParser::Reset();
    PendingLines.clear();
    DoEntries = TVOVEntryStack();
    ForEntries = TVOVEntryStack();
    ForLoops.Clear();
    ForClosedEarly = false;
}

bool TZODOvavoParser::IsSpecial(std::initializer_list<std::int32_t> ids) const {
    for (const std::int32_t id : ids)
        if (IsSpecial(id)) return true;
    return false;
}

void TZODOvavoParser::Match(const std::string& text) {
    if (text == ":") {
        // The statement ends here: the lines it spanned are recorded after its rows.
        for (const std::int32_t line : PendingLines) Gen(OP_SEPARATOR, ModuleIndex, line, CurrLevel());
        PendingLines.clear();
    }
    TVOVParser::Match(text);
}

void TZODOvavoParser::Skip(const std::string& text) {
    // The match has to come first, since it tests the current token, which the read then replaces.
    Match(text);
    Call_SCANNER();
}

// Classifies the raw token step by step, and the order matters: page text is emitted and passed
// over, keywords are recognised, line ends become ":", then a pending member name is taken. Only
// what is left reaches BindToken.
void TZODOvavoParser::_Call_SCANNER() {
    NewIdentifier = false;
    Scanner->ModuleID = ModuleIndex;
    Scanner->ReadToken();
    CurrToken = Scanner->Token;
    if (CurrToken.TokenClass == tcHtmlStringConst) {
        GenHtml();
        Call_SCANNER();
        return;
    }
    // The word a printing island queues ("<%=") comes without a class.
    if (CurrToken.TokenClass == tcNone && !CurrToken.Text.empty()) CurrToken.TokenClass = tcId;
    // "New" with "(" directly after it stays a name, so that it can be declared as a routine;
    // Parse_FunctionStmt makes a routine of that name a constructor. Any other "New" is a keyword.
    if (CurrToken.TokenClass == tcId && IsKeyword(CurrToken.Text) &&
        !(SameText(CurrToken.Text, "New") && Scanner->LA(1) == '(')) {
        CurrToken.TokenClass = tcKeyword;
        CurrToken.ID = 0;
        for (const TTypeWord& word : kTypeWords)
            if (SameText(CurrToken.Text, word.Word)) {
                // The type id is final, so the return keeps BindToken from binding the word again.
                CurrToken.TokenClass = tcId;
                CurrToken.ID = word.Type;
                return;
            }
        // "set" is also a type name, so it goes on as a name. IsWord accepts both classes, which
        // is why Set blocks are still recognised.
        if (SameText(CurrToken.Text, "set")) CurrToken.TokenClass = tcId;
    }
    if (CurrToken.TokenClass == tcSeparator && CurrToken.ID != ID_EOF) {
        // For a line end the ID holds the line number, so it is saved before ID_COLON overwrites
        // it. The end of the text is left as a separator, because AtEnd looks for exactly that.
        PendingLines.push_back(CurrToken.ID);
        CurrToken.Text = ":";
        CurrToken.TokenClass = tcSpecial;
        CurrToken.ID = ID_COLON;
        return;
    }
    if (FieldNameMode) {
        // A member name, keywords included (a keyword keeps its class).
        CurrToken.ID = NewField(CurrToken.Text);
        SymbolTable->Rec(CurrToken.ID).Position = CurrToken.Position - 1;
        FieldNameMode = false;
        return;
    }
    if (CurrToken.TokenClass == tcKeyword) return;
    BindToken();
}

void TZODOvavoParser::Call_SCANNER() {
    // Noted before the read, which clears FieldNameMode. A member name is exempt from the rules
    // below, so a member called NULL keeps its own symbol.
    const bool memberName = FieldNameMode;
    _Call_SCANNER();
    if (memberName || (CurrToken.TokenClass != tcId && CurrToken.TokenClass != tcKeyword)) return;
    if (SameText(CurrToken.Text, "NULL")) {
        CurrToken.ID = UndefinedID();
        return;
    }
    const std::string aliased = FindTypeAlias(CurrToken.Text, true);
    if (aliased.empty()) return;
    CurrToken.Text = aliased;
    // A symbol already known under the aliased name is used as it is. Otherwise, if this read has
    // just made a symbol for the alias, that symbol is renamed.
    const std::int32_t existing = LookUpID(aliased);
    if (existing != 0) CurrToken.ID = existing;
    else if (NewIdentifier) SetName(CurrToken.ID, aliased);
}

bool TZODOvavoParser::IsBaseType(std::string_view name) const {
    static constexpr const char* kBaseWords[] = {"int", "uint", "sbyte", "short", "ushort",
                                                 "long", "bool", "void", "set"};
    if (TVOVParser::IsBaseType(name)) return true;
    for (const char* word : kBaseWords)
        if (StrEql(name, word)) return true;
    return false;
}

std::int32_t TZODOvavoParser::Parse_TypeID() {
    if (IsCurrText("set")) {
        Call_SCANNER();
        return typeSET;
    }
    // Parse_Ident reads past the name, so the text is kept here for the error message.
    const std::string name = CurrToken.Text;
    const std::int32_t type = Parse_Ident();
    // Ids from 0 up to VOVTypes.Count() - 1 are engine types, and only those in SupportedVovTypes
    // pass. An id outside that range, such as that of a class in the script, is returned
    // unchecked.
    if (type >= 0 && type < VOVTypes.Count() && !InTypeSet(type, SupportedVovTypes))
        throw TZOVOrovuzFailure(Format("type %s not found", {name}));
    return type;
}

std::int32_t TZODOvavoParser::Parse_OverloadableOperator() {
    static const std::pair<const char*, const char*> kNames[] = {
        {"=", "=="}, {"<>", "!="}, {"mod", "%"}, {"shl", "<<"}, {"shr", ">>"}};
    std::string name = CurrToken.Text;
    // Operators are registered under the engine's spelling: "<>" is stored as "!=" and "mod" as
    // "%". A name without an entry, such as "+", is kept and must itself be in
    // OverloadableOperators.
    for (const auto& [written, engine] : kNames)
        if (StrEql(name, written)) name = engine;
    const std::int32_t id = NewVar();
    SetName(id, name);
    if (OverloadableOperators.IndexOf(name) < 0) throw TZOVOrovuzFailure("Overloadable operator expected");
    Call_SCANNER();
    return id;
}

bool TZODOvavoParser::AtWord(std::initializer_list<std::string_view> words) const {
    for (const std::string_view word : words)
        if (IsWord(word)) return true;
    return false;
}

std::int32_t TZODOvavoParser::AppSymbol(const std::string& name, std::int32_t level) {
    // The symbol goes at the end of the table, so calls in a row give neighbouring ids. Routine
    // headings depend on this: after routine S, the result becomes S + 1 and the instance S + 2.
    const std::int32_t id = SymbolTable->AppVariant(Undefined, true);
    SetName(id, name);
    SetLevel(id, level);
    SymbolTable->Rec(id).Module = ModuleIndex;
    return id;
}
