// Objects: creating instances, references to their members and positional fields, and the rows
// that free objects and host instances.
#include "framework/core/Format.h"
#include "framework/core/Interface.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/Code.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/FieldList.h"
#include "script/engine/ObjectReferenceBinding.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

namespace {

// Pops the with-stack entry pushed for an object's creation, however the creation ends.
class TWithScope {
public:
    TWithScope(TVOVStack& stack, std::int32_t id) : FStack(stack) { FStack.Push(TVOVStackItem(id)); }
    ~TWithScope() {
        if (FStack.Count() > 0) FStack.Pop();
    }
    TWithScope(const TWithScope&) = delete;
    TWithScope& operator=(const TWithScope&) = delete;

private:
    TVOVStack& FStack;
};

// The live class object the symbol's value holds, if any. A symbol of its own cell is read in
// place: every object made reads its class's.
const TZOVOrovuzObject* ClassObjectIn(TVOVSymbolTable& symbols, std::int32_t id) {
    if (id > 0) {
        const std::int32_t kind = symbols.GetKind(id);
        if (kind != KindREF && !IsHostBound(kind)) {
            const Variant* cell = GetTerminal(symbols.Rec(id).Addr);
            return cell ? LiveScriptObject(*cell) : nullptr;
        }
    }
    Variant v;
    symbols.GetValue(id, v);
    return LiveScriptObject(v);
}

bool HasKind(const TZOVOrovuzObject* object, TVOVClassKind kind) {
    return object && object->ClassRec && object->ClassRec->ClassKind == kind;
}

// A live object (of a class that is no enumeration) bound to a reference with a cell of its own
// in place, as SetRef would leave it, less its forgetting of the access boxes.
bool BindsLiveObject(TVOVSymbolTable& symbols, std::int32_t id, const Variant& value, std::int32_t access) {
    const TZOVOrovuzObject* object = LiveScriptObject(value);
    return object && !HasKind(object, TVOVClassKind::ckEnum) && BindObjectInPlace(symbols, id, value, access);
}

}  // namespace

void TVOVCode::FillObjectHandlers() {
    const std::pair<const std::int32_t*, THandler> handlers[] = {
        {&OP_GET_FIELD, &TVOVCode::OperGetField},
        {&OP_CREATE_ARRAY, &TVOVCode::OperCreateArray},
        {&OP_GET_ITEM, &TVOVCode::OperGetItem},
        {&OP_GET_ITEM_EX, &TVOVCode::OperGetItemEx},
        {&OP_PUT_ITEM, &TVOVCode::OperPutItem},
        {&OP_PUT_ITEM_EX, &TVOVCode::OperPutItemEx},
        {&OP_GET_STRING_ELEMENT, &TVOVCode::OperGetStringElement},
        {&OP_PUT_STRING_ELEMENT, &TVOVCode::OperPutStringElement},
        {&OP_CREATE_OBJECT, &TVOVCode::OperCreateObject},
        {&OP_CREATE_RESULT, &TVOVCode::OperCreateObject},
        {&OP_DESTROY_HOST, &TVOVCode::OperDestroyHost},
        {&OP_DESTROY_OBJECT, &TVOVCode::OperDestroyObject},
        {&OP_DESTROY_LOCAL_VAR, &TVOVCode::OperDestroyLocalVar},
        {&OP_DESTROY_INTF, &TVOVCode::OperDestroyIntf},
        {&OP_RELEASE, &TVOVCode::OperRelease},
        {&OP_CREATE_REF, &TVOVCode::OperCreateRef},
        {&OP_PUT_PROPERTY, &TVOVCode::OperPutProperty},
        {&OP_TYPE_CAST, &TVOVCode::OperTypeCast},
    };
    for (const auto& [op, handler] : handlers) FHandlers[static_cast<std::size_t>(-*op)] = handler;
}

void TVOVCode::OperGetField() {
    const TVOVCodeRec row = CurrentRow();
    Variant v;
    FSymbolTable.GetValue(row.Arg1, v);
    const TZOVOrovuzObject& object = ScriptObjectOf(v);
    if (row.Arg2 >= 0 && row.Arg2 < object.PropertyList.Count()) {
        FSymbolTable.SetNameIndex(row.Res, object.PropertyList.GetNameID(row.Arg2));
        FSymbolTable.SetReference(row.Res, v, 0);
    }
    ++N;
}

// The class record to instantiate for a CREATE OBJECT row; null when the row names a base type
// (the row has become a NOP). A host class found by name is written into the row.
TVOVClassRec* TVOVCode::ClassToCreate() {
    TVOVCodeRec& row = CurrentRow();
    std::int32_t c = row.Arg1;
    if (c > 0 && FSymbolTable.GetKind(c) == KindSUB) c = FSymbolTable.GetLevel(c);
    if (const TZOVOrovuzObject* object = ClassObjectIn(FSymbolTable, c)) return object->ClassRec;
    TVOVClassRec* record = ClassEngine().ClassList().FindClassByName(FSymbolTable.GetName(c));
    if (!record) {
        if (row.Arg1 >= 0 && row.Arg1 <= kBaseTypeCount) {
            row.Op = OP_NOP;
            RowsRewritten();
            return nullptr;
        }
        throw TZOVOrovuzFailure(Format("Class \"%s\" not found", {FSymbolTable.GetName(c)}));
    }
    if (const TVOVClassDefinition* def = record->GetClassDef()) {
        row.Arg1 = -def->Index;
        RowsRewritten();
    }
    return record;
}

void TVOVCode::OperCreateObject() {
    TVOVClassRec* record = ClassToCreate();
    if (!record) return;  // the row runs again as a NOP
    const std::int32_t res = CurrentRow().Res;
    // A class of the root namespace is never out of reach: its member record is not looked up.
    const TVOVClassRec* owner = record->OwnerRec;
    if (owner && (owner->ClassID != FSymbolTable.RootNamespaceID() || owner->Ancestor)) {
        const TVOVMemberRec* member = owner->FindMember(record->NameIndex, maAny, Upcase);
        if (member) member->CheckAccess();
    }
    TZOVOrovuzObject* object;
    {
        TWithScope scope(WithStack, record->ClassID);
        if (record->AncestorName != "Function") {
            // The name only matters to the host fields registered under it.
            const bool named = res > 0 && !ClassEngine().FieldList().Empty();
            object = record->CreateScriptObject(named ? FSymbolTable.GetName(res) : std::string());
        } else {
            if (!FunctionClass) throw TZOVOrovuzFailure("Class \"Function\" not found");
            object = FunctionClass(record);
        }
    }
    object->RunStage = 1;
    const bool created = CurrentRow().Op == OP_CREATE_OBJECT;
    StoreCopy(res, ScriptObjectToVariant(object));
    ++N;
    if (created && res > 0) CallFreshConstructor(res);
}

// A script class's object made as the CREATE OBJECT row makes it: its class on the with stack
// while it is made, and counted as made by the run.
Variant TVOVCode::MakeObjectOf(TVOVClassRec& record) {
    TZOVOrovuzObject* object;
    {
        TWithScope scope(WithStack, record.ClassID);
        object = record.CreateScriptObject(std::string());
    }
    object->RunStage = 1;
    return ScriptObjectToVariant(object);
}

bool TVOVCode::MakesQuietly(const TCompiledRoutine& routine, std::int32_t index) {
    const TCompiledRoutine::TMaking& making = routine.Makings[static_cast<std::size_t>(index)];
    const TVOVCodeRec& create = Row(making.Row);
    if (create.Op != OP_CREATE_OBJECT || !ClassEngine().FieldList().Empty()) return false;
    const TZOVOrovuzObject* classObject = ClassObjectIn(FSymbolTable, create.Arg1);
    if (!classObject || classObject->ClassRec != making.Class || !making.Class->MakesPlannedObjectQuietly()) return false;
    for (const std::int32_t k : making.FreshBinds) {
        const TCompiledRoutine::TBind& bind = routine.Binds[static_cast<std::size_t>(k)];
        // The reference row binds: it remembers no field read.
        if (Row(bind.Row).Arg1Cache != 0) return false;
        if (bind.PutRow == 0) {
            if (!RemembersAbsentConstructor(bind.Row + 1, making.Row, bind.Access, *making.Class)) return false;
            continue;
        }
        const TVOVCodeRec& put = Row(bind.PutRow);
        const auto* member = reinterpret_cast<const TVOVMemberRec*>(put.ResCache);
        if (put.Op != OP_PUT_PROPERTY || put.Arg1Cache != reinterpret_cast<std::intptr_t>(making.Class) ||
            making.Class->PlannedSlotPlace(bind.NameIndex, member) != put.Arg2Cache)
            return false;
    }
    return true;
}

void TVOVCode::OperDestroyHost() {
    Variant v;
    FSymbolTable.GetValue(CurrentRow().Arg1, v);
    TZOVOrovuzObject* object = LiveScriptObject(v);
    // A script array belongs to its wrapper: it goes with the wrapper, never alone.
    if (object && !HasKind(object, TVOVClassKind::ckArray)) {
        if (TObject* instance = object->LiveInstance()) {
            if (HostCaller) HostCaller->CheckMayFree(instance);
            object->SetInstance(nullptr);
            delete instance;
        }
    }
    ++N;
}

// The cell a destroying row clears: a member reference's property, else the symbol's value
// (with `followAliases`, the cell its aliases lead to).
Variant* TVOVCode::CellToClear(std::int32_t id, bool followAliases) {
    if (FSymbolTable.GetKind(id) == KindREF) {
        Variant held;
        FSymbolTable.GetVariant(id, held);
        return ScriptObjectOf(held).GetAddress(FSymbolTable.GetNameIndex(id), 0);
    }
    Variant* cell = FSymbolTable.GetAddr(id);
    if (cell == &Undefined) return nullptr;
    return followAliases ? GetTerminal(cell) : cell;
}

void TVOVCode::OperDestroyObject() {
    const std::int32_t id = CurrentRow().Arg1;
    Variant v;
    FSymbolTable.GetValue(id, v);
    if (CurrentRow().Arg2 != 0 && IsObject(v) && ArrayArgumentLivesOn(CurrentRow())) {
        ++N;
        return;
    }
    if (Variant* cell = CellToClear(id, true)) cell->Clear();
    if (IsObject(v)) ClassEngine().ObjectList().RemoveObject(v);
    ++N;
}

void TVOVCode::OperRelease() {
    const std::int32_t id = CurrentRow().Arg1;
    if (Variant* cell = CellToClear(id, false)) {
        if (IsObject(*cell)) ClassEngine().ObjectList().RemoveObject(*cell);
        cell->Clear();
    }
    ++N;
}

// Structures and interface objects of a routine end with it; other objects may be held elsewhere.
void TVOVCode::OperDestroyLocalVar() {
    Variant v;
    FSymbolTable.GetValue(CurrentRow().Arg1, v);
    const TZOVOrovuzObject* object = LiveScriptObject(v);
    if (HasKind(object, TVOVClassKind::ckStructure) || HasKind(object, TVOVClassKind::ckInterface))
        ClassEngine().ObjectList().RemoveObject(v);
    ++N;
}

void TVOVCode::OperDestroyIntf() {
    Variant v;
    FSymbolTable.GetValue(CurrentRow().Arg1, v);
    TZOVOrovuzObject* object = LiveScriptObject(v);
    if (HasKind(object, TVOVClassKind::ckInterface)) {
        if (object->IntfVar) {
            auto** variable = static_cast<IInterface**>(object->IntfVar);
            if (*variable) (*variable)->Release();
            *variable = nullptr;
        } else {
            object->SetIntf(nullptr);
            ClassEngine().ObjectList().RemoveObject(v);
        }
    }
    ++N;
}

void TVOVCode::OperCreateRef() {
    if (CurrentRow().Arg1Cache != 0 && ReadRememberedField()) return;
    // A variable holding an object is read in its cell: SetRef copies what it keeps.
    if (Optimization) {
        const TVOVCodeRec& row = CurrentRow();
        const TVOVSymbolRec* holder = row.Arg1 > 0 ? &FSymbolTable.Rec(row.Arg1) : nullptr;
        const Variant* held = holder && holder->Kind == KindVAR ? GetTerminal(holder->Addr) : nullptr;
        if (held && held->VType == varScriptObject) {
            if (BindsLiveObject(FSymbolTable, row.Res, *held, row.Arg2 & 0xFF))
                FAccessBoxes.Forget();
            else
                SetRef(row.Res, *held, row.Arg2 & 0xFF);
            ++N;
            return;
        }
    }
    const TVOVCodeRec row = CurrentRow();
    Variant v;
    FSymbolTable.GetValue(row.Arg1, v);
    SetRef(row.Res, v, row.Arg2 & 0xFF);
    ++N;
}
