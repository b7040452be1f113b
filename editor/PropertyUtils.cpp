/*
 * Walks published properties through run-time type information to visit, copy or compare them
 * without knowing the classes at compile time. Visiting and comparing descend into the objects
 * that properties hold, while copying stays on one level and passes references on. Comparison is
 * mutually recursive: SamePublishedValues hands object properties to SameObjects, which calls it
 * back for nested objects and collection items.
 */
#include "editor/PropertyUtils.h"

#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/Properties.h"
#include "framework/core/Strings.h"

void EnumProperties(TObject* instance, TTypeKinds kinds, const TEnumPropertyProc& proc) {
    for (const TPropInfo* prop : GetPropList(instance->ClassType())) {
        const TTypeInfo& type = *prop->PropType;
        if (!kinds.Contains(type.Kind)) continue;
        proc(instance, *prop, type);
        if (type.Kind != TTypeKind::tkClass) continue;
        // The cast gives null both for an empty property and for an object that is not persistent;
        // proc has already been called for the property, but neither is entered.
        auto* object = dynamic_cast<TPersistent*>(GetObjectProp(instance, *prop));
        if (!object) continue;
        EnumProperties(object, kinds, proc);
        // The collection's own properties have been visited by now; its items follow in index
        // order.
        if (auto* collection = dynamic_cast<TCollection*>(object))
            for (int i = 0; i < collection->Count(); ++i) EnumProperties(collection->Items(i), kinds, proc);
    }
}

void AssignProperties(const TObject* source, TObject* dest, TTypeKinds kinds) {
    for (const TPropInfo* prop : GetPropList(source->ClassType())) {
        const TTypeKind kind = prop->PropType->Kind;
        if (!kinds.Contains(kind)) continue;
        const TPropInfo* target = GetPropInfo(dest, prop->Name);
        // The accessor below is picked by the source's kind but also writes to dest, so a property
        // of the same name and another kind must be skipped.
        if (!target || !target->Set || target->PropType->Kind != kind) continue;
        switch (kind) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkChar:
        case TTypeKind::tkEnumeration:
        case TTypeKind::tkSet: SetOrdProp(dest, *target, GetOrdProp(source, *prop)); break;
        case TTypeKind::tkClass: SetObjectProp(dest, *target, GetObjectProp(source, *prop)); break;
        case TTypeKind::tkFloat: SetFloatProp(dest, *target, GetFloatProp(source, *prop)); break;
        case TTypeKind::tkMethod: SetMethodProp(dest, *target, GetMethodProp(source, *prop)); break;
        default: break;
        }
    }
}

namespace {

bool SameObjects(const TObject* a, const TObject* b) {
    // Covers two null references as well, so the next test only has to reject a single null.
    if (a == b) return true;
    // Two different components are unequal even if their values match, and the walk does not enter
    // them.
    if (!a || !b || dynamic_cast<const TComponent*>(a) || dynamic_cast<const TComponent*>(b)) return false;
    // Tested before the class comparison, so string lists of different classes are equal when
    // their text is.
    if (const auto* list = dynamic_cast<const TStrings*>(a)) {
        const auto* other = dynamic_cast<const TStrings*>(b);
        return other && list->Text() == other->Text();
    }
    if (!SamePublishedValues(a, b)) return false;
    const auto* collection = dynamic_cast<const TCollection*>(a);
    if (!collection) return true;
    const auto* other = dynamic_cast<const TCollection*>(b);
    // Equal counts are checked first, which keeps the index valid for both collections in the
    // loop.
    if (!other || other->Count() != collection->Count()) return false;
    for (int i = 0; i < collection->Count(); ++i)
        if (!SamePublishedValues(collection->Items(i), other->Items(i))) return false;
    return true;
}

}  // namespace

bool SamePublishedValues(const TObject* a, const TObject* b) {
    // One class on both sides lets the same property record read either object.
    if (a->ClassType() != b->ClassType()) return false;
    for (const TPropInfo* prop : GetPropList(a->ClassType())) {
        switch (prop->PropType->Kind) {
        case TTypeKind::tkClass:
            if (!SameObjects(GetObjectProp(a, *prop), GetObjectProp(b, *prop))) return false;
            break;
        case TTypeKind::tkMethod:
            if (!(GetMethodProp(a, *prop) == GetMethodProp(b, *prop))) return false;
            break;
        default:
            // The remaining kinds are compared through their property text, so values that read
            // the same count as equal.
            if (GetPropText(a, prop->Name) != GetPropText(b, prop->Name)) return false;
        }
    }
    return true;
}
