// Routine declarations of the dezA translator. The engine finds a routine's symbols by
// position: S, S + 1 its result, S + 2 its this, then the parameters with nothing between.
#include "framework/core/Format.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/dezA/DezAParser.h"

namespace {

// An exact, case-sensitive match. Parse_FunctionStmt asks it about the token after the current
// one, before that token is read, because a calling convention changes how the routine's symbol is
// made.
bool IsConvention(const std::string& word) {
    return word == "register" || word == "pascal" || word == "cdecl" || word == "stdcall" || word == "safecall";
}

}  // namespace

// The symbol goes to the end of the table, so calls in a row give ids in a row. Parse_FunctionStmt
// builds the layout the engine expects this way: with the routine at 50, its result becomes 51 and
// its this slot 52.
std::int32_t TVOVCParser::AppSymbol(const std::string& name, std::int32_t level) {
    const std::int32_t id = SymbolTable->AppVariant(Undefined, true);
    SetName(id, name);
    SetLevel(id, level);
    SymbolTable->Rec(id).Module = ModuleIndex;
    return id;
}

// The word after "extern" is kept as the library name. Without "function", the current token is
// taken as the result type only if a "(" stands two tokens on, as in `int Beep(`, or a keyword
// comes next.
void TVOVCParser::Parse_ExternStmt(TVOVModifierList modifiers) {
    Call_SCANNER();
    const std::string library = CurrToken.Text;
    Call_SCANNER();
    if (IsWord("function")) {
        Parse_FunctionStmt(modifiers, typeVARIANT, library);
        return;
    }
    TVOVToken next;
    NextToken(next);
    if (Next2Text() == "(" || next.TokenClass == tcKeyword) Parse_FunctionStmt(modifiers, CurrToken.ID, library);
    else Match("function");
}

// Parses the heading first, filling in the routine's symbol, then either the body or, for a
// library routine, just the names it is bound by. The routine's level is pushed before its result,
// this slot and parameters are made. It is popped before the token after the declaration is read,
// so that token is read in the enclosing level again.
void TVOVCParser::Parse_FunctionStmt(TVOVModifierList modifiers, std::int32_t resultType,
                                     const std::string& libraryName) {
    resultType = TypeNamed(resultType);
    const std::int32_t klass = CurrClassID();
    TVOVToken next;
    NextToken(next);
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t skip = NewLabel();
    // Code that runs into the declaration jumps over the parameter rows and the body. The label is
    // set after OP_RET or, for a library routine, as soon as the heading is done.
    Gen(OP_GO, skip, 0, 0);
    int convention = CallConvention;
    std::int32_t named = 0;
    if (IsConvention(next.Text)) {
        convention = Parse_CallConv();
        named = NewVar();
        SetName(named, CurrToken.Text);
    }
    if (named == 0) {
        DeclarationMode = true;
        Call_SCANNER();
        DeclarationMode = false;
    }
    TRoutineForm form;
    const std::int32_t sub = named != 0 ? named : Parse_RoutineName(klass, modifiers, form);
    if (named != 0) Call_SCANNER();
    const int height = LevelStack.Count();
    LevelStack.PushSub(sub, klass, modifiers);
    // Has to come right after the routine's own symbol, or the result would not be at S + 1. For
    // the same reason Parse_AccessorName settles the property's symbol before it makes the
    // accessor's.
    const std::int32_t result = AppSymbol("result", sub);
    const std::int32_t self = AppSymbol("", sub);
    SetTypeID(sub, resultType);
    SetTypeID(result, resultType);

    Match("(");
    Call_SCANNER();
    while (!IsCurrText(")")) {
        Parse_Parameter(sub);
        if (!IsCurrText(",")) break;
        Call_SCANNER();
    }
    Match(")");
    // The parameters are whatever was appended after the this slot: with that slot at 52 and a
    // table ending at 54 there are two. The count is taken before the library names are appended,
    // so they are not part of it.
    const std::int32_t count = SymbolTable->Card() - self;
    SetKind(sub, KindSUB);
    SetCount(sub, count);
    SetNext(sub, result);
    const bool inClass = klass != 0 && klass != SymbolTable->RootNamespaceID();
    // In a class Foo, "~Foo" becomes tsDestructor, "Foo" tsConstructor and another name tsMethod.
    // Outside a class, which includes the root namespace, the routine is tsGlobal.
    if (!inClass) SetTypeSub(sub, tsGlobal);
    else if (form.Destructor) SetTypeSub(sub, tsDestructor);
    else if (GetName(sub) == GetName(klass)) SetTypeSub(sub, tsConstructor);
    else SetTypeSub(sub, tsMethod);
    // The entry is the last row if that is a separator, else the row still to come: with 120 rows,
    // 120 or 121. Calls therefore start behind the OP_SET_TYPE rows of the parameters.
    const bool afterSeparator = Code->Card > 0 && Code->Row(Code->Card).Op == OP_SEPARATOR;
    SetVariant(sub, Variant(afterSeparator ? Code->Card : Code->Card + 1));
    SymbolTable->Rec(sub).CallConv = convention;
    if (form.Destructor) Scripter->SetDestructor(klass, sub);
    if (form.Property != 0) Scripter->SetPropertyIndexCount(klass, form.Property, count);

    if (!libraryName.empty()) {
        // The engine binds the library routine through these two names.
        AppSymbol(libraryName, sub);
        AppSymbol(GetName(sub), sub);
        while (LevelStack.Count() > height) LevelStack.Pop();
        // There is no script code to enter, so the link to the result and the entry row set above
        // are cleared again.
        SetNext(sub, 0);
        SetVariant(sub, Variant(0));
        SetLabelHere(skip);
        Call_SCANNER();
        return;
    }
    const std::int32_t thisId = CurrThisID();
    int scopes = 0;
    if (thisId != 0) {
        SetName(thisId, "this");
        SetTypeID(thisId, klass);
        scopes = GenBeginWith(thisId);
    } else {
        // With no this symbol, the scope opened for the body is the class itself instead of an
        // object.
        scopes = GenBeginWith(klass);
    }
    Call_SCANNER();
    if (inClass && IsCurrText(":")) Parse_BaseConstructorCall(klass, thisId);
    Match("{");
    Parse_Block();
    GenEndWith(scopes);
    GenDestroyLocalVars();
    Gen(OP_RET, 0, 0, 0);
    SetLabelHere(skip);
    LevelStack.Pop();
    LinkVariables(sub, false);
    Call_SCANNER();
}

// Each path leaves the token after the name current, ready for the "(" of the parameters. A
// destructor's name must repeat that of the enclosing class, and its symbol is a new one that
// carries the "~" in its name.
std::int32_t TVOVCParser::Parse_RoutineName(std::int32_t klass, TVOVModifierList modifiers, TRoutineForm& form) {
    if (IsCurrText("~")) {
        Call_SCANNER();
        Match(GetName(klass));
        form.Destructor = true;
        const std::int32_t sub = NewVar();
        SetName(sub, "~" + GetName(klass));
        Call_SCANNER();
        return sub;
    }
    if (IsWord("get") || IsWord("set")) return Parse_AccessorName(klass, modifiers, form);
    if (IsWord("operator")) {
        Call_SCANNER();
        return Parse_OverloadableOperator();
    }
    const std::int32_t sub = DeclaredName();
    Call_SCANNER();
    return sub;
}

std::int32_t TVOVCParser::Parse_AccessorName(std::int32_t klass, TVOVModifierList modifiers, TRoutineForm& form) {
    const bool write = IsWord("set");
    DeclarationMode = true;
    Call_SCANNER();
    DeclarationMode = false;
    std::int32_t property = DeclaredName();
    // The other accessor of the property may have been declared already: both share its member.
    const TVOVMemberInfo known = Scripter->FindMember(klass, CurrToken.Text, false, false);
    if (known.Found && known.ID > 0 && GetKind(known.ID) == KindPROP) {
        // Reading the name may have added a symbol that is not needed, since the member exists: if
        // it is 80 and the member 60, the table is cut back to 79 and 60 is used. This works only
        // while the symbol is the last one.
        if (NewIdentifier && property == SymbolTable->Card()) SymbolTable->EraseTail(property - 1);
        property = known.ID;
    } else {
        SetKind(property, KindPROP);
        Scripter->AddProperty(klass, property, modifiers);
    }
    form.Property = property;
    const std::int32_t sub = NewVar();
    SetName(sub, GetName(property) + (write ? "_set" : "_get"));
    Scripter->SetPropertyAccessor(klass, property, sub, write);
    Call_SCANNER();
    return sub;
}

void TVOVCParser::Parse_Parameter(std::int32_t sub) {
    bool byRef = false;
    if (IsWord("ref") || IsWord("out")) {
        byRef = true;
        Call_SCANNER();
    }
    TVOVToken next;
    NextToken(next);
    std::int32_t type = typeVARIANT;
    std::int32_t typeName = 0;
    int rank = 0;
    std::int32_t parameter = 0;
    // One token of look-ahead decides: in `x, y` or `x = 1` no name follows x, so x is an untyped
    // parameter; in `int x` or `int[] x` the first word is a type.
    if (next.TokenClass != tcId && next.Text != "[") {
        // An untyped name: its own symbol unless the look-up just made one.
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        parameter = NewIdentifier && CurrToken.ID == SymbolTable->Card() ? CurrToken.ID : AppSymbol(CurrToken.Text, sub);
        Call_SCANNER();
    } else {
        type = CurrToken.ID;
        typeName = SymbolTable->NameList().Add(CurrToken.Text);
        // The type's symbol has to go before the parameter's is made, or it would take up a
        // parameter position and be counted.
        if (NewIdentifier && type == SymbolTable->Card()) {
            // An undeclared type name stays a name only.
            SymbolTable->EraseTail(type - 1);
            type = typeVARIANT;
        }
        DeclarationMode = true;
        Call_SCANNER();
        // Without brackets the rank is -1 for a type id inside VOVTypes other than VARIANT, and 0
        // for VARIANT and for ids beyond that table.
        if (IsCurrText("[")) rank = Parse_Rank();
        else rank = type < VOVTypes.Count() && type != typeVARIANT ? -1 : 0;
        DeclarationMode = false;
        parameter = DeclaredName();
        Call_SCANNER();
    }
    SetLevel(parameter, sub);
    SymbolTable->SetRank(parameter, rank);
    if (byRef) SetByRef(parameter, 1);
    SetTypeID(parameter, type);
    SymbolTable->Rec(parameter).TypeNameIndex = typeName;
    Gen(OP_SET_TYPE, parameter, typeName, 0);
    if (!IsCurrText("=")) return;
    // The value's own constant entry is made when its token is read: the cut-back starts here, or
    // the routine's parameter count would take it in.
    const std::int32_t card = SymbolTable->Card();
    const std::int32_t rows = Code->Card;
    Call_SCANNER();
    Scripter->AddDefaultParameter(sub, parameter, Parse_DefaultParameterValue(card, rows));
}

// Entered at the ":" and left at the token after the closing bracket, where the body's "{" is
// expected. The call rows name no result symbol, unlike those of Parse_MemberLoop.
void TVOVCParser::Parse_BaseConstructorCall(std::int32_t klass, std::int32_t thisId) {
    Call_SCANNER();
    Match("base");
    Call_SCANNER();
    Match("(");
    const std::int32_t reference = NewRef();
    // The ancestor's name is fetched by a row of code into the reference, so the parser does not
    // need to know it here.
    Gen(OP_GET_ANCESTOR_NAME, klass, 0, reference);
    GenRef(thisId, 1, reference);
    Call_SCANNER();
    if (IsCurrText(")")) {
        RecordCall(Gen(OP_CALL, reference, 0, 0));
    } else {
        std::int32_t mask = 0;
        const int count = Parse_ArgumentList(reference, mask, true, true);
        Gen(OP_CALL, reference, count, 0);
        SetVars(mask);
    }
    Match(")");
    Call_SCANNER();
}
