/*
 * Owns the script objects of an engine in creation order and finds them again by serial, value,
 * interface variable or wrapped host instance. Adding an object marks it with this list and
 * indexes its instance; leaving the list undoes both before the object is destroyed. That mark,
 * ListedIn, answers membership without a search, and instance lookups compare serials so that a
 * reused address does not match an old wrapper. Bulk removals share one routine that takes a
 * predicate, while RemoveTail first collects what is still referred to and then frees objects one
 * at a time.
 */
#include "script/engine/ObjectRegistry.h"

#include <unordered_set>

#include "framework/core/Component.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

// ResetCompileStage frees a delegate whose SubID is 46 and keeps one whose SubID is 45.
constexpr std::int32_t kFirstScriptID = 46;

// Follows aliases to the cell that holds the value. The result is 0 when there is no cell, no
// script object in it, or the object is gone, so RemoveTail can insert it without a check.
std::uint64_t SerialIn(const Variant* cell) {
    const Variant* terminal = GetTerminal(const_cast<Variant*>(cell));
    if (!terminal || terminal->VType != varScriptObject) return 0;
    const TZOVOrovuzObject* object = LiveScriptObject(*terminal);
    return object ? object->Serial() : 0;
}

// The wrapper an array was made with, while it still wraps the array in this list (see
// TVOVArray::Wrapper); the list does not index it by its instance.
TZOVOrovuzObject* OwnArrayWrapper(const TObject* instance, const TZOVOrovuzObjectList& list) {
    // The class test must come first: the cast to TVOVArray below is valid only for an instance
    // that passes it.
    if (!instance || !HasArrayClass(*instance)) return nullptr;
    TZOVOrovuzObject* wrapper = static_cast<const TVOVArray*>(instance)->Wrapper;
    if (!wrapper || wrapper->ListedIn != &list || wrapper->Instance() != instance) return nullptr;
    return wrapper->ClassRec && wrapper->ClassRec->ClassKind == ckArray ? wrapper : nullptr;
}

// The wrapped host instance while it is alive (the host may have freed it; its memory is not
// read then).
const TObject* LiveInstance(const TZOVOrovuzObject& object) {
    return IsLiveObject(object.Instance()) ? object.Instance() : nullptr;
}

}  // namespace

TZOVOrovuzObjectList::~TZOVOrovuzObjectList() { Clear(); }

// Takes ownership. ListedIn has to be set before indexing, because IndexInstance recognises an
// array's own wrapper only once it is listed here.
void TZOVOrovuzObjectList::Add(TZOVOrovuzObject* object) {
    FItems.emplace_back(object);
    object->ListedIn = this;
    IndexInstance(object, object->Instance());
}

void TZOVOrovuzObjectList::IndexInstance(TZOVOrovuzObject* object, const TObject* instance) {
    if (!instance || (object->ListedIn == this && OwnArrayWrapper(instance, *this) == object)) return;
    // An entry made with serial 0 is never matched, as FindLiveWrapper gives up on that serial
    // before it looks at the index.
    FByInstance.emplace(instance, TInstanceEntry{object, LiveObjectSerial(instance)});
}

// An instance can have several wrappers, so only the entry of this object goes. The address serves
// purely as a key and is not read, which allows for an instance already freed. An array's own
// wrapper has no entry and nothing happens.
void TZOVOrovuzObjectList::UnindexInstance(TZOVOrovuzObject* object, const TObject* instance) {
    if (!instance) return;
    auto [first, last] = FByInstance.equal_range(instance);
    for (auto it = first; it != last; ++it)
        if (it->second.Object == object) {
            FByInstance.erase(it);
            return;
        }
}

void TZOVOrovuzObjectList::Unindex(TZOVOrovuzObject* object) {
    object->ListedIn = nullptr;
    if (!FByInstance.empty()) UnindexInstance(object, object->Instance());
}

// Does not run the script object's auto destructor; RemoveObject and RemoveTail call it
// beforehand. An index out of range throws from Get before anything has changed.
void TZOVOrovuzObjectList::Delete(int i) {
    TZOVOrovuzObject* object = Get(i);
    Unindex(object);
    // Held in a local so that the object is destroyed on return, after its slot has left the
    // vector; its destructor then meets a list that no longer contains it.
    std::unique_ptr<TZOVOrovuzObject> doomed = std::move(FItems[static_cast<std::size_t>(i)]);
    FItems.erase(FItems.begin() + i);
}

// A reset frees the objects of a whole run at once, often hundreds of thousands: they leave the
// list and the table of live objects together before the first is destroyed (so neither ever
// holds a freed object), and the destructors run after, the last first, as before. An object
// leaving is known by the list's mark it lost, so nothing is gathered on the side.
template <class Pred>
void TZOVOrovuzObjectList::DeleteWhere(Pred doomed) {
    std::size_t leaving = 0;
    for (std::size_t i = FItems.size(); i-- > 0;) {
        TZOVOrovuzObject* object = FItems[i].get();
        // A slot is null between its reset in the last pass and the final erase.
        if (!object || !doomed(*object)) continue;
        Unindex(object);
        ++leaving;
    }
    if (leaving == 0) return;
    {
        // The block ends the release before the first destructor runs.
        TLiveObjectsRelease release;
        for (std::size_t i = FItems.size(); i-- > 0;)
            if (TZOVOrovuzObject* object = FItems[i].get(); object && !Holds(*object)) release.Forget(*object);
    }
    // Each step indexes the vector anew, since an object added by a destructor may move its
    // storage. With five objects of which the 2nd and 4th are doomed, the 4th is destroyed first,
    // then the 2nd, and the 1st, 3rd and 5th keep their order.
    for (std::size_t i = FItems.size(); i-- > 0;) {
        TZOVOrovuzObject* object = FItems[i].get();
        if (!object || Holds(*object)) continue;
        object->CallAutoDestructor();
        FItems[i].reset();
    }
    std::erase(FItems, nullptr);
}

void TZOVOrovuzObjectList::Clear() {
    DeleteWhere([](const TZOVOrovuzObject&) { return true; });
}

// The old instance is passed in because the index is keyed by it. For an array's own wrapper to
// stay out of the index, the object must already return the new instance when this is called.
void TZOVOrovuzObjectList::InstanceChanged(TZOVOrovuzObject* object, const TObject* oldInstance, const TObject* newInstance) {
    if (object->ListedIn != this) return;  // not registered (yet)
    UnindexInstance(object, oldInstance);
    IndexInstance(object, newInstance);
}

template <class Pred>
TZOVOrovuzObject* TZOVOrovuzObjectList::FindLiveWrapper(const TObject* instance, Pred wanted) const {
    const std::uint64_t serial = instance ? LiveObjectSerial(instance) : 0;
    if (serial == 0) return nullptr;
    TZOVOrovuzObject* found = nullptr;
    // The array's own wrapper is not in the index, so it is tried separately and then competes
    // with the indexed ones.
    if (TZOVOrovuzObject* own = OwnArrayWrapper(instance, *this); own && wanted(*own)) found = own;
    auto [first, last] = FByInstance.equal_range(instance);
    for (auto it = first; it != last; ++it) {
        TZOVOrovuzObject* object = it->second.Object;
        // The multimap gives no creation order, so the highest serial decides. If an instance with
        // serial 7 was freed and one with serial 9 now has its address, entries carrying 7 are
        // passed over.
        if (it->second.InstanceSerial == serial && wanted(*object) && (!found || object->Serial() > found->Serial()))
            found = object;
    }
    return found;
}

// The instance is asked for its class name only once it is known to live.
TZOVOrovuzObject* TZOVOrovuzObjectList::FindScriptObject(const TObject* instance) const {
    return FindLiveWrapper(instance, [instance](const TZOVOrovuzObject& object) {
        return object.ClassRec && object.ClassRec->Name == instance->ClassName();
    });
}

TZOVOrovuzObject* TZOVOrovuzObjectList::FindWrapper(const TObject* instance, const TVOVClassRec* record) const {
    return FindLiveWrapper(instance, [record](const TZOVOrovuzObject& object) { return object.ClassRec == record; });
}

int TZOVOrovuzObjectList::IndexOfDelphiObject(const TObject* instance) const {
    const TZOVOrovuzObject* object = FindScriptObject(instance);
    // Without a wrapper the loop does not start and the result is -1. Finding the position takes a
    // scan, unlike finding the wrapper.
    for (int i = Count() - 1; object && i >= 0; --i)
        if (Get(i) == object) return i;
    return -1;
}

// Scans from the oldest object; a null argument returns the first object whose IntfVar is null.
TZOVOrovuzObject* TZOVOrovuzObjectList::FindScriptObjectByIntf(const void* intfVar) const {
    for (const auto& object : FItems)
        if (object->IntfVar == intfVar) return object.get();
    return nullptr;
}

bool TZOVOrovuzObjectList::HasObject(const Variant& v) const {
    const TZOVOrovuzObject* object = LiveScriptObject(v);
    return object && Holds(*object);
}

bool TZOVOrovuzObjectList::Holds(const TZOVOrovuzObject& object) const { return object.ListedIn == this; }

// The auto destructor runs while the object is still listed, and Delete then unlists and frees it.
// An unknown serial does nothing.
void TZOVOrovuzObjectList::RemoveObject(std::uint64_t serial) {
    for (int i = Count() - 1; i >= 0; --i)
        if (Get(i)->Serial() == serial) {
            Get(i)->CallAutoDestructor();
            Delete(i);
            return;
        }
}

void TZOVOrovuzObjectList::RemoveObject(const Variant& v) {
    if (const TZOVOrovuzObject* object = LiveScriptObject(v)) RemoveObject(object->Serial());
}

void TZOVOrovuzObjectList::RemoveStructure(const Variant& v) {
    const TZOVOrovuzObject* object = LiveScriptObject(v);
    if (object && object->ClassRec && object->ClassRec->ClassKind == TVOVClassKind::ckStructure) RemoveObject(v);
}

void TZOVOrovuzObjectList::RemoveTail(int from, std::thread::id threadID) {
    // Filled once, before anything is freed. An object referred to only by a temporary that this
    // call frees therefore survives the call, and so do temporaries that refer to each other.
    std::unordered_set<std::uint64_t> held;
    TVOVSymbolTable& symbols = FEngine.SymbolTable();
    for (std::int32_t id = symbols.RootNamespaceID(); id <= symbols.Card(); ++id)
        if (symbols.GetKind(id) != KindSUB) held.insert(SerialIn(symbols.GetAddr(id)));
    for (const auto& object : FItems) {
        for (int i = 0; i < object->PropertyList.Count(); ++i)
            held.insert(SerialIn(object->PropertyList.GetProperty(i)->PValue()));
        // Array elements are reached through the wrapped instance, which is read only if it still
        // lives.
        if (const auto* array = dynamic_cast<const TVOVArray*>(LiveInstance(*object)))
            array->ForEachValue([&held](const Variant& v) { held.insert(SerialIn(&v)); });
    }
    const auto isOwnedComponent = [](const TZOVOrovuzObject& object) {
        const auto* component = dynamic_cast<const TComponent*>(LiveInstance(object));
        return component && component->Owner();
    };
    // Going down means that an erase shifts only positions already visited. The test against 0
    // covers a negative `from`.
    for (int i = Count() - 1; i >= from && i >= 0; --i) {
        TZOVOrovuzObject* object = Get(i);
        if (object->RunStage != 1 || object->ThreadID != threadID) continue;
        if (held.count(object->Serial()) || isOwnedComponent(*object)) continue;
        object->CallAutoDestructor();
        Delete(i);
    }
}

void TZOVOrovuzObjectList::ResetRunStage() {
    DeleteWhere([](const TZOVOrovuzObject& object) { return object.RunStage > 0; });
}

void TZOVOrovuzObjectList::ResetCompileStage() {
    const std::int32_t rootID = FEngine.SymbolTable().RootNamespaceID();
    DeleteWhere([rootID](const TZOVOrovuzObject& object) {
        // Delegates are judged by SubID alone, whatever their RunStage; one whose instance is gone
        // is kept here.
        if (object.HostClass == &TVOVDelegate::StaticClass()) {
            const auto* delegate = dynamic_cast<const TVOVDelegate*>(LiveInstance(object));
            return delegate && delegate->SubID >= kFirstScriptID;
        }
        // Objects without a class record stay, as do those whose class is the root namespace
        // itself.
        return object.ClassRec && object.ClassRec->ClassID != rootID && object.RunStage >= 1;
    });
}

// Compares record addresses only, so a null record would select the objects that have none.
void TZOVOrovuzObjectList::RemoveObjectsOfClass(const TVOVClassRec* classRec) {
    DeleteWhere([classRec](const TZOVOrovuzObject& object) { return object.ClassRec == classRec; });
}
