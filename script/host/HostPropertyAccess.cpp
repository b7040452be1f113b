// Reads and writes of a host property on a host object: its getter and setter are host routines
// called on the object, or its sides are fields of the object.
#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptValue.h"
#include "script/host/DefinitionKinds.h"

namespace {

TVOVClassEngine& EngineOf(const TZOVOrovuzObject& owner) {
    TVOVClassEngine* engine = owner.Scripter();
    if (!engine) throw TZOVOrovuzFailure("Object has no engine");
    return *engine;
}

// Index values a getter does not take go to what it returned: to that object's default property,
// or, for an object without one, the first names the property to read with the others.
void ApplyIndexes(TZOVOrovuzObject& owner, int indexCount, Variant& result) {
    TZOVOrovuzObject* held = LiveScriptObject(result);
    if (!held) throw TZOVOrovuzFailure("Too many actual parameters");
    if (held->PropertyList.GetDefaultProperty()) return held->GetDefaultProperty(indexCount, result);
    TVOVClassEngine& engine = EngineOf(owner);
    TVOVFastStack& stack = engine.ArgumentStack();
    const int first = stack.Count() - indexCount + 1;
    const std::string name = ToStr(engine, *GetTerminal(static_cast<Variant*>(reinterpret_cast<void*>(stack.GetItem(first)))));
    held->GetProperty(CreateNameIndex(name, engine), indexCount - 1, result);
    stack.Pop();
}

}  // namespace

void TVOVPropertyDefinition::ReadMember(TZOVOrovuzObject& owner, int indexCount, Variant& result) {
    if (!ReadDef) throw TZOVOrovuzFailure(Format("Cannot read write-only property %s", {Name}));
    if (ReadDef->Kind != TVOVDefKind::dkMethod) return ReadDef->ReadMember(owner, indexCount, result);
    const auto& getter = static_cast<const TVOVMethodDefinition&>(*ReadDef);
    if (getter.ParamCount == indexCount || getter.ParamCount < 0)
        return CallHostRoutineOn(*ReadDef, owner, indexCount, nullptr, result);
    CallHostRoutineOn(*ReadDef, owner, 0, nullptr, result);
    if (indexCount > 0) ApplyIndexes(owner, indexCount, result);
}

void TVOVPropertyDefinition::WriteMember(TZOVOrovuzObject& owner, int indexCount, const Variant& value) {
    if (!WriteDef) throw TZOVOrovuzFailure(Format("Cannot write read-only property %s", {Name}));
    if (WriteDef->Kind != TVOVDefKind::dkMethod) return WriteDef->WriteMember(owner, indexCount, value);
    Variant ignored;
    CallHostRoutineOn(*WriteDef, owner, indexCount, &value, ignored);
}
