/*
 * Gives script objects their identity and carries them in values. A new object takes a serial and
 * a handle; its values hold the pointer together with that handle, and lookups test the handle
 * before the pointer is followed, so a value may outlive its object. Destruction ends the handle's
 * life, either in the destructor or earlier through TLiveObjectsRelease when many objects go
 * together.
 */
#include "script/engine/ScriptObject.h"

#include <atomic>

#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineFailure.h"
#include "framework/core/Interface.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"

namespace {

// Serials fit the 48 bits a value has to spare beside its payload.
constexpr std::uint64_t kSerialMask = (std::uint64_t(1) << 48) - 1;

std::atomic<std::uint64_t> nextSerial{1};

std::uint64_t HandleOf(const Variant& v) {
    return std::uint64_t(v.Reserved1) | std::uint64_t(v.Reserved2) << 16 | std::uint64_t(v.Reserved3) << 32;
}

// Values of other types and null objects answer false, but a destroyed object raises through
// VariantToScriptObject, so the predicates built on this can fail.
bool IsKind(const Variant& v, TVOVObjectKind kind) {
    const TZOVOrovuzObject* object = v.VType == varScriptObject ? VariantToScriptObject(v) : nullptr;
    return object && object->Engine() && object->Engine()->KindOf(*object) == kind;
}

}  // namespace

// ClassRec stays null here and no object list is joined.
TZOVOrovuzObject::TZOVOrovuzObject(TVOVValueEngine* engine)
    : FEngine(engine), FSerial(nextSerial.fetch_add(1) & kSerialMask), FHandle(ObjectHandles().Take()) {
    ThreadID = std::this_thread::get_id();
}

TZOVOrovuzObject::TZOVOrovuzObject(TVOVClassRec* classRec) : TZOVOrovuzObject(&classRec->Scripter()) {
    ClassRec = classRec;
    CheckForbidden = classRec->Scripter().HasForbiddenClasses();
    // Added last, once the class record is set on the object.
    classRec->Scripter().ObjectList().Add(this);
}

TZOVOrovuzObject* TZOVOrovuzObject::WithSlotRoom(TVOVClassRec* classRec, int slots) {
    static_assert(sizeof(TZOVOrovuzObject) % alignof(void*) == 0, "the room starts aligned");
    // The extra bytes follow the object in one block, so the exact type matters: a derived object
    // would be larger and overlap the room computed below.
    auto* object = new (TSlotRoom{TVOVPropertyList::RoomBytes(slots)}) TZOVOrovuzObject(classRec);
    object->PropertyList.TakeRoom(reinterpret_cast<unsigned char*>(object) + sizeof(TZOVOrovuzObject), slots);
    return object;
}

TZOVOrovuzObject::~TZOVOrovuzObject() {
    // Left to the member's own destructor, the slots would go only after the instance, extra
    // storage and interface released below.
    PropertyList.Clear();
    // A script array belongs to its wrapper; every other host instance belongs to the host.
    if (ClassRec && ClassRec->ClassKind == TVOVClassKind::ckArray) delete AsVovArray(FInstance);
    FreeExtraPtr();
    if (FIntf) FIntf->Release();
    // A handle that Forget gave back must not be given back twice.
    if (!LeftLiveObjects) ObjectHandles().GiveBack(FHandle);
}

TLiveObjectsRelease::TLiveObjectsRelease() : FRelease(ObjectHandles()) {}

void TLiveObjectsRelease::Forget(TZOVOrovuzObject& object) {
    if (object.LeftLiveObjects) return;
    FRelease.GiveBack(object.Handle());
    object.LeftLiveObjects = true;
}

Variant ScriptObjectToVariant(TZOVOrovuzObject* object) { return ObjectValue(object, object ? object->Handle() : 0); }

TZOVOrovuzObject* LiveScriptObject(TZOVOrovuzObject* object, std::uint64_t handle) {
    return LiveScriptObject(ObjectValue(object, handle));
}

// Splits the handle into 16-bit words, lowest first: 0x000200030004 puts 4 in Reserved1, 3 in
// Reserved2 and 2 in Reserved3. HandleOf joins them again.
Variant ObjectValue(TZOVOrovuzObject* object, std::uint64_t handle) {
    Variant v;
    v.VType = varScriptObject;
    v.VPointer = object;
    v.Reserved1 = static_cast<std::uint16_t>(handle);
    v.Reserved2 = static_cast<std::uint16_t>(handle >> 16);
    v.Reserved3 = static_cast<std::uint16_t>(handle >> 32);
    return v;
}

TZOVOrovuzObject* LiveScriptObject(const Variant& v) {
    if (v.VType != varScriptObject || !v.VPointer || !IsLiveObjectHandle(HandleOf(v))) return nullptr;
    return static_cast<TZOVOrovuzObject*>(v.VPointer);
}

TZOVOrovuzObject* VariantToScriptObject(const Variant& v) {
    if (v.VType == varEmpty) throw TZOVOrovuzFailure("Function not found");
    if (v.VType != varScriptObject) throw TZOVOrovuzFailure("Incompatible types");
    // Null must be told apart here, because LiveScriptObject answers null for null and destroyed
    // objects alike.
    if (!v.VPointer) return nullptr;
    // A new object may occupy the old address, but its handle differs, so a stale value still
    // fails.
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
