/*
 * Keeps the symbol entries, the cells that hold their values, and the indexes that find them by
 * name or constant value. New symbols go in at the end through AppVariant, which takes a cell at
 * FMemBoundVar, a byte offset that moves up 16 at a time. The setters for name, level and kind
 * feed the indexes; LookUp and FindConst walk an index chain and test each candidate against its
 * entry. Growing the value memory replaces the whole block, so a cell pointer must not be kept
 * across a call that can take a cell. Negative ids are passed on to the host definitions with the
 * sign turned.
 */
#include "script/engine/SymbolTable.h"

#include <algorithm>
#include <cmath>

#include "framework/core/VariantConvert.h"
#include "framework/core/VariantOps.h"
#include "script/engine/BufferGrowth.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/HostDefinitions.h"
#include "script/engine/NameList.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypeTables.h"

namespace {

// Entries without a cell of their own share this one object. The cast only makes it fit Addr:
// PutVariant and ClearVariant compare against it first, because a write would show up in every
// entry that shares it.
Variant* SharedUndefined() { return const_cast<Variant*>(&Undefined); }

}  // namespace

TVOVSymbolTable::TVOVSymbolTable(TVOVNameList& names, TVOVHostDefinitions* definitions)
    : FNames(names), FDefinitions(definitions), FMemory(kInitialMemory / kCellSize), FEntries(46) {
    BuildReservedEntries();
}

TVOVSymbolTable::~TVOVSymbolTable() { EraseTail(0); }

void TVOVSymbolTable::BuildReservedEntries() {
    // FCard starts at -1, so the first entry gets id 0 and each type's id equals its number: type
    // 5 is entry 5. Nothing may be appended before this loop. Entry 0 stays out of the name index,
    // and SetKind ignores it.
    for (int type = 0; type < VOVTypes.Count(); ++type) {
        const std::int32_t id = AppVariant(Undefined, false);
        SetName(id, VOVTypes.GetName(type));
        SetKind(id, KindTYPE);
    }
    const char* const accessNames[] = {"_maAny_", "_maMyBase_", "_maMyClass_"};
    for (int access = 0; access < 3; ++access) SetName(AppVariantConst(Variant(access), true), accessNames[access]);
    // These two keep KindVAR from AppVariant, so LookUp can find them by name; it passes over
    // KindCONST entries.
    FTrueID = AppVariant(Variant(true), true);
    SetName(FTrueID, "true");
    FFalseID = AppVariant(Variant(false), true);
    SetName(FFalseID, "false");
    FUndefinedID = AppVariant(Undefined, true);
    FRootNamespaceID = AppVariant(Undefined, true);
    SetName(FRootNamespaceID, "NonameNamespace");
    SetKind(FRootNamespaceID, KindTYPE);
    // ResetCompileStage cuts the table and the value memory back to these two marks, so every
    // reserved entry has to exist by now.
    FCreateCard = FCard;
    FCreateMemory = FMemBoundVar;
}

// Shrinking takes the dropped ids out of the indexes but leaves their records as they are;
// EraseTail resets those first. The entry vector only grows, and in steps: with 46 entries, card
// 37 needs 47 and resizes to 101.
void TVOVSymbolTable::SetCard(std::int32_t n) {
    if (n < FCard) {
        Unindex(n + 1);
        ForgetFramePlans();
    }
    FCard = n;
    if (static_cast<std::int32_t>(FEntries.size()) < FCard + 10) FEntries.resize(static_cast<std::size_t>(FCard + 64));
}

void TVOVSymbolTable::Reserve(std::int32_t count) {
    if (count <= 0) return;
    ReserveRoom(FEntries, static_cast<std::size_t>(FCard) + static_cast<std::size_t>(count) + 64);
    FNameIndex.Reserve(count);
    FConstIndex.Reserve(count);
    // Their value cells too: each growth of the value memory moves every cell and makes the code
    // walk all its rows, which in a big module reach far beyond the processor's caches. Running
    // code keeps its cells where they are.
    const std::int64_t wanted = std::int64_t{FMemBoundVar} + std::int64_t{count} * kCellSize + kMemoryReserve;
    // With 1600 bytes in use, 1000 more symbols want 1600 + 16000 + 256 = 17856 bytes. Growing by
    // at least half keeps a run of small reservations from moving the cells each time. The sum is
    // 64-bit so that a large count cannot wrap.
    if (!Running && wanted > MemorySize() && wanted <= INT32_MAX)
        ReallocateMem(std::max(static_cast<std::int32_t>(wanted), MemorySize() + MemorySize() / 2));
}

// Only cells in the used part of the value memory are emptied, and not those of negative-level
// entries. The test depends on FMemBoundVar, so a caller that gives memory back must lower the
// bound after this call, as ResetCompileStage does.
void TVOVSymbolTable::EraseTail(std::int32_t k) {
    for (std::int32_t id = FCard; id > k && id > 0; --id) {
        TVOVSymbolRec& rec = Rec(id);
        if (rec.Level >= 0 && rec.Addr && IsInsideMemAddress(rec.Addr)) rec.Addr->Clear();
        rec = TVOVSymbolRec();
    }
    SetCard(k);
}

void TVOVSymbolTable::Unindex(std::int32_t from) {
    FNameIndex.RemoveFrom(from);
    FConstIndex.RemoveFrom(from);
}

// Add first takes the id off its old key, so calling this after a change of name or level moves
// the entry. An entry without a valid name index leaves the name index.
void TVOVSymbolTable::IndexName(std::int32_t id) {
    const TVOVSymbolRec& rec = Rec(id);
    if (rec.NameIndex > 0 && rec.NameIndex < FNames.Count()) FNameIndex.Add(id, rec.Level, FNames.Get(rec.NameIndex));
    else FNameIndex.Remove(id);
}

Variant* TVOVSymbolTable::HostAddr(std::int32_t id) {
    if (id == 0 || !FDefinitions) return SharedUndefined();
    return FDefinitions->GetAddr(-id);
}

std::int32_t TVOVSymbolTable::HostKind(std::int32_t id) const { return FDefinitions ? FDefinitions->GetKind(-id) : KindNONE; }

// A constant is indexed by the value its cell holds at this moment, so the value must be stored
// before the kind is set. Changing to another kind leaves the index entry behind, and SameConst
// then rejects it by kind.
void TVOVSymbolTable::SetKind(std::int32_t id, std::int32_t kind) {
    if (id < 1) return;
    Rec(id).Kind = kind;
    if (kind != KindCONST) return;
    const Variant* cell = GetTerminal(Rec(id).Addr);
    FConstIndex.Add(id, cell ? *cell : Undefined);
}

void TVOVSymbolTable::SetLevel(std::int32_t id, std::int32_t level) {
    if (id < 1 || Rec(id).Level == level) return;
    Rec(id).Level = level;
    IndexName(id);
}

std::int32_t TVOVSymbolTable::HostCount(std::int32_t id) const { return FDefinitions ? FDefinitions->GetCount(-id) : 0; }

std::int32_t TVOVSymbolTable::GetNameIndex(std::int32_t id) const {
    if (id > 0) return Rec(id).NameIndex;
    return FDefinitions ? FDefinitions->GetNameIndex(-id) : 0;
}

std::int32_t TVOVSymbolTable::HostTypeSub(std::int32_t id) const { return FDefinitions ? FDefinitions->GetTypeSub(-id) : 0; }

void TVOVSymbolTable::SetImported(std::int32_t id, bool imported) {
    if (id >= 1) Rec(id).Imported = imported ? 1 : 0;
}

void TVOVSymbolTable::SetRank(std::int32_t id, std::int32_t rank) {
    if (id >= 1) Rec(id).Rank = static_cast<std::int8_t>(rank);
}

void TVOVSymbolTable::SetName(std::int32_t id, std::string_view name) { SetNameIndex(id, FNames.Add(name)); }

void TVOVSymbolTable::SetNameIndex(std::int32_t id, std::int32_t nameIndex) {
    Rec(id).NameIndex = nameIndex;
    Rec(id).Temporary = nameIndex > 0 && nameIndex < FNames.Count() && FNames.Get(nameIndex).find('$') != std::string::npos;
    IndexName(id);
}

std::string TVOVSymbolTable::GetName(std::int32_t id) const {
    if (id < 0) return FDefinitions ? FDefinitions->GetName(-id) : "";
    if (id > FCard) return "";
    const std::int32_t index = Rec(id).NameIndex;
    return index > 0 && index < FNames.Count() ? FNames.Get(index) : "";
}

// Only the direct owner is put in front: a symbol Run whose level is the id of Job gives
// "Job.Run", even if Job has an owner itself. The root namespace is left out.
std::string TVOVSymbolTable::GetFullName(std::int32_t id) const {
    if (id < 0) return FDefinitions ? FDefinitions->GetFullName(-id) : "";
    const std::int32_t level = GetLevel(id);
    if (level > 0 && level < FCard && level != FRootNamespaceID) return GetName(level) + "." + GetName(id);
    return GetName(id);
}

// For id 0, or a negative id without host definitions, v is left as it was.
void TVOVSymbolTable::GetVariant(std::int32_t id, Variant& v) {
    if (id > 0) {
        const Variant* cell = GetTerminal(Rec(id).Addr);
        CopyCell(v, cell ? *cell : Undefined);  // an entry that never got a value reads as empty
    } else if (id < 0 && FDefinitions) {
        FDefinitions->GetVariant(-id, v);
    }
}

void TVOVSymbolTable::PutVariant(std::int32_t id, const Variant& v) {
    if (id < 0) {
        if (FDefinitions) FDefinitions->PutVariant(-id, v);
        return;
    }
    if (id == 0) return;
    // The shared empty value is never written: the entry gets a cell of its own first.
    if (!Rec(id).Addr || Rec(id).Addr == SharedUndefined()) AllocateVar(id);
    CopyCell(*GetTerminal(Rec(id).Addr), v);
}

void TVOVSymbolTable::GetAlias(std::int32_t id, Variant& v) { CreateAlias(GetAddr(id), v); }

void TVOVSymbolTable::ClearVariant(std::int32_t id) {
    Variant* cell = id > 0 ? Rec(id).Addr : nullptr;
    if (cell && cell != SharedUndefined()) cell->Clear();
}

void TVOVSymbolTable::Erase(std::int32_t id) {
    const std::int32_t kind = GetKind(id);
    if (kind == KindNONE || kind == KindVAR || kind == KindCONST) ClearVariant(id);
}

// The cell's address is taken after CheckMem, which may replace the block. The cell is cleared
// because it can hold an old value once the bound has been moved back.
Variant* TVOVSymbolTable::TakeCell() {
    CheckMem();
    Variant* cell = &FMemory[static_cast<std::size_t>(FMemBoundVar / kCellSize)];
    cell->Clear();
    FMemBoundVar += kCellSize;
    return cell;
}

std::int32_t TVOVSymbolTable::AppVariant(const Variant& v, bool ownCell) {
    // Checked before the card goes up: while code runs a full memory throws here, and no half-made
    // entry is left. TakeCell's own check then finds enough room.
    CheckMem();
    IncCard();
    TVOVSymbolRec& rec = Rec(FCard);
    rec.NameIndex = 0;
    rec.Type = GetVOVType(v);
    rec.Kind = KindVAR;
    rec.Module = -1;
    rec.Position = -1;
    rec.Addr = SharedUndefined();
    if (ownCell) {
        Variant* cell = TakeCell();
        *cell = v;
        Rec(FCard).Addr = cell;
    }
    return FCard;
}

std::int32_t TVOVSymbolTable::AppLabel() {
    const std::int32_t id = AppVariant(Undefined, true);
    SetKind(id, KindLABEL);
    return id;
}

Variant* TVOVSymbolTable::AllocateVar(std::int32_t id) {
    Variant* cell = TakeCell();
    Rec(id).Addr = cell;
    return cell;
}

// The variant types must match before values are compared, so an integer 1 and a double 1.0 stay
// separate constants.
bool TVOVSymbolTable::SameConst(std::int32_t id, const Variant& v) const {
    const TVOVSymbolRec& rec = Rec(id);
    if (rec.Kind != KindCONST || !rec.Addr || rec.Addr->VType != v.VType) return false;
    if (v.VType == varString) return rec.Addr->Text() == v.Text();
    return VarEquals(*rec.Addr, v);
}

// The chain runs in ascending order, so the lowest fitting id wins. A search that starts above 1
// also passes over entries whose type is not positive.
std::int32_t TVOVSymbolTable::FindConst(std::int32_t from, const Variant& v) const {
    for (std::int32_t id = FConstIndex.First(v); id != 0; id = FConstIndex.Next(id))
        if (id >= from && id <= FCard && (from == 1 || Rec(id).Type > 0) && SameConst(id, v)) return id;
    return 0;
}

std::int32_t TVOVSymbolTable::LookupConstID(const Variant& v) const { return FindConst(1, v); }

std::int32_t TVOVSymbolTable::AppVariantConst(const Variant& source, bool fresh) {
    if (!fresh) {
        const std::int32_t found = LookupConstID(source);
        if (found > 0) return found;
    }
    // The copy also keeps the value valid if `source` lies in the value memory and the append
    // moves that memory.
    const Variant v = source.VType == varByte ? Variant(std::int32_t(source.VByte)) : source;
    const std::int32_t id = AppVariant(v, true);
    SetKind(id, KindCONST);
    SetName(id, VarToText(v));
    // A whole double such as 3.0 is typed as INT64 while its cell still holds a double; 2.5 keeps
    // the DOUBLE type.
    if (Rec(id).Type == typeDOUBLE && v.VDouble == std::trunc(v.VDouble)) Rec(id).Type = typeINT64;
    return id;
}

std::int32_t TVOVSymbolTable::CodeStringConst(const std::string& s) {
    // The whole byte string, NUL bytes included: a literal holding one is neither cut nor
    // interned anew each time.
    const Variant text(s);
    const std::int32_t found = FindConst(41, text);
    if (found > 0) return found;
    const std::int32_t id = AppVariant(text, true);
    SetKind(id, KindCONST);
    Rec(id).Type = typeSTRING;
    return id;
}

std::int32_t TVOVSymbolTable::CodeNumberConst(const Variant& v) {
    const std::int32_t found = FindConst(41, v);
    if (found > 0) return found;
    // This searches again from id 1, so it can return an entry the narrower search passed over;
    // that entry is then named by its value's text as well.
    const std::int32_t id = AppVariantConst(v, false);
    SetName(id, VarToText(*Rec(id).Addr));
    return id;
}

// Walks from the highest id down, so the latest declaration wins: with Total at ids 60 and 75 on
// one level, 75 is returned. Without upCase the spelling must match exactly, and the walk goes on
// to older entries until it does.
std::int32_t TVOVSymbolTable::LookUp(std::string_view name, std::int32_t level, bool upCase, bool subOnly) const {
    for (std::int32_t id = FNameIndex.Last(level, name); id != 0; id = FNameIndex.Previous(id)) {
        if (id > FCard) continue;
        const TVOVSymbolRec& rec = Rec(id);
        if (rec.NameIndex == 0 || rec.Level != level) continue;
        const bool kindFits = subOnly ? rec.Kind == KindSUB
                                      : rec.Kind != KindNONE && rec.Kind != KindCONST && rec.Kind != KindREF && rec.Kind != KindPROP;
        if (!kindFits) continue;
        // The index keys names by their upper-cased form: a candidate already matches ignoring case.
        if (upCase || FNames.Get(rec.NameIndex) == name) return id;
    }
    return 0;
}

std::int32_t TVOVSymbolTable::LookUpID(std::string_view name, std::int32_t level, bool upCase) const {
    return LookUp(name, level, upCase, false);
}

std::int32_t TVOVSymbolTable::LookUpSubID(std::string_view name, std::int32_t level, bool upCase) const {
    return LookUp(name, level, upCase, true);
}

// A routine's entries follow it in a fixed order: for routine 50 with two parameters, 51 is the
// result, 52 is this, and 53 and 54 are the parameters.
bool TVOVSymbolTable::IsFormalParamID(std::int32_t id) const {
    if (id <= 0) return false;
    const std::int32_t sub = Rec(id).Level;
    if (sub <= 0 || sub > FCard || Rec(sub).Kind != KindSUB) return false;
    return id > GetThisID(sub) && id <= GetThisID(sub) + Rec(sub).Count;
}

// The size starts at 3200 and goes to 35200, then 67200, then by half to 100800.
void TVOVSymbolTable::CheckMem() {
    // Every growth moves every cell and drops the code's cached cell references, so a fixed step
    // would make a long script's compile quadratic: past the first steps the memory grows by half.
    if (MemorySize() - kMemoryReserve < FMemBoundVar) ReallocateMem(MemorySize() + std::max(kMemoryGrowth, MemorySize() / 2));
}

void TVOVSymbolTable::ReallocateMem(std::int32_t newSize) {
    const std::int32_t size = MemorySize();
    if (newSize == size) return;
    // Shrinking never cuts into used cells and leaves the rest in place, so no address changes and
    // OnMemoryMoved is not called.
    if (newSize < size) {
        const std::int32_t kept = std::max(newSize, FMemBoundVar);
        FMemory.resize(static_cast<std::size_t>((kept + kCellSize - 1) / kCellSize));
        return;
    }
    if (Running) throw TZOVOrovuzFailure("Stack overflow");
    std::vector<Variant> block(static_cast<std::size_t>(newSize / kCellSize));
    // Where each used cell of the old memory went, by its place there (null: not moved).
    std::vector<Variant*> moved(static_cast<std::size_t>(FMemBoundVar / kCellSize), nullptr);
    const auto place = [this](const void* cell) { return static_cast<std::size_t>(static_cast<const Variant*>(cell) - FMemory.data()); };
    std::size_t packed = 0;
    for (std::int32_t id = 1; id <= FCard; ++id) {
        TVOVSymbolRec& rec = Rec(id);
        if (!rec.Addr || !IsInsideMemAddress(rec.Addr)) continue;
        // The first entry that uses a cell moves its value; later entries with the same cell find
        // the new place here and go on sharing it.
        Variant*& target = moved[place(rec.Addr)];
        if (!target) {
            target = &block[packed++];
            *target = std::move(*rec.Addr);
        }
        rec.Addr = target;
    }
    // Aliases between cells of the block follow their targets.
    for (std::size_t i = 0; i < packed; ++i) {
        // FMemory must still be the old block here, since both the range test and `place` measure
        // the alias's old pointer against it.
        Variant& v = block[i];
        if (v.VType != varAlias || !IsInsideMemAddress(v.VPointer)) continue;
        if (Variant* target = moved[place(v.VPointer)]) v.VPointer = target;
    }
    // Packing never needs more cells than were in use, so the bound stays where it was, with any
    // cells it freed lying empty below it.
    FMemBoundVar = std::max(FMemBoundVar, static_cast<std::int32_t>(packed) * kCellSize);
    FMemory = std::move(block);
    if (OnMemoryMoved) OnMemoryMoved();
}

bool TVOVSymbolTable::IsInsideMemAddress(const void* p) const {
    const auto* cell = static_cast<const Variant*>(p);
    return !FMemory.empty() && cell >= FMemory.data() && cell < FMemory.data() + FMemBoundVar / kCellSize;
}

// With 3200 bytes and a bound of 1600, cells 0 to 99 count as inside and 100 to 200 as outside,
// where 200 is one past the end. IsExternalAddress covers what lies beyond both.
bool TVOVSymbolTable::IsOutsideMemAddress(const void* p) const {
    const auto* cell = static_cast<const Variant*>(p);
    return cell >= FMemory.data() + FMemBoundVar / kCellSize && cell <= FMemory.data() + FMemory.size();
}

bool TVOVSymbolTable::IsExternalAddress(const void* p) const {
    const auto* cell = static_cast<const Variant*>(p);
    return cell < FMemory.data() || cell > FMemory.data() + FMemory.size();
}
