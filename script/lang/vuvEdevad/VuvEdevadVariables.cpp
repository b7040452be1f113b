// Var and const sections of the vuvEdevad translator: locals, static fields of the module and
// their initialisation pieces.
#include "framework/core/Format.h"
#include "framework/core/Variant.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

namespace {

// Declares the names of var and const sections and generates the rows that give them their first
// values. Parse_VarSection reads the first name in declaration mode, Parse_VarStmt walks the
// groups, and Parse_VariableDeclaration handles one name, with PlaceVariable making it a local or
// a field. Names joined by commas collect in one id list, because the type comes after the last of
// them and is then applied to all. Rows for a field form a piece entered at a recorded position
// and closed by OP_HALT, while rows for a local run where they stand.
bool IsEngineBaseType(std::int32_t type) { return type >= 0 && type < VOVTypes.Count(); }

}  // namespace

void TVUVEdevadParser::Parse_VarSection(bool inClassBody, TVOVModifierList modifiers) {
    // Must be read before the scanner call below moves past the keyword.
    const bool isConst = IsWord("const");
    DeclarationMode = true;
    Call_SCANNER();
    Parse_VarStmt(inClassBody, modifiers, isConst);
}

// Expects the current token to be the first name, read in declaration mode, and ends on the last
// ";".
void TVUVEdevadParser::Parse_VarStmt(bool inClassBody, TVOVModifierList modifiers, bool isConst) {
    // At the module's level the initialisation pieces are static initialisation code.
    const bool fenced = !inClassBody && CurrSubID() == 0;
    std::int32_t end = 0;
    if (fenced) {
        Gen(OP_SKIP, 0, 0, 0);
        end = NewLabel();
        Gen(OP_GO, end, 0, 0);
    }
    for (;;) {
        TVOVIds group;
        for (;;) {
            Parse_VariableDeclaration(inClassBody, modifiers, group, isConst);
            if (!IsCurrText(",")) break;
            // The declaration just parsed has lowered the mode, so it is raised again before the
            // next name is scanned.
            DeclarationMode = true;
            Call_SCANNER();
        }
        Match(";");
        // Looks past the next name without consuming it: in 'a: Integer; b, c: String;' the second
        // token after the first ";" is ",", so another group follows.
        const std::string second = Next2Text();
        if (second != ":" && second != "," && second != "=") break;
        DeclarationMode = true;
        Call_SCANNER();
    }
    DeclarationMode = false;
    if (fenced) SetLabelHere(end);
}

// Returns 0 for a local and the owning class id for a field; the caller tells the two apart by
// that. A variable outside both a sub and a class body becomes a static field of the current
// class.
std::int32_t TVUVEdevadParser::PlaceVariable(std::int32_t variable, bool inClassBody, TVOVModifierList modifiers) {
    if (CurrSubID() != 0 && !inClassBody) {
        DeclareLocal(variable);
        return 0;
    }
    const std::int32_t klass = CurrClassID();
    DeclareField(klass, variable, inClassBody ? modifiers : modifiers | ModifierBit(modSTATIC));
    return klass;
}

std::int32_t TVUVEdevadParser::Parse_VariableDeclaration(bool inClassBody, TVOVModifierList modifiers,
                                                         TVOVIds& groupIds, bool isConst) {
    (void)isConst;  // a const is a variable like any other
    if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
    const std::int32_t variable = CurrToken.ID;
    const std::int32_t klass = PlaceVariable(variable, inClassBody, modifiers);
    const bool isField = klass != 0;
    const auto initAt = [&](std::int32_t id, std::int32_t row) {
        if (isField) Scripter->SetInitPos(klass, id, row);
    };
    const auto halt = [&] {
        if (isField) Gen(OP_HALT, 0, 0, 0);
    };
    DeclarationMode = false;
    Call_SCANNER();

    std::int32_t type = 0;
    bool initializerList = false;
    if (IsCurrText(":")) {
        Call_SCANNER();
        type = Parse_TypeID();
        if (!IsEngineBaseType(type)) {
            Scripter->AddIdToCheck(type, CurrToken.Position);
            std::int32_t start = Code->Card;
            // The recorded position is the last row before the piece. If that row is the
            // OP_EVAL_WITH of the type name, it has to belong to the piece: with it at row 10, the
            // position becomes 9.
            if (start > 0 && Code->Row(start).Op == OP_EVAL_WITH) --start;
            initAt(variable, start);
            Gen(OP_CHECK_CLASS, type, 0, variable);
            Gen(OP_CREATE_OBJECT, type, 0, variable);
            // In 'x: T = (...)' the creation and the initialiser form one piece, so the halt waits
            // until the initialiser's rows are out and no second position is recorded.
            initializerList = IsCurrText("=") && IsNextText("(");
            if (!initializerList) halt();
            // Each earlier name of the group gets an instance of its own.
            for (int i = 0; i < groupIds.Count(); ++i) {
                const std::int32_t earlier = groupIds.GetID(i);
                initAt(earlier, Code->Card);
                // A field's piece runs on its own and cannot count on a type name evaluated in
                // another piece, so it evaluates the name again. Locals share the first
                // evaluation.
                const std::int32_t resolved = isField ? GenEvalWith(type) : type;
                Gen(OP_CHECK_CLASS, resolved, 0, earlier);
                Gen(OP_CREATE_OBJECT, resolved, 0, earlier);
                halt();
            }
        }
        SetTypeID(variable, type);
        for (int i = 0; i < groupIds.Count(); ++i) SetTypeID(groupIds.GetID(i), type);
    }
    // Added only after the loops above, which would otherwise create a second object for this
    // variable.
    groupIds.Add(variable);

    if (IsCurrText("[")) {
        initAt(variable, Code->Card);
        Call_SCANNER();
        std::int32_t mask = 0;
        const int count = Parse_ArgumentList(0, mask, false, false);
        // The row number is kept because the element type comes after "]" and is filled in later.
        // For 'a[3, 4] of Integer' the count and the rank are 2.
        const std::int32_t row = Gen(OP_CREATE_ARRAY, variable, count, 0);
        halt();
        Match("]");
        Call_SCANNER();
        if (IsWord("of")) {
            Call_SCANNER();
            Code->Row(row).Res = Parse_TypeID();
            SymbolTable->SetRank(variable, count);
        }
    } else if (IsCurrText("=")) {
        Gen(OP_NOP, 0, 0, 0);
        if (!initializerList) initAt(variable, Code->Card);
        Call_SCANNER();
        Gen(OP_SKIP, 0, 0, 0);
        if (IsCurrText("(")) {
            Parse_ObjectInitializer(variable);
            halt();
        } else {
            const std::int32_t value = Parse_Expression();
            Gen(OP_ASSIGN, variable, value, variable);
            // A constant is also stored in the field's symbol during translation, besides the
            // assignment row.
            if (isField && GetKind(value) == KindCONST) SetVariant(variable, GetVariant(value));
            halt();
        }
        TempObjects.Clear();
    } else if (IsEngineBaseType(type) && type != 0) {
        // The whole group starts with the type's value: 'var i, j: Integer' holds two zeros.
        for (int i = 0; i < groupIds.Count(); ++i) GenDefaultValue(groupIds.GetID(i), type, isField);
    }
    return variable;
}

// A type whose default is an empty variant gets no initialising rows.
void TVUVEdevadParser::GenDefaultValue(std::int32_t variable, std::int32_t type, bool isField) {
    // The single and currency types start at 0.0 as reals do here.
    const Variant value = type == typeSINGLE || type == typeCURRENCY ? Variant(0.0) : DefaultValueOfType(type);
    if (value.VType == varEmpty) return;
    GenInitialValue(variable, NewConst(value), isField);
}
