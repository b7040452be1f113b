#include "script/engine/ScriptObject.h"

#include <array>
#include <atomic>
#include <mutex>

#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineFailure.h"
#include "framework/core/Interface.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/SerialTable.h"

namespace {

// Serials fit the 48 bits a value has to spare beside its payload.
constexpr std::uint64_t kSerialMask = (std::uint64_t(1) << 48) - 1;

std::atomic<std::uint64_t> nextSerial{1};

struct LiveObjects {
    std::mutex Lock;
    TSerialTable<const TZOVOrovuzObject> BySerial;
};

LiveObjects& Live() {
    static LiveObjects live;
    return live;
}

// Objects destroyed so far, counted under the lock as each leaves the map.
std::atomic<std::uint64_t> destructions{0};

// The objects this thread made or found lately, in slots by the low bits of their serials, each
// with the count of destructions when it was met: while nothing was destroyed since, an object met
// is still the one the map holds under its serial (serials are never reused). A script mostly
// works on a few objects at a time (a receiver, a routine's function object, an argument), but
// a loop over an array of objects meets hundreds in turn, and objects made in a row have serials
// in a row: so there are slots for a thousand of them.
struct TFound {
    std::uint64_t Serial = 0;
    const void* Object = nullptr;
    std::uint64_t Destructions = 0;
};
constexpr std::size_t kRecentFinds = 1024;
thread_local std::array<TFound, kRecentFinds> recentFinds;

void RememberLive(const TZOVOrovuzObject* object, std::uint64_t serial) {
    recentFinds[serial % kRecentFinds] = {serial, object, destructions.load(std::memory_order_relaxed)};
}

std::uint64_t SerialOf(const Variant& v) {
    return std::uint64_t(v.Reserved1) | std::uint64_t(v.Reserved2) << 16 | std::uint64_t(v.Reserved3) << 32;
}

bool IsKind(const Variant& v, TVOVObjectKind kind) {
    const TZOVOrovuzObject* object = v.VType == varScriptObject ? VariantToScriptObject(v) : nullptr;
    return object && object->Engine() && object->Engine()->KindOf(*object) == kind;
}

}  // namespace

TZOVOrovuzObject::TZOVOrovuzObject(TVOVValueEngine* engine)
    : FEngine(engine), FSerial(nextSerial.fetch_add(1) & kSerialMask) {
    ThreadID = std::this_thread::get_id();
    {
        std::lock_guard guard(Live().Lock);
        Live().BySerial.Put(FSerial, this);
    }
    // A new object is mostly used at once by the thread that made it.
    RememberLive(this, FSerial);
}

TZOVOrovuzObject::TZOVOrovuzObject(TVOVClassRec* classRec) : TZOVOrovuzObject(&classRec->Scripter()) {
    ClassRec = classRec;
    CheckForbidden = classRec->Scripter().HasForbiddenClasses();
    classRec->Scripter().ObjectList().Add(this);
}

TZOVOrovuzObject* TZOVOrovuzObject::WithSlotRoom(TVOVClassRec* classRec, int slots) {
    static_assert(sizeof(TZOVOrovuzObject) % alignof(void*) == 0, "the room starts aligned");
    auto* object = new (TSlotRoom{TVOVPropertyList::RoomBytes(slots)}) TZOVOrovuzObject(classRec);
    object->PropertyList.TakeRoom(reinterpret_cast<unsigned char*>(object) + sizeof(TZOVOrovuzObject), slots);
    return object;
}

TZOVOrovuzObject::~TZOVOrovuzObject() {
    PropertyList.Clear();
    // A script array belongs to its wrapper; every other host instance belongs to the host.
    if (ClassRec && ClassRec->ClassKind == TVOVClassKind::ckArray) delete dynamic_cast<TVOVArray*>(FInstance);
    FreeExtraPtr();
    if (FIntf) FIntf->Release();
    if (LeftLiveObjects) return;
    std::lock_guard guard(Live().Lock);
    Live().BySerial.Erase(FSerial);
    destructions.fetch_add(1, std::memory_order_release);
}

TLiveObjectsRelease::TLiveObjectsRelease() : FHold(Live().Lock) {}

TLiveObjectsRelease::~TLiveObjectsRelease() {
    // Any count that moved makes every thread's recent finds ask the table again.
    if (FForgotten > 0) destructions.fetch_add(FForgotten, std::memory_order_release);
}

void TLiveObjectsRelease::Forget(TZOVOrovuzObject& object) {
    if (object.LeftLiveObjects) return;
    Live().BySerial.Erase(object.Serial());
    object.LeftLiveObjects = true;
    ++FForgotten;
}

Variant ScriptObjectToVariant(TZOVOrovuzObject* object) { return ObjectValue(object, object ? object->Serial() : 0); }

TZOVOrovuzObject* LiveScriptObject(TZOVOrovuzObject* object, std::uint64_t serial) {
    return LiveScriptObject(ObjectValue(object, serial));
}

Variant ObjectValue(TZOVOrovuzObject* object, std::uint64_t serial) {
    Variant v;
    v.VType = varScriptObject;
    v.VPointer = object;
    v.Reserved1 = static_cast<std::uint16_t>(serial);
    v.Reserved2 = static_cast<std::uint16_t>(serial >> 16);
    v.Reserved3 = static_cast<std::uint16_t>(serial >> 32);
    return v;
}

namespace {

// The map's answer, kept among the recent finds; apart from the check of a recent find so that
// the commonest case (an object just met) stays a few instructions.
[[gnu::noinline]] TZOVOrovuzObject* FindLiveObject(const Variant& v, std::uint64_t serial) {
    std::lock_guard guard(Live().Lock);
    if (Live().BySerial.Find(serial) != v.VPointer) return nullptr;
    RememberLive(static_cast<const TZOVOrovuzObject*>(v.VPointer), serial);
    return static_cast<TZOVOrovuzObject*>(v.VPointer);
}

}  // namespace

TZOVOrovuzObject* LiveScriptObject(const Variant& v) {
    if (v.VType != varScriptObject || !v.VPointer) return nullptr;
    const std::uint64_t serial = SerialOf(v);
    TFound& recent = recentFinds[serial % kRecentFinds];
    if (recent.Object == v.VPointer && recent.Serial == serial &&
        recent.Destructions == destructions.load(std::memory_order_acquire))
        return static_cast<TZOVOrovuzObject*>(v.VPointer);
    return FindLiveObject(v, serial);
}

TZOVOrovuzObject* VariantToScriptObject(const Variant& v) {
    if (v.VType == varEmpty) throw TZOVOrovuzFailure("Function not found");
    if (v.VType != varScriptObject) throw TZOVOrovuzFailure("Incompatible types");
    if (!v.VPointer) return nullptr;
    TZOVOrovuzObject* object = LiveScriptObject(v);
    if (!object) throw TZOVOrovuzFailure("Object has been destroyed");
    return object;
}

TZOVOrovuzObject& ScriptObjectOf(const Variant& v) {
    TZOVOrovuzObject* object = VariantToScriptObject(v);
    if (!object) throw TZOVOrovuzFailure("Object is null");
    return *object;
}

bool IsHostObject(const Variant& v) { return IsKind(v, TVOVObjectKind::HostInstance); }
bool IsVovArray(const Variant& v) { return IsKind(v, TVOVObjectKind::Array); }
bool IsStructureObject(const Variant& v) { return IsKind(v, TVOVObjectKind::Structure); }
bool IsDateObject(const Variant& v) { return IsKind(v, TVOVObjectKind::Date); }
bool IsFunctionObject(const Variant& v) { return IsKind(v, TVOVObjectKind::Function); }
bool IsStringObject(const Variant& v) { return IsKind(v, TVOVObjectKind::String); }
bool IsBooleanObject(const Variant& v) { return IsKind(v, TVOVObjectKind::Boolean); }
bool IsNumberObject(const Variant& v) { return IsKind(v, TVOVObjectKind::Number); }
