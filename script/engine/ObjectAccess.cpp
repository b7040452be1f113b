/*
 * Gives script objects their named properties, their storage and their text, and makes deep copies
 * of them. A read or write first looks for a slot in PropertyList; a published slot goes to the
 * host instance's property, another slot serves the access itself, and a name without a slot falls
 * to AccessUnknown, which asks the host class before it raises an error. The engine, its name list
 * and the class definition are reached through ClassRec, so an object without one has none of
 * them. ExtraPtr, ExtraPtrSize and DontFree together say who owns native storage and how it is
 * released, and copying and freeing must agree on them. Duplicate shares DuplicateCopies and
 * DuplicateDepth on the engine between its nested calls.
 */
#include <algorithm>
#include <cstdlib>

#include "framework/core/Format.h"
#include "framework/core/Interface.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/NameList.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

namespace {

[[noreturn]] void PropertyNotFound(const std::string& name) {
    throw TZOVOrovuzFailure(Format("Property \"%s\" not found", {name}));
}

// Index 0, a negative index and one past the list all give an empty name, as does an object
// without an engine, so error texts can be built for them too.
std::string NameOf(const TZOVOrovuzObject& object, std::int32_t nameIndex) {
    const TVOVClassEngine* engine = object.Scripter();
    if (!engine) return "";
    const TVOVNameList& names = const_cast<TVOVClassEngine*>(engine)->NameList();
    return nameIndex > 0 && nameIndex < names.Count() ? names.Get(nameIndex) : "";
}

// An object standing for a native dynamic array, held through a pointer or by address: either way
// its elements follow the header the engine reads their count from.
bool IsNativeDynamicArray(const TZOVOrovuzObject& object) {
    const TVOVClassDefinition* def = object.GetClassDef();
    return def && def->ClassKind == TVOVClassKind::ckDynamicArray;
}

// A deep copy gets elements of its own: sharing the array would let a write through the copy
// change the source, and dropping it would lose the elements.
void* CopyOfDynamicArray(const TZOVOrovuzObject& object) {
    const TVOVClassDefinition* def = object.GetClassDef();
    const std::int32_t count = DynamicArrayLength(object.ExtraPtr);
    void* copy = AllocateDynamicArray(count, def->ElemSize);
    try {
        CopyDynamicArrayElements(object.Scripter(), object.ExtraPtr, copy, count, def->ElemTypeId, def->ElemSize);
    } catch (...) {
        // Elements not reached before the failure are still zero and own nothing, so erasing the
        // whole copy releases just what was already copied.
        EraseDynamicArray(object.Scripter(), copy, def->ElemTypeId);
        throw;
    }
    return copy;
}

// Gives `copy` storage of its own holding what `object`'s record or dynamic array holds; false
// when `object` has no storage of a known size. The copy of an array is a counted array of its
// own, whatever the source's type: the host's memory may go before the copy does.
bool CopyStorage(const TZOVOrovuzObject& object, TZOVOrovuzObject& copy) {
    if (!object.ExtraPtr) return false;
    // A new copy of a record type comes with zeroed storage of its own, which the copy replaces.
    if (&object != &copy) copy.FreeExtraPtr();
    if (object.ExtraPtrSize > 0) {
        void* bytes = std::malloc(static_cast<std::size_t>(object.ExtraPtrSize));
        if (!bytes) throw std::bad_alloc();
        std::copy_n(static_cast<const char*>(object.ExtraPtr), object.ExtraPtrSize, static_cast<char*>(bytes));
        copy.ExtraPtr = bytes;
        copy.ExtraPtrSize = object.ExtraPtrSize;
        return true;
    }
    if (!IsNativeDynamicArray(object)) return false;
    copy.ExtraPtr = CopyOfDynamicArray(object);
    // The negated header size marks the storage as a counted dynamic array; FreeExtraPtr tests for
    // this very value and gives up a reference instead of freeing bytes.
    copy.ExtraPtrSize = -static_cast<std::int32_t>(sizeof(TVOVDynamicArrayHeader));
    return true;
}

}  // namespace

TVOVClassEngine* TZOVOrovuzObject::Scripter() const { return ClassRec ? &ClassRec->Scripter() : nullptr; }

bool TZOVOrovuzObject::IsImported() const { return ClassRec && ClassRec->IsImported(); }

TVOVClassDefinition* TZOVOrovuzObject::GetClassDef() const { return ClassRec ? ClassRec->GetClassDef() : nullptr; }

// The registry hears of a change only when the pointer differs, and only after the field holds the
// new instance.
void TZOVOrovuzObject::SetInstance(TObject* instance) {
    TObject* old = FInstance;
    FInstance = instance;
    if (ClassRec && old != instance) ClassRec->Scripter().ObjectList().InstanceChanged(this, old, instance);
}

// The new interface is counted up before the old one is let go: putting the same interface again
// could otherwise destroy it in between.
void TZOVOrovuzObject::SetIntf(IInterface* intf) {
    if (intf) intf->AddRef();
    if (FIntf) FIntf->Release();
    FIntf = intf;
}

// A plain object has no primitive value: reading one gives undefined, and writing one is ignored.
Variant TZOVOrovuzObject::DefaultValue() const { return Undefined; }

void TZOVOrovuzObject::SetDefaultValue(const Variant&) {}

bool TZOVOrovuzObject::HasProperty(const std::string& name) {
    TVOVClassEngine* engine = Scripter();
    if (!engine) return false;
    if (PropertyList.FindProperty(CreateNameIndex(name, *engine), engine->NameList())) return true;
    return HasPublishedProperty(name);
}

TVOVProperty* TZOVOrovuzObject::SafeGet(std::int32_t nameIndex) {
    TVOVClassEngine* engine = Scripter();
    return engine ? PropertyList.FindProperty(nameIndex, engine->NameList()) : nullptr;
}

TVOVProperty* TZOVOrovuzObject::Get(std::int32_t nameIndex) {
    TVOVProperty* slot = SafeGet(nameIndex);
    if (!slot) PropertyNotFound(NameOf(*this, nameIndex));
    return slot;
}

// The last resort for a name without a slot. A non-null `result` means a read; otherwise it is a
// write and `value` must be non-null. Classes that are not imported go straight to the error.
void TZOVOrovuzObject::AccessUnknown(std::int32_t nameIndex, int indexCount, Variant* result, const Variant* value) {
    const std::string name = NameOf(*this, nameIndex);
    if (IsImported() && HasPublishedProperty(name)) {
        if (result) GetPublishedProperty(name, indexCount, *result);
        else PutPublishedProperty(name, *value);
        return;
    }
    if (TVOVClassDefinition* def = IsImported() ? GetClassDef() : nullptr) {
        // A read is offered to the object first and then to its class definition; a write goes to
        // the class definition alone. The first that reports success ends the search.
        const bool done = result ? ReadsUnknownMemberItself(name, indexCount, *result) || def->ReadUnknownMember(*this, name, indexCount, *result)
                                 : def->WriteUnknownMember(*this, name, indexCount, *value);
        if (done) return;
    }
    PropertyNotFound(name);
}

namespace {

bool IsPublishedSlot(const TVOVProperty* slot) { return slot && slot->Member && slot->Member->IsPublished; }

}  // namespace

// Finds the name the slot is listed under by walking the list, so a published property is asked
// for by the slot's own name and not by the index the caller used.
std::string TZOVOrovuzObject::SlotName(const TVOVProperty* slot) const {
    for (int i = 0; i < PropertyList.Count(); ++i)
        if (PropertyList.GetProperty(i) == slot) return NameOf(*this, PropertyList.GetNameID(i));
    return "";
}

void TZOVOrovuzObject::GetProperty(std::int32_t nameIndex, int indexCount, Variant& result) {
    GetFoundProperty(SafeGet(nameIndex), nameIndex, indexCount, result);
}

// For callers that already hold the result of a slot search; a null `slot` is valid and leads to
// AccessUnknown.
void TZOVOrovuzObject::GetFoundProperty(TVOVProperty* slot, std::int32_t nameIndex, int indexCount, Variant& result) {
    if (IsPublishedSlot(slot)) GetPublishedProperty(SlotName(slot), indexCount, result);
    else if (slot) slot->GetValue(indexCount, result);
    else AccessUnknown(nameIndex, indexCount, &result, nullptr);
}

void TZOVOrovuzObject::PutProperty(std::int32_t nameIndex, const Variant& value, int indexCount) {
    TVOVProperty* slot = SafeGet(nameIndex);
    if (IsPublishedSlot(slot)) PutPublishedProperty(SlotName(slot), value);
    else if (slot) slot->PutValue(indexCount, value);
    else AccessUnknown(nameIndex, indexCount, nullptr, &value);
}

// A published property has no cell to point at, hence null, and callers must be ready for it.
// Unlike reads and writes, an unknown name raises at once without asking the host class.
Variant* TZOVOrovuzObject::GetAddress(std::int32_t nameIndex, int indexCount) {
    TVOVProperty* slot = SafeGet(nameIndex);
    if (IsPublishedSlot(slot)) return nullptr;
    if (slot) return slot->GetAddress(indexCount);
    PropertyNotFound(NameOf(*this, nameIndex));
}

void TZOVOrovuzObject::ClearProperty(std::int32_t nameIndex) {
    if (TVOVProperty* slot = SafeGet(nameIndex)) ClearVar(slot->PValue());
}

void TZOVOrovuzObject::GetDefaultProperty(int indexCount, Variant& result) {
    TVOVProperty* slot = PropertyList.GetDefaultProperty();
    if (!slot) throw TZOVOrovuzFailure("Default property not found");
    slot->GetValue(indexCount, result);
}

void TZOVOrovuzObject::PutDefaultProperty(const Variant& value, int indexCount) {
    TVOVProperty* slot = PropertyList.GetDefaultProperty();
    if (!slot) throw TZOVOrovuzFailure("Default property not found");
    slot->PutValue(indexCount, value);
}

// An existing slot is returned as it is: `pValue` and `member` count only for a new one. Duplicate
// relies on this for slots the new object already has.
TVOVProperty* TZOVOrovuzObject::CreateProperty(std::int32_t nameIndex, const Variant* pValue, TVOVMemberRec* member) {
    if (TVOVProperty* existing = PropertyList.GetObject(nameIndex)) return existing;
    return PropertyList.Add(nameIndex, this, pValue, member);
}

std::string TZOVOrovuzObject::GetPropertyName(int i) const {
    if (i < 0 || i >= PropertyList.Count()) return "";
    return NameOf(*this, PropertyList.GetNameID(i));
}

// The sign of ExtraPtrSize picks the release: positive is a plain malloc block, the negated array
// header size a counted array, and another negative value a block that starts before ExtraPtr.
// With size 0 the pointer is only forgotten, and with DontFree nothing changes.
void TZOVOrovuzObject::FreeExtraPtr() {
    if (!ExtraPtr || DontFree) return;
    if (ExtraPtrSize > 0) {
        std::free(ExtraPtr);
    } else if (ExtraPtrSize == -static_cast<std::int32_t>(sizeof(TVOVDynamicArrayHeader))) {
        // A native dynamic array may be shared with host code: only its last reference frees it,
        // together with what its elements own.
        const TVOVClassDefinition* def = GetClassDef();
        ReleaseDynamicArray(Scripter(), ExtraPtr, def ? def->ElemTypeId : typeVOID);
    } else if (ExtraPtrSize < 0) {
        // Adding the negative size steps back to the start of the allocation, the address that
        // free needs.
        std::free(static_cast<char*>(ExtraPtr) + ExtraPtrSize);
    }
    ExtraPtr = nullptr;
}

// DontFree is cleared only after a copy has replaced the pointer; if no copy can be made, the
// object goes on using the host's memory without owning it.
void TZOVOrovuzObject::OwnHostStorage() {
    if (DontFree && CopyStorage(*this, *this)) DontFree = false;
}

// Each variable field adds its text and a comma, the last one included; ToString turns that last
// comma into the closing brace.
std::string TZOVOrovuzObject::FieldsText() {
    TVOVClassEngine& engine = *Scripter();
    TVOVSymbolTable& symbols = engine.SymbolTable();
    std::string text;
    for (int i = 0; i < PropertyList.Count(); ++i) {
        const TVOVProperty* slot = PropertyList.GetProperty(i);
        if (!slot->Member || slot->Member->Kind != KindVAR) continue;
        const std::int32_t id = slot->Member->ID;
        const std::int32_t type = id > 0 ? symbols.GetType(id) : 0;
        // A field declared with the object's own class is named but not followed, so a list node
        // that links to its own kind does not print the whole chain.
        if (type > 0 && type <= symbols.Card() && StrEql(symbols.GetName(type), ClassRec->Name))
            text += "Object of " + ClassRec->Name;
        else
            text += _ToStr(engine, *slot->PTerminalValue());
        text += ",";
    }
    return text;
}

// A host class may give its instances a text of their own (a pattern its literal form); the call
// goes the way a script's call of that method goes.
bool TZOVOrovuzObject::HostText(std::string& text) {
    // Without a live instance there is nothing to call the text method on, and ToString falls back
    // to its general form.
    const TVOVClassDefinition* def = LiveInstance() ? GetClassDef() : nullptr;
    TVOVDefinition* method = def ? def->TextMethod() : nullptr;
    if (!method) return false;
    Variant result;
    CallHostMember(*method, *this, 0, nullptr, result);
    text = _ToStr(*Scripter(), result);
    return true;
}

std::string TZOVOrovuzObject::ToString() {
    TVOVClassEngine* engine = Scripter();
    if (!engine) return "";
    if (ClassRec->ClassKind == TVOVClassKind::ckArray)
        if (auto* array = dynamic_cast<TVOVArray*>(FInstance)) return array->ToString();
    if (std::string text; HostText(text)) return text;
    const std::string head = (HostClass && !FInstance ? "Class of " : "Object of ") + ClassRec->Name + " = {";
    std::string text = head + FieldsText();
    // Fields 1 and 2 give "{1,2,", which becomes "{1,2}"; with no fields the text ends in "{" and
    // the brace is added.
    if (text.back() == ',') text.back() = '}';
    else text += "}";
    return text;
}

// Copies the object and, through its fields, the objects it holds. Within one outermost call an
// original listed in DuplicateCopies gets one copy: if A holds B and B holds A, the copy of B
// finds A listed and points at A's copy, which keeps the cycle and ends the recursion.
TZOVOrovuzObject* TZOVOrovuzObject::Duplicate() {
    TVOVClassEngine* engine = Scripter();
    if (!engine) return this;
    for (const auto& [original, copy] : engine->DuplicateCopies)
        if (original == this) return copy;
    if (ClassRec->ClassKind == TVOVClassKind::ckArray)
        if (auto* array = dynamic_cast<TVOVArray*>(FInstance)) return LiveScriptObject(array->Duplicate());
    auto* copy = ClassRec->CreateScriptObject("");
    // The host instance is shared by both objects; only record or array storage and the fields are
    // copied.
    copy->SetInstance(FInstance);
    copy->HostClass = HostClass;
    CopyStorage(*this, *copy);
    ++engine->DuplicateDepth;
    // The pair must be listed before the fields are walked, or a field leading back here would
    // start another copy.
    engine->DuplicateCopies.emplace_back(this, copy);
    try {
        for (int i = 0; i < PropertyList.Count(); ++i) {
            TVOVProperty* slot = PropertyList.GetProperty(i);
            // Static members belong to the class, so the copy keeps the slots its creation gave
            // it.
            if (slot->IsStatic()) continue;
            TVOVProperty* target = copy->CreateProperty(PropertyList.GetNameID(i), &Undefined, slot->Member);
            const Variant& value = *slot->PTerminalValue();
            TZOVOrovuzObject* inner = LiveScriptObject(value);
            *target->PValue() = inner ? ScriptObjectToVariant(inner->Duplicate()) : value;
        }
    } catch (...) {
        // The list is emptied when the outermost call ends, also by an error, so that a later
        // duplication does not pick up copies from this one.
        if (--engine->DuplicateDepth == 0) engine->DuplicateCopies.clear();
        throw;
    }
    if (--engine->DuplicateDepth == 0) engine->DuplicateCopies.clear();
    return copy;
}
