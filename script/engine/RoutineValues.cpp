#include "script/engine/RoutineValues.h"

#include <type_traits>
#include <typeinfo>

#include "framework/core/VariantConvert.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

void SetupSubs(TVOVClassEngine& engine, std::int32_t fromId) {
    TVOVClassRec* delegateClass = engine.ClassList().DelegateClassRec;
    if (!delegateClass) throw TZOVOrovuzFailure("Class \"Delegate\" not imported");
    TVOVSymbolTable& symbols = engine.SymbolTable();
    for (std::int32_t id = std::max(fromId, 1); id <= symbols.Card(); ++id) {
        if (symbols.GetKind(id) != KindSUB) continue;
        Variant value;
        symbols.GetVariant(id, value);
        if (IsObject(value)) continue;
        const std::int32_t startRow = value.VType == varEmpty ? 0 : VarToInteger(value);
        auto* delegate = new TVOVDelegate(&engine, id, startRow);
        delegate->Name = symbols.GetName(id);
        TZOVOrovuzObject* object = delegateClass->CreateScriptObject("");
        object->HostClass = &TVOVDelegate::StaticClass();
        object->SetInstance(delegate);
        symbols.PutVariant(id, ScriptObjectToVariant(object));
    }
}

// A routine's value is the delegate itself, a class nothing derives from: its exact class tells,
// where the general cast would cost more than the rest of a member call's look-up, and most of
// all on the objects that are no routine's value (every value call on one asks).
namespace {

static_assert(std::is_final_v<TVOVDelegate>);

const TVOVDelegate* DelegateOfObject(const TZOVOrovuzObject* object) {
    const TObject* instance = object ? object->Instance() : nullptr;
    if (!instance) return nullptr;
    return typeid(*instance) == typeid(TVOVDelegate) ? static_cast<const TVOVDelegate*>(instance) : nullptr;
}

}  // namespace

const TVOVDelegate* RoutineDelegate(const Variant& value) { return DelegateOfObject(VariantToScriptObject(value)); }

const TVOVDelegate* LiveRoutineDelegate(const Variant& value) { return DelegateOfObject(LiveScriptObject(value)); }
