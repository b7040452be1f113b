/*
 * Sets up the vuvEdevad translator and gives words their Pascal meaning before the grammar
 * routines test them. The constructor fills the keyword list and the three operator lists that
 * decide precedence in the expression routines, while Reset clears what belongs to a single
 * module. Call_SCANNER lets the base class read a token and then has BindWord rewrite it in place,
 * so that the grammar sees 'class' for 'static' and a plain type for 'Real'. Operator declarations
 * are translated to the engine's operator texts in the same spirit.
 */
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

#include <memory>

#include "script/engine/CallConv.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/lang/vuvEdevad/VuvEdevadScanner.h"

namespace {

// "INHERITED" stands twice: the list is kept as the language has always had it.
constexpr const char* kVuvEdevadKeywords[] = {
    "AND",       "ARRAY",    "AS",        "BEGIN",          "BREAK",          "CASE",         "CLASS",
    "CONST",     "CONSTRUCTOR", "CONTINUE", "DESTRUCTOR",   "DIV",            "DO",           "ELSE",
    "END",       "ENUM",     "EXCEPT",    "EXIT",           "EXTERNAL",       "HALT",         "FINALLY",
    "FOR",       "FORWARD",  "FUNCTION",  "GOTO",           "IF",             "IN",           "INHERITED",
    "LABEL",     "INHERITED", "NAMESPACE", "NEW",           "NOT",            "MOD",          "ON",
    "OF",        "OPERATOR", "OR",        "OVERRIDE",       "PROCEDURE",      "PROGRAM",      "PRIVATE",
    "PRINT",     "PRINTLN",  "PUBLIC",    "PROPERTY",       "RAISE",          "RECORD",       "REDUCED",
    "STATIC",    "REPEAT",   "SHL",       "SHR",            "THEN",           "TO",           "TRY",
    "TYPE",      "VAR",      "UNTIL",     "USES",           "VIRTUAL",        "WHILE",        "WITH",
    "XOR",       "UNIT",     "INTERFACE", "IMPLEMENTATION", "INITIALIZATION", "FINALIZATION", "OVERLOAD"};

// The operator texts of Pascal that name the engine's overloadable operators differently.
struct TPascalOperatorName {
    const char* Pascal;
    const char* Engine;
};

const TPascalOperatorName kPascalOperatorNames[] = {{"=", "=="}, {"<>", "!="}, {"mod", "%"}, {"shl", "<<"}, {"shr", ">>"}};

}  // namespace

TVUVEdevadParser::TVUVEdevadParser() {
    Scanner = std::make_unique<TVUVEdevadScanner>(this);
    UpCase = true;
    InitArrays = true;
    CallConvention = ccRegister;
    for (const char* keyword : kVuvEdevadKeywords) Keywords.Add(keyword);
    // The cast operator stands among the comparisons, so 'a + b as T' casts the sum and not b
    // alone.
    RelationalOperators = {OP_EQ, OP_NE, OP_GT, OP_LT, OP_GE, OP_LE, OP_IN_SET, OP_TYPE_CAST};
    AdditiveOperators = {OP_PLUS, OP_MINUS, OP_OR, OP_XOR};
    MultiplicativeOperators = {OP_MULT, OP_DIV, OP_INT_DIV, OP_MOD, OP_AND, OP_RIGHT_SHIFT, OP_LEFT_SHIFT};
}

// The two forward lists run in parallel and must be cleared together. An entry left over from one
// module would make Parse_Program report an unsatisfied declaration in the next. Keywords and
// operator lists stay, as only the constructor fills them.
void TVUVEdevadParser::Reset() {
    TVOVParser::Reset();
    ForwardIds.clear();
    ForwardRows.clear();
    EnumIds.Clear();
    InterfaceSection = false;
    InClassBody = false;
}

void TVUVEdevadParser::Call_SCANNER() {
    // A member name is a name whatever its text.
    const bool memberName = FieldNameMode;
    // The mode was copied before this call, so the test below goes by the mode in which the word
    // was requested.
    TVOVParser::Call_SCANNER();
    if (!memberName && (CurrToken.TokenClass == tcId || CurrToken.TokenClass == tcKeyword)) BindWord();
}

void TVUVEdevadParser::BindWord() {
    if (StrEql(CurrToken.Text, "TDateTime") || StrEql(CurrToken.Text, "Real")) {
        // The class is set as well as the symbol, so that the word passes as a name wherever a
        // type is expected.
        CurrToken.TokenClass = tcId;
        CurrToken.ID = typeDOUBLE;
        return;
    }
    if (StrEql(CurrToken.Text, "static")) {
        // Only the text changes: IsWord("class") now holds for a word written as 'static'.
        CurrToken.Text = "class";
        return;
    }
    if (StrEql(CurrToken.Text, "nil")) {
        CurrToken.TokenClass = tcId;
        // The text stays 'nil', which is how IsConstant still recognises the token after it has
        // become a name.
        CurrToken.ID = UndefinedID();
        return;
    }
    if (CurrToken.TokenClass != tcId) return;
    const std::string aliased = FindTypeAlias(CurrToken.Text, true);
    if (aliased.empty()) return;
    // An alias resolves to the symbol already known by the target name. If there is none, the
    // token's own symbol takes that name.
    const std::int32_t existing = SymbolTable->LookUpID(aliased, 0, true);
    CurrToken.Text = aliased;
    if (existing != 0) CurrToken.ID = existing;
    else SetName(CurrToken.ID, aliased);
}

bool TVUVEdevadParser::IsConstant() const { return TVOVParser::IsConstant() || IsCurrText("nil"); }

bool TVUVEdevadParser::IsBaseType(std::string_view name) const {
    return TVOVParser::IsBaseType(name) || StrEql(name, "TDateTime") || StrEql(name, "Real");
}

std::int32_t TVUVEdevadParser::Parse_OverloadableOperator() {
    std::string text = CurrToken.Text;
    for (const TPascalOperatorName& name : kPascalOperatorNames)
        if (StrEql(text, name.Pascal)) text = name.Engine;
    if (OverloadableOperators.IndexOf(text) < 0) throw TZOVOrovuzFailure("Overloadable operator expected");
    // Each declaration gets a new symbol, so several overloads of one operator can share a name:
    // 'mod' yields another symbol named '%' every time.
    const std::int32_t id = NewVar();
    SetName(id, text);
    Call_SCANNER();
    return id;
}
