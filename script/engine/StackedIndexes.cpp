/*
 * Applies index values waiting on the engine's argument stack to a text, script array, variant
 * array or object. ApplyStackedIndexes and PutStackedIndexes are the entry points for reads and
 * writes: they first offer the indexes to an object's default property, then to ReadStackedElement
 * or WriteStackedElement, which choose by the kind of value. Those two return false before popping
 * anything, and the entry points rely on this to drop exactly the given number of values before
 * they fail.
 */
#include "script/engine/StackedIndexes.h"

#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/EngineArrays.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/NameList.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptValue.h"

std::vector<std::int32_t> PopStackedIndexes(TVOVClassEngine& engine, int count) {
    std::vector<std::int32_t> indexes(static_cast<std::size_t>(count));
    // The last index is popped first, so the vector is filled from its end: for [i, j], j lands in
    // place 1 and then i in place 0.
    for (int i = count - 1; i >= 0; --i)
        indexes[static_cast<std::size_t>(i)] = ToInteger(*GetTerminal(static_cast<Variant*>(engine.ArgumentStack().PopPointer())));
    return indexes;
}

Variant PopStackedValue(TVOVClassEngine& engine) {
    return *GetTerminal(static_cast<Variant*>(engine.ArgumentStack().PopPointer()));
}

void DropStackedValues(TVOVClassEngine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.ArgumentStack().Pop();
}

std::size_t PopTextPosition(TVOVClassEngine& engine, int indexCount, const std::string& text) {
    // Tested before anything is popped, so this failure leaves the indexes on the stack.
    if (indexCount > 1) throw TZOVOrovuzFailure("Too many actual parameters");
    const std::int32_t index = PopStackedIndexes(engine, 1)[0];
    // For "abc" the indexes 1 to 3 give positions 0 to 2, while 0 and 4 fail; an empty text
    // accepts none. The sign is tested first because the cast would turn a negative index into a
    // huge one.
    if (index < 1 || static_cast<std::size_t>(index) > text.size()) throw TZOVOrovuzFailure("Index out of range");
    return static_cast<std::size_t>(index - 1);
}

bool ReadStackedElement(TVOVClassEngine& engine, Variant& value, int indexCount, Variant& result) {
    if (value.VType == varString) {
        result = Variant(std::string(1, value.Text()[PopTextPosition(engine, indexCount, value.Text())]));
    } else if (TVOVArray* array = VovArrayOf(value)) {
        result = array->Get(PopStackedIndexes(engine, indexCount));
    } else if (value.IsArray()) {
        const std::vector<std::int32_t> indexes = PopStackedIndexes(engine, indexCount);
        result = ArrayGet(value, indexes);
    } else if (TZOVOrovuzObject* object = value.VType == varScriptObject ? VariantToScriptObject(value) : nullptr) {
        // Refused before any pop: a default property takes all the indexes itself, which the
        // callers see to beforehand.
        if (object->PropertyList.GetDefaultProperty()) return false;
        const std::string name = ToStr(engine, PopStackedValue(engine));
        // One value went for the name; the other indexCount - 1 are still stacked, and the
        // property is told to expect that many.
        object->GetProperty(CreateNameIndex(name, engine), indexCount - 1, result);
    } else {
        return false;
    }
    return true;
}

void ApplyStackedIndexes(TVOVClassEngine& engine, const std::string& name, int indexCount, Variant& result) {
    if (indexCount == 0) return;
    Variant value = result;  // the element read below overwrites the result
    // Has to come before ReadStackedElement, which returns false for such an object and would lead
    // to the "not found" failure.
    if (TZOVOrovuzObject* object = LiveScriptObject(value); object && object->PropertyList.GetDefaultProperty())
        return object->GetDefaultProperty(indexCount, result);
    if (ReadStackedElement(engine, value, indexCount, result)) return;
    // Nothing has been popped at this point, so dropping all the indexes leaves the stack balanced
    // when the failure is raised.
    DropStackedValues(engine, indexCount);
    throw TZOVOrovuzFailure(Format("Property \"%s\" not found", {name}));
}

bool WriteStackedElement(TVOVClassEngine& engine, Variant& target, int indexCount, const Variant& value) {
    if (target.VType == varString) {
        std::string text = target.Text();
        const std::size_t at = PopTextPosition(engine, indexCount, text);
        const std::string replacement = ToStr(engine, value);
        // An empty text has no first byte to store. By now the index has already been popped.
        if (replacement.empty()) throw TZOVOrovuzFailure("Index out of range");
        // Only the first byte is used and the length stays the same: storing "xyz" at index 2 of
        // "abc" gives "axc".
        text[at] = replacement[0];
        target = Variant(text);
    } else if (TVOVArray* array = VovArrayOf(target)) {
        array->Put(PopStackedIndexes(engine, indexCount), value);
    } else if (target.IsArray()) {
        const std::vector<std::int32_t> indexes = PopStackedIndexes(engine, indexCount);
        ArrayPut(target, indexes, value);
    } else if (TZOVOrovuzObject* object = target.VType == varScriptObject ? VariantToScriptObject(target) : nullptr) {
        if (object->PropertyList.GetDefaultProperty()) return false;
        const std::string name = ToStr(engine, PopStackedValue(engine));
        // As in the read, the remaining indexes stay stacked as the property's own arguments.
        object->PutProperty(CreateNameIndex(name, engine), value, indexCount - 1);
    } else {
        return false;
    }
    return true;
}

void PutStackedIndexes(TVOVClassEngine& engine, const std::string& name, int indexCount, Variant& target,
                       const Variant& value) {
    // Needs at least one index: there is no early return for zero as in ApplyStackedIndexes, and
    // the text branch pops one value regardless.
    if (TZOVOrovuzObject* object = LiveScriptObject(target); object && object->PropertyList.GetDefaultProperty())
        return object->PutDefaultProperty(value, indexCount);
    // For a text the changed copy is assigned to `target` itself, so the caller's variable must be
    // the one meant to receive it.
    if (WriteStackedElement(engine, target, indexCount, value)) return;
    DropStackedValues(engine, indexCount);
    throw TZOVOrovuzFailure(Format("Property \"%s\" not found", {name}));
}
