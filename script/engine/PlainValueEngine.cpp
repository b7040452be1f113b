/*
 * Refuses each request to box a primitive, wrap a host instance or class, or hold an automation
 * value: the methods throw an engine failure that names the class needed, so no caller gets a
 * pointer back.
 */
#include "script/engine/PlainValueEngine.h"

#include "framework/core/Format.h"
#include "script/engine/EngineFailure.h"

namespace {

// A kind without a case of its own, Plain included, is reported as Function.
const char* BoxClassName(TVOVObjectKind kind) {
    switch (kind) {
    case TVOVObjectKind::Boolean: return "Boolean";
    case TVOVObjectKind::Number: return "Number";
    case TVOVObjectKind::String: return "String";
    case TVOVObjectKind::Date: return "Date";
    default: return "Function";
    }
}

}  // namespace

TZOVOrovuzObject* TVOVPlainValueEngine::Box(TVOVObjectKind kind, const Variant&) {
    throw TZOVOrovuzFailure(Format("Class \"%s\" not found", {BoxClassName(kind)}));
}

TZOVOrovuzObject* TVOVPlainValueEngine::WrapInstance(TObject* instance) {
    // A null instance is named nil, because ClassName cannot be asked of it.
    throw TZOVOrovuzFailure(
        Format("Class \"%s\" not imported", {instance ? instance->ClassName() : std::string("nil")}));
}

TZOVOrovuzObject* TVOVPlainValueEngine::WrapClass(TClass cls) {
    throw TZOVOrovuzFailure(Format("Class \"%s\" not imported", {cls ? cls->Name : "nil"}));
}

TZOVOrovuzObject* TVOVPlainValueEngine::CreateAutomationHolder(const Variant&) {
    throw TZOVOrovuzFailure(Format("Class \"%s\" not found", {"ActiveXObject"}));
}
