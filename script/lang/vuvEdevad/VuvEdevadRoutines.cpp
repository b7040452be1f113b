// Routine declarations of the vuvEdevad translator. The engine finds a routine's symbols by
// position: S, S + 1 its result, S + 2 its instance, then the parameters with nothing between,
// and for an external routine the library and entry names after them.
#include <algorithm>

#include "framework/core/Format.h"
#include "framework/core/Variant.h"
#include "script/engine/CallConv.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

namespace {

bool IsRoutineDirective(const std::string& word) {
    for (const char* directive : {"virtual", "override", "overload", "dynamic", "reintroduce"})
        if (StrEql(word, directive)) return true;
    return false;
}

bool StartsRoutineBody(const std::string& word) {
    for (const char* start : {"begin", "var", "const", "type", "label"})
        if (StrEql(word, start)) return true;
    return false;
}

}  // namespace

void TVUVEdevadParser::Parse_RoutineStatement() {
    if (IsWord("constructor")) {
        Parse_FunctionStmt(tsConstructor, ModifierBit(modPUBLIC));
    } else if (IsWord("destructor")) {
        Parse_FunctionStmt(tsDestructor, ModifierBit(modPUBLIC));
    } else {
        // A routine nested in another is no static member of anything.
        TVOVModifierList modifiers = ModifierBit(modPUBLIC);
        if (CurrSubID() == 0) modifiers |= ModifierBit(modSTATIC);
        Parse_FunctionStmt(tsGlobal, modifiers);
    }
}

int TVUVEdevadParser::ForwardIndex(std::string_view name, std::int32_t level) const {
    // Two classes may each declare a method of the same name: the level tells them apart.
    for (std::size_t i = 0; i < ForwardIds.size(); ++i)
        if (SameText(GetName(ForwardIds[i]), name) && GetLevel(ForwardIds[i]) == level) return static_cast<int>(i);
    return -1;
}

void TVUVEdevadParser::AddForward(std::int32_t id) {
    ForwardIds.push_back(id);
    ForwardRows.push_back(Code->Card);
}

void TVUVEdevadParser::LeaveRoutine(int height) {
    while (LevelStack.Count() > height) LevelStack.Pop();
}

std::int32_t TVUVEdevadParser::Parse_FunctionStmt(std::int32_t typeSub, TVOVModifierList modifiers) {
    // Routines nest in routines' declarations without a statement between.
    TNestingGuard guard(*this);
    const bool isFunction = IsWord("function") || IsWord("operator");
    TRoutineHeading heading;
    heading.Height = LevelStack.Count();
    Parse_RoutineName(typeSub, modifiers, heading);
    const std::int32_t sub = heading.Sub;
    const std::int32_t headingRows = Code->Card;
    const int count = Parse_Parameters(sub, heading.Forwarded);
    std::int32_t resultType = isFunction ? typeVARIANT : typeVOID;
    if (isFunction && IsCurrText(":")) {
        DeclarationMode = false;
        Call_SCANNER();
        resultType = Parse_TypeID();
    }
    Match(";");
    Parse_RoutineDirectives(sub);
    const int convention = Parse_CallConv();
    const std::int32_t result = TVOVSymbolTable::GetResultID(sub);
    if (heading.Forwarded) {
        // The declaration made the routine's result and parameters: the repeated heading's own
        // symbols and rows go again, so that nothing refers to an erased symbol.
        SymbolTable->EraseTail(heading.Card);
        for (std::int32_t row = headingRows + 1; row <= Code->Card; ++row)
            if (Code->Row(row).Op != OP_SEPARATOR) GenAt(row, OP_NOP, 0, 0, 0);
        if (CurrToken.ID > heading.Card) CurrToken.ID = 0;
    } else {
        SymbolTable->Rec(sub).CallConv = convention >= 0 ? convention : CallConvention;
        SetKind(sub, KindSUB);
        SetCount(sub, count);
        SetNext(sub, result);
        SetTypeSub(sub, typeSub);
        SetTypeID(sub, resultType);
        SetName(result, "result");
        SetTypeID(result, resultType);
    }
    const std::int32_t self = CurrThisID();
    if (self != 0) {
        SetName(self, "Self");
        SetTypeID(self, CurrClassID());
    }
    // A heading in a unit's interface or in a class body (also of a class method, which has no
    // instance): the routine is defined further on.
    if (InterfaceSection || (InClassBody && !StartsRoutineBody(NextText()))) {
        AddForward(sub);
        LeaveRoutine(heading.Height);
        return sub;
    }
    Call_SCANNER();
    if (IsWord("forward")) {
        AddForward(sub);
        LeaveRoutine(heading.Height);
        Call_SCANNER();
        return sub;
    }
    if (IsWord("external")) {
        Parse_External(sub, heading);
        return sub;
    }
    if (IsWord("overload") || IsWord("virtual") || IsWord("override")) {
        Call_SCANNER();
        Call_SCANNER();
    }
    Parse_RoutineBody(sub, isFunction, typeSub, heading);
    return sub;
}

void TVUVEdevadParser::Parse_RoutineName(std::int32_t typeSub, TVOVModifierList modifiers, TRoutineHeading& heading) {
    (void)typeSub;
    if (Next2Text() == ".") {
        // 'procedure TFoo.Bar': a method of a class declared before.
        Call_SCANNER();
        if (CurrToken.TokenClass != tcId || NewIdentifier || GetKind(CurrToken.ID) != KindTYPE)
            throw TZOVOrovuzFailure(Format("Undeclared identifier %s", {CurrToken.Text}));
        heading.Class = CurrToken.ID;
        Call_SCANNER();
        LevelStack.Push(TVOVStackItem(heading.Class));
        modifiers &= static_cast<TVOVModifierList>(~ModifierBit(modSTATIC));
    }
    TVOVToken name;
    NextToken(name);
    const int forward = ForwardIndex(name.Text, CurrLevel());
    if (forward >= 0 && name.TokenClass == tcId) {
        heading.Sub = ForwardIds[static_cast<std::size_t>(forward)];
        heading.Forwarded = true;
        ForwardIds.erase(ForwardIds.begin() + forward);
        ForwardRows.erase(ForwardRows.begin() + forward);
        heading.Card = SymbolTable->Card();
        Call_SCANNER();
        Call_SCANNER();
        LevelStack.Push(TVOVStackItem(heading.Sub));
        return;
    }
    DeclarationMode = true;
    Call_SCANNER();
    heading.Sub = CurrToken.TokenClass == tcId ? Parse_Ident() : Parse_OverloadableOperator();
    DeclarationMode = false;
    LevelStack.PushSub(heading.Sub, CurrClassID(), modifiers);
    NewVar();  // the result slot
    NewVar();  // the instance slot
}

int TVUVEdevadParser::Parse_Parameters(std::int32_t sub, bool forwarded) {
    const std::int32_t first = SymbolTable->Card();
    if (IsCurrText("(")) {
        DeclarationMode = true;
        Call_SCANNER();
        while (!IsCurrText(")")) {
            Parse_ParameterGroup(sub, forwarded);
            if (!IsCurrText(";")) break;
            DeclarationMode = true;
            Call_SCANNER();
        }
        DeclarationMode = false;
        Match(")");
        Call_SCANNER();
    }
    return SymbolTable->Card() - first;
}

void TVUVEdevadParser::Parse_ParameterGroup(std::int32_t sub, bool forwarded) {
    // The names are read in declaration mode: each its own symbol, next to the one before.
    std::vector<std::int32_t> names;
    bool byRef = false;
    for (;;) {
        if (IsWord("var")) {
            byRef = true;
            Call_SCANNER();
        } else if (IsWord("const")) {
            Call_SCANNER();
        }
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        names.push_back(CurrToken.ID);
        SetLevel(CurrToken.ID, sub);
        if (byRef) SetByRef(CurrToken.ID, 1);
        DeclarationMode = false;
        Call_SCANNER();
        if (!IsCurrText(",")) break;
        DeclarationMode = true;
        Call_SCANNER();
    }
    std::int32_t type = typeVARIANT;
    std::int32_t typeName = 0;
    int rank = 0;
    if (IsCurrText(":")) {
        Call_SCANNER();
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        type = CurrToken.ID;
        typeName = SymbolTable->NameList().Add(CurrToken.Text);
        const bool undeclared = NewIdentifier && type == SymbolTable->Card();
        if (undeclared) SymbolTable->EraseTail(type - 1);
        Call_SCANNER();
        if (undeclared) {
            // An undeclared type name stays a name: the engine looks it up when the rows run.
            for (const std::int32_t name : names) Gen(OP_SET_TYPE, name, typeName, 0);
            type = typeVARIANT;
        } else if (type < VOVTypes.Count() && type >= 0) {
            typeName = 0;
        }
        if (IsCurrText("[")) rank = Parse_Rank();
        else rank = type >= 0 && type < VOVTypes.Count() && type != typeVARIANT ? -1 : 0;
    }
    for (const std::int32_t name : names) {
        SetTypeID(name, type);
        SymbolTable->SetRank(name, rank);
        SymbolTable->Rec(name).TypeNameIndex = typeName;
    }
    if (!IsCurrText("=")) return;
    const std::int32_t card = SymbolTable->Card();
    const std::int32_t rows = Code->Card;
    Call_SCANNER();
    const Variant value = Parse_DefaultParameterValue(card, rows);
    // A definition repeats its declaration's defaults: the declaration's own hold.
    if (forwarded) return;
    for (const std::int32_t name : names) Scripter->AddDefaultParameter(sub, name, value);
}

void TVUVEdevadParser::Parse_RoutineDirectives(std::int32_t sub) {
    TVOVToken next;
    for (NextToken(next); IsRoutineDirective(next.Text); NextToken(next)) {
        Call_SCANNER();
        // Calls of a virtual method find the override of the object's class when they run.
        if (IsWord("virtual") || IsWord("override")) Scripter->AddMemberModifiers(CurrClassID(), sub, ModifierBit(modVIRTUAL));
        Call_SCANNER();
        Match(";");
    }
}

void TVUVEdevadParser::Parse_External(std::int32_t sub, const TRoutineHeading& heading) {
    const std::int32_t card = SymbolTable->Card();
    Call_SCANNER();
    const std::string library = CurrToken.Text;
    Call_SCANNER();
    std::string entry = GetName(sub);
    if (IsWord("name")) {
        Call_SCANNER();
        entry = CurrToken.Text;
        Call_SCANNER();
    }
    // The library and the entry name stand right after the parameters.
    const std::int32_t last = sub + 2 + GetCount(sub);
    SymbolTable->EraseTail(std::min(card, last));
    if (GetTypeID(sub) > last) SetTypeID(sub, typeVARIANT);
    for (const std::string& name : {library, entry}) {
        const std::int32_t id = NewVar();
        SetName(id, name);
        SetLevel(id, sub);
    }
    LeaveRoutine(heading.Height);
    SetNext(sub, 0);
}

void TVUVEdevadParser::Parse_RoutineBody(std::int32_t sub, bool isFunction, std::int32_t typeSub,
                                         const TRoutineHeading& heading) {
    // A method written out in a class body holds routines with bodies of their own.
    const bool inClassBody = InClassBody;
    InClassBody = false;
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t end = NewLabel();
    Gen(OP_GO, end, 0, 0);
    const bool afterSeparator = Code->Card > 0 && Code->Row(Code->Card).Op == OP_SEPARATOR;
    SetVariant(sub, Variant(afterSeparator ? Code->Card : Code->Card + 1));
    const std::int32_t self = CurrThisID();
    const int scopes = GenBeginWith(self != 0 ? self : CurrClassID());

    Parse_LocalDeclarations(sub);
    // A function of a record or class type starts with its result made.
    const std::int32_t type = GetTypeID(sub);
    if (isFunction && typeSub != tsConstructor && type >= VOVTypes.Count() && type < SymbolTable->Card())
        Gen(OP_CREATE_RESULT, type, 0, TVOVSymbolTable::GetResultID(sub));
    Match("begin");
    Parse_CompoundStmt();
    GenEndWith(scopes);
    GenDestroyLocalVars();
    Gen(OP_RET, 0, 0, 0);
    SetLabelHere(end);
    LeaveRoutine(heading.Height);
    LinkVariables(sub, isFunction);
    InClassBody = inClassBody;
    Call_SCANNER();
}

void TVUVEdevadParser::Parse_LocalDeclarations(std::int32_t sub) {
    while (!IsWord("begin") && !AtEnd()) {
        if (IsWord("function") || IsWord("procedure") || IsWord("operator")) {
            Parse_FunctionStmt(tsGlobal, 0);
        } else if (IsWord("var") || IsWord("const")) {
            Parse_VarSection(false, 0);
        } else if (IsWord("label")) {
            Parse_LabelStmt();
        } else if (IsWord("class") || IsWord("record")) {
            Parse_ClassStmt(0, IsWord("class") ? ckClass : ckStructure, -1);
        } else if (IsWord("enum")) {
            Parse_EnumStmt(-1);
        } else if (IsWord("type")) {
            Parse_TypeStmt();
        } else {
            Match("begin");
        }
        Match(";");
        Call_SCANNER();
    }
    (void)sub;
}
