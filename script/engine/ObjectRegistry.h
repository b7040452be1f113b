#pragma once
#include <cstdint>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"

class TVOVClassEngine;
class TVOVClassRec;
class TZOVOrovuzObject;

// The registry of an engine's live script objects in creation order; it owns them. Lookups by
// serial and by wrapped host instance are indexed, so their cost does not grow with the number
// of objects.
class TZOVOrovuzObjectList {
public:
    explicit TZOVOrovuzObjectList(TVOVClassEngine& engine) : FEngine(engine) {}
    ~TZOVOrovuzObjectList();
    TZOVOrovuzObjectList(const TZOVOrovuzObjectList&) = delete;
    TZOVOrovuzObjectList& operator=(const TZOVOrovuzObjectList&) = delete;

    void Add(TZOVOrovuzObject* object);
    void Delete(int i);
    int Count() const { return static_cast<int>(FItems.size()); }
    TZOVOrovuzObject* Get(int i) const { return FItems.at(static_cast<std::size_t>(i)).get(); }
    void Clear();

    // The last wrapper of the instance whose class record carries the instance's own class name.
    // Only wrappers made while the instance lived are found: one made for a freed instance is
    // never handed to a new one at its address.
    int IndexOfDelphiObject(const TObject* instance) const;
    TZOVOrovuzObject* FindScriptObject(const TObject* instance) const;
    // The same for the wrapper made through that class record (an ancestor's, for an instance of
    // a class the engine does not know).
    TZOVOrovuzObject* FindWrapper(const TObject* instance, const TVOVClassRec* record) const;
    TZOVOrovuzObject* FindScriptObjectByIntf(const void* intfVar) const;
    // Whether the value's object is still in the list (decided by its handle; the object's
    // memory is never read).
    bool HasObject(const Variant& v) const;
    // Whether the object, known to live, is in this list.
    bool Holds(const TZOVOrovuzObject& object) const;
    void RemoveObject(const Variant& v);
    void RemoveObject(std::uint64_t serial);
    // Removes the value's object when it is a structure.
    void RemoveStructure(const Variant& v);
    // Frees the temporaries of the thread made from position `from` on (RunStage 1) that nothing
    // holds any more: no symbol, property slot or array element refers to them, and they wrap no
    // component that has an owner.
    void RemoveTail(int from, std::thread::id threadID);
    // Frees every object made while running (RunStage above 0), the last first.
    void ResetRunStage();
    // Frees the delegates of script routines and the objects of classes other than the root
    // namespace made while running.
    void ResetCompileStage();
    // Frees the objects of a class record that goes away.
    void RemoveObjectsOfClass(const TVOVClassRec* classRec);

    // Kept up to date by TZOVOrovuzObject::SetInstance.
    void InstanceChanged(TZOVOrovuzObject* object, const TObject* oldInstance, const TObject* newInstance);

private:
    // Frees the objects for which `doomed` holds, from the last to the first.
    template <class Pred>
    void DeleteWhere(Pred doomed);
    void Unindex(TZOVOrovuzObject* object);
    void IndexInstance(TZOVOrovuzObject* object, const TObject* instance);
    void UnindexInstance(TZOVOrovuzObject* object, const TObject* instance);
    // The last wrapper of the live instance for which `wanted` holds.
    template <class Pred>
    TZOVOrovuzObject* FindLiveWrapper(const TObject* instance, Pred wanted) const;

    // A wrapper and the serial its instance had when it was indexed.
    struct TInstanceEntry {
        TZOVOrovuzObject* Object;
        std::uint64_t InstanceSerial;
    };

    TVOVClassEngine& FEngine;
    std::vector<std::unique_ptr<TZOVOrovuzObject>> FItems;
    std::unordered_multimap<const TObject*, TInstanceEntry> FByInstance;
};
