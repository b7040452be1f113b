// Sub, Function and Operator declarations, also of library routines (Lib, Alias, Declare). The
// engine finds a routine's symbols by position: S, S + 1 its result, S + 2 its instance, then
// the parameters with nothing between.
#include "framework/core/Format.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

void TZODOvavoParser::Parse_DeclareStmt(TVOVTypeSub typeSub, TVOVModifierList modifiers) {
    int convention = Parse_CallConv();
    if (convention < 0) {
        convention = CallConvention;
        Call_SCANNER();
    }
    if (!IsWord("Function") && !IsWord("Sub")) Match("sub");
    Parse_FunctionStmt(typeSub, modifiers, convention);
}

void TZODOvavoParser::Parse_FunctionStmt(TVOVTypeSub typeSub, TVOVModifierList modifiers, int callConv) {
    const std::string keyword = CurrToken.Text;
    const bool isSub = IsWord("Sub");
    const bool isOperator = IsWord("Operator");
    const std::int32_t klass = CurrClassID();
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t end = NewLabel();
    Gen(OP_GO, end, 0, 0);
    DeclarationMode = true;
    Call_SCANNER();
    const std::int32_t sub = isOperator ? Parse_OverloadableOperator() : Parse_Ident();
    SymbolTable->Rec(sub).CallConv = callConv;
    const int height = LevelStack.Count();
    LevelStack.PushSub(sub, klass, modifiers);
    const std::int32_t result = AppSymbol("result", sub);
    AppSymbol("", sub);

    std::string library, entry = GetName(sub);
    if (IsWord("Lib")) {
        // The literals' own constants are no symbols of the routine.
        const std::int32_t card = SymbolTable->Card();
        Call_SCANNER();
        library = CurrToken.Text;
        Call_SCANNER();
        if (IsWord("Alias")) {
            Call_SCANNER();
            entry = CurrToken.Text;
            Call_SCANNER();
        }
        SymbolTable->EraseTail(card);
    }
    int count = 0;
    if (IsCurrText("(")) {
        Call_SCANNER();
        while (!IsCurrText(")")) {
            Parse_Parameter(sub);
            ++count;
            if (!IsCurrText(",")) break;
            Call_SCANNER();
        }
        Match(")");
        DeclarationMode = false;
        Call_SCANNER();
    }
    DeclarationMode = false;
    std::int32_t type = isSub ? typeVOID : typeVARIANT;
    if (!isSub && IsWord("As")) {
        Call_SCANNER();
        type = Parse_TypeID();
    }
    SetTypeID(sub, type);
    SetTypeID(result, type);
    // The heading ends with its line (a library routine's may end the text).
    if (!AtEnd()) Match(":");
    SetKind(sub, KindSUB);
    SetCount(sub, count);
    SetNext(sub, result);
    SetTypeSub(sub, SameText(GetName(sub), "New") ? tsConstructor : typeSub);
    const bool afterSeparator = Code->Card > 0 && Code->Row(Code->Card).Op == OP_SEPARATOR;
    SetVariant(sub, Variant(afterSeparator ? Code->Card : Code->Card + 1));

    if (!library.empty()) {
        // The engine binds the routine to the library entry these two names give.
        AppSymbol(library, sub);
        AppSymbol(entry, sub);
        while (LevelStack.Count() > height) LevelStack.Pop();
        SetNext(sub, 0);
        SetVariant(sub, Variant(0));
        SetLabelHere(end);
        return;
    }
    const std::int32_t self = CurrThisID();
    int scopes = 0;
    if (self != 0) {
        SetName(self, "Me");
        SetTypeID(self, klass);
        scopes = GenBeginWith(self);
    } else {
        scopes = GenBeginWith(klass);
    }
    Parse_StatementsUntil({"End"});
    GenEndWith(scopes);
    GenDestroyLocalVars();
    Gen(OP_RET, 0, 0, 0);
    SetLabelHere(end);
    LevelStack.Pop();
    LinkVariables(sub, !isSub);
    Parse_EndOf(keyword);
}

void TZODOvavoParser::Parse_Parameter(std::int32_t sub) {
    if (IsWord("ByVal")) Call_SCANNER();
    const std::int32_t parameter = IsWord("ByRef") ? Parse_ByRef() : Parse_Ident();
    SetLevel(parameter, sub);
    std::int32_t type = typeVARIANT;
    int rank = 0;
    if (IsWord("As")) {
        DeclarationMode = false;
        Call_SCANNER();
        const std::string typeName = CurrToken.Text;
        if (CurrToken.TokenClass == tcId && NewIdentifier && CurrToken.ID == SymbolTable->Card()) {
            // A type not declared yet: the class is checked by name when the routine runs.
            const std::int32_t nameIndex = SymbolTable->NameList().Add(typeName);
            SymbolTable->Rec(parameter).TypeNameIndex = nameIndex;
            Gen(OP_SET_TYPE, parameter, nameIndex, 0);
            SymbolTable->EraseTail(CurrToken.ID - 1);
            Call_SCANNER();
        } else {
            type = Parse_TypeID();
            if (type < 0 || type >= VOVTypes.Count())
                SymbolTable->Rec(parameter).TypeNameIndex = SymbolTable->NameList().Add(typeName);
        }
        rank = IsCurrText("[") ? Parse_Rank() : type < VOVTypes.Count() && type >= 0 && type != typeVARIANT ? -1 : 0;
    }
    SymbolTable->SetRank(parameter, rank);
    SetTypeID(parameter, type);
    if (IsCurrText("=")) {
        // The value's own constant is made when its token is read: the cut-back starts here.
        const std::int32_t card = SymbolTable->Card();
        const std::int32_t rows = Code->Card;
        DeclarationMode = false;
        Call_SCANNER();
        Scripter->AddDefaultParameter(sub, parameter, Parse_DefaultParameterValue(card, rows));
    }
    DeclarationMode = true;
}
