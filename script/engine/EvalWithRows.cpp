// The run-time resolution of a name the compiler left open: a member of an object or class of an
// open with block, else of a namespace in use, else an undeclared name.
#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/ReferenceBinding.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

// An EVAL WITH row that resolved its name against an object remembers the class and the member
// found (Arg1Cache, ResCache), as a method's rows meet objects of its own class again and again.
// A private member is looked up every time: who may reach it depends on the routines running.
TVOVMemberRec* RememberedMember(const TVOVCodeRec& row, const TVOVClassRec* record) {
    return row.Arg1Cache == reinterpret_cast<std::intptr_t>(record) ? reinterpret_cast<TVOVMemberRec*>(row.ResCache) : nullptr;
}

void RememberMember(TVOVCodeRec& row, const TVOVClassRec* record, TVOVMemberRec* member) {
    if (HasModifier(member->Modifiers, modPRIVATE)) return;
    row.Arg1Cache = reinterpret_cast<std::intptr_t>(record);
    row.ResCache = reinterpret_cast<std::intptr_t>(member);
}

// The member an EVAL WITH row met last time on the object the with entry `entry` holds, when the
// walk would find it there again: the entry is a variable holding a live object (a method's this,
// given in `held`), the row remembers the member for that object's class, and it is an instance
// member. Null when the row must walk.
const TVOVMemberRec* RememberedWithMember(TVOVSymbolTable& table, std::int32_t entry, const TVOVCodeRec& row,
                                          const Variant*& held) {
    if (entry <= 0 || row.Arg1Cache == 0) return nullptr;
    const TVOVSymbolRec& rec = table.Rec(entry);
    if (rec.Kind != KindVAR) return nullptr;
    const Variant* cell = GetTerminal(rec.Addr);
    if (!cell) return nullptr;
    held = cell;
    const TZOVOrovuzObject* object = LiveScriptObject(*cell);
    const TVOVClassRec* record = object ? object->ClassRec : nullptr;
    if (!record || record->IsCaseInsensitive() || record->ClassKind == ckEnum) return nullptr;
    const TVOVMemberRec* member = RememberedMember(row, record);
    return member && !member->IsStatic() ? member : nullptr;
}

// Whether an EVAL WITH row binds its name as the row `bound` did, given the same with entry: the
// same name, with the same member remembered for the same class.
bool BindsAsBefore(const TVOVCodeRec& row, const TVOVCodeRec& bound) {
    return row.Op == OP_EVAL_WITH && row.Res == bound.Res && row.Arg1 == bound.Arg1 && row.Arg2 == bound.Arg2 &&
           row.Arg1Cache == bound.Arg1Cache && row.ResCache == bound.ResCache;
}

}  // namespace

// The value of a with entry as an object (a primitive boxed), null when there is none.
TZOVOrovuzObject* TVOVCode::WithObject(std::int32_t id, Variant& value) {
    FSymbolTable.GetValue(id, value);
    if (!IsObject(value)) {
        Variant boxed;
        ToObject(value, FValues, boxed);
        value = boxed;
    }
    return LiveScriptObject(value);
}

TVOVMemberRec* TVOVCode::WithMember(const TVOVClassRec* record, std::int32_t res) {
    if (!record) return nullptr;
    TVOVMemberRec* member = record->FindMember(FSymbolTable.GetNameIndex(res), maAny, Upcase || record->IsCaseInsensitive());
    if (member) member->CheckAccess();
    return member;
}

// A parameterless routine named without an argument list is called at once.
bool TVOVCode::IsGetterCall(const TVOVMemberRec& member) const {
    const std::int32_t id = member.ID;
    if (id <= 0) return false;
    const TVOVSymbolRec& routine = FSymbolTable.Rec(id);
    if (routine.Kind != KindSUB || routine.Count != 0) return false;
    const std::int32_t next = N + 1 <= Card ? Row(N + 1).Op : OP_HALT;
    return next != OP_CALL && next != OP_ASSIGN_ADDRESS;
}

void TVOVCode::CallGetter(const TVOVMemberRec& member, const Variant& self, std::int32_t res) {
    Variant receiver = self;
    FSymbolTable.SaveState();
    Variant result;
    try {
        FSymbolTable.GetValue(EvalGetFunction(member.ID, 0, &receiver), result);
    } catch (...) {
        FSymbolTable.RestoreState();
        throw;
    }
    FSymbolTable.RestoreState();
    // A reference's cell does not own its object: it is emptied, not released.
    if (FSymbolTable.GetKind(res) == KindREF) Variant::RawCopy(*FSymbolTable.GetAddr(res), Variant());
    StoreCopy(res, result);
}

void TVOVCode::OperEvalWith() {
    const std::int32_t res = CurrentRow().Res;
    if (Optimization && !Upcase && WithStack.Count() >= 1) {
        const auto entry = static_cast<std::int32_t>(WithStack.GetItem(WithStack.Count()));
        const Variant* held = nullptr;
        const TVOVMemberRec* member = RememberedWithMember(FSymbolTable, entry, CurrentRow(), held);
        if (member && !IsGetterCall(*member)) {
            // The walk would bind the name to the object; one bound to it already stays as it is.
            if (RefersTo(FSymbolTable, res, *held, maAny))
                FAccessBoxes.Forget();  // what binding the reference again does
            else
                SetRef(res, *held, maAny);
            ++N;
            PassRepeatedUse();
            return;
        }
    }
    for (int i = WithStack.Count(); i >= 1; --i)
        if (ResolveInWith(static_cast<std::int32_t>(WithStack.GetItem(i)), res)) {
            ++N;
            return;
        }
    for (int i = NamespaceStack.Count(); i >= 1; --i) {
        const std::int32_t before = N;
        if (!ResolveInNamespace(static_cast<std::int32_t>(NamespaceStack.GetItem(i)), res)) continue;
        if (N == before && CurrentRow().Op == OP_CREATE_REF) return;  // runs at once as its new form
        ++N;
        return;
    }
    if (OnUndeclaredIdentifier && OnUndeclaredIdentifier(res)) {
        ++N;
        return;
    }
    if (DeclareOn) throw TZOVOrovuzFailure(Format("Undeclared identifier %s", {FSymbolTable.GetName(res)}));
    ++N;
}

// Each use of a name in an expression has its own EVAL WITH row (`v = v + d` binds v twice). With
// only NOP rows between, nothing can have changed the binding the row before made (a field, never
// a getter, which runs at each use): the repeated row is passed in the same turn, unless every row
// raises its own update event.
void TVOVCode::PassRepeatedUse() {
    if (RunningUpdateActive) return;
    const std::int32_t bound = N - 1;
    std::int32_t next = N;
    while (next <= Card && Row(next).Op == OP_NOP) ++next;
    if (next > Card || !BindsAsBefore(Row(next), Row(bound))) return;
    N = next + 1;
}

// A host class named in a scope stands for its class wrapper, through which scripts call its
// constructors and class methods (TStrings.Create); the name keeps the one wrapper it got.
bool TVOVCode::BindHostClassName(const TVOVMemberRec& member, std::int32_t res) {
    const TVOVClassRec* nested = member.Kind == KindTYPE ? ClassEngine().ClassList().FindClass(member.ID) : nullptr;
    const TVOVClassDefinition* def = nested ? nested->ClassDef : nullptr;
    if (!def || !def->HostClass) return false;
    Variant held;
    FSymbolTable.GetVariant(res, held);
    const TZOVOrovuzObject* bound = LiveScriptObject(held);
    if (bound && bound->HostClass == def->HostClass && !bound->Instance()) return true;
    FSymbolTable.SetKind(res, KindVAR);
    FSymbolTable.PutVariant(res, ScriptObjectToVariant(ClassEngine().WrapClass(def->HostClass)));
    return true;
}

bool TVOVCode::ResolveInWith(std::int32_t entry, std::int32_t res) {
    std::int32_t kind = FSymbolTable.GetKind(entry);
    const bool plainVariable = kind == KindVAR && entry > 0;
    Variant value;
    TZOVOrovuzObject* object = nullptr;
    if (kind == KindREF) {
        object = WithObject(entry, value);
        if (object && object->IsClassObject) {
            entry = object->ClassRec->ClassID;
            kind = FSymbolTable.GetKind(entry);
        } else {
            kind = KindVAR;  // the object itself stands in the scope
        }
    }
    if (kind == KindTYPE) {
        const TVOVClassRec* record = ClassEngine().ClassList().FindClass(entry);
        WithObject(entry, value);
        TVOVMemberRec* member = WithMember(record, res);
        if (!member) return false;
        if (BindHostClassName(*member, res)) return true;
        if (member->ID == res) {
            if (member->IsStatic()) {
                CurrentRow().Op = OP_NOP;
                RowsRewritten();
            }
            else if (FSymbolTable.GetKind(res) == KindVAR) SetRef(res, value, maAny);
        } else if (IsGetterCall(*member)) {
            CallGetter(*member, value, res);
        } else {
            SetRef(res, value, maAny);
        }
        return true;
    }
    // A variable holding an object (a method's this) is read in its cell: what SetRef and
    // CallGetter keep they copy before anything can move the cell.
    const Variant* held = &value;
    if (!object) {
        const Variant* cell = plainVariable ? GetTerminal(FSymbolTable.Rec(entry).Addr) : nullptr;
        if (cell && IsObject(*cell)) {
            held = cell;
            object = LiveScriptObject(*cell);
        } else {
            object = WithObject(entry, value);
        }
    }
    if (!object) return false;
    const TVOVClassRec* record = object->ClassRec;
    const bool remember = Optimization && record && !Upcase && !record->IsCaseInsensitive();
    TVOVMemberRec* member = remember ? RememberedMember(CurrentRow(), record) : nullptr;
    if (!member) {
        member = WithMember(record, res);
        if (remember && member) {
            RememberMember(CurrentRow(), record, member);
            RowsRewritten();
        }
    }
    if (member) {
        if (member->IsStatic()) {
            if (member->ID != res)
                if (TZOVOrovuzObject* statics = object->ClassRec->LiveClassObject())
                    SetRef(res, ScriptObjectToVariant(statics), maAny);
        } else if (IsGetterCall(*member)) {
            CallGetter(*member, *held, res);
        } else {
            SetRef(res, *held, maAny);
        }
        return true;
    }
    if (object->IsImported() && object->HasPublishedProperty(FSymbolTable.GetName(res))) {
        SetRef(res, *held, maAny);
        return true;
    }
    return false;
}

bool TVOVCode::ResolveInNamespace(std::int32_t entry, std::int32_t res) {
    std::int32_t kind = FSymbolTable.GetKind(entry);
    if (kind == KindREF) {
        Variant value;
        const TZOVOrovuzObject* object = WithObject(entry, value);
        if (!object || !object->ClassRec) return false;
        entry = object->ClassRec->ClassID;
        kind = FSymbolTable.GetKind(entry);
    }
    if (kind != KindTYPE) return false;
    TVOVMemberRec* member = WithMember(ClassEngine().ClassList().FindClass(entry), res);
    if (!member) return false;
    if (member->ID == res) return true;
    Variant space;
    FSymbolTable.GetValue(entry, space);
    if (IsGetterCall(*member)) {
        CallGetter(*member, space, res);
        return true;
    }
    const std::int32_t id = member->ID;
    if (!member->IsStatic()) {
        if (id > 0 && FSymbolTable.GetKind(id) == KindTYPE) SetRef(res, space, maAny);
        return true;
    }
    const std::int32_t memberKind = id > 0 ? FSymbolTable.GetKind(id) : KindNONE;
    if (memberKind == KindSUB || memberKind == KindHOBJECT) {
        ReplaceID(res, id);  // every use of the name, this row included, is bound from now on
        CurrentRow().Op = CurrentRow().SavedOp = OP_NOP;
        RowsRewritten();
        return true;
    }
    // The row becomes a reference for good, also in a stored program.
    TVOVCodeRec& row = CurrentRow();
    row.Op = row.SavedOp = OP_CREATE_REF;
    row.Arg1 = entry;
    row.Arg2 = 0;
    row.ResCache = row.Arg1Cache = row.Arg2Cache = 0;  // what the row remembered as a name look-up
    RowsRewritten();
    return true;
}
