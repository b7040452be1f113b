// Type expressions and type sections of the vuvEdevad translator, and enumerations.
#include <string>

#include "framework/core/Format.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

// Turns type expressions and type sections into symbol ids that stand for types. Each declaration
// first settles which id it defines, a fresh one or one left by a forward class, and then the
// tokens after "=" choose the class, enumeration, array or alias path. Record and array types
// written in place get a new id marked as a type. DeclarationMode is raised just around the
// scanner calls that read a new name.
std::int32_t TVUVEdevadParser::Parse_TypeID() {
    if (IsWord("record")) {
        const std::int32_t record = NewVar();
        SetKind(record, KindTYPE);
        Parse_ClassStmt(0, ckStructure, record);
        return record;
    }
    if (IsWord("array")) {
        const std::int32_t array = NewVar();
        // An array type written in place has no name of its own, so it is named after its id: id
        // 57 becomes "__57".
        SetName(array, "__" + std::to_string(array));
        SetKind(array, KindTYPE);
        Parse_ArrayStmt(array);
        return array;
    }
    if (IsWord("set")) {
        // The element type is not recorded.
        Call_SCANNER();
        if (IsWord("of")) {
            // The element type is taken as a single token: the first call moves onto it, the
            // second past it.
            Call_SCANNER();
            Call_SCANNER();
        }
        return typeSET;
    }
    const std::string name = CurrToken.Text;
    const std::int32_t type = Parse_Designator();
    // Ids from 0 up to VOVTypes.Count() are the engine's own types, and each needs its bit in
    // SupportedVovTypes. Other ids skip this test.
    if (type >= 0 && type < VOVTypes.Count() && (SupportedVovTypes & TypeBit(type)) == 0)
        throw TZOVOrovuzFailure(Format("type %s not found", {name}));
    return type;
}

// Starts with the current token just before the first name, which is why the name is peeked at
// with NextToken, and ends on the ";" of the last declaration.
void TVUVEdevadParser::Parse_TypeStmt() {
    for (;;) {
        TVOVToken next;
        NextToken(next);
        const int forward = ForwardIndex(next.Text, CurrLevel());
        std::int32_t type = 0;
        if (forward >= 0 && GetKind(ForwardIds[static_cast<std::size_t>(forward)]) == KindTYPE) {
            // 'T = class;' came first: this is its definition.
            type = ForwardIds[static_cast<std::size_t>(forward)];
            ForwardIds.erase(ForwardIds.begin() + forward);
            // Both lists share one index, so an entry has to leave both at once.
            ForwardRows.erase(ForwardRows.begin() + forward);
            // The id is already known, so the name is only stepped over: one call reaches it, the
            // next reaches "=".
            Call_SCANNER();
            Call_SCANNER();
        } else {
            DeclarationMode = true;
            Call_SCANNER();
            DeclarationMode = false;
            type = Parse_Ident();
        }
        SetKind(type, KindTYPE);
        Match("=");
        Call_SCANNER();
        if (IsWord("class") && IsNextText(";")) {
            Call_SCANNER();
            AddForward(type);
        } else if (IsWord("class") || IsWord("record")) {
            Parse_ClassStmt(0, IsWord("class") ? ckClass : ckStructure, type);
        } else if (IsCurrText("(")) {
            Parse_EnumStmt(type);
        } else if (IsWord("array")) {
            Parse_ArrayStmt(type);
        } else {
            // An alias: the engine reads the name as the type it stands for.
            Scripter->AddIdAssociation(type, Parse_TypeID());
        }
        Match(";");
        // In 'A = Integer; B = String;' the second token after the first ";" is "=", so the
        // section goes on.
        if (Next2Text() != "=") return;
    }
}

// With an id of -1 the name is read here; otherwise the caller has read it already. The jump to
// the end label keeps the main code out of the rows generated for member values.
std::int32_t TVUVEdevadParser::Parse_EnumStmt(std::int32_t id) {
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t end = NewLabel();
    Gen(OP_GO, end, 0, 0);
    std::int32_t enumeration = id;
    if (id == -1) {
        DeclarationMode = true;
        Call_SCANNER();
        DeclarationMode = false;
        enumeration = Parse_Ident();
    }
    SetKind(enumeration, KindTYPE);
    // The enumeration's class record keeps its names as written.
    LevelStack.PushClass(enumeration, 0, ModifierBit(modSTATIC), ckEnum, false);
    Match("(");
    std::int32_t counter = 0;
    for (;;) {
        DeclarationMode = true;
        Call_SCANNER();
        // Lowered again before the value is parsed, so that names inside it are not taken as new
        // declarations.
        DeclarationMode = false;
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        const std::int32_t member = CurrToken.ID;
        Scripter->AddField(enumeration, member, ModifierBit(modSTATIC));
        SetTypeID(member, enumeration);
        Call_SCANNER();
        Parse_EnumMemberValue(enumeration, member, counter, [this] { return Parse_Expression(); });
        if (!IsCurrText(",")) break;
    }
    Match(")");
    LevelStack.Pop();
    SetLabelHere(end);
    Call_SCANNER();
    // The members are known by their bare names for the rest of the module.
    UsingStack.Push(TVOVStackItem(enumeration));
    EnumIds.Add(enumeration);
    return enumeration;
}
