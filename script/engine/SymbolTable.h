#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Variant.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/FrameCells.h"
#include "script/engine/NameIndexMap.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolIndex.h"
#include "script/engine/TypeTables.h"

class TStream;
class TVOVClassEngine;
class TVOVClassRec;
class TVOVCode;
class TVOVLoadUndo;
class TVOVMemberRec;
class TVOVNameList;
class TVOVHostDefinitions;
class TVOVValueEngine;
class TZOVOrovuzObject;
class TVOVProperty;

// Symbol kinds.
enum : std::int32_t { KindNONE, KindVAR, KindTYPE, KindCONST, KindSUB, KindREF, KindPROP, KindLABEL, KindHVAR, KindHCONST, KindHOBJECT, KindHINTF };

// One entry of the symbol table. Addr is the entry's value cell: a cell of the table's value
// memory, the shared Undefined value, or storage outside (a host variable, an array element,
// another entry's cell).
// How a routine binds a parameter (a symbol's ByRef): a copy of the argument, the argument's own
// cell, or, for a by-value parameter the routine never assigns, the argument's cell as well.
inline constexpr std::int32_t kByValue = 0;
inline constexpr std::int32_t kByReference = 1;
inline constexpr std::int32_t kNeverAssigned = 2;

struct TVOVSymbolRec {
    Variant* Addr = nullptr;
    std::int32_t Position = 0;
    std::int32_t Next = 0;
    std::int32_t Level = 0;
    std::int32_t NameIndex = 0;
    std::int32_t Type = 0;
    std::int32_t Count = 0;
    std::int32_t Local = 0;
    std::int32_t Kind = 0;
    std::int32_t Module = 0;
    std::int32_t CallConv = 0;
    std::int32_t ByRef = 0;
    std::int32_t TypeNameIndex = 0;
    std::int8_t Imported = 0;
    std::int8_t Rank = 0;
    // The name holds "$": a compiler temporary, which raises no changed-variable event.
    std::int8_t Temporary = 0;
    // A parameter's: how far the value given to it can reach (TValueReach, ArgumentArrays.h).
    std::int8_t Reach = 0;
    // A member reference's memo of the field it found last (1-based; 0: none), see TVOVSlotMemo.
    std::int32_t SlotMemo = 0;
};

// A plain field (read and written as its value: no accessor, host member or published property)
// a member reference found by name: the class of the object, the field's member and its place
// in the object's property list (SlotPlace.h). An object of that class whose list has the same
// place for the name has the same field there.
struct TVOVSlotMemo {
    const TVOVClassRec* Record = nullptr;
    const TVOVMemberRec* Member = nullptr;
    std::intptr_t Place = 0;
};

// The numbered store of every symbol an engine compiles and runs, with the value memory that
// holds their values. Ids 0..46 are reserved; a negative id -n names host definition n.
class TVOVSymbolTable {
public:
    static constexpr std::int32_t kCellSize = 16;
    static constexpr std::int32_t kInitialMemory = 3200;
    static constexpr std::int32_t kMemoryReserve = 256;
    static constexpr std::int32_t kMemoryGrowth = 32000;

    TVOVSymbolTable(TVOVNameList& names, TVOVHostDefinitions* definitions = nullptr);
    ~TVOVSymbolTable();
    TVOVSymbolTable(const TVOVSymbolTable&) = delete;
    TVOVSymbolTable& operator=(const TVOVSymbolTable&) = delete;

    std::int32_t Card() const { return FCard; }
    void SetCard(std::int32_t n);
    void IncCard() { SetCard(FCard + 1); }
    void DecCard() { SetCard(FCard - 1); }
    void EraseTail(std::int32_t k);
    // Room for `count` entries beyond Card without moving the entries.
    void Reserve(std::int32_t count);
    static constexpr std::int32_t GetSizeOf() { return kCellSize; }

    // The entry of a positive id (callers pass ids that exist).
    TVOVSymbolRec& Rec(std::int32_t id) { return FEntries.at(static_cast<std::size_t>(id)); }
    const TVOVSymbolRec& Rec(std::int32_t id) const { return FEntries.at(static_cast<std::size_t>(id)); }
    // The same without the bounds check, for the ids that calls and prepared rows take from rows
    // and stacks on every turn: those were checked when the rows were made or loaded, and the
    // entries never shrink (SetCard only grows them), so such an id stays inside.
    TVOVSymbolRec& Entry(std::int32_t id) { return FEntries[static_cast<std::size_t>(id)]; }

    // The readers the run loop uses on every row are inline; a host definition's (a negative id)
    // is read out of line.
    Variant* GetAddr(std::int32_t id) { return id > 0 ? Rec(id).Addr : HostAddr(id); }
    void SetAddr(std::int32_t id, Variant* cell) { Rec(id).Addr = cell; }
    std::int32_t GetKind(std::int32_t id) const { return id > 0 ? Rec(id).Kind : HostKind(id); }
    void SetKind(std::int32_t id, std::int32_t kind);
    std::int32_t GetLevel(std::int32_t id) const { return id > 0 ? Rec(id).Level : id == 0 ? 0 : -1; }
    // Names and levels are indexed for the look-ups: set them through SetName, SetNameIndex and
    // SetLevel, never by writing the entry's fields.
    void SetLevel(std::int32_t id, std::int32_t level);
    std::int32_t GetType(std::int32_t id) const { return id > 0 ? Rec(id).Type : typeVARIANT; }
    void SetType(std::int32_t id, std::int32_t type) { Rec(id).Type = type; }
    std::int32_t GetCount(std::int32_t id) const { return id > 0 ? Rec(id).Count : HostCount(id); }
    void SetCount(std::int32_t id, std::int32_t count) { Rec(id).Count = count; }
    std::int32_t GetNameIndex(std::int32_t id) const;
    std::int32_t GetTypeSub(std::int32_t id) const { return id > 0 ? TypeSubOf(Rec(id)) : HostTypeSub(id); }
    static std::int32_t TypeSubOf(const TVOVSymbolRec& routine) { return routine.ByRef & 0xFF; }
    void SetTypeSub(std::int32_t id, std::int32_t sub) { Rec(id).ByRef = sub & 0x7F; }
    // The same word holds a parameter's passing mode: 0 by value, 1 by reference, 2 by value and
    // never assigned in its routine.
    std::int32_t GetByRef(std::int32_t id) const { return Rec(id).ByRef; }
    void SetByRef(std::int32_t id, std::int32_t mode) { Rec(id).ByRef = mode; }
    std::int32_t GetMemberAccess(std::int32_t id) const { return Rec(id).ByRef & 0xFF; }
    void SetMemberAccess(std::int32_t id, std::int32_t access) { Rec(id).ByRef = access & 0x7F; }
    std::int32_t GetImported(std::int32_t id) const { return id < 1 ? 0 : Rec(id).Imported; }
    void SetImported(std::int32_t id, bool imported);
    std::int32_t GetRank(std::int32_t id) const { return id < 1 ? 0 : Rec(id).Rank; }
    void SetRank(std::int32_t id, std::int32_t rank);
    bool IsLocal(std::int32_t id) const { return Rec(id).Local > 0; }
    void SetLocal(std::int32_t id) { Rec(id).Local = 1; }

    void SetName(std::int32_t id, std::string_view name);
    void SetNameIndex(std::int32_t id, std::int32_t nameIndex);
    std::string GetName(std::int32_t id) const;
    std::string GetFullName(std::int32_t id) const;
    bool IsTemporary(std::int32_t id) const { return id > 0 && id <= FCard && Rec(id).Temporary != 0; }
    TVOVNameList& NameList() const { return FNames; }

    // Values follow aliases to their target cell; id 0 has no value.
    void GetVariant(std::int32_t id, Variant& v);
    void PutVariant(std::int32_t id, const Variant& v);
    void GetAlias(std::int32_t id, Variant& v);
    // Values by the symbol's kind: a member reference reads and writes the named property of its
    // object, a host-bound symbol the host value it stands for; other kinds their own cell.
    void GetValue(std::int32_t id, Variant& v);
    void PutValue(std::int32_t id, const Variant& v);
    // The storage a host-bound symbol stands for; the symbol's own cell for other kinds.
    Variant* GetAddressEx(std::int32_t id);
    // A new member reference to the object in v with the name and member access.
    std::int32_t AppReference(const Variant& v, std::int32_t nameIndex, std::int32_t access);
    // Binds reference `id` to the object in v (none when v holds none); gives that object.
    TZOVOrovuzObject* SetReference(std::int32_t id, const Variant& v, std::int32_t access);
    // The value cell of the plain field the member reference `id` names in `object`, found
    // through the reference's memo, or by name and then remembered; null when the field is no
    // plain one (or memos are off), and the access goes the named way.
    Variant* MemberSlot(std::int32_t id, TZOVOrovuzObject& object);
    // The slot itself, found the same way (its value cell is the terminal one of its value).
    TVOVProperty* MemberProperty(std::int32_t id, TZOVOrovuzObject& object);
    // Memos are made while this is on (the code's fast-form switch; none when null).
    const bool* SlotMemosOn = nullptr;
    // Called with a value holding a script object before the entry that held it is erased by
    // RestoreState (the engine drops the object from its list outside evaluations).
    std::function<void(const Variant& object)> OnEraseObject;
    void ClearVariant(std::int32_t id);
    void Erase(std::int32_t id);

    std::int32_t AppVariant(const Variant& v, bool ownCell);
    std::int32_t AppLabel();
    Variant* AllocateVar(std::int32_t id);
    std::int32_t LookupConstID(const Variant& v) const;
    std::int32_t AppVariantConst(const Variant& v, bool fresh = false);
    std::int32_t CodeStringConst(const std::string& s);
    std::int32_t CodeNumberConst(const Variant& v);

    std::int32_t LookUpID(std::string_view name, std::int32_t level, bool upCase) const;
    std::int32_t LookUpSubID(std::string_view name, std::int32_t level, bool upCase) const;
    bool IsFormalParamID(std::int32_t id) const;

    static std::int32_t GetResultID(std::int32_t sub) { return sub + 1; }
    static std::int32_t GetThisID(std::int32_t sub) { return sub + 2; }
    static std::int32_t GetParamID(std::int32_t sub, std::int32_t i) { return sub + 2 + i; }
    std::int32_t GetDllID(std::int32_t sub) const { return sub + GetCount(sub) + 3; }
    std::int32_t GetDllProcID(std::int32_t sub) const { return sub + GetCount(sub) + 4; }

    // The value memory: cells are taken from the start upward; CheckMem grows it by 32000 bytes
    // when fewer than 256 remain. Growth packs the table's cells in id order into the new block:
    // entries that shared a cell share the new one, and cells outside the block stay where they
    // are. While code runs (Running) a growth would leave cached cells dangling, so it raises
    // TZOVOrovuzFailure "Stack overflow" instead; otherwise OnMemoryMoved tells the code to drop
    // its cached cells.
    void CheckMem();
    void ReallocateMem(std::int32_t newSize);
    std::int32_t MemBoundVar() const { return FMemBoundVar; }
    std::int32_t MemorySize() const { return static_cast<std::int32_t>(FMemory.size()) * kCellSize; }
    bool IsInsideMemAddress(const void* p) const;
    bool IsOutsideMemAddress(const void* p) const;
    // Inline: a field read asks it of its reference's cell at every step.
    bool IsInternalAddress(const void* p) const {
        const auto* cell = static_cast<const Variant*>(p);
        return !FMemory.empty() && cell >= FMemory.data() && cell <= FMemory.data() + FMemory.size() - 1;
    }
    bool IsExternalAddress(const void* p) const;
    // Whether the cell is one of the table's own, in the value memory or a routine frame: never an
    // element of an array.
    bool IsTableCell(const void* p) const {
        const auto* cell = static_cast<const Variant*>(p);
        return IsInternalAddress(p) || FFrames.Holds(cell);
    }
    bool Running = false;
    std::function<void()> OnMemoryMoved;

    // Routine frames. After a routine's body is compiled, LinkVariables chains the routine's own
    // assigned variables (and lets never-assigned parameters alias their arguments); at link
    // every chained symbol gets a cell of the value memory (AllocateSubroutines). Each call lays
    // a fresh frame of cells for the chain (AllocateSub) and its return restores the previous
    // cells (DeallocateSub). Frames live in a block of their own that never moves, so the value
    // memory may hand out cells during a call, and a growth between runs cannot break the chain.
    // A frame that does not fit raises TZOVOrovuzFailure "Stack overflow" before anything changes.
    static constexpr std::int32_t kFrameCells = static_cast<std::int32_t>(TFrameCells::kCount);
    void LinkVariables(TVOVCode& code, std::int32_t sub, bool chainResult);
    std::int32_t GetSubCount() const;
    void AllocateSubroutines();
    void AllocateSub(std::int32_t sub);
    void DeallocateSub(std::int32_t sub);
    bool IsLocalVar(std::int32_t sub, std::int32_t id) const;
    std::int32_t MaxLocals() const { return FMaxLocals; }
    int OpenFrameCells() const { return static_cast<int>(FFrameTop); }
    // A cell a call keeps on top of the frames while it runs (a parameter's own copy of its
    // argument), and the release of a returning call's last `count` such cells, emptied. A cell
    // that does not fit raises "Stack overflow".
    Variant* TakeCallCell();
    void DropCallCells(int count);
    // Saved states bracket temporary entries: RestoreState erases the entries added since the
    // matching SaveState and gives back their value memory.
    void SaveState();
    void RestoreState();
    // Forgets the last saved state: the entries added since it stay.
    void DropState();
    int SavedStateCount() const { return FSavedStates.Count() / 2; }
    // Typed global variables still empty get the zero of their type.
    void InitGlobalVars();
    // A run of a linked program starts from the saved state; the reset after it erases what the
    // run added and empties the variables, so that the next run starts as the first did. Class
    // and routine cells, routines' this entries and imported entries keep their values.
    void InitRunStage() { SaveState(); }
    void ResetRunStage();
    // Before a program is compiled again: the entries above the reserved ones are erased and cells
    // are taken again from where the reserved ones end.
    void ResetCompileStage();

    std::int32_t RootNamespaceID() const { return FRootNamespaceID; }
    std::int32_t TrueID() const { return FTrueID; }
    std::int32_t FalseID() const { return FFalseID; }
    std::int32_t UndefinedID() const { return FUndefinedID; }
    std::int32_t CreateCard() const { return FCreateCard; }
    TVOVHostDefinitions* Definitions() const { return FDefinitions; }
    // The engine's own registrations: a host-bound symbol whose cell holds n <= 0 stands for
    // their definition -n.
    TVOVHostDefinitions* LocalDefinitions = nullptr;

    // The symbol piece of a compiled module: the entries first..last with their names, the class
    // records among them, the root members, constant values and routine start rows. `engine` owns
    // this table. Loading appends the entries after Card (first + idDelta must be Card + 1) and
    // shifts ids by idDelta and rows by rowDelta; a damaged piece raises TZOVOrovuzFailure
    // "Corrupt compiled module" (or the stream's read error) and leaves the engine as it was, or,
    // given `undo`, records what to take back for the caller. An entry's type may name a class
    // beyond the loaded entries (one of a module loaded later): the highest such id is returned
    // (0 for none), and the caller must see the table reach it before anything runs. The entries'
    // type names are given this table's name indices; `names` receives the translation, for the
    // code piece saved with them.
    void SaveToStream(TStream& stream, std::int32_t first, std::int32_t last, TVOVClassEngine& engine);
    std::int32_t LoadFromStream(TStream& stream, std::int32_t idDelta, std::int32_t rowDelta, TVOVClassEngine& engine);
    std::int32_t LoadFromStream(TStream& stream, std::int32_t idDelta, std::int32_t rowDelta, TVOVClassEngine& engine,
                                TVOVLoadUndo& undo, TVOVNameIndexMap& names);
    // What a load changes in the table, to be put back when the load is refused.
    struct TMark {
        std::int32_t Card = 0;
        std::int32_t MemBoundVar = 0;
        std::int32_t MaxLocals = 0;
    };
    TMark Mark() const { return {FCard, FMemBoundVar, FMaxLocals}; }
    void RollBack(const TMark& mark);

    // The debug listing: a header, one line per id from 0 to Card, the creation counts and the
    // name list, CR LF line ends; values print through `values`.
    std::string DumpText(TVOVValueEngine& values) const;
    void Dump(const std::string& fileName, TVOVValueEngine& values) const;

private:
    Variant* HostAddr(std::int32_t id);
    std::int32_t HostKind(std::int32_t id) const;
    std::int32_t HostCount(std::int32_t id) const;
    std::int32_t HostTypeSub(std::int32_t id) const;
    Variant* TakeCell();
    TVOVHostDefinitions* ListOf(std::int32_t& n) const;
    void BuildReservedEntries();
    bool SameConst(std::int32_t id, const Variant& v) const;
    std::int32_t FindConst(std::int32_t from, const Variant& v) const;
    std::int32_t LookUp(std::string_view name, std::int32_t level, bool upCase, bool subOnly) const;
    void IndexName(std::int32_t id);
    void Unindex(std::int32_t from);

    TVOVNameList& FNames;
    TVOVHostDefinitions* FDefinitions;
    std::vector<Variant> FMemory;  // the value memory, one Variant per 16-byte cell
    std::vector<TVOVSymbolRec> FEntries;
    std::int32_t FCard = -1;
    std::int32_t FMemBoundVar = 0;
    std::int32_t FCreateCard = 0;
    std::int32_t FCreateMemory = 0;
    std::int32_t FRootNamespaceID = 0;
    std::int32_t FTrueID = 0;
    std::int32_t FFalseID = 0;
    std::int32_t FUndefinedID = 0;
    TVOVStack FSavedStates;
    std::vector<TVOVSlotMemo> FSlotMemos;
    std::int32_t FMaxLocals = 0;
    // The frame block and its used cells.
    void UndoFrame(const std::ptrdiff_t* plan, std::size_t top);
    [[noreturn]] static void FrameOverflow();
    [[noreturn]] static void FrameUnderflow();
    TFrameCells FFrames;
    std::size_t FFrameTop = 0;
    std::vector<std::size_t> FFrameLengths;  // of the open frames, innermost last
    // Each called routine's chain: at FFramePlanAt[sub] (0: none yet) in FFramePlans, the chain's
    // length, its head's id, then where each of its entries lies in the entries (in bytes from the
    // first), in chain order. Linking and erasing entries forget them all.
    const std::ptrdiff_t* FramePlan(std::int32_t sub, std::int32_t first);
    const std::ptrdiff_t* MakeFramePlan(std::int32_t sub, std::int32_t first);
    void ForgetFramePlans();
    // The entry at a place a frame plan gives. The walks take the entries' start once: a symbol's
    // cell written in the walk could be the vector's own pointer, as far as the compiler knows.
    char* EntriesStart() { return reinterpret_cast<char*>(FEntries.data()); }
    static TVOVSymbolRec& EntryAt(char* start, std::ptrdiff_t place) { return *reinterpret_cast<TVOVSymbolRec*>(start + place); }
    std::vector<std::int32_t> FFramePlanAt;
    std::vector<std::ptrdiff_t> FFramePlans;
    TVOVNameIndex FNameIndex;
    TVOVConstIndex FConstIndex;
};

// Every call of a script routine opens and closes a frame: the walks are inlined into the call and
// the return, which already hold the registers they need.

// The routine's chain as a list of entry places, made at its first call: a call then re-points its
// symbols from the list instead of stepping entry by entry through the chain links. A list whose
// head is not the routine's chain head any more (the routine was linked again) is made anew. Places
// rather than ids or addresses: an id costs a multiplication per symbol on every call and return,
// and the entries may move when the table grows.
[[gnu::always_inline]] inline const std::ptrdiff_t* TVOVSymbolTable::FramePlan(std::int32_t sub, std::int32_t first) {
    const auto at = static_cast<std::size_t>(sub);
    if (at < FFramePlanAt.size() && FFramePlanAt[at] > 0) {
        const std::ptrdiff_t* plan = FFramePlans.data() + FFramePlanAt[at];
        if (plan[0] > 0 && plan[1] == first) return plan;
    }
    return MakeFramePlan(sub, first);
}

// Nothing changes unless the whole frame fits: a frame that does not fit fails before any symbol
// is re-pointed. Cells above the top are always empty (a closing frame empties its own). The cell
// a symbol had before is kept at the index of the frame cell it gets.
[[gnu::always_inline]] inline void TVOVSymbolTable::AllocateSub(std::int32_t sub) {
    const std::int32_t first = Entry(sub).Next;
    if (first <= 0) return;
    if (!FFrames.Taken()) FFrames.Take();
    const std::ptrdiff_t* plan = FramePlan(sub, first);
    const auto length = static_cast<std::size_t>(plan[0]);
    const std::size_t top = FFrameTop;
    if (length > TFrameCells::kCount - top) FrameOverflow();
    FFrames.Reach(top + length);
    const std::ptrdiff_t* places = plan + 2;
    Variant* cells = FFrames.Cells() + top;
    Variant** saves = FFrames.Saves() + top;
    char* const start = EntriesStart();
    for (std::size_t i = 0; i < length; ++i) {
        TVOVSymbolRec& rec = EntryAt(start, places[i]);
        saves[i] = rec.Addr;
        rec.Addr = &cells[i];
    }
    FFrameTop = top + length;
    FFrameLengths.push_back(length);
}

// The chained symbols get their previous cells back, in chain order, each frame cell emptied as its
// symbol lets go of it, then any frame cells past the chain. Most cells of a frame were never
// written (a call takes one branch of its routine), and an empty cell needs no emptying.
// The return's walk is the longer one, and is taken several symbols a turn.
[[gnu::always_inline]] inline void TVOVSymbolTable::UndoFrame(const std::ptrdiff_t* plan, std::size_t top) {
    Variant* cells = FFrames.Cells();
    Variant* const* saves = FFrames.Saves();
    const std::size_t end = FFrameTop;
    const std::size_t chained = std::min(static_cast<std::size_t>(plan[0]), end - top);
    const std::ptrdiff_t* places = plan + 2;
    char* const start = EntriesStart();
#pragma GCC unroll 4
    for (std::size_t i = 0; i < chained; ++i) {
        EntryAt(start, places[i]).Addr = saves[top + i];
        Variant& cell = cells[top + i];
        if (cell.VType != varEmpty) EmptyCell(cell);
    }
    for (std::size_t at = top + chained; at < end; ++at)
        if (cells[at].VType != varEmpty) EmptyCell(cells[at]);
    FFrameTop = top;
}

// Frames close in the reverse order of opening, so the routine's cells are the top ones. The
// frame's own cells are released, never what a chained symbol was re-pointed to meanwhile.
[[gnu::always_inline]] inline void TVOVSymbolTable::DeallocateSub(std::int32_t sub) {
    const std::int32_t first = Entry(sub).Next;
    if (first <= 0) return;
    if (FFrameLengths.empty() || FFrameLengths.back() > FFrameTop) FrameUnderflow();
    const std::size_t length = FFrameLengths.back();
    FFrameLengths.pop_back();
    UndoFrame(FramePlan(sub, first), FFrameTop - length);
}
