#include "editor/PropertyUtils.h"

#include "framework/core/Collection.h"
#include "framework/core/Properties.h"

void EnumProperties(TObject* instance, TTypeKinds kinds, const TEnumPropertyProc& proc) {
    for (const TPropInfo* prop : GetPropList(instance->ClassType())) {
        const TTypeInfo& type = *prop->PropType;
        if (!kinds.Contains(type.Kind)) continue;
        proc(instance, *prop, type);
        if (type.Kind != TTypeKind::tkClass) continue;
        auto* object = dynamic_cast<TPersistent*>(GetObjectProp(instance, *prop));
        if (!object) continue;
        EnumProperties(object, kinds, proc);
        if (auto* collection = dynamic_cast<TCollection*>(object))
            for (int i = 0; i < collection->Count(); ++i) EnumProperties(collection->Items(i), kinds, proc);
    }
}

void AssignProperties(const TObject* source, TObject* dest, TTypeKinds kinds) {
    for (const TPropInfo* prop : GetPropList(source->ClassType())) {
        const TTypeKind kind = prop->PropType->Kind;
        if (!kinds.Contains(kind)) continue;
        const TPropInfo* target = GetPropInfo(dest, prop->Name);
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
