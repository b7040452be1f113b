// The published members of a wrapped host instance, read and written through the framework's
// property tables.
#include "framework/core/Component.h"
#include "framework/core/Format.h"
#include "framework/core/Properties.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptSets.h"
#include "script/engine/ScriptValue.h"

namespace {

// The owned component named so (without regard to ASCII case), null when none.
TComponent* OwnedComponent(TObject* instance, const std::string& name) {
    auto* owner = dynamic_cast<TComponent*>(instance);
    for (int i = 0; owner && i < owner->ComponentCount(); ++i)
        if (StrEql(owner->Components(i)->Name(), name)) return owner->Components(i);
    return nullptr;
}

// The ordinal of the enumeration value named like the text; -1 when none.
std::int64_t EnumOrdinal(const TTypeInfo& type, const std::string& text) {
    for (std::size_t i = 0; i < type.EnumNames.size(); ++i)
        if (StrEql(type.EnumNames[i], text)) return type.MinValue + static_cast<std::int64_t>(i);
    return -1;
}

}  // namespace

TObject* TZOVOrovuzObject::LiveInstance() const { return IsLiveObject(FInstance) ? FInstance : nullptr; }

bool TZOVOrovuzObject::HasPublishedProperty(const std::string& name) {
    TObject* instance = LiveInstance();
    if (!instance) return false;
    return GetPropInfo(instance, name) || OwnedComponent(instance, name);
}

void TZOVOrovuzObject::GetPublishedProperty(const std::string& name, int, Variant& result) {
    TObject* instance = LiveInstance();
    if (!instance) throw TZOVOrovuzFailure("Object has been destroyed");
    const TPropInfo* prop = GetPropInfo(instance, name);
    if (!prop) {
        if (TComponent* component = OwnedComponent(instance, name)) {
            result = ScriptObjectToVariant(DelphiInstanceToScriptObject(component, *Scripter(), true));
            return;
        }
        throw TZOVOrovuzFailure(Format("Property \"%s\" not found in ", {name}) + instance->ClassName());
    }
    const TPropValue value = prop->Get(instance);
    const TTypeInfo& type = *prop->PropType;
    switch (type.Kind) {
        case TTypeKind::tkInteger: result = Variant(static_cast<std::int32_t>(std::get<std::int64_t>(value))); return;
        case TTypeKind::tkChar: result = Variant(std::string(1, static_cast<char>(std::get<std::int64_t>(value)))); return;
        case TTypeKind::tkEnumeration:
            if (std::string_view(type.Name) == "Boolean") result = Variant(std::get<std::int64_t>(value) != 0);
            else result = Variant(static_cast<std::int32_t>(std::get<std::int64_t>(value)));
            return;
        case TTypeKind::tkFloat: result = Variant(std::get<double>(value)); return;
        case TTypeKind::tkString: result = Variant(std::get<std::string>(value)); return;
        case TTypeKind::tkSet:
            result = ByteSetToVovArray(static_cast<std::uint32_t>(std::get<std::int64_t>(value)), *Scripter());
            return;
        case TTypeKind::tkClass:
            if (TObject* object = std::get<TObject*>(value))
                result = ScriptObjectToVariant(DelphiInstanceToScriptObject(object, *Scripter(), true));
            return;
        case TTypeKind::tkInt64: result = Variant(static_cast<double>(std::get<std::int64_t>(value))); return;
        default: return;  // methods and variants: the value stays as it was
    }
}

void TZOVOrovuzObject::PutPublishedProperty(const std::string& name, const Variant& v) {
    TObject* instance = LiveInstance();
    if (!instance) throw TZOVOrovuzFailure("Object has been destroyed");
    const TPropInfo* prop = GetPropInfo(instance, name);
    if (!prop) throw TZOVOrovuzFailure(Format("Property \"%s\" not found in ", {name}) + instance->ClassName());
    if (!prop->Set) return;  // read-only
    const Variant& value = *GetTerminal(const_cast<Variant*>(&v));
    const TTypeInfo& type = *prop->PropType;
    switch (type.Kind) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkChar: prop->Set(instance, static_cast<std::int64_t>(ToInteger(value))); return;
        case TTypeKind::tkEnumeration:
            if (value.VType == varBoolean) {
                prop->Set(instance, static_cast<std::int64_t>(value.VBoolean ? 1 : 0));
            } else if (value.VType == varString) {
                const std::int64_t ordinal = EnumOrdinal(type, ::ToString(value));
                if (ordinal >= 0) prop->Set(instance, ordinal);  // a text naming no value changes nothing
            } else {
                prop->Set(instance, static_cast<std::int64_t>(ToInteger(value)));
            }
            return;
        case TTypeKind::tkFloat: {
            Variant number;
            ToNumber(value, number);
            prop->Set(instance, number.VType == varInteger ? double(number.VInteger) : number.VDouble);
            return;
        }
        case TTypeKind::tkString: prop->Set(instance, ToStr(*Scripter(), value)); return;
        case TTypeKind::tkSet: prop->Set(instance, static_cast<std::int64_t>(VovArrayToByteSet(value))); return;
        case TTypeKind::tkClass: prop->Set(instance, VariantToScriptObject(value)->LiveInstance()); return;
        default:
            // Script routines as event handlers come with the event binding.
            throw TZOVOrovuzFailure("Incompatible types");
    }
}
