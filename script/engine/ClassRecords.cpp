/*
 * Implements the class records and their members: lookup along the ancestors, adding and dropping
 * members, choice of operators and overloads, and storage in compiled modules. A member is keyed
 * by the index of its name, and a second index of the upper-cased name serves lookups without
 * regard to case. Some searches follow the linked Ancestor pointers; others go by AncestorName
 * through the class list, which works before linking but needs its own guard against loops. When a
 * module is loaded, symbol ids move by one delta and code rows by another, while name indexes are
 * worked out afresh.
 */
#include "script/engine/ClassRecords.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"
#include "script/engine/NameList.h"
#include "script/engine/PublishedProperties.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "framework/core/Stream.h"

namespace {

// Ids up to this one are the engine's own; a compilation adds the ones above.
constexpr std::int32_t kLastReservedID = 46;

// A stored module may carry any number here: the sum is kept in range rather than overflowing.
std::int32_t Shifted(std::int32_t value, std::int32_t delta) {
    // Only positive values are moved. With a delta of 100, 7 becomes 107, while 0, which stands
    // for no symbol, and negative values stay as they are.
    if (value <= 0) return value;
    const std::int64_t sum = std::int64_t{value} + delta;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

// A negative InitPos is a piece of a global that the main code of its module runs where it
// stands; it moves with the rows as a positive one does. The most negative number has no
// positive twin and stays as it is.
std::int32_t ShiftedInitPos(std::int32_t value, std::int32_t delta) {
    if (value >= 0) return Shifted(value, delta);
    if (value == INT32_MIN) return value;
    // The distance from zero is shifted and the sign put back: -20 with a delta of 5 becomes -25.
    return -Shifted(-value, delta);
}

}  // namespace

// --- TVOVMemberRec ---------------------------------------------------------------------------

TVOVMemberRec::TVOVMemberRec(std::int32_t id, TVOVClassRec* owner)
    : ID(id), Owner(owner), IsScriptMember(id > 45) {}

std::string TVOVMemberRec::GetName() const { return Owner ? Owner->Scripter().SymbolTable().GetName(ID) : ""; }

std::int32_t TVOVMemberRec::GetNameIndex() const {
    return Owner ? Owner->Scripter().SymbolTable().GetNameIndex(ID) : 0;
}

// A host property has no symbol of its own, so its definition's index is given with a minus sign
// to keep it apart from symbol ids: index 12 gives -12. Other members give their ID, even when it
// is 0.
std::int32_t TVOVMemberRec::QueryID() const {
    if (ID != 0 || Kind != KindPROP || !Definition) return ID;
    return -Definition->Index;
}

bool TVOVMemberRec::IsImportedObject() const { return Definition && Definition->Kind == TVOVDefKind::dkObject; }

// Returns quietly when access is allowed and throws otherwise. Members without a symbol or an
// owner, members that are not private, and members of the root namespace pass at once.
void TVOVMemberRec::CheckAccess() const {
    if (ID == 0 || !Owner || !HasModifier(Modifiers, modPRIVATE)) return;
    TVOVClassEngine& engine = Owner->Scripter();
    TVOVSymbolTable& symbols = engine.SymbolTable();
    if (Owner->ClassID == symbols.RootNamespaceID()) return;
    if (engine.IsRunning()) {
        // One active routine is enough, not just the innermost: access is granted when any of them
        // belongs to the owner class or to a class that inherits from it. The level of a routine's
        // symbol is taken as the id of its class.
        for (std::int32_t sub : engine.ActiveRoutines()) {
            const std::int32_t level = symbols.GetLevel(sub);
            if (level == Owner->ClassID) return;
            const TVOVClassRec* caller = engine.ClassList().FindClass(level);
            if (caller && caller->InheritsFromClass(Owner->ClassID)) return;
        }
    }
    const std::int32_t type = symbols.GetType(ID);
    if (type < kBaseTypeCount || type > symbols.Card() || symbols.GetKind(type) == KindTYPE) return;
    engine.PointAtCreateObject(type);
    throw TZOVOrovuzFailure(Format("Undeclared identifier %s", {symbols.GetName(type)}));
}

// Writes six integers and one byte, the 25 bytes that TVOVMemberList::LoadFromStream counts on for
// each member; the order must match LoadFromStream below. The name and IsScriptMember are not
// stored, as both follow from the ID.
void TVOVMemberRec::SaveToStream(TStream& stream) const {
    SaveInteger(ID, stream);
    SaveInteger(ReadID, stream);
    SaveInteger(WriteID, stream);
    SaveInteger(InitPos, stream);
    stream.WriteBuffer(&Modifiers, 1);
    SaveInteger(Kind, stream);
    SaveInteger(IndexCount, stream);
}

void TVOVMemberRec::LoadFromStream(TStream& stream, std::int32_t idDelta, std::int32_t rowDelta) {
    ID = Shifted(LoadInteger(stream), idDelta);
    ReadID = Shifted(LoadInteger(stream), idDelta);
    WriteID = Shifted(LoadInteger(stream), idDelta);
    // InitPos is a code row, not a symbol, so it moves by the row delta and keeps its sign.
    InitPos = ShiftedInitPos(LoadInteger(stream), rowDelta);
    stream.ReadBuffer(&Modifiers, 1);
    Kind = LoadInteger(stream);
    IndexCount = LoadInteger(stream);
    if (Kind < KindNONE || Kind > KindHINTF || IndexCount < 0) throw TZOVOrovuzFailure("Corrupt compiled module");
    // Set again by the constructor's rule, because the member was constructed with id 0 before its
    // real one was known.
    IsScriptMember = ID > 45;
}

// --- TVOVMemberList --------------------------------------------------------------------------

int TVOVMemberList::UpperCaseIndexOf(std::int32_t index) const {
    return FirstOfUpperCase(index, [](const TVOVMemberRec&) { return true; });
}

namespace {

// The position of the member in `list` found by the exact name index, else (upCase) by the
// upper-cased one; -1 when none.
int FindIn(const TVOVMemberList& list, std::int32_t nameIndex, std::int32_t upperIndex, bool upCase) {
    // The exact name goes first, so with both "Value" and "value" in a class each can still be
    // reached. Without upCase the upper index is not used, and callers pass 0 for it.
    const int exact = list.IndexOf(nameIndex);
    if (exact >= 0 || !upCase) return exact;
    return list.UpperCaseIndexOf(upperIndex);
}

}  // namespace

// Follows the linked Ancestor pointers, so it sees only ancestors already linked. Each class is
// tried both ways before the next one: a match in a nearer class that differs in case wins over an
// exact match further up. The result is 0 when nothing is found.
std::int32_t TVOVMemberList::GetMemberID(std::string_view name, bool upCase) const {
    TVOVClassEngine& engine = FOwner->Scripter();
    const std::int32_t index = CreateNameIndex(std::string(name), engine);
    const std::int32_t upper = upCase ? NameIndexToUpperCaseIndex(index, engine) : 0;
    for (const TVOVClassRec* c = FOwner; c; c = c->Ancestor) {
        const int i = FindIn(c->MemberList, index, upper, upCase);
        if (i >= 0) return c->MemberList.GetRecord(i)->ID;
    }
    return 0;
}

// Unlike GetMemberID, this finds each ancestor by its name, so it also works before the records
// are linked. Such a chain has not been checked for loops, hence the list of classes met.
TVOVMemberRec* TVOVMemberList::GetMemberRec(std::string_view name, bool upCase) const {
    TVOVClassEngine& engine = FOwner->Scripter();
    const std::int32_t index = CreateNameIndex(std::string(name), engine);
    const std::int32_t upper = upCase ? NameIndexToUpperCaseIndex(index, engine) : 0;
    // A chain of ancestor names that leads back to a class already met ends the search.
    std::vector<const TVOVClassRec*> met;
    for (const TVOVClassRec* c = FOwner; c && std::find(met.begin(), met.end(), c) == met.end();
         c = c->AncestorName.empty() ? nullptr : engine.ClassList().FindClassByName(c->AncestorName)) {
        met.push_back(c);
        const int i = FindIn(c->MemberList, index, upper, upCase);
        if (i >= 0) return c->MemberList.GetRecord(i);
    }
    return nullptr;
}

void TVOVMemberList::DeleteMember(std::string_view name, bool upCase) {
    TVOVMemberRec* member = GetMemberRec(name, upCase);
    if (!member) return;
    // The member may have been found in an ancestor, so it is deleted from the list of its own
    // class, which need not be this one. The search gives no position, so the list is scanned for
    // the same pointer.
    TVOVMemberList& list = member->Owner->MemberList;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetRecord(i) == member) {
            member->Owner->DeleteMemberAt(i);
            return;
        }
}

// The nearest class wins. This too goes by the linked ancestors only.
TVOVMemberRec* TVOVMemberList::GetMemberRecByID(std::int32_t id) const {
    for (const TVOVClassRec* c = FOwner; c; c = c->Ancestor)
        for (int i = 0; i < c->MemberList.Count(); ++i)
            if (c->MemberList.GetRecord(i)->ID == id) return c->MemberList.GetRecord(i);
    return nullptr;
}

void TVOVMemberList::SaveToStream(TStream& stream) const {
    SaveInteger(Count(), stream);
    for (int i = 0; i < Count(); ++i) GetRecord(i)->SaveToStream(stream);
}

void TVOVMemberList::LoadFromStream(TStream& stream, std::int32_t idDelta, std::int32_t rowDelta) {
    constexpr std::int64_t kMemberBytes = 25;
    const std::int32_t count = LoadInteger(stream);
    // A count of 4 needs at least 100 more bytes. The 64-bit constant keeps the product from
    // overflowing.
    if (count < 0 || count * kMemberBytes > stream.Size() - stream.Position())
        throw TZOVOrovuzFailure("Corrupt compiled module");
    TVOVClassEngine& engine = FOwner->Scripter();
    for (std::int32_t i = 0; i < count; ++i) {
        auto member = std::make_unique<TVOVMemberRec>(0, FOwner);
        member->LoadFromStream(stream, idDelta, rowDelta);
        // The stream holds no member names: they come from the symbol table, which must therefore
        // already contain the module's symbols at their shifted ids.
        const std::int32_t index = CreateNameIndex(engine.SymbolTable().GetName(member->ID), engine);
        member->UpperCaseNameIndex = NameIndexToUpperCaseIndex(index, engine);
        AddObject(index, std::move(member));
    }
}

// --- TVOVClassRec ----------------------------------------------------------------------------

// A record may take the place of one gone, at its address.
TVOVClassRec::TVOVClassRec(TVOVClassEngine* engine, TVOVClassKind kind) : ClassKind(kind), FScripter(engine) {
    ClassLinesChanged();
}

TVOVClassList& TVOVClassRec::GetClassList() const { return FScripter->ClassList(); }

std::string TVOVClassRec::ModuleName() const { return FScripter->ModuleName(ModuleID); }

// A script class without a definition of its own gets that of its nearest ancestor that has one.
TVOVClassDefinition* TVOVClassRec::GetClassDef() const {
    for (const TVOVClassRec* c = this; c; c = c->Ancestor)
        if (c->ClassDef) return c->ClassDef;
    return nullptr;
}

// The nearest definition alone decides: if it has no host class the result is null, even when one
// further up has one.
TClass TVOVClassRec::DelphiClass() const {
    const TVOVClassDefinition* def = GetClassDef();
    return def ? def->HostClass : nullptr;
}

// A class counts as inheriting from itself. TVOVClassList::LinkRecord relies on this to refuse a
// class that names itself as its ancestor.
bool TVOVClassRec::InheritsFromClass(std::int32_t classID) const {
    for (const TVOVClassRec* c = this; c; c = c->Ancestor)
        if (c->ClassID == classID) return true;
    return false;
}

bool TVOVClassRec::HasPublishedProperty(std::string_view name) const {
    std::string typeName;
    return HasPublishedPropertyEx(name, typeName);
}

// The first class on the way up that has a host class gives the answer, since the host class is
// asked for the property itself. The way goes by ancestor names, so it does not depend on linking,
// and the classes met are kept to end a loop.
bool TVOVClassRec::HasPublishedPropertyEx(std::string_view name, std::string& typeName) const {
    std::vector<const TVOVClassRec*> met;
    for (const TVOVClassRec* c = this; c && std::find(met.begin(), met.end(), c) == met.end();
         c = c->AncestorName.empty() ? nullptr : GetClassList().FindClassByName(c->AncestorName)) {
        met.push_back(c);
        if (c->ClassDef && c->ClassDef->HostClass) return ::HasPublishedPropertyEx(c->ClassDef->HostClass, name, typeName);
    }
    return false;
}

TVOVMemberRec* TVOVClassRec::GetMember(std::int32_t nameIndex, bool upCase) const {
    const std::int32_t upper = upCase ? NameIndexToUpperCaseIndex(nameIndex, *FScripter) : 0;
    const int i = FindIn(MemberList, nameIndex, upper, upCase);
    return i < 0 ? nullptr : MemberList.GetRecord(i);
}

// maMyClass looks in this class alone. maMyBase hands over to the ancestor with maAny, so it
// covers the whole line above this class and gives null when there is none.
TVOVMemberRec* TVOVClassRec::FindMember(std::int32_t nameIndex, TVOVMemberAccess access, bool upCase) const {
    switch (access) {
        case TVOVMemberAccess::maMyClass:
            return GetMember(nameIndex, upCase);
        case TVOVMemberAccess::maMyBase:
            return Ancestor ? Ancestor->FindMember(nameIndex, TVOVMemberAccess::maAny, upCase) : nullptr;
        case TVOVMemberAccess::maAny:
            for (const TVOVClassRec* c = this; c; c = c->Ancestor)
                if (TVOVMemberRec* member = c->GetMember(nameIndex, upCase)) return member;
            return nullptr;
    }
    return nullptr;
}

void TVOVClassRec::DeleteMember(std::int32_t id) {
    for (int i = 0; i < MemberList.Count(); ++i)
        if (MemberList.GetRecord(i)->ID == id) {
            DeleteMemberAt(i);
            return;
        }
}

// Does not look for an existing member of that name, which lets overloaded methods share one name
// index. The list owns the new member; the pointer returned is borrowed.
TVOVMemberRec* TVOVClassRec::AddMember(std::int32_t nameIndex, std::int32_t id, std::int32_t kind,
                                       TVOVModifierList modifiers, bool withUpperCase) {
    auto member = std::make_unique<TVOVMemberRec>(id, this);
    member->Kind = kind;
    member->Modifiers = modifiers;
    if (withUpperCase) member->UpperCaseNameIndex = NameIndexToUpperCaseIndex(nameIndex, *FScripter);
    TVOVMemberRec* result = member.get();
    MemberList.AddObject(nameIndex, std::move(member));
    return result;
}

TVOVMemberRec* TVOVClassRec::Append(std::int32_t id, std::int32_t kind, TVOVModifierList modifiers) {
    return AddMember(FScripter->SymbolTable().GetNameIndex(id), id, kind, modifiers, IsCaseInsensitive());
}

TVOVMemberRec* TVOVClassRec::AddField(std::int32_t id, TVOVModifierList modifiers) { return Append(id, KindVAR, modifiers); }

TVOVMemberRec* TVOVClassRec::AddMethod(std::int32_t id, TVOVModifierList modifiers) { return Append(id, KindSUB, modifiers); }

// An existing member of that name is returned whatever its kind, and the modifiers passed in are
// then ignored. AddField and AddMethod always append.
TVOVMemberRec* TVOVClassRec::AddProperty(std::int32_t id, TVOVModifierList modifiers) {
    if (TVOVMemberRec* existing = MemberList.GetObject(FScripter->SymbolTable().GetNameIndex(id))) return existing;
    return Append(id, KindPROP, modifiers);
}

namespace {

bool IsNestedClassMember(const TVOVMemberRec& member) { return member.Kind == KindTYPE; }

}  // namespace

// Only nested classes count as duplicates, so a field or method of the same name does not stop the
// class from being added. Adding the class again gives the first member back with its old
// modifiers.
TVOVMemberRec* TVOVClassRec::AddNestedClass(std::int32_t id, TVOVModifierList modifiers) {
    const std::int32_t nameIndex = FScripter->SymbolTable().GetNameIndex(id);
    const int existing = MemberList.FirstOf(nameIndex, IsNestedClassMember);
    if (existing >= 0) return MemberList.GetRecord(existing);
    return Append(id, KindTYPE, modifiers);
}

// An exact match of both operand types returns at once. Otherwise the scan goes on from the end
// and each compatible operator replaces the one before, so the earliest in the list is left: with
// compatible ones at positions 5 and 2, the one at 2 is given. Ancestors are not searched, and 0
// means none.
std::int32_t TVOVClassRec::FindBinaryOperatorID(std::int32_t nameIndex, std::int32_t t1, std::int32_t t2) const {
    const TVOVSymbolTable& symbols = FScripter->SymbolTable();
    std::int32_t compatible = 0;
    for (int i = MemberList.Count() - 1; i >= 0; --i) {
        const TVOVMemberRec* member = MemberList.GetRecord(i);
        // Members without a positive id have no symbol whose parameters could be asked for.
        if (member->Kind != KindSUB || member->ID <= 0 || MemberList.GetNameID(i) != nameIndex) continue;
        if (symbols.GetCount(member->ID) != 2) continue;
        const std::int32_t p1 = symbols.GetType(TVOVSymbolTable::GetParamID(member->ID, 1));
        const std::int32_t p2 = symbols.GetType(TVOVSymbolTable::GetParamID(member->ID, 2));
        if (p1 == t1 && p2 == t2) return member->ID;
        if (FScripter->MatchAssignmentStrict(p1, t1) && FScripter->MatchAssignmentStrict(p2, t2)) compatible = member->ID;
    }
    return compatible;
}

// Only the exact operand type counts here, with no fallback to a compatible one; of several, the
// last in the list wins.
std::int32_t TVOVClassRec::FindUnaryOperatorID(std::int32_t nameIndex, std::int32_t t) const {
    const TVOVSymbolTable& symbols = FScripter->SymbolTable();
    for (int i = MemberList.Count() - 1; i >= 0; --i) {
        const TVOVMemberRec* member = MemberList.GetRecord(i);
        if (member->Kind != KindSUB || member->ID <= 0 || MemberList.GetNameID(i) != nameIndex) continue;
        if (symbols.GetCount(member->ID) == 1 && symbols.GetType(TVOVSymbolTable::GetParamID(member->ID, 1)) == t)
            return member->ID;
    }
    return 0;
}

void TVOVClassRec::LinkAncestor(TVOVClassRec* ancestor) {
    // Linking the same ancestor again must not report a change, since FindOverloadedSubList links
    // on each search that goes to the base.
    if (Ancestor == ancestor) return;
    Ancestor = ancestor;
    ClassLinesChanged();
}

// Collects this class's methods first and then those of its ancestors, so ids from nearer classes
// are added first. With maMyBase the class's own methods are left out; with maMyClass nothing else
// is looked at.
void TVOVClassRec::FindOverloadedSubList(std::int32_t nameIndex, TVOVMemberAccess access, TVOVIds& ids) {
    if (access != TVOVMemberAccess::maMyBase)
        for (int i = 0; i < MemberList.Count(); ++i)
            if (MemberList.GetRecord(i)->Kind == KindSUB && MemberList.GetNameID(i) == nameIndex)
                ids.Add(MemberList.GetRecord(i)->ID);
    if (access == TVOVMemberAccess::maMyClass) return;
    // The ancestor is linked by name here, so the search also works before the class list has
    // linked its records. This changes the record, which is why the method is not const.
    if (!AncestorName.empty()) LinkAncestor(GetClassList().FindClassByName(AncestorName));
    // A class named as its own ancestor (directly or through others) would be searched for ever.
    if (Ancestor && Ancestor != this && !Ancestor->InheritsFromClass(ClassID))
        Ancestor->FindOverloadedSubList(nameIndex, TVOVMemberAccess::maAny, ids);
}

// Only the number of parameters is compared, not their types, and the first match in the nearest
// class is taken. Classes that are not linked yet are not reached.
std::int32_t TVOVClassRec::FindOverloadedSubID(std::int32_t nameIndex, TVOVMemberAccess access, std::int32_t count) const {
    const TVOVSymbolTable& symbols = FScripter->SymbolTable();
    const TVOVClassRec* first = access == TVOVMemberAccess::maMyBase ? Ancestor : this;
    for (const TVOVClassRec* c = first; c; c = c->Ancestor) {
        for (int i = 0; i < c->MemberList.Count(); ++i) {
            const TVOVMemberRec* member = c->MemberList.GetRecord(i);
            if (member->Kind == KindSUB && c->MemberList.GetNameID(i) == nameIndex && symbols.GetCount(member->ID) == count)
                return member->ID;
        }
        if (access == TVOVMemberAccess::maMyClass) break;
    }
    return 0;
}

std::int32_t TVOVClassRec::GetConstructorID() const {
    const TVOVSymbolTable& symbols = FScripter->SymbolTable();
    if (ClassID <= 0) return 0;
    // The first routine symbol after the class whose level is the class is taken as the
    // constructor. This depends on the constructor's symbol coming before those of the other
    // methods.
    for (std::int32_t id = ClassID + 1; id <= symbols.Card(); ++id)
        if (symbols.GetKind(id) == KindSUB && symbols.GetLevel(id) == ClassID) return id;
    return 0;
}

bool TVOVClassRec::IsNestedClass(std::int32_t id) const {
    for (int i = 0; i < MemberList.Count(); ++i)
        if (MemberList.GetRecord(i)->Kind == KindTYPE && MemberList.GetRecord(i)->ID == id) return true;
    return false;
}

// The exact name is tried before the upper-cased one, and both tries skip members that are not
// classes. A result of 0 means no such class.
std::int32_t TVOVClassRec::FindNestedClassID(std::int32_t nameIndex) const {
    int i = MemberList.FirstOf(nameIndex, IsNestedClassMember);
    if (i < 0) i = MemberList.FirstOfUpperCase(NameIndexToUpperCaseIndex(nameIndex, *FScripter), IsNestedClassMember);
    return i < 0 ? 0 : MemberList.GetRecord(i)->ID;
}

namespace {

bool IsCompiledMember(const TVOVMemberRec& member) { return member.IsScriptMember || member.ID > kLastReservedID; }

}  // namespace

void TVOVClassRec::ResetCompileStage() {
    // The members to go are gathered first, because the slots of the class object point at them
    // and must be dropped while those pointers are still good.
    std::vector<const TVOVMemberRec*> compiled;
    for (int i = 0; i < MemberList.Count(); ++i)
        if (IsCompiledMember(*MemberList.GetRecord(i))) compiled.push_back(MemberList.GetRecord(i));
    DropClassObjectSlots(compiled);
    // Going down keeps the positions not yet visited in place while members are deleted.
    for (int i = MemberList.Count() - 1; i >= 0; --i)
        if (IsCompiledMember(*MemberList.GetRecord(i))) MemberList.Delete(i);
    StaticInitList.Clear();
}

void TVOVClassRec::DeleteMemberAt(int i) {
    // The slot goes before the member, for otherwise it would be left pointing at a freed one.
    DropClassObjectSlots({MemberList.GetRecord(i)});
    MemberList.Delete(i);
}

void TVOVClassRec::DropClassObjectSlots(const std::vector<const TVOVMemberRec*>& members) {
    TZOVOrovuzObject* object = members.empty() ? nullptr : LiveClassObject();
    if (!object) return;
    // A set makes the test for each slot one lookup, which matters when a whole compilation is
    // dropped at once.
    const std::unordered_set<const TVOVMemberRec*> gone(members.begin(), members.end());
    TVOVPropertyList& slots = object->PropertyList;
    for (int i = slots.Count() - 1; i >= 0; --i)
        if (gone.count(slots.GetProperty(i)->Member) != 0) slots.Delete(i);
}

bool TVOVClassRec::NamesExistingSymbols() const {
    const std::int32_t card = FScripter->SymbolTable().Card();
    // With 300 symbols in the table, id 300 is known and 301 is not; 0, used for an absent
    // destructor or accessor, passes.
    const auto known = [card](std::int32_t id) { return id <= card; };
    if (!known(ClassID) || !known(DestructorID)) return false;
    for (int i = 0; i < MemberList.Count(); ++i) {
        const TVOVMemberRec* m = MemberList.GetRecord(i);
        if (!known(m->ID) || !known(m->ReadID) || !known(m->WriteID)) return false;
    }
    return true;
}

// The order must match LoadFromStream. Modifiers and the host definition are not stored, nor are
// the name indexes, which loading works out again.
void TVOVClassRec::SaveToStream(TStream& stream) const {
    SaveString(Name, stream);
    SaveString(OwnerName, stream);
    SaveString(AncestorName, stream);
    SaveInteger(ClassID, stream);
    SaveInteger(ModuleID, stream);
    SaveInteger(DestructorID, stream);
    const auto kind = static_cast<std::uint8_t>(ClassKind);
    stream.WriteBuffer(&kind, 1);
    MemberList.SaveToStream(stream);
    StaticInitList.SaveToStream(stream);
}

void TVOVClassRec::LoadFromStream(TStream& stream, std::int32_t idDelta, std::int32_t rowDelta) {
    // Reported before the first read, because the class id and the ancestor's name are about to
    // change, and a later check may throw halfway.
    ClassLinesChanged();
    Name = LoadString(stream);
    OwnerName = LoadString(stream);
    AncestorName = LoadString(stream);
    ClassID = Shifted(LoadInteger(stream), idDelta);
    ModuleID = LoadInteger(stream);
    DestructorID = Shifted(LoadInteger(stream), idDelta);
    std::uint8_t kind = 0;
    stream.ReadBuffer(&kind, 1);
    // The byte is checked before the cast, so that ClassKind cannot hold a value past
    // ckDynamicArray.
    if (kind > static_cast<std::uint8_t>(TVOVClassKind::ckDynamicArray)) throw TZOVOrovuzFailure("Corrupt compiled module");
    ClassKind = static_cast<TVOVClassKind>(kind);
    // The member list only appends when loading, so members from before must go first.
    MemberList.Clear();
    MemberList.LoadFromStream(stream, idDelta, rowDelta);
    StaticInitList.LoadFromStream(stream);
    // The entries are code rows, although they are reached through GetID and PutID, so they move
    // by the row delta: 40 with a delta of 500 becomes 540.
    if (rowDelta != 0)
        for (int i = 0; i < StaticInitList.Count(); ++i) StaticInitList.PutID(i, Shifted(StaticInitList.GetID(i), rowDelta));
    // Name indexes belong to the name list of the engine that loads the module, so they are made
    // from the name here rather than stored.
    NameIndex = CreateNameIndex(Name, *FScripter);
    UpperCaseNameIndex = NameIndexToUpperCaseIndex(NameIndex, *FScripter);
}
