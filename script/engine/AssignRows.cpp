// Assignment, addresses, dereferencing, the three conversions and the keep list.
#include "framework/base/Exception.h"
#include "framework/core/Interface.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ObjectAssignment.h"
#include "script/engine/Operations.h"
#include "script/engine/ReferenceBinding.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"

namespace {

// The object a member reference refers to; "Incompatible types" when it holds none.
TZOVOrovuzObject* ReferredObject(TVOVSymbolTable& table, std::int32_t id) {
    Variant held;
    table.GetVariant(id, held);
    TZOVOrovuzObject* object = IsObject(held) ? VariantToScriptObject(held) : nullptr;
    if (!object) throw TZOVOrovuzFailure("Incompatible types");
    return object;
}

bool IsInterfaceObject(const TZOVOrovuzObject& object) {
    return object.ClassRec && object.ClassRec->ClassKind == TVOVClassKind::ckInterface;
}

// An interface object assigned over another hands its interface (its host interface variable's,
// else its own) to the host interface variable the other stands for, or to the other itself.
void HandOverInterface(TZOVOrovuzObject& target, const TZOVOrovuzObject& source) {
    IInterface* intf = source.IntfVar ? *static_cast<IInterface**>(source.IntfVar) : source.Intf();
    if (!target.IntfVar) {
        target.SetIntf(intf);
        return;
    }
    IInterface*& variable = *static_cast<IInterface**>(target.IntfVar);
    if (intf) intf->AddRef();
    if (variable) variable->Release();
    variable = intf;
}

// An object assigned in place, counted as the general way counts it: one the run made as
// CountPlainObjectAssignment counts it; a routine's function object (the compile stage's, which
// nothing counts) leaves its own count alone, and a run's object it is put over counts up.
bool CountInPlaceAssignment(const Variant& source, const Variant& target) {
    if (CountPlainObjectAssignment(source, target)) return true;
    const TZOVOrovuzObject* object = LiveScriptObject(source);
    if (!object || object->RunStage > 0 || !LiveRoutineDelegate(source)) return false;
    if (TZOVOrovuzObject* replaced = LiveScriptObject(target); replaced && replaced->RunStage > 0) ++replaced->RunStage;
    return true;
}

}  // namespace

bool CountPlainObjectAssignment(const Variant& source, const Variant& target) {
    TZOVOrovuzObject* object = LiveScriptObject(source);
    return object && CountPlainObjectAssignment(*object, LiveScriptObject(target));
}

bool CountPlainObjectAssignment(TZOVOrovuzObject& object, TZOVOrovuzObject* replaced) {
    // A structure (copied, never counted) is told by its class's kind alone.
    const bool structure = object.ClassRec && object.ClassRec->ClassKind == TVOVClassKind::ckStructure;
    if (IsInterfaceObject(object) || !object.Engine() || structure) return false;
    // Only objects the run made: the others' counts are the general way's to keep.
    if (object.RunStage <= 0 || (replaced && replaced->RunStage <= 0)) return false;
    // An object put over another keeps both for the run.
    if (replaced) {
        ++replaced->RunStage;
        ++object.RunStage;
    }
    return true;
}

// An object (no structure, which is copied, nor interface, which is handed over) or a text put
// from a plain variable or constant into a plain variable with a cell of its own, as the row's
// general way leaves it: one copy from cell to cell, the text shared. Anything else, a destroyed
// object too (the general way raises its error), goes the general way.
bool TVOVCode::AssignInPlace() {
    const TVOVCodeRec& row = CurrentRow();
    if (row.Res <= 0 || FSymbolTable.Rec(row.Res).Kind != KindVAR) return false;
    const Variant* source = PlainCell(FSymbolTable, row.Arg2);
    if (!source || (source->VType != varScriptObject && source->VType != varString)) return false;
    Variant* target = PlainCell(FSymbolTable, row.Res);
    if (!target || (source->VType == varScriptObject && !CountInPlaceAssignment(*source, *target))) return false;
    CopyCell(*target, *source);
    InvokeOnChangedVariable();
    ++N;
    return true;
}

// The write through a member reference reaches the property's script write accessor (if any)
// once, through the object's own property write.
void TVOVCode::OperAssign() {
    if (Optimization && AssignInPlace()) return;
    SetFOP(FOP_ASSIGN, false);
    const std::int32_t res = CurrentRow().Res;
    Variant read, v;
    FSymbolTable.GetValue(CurrentRow().Arg2, read);
    if (N > 1 && Row(N - 1).Op == OP_CREATE_REF) LendReadBox();
    DuplicateObject(read, v);
    if (FSymbolTable.GetKind(res) != KindREF && IsObject(v)) {
        Variant current;
        FSymbolTable.GetValue(res, current);
        TZOVOrovuzObject* target = LiveScriptObject(current);
        TZOVOrovuzObject* source = LiveScriptObject(v);
        if (target && source && IsInterfaceObject(*source)) {
            if (IsInterfaceObject(*target)) HandOverInterface(*target, *source);
        } else if (target && source) {
            // Only an object the run made counts up: one of the compile stage or the host (a
            // routine's function object, a registered object's wrapper, one kept by DoNotDestroy)
            // at 0 would otherwise go with the run's objects, and the next run find it destroyed.
            if (target->RunStage > 0) ++target->RunStage;
            if (source->RunStage > 0) ++source->RunStage;
        }
    }
    FSymbolTable.PutValue(res, v);
    InvokeOnChangedVariable();
    ++N;
}

void TVOVCode::OperAssignResult() {
    const TVOVCodeRec& row = CurrentRow();
    Variant* cell = FSymbolTable.GetKind(row.Arg2) == KindREF
                        ? ReferredObject(FSymbolTable, row.Arg2)->GetAddress(FSymbolTable.GetNameIndex(row.Arg2), 0)
                        : FSymbolTable.GetAddr(row.Arg2);
    if (cell && IsAlias(*cell))
        OperAssignAddress();
    else
        OperAssign();
}

void TVOVCode::OperAssignAddress() {
    const TVOVCodeRec& row = CurrentRow();
    const std::int32_t source = row.Arg2;
    const std::int32_t res = row.Res;
    Variant v;
    if (FSymbolTable.GetKind(source) == KindREF) {
        TZOVOrovuzObject* object = ReferredObject(FSymbolTable, source);
        const std::int32_t nameIndex = FSymbolTable.GetNameIndex(source);
        const auto access = static_cast<TVOVMemberAccess>(FSymbolTable.GetMemberAccess(res));
        const TVOVMemberRec* member = object->ClassRec ? object->ClassRec->FindMember(nameIndex, access, Upcase) : nullptr;
        if (!member) throw TZOVOrovuzFailure("Function not found");
        if (member->Kind == KindVAR) {
            FSymbolTable.ClearVariant(res);
            CreateAlias(object->GetAddress(nameIndex, 0), v);
        } else {
            FSymbolTable.GetVariant(member->ID, v);
        }
        AddressValue = ScriptObjectToVariant(object);
    } else {
        const auto routine = static_cast<std::int32_t>(SubStack.Top());
        if (routine != 0)
            FSymbolTable.GetVariant(TVOVSymbolTable::GetThisID(routine), AddressValue);
        else
            AddressValue = Variant();
        if (source > 0 && FSymbolTable.GetKind(source) == KindVAR) {
            FSymbolTable.ClearVariant(res);
            if (FSymbolTable.GetAddr(source) == &Undefined) FSymbolTable.AllocateVar(source);
            FSymbolTable.GetAlias(source, v);
        } else {
            FSymbolTable.GetVariant(source, v);
        }
    }
    FSymbolTable.PutVariant(res, v);
    ++N;
}

// Rows rewritten to the result's cell address would go on reading and writing the variable the
// pointer pointed at before: a pass that points the result at another cell turns them back, and
// they meet the new cell when they next run. A pointer that keeps its target keeps the rows fast.
void TVOVCode::PointAtTerminal(std::int32_t res, Variant* cell) {
    Variant* before = FSymbolTable.GetAddr(res);
    if (before == cell) return;
    FSymbolTable.SetAddr(res, cell);
    if (before != &Undefined) DropRowCaches();
}

// The front ends emit the row without a member, so the result shares the source's terminal cell.
void TVOVCode::OperGetTerminal() {
    const TVOVCodeRec& row = CurrentRow();
    if (row.Arg2 != 0 && FSymbolTable.GetKind(row.Arg2) == KindREF) {
        TZOVOrovuzObject* object = ReferredObject(FSymbolTable, row.Arg1);
        const std::int32_t nameIndex = FSymbolTable.GetNameIndex(row.Arg2);
        const TVOVMemberRec* member = object->ClassRec ? object->ClassRec->FindMember(nameIndex, maAny, Upcase) : nullptr;
        if (!member || member->Kind != KindVAR)
            throw TZOVOrovuzFailure("Operator not applicable to this operand type");
        PointAtTerminal(row.Res, GetTerminal(object->GetAddress(nameIndex, 0)));
    } else {
        PointAtTerminal(row.Res, GetTerminal(FSymbolTable.GetAddr(row.Arg1)));
    }
    FSymbolTable.SetLevel(row.Res, 0);
    ++N;
}

void TVOVCode::Convert(void (*conversion)(const Variant&, Variant&)) {
    Variant v, result;
    FSymbolTable.GetValue(CurrentRow().Arg1, v);
    conversion(v, result);
    FSymbolTable.PutValue(CurrentRow().Res, result);
    InvokeOnChangedVariable();
    ++N;
}

// An integer converts to itself: a plain variable takes it in place, without the conversion's
// temporaries. Every other operand goes the whole way. Typed integer operands of the bitwise and
// shift operators each pass such a row, so the common case stays a few moves. At the top level a
// symbol's cell stays where it is (a move of the value memory drops the row's cache words), so a
// row that found two cells of their own keeps them and later runs skip the look-ups.
void TVOVCode::OperToInteger() {
    TVOVCodeRec& row = CurrentRow();
    if (row.ResCache != 0) {
        const auto* source = reinterpret_cast<const Variant*>(row.Arg1Cache);
        auto* target = reinterpret_cast<Variant*>(row.ResCache);
        if (source->VType == varInteger && target->VType != varAlias) return IntegerInPlace(*source, *target);
    }
    const Variant* source = PlainCell(FSymbolTable, row.Arg1);
    Variant* target = source && source->VType == varInteger ? PlainCell(FSymbolTable, row.Res) : nullptr;
    if (!target) return Convert(ToInt32);
    // An element's cell borrowed by the operand changes with the element read before each pass.
    const bool ownCells = source == FSymbolTable.Rec(row.Arg1).Addr && target == FSymbolTable.Rec(row.Res).Addr &&
                          !BorrowsACell(FSymbolTable, row.Arg1) && !BorrowsACell(FSymbolTable, row.Res);
    if (Optimization && ownCells && SubStack.Count() <= 1) {
        row.Arg1Cache = reinterpret_cast<std::intptr_t>(source);
        row.ResCache = reinterpret_cast<std::intptr_t>(target);
        RowsRewritten();
    }
    IntegerInPlace(*source, *target);
}

void TVOVCode::IntegerInPlace(const Variant& source, Variant& target) {
    PutIntegerCell(target, source.VInteger);
    if (OnChangedVariable) InvokeOnChangedVariable();
    ++N;
}

void TVOVCode::OperToBoolean() { Convert(ToBoolean); }
void TVOVCode::OperToString() {
    Convert([](const Variant& v, Variant& result) { result = Variant(ToString(v)); });
}

void TVOVCode::OperDoNotDestroy() {
    KeepList.Add(CurrentRow().Arg1);
    ++N;
}

void TVOVCode::SetRef(std::int32_t id, const Variant& value, std::int32_t access) {
    // A reference bound again to the object it holds stays as it is: a method's field names and a
    // loop's member calls meet the same object row after row.
    if (Optimization && RefersTo(FSymbolTable, id, value, access)) {
        const TZOVOrovuzObject* held = LiveScriptObject(value);
        if (held && !(held->ClassRec && held->ClassRec->ClassKind == ckEnum)) {
            FAccessBoxes.Forget();
            return;
        }
    }
    BindRef(id, value, access);
}

// An object is bound from where it is when the reference has a cell of its own already (a first
// cell may move the value memory it is read from) and that is not where it is (the binding
// empties the cell first).
void TVOVCode::BindRef(std::int32_t id, const Variant& value, std::int32_t access) {
    const Variant* own = FSymbolTable.Rec(id).Addr;
    const TZOVOrovuzObject* held;
    if (IsObject(value) && own && own != &Undefined && own != &value) {
        FAccessBoxes.Forget();
        held = FSymbolTable.SetReference(id, value, access);
    } else {
        Variant object = value;
        if (IsObject(value))
            FAccessBoxes.Forget();
        else
            FAccessBoxes.Box(id, value, FValues, object);
        held = FSymbolTable.SetReference(id, object, access);
    }
    if (held && held->ClassRec && held->ClassRec->ClassKind == ckEnum) FSymbolTable.SetType(id, held->ClassRec->ClassID);
}

void TVOVCode::FillAssignHandlers() {
    const std::pair<const std::int32_t*, THandler> handlers[] = {
        {&OP_GO, &TVOVCode::OperGo},
        {&OP_GO_FALSE, &TVOVCode::OperGoFalse},
        {&OP_GO_TRUE, &TVOVCode::OperGoTrue},
        {&OP_GO_FALSE_EX, &TVOVCode::OperGoFalseEx},
        {&OP_GO_TRUE_EX, &TVOVCode::OperGoTrueEx},
        {&OP_ASSIGN, &TVOVCode::OperAssign},
        {&OP_ASSIGN_RESULT, &TVOVCode::OperAssignResult},
        {&OP_ASSIGN_ADDRESS, &TVOVCode::OperAssignAddress},
        {&OP_GET_TERMINAL, &TVOVCode::OperGetTerminal},
        {&OP_TO_INTEGER, &TVOVCode::OperToInteger},
        {&OP_TO_STRING, &TVOVCode::OperToString},
        {&OP_TO_BOOLEAN, &TVOVCode::OperToBoolean},
        {&OP_DO_NOT_DESTROY, &TVOVCode::OperDoNotDestroy},
    };
    for (const auto& [op, handler] : handlers) FHandlers[static_cast<std::size_t>(-*op)] = handler;
}
