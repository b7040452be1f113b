// Modifier lists and Dim: locals, fields, globals, their types, bounds, initialisers and defaults.
#include "framework/core/Format.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

namespace {

// Built-in types have the ids from 0 to Count() - 1, so any id outside that range is taken for a
// class or structure.
bool IsClassType(std::int32_t type) { return type < 0 || type >= VOVTypes.Count(); }


}  // namespace

// Collects modifiers in any order, and a repeated one changes nothing since the bits are joined
// with OR. It stops with the first other token current. Override sets the same bit as Virtual.
TVOVModifierList TZODOvavoParser::Parse_ModifierList() {
    TVOVModifierList modifiers = 0;
    for (;;) {
        if (IsWord("default")) {
            modifiers |= ModifierBit(modDEFAULT);
        } else if (IsWord("public")) {
            modifiers |= ModifierBit(modPUBLIC);
        } else if (IsWord("protected")) {
            modifiers |= ModifierBit(modPROTECTED);
        } else if (IsWord("shared")) {
            modifiers |= ModifierBit(modSTATIC);
        } else if (IsWord("virtual") || IsWord("override")) {
            modifiers |= ModifierBit(modVIRTUAL);
        } else if (IsWord("private")) {
            modifiers |= ModifierBit(modPRIVATE);
            TVOVToken next;
            // Looks ahead without leaving "Private". Before a keyword, as in "Private Sub", the
            // loop goes on; before a name the token is turned into Dim, and the Dim branch of
            // Parse_KeywordStatement then steps over it to the name.
            NextToken(next);
            if (next.TokenClass != tcKeyword) {
                // "Private x As T" declares x as Dim does.
                CurrToken.Text = "Dim";
                return modifiers;
            }
        } else {
            return modifiers;
        }
        Call_SCANNER();
    }
}

// Expects the first variable's name as the current token, already scanned in declaration mode.
// Each comma turns that mode on again before the next name is read, and it is off when the
// statement is done.
void TZODOvavoParser::Parse_DimStmt(bool inClassBody, TVOVModifierList modifiers) {
    // Initialisers of namespace members are static initialisation code, which the main code
    // jumps over; the program's own top level runs them where they stand.
    const bool fenced = !inClassBody && CurrSubID() == 0 && !RunsWhereItStands();
    std::int32_t after = 0;
    if (fenced) {
        Gen(OP_SKIP, 0, 0, 0);
        after = NewLabel();
        Gen(OP_GO, after, 0, 0);
    }
    for (;;) {
        Parse_VariableDeclaration(inClassBody, modifiers);
        if (!IsCurrText(",")) break;
        DeclarationMode = true;
        Call_SCANNER();
    }
    DeclarationMode = false;
    if (fenced) SetLabelHere(after);
}

// Declares one variable in three steps: the name is checked and entered as a local or a field,
// then the type or bounds are read, then rows for its starting value are generated. The placement,
// settled in the first step, tells the later ones whether those rows form a static initialisation
// piece.
std::int32_t TZODOvavoParser::Parse_VariableDeclaration(bool inClassBody, TVOVModifierList modifiers) {
    if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
    const std::int32_t variable = CurrToken.ID;
    const std::string name = CurrToken.Text;
    const std::int32_t sub = CurrSubID();
    TInitPlacement placement;
    placement.Class = CurrClassID();
    if (sub != 0 && !inClassBody) {
        const std::int32_t level = GetLevel(variable);
        // The scanner has already entered the new name at this level, so the lookup would find the
        // variable itself. Level -1 hides it for the search, and the real level is restored before
        // the error can be raised.
        SetLevel(variable, -1);
        const std::int32_t earlier = SymbolTable->LookUpID(name, level, true);
        SetLevel(variable, level);
        if (earlier != 0) throw TZOVOrovuzFailure(Format("Redeclared identifier %s", {name}));
        SymbolTable->SetLocal(variable);
        LocalVars.Add(variable);
    } else {
        if (Scripter->FindMember(placement.Class, name, UpCase, false).Found)
            throw TZOVOrovuzFailure(Format("Redeclared identifier %s", {name}));
        // Outside a class body the owner is a namespace, whose variables have no instance to
        // belong to, so they are static.
        if (!inClassBody) modifiers |= ModifierBit(modSTATIC);
        Scripter->AddField(placement.Class, variable, modifiers);
        const bool inPlace = !inClassBody && RunsWhereItStands();
        placement.StaticInit = !inPlace;
        // A global of the program that starts with a constant has it before the program starts
        // too, so that a routine called above the declaration reads it.
        placement.Preset = inPlace && placement.Class == SymbolTable->RootNamespaceID();
    }
    DeclarationMode = true;
    Call_SCANNER();

    std::int32_t type = 0;
    bool objectInit = false;
    const bool bounds = IsCurrText("(") || IsCurrText("[");
    if (bounds) {
        Parse_Bounds(variable, placement);
    } else if (IsWord("As")) {
        DeclarationMode = false;
        Call_SCANNER();
        type = Parse_TypeID();
        if (IsClassType(type)) {
            // "As T = (" begins an object initialiser. The creation piece must then stay open,
            // because the member assignments belong to it.
            objectInit = IsCurrText("=") && IsNextText("(");
            GenCreation(variable, type, placement, objectInit);
        }
        SetTypeID(variable, type);
        SymbolTable->SetRank(variable, IsClassType(type) || type == typeVARIANT ? 0 : -1);
    }
    if (IsCurrText("=")) Parse_InitialValue(variable, placement, objectInit);
    else if (!bounds && type != 0 && !IsClassType(type)) GenDefaultValue(variable, type, placement);
    return variable;
}

// Records the row where a variable's initialisation piece starts; GenInitEnd closes that piece.
// Since row numbers start at 1, the sign is enough to tell the two kinds apart: a piece at row 40
// is recorded as 40 for static initialisation and as -40 for a program global. With neither flag
// set nothing is recorded.
void TZODOvavoParser::MarkInitStart(const TInitPlacement& placement, std::int32_t variable, std::int32_t row) {
    // The program's own globals still mark their pieces (negated, ending in HALT OR NOP): used
    // as a compiled library, its main code never runs and static initialisation runs them.
    if (placement.StaticInit) Scripter->SetInitPos(placement.Class, variable, row);
    else if (placement.Preset) Scripter->SetInitPos(placement.Class, variable, -row);
}

void TZODOvavoParser::GenInitEnd(const TInitPlacement& placement) {
    if (placement.StaticInit) Gen(OP_HALT, 0, 0, 0);
    else if (placement.Preset) Gen(OP_HALT_OR_NOP, 0, 0, 0);
}

void TZODOvavoParser::GenCreation(std::int32_t variable, std::int32_t type, const TInitPlacement& placement,
                                  bool objectInit) {
    Scripter->AddIdToCheck(type, CurrToken.Position);
    // Card + 1 is the row the next Gen will make, so whatever GenEvalWith generates is inside the
    // piece.
    MarkInitStart(placement, variable, Code->Card + 1);
    const std::int32_t klass = GenEvalWith(type);
    // A structure gets its instance here; for a class the check pass turns both rows into NOP.
    Gen(OP_CHECK_CLASS, klass, 0, variable);
    Gen(OP_CREATE_OBJECT, klass, 0, variable);
    if (!objectInit) GenInitEnd(placement);
}

// Reads the bounds and generates the array creation as a complete piece, then reads the optional
// element type, which stands after the bounds in the source. Without "As" the row keeps 0 as its
// element type and no rank is set.
void TZODOvavoParser::Parse_Bounds(std::int32_t variable, const TInitPlacement& placement) {
    const bool round = IsCurrText("(");
    MarkInitStart(placement, variable, Code->Card + 1);
    Gen(VBArrays ? OP_VBARRAYS_ON : OP_VBARRAYS_OFF, 0, 0, 0);
    DeclarationMode = false;
    Call_SCANNER();
    std::int32_t mask = 0;
    const int count = Parse_ArgumentList(0, mask, false, false);
    const std::int32_t row = Gen(OP_CREATE_ARRAY, variable, count, 0);
    GenInitEnd(placement);
    Skip(round ? ")" : "]");
    if (!IsWord("As")) return;
    Call_SCANNER();
    const std::int32_t element = Parse_TypeID();
    // The creation row was generated before the type was known, so the type is filled in
    // afterwards.
    Code->Row(row).Res = element;
    int rank = 0;
    if (IsCurrText("[")) rank = Parse_Rank();
    else if (!IsClassType(element) && element != typeVARIANT) rank = -1;
    SymbolTable->SetRank(variable, rank);
    // Round bounds need a matching rank after the type: two bounds pass with rank 2 and fail with
    // none. Square bounds may leave the rank out, since 0 and -1 both pass, but a rank that is
    // given must equal the count.
    if (round ? rank != count : rank > 0 && rank != count) throw TZOVOrovuzFailure("Rank mismatch");
}

void TZODOvavoParser::Parse_InitialValue(std::int32_t variable, const TInitPlacement& placement, bool objectInit) {
    Gen(OP_NOP, 0, 0, 0);
    // Unlike in GenCreation, the start is Card itself, the NOP just generated. With an object
    // initialiser the start was already marked there.
    if (!objectInit) MarkInitStart(placement, variable, Code->Card);
    DeclarationMode = false;
    Call_SCANNER();
    Gen(OP_SKIP, 0, 0, 0);
    if (objectInit) {
        Parse_ObjectInitializer(variable);
        GenInitEnd(placement);
    } else {
        const bool literal = IsConstant();
        const std::int32_t value = Parse_Expression();
        // Undefined is assigned like any other value, but the variable's old contents are released
        // first. It does not count as a constant below.
        if (value == UndefinedID()) Gen(OP_DESTROY_INTF, variable, 0, 0);
        Gen(OP_ASSIGN, variable, value, variable);
        const bool constant = GetKind(value) == KindCONST && value != UndefinedID();
        if (placement.Preset && constant) {
            // The assignment stands in the program's order; the preset runs before it starts.
            GenStaticInitialValue(variable, value);
        } else {
            // A static variable that starts with a literal also gets the value in the symbol table
            // during translation. The literal test looks at the first token and the kind test at
            // the finished expression, so "5 + x" passes the first but not the second.
            if (placement.StaticInit && literal && constant) SetVariant(variable, GetVariant(value));
            GenInitEnd(placement);
        }
    }
    TempObjects.Clear();
}

// Gives a variable of a built-in type its default when the source has no initialiser. A type whose
// default is empty gets no rows. For a program global the value is set twice: where the
// declaration stands and before the program starts.
void TZODOvavoParser::GenDefaultValue(std::int32_t variable, std::int32_t type, const TInitPlacement& placement) {
    const Variant value = DefaultValueOfType(type);
    if (value.VType == varEmpty) return;
    const std::int32_t constant = NewConst(value);
    GenInitialValue(variable, constant, placement.StaticInit);
    if (placement.Preset) GenStaticInitialValue(variable, constant);
}
