// Variable statements of the dezA translator: locals, fields, static fields and their
// initialisation code.
#include "framework/core/Format.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/dezA/DezAParser.h"

namespace {

bool IsClassType(std::int32_t type) { return type >= VOVTypes.Count(); }

}  // namespace

void TVOVCParser::Parse_VarStmt(bool isField, TVOVModifierList modifiers, std::int32_t type, bool forLoop) {
    type = TypeNamed(type);
    if (IsClassType(type)) Scripter->AddIdToCheck(type, CurrToken.Position);
    // Initialisers in a class or namespace body are static initialisation code, which the main
    // code jumps over.
    const bool fenced = !isField && !forLoop && CurrSubID() == 0 && !RunsWhereItStands();
    std::int32_t after = 0;
    if (fenced) {
        Gen(OP_SKIP, 0, 0, 0);
        after = NewLabel();
        Gen(OP_GO, after, 0, 0);
    }
    DeclarationMode = true;
    Call_SCANNER();
    for (;;) {
        Parse_VariableDeclaration(isField, modifiers, type, forLoop);
        if (!IsCurrText(",")) break;
        Call_SCANNER();
    }
    DeclarationMode = false;
    if (fenced) SetLabelHere(after);
}

std::int32_t TVOVCParser::Parse_VariableDeclaration(bool isField, TVOVModifierList modifiers, std::int32_t type,
                                                    bool forLoop) {
    int rank = 0;
    if (IsCurrText("[")) rank = Parse_Rank();
    else if (type > 0 && !IsClassType(type) && type != typeVARIANT) rank = -1;
    const std::int32_t variable = DeclaredName();
    const std::string name = CurrToken.Text;
    SymbolTable->SetRank(variable, rank);

    const std::int32_t sub = CurrSubID();
    const std::int32_t klass = CurrClassID();
    const bool inPlace = RunsWhereItStands();
    if (sub != 0 && !isField) DeclareLocal(variable);
    else DeclareField(klass, variable, isField ? modifiers : modifiers | ModifierBit(modSTATIC));
    // Members of classes and namespaces start through static initialisation code, each part
    // ending with a HALT row; the program's top-level code and loop headers run where they stand.
    const bool staticInit = !forLoop && sub == 0 && !inPlace;
    // A global of the program that starts with a constant has it before the program starts too,
    // so a routine called above the declaration reads it; the assignment where it stands keeps
    // the program's order. Other initialisers may have effects and run only where they stand.
    const bool preset = !forLoop && sub == 0 && inPlace && klass == SymbolTable->RootNamespaceID();
    // The program's other globals start where they stand. Their pieces are still marked (a
    // negative InitPos, ending in HALT OR NOP) because a library compiled alone is the first
    // module only until another program uses its compiled file: there its main code never runs
    // and static initialisation must run the pieces.
    const auto initAt = [&](std::int32_t row) {
        if (staticInit) Scripter->SetInitPos(klass, variable, row);
        else if (preset) Scripter->SetInitPos(klass, variable, -row);
    };
    const auto halt = [&] {
        if (staticInit) Gen(OP_HALT, 0, 0, 0);
        else if (preset) Gen(OP_HALT_OR_NOP, 0, 0, 0);
    };
    DeclarationMode = true;
    Call_SCANNER();

    bool initializerList = false;
    if (IsClassType(type) && !forLoop) {
        initAt(Code->Card + 1);
        const std::int32_t klassValue = GenEvalWith(type);
        Gen(OP_CHECK_CLASS, klassValue, 0, variable);
        Gen(OP_CREATE_OBJECT, klassValue, 0, variable);
        initializerList = IsCurrText("=") && IsNextText("(");
        if (!initializerList) halt();
    }
    if (type > 0 && !forLoop) SetTypeID(variable, type);

    if (IsCurrText("[") && !forLoop) {
        initAt(Code->Card + 1);
        DeclarationMode = false;
        Call_SCANNER();
        std::int32_t mask = 0;
        const int count = Parse_ArgumentList(0, mask, false, false);
        Gen(OP_CREATE_ARRAY, variable, count, type);
        SetTypeID(variable, typeVARIANT);
        if (rank > 0 && rank != count) throw TZOVOrovuzFailure("Rank mismatch");
        halt();
        Match("]");
        DeclarationMode = true;
        Call_SCANNER();
    } else if (IsCurrText("=")) {
        Gen(OP_NOP, 0, 0, 0);
        if (!initializerList) initAt(Code->Card);
        DeclarationMode = false;
        Call_SCANNER();
        Gen(OP_SKIP, 0, 0, 0);
        if (IsCurrText("(") && IsClassType(type)) {
            Parse_ObjectInitializer(variable);
            halt();
        } else {
            const bool literal = IsConstant();
            const std::int32_t value = Parse_AssignmentExpression();
            if (value == UndefinedID()) Gen(OP_DESTROY_INTF, variable, 0, 0);
            Gen(OP_ASSIGN, variable, value, variable);
            if (preset && GetKind(value) == KindCONST && value != UndefinedID()) GenStaticInitialValue(variable, value);
            else if (preset) halt();
            if (staticInit) {
                if (literal && GetKind(value) == KindCONST) SetVariant(variable, GetVariant(value));
                halt();
            }
        }
        DeclarationMode = true;
        TempObjects.Clear();
    } else if (!IsClassType(type)) {
        Parse_DefaultValue(variable, type, staticInit, preset);
    }
    return variable;
}

void TVOVCParser::Parse_DefaultValue(std::int32_t variable, std::int32_t type, bool staticInit, bool preset) {
    const Variant value = DefaultValueOfType(type);
    if (value.VType == varEmpty) return;
    const std::int32_t constant = NewConst(value);
    GenInitialValue(variable, constant, staticInit);
    if (preset) GenStaticInitialValue(variable, constant);
}
