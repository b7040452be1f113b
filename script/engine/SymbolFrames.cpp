// Routine frames: the chain of a routine's own variables, the cells each call lays for it, and the
// saved states that bracket temporary entries.
#include <algorithm>
#include <new>

#include "framework/core/VariantConvert.h"
#include "script/engine/ArgumentArrays.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/FrameCells.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

namespace {

bool AssignsTo(const TVOVCodeRec& row, std::int32_t id) { return row.Res == id && row.Op != OP_PUSH; }

}  // namespace

void TVOVSymbolTable::LinkVariables(TVOVCode& code, std::int32_t sub, bool chainResult) {
    Variant start;
    GetVariant(sub, start);
    const std::int32_t first = start.VType == varEmpty ? 1 : VarToInteger(start);

    // A by-value parameter is passed by reference to another routine: the callee could write the
    // caller's variable through it, so it keeps a cell of its own.
    auto passedByReference = [&](std::int32_t id, std::int32_t row) {
        const TVOVCodeRec& r = code.Row(row);
        if (r.Op != OP_PUSH || r.Arg1 != id || r.Res <= 0 || r.Res > FCard || Rec(r.Res).Kind != KindSUB) return false;
        const std::int32_t param = GetParamID(r.Res, r.Arg2);
        return r.Arg2 >= 1 && r.Arg2 <= Rec(r.Res).Count && param <= FCard && Rec(param).ByRef == kByReference;
    };
    for (std::int32_t i = 1; i <= GetCount(sub); ++i) {
        const std::int32_t p = GetParamID(sub, i);
        if (p > FCard) break;
        if (Rec(p).ByRef == kByValue) {
            bool kept = false;
            for (std::int32_t row = first; row <= code.Card && !kept; ++row)
                kept = AssignsTo(code.Row(row), p) || passedByReference(p, row);
            if (!kept) Rec(p).ByRef = kNeverAssigned;
        } else if (Rec(p).ByRef == kNeverAssigned) {
            for (std::int32_t row = first; row <= code.Card; ++row) {
                if (!AssignsTo(code.Row(row), p) && !passedByReference(p, row)) continue;
                code.N = row;
                throw TZOVOrovuzFailure("Left side cannot be assigned to");
            }
        }
    }

    std::int32_t last = sub;
    std::int32_t length = 0;
    ForgetFramePlans();
    Rec(sub).Next = 0;
    for (std::int32_t id = chainResult ? GetResultID(sub) : GetParamID(sub, 1); id <= FCard; ++id) {
        TVOVSymbolRec& rec = Rec(id);
        if (rec.Level != sub || rec.Kind != KindVAR || rec.ByRef != kByValue) continue;
        Rec(last).Next = id;
        rec.Next = -1;
        last = id;
        ++length;
    }
    if (length > FMaxLocals) FMaxLocals = length;
    NoteParameterReach(code, *this, sub, first);
}

std::int32_t TVOVSymbolTable::GetSubCount() const {
    std::int32_t count = 0;
    for (std::int32_t id = 1; id <= FCard; ++id)
        if (Rec(id).Kind == KindSUB) ++count;
    return count;
}

// The link-time frame: ordinary cells of the value memory, so it lives as long as the program.
// Linking chains a routine's symbols in ascending order; a stored module whose chain steps back
// (a damaged one) would loop here, taking cells until memory runs out, so it is refused.
void TVOVSymbolTable::AllocateSubroutines() {
    for (std::int32_t sub = 1; sub <= FCard; ++sub) {
        if (Rec(sub).Kind != KindSUB) continue;
        for (std::int32_t previous = sub, id = Rec(sub).Next; id > 0; previous = id, id = Rec(id).Next) {
            if (id <= previous || id > FCard) throw TZOVOrovuzFailure("Corrupt compiled module");
            AllocateVar(id);
        }
    }
}

void TVOVSymbolTable::FrameOverflow() { throw TZOVOrovuzFailure("Stack overflow"); }

// A chain longer than the frame block can never be laid, so its list stops one id past the block:
// the call fails as "Stack overflow" (a damaged chain that loops ends the same way).
const std::ptrdiff_t* TVOVSymbolTable::MakeFramePlan(std::int32_t sub, std::int32_t first) {
    if (FFramePlans.empty()) FFramePlans.push_back(0);
    const auto start = static_cast<std::int32_t>(FFramePlans.size());
    FFramePlans.push_back(0);
    FFramePlans.push_back(first);
    std::int32_t length = 0;
    for (std::int32_t id = first; id > 0 && static_cast<std::size_t>(id) < FEntries.size() && length <= kFrameCells;
         id = FEntries[static_cast<std::size_t>(id)].Next, ++length)
        FFramePlans.push_back(static_cast<std::ptrdiff_t>(id) * static_cast<std::ptrdiff_t>(sizeof(TVOVSymbolRec)));
    FFramePlans[static_cast<std::size_t>(start)] = length;
    const auto at = static_cast<std::size_t>(sub);
    if (at >= FFramePlanAt.size()) FFramePlanAt.resize(at + 1, 0);
    FFramePlanAt[at] = start;
    return FFramePlans.data() + start;
}

void TVOVSymbolTable::ForgetFramePlans() {
    FFramePlanAt.clear();
    FFramePlans.clear();
}

void TVOVSymbolTable::FrameUnderflow() { throw TZOVOrovuzFailure("Stack underflow"); }

Variant* TVOVSymbolTable::TakeCallCell() {
    FFrames.Take();
    if (FFrameTop == TFrameCells::kCount) throw TZOVOrovuzFailure("Stack overflow");
    FFrames.Reach(FFrameTop + 1);
    return &FFrames.Cells()[FFrameTop++];
}

void TVOVSymbolTable::DropCallCells(int count) {
    for (; count > 0; --count) EmptyCell(FFrames.Cells()[--FFrameTop]);
}

bool TVOVSymbolTable::IsLocalVar(std::int32_t sub, std::int32_t id) const {
    for (std::int32_t at = Rec(sub).Next; at > 0; at = Rec(at).Next)
        if (at == id) return Rec(at).Local > 0;
    return false;
}

void TVOVSymbolTable::SaveState() {
    FSavedStates.Push(FMemBoundVar);
    FSavedStates.Push(FCard);
}

void TVOVSymbolTable::RestoreState() {
    const auto card = static_cast<std::int32_t>(FSavedStates.Pop());
    const auto memBound = static_cast<std::int32_t>(FSavedStates.Pop());
    for (std::int32_t id = FCard; id > card && id > 0; --id) {
        TVOVSymbolRec& rec = Rec(id);
        // An entry borrowing an element's or a field's cell owns nothing there, and the array or
        // object may already be gone: its cell is not read.
        const Variant* cell = rec.Addr && !BorrowsACell(*this, rec) ? GetTerminal(rec.Addr) : nullptr;
        if (OnEraseObject && rec.Kind != KindREF && cell && IsObject(*cell)) OnEraseObject(*cell);
        // Only cells given back here are released: an entry may borrow another's cell.
        const bool givenBack = IsInsideMemAddress(rec.Addr) && (rec.Addr - FMemory.data()) * kCellSize >= memBound;
        if (givenBack && rec.Kind != KindREF) rec.Addr->Clear();
        rec = TVOVSymbolRec();
    }
    SetCard(card);
    if (memBound < FMemBoundVar) FMemBoundVar = memBound;
}

void TVOVSymbolTable::DropState() {
    FSavedStates.Pop();
    FSavedStates.Pop();
}

void TVOVSymbolTable::InitGlobalVars() {
    for (std::int32_t id = 1; id <= FCard; ++id) {
        const TVOVSymbolRec& rec = Rec(id);
        if (rec.Kind != KindVAR || rec.Temporary) continue;
        const Variant* cell = rec.Addr ? GetTerminal(rec.Addr) : nullptr;
        if (cell && cell->VType != varEmpty) continue;
        if (rec.Type == typeINTEGER) PutVariant(id, Variant(0));
        else if (rec.Type == typeDOUBLE) PutVariant(id, Variant(0.0));
        else if (rec.Type == typeSTRING) PutVariant(id, Variant(std::string()));
        else if (rec.Type == typeBOOLEAN) PutVariant(id, Variant(false));
    }
}

namespace {

// Frame cells are made a stretch at a time, so a frame reaching new ones seldom stops for it.
constexpr std::size_t kMadeAtOnce = 1024;

}  // namespace

// Cells go in the order they were made, as the elements of an array do: an abandoned frame's
// values are released from the bottom of the block up.
TFrameCells::~TFrameCells() {
    if (!FCells) return;
    for (std::size_t i = 0; i < FMade; ++i) FCells[i].~Variant();
    ::operator delete(static_cast<void*>(FCells));
}

void TFrameCells::Take() {
    if (FCells) return;
    FSaves = std::make_unique_for_overwrite<Variant*[]>(kCount);
    FCells = static_cast<Variant*>(::operator new(kCount * sizeof(Variant)));
}

void TFrameCells::MakeUpTo(std::size_t end) {
    const std::size_t made = std::min(kCount, (end + kMadeAtOnce - 1) / kMadeAtOnce * kMadeAtOnce);
    for (std::size_t i = FMade; i < made; ++i) new (&FCells[i]) Variant();
    FMade = made;
}
