/*
 * Hands out one lazily built type record, chained to TComponent's own.
 */
#include "theme/forms/DovUrurSpy.h"

#include "framework/core/Properties.h"

const TClassInfo& TDovUrurSpy::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDovUrurSpy>("TDovUrurSpy", &TComponent::StaticClass());
    return info;
}
