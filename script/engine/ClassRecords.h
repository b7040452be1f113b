#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/Object.h"
#include "script/engine/EngineLists.h"
#include "script/engine/IdList.h"
#include "script/engine/ClassKinds.h"
#include "script/engine/InstanceSlotPlan.h"

class TStream;
class TVOVClassEngine;
class TVOVClassList;
class TVOVClassRec;
class TVOVClassDefinition;
class TVOVDefinition;
class TZOVOrovuzObject;

// A member of a class: a field, method, property, nested class or host constant, named by the
// symbol `ID` (a host member by the negated index of its definition; 0 for host and published
// properties, which are named by their key in the member list).
class TVOVMemberRec {
public:
    TVOVMemberRec(std::int32_t id, TVOVClassRec* owner);

    std::string GetName() const;
    std::int32_t GetNameIndex() const;
    bool IsStatic() const { return HasModifier(Modifiers, modSTATIC); }
    bool IsDefault() const { return HasModifier(Modifiers, modDEFAULT); }
    bool IsImported() const { return Definition != nullptr; }
    bool IsImportedObject() const;
    // The id a host's queries give this member: its own, or for a property named only by its key,
    // minus the index of its host definition.
    std::int32_t QueryID() const;
    // Fails with "Undeclared identifier %s" when a private member whose type is a script class is
    // used from outside its class and the classes derived from it while the engine runs.
    void CheckAccess() const;

    // ID, ReadID, WriteID, InitPos, Modifiers (1 byte), Kind, IndexCount: 25 bytes.
    void SaveToStream(TStream& stream) const;
    // Symbol ids above 0 are shifted by `idDelta`, a positive InitPos by `rowDelta`.
    void LoadFromStream(TStream& stream, std::int32_t idDelta, std::int32_t rowDelta);

    std::int32_t ID = 0;
    std::int32_t ReadID = 0;
    std::int32_t WriteID = 0;
    std::int32_t InitPos = 0;
    TVOVModifierList Modifiers = 0;
    std::int32_t Kind = 0;
    TVOVDefinition* Definition = nullptr;
    std::int32_t UpperCaseNameIndex = 0;
    TVOVClassRec* Owner = nullptr;
    bool IsScriptMember = false;
    bool IsPublished = false;
    std::int32_t IndexCount = 0;
};

// Moves on at every change that may alter what a member look-up through a class and its
// ancestors finds, in any engine of the process: a member added to or removed from any class, a
// class record made or loaded, an ancestor linked anew. A call row that found no member keeps that
// answer while this stands (a miss cannot be keyed on one class's own members).
inline std::atomic<std::uint64_t> ClassLinesGeneration{0};
inline void ClassLinesChanged() { ClassLinesGeneration.fetch_add(1, std::memory_order_relaxed); }

// The members of a class keyed by name index, in declaration order; a name may repeat
// (overloads).
class TVOVMemberList : public TVOVIndexedList<TVOVMemberRec> {
public:
    explicit TVOVMemberList(TVOVClassRec* owner) : FOwner(owner) {}
    int AddObject(std::int32_t key, std::unique_ptr<TVOVMemberRec> member) {
        ClassLinesChanged();
        return TVOVIndexedList::AddObject(key, std::move(member));
    }
    void Delete(int i) {
        ClassLinesChanged();
        TVOVIndexedList::Delete(i);
    }
    void Clear() {
        ClassLinesChanged();
        TVOVIndexedList::Clear();
    }
    int UpperCaseIndexOf(std::int32_t index) const;
    // The first position whose member has the upper-cased name index `upper` (above 0) and that
    // `accept` takes, -1 when none.
    template <class Accept>
    int FirstOfUpperCase(std::int32_t upper, Accept accept) const {
        if (upper <= 0) return -1;
        if (Count() <= TVOVPositionIndex<std::int32_t>::kSmallList) {
            for (int i = 0; i < Count(); ++i)
                if (GetRecord(i)->UpperCaseNameIndex == upper && accept(*GetRecord(i))) return i;
            return -1;
        }
        FUpperIndex.Sync(Count(), Generation(), [this](int i) { return GetRecord(i)->UpperCaseNameIndex; });
        for (int i = FUpperIndex.First(upper); i >= 0; i = FUpperIndex.Next(i))
            if (accept(*GetRecord(i))) return i;
        return -1;
    }
    // Search through this class and its ancestors: the exact name index, then (upCase) the
    // upper-cased one. GetMemberID follows the linked ancestors; GetMemberRec and DeleteMember
    // look each ancestor up by name, so they work before ancestors are linked.
    std::int32_t GetMemberID(std::string_view name, bool upCase) const;
    TVOVMemberRec* GetMemberRec(std::string_view name, bool upCase) const;
    void DeleteMember(std::string_view name, bool upCase);
    TVOVMemberRec* GetMemberRecByID(std::int32_t id) const;

    void SaveToStream(TStream& stream) const;
    void LoadFromStream(TStream& stream, std::int32_t idDelta, std::int32_t rowDelta);

private:
    TVOVClassRec* FOwner;
    // Members keep the upper-cased name index they were added with.
    mutable TVOVPositionIndex<std::int32_t> FUpperIndex;
};

// Every class, namespace, structure, enumeration, interface, array type and dynamic-array type
// an engine knows, script and host alike.
class TVOVClassRec {
public:
    TVOVClassRec(TVOVClassEngine* engine, TVOVClassKind kind);
    TVOVClassRec(const TVOVClassRec&) = delete;
    TVOVClassRec& operator=(const TVOVClassRec&) = delete;

    TVOVClassList& GetClassList() const;
    bool IsStatic() const { return HasModifier(Modifiers, modSTATIC); }
    bool IsCaseInsensitive() const { return UpperCaseNameIndex != 0; }
    std::string ModuleName() const;
    bool IsImported() const { return GetClassDef() != nullptr; }
    TVOVClassDefinition* GetClassDef() const;
    TClass DelphiClass() const;
    bool InheritsFromClass(std::int32_t classID) const;
    bool HasPublishedProperty(std::string_view name) const;
    bool HasPublishedPropertyEx(std::string_view name, std::string& typeName) const;

    TVOVMemberRec* GetMember(std::int32_t nameIndex, bool upCase) const;
    TVOVMemberRec* FindMember(std::int32_t nameIndex, TVOVMemberAccess access, bool upCase) const;
    void DeleteMember(std::int32_t id);
    // Deletes the member at position `i` with the class object's slots bound to it.
    void DeleteMemberAt(int i);
    // Appends a member for the symbol `id` (name index from the symbol table).
    TVOVMemberRec* AddField(std::int32_t id, TVOVModifierList modifiers);
    TVOVMemberRec* AddMethod(std::int32_t id, TVOVModifierList modifiers);
    // An existing member of the same exact name is returned instead.
    TVOVMemberRec* AddProperty(std::int32_t id, TVOVModifierList modifiers);
    // An existing nested class of that name is returned instead.
    TVOVMemberRec* AddNestedClass(std::int32_t id, TVOVModifierList modifiers);
    // Appends a member keyed by `nameIndex` (host members, published properties).
    TVOVMemberRec* AddMember(std::int32_t nameIndex, std::int32_t id, std::int32_t kind, TVOVModifierList modifiers,
                             bool withUpperCase);

    // Operators and overloads; ids, or 0 when none (see the .cpp for the order of the search).
    std::int32_t FindBinaryOperatorID(std::int32_t nameIndex, std::int32_t t1, std::int32_t t2) const;
    std::int32_t FindUnaryOperatorID(std::int32_t nameIndex, std::int32_t t) const;
    void FindOverloadedSubList(std::int32_t nameIndex, TVOVMemberAccess access, TVOVIds& ids);
    std::int32_t FindOverloadedSubID(std::int32_t nameIndex, TVOVMemberAccess access, std::int32_t count) const;
    // The first routine declared in the class, 0 when it has none.
    std::int32_t GetConstructorID() const;
    bool IsNestedClass(std::int32_t id) const;
    // Sets Ancestor; a different one changes what look-ups through the class find.
    void LinkAncestor(TVOVClassRec* ancestor);
    std::int32_t FindNestedClassID(std::int32_t nameIndex) const;

    // A new instance with one property slot per member (fields, properties, methods, also of
    // the ancestors), its non-static fields bound to host fields registered under `name` and set
    // by their initialisers (a field a descendant redeclares keeps the descendant's). A failing
    // initialiser raises the engine's error as TZOVOrovuzFailure; the object stays in the list.
    TZOVOrovuzObject* CreateScriptObject(const std::string& name);
    // Whether the next instance would be made by the class's plan as it stands with nothing run
    // that could fail or give a symbol its first cell: no host fields, no constructor block,
    // every start value a constant (or null) put into a field whose symbol has its own cell.
    bool MakesPlannedObjectQuietly() const;
    // Where such an instance's slot of the member named `nameIndex` will be (packed as SlotPlace.h
    // packs it); 0 for none.
    std::intptr_t PlannedSlotPlace(std::int32_t nameIndex, const TVOVMemberRec* member) const;
    // The object holding the static members: the class symbol's object when it has one, else a
    // new one; it gains a slot per static member not yet present, and becomes the class
    // symbol's value.
    TZOVOrovuzObject* CreateClassObject();
    // The class object while it lives: the class symbol's object, or for a class without a
    // symbol of its own (a host class) the one made last.
    TZOVOrovuzObject* LiveClassObject() const;
    // Runs the class's static initialisation once: its static-initialiser parts, then the
    // initialisers of its static fields (whose values then fill the class object). False after
    // an engine error, which stays recorded in the engine and stops everything after it.
    bool InitStaticFields();

    // Drops the members a compilation added (script members and ids above 46), the class
    // object's slots bound to them, and the static initialiser rows.
    void ResetCompileStage();
    void SaveToStream(TStream& stream) const;
    // ClassID, DestructorID and member ids above 0 are shifted by `idDelta`; InitPos and static
    // initialiser rows above 0 by `rowDelta`.
    void LoadFromStream(TStream& stream, std::int32_t idDelta, std::int32_t rowDelta);

    // Whether every positive id of the record and its members names an entry of the symbol
    // table (a loaded record that does not is damaged).
    bool NamesExistingSymbols() const;

    TVOVClassEngine& Scripter() const { return *FScripter; }

    std::int32_t NameIndex = 0;
    std::int32_t UpperCaseNameIndex = 0;
    TVOVClassRec* Ancestor = nullptr;
    TZOVOrovuzObject* ClassObject = nullptr;
    std::string Name;
    std::string OwnerName;
    std::string AncestorName;
    std::int32_t ClassID = 0;
    std::int32_t ModuleID = 0;
    TVOVModifierList Modifiers = 0;
    TVOVMemberList MemberList{this};
    TVOVClassKind ClassKind;
    bool DynArrayByAddress = false;
    TVOVClassRec* OwnerRec = nullptr;
    TVOVClassDefinition* ClassDef = nullptr;
    TVOVIds StaticInitList{true};
    std::int32_t DestructorID = 0;
    bool IsSetType = false;
    const void* TypeInfo = nullptr;

private:
    TVOVMemberRec* Append(std::int32_t id, std::int32_t kind, TVOVModifierList modifiers);
    // A new instance with the slots of the plan, which stands for the class line as it is.
    TZOVOrovuzObject* CreatePlannedObject(std::int32_t creatingRow);
    // The class object outlives its members where it outlives a recompilation (the root
    // namespace's does): the slots bound to members about to go are dropped with them.
    void DropClassObjectSlots(const std::vector<const TVOVMemberRec*>& members);
    // The ancestor's record by AncestorName (the linked one is not needed).
    TVOVClassRec* AncestorByName() const;

    TVOVClassEngine* FScripter;
    std::uint64_t FClassObjectHandle = 0;
    // Empty until an instance is made without host fields.
    std::shared_ptr<const TInstanceSlotPlan> FSlotPlan;
};
