/*
 * Gives the words of dezA source their meaning before the grammar routines see them. The
 * constructor sets up the scanner and the keywords; after that each token comes through
 * Call_SCANNER, which passes names and keywords on to BindWord. There null and the type words are
 * tied to engine symbols and type aliases are followed. ScanFIELD switches this binding off for
 * the name after a ".", and DeclaredName keeps the bound words from being declared.
 */
#include "script/lang/dezA/DezAParser.h"

#include <memory>
#include <string>

#include "script/engine/EngineFailure.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/lang/dezA/DezAScanner.h"

namespace {

// The type words are listed too, but BindWord turns them into tcId. "set" is one of them while
// "get" stays a keyword, which is why IsWord accepts both classes.
constexpr const char* kKeywords[] = {
    "base",     "break",   "bool",     "byte",     "case",    "catch",    "cdecl",     "class",  "continue",
    "delete",   "do",      "double",   "else",     "extern",  "false",    "finally",   "for",    "function",
    "get",      "goto",    "enum",     "if",       "in",      "int",      "long",      "float",  "decimal",
    "namespace", "new",    "operator", "override", "out",     "pascal",   "public",    "private", "ref",
    "reduced",  "register", "return",  "safecall", "sbyte",   "set",      "short",     "static", "stdcall",
    "string",   "structure", "switch", "throw",    "true",    "try",      "typeof",    "var",    "virtual",
    "void",     "ushort",  "using",    "while",    "with",    "print",    "println",   "property", "uint",
    "variant"};

struct TTypeWord {
    const char* Word;
    std::int32_t Type;
};

// "void" shares VARIANT with "variant", so a void routine still has a typed result symbol.
const TTypeWord kTypeWords[] = {
    {"int", typeINTEGER}, {"uint", typeCARDINAL}, {"byte", typeBYTE},     {"sbyte", typeSHORTINT},
    {"short", typeSMALLINT}, {"ushort", typeWORD}, {"long", typeINT64},   {"bool", typeBOOLEAN},
    {"double", typeDOUBLE}, {"string", typeSTRING}, {"float", typeSINGLE}, {"decimal", typeCURRENCY},
    {"variant", typeVARIANT}, {"void", typeVARIANT}, {"set", typeSET}};

bool IsTypeWord(const std::string& text) {
    for (const TTypeWord& word : kTypeWords)
        if (text == word.Word) return true;
    return false;
}

}  // namespace

TVOVCParser::TVOVCParser() {
    Scanner = std::make_unique<TSCScanner>(this);
    UpCase = false;
    for (const char* keyword : kKeywords) Keywords.Add(keyword);
}

void TVOVCParser::Call_SCANNER() {
    // A member name is a name whatever its text.
    const bool memberName = FieldNameMode;
    TVOVParser::Call_SCANNER();
    if (!memberName && (CurrToken.TokenClass == tcId || CurrToken.TokenClass == tcKeyword)) BindWord();
}

void TVOVCParser::BindWord() {
    if (CurrToken.Text == "null") {
        CurrToken.TokenClass = tcId;
        CurrToken.ID = UndefinedID();
        return;
    }
    for (const TTypeWord& word : kTypeWords)
        if (CurrToken.Text == word.Word) {
            CurrToken.TokenClass = tcId;
            CurrToken.ID = word.Type;
            return;
        }
    // Null and the type words were handled above whichever class they had; aliases are tried for
    // names only, so a keyword stops here.
    if (CurrToken.TokenClass != tcId) return;
    const std::string aliased = FindTypeAlias(CurrToken.Text, false);
    if (aliased.empty()) return;
    const std::int32_t global = SymbolTable->LookUpID(aliased, 0, false);
    // If the aliased type has a global symbol, the token moves to it; if not, the word's own
    // symbol takes on the aliased name.
    if (global != 0) CurrToken.ID = global;
    else SetName(CurrToken.ID, aliased);
}

// The symbol a declaration names. The type words and null are bound to the engine's own symbols,
// which no program may declare again: a declaration would change them for every later compile.
std::int32_t TVOVCParser::DeclaredName() const {
    // The class test alone would let `function int()` through, because BindWord makes the type
    // words tcId; hence the look at the text.
    if (CurrToken.TokenClass != tcId || CurrToken.Text == "null" || IsTypeWord(CurrToken.Text))
        throw TZOVOrovuzFailure("Identifier expected");
    return CurrToken.ID;
}

bool TVOVCParser::IsBaseType(std::string_view name) const {
    static constexpr const char* kBaseWords[] = {"int",    "uint",   "sbyte",   "short", "ushort", "long",
                                                 "bool",   "double", "string",  "variant", "void", "set"};
    if (TVOVParser::IsBaseType(name)) return true;
    for (const char* word : kBaseWords)
        if (name == word) return true;
    return false;
}

// FieldNameMode is set anew for the second read, so the word after "~" is not bound either. The
// joined name, such as "~Foo", matches the one Parse_RoutineName gives a destructor.
void TVOVCParser::ScanFIELD() {
    FieldNameMode = true;
    Call_SCANNER();
    if (!IsCurrText("~")) return;
    FieldNameMode = true;
    Call_SCANNER();
    CurrToken.Text = "~" + CurrToken.Text;
    SetName(CurrToken.ID, CurrToken.Text);
}

bool TVOVCParser::IsSpecial(std::initializer_list<std::int32_t> ids) const {
    for (const std::int32_t id : ids)
        if (IsSpecial(id)) return true;
    return false;
}
