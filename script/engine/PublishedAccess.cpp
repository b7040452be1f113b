// The published members of a wrapped host instance, read and written through the framework's
// property tables.
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Format.h"
#include "framework/core/Properties.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineArrays.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStacks.h"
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
    // Every member a script reads of a host object that is no component comes here; its class
    // record answers that in a few steps where the cast walks the whole type hierarchy.
    if (!instance->InheritsFrom(&TComponent::StaticClass())) return nullptr;
    auto* owner = dynamic_cast<TComponent*>(instance);
    for (int i = 0; owner && i < owner->ComponentCount(); ++i)
        if (StrEql(owner->Components(i)->Name(), name)) return owner->Components(i);
    return nullptr;
}

// The ordinal of the enumeration value named like the text, from the lowest; -1 when none.
std::int64_t EnumOrdinal(const TTypeInfo& type, const std::string& text) {
    for (std::size_t i = 0; i < type.EnumNames.size(); ++i)
        if (StrEql(type.EnumNames[i], text)) return type.MinValue + static_cast<std::int64_t>(i);
    return -1;
}

// The published property and method of the instance's class named so: through the engine's
// index of names when the object belongs to one, else by walking the class tables.
TVOVPublishedNames::TFound PublishedMembers(const TZOVOrovuzObject& object, const TObject& instance, std::string_view name) {
    TVOVPublishedNames::TFound found;
    if (TVOVClassEngine* engine = object.Scripter()) found = engine->PublishedNames().Find(instance.ClassType(), name);
    else found = {GetPropInfo(&instance, name), FindMethodEntry(instance.ClassType(), name)};
    if (name.size() > 255) found.Method = nullptr;
    return found;
}

const TPropInfo* PublishedProperty(const TZOVOrovuzObject& object, const TObject& instance, std::string_view name) {
    return PublishedMembers(object, instance, name).Property;
}

[[noreturn]] void NotFound(const std::string& name, const TObject& instance) {
    throw TZOVOrovuzFailure(Format("Property \"%s\" not found in ", {name}) + instance.ClassName());
}

// A script value as the argument of a published method: objects as their host instance, texts,
// floating-point numbers as doubles, everything else as an integer.
TPropValue MethodArgument(const Variant& value) {
    switch (value.Type()) {
        case varEmpty:
        case varNull: return static_cast<TObject*>(nullptr);
        case varScriptObject: return VariantToScriptObject(value)->LiveInstance();
        case varString: return value.Text();
        case varSingle:
        case varDouble:
        case varCurrency:
        case varDate: {
            Variant number;
            ToNumber(value, number);
            return number.Type() == varInteger ? double(number.VInteger) : number.VDouble;
        }
        case varInt64: return static_cast<std::int64_t>(value.VInt64);
        default: return static_cast<std::int64_t>(ToInteger(value));
    }
}

// A variant property's value as scripts see it: an automation value gets a holder object, a
// variant array read with indexes gives the element they select (the arguments on the machine's
// stack, the last index on top), anything else is the value itself.
void ReadPropertyVariant(Variant value, int indexCount, TVOVClassEngine& engine, Variant& result) {
    if (value.Type() == varDispatch) {
        result = ScriptObjectToVariant(engine.CreateAutomationHolder(value));
    } else if (value.IsArray() && indexCount >= 1) {
        std::vector<std::int32_t> indexes(static_cast<std::size_t>(indexCount));
        for (int i = indexCount - 1; i >= 0; --i)
            indexes[static_cast<std::size_t>(i)] =
                ToInteger(*GetTerminal(static_cast<Variant*>(engine.ArgumentStack().PopPointer())));
        result = ArrayGet(value, indexes);
    } else {
        result = std::move(value);
    }
}

}  // namespace

TObject* TZOVOrovuzObject::LiveInstance() const { return IsLiveObject(FInstance) ? FInstance : nullptr; }

bool TZOVOrovuzObject::IsForbiddenInstance(const TObject& instance) const {
    TVOVClassEngine* engine = Scripter();
    return CheckForbidden && engine && engine->IsForbiddenClass(instance.ClassType());
}

bool TZOVOrovuzObject::HasPublishedProperty(const std::string& name) {
    TObject* instance = LiveInstance();
    if (!instance || IsForbiddenInstance(*instance)) return false;
    const TVOVPublishedNames::TFound found = PublishedMembers(*this, *instance, name);
    return found.Method || found.Property || OwnedComponent(instance, name);
}

void TZOVOrovuzObject::GetPublishedProperty(const std::string& name, int indexCount, Variant& result) {
    TObject* instance = LiveInstance();
    if (!instance) throw TZOVOrovuzFailure("Object has been destroyed");
    if (IsForbiddenInstance(*instance)) NotFound(name, *instance);
    const TPropInfo* prop = PublishedProperty(*this, *instance, name);
    if (!prop) return GetUnpublishedMember(*instance, name, indexCount, result);
    ReadPublished(*instance, *prop, indexCount, result);
}

void TZOVOrovuzObject::ReadPublished(TObject& instance, const TPropInfo& prop, int indexCount, Variant& result) {
    const TPropValue value = prop.Get(&instance);
    const TTypeInfo& type = *prop.PropType;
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
        case TTypeKind::tkVariant: return ReadPropertyVariant(std::get<Variant>(value), indexCount, *Scripter(), result);
        case TTypeKind::tkMethod: return;  // events are not read
    }
}

// An owned component before a published method; anything else is not found.
void TZOVOrovuzObject::GetUnpublishedMember(TObject& instance, const std::string& name, int indexCount, Variant& result) {
    if (TComponent* component = OwnedComponent(&instance, name)) {
        result = ScriptObjectToVariant(DelphiInstanceToScriptObject(component, *Scripter(), true));
        return;
    }
    const TMethodEntry* method = PublishedMembers(*this, instance, name).Method;
    if (!method) NotFound(name, instance);
    if (!method->InvokeValues) throw TZOVOrovuzFailure("Incompatible types");
    std::vector<TPropValue> arguments(static_cast<std::size_t>(indexCount));
    for (int i = indexCount - 1; i >= 0; --i)
        arguments[static_cast<std::size_t>(i)] =
            MethodArgument(*GetTerminal(static_cast<Variant*>(Scripter()->ArgumentStack().PopPointer())));
    method->InvokeValues(&instance, arguments);
}

void TZOVOrovuzObject::PutPublishedProperty(const std::string& name, const Variant& v) {
    TObject* instance = LiveInstance();
    if (!instance) throw TZOVOrovuzFailure("Object has been destroyed");
    if (IsForbiddenInstance(*instance)) NotFound(name, *instance);
    const TPropInfo* prop = PublishedProperty(*this, *instance, name);
    if (!prop) NotFound(name, *instance);
    WritePublished(*instance, *prop, v);
}

void TZOVOrovuzObject::WritePublished(TObject& host, const TPropInfo& prop, const Variant& v) {
    TObject* const instance = &host;
    const Variant& value = *GetTerminal(const_cast<Variant*>(&v));
    const TTypeInfo& type = *prop.PropType;
    switch (type.Kind) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkChar: SetOrdProp(instance, prop, ToInteger(value)); return;
        case TTypeKind::tkEnumeration:
            if (value.Type() == varBoolean) {
                SetOrdProp(instance, prop, value.VBoolean ? 1 : 0);
            } else if (value.Type() == varString) {
                const std::int64_t ordinal = EnumOrdinal(type, value.Text());
                if (ordinal >= 0) SetOrdProp(instance, prop, ordinal);  // a text naming no value changes nothing
            } else {
                SetOrdProp(instance, prop, ToInteger(value));
            }
            return;
        case TTypeKind::tkFloat: {
            Variant number;
            ToNumber(value, number);
            SetFloatProp(instance, prop, number.Type() == varInteger ? double(number.VInteger) : number.VDouble);
            return;
        }
        case TTypeKind::tkString: SetStrProp(instance, prop, ToStr(*Scripter(), value)); return;
        case TTypeKind::tkSet: SetOrdProp(instance, prop, VovArrayToByteSet(value)); return;
        case TTypeKind::tkClass: SetObjectProp(instance, prop, VariantToScriptObject(value)->LiveInstance()); return;
        case TTypeKind::tkMethod: Scripter()->InstallEventHandler(*this, prop, value); return;
        case TTypeKind::tkVariant: SetPropValue(instance, prop.Name, value); return;
        case TTypeKind::tkInt64: return;
    }
}
