// Functions of the vezAderAzarir translator. Each function is a class deriving from "Function"
// with a static "prototype" field and one constructor-kind routine of the function's name; the
// engine finds the routine's symbols by position: S, its result, its this, the parameters, and
// for "arguments" the extra parameter slots up to ten.
#include <string>

#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"
#include "script/lang/vezAderAzarir/VezAderAzarirScanner.h"

namespace {

// The values a call passes beyond the parameters land in slots up to this many.
constexpr int kArgumentSlots = 10;

}  // namespace

std::int32_t TVezAderAzarirParser::Parse_FunctionStmt(TVOVModifierList modifiers) {
    TNestingGuard guard(*this);
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t skip = NewLabel();
    Gen(OP_GO, skip, 0, 0);
    DeclarationMode = true;
    Call_SCANNER();

    // A literal without a name is named after the target it is assigned to.
    std::int32_t klass = 0;
    std::int32_t owner = 0;
    std::int32_t position = 0;
    if (IsCurrText("(")) {
        klass = NamedVar(LastTarget != 0 ? GetName(LastTarget) : std::string());
        owner = OwnerClassOf(LastTarget);
        position = LastTarget != 0 ? SymbolTable->Rec(LastTarget).Position : 0;
    } else {
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        klass = CurrToken.ID;
        position = SymbolTable->Rec(klass).Position;
        Call_SCANNER();
    }
    SetKind(klass, KindTYPE);
    const std::int32_t ancestor = NamedVar("Function");
    if (owner == 0) LevelStack.PushClass(klass, ancestor, 0, ckClass, false);
    else LevelStack.Push(TVOVStackItem(owner));
    const std::int32_t prototype = NamedVar("prototype");
    Scripter->AddField(CurrClassID(), prototype, ModifierBit(modSTATIC));

    const std::int32_t sub = NamedVar(GetName(klass));
    SymbolTable->Rec(sub).Position = position;
    LevelStack.PushSub(sub, CurrClassID(), modifiers);
    const std::int32_t result = NewVar();
    const std::int32_t thisId = NewVar();
    Match("(");
    const int count = Parse_FunctionParameters(sub);
    SetKind(sub, KindSUB);
    SetCount(sub, count);
    SetNext(sub, result);
    SetTypeSub(sub, tsConstructor);
    const bool afterSeparator = Code->Card > 0 && Code->Row(Code->Card).Op == OP_SEPARATOR;
    SetVariant(sub, Variant(afterSeparator ? Code->Card : Code->Card + 1));
    SetName(thisId, "this");
    SetTypeID(thisId, owner != 0 ? owner : klass);
    if (VezScanner().UsesIdent("arguments")) GenArguments(sub, count);

    Call_SCANNER();
    Match("{");
    // Names in a function body need no declaration.
    Gen(OP_DECLARE_OFF, 0, 0, 0);
    Parse_Block();
    Gen(OP_RET, 0, 0, 0);
    SetLabelHere(skip);
    Gen(OP_SAVE_RESULT, klass, 0, 0);
    GenPrototype(klass, prototype);
    LevelStack.Pop();
    LevelStack.Pop();
    LinkVariables(sub, false);
    Call_SCANNER();
    return sub;
}

int TVezAderAzarirParser::Parse_FunctionParameters(std::int32_t sub) {
    DeclarationMode = true;
    Call_SCANNER();
    int count = 0;
    while (!IsCurrText(")")) {
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        const std::int32_t parameter =
            NewIdentifier && CurrToken.ID == SymbolTable->Card() ? CurrToken.ID : AppSymbol(CurrToken.Text, sub);
        ++count;
        Call_SCANNER();
        if (IsSpecial(OP_ASSIGN)) {
            // The value's own symbols and rows go again once the value is recorded.
            const std::int32_t card = SymbolTable->Card();
            const std::int32_t rows = Code->Card;
            DeclarationMode = false;
            Call_SCANNER();
            Scripter->AddDefaultParameter(sub, parameter, Parse_DefaultParameterValue(card, rows));
        }
        if (!IsCurrText(",")) break;
        DeclarationMode = true;
        Call_SCANNER();
    }
    DeclarationMode = false;
    Match(")");
    return count;
}

std::int32_t TVezAderAzarirParser::OwnerClassOf(std::int32_t target) const {
    // A member target (C.prototype.m): the chain of references that named it starts at the class.
    if (target > 0 && GetKind(target) == KindREF) {
        std::int32_t row = LastCodeLine();
        while (row > 0 && !(Code->Row(row).Op == OP_CREATE_REF && Code->Row(row).Res == target)) --row;
        if (row > 0) {
            while (row > 1 && Code->Row(row - 1).Op == OP_CREATE_REF && Code->Row(row - 1).Res == Code->Row(row).Arg1)
                --row;
            const std::int32_t first = Code->Row(row).Arg1;
            if (first > 0 && GetKind(first) == KindTYPE) return first;
        }
    }
    if (LevelStack.KindTop() == KindSUB) return ClassOfRoutine(CurrSubID());
    return 0;
}

std::int32_t TVezAderAzarirParser::ClassOfRoutine(std::int32_t sub) const {
    for (std::int32_t id = sub; id > 0; --id)
        if (GetKind(id) == KindTYPE) return id;
    return 0;
}

void TVezAderAzarirParser::GenArguments(std::int32_t sub, int paramCount) {
    for (int k = paramCount + 1; k <= kArgumentSlots; ++k) NamedVar("_" + std::to_string(k));
    const std::int32_t arguments = NamedVar("arguments");
    const std::int32_t count = NewVar();
    const std::int32_t index = NewVar();
    const std::int32_t more = NewVar();
    const std::int32_t value = NewVar();
    Gen(OP_GET_PARAM_COUNT, count, 0, 0);
    const std::int32_t constructor = NamedVar("Array");
    const std::int32_t arrayClass = Scripter->ClassIdOfName("Array");
    if (arrayClass == 0) throw TZOVOrovuzFailure("Class \"Array\" not found");
    Gen(OP_CREATE_OBJECT, arrayClass, 0, arguments);
    GenRef(arguments, 0, constructor);
    Gen(OP_CALL, constructor, 0, arguments);
    Gen(OP_ASSIGN, index, NewConst(Variant(0)), index);
    const std::int32_t loop = NewLabel();
    const std::int32_t done = NewLabel();
    SetLabelHere(loop);
    Gen(OP_LT, index, count, more);
    Gen(OP_GO_FALSE, done, more, 0);
    Gen(OP_GET_PARAM, sub, index, value);
    Gen(OP_PUSH, index, 0, 0);
    Gen(OP_PUSH, value, 0, 0);
    Gen(OP_PUT_PROPERTY, arguments, 2, 0);
    Gen(OP_PLUS, index, NewConst(Variant(1)), index);
    Gen(OP_GO, loop, 0, 0);
    SetLabelHere(done);
}

void TVezAderAzarirParser::GenPrototype(std::int32_t klass, std::int32_t prototype) {
    if (Scripter->IsEvaluating()) {
        // Compiled into a running program: the object its global objects made.
        Gen(OP_ASSIGN, prototype, PrototypeID, prototype);
    } else {
        const std::int32_t function = FunctionClassName();
        GenNewObject(function, NewVar());
        Gen(OP_ASSIGN, prototype, function, prototype);
    }
    const std::int32_t constructor = NewField("constructor");
    Gen(OP_CREATE_REF, prototype, 0, constructor);
    Gen(OP_ASSIGN, constructor, klass, constructor);
}
