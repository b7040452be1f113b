/*
 * Reads and writes one element of a host dynamic array as if it were a member of the array object.
 * Both directions first locate the element's memory through the same checks, then convert between
 * that memory and a script value by the element type id.
 */
#include "script/engine/DynamicArrayElements.h"

#include <cstddef>

#include "framework/core/Conversions.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/MethodBody.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeValues.h"
#include "script/engine/ScriptObject.h"

namespace {

// The element the body's member name indexes, with the array type's definition.
std::byte* ElementOf(TVOVMethodBody& body, const TVOVClassDefinition*& def) {
    TZOVOrovuzObject* array = body.SelfCell;
    if (!array || !array->ExtraPtr) throw Exception("Dynamic array is not initialized!");
    // The definition supplies the element size and type, so without one the element can be neither
    // located nor converted.
    def = array->GetClassDef();
    if (!def) throw TZOVOrovuzFailure("Incompatible types");
    const std::int32_t index = StrToInt(body.Name);
    if (index < 0 || index >= DynamicArrayLength(array->ExtraPtr)) throw TZOVOrovuzFailure("Index out of range");
    // Widening the index first makes the multiplication pointer-sized: index 3 with 8-byte
    // elements lies 24 bytes in.
    return static_cast<std::byte*>(array->ExtraPtr) + static_cast<std::ptrdiff_t>(index) * def->ElemSize;
}

}  // namespace

void ReadDynamicArrayElement(TVOVMethodBody& body) {
    const TVOVClassDefinition* def = nullptr;
    std::byte* element = ElementOf(body, def);
    Variant value;
    GetVariantValue(body.Scripter, element, def->ElemTypeId, def->ElemTypeName, value);
    body.Result->SetAsVariant(value);
    // Not a constructor call: the engine must not adopt an object.
    body.SelfCell = nullptr;
}

void WriteDynamicArrayElement(TVOVMethodBody& body) {
    const TVOVClassDefinition* def = nullptr;
    std::byte* element = ElementOf(body, def);
    PutVariantValue(body.Scripter, element, body.GetParameter(0).GetAsVariant(), def->ElemTypeId);
    // Cleared for the same reason as after a read.
    body.SelfCell = nullptr;
}
