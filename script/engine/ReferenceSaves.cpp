// A routine's member references across its own re-entry.
//
// A member reference (`t.left`) is a symbol of the borrowed level with one cell for every
// activation of its routine: the reference row binds it to the object, the read row leaves the
// member's value in it. A recursive call between the binding or read and its use runs the same rows
// on other objects, so a call entering a routine that is already running keeps the cells and kinds
// of that routine's references, and its return puts them back. A method's bare field names are
// symbols of its class, bound by its EVAL WITH rows to the object it runs on: any routine binding
// them, entered while another running one has them bound, puts them back likewise.
#include <algorithm>
#include <cstring>
#include <new>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"

// The references the rows of the routine entered at `entry` bind, up to its return row (the rows
// as emitted); found once for the rows of that routine. Kept by routine id: a recursive routine
// asks at every call.
const TVOVCode::TRoutineReferences& TVOVCode::RoutineReferences(std::int32_t sub, std::int32_t entry) {
    const auto at = static_cast<std::size_t>(sub);
    if (at >= FRoutineReferences.size()) FRoutineReferences.resize(at + 1);
    TRoutineReferences& known = FRoutineReferences[at];
    if (known.Entry == entry) return known;
    known.Entry = entry;
    FLastReferenceEntry = std::max(FLastReferenceEntry, entry);
    known.IDs.clear();
    known.FieldIDs.clear();
    for (std::int32_t n = entry; n > 0 && n <= Card && Row(n).SavedOp != OP_RET; ++n) {
        const TVOVCodeRec& row = Row(n);
        if (row.SavedOp != OP_CREATE_REF && row.SavedOp != OP_EVAL_WITH) continue;
        if (row.Res <= 0 || row.Res > FSymbolTable.Card()) continue;
        const std::int32_t level = FSymbolTable.GetLevel(row.Res);
        std::vector<std::int32_t>* found = nullptr;
        if (level == kBorrowedLevel) found = &known.IDs;
        else if (row.SavedOp == OP_EVAL_WITH && level > 0 && FSymbolTable.GetKind(level) == KindTYPE) found = &known.FieldIDs;
        if (found && std::find(found->begin(), found->end(), row.Res) == found->end()) found->push_back(row.Res);
    }
    return known;
}

// Keeps the references of `sub` when it is running already, and the field names it binds that a
// routine running elsewhere has bound: a method's bare field name is one symbol for every object of
// its class, so a call between binding it and writing through it (`next = new Node(v)`, whose
// constructor binds `next` to the new node) would leave it bound to another object. How many
// records were kept.
int TVOVCode::SaveReferences(std::int32_t sub, std::int32_t entry) {
    if (static_cast<std::size_t>(sub) >= FActivations.size()) FActivations.resize(static_cast<std::size_t>(sub) + 1);
    const bool entered = FActivations[static_cast<std::size_t>(sub)]++ > 0;
    const TRoutineReferences& known = RoutineReferences(sub, entry);
    int kept = 0;
    if (entered)
        for (const std::int32_t id : known.IDs) kept += KeepReference(id, false) ? 1 : 0;
    for (const std::int32_t id : known.FieldIDs) {
        const auto at = static_cast<std::size_t>(id);
        if (at >= FFieldBinders.size()) FFieldBinders.resize(at + 1);
        if (FFieldBinders[at]++ == 0 || !KeepReference(id, true)) {
            TSavedReference& counted = FSavedReferences.emplace_back();
            counted.ID = id;
            counted.Counted = true;
            counted.HasValue = false;
        }
        ++kept;
    }
    return kept;
}

bool TVOVCode::KeepReference(std::int32_t id, bool counted) {
    // Ids found in the rows stay inside the entries, which never shrink.
    const TVOVSymbolRec& rec = FSymbolTable.Entry(id);
    Variant* cell = rec.Addr;
    if (!FSymbolTable.IsInternalAddress(cell)) return false;  // no cell of its own yet, or an element's
    TSavedReference& saved = FSavedReferences.emplace_back();
    saved.ID = id;
    saved.Kind = rec.Kind;
    saved.Access = rec.ByRef;
    saved.Type = rec.Type;
    saved.Cell = cell;
    saved.Counted = counted;
    std::memcpy(saved.Value, static_cast<const void*>(cell), sizeof(Variant));
    // A bound reference's cell never owns the object it is bound to: its bits are all it keeps.
    // A value's copy takes what the value holds (a text's body) once more.
    if (rec.Kind != KindREF && !Variant::OwnsNothing(cell->VType)) new (saved.Value) Variant(*cell);
    return true;
}

// Puts back the last `kept` references a call kept, and counts the routine's activation out.
void TVOVCode::RestoreReferences(std::int32_t sub, int kept) {
    if (static_cast<std::size_t>(sub) < FActivations.size() && FActivations[static_cast<std::size_t>(sub)] > 0)
        --FActivations[static_cast<std::size_t>(sub)];
    for (; kept > 0; --kept) {
        TSavedReference& saved = FSavedReferences.back();
        if (saved.Counted && static_cast<std::size_t>(saved.ID) < FFieldBinders.size() && FFieldBinders[static_cast<std::size_t>(saved.ID)] > 0)
            --FFieldBinders[static_cast<std::size_t>(saved.ID)];
        if (!saved.HasValue) {
            FSavedReferences.pop_back();
            continue;
        }
        TVOVSymbolRec& rec = FSymbolTable.Entry(saved.ID);
        if (rec.Addr == saved.Cell) {
            // What a bound cell holds is not its own; a value's cell lets its value go.
            if (rec.Kind != KindREF) EmptyCell(*rec.Addr);
            rec.Kind = saved.Kind;
            rec.ByRef = saved.Access;
            rec.Type = saved.Type;
            std::memcpy(static_cast<void*>(rec.Addr), saved.Value, sizeof(Variant));
        } else {
            // The reference lent its symbol to an element meanwhile: it stays as the call left it.
            LetGoValue(saved);
        }
        FSavedReferences.pop_back();
    }
}

void TVOVCode::LetGoValue(TSavedReference& saved) {
    if (saved.HasValue && saved.Kind != KindREF) std::launder(reinterpret_cast<Variant*>(saved.Value))->~Variant();
}

// Rows past `card` are gone: so are the references found in them.
// (Asked whenever a run of added rows ends: most often none are.)
void TVOVCode::ForgetRoutineReferencesAfter(std::int32_t card) {
    if (FLastReferenceEntry <= card) return;
    FLastReferenceEntry = 0;
    for (TRoutineReferences& known : FRoutineReferences)
        if (known.Entry > card) {
            known.Entry = 0;
            known.IDs.clear();
        } else {
            FLastReferenceEntry = std::max(FLastReferenceEntry, known.Entry);
        }
}

// A run that ends inside calls leaves their kept references: the bound ones' bits are not theirs.
void TVOVCode::ForgetSavedReferences() {
    for (TSavedReference& saved : FSavedReferences) LetGoValue(saved);
    FSavedReferences.clear();
    FActivations.clear();
    FFieldBinders.clear();
}
