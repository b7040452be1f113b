// "inherited": calls of the ancestor's members from a method, through the instance's base access.
#include "framework/core/Format.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

std::int32_t TVUVEdevadParser::InheritingSelf() const {
    const std::int32_t method = CurrMethodID();
    const std::int32_t self = method != 0 && method == CurrSubID() ? CurrThisID() : 0;
    if (self == 0) throw TZOVOrovuzFailure("Statement is not allowed here");
    return self;
}

void TVUVEdevadParser::Parse_InheritedStmt() {
    const std::int32_t self = InheritingSelf();
    if (!IsNextText(";")) {
        Parse_InheritedMember(true);
        return;
    }
    // 'inherited;' calls the ancestor's method of this name with this method's arguments.
    const std::int32_t method = CurrSubID();
    const std::int32_t count = GetCount(method);
    const std::int32_t reference = NewRef();
    SetName(reference, GetName(method));
    GenRef(self, maMyBase, reference);
    for (std::int32_t i = 0; i < count; ++i) Gen(OP_PUSH, TVOVSymbolTable::GetThisID(method) + 1 + i, 0, 0);
    // An inherited constructor works on this instance.
    const std::int32_t result = StrEql(GetName(method), "Create") ? self : 0;
    RecordCall(Gen(OP_CALL, reference, count, result));
    Call_SCANNER();
}

std::int32_t TVUVEdevadParser::Parse_InheritedMember(bool statement) {
    const std::int32_t self = InheritingSelf();
    FieldNameMode = true;
    Call_SCANNER();
    if (statement) Gen(OP_NOP, 0, 0, 0);
    const std::int32_t member = Parse_Ident();
    GenRef(self, maMyBase, member);
    // A statement keeps no value; an inherited constructor works on this instance.
    std::int32_t result = statement && StrEql(GetName(member), "Create") ? self : 0;
    if (!IsCurrText("(")) {
        if (statement) Match(";");
        RecordCall(Gen(OP_CALL, member, 0, statement ? result : member));
        return member;
    }
    if (!statement) result = NewVar();
    Call_SCANNER();
    const bool empty = IsCurrText(")");
    std::int32_t mask = 0;
    const int count = empty ? 0 : Parse_ArgumentList(member, mask, true, true);
    Match(")");
    const std::int32_t row = Gen(OP_CALL, member, count, result);
    if (empty) RecordCall(row);
    SetVars(mask);
    Call_SCANNER();
    return statement ? member : result;
}
