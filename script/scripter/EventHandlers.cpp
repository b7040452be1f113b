#include "script/scripter/EventHandlers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "framework/base/Exception.h"
#include "framework/core/Properties.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/TypeInfo.h"
#include "framework/core/VariantArray.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineArrays.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/RawMemory.h"
#include "script/engine/ScriptRawValues.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/BaseScripter.h"

namespace {

constexpr int kMaxEventParams = 8;

// How many bytes a host variable of a plain type takes; 0 for a type without a plain size.
int PlainSize(std::string_view typeName) {
    for (const char* name : {"Boolean", "Char", "AnsiChar", "Byte", "ShortInt"})
        if (SameText(typeName, name)) return 1;
    for (const char* name : {"Word", "SmallInt"})
        if (SameText(typeName, name)) return 2;
    for (const char* name : {"Double", "TDateTime", "Int64"})
        if (SameText(typeName, name)) return 8;
    return 4;
}

// The ordinal in an enumeration or set variable of the framework: an enumeration is read by its
// low byte (its C++ type may be wider), a set by the low 32 bits of its mask.
std::int64_t OrdinalAt(const void* address, const TTypeInfo& type) {
    if (type.Kind == TTypeKind::tkSet) return LoadRaw<std::uint32_t>(address);
    switch (type.OrdType) {
        case TOrdType::otSByte:
        case TOrdType::otUByte: return LoadRaw<std::uint8_t>(address);
        case TOrdType::otSWord:
        case TOrdType::otUWord: return LoadRaw<std::uint16_t>(address);
        default: return LoadRaw<std::int32_t>(address);
    }
}

double ToDouble(const Variant& value) {
    Variant number;
    ToNumber(value, number);
    return number.Type() == varInteger ? double(number.VInteger) : number.VDouble;
}

// The elements of a script array or of a one-dimensional variant array (as an event gives a set);
// nothing for any other value.
std::optional<std::vector<Variant>> ArrayMembers(const Variant& value) {
    std::vector<Variant> members;
    if (TVOVArray* array = VovArrayOf(value)) {
        for (std::int32_t i = 0; i < array->GetLength(); ++i) {
            const std::int32_t index[] = {i};
            members.push_back(array->Get(index));
        }
    } else if (value.IsArray()) {
        const std::int32_t count = VarArrayHighBound(value, 1) - VarArrayLowBound(value, 1) + 1;
        for (std::int32_t i = 0; i < count; ++i) members.push_back(VarArrayFlat(value, i));
    } else {
        return std::nullopt;
    }
    return members;
}

// The 32-bit mask of a set value: a number is the mask itself; an array holds the members by
// name or by ordinal. None when a name is no member of the set's enumeration.
std::optional<std::uint32_t> SetMask(const Variant& value, const TTypeInfo& setType) {
    const std::optional<std::vector<Variant>> members = ArrayMembers(value);
    if (!members) return static_cast<std::uint32_t>(ToInteger(value));
    std::uint32_t mask = 0;
    for (const Variant& member : *members) {
        std::int64_t bit;
        if (member.Type() == varString) {
            if (!setType.CompType) return std::nullopt;
            bit = setType.CompType->EnumValue(member.Text());
        } else {
            bit = ToInteger(member);
        }
        if (bit < 0 || bit > 31) return std::nullopt;
        mask |= 1u << bit;
    }
    return mask;
}

// A class record that stands for a host class: sets have class records of their own.
bool IsHostClassRecord(const TVOVClassRec* record, std::string_view typeName) {
    return record && record->ClassKind == TVOVClassKind::ckClass && !record->IsSetType &&
           !SameText(typeName, "Boolean") && !SameText(typeName, "String");
}

const TTypeInfo* RegisteredType(const std::string& name) {
    if (!DefinitionList) return nullptr;
    const TVOVRTTITypeDefinition* def = DefinitionList->FindRTTITypeDefByName(name);
    return def ? def->TypeInfo : nullptr;
}

}  // namespace

TVOVEventHandler::TVOVEventHandler(TVOVBaseScripter& scripter, const Variant& thisValue, std::int32_t subID,
                                   const TTypeInfo& typeInfo)
    : Scripter(scripter), SubID(subID), ThisValue(thisValue), EventParamCount(static_cast<std::uint8_t>(typeInfo.Params.size())) {
    const TVOVSymbolTable& symbols = scripter.Symbols;
    if (SubID > 0 && SubID <= symbols.Card() && symbols.GetKind(SubID) == KindTYPE)
        while (SubID < symbols.Card() && symbols.GetKind(SubID) != KindSUB) ++SubID;
    for (const TParamInfo& param : typeInfo.Params) ParamTypeNames.emplace_back(param.TypeName);
}

void TVOVEventHandler::ReadArgument(int i, void* address, bool byRef, Variant& value, std::vector<Variant>& temporaries) {
    const std::string& typeName = ParamTypeNames[static_cast<std::size_t>(i)];
    TVOVClassRec* record = Scripter.Classes.FindClassByName(typeName);
    if (record && record->ClassKind == TVOVClassKind::ckStructure) {
        TZOVOrovuzObject* object = record->CreateScriptObject("");
        if (byRef) {
            object->FreeExtraPtr();
            object->ExtraPtr = address;
            object->DontFree = true;
        } else if (object->ExtraPtr && object->ExtraPtrSize > 0) {
            std::memcpy(object->ExtraPtr, address, static_cast<std::size_t>(object->ExtraPtrSize));
        }
        value = ScriptObjectToVariant(object);
        temporaries.push_back(value);
        return;
    }
    if (IsHostClassRecord(record, typeName)) {
        TObject* instance = LoadRaw<TObject*>(address);
        value = instance ? ScriptObjectToVariant(DelphiInstanceToScriptObject(instance, Scripter, true)) : Variant::Null();
        return;
    }
    if (const TTypeInfo* type = RegisteredType(typeName)) {
        const std::int64_t ordinal = type->IsOrdinal() || type->Kind == TTypeKind::tkSet ? OrdinalAt(address, *type) : 0;
        if (type->Kind == TTypeKind::tkEnumeration && SameText(type->Name, "Boolean")) value = Variant(ordinal != 0);
        else if (type->Kind == TTypeKind::tkEnumeration) value = Variant(std::string(type->EnumName(ordinal)));
        else if (type->Kind == TTypeKind::tkSet) SetToVariantArray(static_cast<std::int32_t>(ordinal), *type, value);
        else if (type->Kind == TTypeKind::tkFloat) value = Variant(LoadRaw<double>(address));
        else value = Variant(static_cast<std::int32_t>(ordinal));
        return;
    }
    if (SameText(typeName, "String")) value = Variant(*static_cast<const std::string*>(address));
    else if (SameText(typeName, "Boolean")) value = Variant(LoadRaw<bool>(address));
    else if (SameText(typeName, "Word")) value = Variant(std::int32_t{LoadRaw<std::uint16_t>(address)});
    else if (SameText(typeName, "SmallInt")) value = Variant(std::int32_t{LoadRaw<std::int16_t>(address)});
    else if (SameText(typeName, "Char") || SameText(typeName, "Byte")) value = Variant(std::int32_t{LoadRaw<std::uint8_t>(address)});
    else if (SameText(typeName, "ShortInt")) value = Variant(std::int32_t{LoadRaw<std::int8_t>(address)});
    else if (SameText(typeName, "Double") || SameText(typeName, "TDateTime")) value = Variant(LoadRaw<double>(address));
    else if (SameText(typeName, "Int64")) value = Variant::Int64(LoadRaw<std::int64_t>(address));
    else value = Variant(LoadRaw<std::int32_t>(address));
}

bool TVOVEventHandler::ReadArrayArgument(int i, void* address, TVOVVarRec& argument) const {
    const TVOVClassRec* record = Scripter.Classes.FindClassByName(ParamTypeNames[static_cast<std::size_t>(i)]);
    if (!record || record->ClassKind != TVOVClassKind::ckDynamicArray) return false;
    argument.VType = vtPointer;
    // An array held by address is its variable's storage itself; any other is a pointer to it.
    argument.VPointer = record->DynArrayByAddress ? address : LoadRaw<void*>(address);
    return true;
}

// By the declared type name: names back to their ordinals, every type with its own size.
void TVOVEventHandler::WriteBack(int i, void* address, const Variant& value) {
    const std::string& typeName = ParamTypeNames[static_cast<std::size_t>(i)];
    TVOVClassRec* record = Scripter.Classes.FindClassByName(typeName);
    if (record && record->ClassKind == TVOVClassKind::ckStructure) return;  // changed in place
    if (IsHostClassRecord(record, typeName)) {
        TZOVOrovuzObject* object = LiveScriptObject(value);
        if (object || value.Type() == varNull || value.Type() == varEmpty)
            StoreRaw<TObject*>(address, object ? object->LiveInstance() : nullptr);
        return;
    }
    if (const TTypeInfo* type = RegisteredType(typeName)) {
        if (type->Kind == TTypeKind::tkFloat) {
            StoreRaw<double>(address, ToDouble(value));
            return;
        }
        std::int64_t ordinal;
        if (type->Kind == TTypeKind::tkSet) {
            const std::optional<std::uint32_t> mask = SetMask(value, *type);
            if (!mask) return;  // names no member: the host's variable stays
            ordinal = *mask;
        } else if (type->Kind == TTypeKind::tkEnumeration && value.Type() == varString) {
            ordinal = type->EnumValue(value.Text());
            if (ordinal < 0) return;  // names no value: the host's variable stays
        } else if (type->Kind == TTypeKind::tkEnumeration && value.Type() == varBoolean) {
            ordinal = value.VBoolean ? 1 : 0;
        } else {
            ordinal = ToInteger(value);
        }
        switch (type->Kind == TTypeKind::tkSet ? TOrdType::otSLong : type->OrdType) {
            case TOrdType::otSByte:
            case TOrdType::otUByte: StoreRaw<std::uint8_t>(address, static_cast<std::uint8_t>(ordinal)); return;
            case TOrdType::otSWord:
            case TOrdType::otUWord: StoreRaw<std::uint16_t>(address, static_cast<std::uint16_t>(ordinal)); return;
            default: StoreRaw<std::int32_t>(address, static_cast<std::int32_t>(ordinal)); return;
        }
    }
    if (SameText(typeName, "String")) {
        *static_cast<std::string*>(address) = ToStr(Scripter, value);
    } else if (SameText(typeName, "Boolean")) {
        Variant truth;
        ToBoolean(value, truth);
        StoreRaw<bool>(address, truth.VBoolean != 0);
    } else if (SameText(typeName, "Char") && value.Type() == varString) {
        StoreRaw<char>(address, value.Text().empty() ? '\0' : value.Text()[0]);
    } else if (SameText(typeName, "Double") || SameText(typeName, "TDateTime")) {
        StoreRaw<double>(address, ToDouble(value));
    } else if (SameText(typeName, "Int64")) {
        // The whole 64 bits: the script's own integer conversion keeps only 32 of them.
        Variant number;
        if (value.Type() == varInt64) number = value;
        else ToNumber(value, number);
        StoreRaw<std::int64_t>(address, VarToInt64(number));
    } else {
        const std::int32_t number = ToInteger(value);
        switch (PlainSize(typeName)) {
            case 1: StoreRaw<std::uint8_t>(address, static_cast<std::uint8_t>(number)); return;
            case 2: StoreRaw<std::uint16_t>(address, static_cast<std::uint16_t>(number)); return;
            default: StoreRaw<std::int32_t>(address, number); return;
        }
    }
}

namespace {

// The script values of one event call, kept in the invoker's frame: an event fires often, and
// the count never passes the limit checked before.
struct TEventCallValues {
    std::span<void* const> HostArguments;  // the addresses the event passed, as many as are read
    std::array<Variant, kMaxEventParams> Values;
    std::array<TVOVVarRec, kMaxEventParams> Arguments;
    std::array<bool, kMaxEventParams> ByRef{};
};

}  // namespace

void TVOVEventHandler::Invoke(std::span<void* const> args) {
    if (!Scripter.EventReady) return;
    if (EventParamCount > kMaxEventParams) throw Exception("Too many parameters in event call - scripter limitation");
    const TVOVSymbolTable& symbols = Scripter.Symbols;
    const int routineParams = SubID > 0 && SubID <= symbols.Card() ? symbols.GetCount(SubID) : 0;
    const int count = std::min<int>(EventParamCount, static_cast<int>(args.size()));
    TEventCallValues call;
    call.HostArguments = args.first(static_cast<std::size_t>(count));
    std::vector<Variant> temporaries;
    try {
        for (int i = 0; i < count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            call.ByRef[k] = i < routineParams && symbols.GetByRef(TVOVSymbolTable::GetParamID(SubID, i + 1)) == 1;
            call.Arguments[k].VType = vtVariant;
            // A variant parameter is the host's variant itself.
            if (SameText(ParamTypeNames[k], "Variant")) {
                call.Arguments[k].VVariant = static_cast<const Variant*>(args[k]);
                call.ByRef[k] = false;
                continue;
            }
            // The routine works on the host's elements in place: nothing to write back.
            if (ReadArrayArgument(i, args[k], call.Arguments[k])) {
                call.ByRef[k] = false;
                continue;
            }
            ReadArgument(i, args[k], call.ByRef[k], call.Values[k], temporaries);
            call.Arguments[k].VVariant = &call.Values[k];
        }
        if (Scripter.Rows.RunDepth == 0) Scripter.DiscardError();  // an earlier error was shown already
        const int state = Scripter.State();
        if (state != ssRunning) Scripter.SetState(ssRunning);
        // Written back while the objects the routine made (a set it assigned) still live. Two
        // captures: small enough for the call's function wrapper to hold without allocating.
        const auto writeBack = [this, &call] {
            for (std::size_t k = 0; k < call.HostArguments.size(); ++k)
                if (call.ByRef[k]) WriteBack(static_cast<int>(k), call.HostArguments[k], call.Values[k]);
        };
        Scripter.CallMethod(SubID, ThisValue, std::span(call.Arguments).first(static_cast<std::size_t>(count)), true,
                            false, writeBack);
        // A handler paused inside stays paused for the Run that continues it, with its objects.
        const bool paused = Scripter.State() == ssPaused;
        if (state != ssRunning && !paused) Scripter.SetState(state);
        Scripter.ReleaseCallObjects(temporaries, paused);
    } catch (...) {
        Scripter.ReleaseCallObjects(temporaries, false);
        throw;
    }
}

TVOVEventHandler& TVOVEventHandlerList::Add(std::unique_ptr<TVOVEventHandler> handler) {
    FItems.push_back(std::move(handler));
    return *FItems.back();
}

void TVOVEventHandlerList::ClearHandlers() {
    std::vector<std::unique_ptr<TVOVEventHandler>> items = std::move(FItems);
    FItems.clear();
    for (const auto& handler : items)
        if (handler->PropInfo && IsLiveObject(handler->Instance)) {
            const TMethod current = GetMethodProp(handler->Instance, *handler->PropInfo);
            // Only this handler's own binding is taken off: the host may have set another since.
            if (current.Data == handler.get()) SetMethodProp(handler->Instance, *handler->PropInfo, TMethod{});
        }
}

// The routine a delegate or function object stands for; anything else is no routine.
std::int32_t TVOVBaseScripter::HandlerRoutineID(const Variant& routine) {
    TZOVOrovuzObject* function = VariantToScriptObject(routine);
    if (!function) throw TZOVOrovuzFailure("Incompatible types");
    if (function->ClassRec && function->ClassRec->AncestorName == "Function") return function->ClassRec->GetConstructorID();
    if (auto* delegate = dynamic_cast<TVOVDelegate*>(function->Instance())) return delegate->SubID;
    throw TZOVOrovuzFailure("Incompatible types");
}

// A handler made while a method runs calls the routine with that method's object as `this`.
Variant TVOVBaseScripter::HandlerThisValue() {
    Variant thisValue = Rows.AddressValue;
    if (thisValue.Type() == varEmpty && Rows.SubStack.Count() > 0)
        if (const auto running = static_cast<std::int32_t>(Rows.SubStack.Top()); running > 0)
            Symbols.GetVariant(TVOVSymbolTable::GetThisID(running), thisValue);
    return thisValue;
}

void TVOVBaseScripter::InstallEventHandler(TZOVOrovuzObject& object, const TPropInfo& event, const Variant& routine) {
    const std::int32_t subID = HandlerRoutineID(routine);
    TObject* instance = object.LiveInstance();
    if (!instance) throw TZOVOrovuzFailure("Object has been destroyed");
    const Variant thisValue = HandlerThisValue();
    TVOVEventHandler& handler = EventHandlers.Add(std::make_unique<TVOVEventHandler>(*this, routine, subID, *event.PropType));
    handler.Instance = instance;
    handler.PropInfo = &event;
    handler.ThisValue = thisValue;
    SetMethodProp(instance, event, event.PropType->SinkMethod(&handler));
}

TMethod TVOVBaseScripter::EventMethodFor(const TTypeInfo& type, const Variant& routine) {
    const std::int32_t subID = HandlerRoutineID(routine);
    const Variant thisValue = HandlerThisValue();
    TVOVEventHandler& handler = EventHandlers.Add(std::make_unique<TVOVEventHandler>(*this, routine, subID, type));
    handler.ThisValue = thisValue;
    return type.SinkMethod(&handler);
}
