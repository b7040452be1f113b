// Values of symbols by their kind: member references and host-bound symbols do not keep their
// value in their own cell.
#include "framework/core/VariantConvert.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/HostDefinitions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"

namespace {



// The object a member reference refers to; "Incompatible types" when it holds none.
TZOVOrovuzObject* ReferredObject(TVOVSymbolTable& table, std::int32_t id) {
    // The entry's own cell is read in place (an entry that never got a value reads as empty); a
    // host entry's value is read into a copy.
    Variant host;
    const Variant* cell = &host;
    if (id > 0) {
        cell = GetTerminal(table.GetAddr(id));
        if (!cell) cell = &Undefined;
    } else {
        table.GetVariant(id, host);
    }
    const Variant& held = *cell;
    // A member of a variable holding null (`o = null; o.x = 1`) has no object to go to: the same
    // error as a member of a value that is not an object.
    TZOVOrovuzObject* object = IsObject(held) ? VariantToScriptObject(held) : nullptr;
    if (!object) throw TZOVOrovuzFailure("Incompatible types");
    return object;
}

// The host definition number a host-bound entry's cell holds (a host id names it itself).
std::int32_t BoundDefinition(TVOVSymbolTable& table, std::int32_t id) {
    if (id < 0) return -id;
    Variant n;
    table.GetVariant(id, n);
    return n.VType == varEmpty ? 0 : VarToInteger(n);
}

}  // namespace

// The list a host-bound number names, with the number made the definition's index there.
TVOVHostDefinitions* TVOVSymbolTable::ListOf(std::int32_t& n) const {
    if (n > 0) return FDefinitions;
    if (n == 0) return nullptr;  // index 0 is never named
    n = -n;
    return LocalDefinitions;
}

void TVOVSymbolTable::GetValue(std::int32_t id, Variant& v) {
    const std::int32_t kind = GetKind(id);
    if (kind == KindREF) {
        TZOVOrovuzObject& object = *ReferredObject(*this, id);
        if (const Variant* field = MemberSlot(id, object)) v = *field;
        else object.GetProperty(Rec(id).NameIndex, 0, v);
    } else if (IsHostBound(kind) && id > 0) {
        std::int32_t n = BoundDefinition(*this, id);
        if (TVOVHostDefinitions* list = ListOf(n)) list->GetVariant(n, v);
        else v = Undefined;
    } else {
        GetVariant(id, v);
    }
}

void TVOVSymbolTable::PutValue(std::int32_t id, const Variant& v) {
    const std::int32_t kind = GetKind(id);
    if (kind == KindREF) {
        TZOVOrovuzObject& object = *ReferredObject(*this, id);
        if (Variant* field = MemberSlot(id, object)) *field = v;
        else object.PutProperty(Rec(id).NameIndex, v, 0);
        return;
    }
    if (kind == KindHCONST) throw TZOVOrovuzFailure("Cannot write read-only property " + GetName(id));
    if (kind == KindHINTF) return;
    if ((kind == KindHVAR || kind == KindHOBJECT) && id > 0) {
        std::int32_t n = BoundDefinition(*this, id);
        if (TVOVHostDefinitions* list = ListOf(n)) list->PutVariant(n, v);
        return;
    }
    PutVariant(id, v);
}

Variant* TVOVSymbolTable::GetAddressEx(std::int32_t id) {
    if (id > 0 && IsHostBound(GetKind(id))) {
        std::int32_t n = BoundDefinition(*this, id);
        if (TVOVHostDefinitions* list = ListOf(n)) return list->GetAddr(n);
    }
    return GetAddr(id);
}

std::int32_t TVOVSymbolTable::AppReference(const Variant& v, std::int32_t nameIndex, std::int32_t access) {
    const std::int32_t id = AppVariant(v, true);
    SetNameIndex(id, nameIndex);
    SetKind(id, KindREF);
    SetMemberAccess(id, access);
    return id;
}

TZOVOrovuzObject* TVOVSymbolTable::SetReference(std::int32_t id, const Variant& v, std::int32_t access) {
    Variant* cell = Rec(id).Addr;
    if (!cell || cell == &Undefined) cell = AllocateVar(id);
    // A reference's cell never owns its object, but the row that reads the member may have left
    // its result there (a text, say), which must go before the object is put in.
    EmptyCell(*cell);
    TZOVOrovuzObject* object = IsObject(v) ? VariantToScriptObject(v) : nullptr;
    Variant::RawCopy(*cell, ScriptObjectToVariant(object));
    Rec(id).Kind = KindREF;
    SetMemberAccess(id, access);
    return object;
}
