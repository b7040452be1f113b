/*
 * Creates, prints, copies and destroys the objects of the fake engine. Box, CreateAutomationHolder
 * and Duplicate all go through Make, which stores the new object in Objects and hands out a plain
 * pointer, valid as long as that list holds the object.
 */
#include "script/engine/tests/FakeValueEngine.h"

#include <algorithm>

#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptPrinting.h"

std::string TFakeObject::ToString() {
    if (Parts.empty()) return _ToStr(*Engine(), Primitive);
    std::string text = "{";
    for (const Variant& part : Parts) text += (text.size() > 1 ? "," : "") + _ToStr(*Engine(), part);
    return text + "}";
}

TZOVOrovuzObject* TFakeObject::Duplicate() {
    auto* engine = static_cast<TFakeValueEngine*>(Engine());
    TFakeObject* copy = engine->Make(Kind, Primitive);
    copy->Parts = Parts;
    return copy;
}

TZOVOrovuzObject* TFakeValueEngine::Box(TVOVObjectKind kind, const Variant& primitive) {
    if (!CanBox) throw TZOVOrovuzFailure("Class \"Number\" not found");
    return Make(kind, primitive);
}

TZOVOrovuzObject* TFakeValueEngine::CreateAutomationHolder(const Variant& dispatch) {
    return Make(TVOVObjectKind::HostInstance, dispatch);
}

TFakeObject* TFakeValueEngine::Make(TVOVObjectKind kind, const Variant& primitive) {
    Objects.push_back(std::make_unique<TFakeObject>(this, kind));
    Objects.back()->Primitive = primitive;
    return Objects.back().get();
}

// Erasing the owning pointer deletes the object, so no pointer to it may be used afterwards. An
// object the list does not hold leaves it unchanged.
void TFakeValueEngine::Destroy(TFakeObject* object) {
    std::erase_if(Objects, [object](const auto& held) { return held.get() == object; });
}
