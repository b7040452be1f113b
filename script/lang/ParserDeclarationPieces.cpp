// Declaration rules every language shares: literal default values of parameters, the values
// variables start with, enumeration members, and where top-level code runs.
#include "framework/core/Format.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/Parser.h"

namespace {

bool IsWordToken(const TVOVToken& token) { return token.TokenClass == tcKeyword || token.TokenClass == tcId; }

}  // namespace

Variant TVOVParser::Parse_DefaultParameterValue(std::int32_t card, std::int32_t rows) {
    bool negative = false;
    if (CurrToken.TokenClass == tcSpecial && (CurrToken.Text == "+" || CurrToken.Text == "-")) {
        negative = CurrToken.Text == "-";
        Call_SCANNER();
    }
    Variant value;
    const bool number = CurrToken.TokenClass == tcIntegerConst || CurrToken.TokenClass == tcFloatConst;
    const bool word = !negative && IsWordToken(CurrToken);
    if (IsConstant() && (number || !negative)) value = GetVariant(CurrToken.ID);
    else if (word && SameText(CurrToken.Text, "true")) value = Variant(true);
    else if (word && SameText(CurrToken.Text, "false")) value = Variant(false);
    else if (!negative && CurrToken.TokenClass == tcId && CurrToken.ID == UndefinedID()) value = Variant();
    else throw TZOVOrovuzFailure("Constant expression expected");
    if (negative) value = value.VType == varDouble ? Variant(-VarToDouble(value)) : Variant(-VarToInteger(value));
    Call_SCANNER();
    // The default's rows would name symbols that later ones reuse.
    SymbolTable->EraseTail(card);
    Code->Card = rows;
    return value;
}

void TVOVParser::DeclareLocal(std::int32_t variable) {
    const std::string name = GetName(variable);
    const std::int32_t level = GetLevel(variable);
    SetLevel(variable, -1);
    const std::int32_t earlier = SymbolTable->LookUpID(name, level, true);
    SetLevel(variable, level);
    if (earlier != 0) throw TZOVOrovuzFailure(Format("Redeclared identifier %s", {name}));
    SymbolTable->SetLocal(variable);
    LocalVars.Add(variable);
}

void TVOVParser::DeclareField(std::int32_t klass, std::int32_t variable, TVOVModifierList modifiers) {
    const std::string name = GetName(variable);
    if (Scripter->FindMember(klass, name, UpCase, false).Found)
        throw TZOVOrovuzFailure(Format("Redeclared identifier %s", {name}));
    Scripter->AddField(klass, variable, modifiers);
}

// Top-level code includes the bodies of top-level loops: the scope a loop variable lives in is
// the parser's own, and code inside it still runs where it stands, on every pass.
bool TVOVParser::AtTopLevel() const {
    if (CurrSubID() != 0) return false;
    for (int i = LevelStack.Count(); i >= 2; --i) {
        const auto id = static_cast<std::int32_t>(LevelStack.GetItem(i));
        if (GetKind(id) == KindTYPE && !IsTemporary(id)) return id == SymbolTable->RootNamespaceID();
    }
    return false;
}

// Only the first module's main code is the program: the statements of the modules after it run
// only when asked for by name. A declaration directly at their top level therefore starts through
// static initialisation, as a member of a namespace does, or it would never get its value.
bool TVOVParser::RunsWhereItStands() const {
    return AtTopLevel() && (ModuleIndex == 0 || CurrClassID() != SymbolTable->RootNamespaceID());
}

Variant TVOVParser::DefaultValueOfType(std::int32_t type) {
    switch (type) {
        case typeBYTE: case typeINTEGER: case typeCARDINAL: case typeWORD: case typeSHORTINT:
        case typeSMALLINT: case typeINT64:
            return Variant(0);
        case typeBOOLEAN: return Variant(false);
        case typeDOUBLE: return Variant(0.0);
        case typeSTRING: return Variant(std::string());
        default: return Variant();
    }
}

void TVOVParser::GenInitialValue(std::int32_t variable, std::int32_t constant, bool staticInit) {
    Gen(OP_NOP, 0, 0, 0);
    if (staticInit) Scripter->SetInitPos(CurrClassID(), variable, Code->Card);
    Gen(OP_SKIP, 0, 0, 0);
    Gen(OP_ASSIGN, variable, constant, variable);
    if (staticInit) Gen(OP_HALT, 0, 0, 0);
}

void TVOVParser::GenStaticInitialValue(std::int32_t variable, std::int32_t constant) {
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t after = NewLabel();
    Gen(OP_GO, after, 0, 0);
    GenInitialValue(variable, constant, true);
    SetLabelHere(after);
}

void TVOVParser::Parse_EnumMemberValue(std::int32_t enumeration, std::int32_t member, std::int32_t& counter,
                                       const TParseAlone& parseValue) {
    Scripter->SetInitPos(enumeration, member, Gen(OP_NOP, 0, 0, 0));
    if (IsCurrText("=")) {
        Call_SCANNER();
        const std::int32_t value = parseValue();
        if (counter == 0) counter = NewVar();
        Gen(OP_ASSIGN, counter, value, counter);
    } else if (counter == 0) {
        counter = NewVar();
        Gen(OP_ASSIGN, counter, NewConst(Variant(0)), counter);
    }
    Gen(OP_ASSIGN, member, counter, member);
    Gen(OP_PLUS, counter, NewConst(Variant(1)), counter);
    Gen(OP_HALT, 0, 0, 0);
}
