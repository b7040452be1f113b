#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/EngineLists.h"
#include "script/engine/ObjectHandleTable.h"
#include "script/engine/PositionIndex.h"

class TZOVOrovuzObject;
class TZOVOrovuzObjectList;
class TVOVClassEngine;
class TVOVClassDefinition;
class TVOVNameList;

// What an object is to the value conversions; an engine answers it from the object's class record
// and its class list.
enum class TVOVObjectKind { Plain, Array, Structure, HostInstance, Date, Function, String, Boolean, Number };

// The services of an engine that the value conversions need.
class TVOVValueEngine {
public:
    virtual ~TVOVValueEngine() = default;
    virtual TVOVObjectKind KindOf(const TZOVOrovuzObject& object) const = 0;
    // A new Boolean, Number, String, Date or Function object holding the primitive; raises
    // TZOVOrovuzFailure `Class "%s" not found` while the engine has no such class.
    virtual TZOVOrovuzObject* Box(TVOVObjectKind kind, const Variant& primitive) = 0;
    // The engine's wrapper of a host instance or class (made when missing).
    virtual TZOVOrovuzObject* WrapInstance(TObject* instance) = 0;
    virtual TZOVOrovuzObject* WrapClass(TClass cls) = 0;
    // A new automation holder whose value field holds a copy of the dispatch value, wrapped.
    virtual TZOVOrovuzObject* CreateAutomationHolder(const Variant& dispatch) = 0;

    // The objects and arrays being printed, so one met again prints "...".
    std::vector<const void*> PrintCycles;
    // The objects copied so far by the deep copy under way, with their copies.
    std::vector<std::pair<const void*, TZOVOrovuzObject*>> DuplicateCopies;
    int DuplicateDepth = 0;
};

class TVOVClassRec;
class TVOVDefinition;
class TVOVMemberRec;
class IInterface;

// A property slot of a script object: the value of one member (or of a name added at run time),
// read and written through the member's accessors, its host definition, or as a plain value with
// indexes into texts, arrays and objects. Its value cell (PValue) is the own `Value`, host
// storage, or for a static script member the cell of the member's symbol, looked up at each use
// because the symbol table's value memory moves when it grows.
class TVOVProperty {
public:
    TVOVProperty(TZOVOrovuzObject* owner, const Variant* pValue, TVOVMemberRec* member);
    // A slot of a non-static member starting undefined: what the constructor above makes of it
    // with the undefined cell, without looking at the member (objects are made by the thousand).
    TVOVProperty(TZOVOrovuzObject* owner, TVOVMemberRec* member) : Owner(owner), Member(member) {}
    TVOVProperty(const TVOVProperty&) = delete;
    TVOVProperty& operator=(const TVOVProperty&) = delete;

    std::int32_t GetKind() const;
    bool IsStatic() const;
    TVOVDefinition* Definition() const;
    bool IsImported() const { return Definition() != nullptr; }
    std::int32_t GetReadID() const;
    std::int32_t GetWriteID() const;
    Variant* PValue() const;
    Variant* PTerminalValue() const;

    // `indexCount` index values lie on the engine's argument stack (the last index on top);
    // these operations pop them.
    void GetValue(int indexCount, Variant& result);
    void PutValue(int indexCount, const Variant& value);
    Variant* GetAddress(int indexCount);

    // The host's definition of this very field (a host field registered on the object's
    // class), which stands before the member's own; null when none.
    TVOVDefinition* OwnDefinition() const { return FHolds == THolds::Definition ? FDefinition : nullptr; }
    // Only a slot that keeps its value in its own cell takes one (a static member's never does).
    void SetOwnDefinition(TVOVDefinition* def);
    // The upper-case name index of the member (0 for a name added at run time).
    std::int32_t UpperCaseNameIndex() const;

    TZOVOrovuzObject* Owner;
    Variant Value;
    TVOVMemberRec* Member;

private:
    // The whole value of a host member other than a property (which reads and writes itself).
    void ReadHostValue(TVOVDefinition& def, Variant& result);
    void WriteHostValue(TVOVDefinition& def, int indexCount, const Variant& value);

    // A slot is made for every member of every object: what only static members (a cell kept
    // elsewhere) and host fields (a definition of their own) need shares one place.
    enum class THolds : std::uint8_t { Nothing, Cell, Definition };
    union {
        Variant* FCell = nullptr;     // host storage of a static member
        TVOVDefinition* FDefinition;  // see OwnDefinition
    };
    std::int32_t FStaticID = 0;  // a static script member's symbol
    THolds FHolds = THolds::Nothing;
};

// The slots of an object keyed by name index, in creation order. Slots keep their address while
// they live. An object of a script class is made with room for a slot per member of its class
// line, and their entries, right after it in the same allocation; only what goes beyond that
// room (names added at run time, slots of other objects) is allocated apart.
class TVOVPropertyList {
public:
    TVOVPropertyList() = default;
    ~TVOVPropertyList();
    TVOVPropertyList(const TVOVPropertyList&) = delete;
    TVOVPropertyList& operator=(const TVOVPropertyList&) = delete;

    // The bytes of room for `count` slots and their entries.
    static std::size_t RoomBytes(int count);
    // Takes room of RoomBytes(count) bytes the list uses but does not own, while it is empty and
    // has none.
    void TakeRoom(void* room, int count);

    int Count() const { return FCount; }
    TVOVProperty* Add(std::int32_t nameIndex, TZOVOrovuzObject* owner, const Variant* pValue, TVOVMemberRec* member);
    // Makes sure `count` more slots fit without growing the entries.
    void Reserve(int count) {
        if (FCapacity - FCount < count) GrowEntries(FCount + count);
    }
    // Add of an undefined slot of a non-static member (see the slot's own constructor) to a list
    // with an entry free: a new object's planned slots are added one after another by it.
    TVOVProperty* AddUndefinedReserved(std::int32_t nameIndex, TZOVOrovuzObject* owner, TVOVMemberRec* member) {
        TVOVProperty* slot = FBlockUsed < FBlockSize ? new (FBlock + FBlockUsed++) TVOVProperty(owner, member)
                                                     : new TVOVProperty(owner, member);
        FSlots[FCount] = slot;
        Names()[FCount] = nameIndex;
        ++FCount;
        return slot;
    }
    void Delete(int i);
    void Clear();
    // Moves on at every removal: places remembered by index are checked against it.
    std::uint64_t Generation() const { return FGeneration; }

    std::int32_t GetNameID(int i) const {
        CheckIndex(i);
        return Names()[i];
    }
    TVOVProperty* GetRecord(int i) const {
        CheckIndex(i);
        return FSlots[i];
    }
    TVOVProperty* GetProperty(int i) const { return GetRecord(i); }
    // The last slot with the key, -1 / null when none. Found on every member access: a list of
    // the usual length is scanned here.
    int IndexOf(std::int32_t nameIndex) const {
        if (Count() > TVOVPositionIndex<std::int32_t>::kSmallList) return IndexedPosition(nameIndex);
        const std::int32_t* names = Names();
        for (int i = Count() - 1; i >= 0; --i)
            if (names[i] == nameIndex) return i;
        return -1;
    }
    TVOVProperty* GetObject(std::int32_t nameIndex) const {
        const int i = IndexOf(nameIndex);
        return i < 0 ? nullptr : FSlots[i];
    }
    // The exact key, else the first slot whose upper-case index is that of `nameIndex` (which
    // only host members and members of case-insensitive classes have).
    TVOVProperty* FindProperty(std::int32_t nameIndex, TVOVNameList& names) const;
    TVOVProperty* GetDefaultProperty() const;

private:
    // The entries are two arrays in one block: FCapacity slot pointers, then as many keys.
    static std::size_t EntryBytes(int capacity);
    std::int32_t* Names() const { return reinterpret_cast<std::int32_t*>(FSlots + FCapacity); }
    void CheckIndex(int i) const {
        if (i < 0 || i >= FCount) ThrowOutOfRange();
    }
    [[noreturn]] static void ThrowOutOfRange();
    // To at least `atLeast` entries (the capacity doubles at the least).
    void GrowEntries(int atLeast = 0);
    // Entries in the room sit right before its slots; grown ones are the list's own.
    bool OwnsEntries() const;
    int IndexedPosition(std::int32_t nameIndex) const;
    bool InBlock(const TVOVProperty* slot) const;
    void Free(TVOVProperty* slot);

    TVOVProperty** FSlots = nullptr;  // the entries: in the room, or the list's own
    int FCount = 0;
    int FCapacity = 0;
    TVOVProperty* FBlock = nullptr;  // room for FBlockSize slots, the first FBlockUsed made
    int FBlockSize = 0;
    int FBlockUsed = 0;
    std::uint64_t FGeneration = 0;
    // Made for a list beyond the size a scan serves (most objects never need one).
    mutable std::unique_ptr<TVOVPositionIndex<std::int32_t>> FKeyIndex;
};

// A script object: an instance of a class record (a script class, a structure, a script array,
// a class object, a namespace, or a wrapper of a host instance, class or interface). Objects are
// owned by their engine's object list; values only point at them. Every object has a serial
// number, higher than those of the objects made before it, and a handle (ObjectHandleTable.h);
// no other object gets either while the program runs. A value made from an object carries the
// handle, so a use after the object is gone is caught without reading it.
class TZOVOrovuzObject {
public:
    // An object of a class record; it joins its engine's object list, which owns it.
    explicit TZOVOrovuzObject(TVOVClassRec* classRec);
    // The same, made with room right after it for `slots` property slots: the object and the
    // slots of its members take one allocation.
    static TZOVOrovuzObject* WithSlotRoom(TVOVClassRec* classRec, int slots);
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }
    // An object of an engine without class records.
    explicit TZOVOrovuzObject(TVOVValueEngine* engine);
    virtual ~TZOVOrovuzObject();
    TZOVOrovuzObject(const TZOVOrovuzObject&) = delete;
    TZOVOrovuzObject& operator=(const TZOVOrovuzObject&) = delete;

    virtual bool HasProperty(const std::string& name);
    virtual TVOVProperty* SafeGet(std::int32_t nameIndex);
    // Whether SafeGet reads no property list but the object's own now (no chain to other
    // objects): what it finds then stays the same while that list keeps its length and generation.
    virtual bool FindsOwnPropertiesOnly() const { return true; }
    virtual void GetProperty(std::int32_t nameIndex, int indexCount, Variant& result);
    // GetProperty with the slot SafeGet found for the name (null for none), for a caller that
    // looked already: a prototype chain is not walked twice for one read.
    void GetFoundProperty(TVOVProperty* slot, std::int32_t nameIndex, int indexCount, Variant& result);
    virtual void PutProperty(std::int32_t nameIndex, const Variant& value, int indexCount);
    // A member its class does not know read by the object itself, as the class's catch-all reader
    // would read it (the host call there costs more than the read); false leaves it to that reader.
    virtual bool ReadsUnknownMemberItself(const std::string& /*name*/, int /*indexCount*/, Variant& /*result*/) { return false; }
    // The object's text: an array's elements, else its class and fields ("Object of T = {1,a}").
    virtual std::string ToString();
    // The primitive value the object stands for (undefined for a plain object).
    virtual Variant DefaultValue() const;
    virtual void SetDefaultValue(const Variant& value);
    virtual std::string GetPropertyName(int i) const;
    virtual TObject* ExtraInstance() const { return FInstance; }
    // A deep copy (structures): objects met again while copying map to their one copy.
    virtual TZOVOrovuzObject* Duplicate();

    // The published properties (and the owned components) of the wrapped host instance, through
    // the framework's property tables; "Property "%s" not found in <class>" for other names.
    bool HasPublishedProperty(const std::string& name);
    void GetPublishedProperty(const std::string& name, int indexCount, Variant& result);
    void PutPublishedProperty(const std::string& name, const Variant& value);
    // The same for the property already found on the live instance the object wraps.
    void ReadPublished(TObject& instance, const TPropInfo& prop, int indexCount, Variant& result);
    void WritePublished(TObject& instance, const TPropInfo& prop, const Variant& value);
    // The wrapped host instance while the host has not freed it.
    TObject* LiveInstance() const;
    // Whether the engine forbids the published members of the instance's exact class.
    bool IsForbiddenInstance(const TObject& instance) const;

    TVOVProperty* Get(std::int32_t nameIndex);  // fails with "Property "%s" not found"
    void Put(std::int32_t nameIndex, const Variant& value, int indexCount) { PutProperty(nameIndex, value, indexCount); }
    Variant* GetAddress(std::int32_t nameIndex, int indexCount);
    void ClearProperty(std::int32_t nameIndex);
    void GetDefaultProperty(int indexCount, Variant& result);
    void PutDefaultProperty(const Variant& value, int indexCount);
    TVOVProperty* CreateProperty(std::int32_t nameIndex, const Variant* pValue, TVOVMemberRec* member);
    void FreeExtraPtr();
    // An object over host memory it does not own (a record, a counted array) takes a copy of its
    // own, for when that memory may go before the object does. Other storage stays as it is.
    void OwnHostStorage();
    // Does nothing: the engine never runs script destructors; callers call it before removing.
    void CallAutoDestructor() {}

    TVOVValueEngine* Engine() const { return FEngine; }
    TVOVClassEngine* Scripter() const;
    bool IsImported() const;
    TVOVClassDefinition* GetClassDef() const;
    std::uint64_t Serial() const { return FSerial; }
    std::uint64_t Handle() const { return FHandle; }
    TObject* Instance() const { return FInstance; }
    // Sets the wrapped host instance (the engine's object list keeps an index of them).
    void SetInstance(TObject* instance);
    IInterface* Intf() const { return FIntf; }
    void SetIntf(IInterface* intf);  // counted

    TVOVPropertyList PropertyList;
    TVOVClassRec* ClassRec = nullptr;
    TClass HostClass = nullptr;
    void* IntfVar = nullptr;
    void* ExtraPtr = nullptr;
    std::thread::id ThreadID;
    std::int32_t RunStage = 0;
    std::int32_t ExtraPtrSize = 0;
    bool CheckForbidden = false;
    bool IsClassObject = false;
    bool DontFree = false;
    // Set by TLiveObjectsRelease: the object's handle was given back already.
    bool LeftLiveObjects = false;
    // The engine's object list holding the object, null while none does: read only once the
    // object is known to live, so the list needs no table of its own.
    const TZOVOrovuzObjectList* ListedIn = nullptr;

private:
    struct TSlotRoom {
        std::size_t Bytes;
    };
    static void* operator new(std::size_t size, TSlotRoom room) { return ::operator new(size + room.Bytes); }
    static void operator delete(void* p, TSlotRoom) { ::operator delete(p); }

    void AccessUnknown(std::int32_t nameIndex, int indexCount, Variant* result, const Variant* value);
    // A name without published property: an owned component, else a published method called
    // with `indexCount` arguments from the engine's argument stack.
    void GetUnpublishedMember(TObject& instance, const std::string& name, int indexCount, Variant& result);
    std::string FieldsText();
    // The text the wrapped instance's host class gives it; false when the class gives none.
    bool HostText(std::string& text);
    // The key of a slot of this object (the name it was made under).
    std::string SlotName(const TVOVProperty* slot) const;

    TVOVValueEngine* FEngine;
    std::uint64_t FSerial;
    std::uint64_t FHandle;
    TObject* FInstance = nullptr;
    IInterface* FIntf = nullptr;
};

// A class reference of a script-object class: its constructor taking a class record.
using TZOVOrovuzObjectClass = TZOVOrovuzObject* (*)(TVOVClassRec* classRec);
template <class T>
TZOVOrovuzObject* ScriptObjectClassOf(TVOVClassRec* classRec) { return new T(classRec); }

// The value of an object (code 14): the pointer in the payload, the handle in the reserved words.
Variant ScriptObjectToVariant(TZOVOrovuzObject* object);
// The object of a code-14 value. Raises TZOVOrovuzFailure: "Function not found" for an empty
// value, "Incompatible types" for another code, "Object has been destroyed" for a dead object.
// A null object gives null.
TZOVOrovuzObject* VariantToScriptObject(const Variant& v);
// The same for a value whose members are about to be reached: a null object fails with
// "Object is null" instead.
TZOVOrovuzObject& ScriptObjectOf(const Variant& v);
// The value of an object remembered with its handle; its memory is not read.
Variant ObjectValue(TZOVOrovuzObject* object, std::uint64_t handle);
// The handle a code-14 value carries in its reserved words.
inline std::uint64_t ObjectHandleOf(const Variant& v) {
    return std::uint64_t(v.Reserved1) | std::uint64_t(v.Reserved2) << 16 | std::uint64_t(v.Reserved3) << 32;
}
// The object of a code-14 value when it is still alive; null otherwise. Inline: the element,
// field and call rows ask it on every pass.
inline TZOVOrovuzObject* LiveScriptObject(const Variant& v) {
    if (v.VType != varScriptObject || !v.VPointer || !IsLiveObjectHandle(ObjectHandleOf(v))) return nullptr;
    return static_cast<TZOVOrovuzObject*>(v.VPointer);
}
// The same for an object remembered with its handle.
TZOVOrovuzObject* LiveScriptObject(TZOVOrovuzObject* object, std::uint64_t handle);
// Gives back the handles of objects about to be destroyed together, under one hold of the handle
// table's lock (kept while this lives: no object may be made or destroyed meanwhile): from then
// on their values find them destroyed, and their destructors leave the table alone.
class TLiveObjectsRelease {
public:
    TLiveObjectsRelease();
    TLiveObjectsRelease(const TLiveObjectsRelease&) = delete;
    TLiveObjectsRelease& operator=(const TLiveObjectsRelease&) = delete;

    void Forget(TZOVOrovuzObject& object);

private:
    TObjectHandleTable::TRelease FRelease;
};

bool IsHostObject(const Variant& v);
bool IsVovArray(const Variant& v);
bool IsStructureObject(const Variant& v);
bool IsDateObject(const Variant& v);
bool IsFunctionObject(const Variant& v);
bool IsStringObject(const Variant& v);
bool IsBooleanObject(const Variant& v);
bool IsNumberObject(const Variant& v);
