// The resolution of a bare identifier used as a value.
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/Parser.h"

bool TVOVParser::IsParameterName(const std::string& name) const {
    for (const std::int32_t sub : OpenSubIDs())
        for (std::int32_t i = 1; i <= GetCount(sub); ++i)
            if (SameText(GetName(TVOVSymbolTable::GetParamID(sub, i)), name)) return true;
    return false;
}

bool TVOVParser::IsLocalOfCurrentRoutines(std::int32_t id) const {
    if (id == CurrThisID() || id == CurrResultID()) return true;
    if (id < 1 || !SymbolTable->IsLocal(id)) return false;  // host ids are never locals
    for (const std::int32_t sub : OpenSubIDs())
        if (GetLevel(id) == sub) return true;
    return false;
}

// A routine's name written as a value to set or compare ("Left = 8") inside a with block over an
// object: the object's member of that name is meant, when it has one, so the row looks the name up
// in the open with-scopes first when it runs.
bool TVOVParser::IsWithMemberUse(std::int32_t id) const {
    if (GetKind(id) != KindSUB || WithStack.Count() == 0 || !IsCurrText("=")) return false;
    const auto innermost = static_cast<std::int32_t>(WithStack.Top());
    return GetKind(innermost) != KindTYPE && !IsLocalOfCurrentRoutines(id);
}

std::int32_t TVOVParser::GenEvalWith(std::int32_t id) {
    const std::int32_t kind = GetKind(id);
    const bool resolvedNow = !IsWithMemberUse(id) && (GetLevel(id) == 0 || kind == KindCONST || kind == KindSUB ||
                                                     IsParameterName(GetName(id)) || IsLocalOfCurrentRoutines(id));
    if (!resolvedNow) {
        const std::int32_t used = InUsing(GetName(id));
        // A type the script declares itself is meant by its name even where the host has a
        // top-level name alike (a script's own TList class beside the framework's list class).
        const bool ownTypeHidesHostName = used < 0 && id > 0 && kind == KindTYPE;
        if (used == 0 || ownTypeHidesHostName) {
            // Not known here: an open with-scope may have a member of that name when the row runs.
            Gen(OP_EVAL_WITH, 0, 0, id);
            return id;
        }
        if (used < 1) {
            // A host member: looked up by name when the row runs.
            const std::int32_t value = NewVar();
            SetName(value, GetName(id));
            SetLevel(value, -1);
            SymbolTable->Rec(value).Module = -1;
            Gen(OP_EVAL_WITH, 0, 0, value);
            return value;
        }
        if (GetKind(used) == KindSUB && GetCount(used) == 0 && !IsCurrText("(")) {
            const std::int32_t value = NewVar();
            Gen(OP_CALL, used, 0, value);
            return value;
        }
        return id;
    }
    if (kind == KindSUB && GetCount(id) == 0 && !IsCurrText("(") && !IsCurrText(":=")) {
        const std::int32_t value = NewVar();
        Gen(OP_CALL, id, 0, value);
        return value;
    }
    return id;
}
