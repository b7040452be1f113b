// The symbol piece of a compiled module. Loading reads untrusted bytes: every entry, class record,
// member and value is checked before anything uses it, and a refused piece is taken back whole.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/Stream.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/CallConv.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/EngineStreams.h"
#include "script/engine/HostDefinitions.h"
#include "script/engine/LoadUndo.h"
#include "script/engine/NameList.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

constexpr int kEntryBytes = 54;

[[noreturn]] void Corrupt() { throw TZOVOrovuzFailure("Corrupt compiled module"); }

void PutWord(std::uint8_t* at, std::int32_t n) {
    const auto u = static_cast<std::uint32_t>(n);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t GetWord(const std::uint8_t* at) {
    return static_cast<std::int32_t>(at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24);
}

void SaveEntry(const TVOVSymbolRec& rec, TStream& stream) {
    std::uint8_t bytes[kEntryBytes] = {};
    // The cell's address means nothing in another process: 0 stands in its place.
    const std::int32_t words[] = {0,         rec.Position, rec.Next,  rec.Level,    rec.NameIndex, rec.Type,
                                  rec.Count, rec.Local,    rec.Kind,  rec.Module,   rec.CallConv,  rec.ByRef,
                                  rec.TypeNameIndex};
    for (std::size_t i = 0; i < std::size(words); ++i) PutWord(bytes + 4 * i, words[i]);
    bytes[52] = static_cast<std::uint8_t>(rec.Imported);
    bytes[53] = static_cast<std::uint8_t>(rec.Rank);
    stream.WriteBuffer(bytes, kEntryBytes);
}

TVOVSymbolRec LoadEntry(TStream& stream) {
    std::uint8_t bytes[kEntryBytes];
    stream.ReadBuffer(bytes, kEntryBytes);
    TVOVSymbolRec rec;
    rec.Position = GetWord(bytes + 4);
    rec.Next = GetWord(bytes + 8);
    rec.Level = GetWord(bytes + 12);
    rec.NameIndex = GetWord(bytes + 16);
    rec.Type = GetWord(bytes + 20);
    rec.Count = GetWord(bytes + 24);
    rec.Local = GetWord(bytes + 28);
    rec.Kind = GetWord(bytes + 32);
    rec.Module = GetWord(bytes + 36);
    rec.CallConv = GetWord(bytes + 40);
    rec.ByRef = GetWord(bytes + 44);
    rec.TypeNameIndex = GetWord(bytes + 48);
    rec.Imported = static_cast<std::int8_t>(bytes[52]);
    rec.Rank = static_cast<std::int8_t>(bytes[53]);
    return rec;
}

// The routine's first row: its function object's delegate holds it once linked, before that the
// value is the row itself.
std::int32_t StartRow(const Variant& value) {
    if (IsObject(value)) {
        const TZOVOrovuzObject* object = VariantToScriptObject(value);
        const auto* delegate = object ? dynamic_cast<const TVOVDelegate*>(object->Instance()) : nullptr;
        return delegate ? delegate->HostIndex : 0;
    }
    return value.VType == varEmpty ? 0 : VarToInteger(value);
}

// The member record the loader expects where the table has none (a piece saved before linking).
void SaveMemberOrStandIn(const TVOVMemberRec* member, std::int32_t id, std::int32_t kind, TStream& stream) {
    if (member) {
        member->SaveToStream(stream);
        return;
    }
    TVOVMemberRec standIn(id, nullptr);
    standIn.Kind = kind;
    standIn.SaveToStream(stream);
}

// The root's members by name index (the last of a name, as the list's own look-up finds it),
// made once per piece: the root holds the members of every module, so a search per symbol would
// make saving a program grow with the square of its size.
// Only members named by the piece's ids are kept: a symbol's member carries its name.
std::unordered_map<std::int32_t, const TVOVMemberRec*> MembersByName(const TVOVClassRec* record, std::int32_t first,
                                                                     std::int32_t last) {
    std::unordered_map<std::int32_t, const TVOVMemberRec*> members;
    if (record)
        for (int i = 0; i < record->MemberList.Count(); ++i) {
            const TVOVMemberRec* member = record->MemberList.GetRecord(i);
            if (member->ID >= first && member->ID <= last) members[record->MemberList.GetNameID(i)] = member;
        }
    return members;
}

const TVOVMemberRec* Find(const std::unordered_map<std::int32_t, const TVOVMemberRec*>& members, std::int32_t nameIndex) {
    const auto found = members.find(nameIndex);
    return found == members.end() ? nullptr : found->second;
}

const TVOVMemberRec* NestedClassMember(const TVOVClassRec* owner, std::int32_t classID) {
    if (!owner) return nullptr;
    for (int i = 0; i < owner->MemberList.Count(); ++i)
        if (owner->MemberList.GetRecord(i)->ID == classID) return owner->MemberList.GetRecord(i);
    return nullptr;
}

// The checks of what a piece names, against the table as it will be after the load.
class TPieceChecker {
public:
    TPieceChecker(const TVOVSymbolTable& table, std::int32_t lastID) : FTable(table), FLastID(lastID) {}

    // An id of the loaded table, 0, -1 (none), or a host definition that exists.
    void CheckID(std::int32_t id) const {
        if (id > FLastID) Corrupt();
        if (id == INT32_MIN) Corrupt();  // it has no host definition to name: its negation overflows
        if (id < -1 && !(FTable.Definitions() && FTable.Definitions()->Exists(-id))) Corrupt();
    }

    void CheckEntry(std::int32_t id, const TVOVSymbolRec& rec) {
        if (rec.Kind < KindNONE || rec.Kind > KindHINTF) Corrupt();
        CheckID(rec.Level);
        CheckID(rec.Next);
        // A class of a module loaded later; nothing reads the type while loading.
        if (rec.Type > FLastID) FForwardID = std::max(FForwardID, rec.Type);
        else CheckID(rec.Type);
        if (rec.Count < 0 || rec.CallConv < ccRegister || rec.CallConv > ccSafeCall) Corrupt();
        // A routine's result, this and parameters follow it.
        if (rec.Kind == KindSUB && static_cast<std::int64_t>(id) + 2 + rec.Count > FLastID) Corrupt();
    }

    void CheckMember(const TVOVMemberRec& member) const {
        CheckID(member.ID);
        CheckID(member.ReadID);
        CheckID(member.WriteID);
        // Only a global's piece run where it stands has a negative InitPos.
        if (member.InitPos < 0 && member.Kind != KindVAR) Corrupt();
    }

    std::int32_t ForwardID() const { return FForwardID; }

private:
    const TVOVSymbolTable& FTable;
    std::int32_t FLastID;
    std::int32_t FForwardID = 0;
};

}  // namespace

void TVOVSymbolTable::SaveToStream(TStream& stream, std::int32_t first, std::int32_t last, TVOVClassEngine& engine) {
    TVOVClassList& classes = engine.ClassList();
    const auto rootMembers = MembersByName(classes.FindClass(FRootNamespaceID), first, last);
    SaveInteger(first, stream);
    SaveInteger(last, stream);
    SaveInteger(FMaxLocals, stream);
    for (std::int32_t id = first; id <= last; ++id) {
        SaveEntry(Rec(id), stream);
        SaveString(GetName(id), stream);
    }
    std::vector<const TVOVClassRec*> records;
    for (std::int32_t id = first; id <= last; ++id)
        if (Rec(id).Kind == KindTYPE)
            if (const TVOVClassRec* record = classes.FindClass(id)) records.push_back(record);
    SaveInteger(static_cast<std::int32_t>(records.size()), stream);
    for (const TVOVClassRec* record : records) {
        record->SaveToStream(stream);
        const std::int32_t level = Rec(record->ClassID).Level;
        if (level > 0 && level <= FCard && Rec(level).Kind == KindTYPE)
            SaveMemberOrStandIn(NestedClassMember(classes.FindClass(level), record->ClassID), record->ClassID, KindTYPE,
                                stream);
    }
    for (std::int32_t id = first; id <= last; ++id) {
        const TVOVSymbolRec& rec = Rec(id);
        if (rec.Kind == KindVAR && rec.Level == FRootNamespaceID) {
            const TVOVMemberRec* member = Find(rootMembers, rec.NameIndex);
            const bool stored = member && member->IsScriptMember;
            SaveInteger(stored ? 1 : 0, stream);
            if (stored) member->SaveToStream(stream);
        } else if (rec.Kind == KindCONST) {
            Variant value;
            GetVariant(id, value);
            SaveVariant(value, stream);
        } else if (rec.Kind == KindSUB) {
            Variant value;
            GetVariant(id, value);
            SaveInteger(StartRow(value), stream);
            if (rec.Level == FRootNamespaceID) SaveMemberOrStandIn(Find(rootMembers, rec.NameIndex), id, KindSUB, stream);
        }
    }
}

std::int32_t TVOVSymbolTable::LoadFromStream(TStream& stream, std::int32_t idDelta, std::int32_t rowDelta,
                                             TVOVClassEngine& engine) {
    TVOVLoadUndo undo(engine);
    TVOVNameIndexMap names;
    try {
        return LoadFromStream(stream, idDelta, rowDelta, engine, undo, names);
    } catch (...) {
        undo.Undo();
        throw;
    }
}

std::int32_t TVOVSymbolTable::LoadFromStream(TStream& stream, std::int32_t idDelta, std::int32_t rowDelta,
                                             TVOVClassEngine& engine, TVOVLoadUndo& undo,
                                             TVOVNameIndexMap& nameIndices) {
    const std::int32_t first = LoadInteger(stream);
    const std::int32_t last = LoadInteger(stream);
    const std::int32_t maxLocals = LoadInteger(stream);
    const std::int64_t count = static_cast<std::int64_t>(last) - first + 1;
    // Each entry takes its 54 bytes and at least two bytes of name.
    if (first <= FRootNamespaceID || count < 0 || static_cast<std::int64_t>(first) + idDelta != FCard + 1 ||
        count * (kEntryBytes + 2) > stream.Size() - stream.Position() || maxLocals < 0 || maxLocals > kFrameCells)
        Corrupt();
    const std::int32_t firstID = first + idDelta;
    const std::int32_t lastID = last + idDelta;
    ForgetFramePlans();
    TPieceChecker checker(*this, lastID);
    const auto shift = [&](std::int32_t id) { return id > FRootNamespaceID ? id + idDelta : id; };

    std::vector<TVOVSymbolRec> entries;
    std::vector<std::string> names;
    for (std::int32_t id = firstID; id <= lastID; ++id) {
        TVOVSymbolRec rec = LoadEntry(stream);
        if (idDelta != 0 || rowDelta != 0) {
            rec.Level = shift(rec.Level);
            rec.Next = shift(rec.Next);
            rec.Type = shift(rec.Type);
        }
        checker.CheckEntry(id, rec);
        entries.push_back(rec);
        names.push_back(LoadString(stream));
    }

    // Checked: the entries join the table. Value memory is never cut below what it holds.
    FMaxLocals = std::max(FMaxLocals, maxLocals);
    const std::int64_t memory = (2 * static_cast<std::int64_t>(FMaxLocals) + lastID) * kCellSize + kMemoryGrowth;
    // Grown by half at least, as CheckMem grows it: a program loaded module by module would
    // otherwise move every cell once per module.
    if (memory > MemorySize())
        ReallocateMem(static_cast<std::int32_t>(std::max<std::int64_t>(memory, MemorySize() + MemorySize() / 2)));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        IncCard();
        Rec(FCard) = entries[i];
        SetName(FCard, names[i]);
        nameIndices[entries[i].NameIndex] = Rec(FCard).NameIndex;
        AllocateVar(FCard);
    }
    for (std::int32_t id = firstID; id <= lastID; ++id) {
        std::int32_t& typeName = Rec(id).TypeNameIndex;
        typeName = TranslateNameIndex(nameIndices, typeName);
        // A type name the piece does not bring and this list lacks falls back to the entry's
        // own type.
        if (typeName < 0 || typeName >= FNames.Count()) typeName = 0;
    }

    TVOVClassList& classes = engine.ClassList();
    const auto readMember = [&](TVOVClassRec* owner, std::int32_t nameIndex) {
        auto member = std::make_unique<TVOVMemberRec>(0, owner);
        member->LoadFromStream(stream, idDelta, rowDelta);
        checker.CheckMember(*member);
        member->UpperCaseNameIndex = NameIndexToUpperCaseIndex(nameIndex, engine);
        owner->MemberList.AddObject(nameIndex, std::move(member));
        undo.AddedMember(owner->MemberList);
    };

    const std::int32_t classCount = LoadInteger(stream);
    if (classCount < 0 || classCount > count) Corrupt();
    for (std::int32_t i = 0; i < classCount; ++i) {
        auto record = std::make_unique<TVOVClassRec>(&engine, TVOVClassKind::ckNone);
        record->LoadFromStream(stream, idDelta, rowDelta);
        const std::int32_t classID = record->ClassID;
        if (classID < firstID || classID > lastID || Rec(classID).Kind != KindTYPE || classes.FindClass(classID))
            Corrupt();
        checker.CheckID(record->DestructorID);
        for (int m = 0; m < record->MemberList.Count(); ++m) checker.CheckMember(*record->MemberList.GetRecord(m));
        for (int r = 0; r < record->StaticInitList.Count(); ++r)
            if (record->StaticInitList.GetID(r) < 1) Corrupt();
        classes.AddObject(classID, std::move(record));
        const std::int32_t level = Rec(classID).Level;
        if (level > 0 && Rec(level).Kind == KindTYPE) {
            TVOVClassRec* owner = classes.FindClass(level);
            if (!owner) Corrupt();
            readMember(owner, Rec(classID).NameIndex);
        }
    }

    TVOVClassRec* root = classes.FindClass(FRootNamespaceID);
    if (!root) Corrupt();
    for (std::int32_t id = firstID; id <= lastID; ++id) {
        const TVOVSymbolRec& rec = Rec(id);
        if (rec.Kind == KindVAR && rec.Level == FRootNamespaceID) {
            if (LoadInteger(stream) != 0) readMember(root, rec.NameIndex);
        } else if (rec.Kind == KindCONST) {
            Variant value;
            LoadVariant(stream, value);
            PutVariant(id, value);
        } else if (rec.Kind == KindSUB) {
            std::int32_t row = LoadInteger(stream);
            if (row < 0) Corrupt();
            if (row > 0) row += rowDelta;
            PutVariant(id, Variant(row));
            if (rec.Level == FRootNamespaceID) readMember(root, rec.NameIndex);
        }
    }
    return checker.ForwardID();
}

void TVOVSymbolTable::RollBack(const TMark& mark) {
    EraseTail(mark.Card);
    if (mark.MemBoundVar < FMemBoundVar) FMemBoundVar = mark.MemBoundVar;
    FMaxLocals = mark.MaxLocals;
}
