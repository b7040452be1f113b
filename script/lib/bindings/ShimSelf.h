#pragma once
#include "framework/core/Object.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"

// The object an accessor shim works on: the engine's current object, of the shim's class.
// "Incompatible types" when the current object is of another class or missing.
template <class T>
T* ShimSelf() {
    T* self = dynamic_cast<T*>(_Self());
    if (!self) AdaptorIncompatibleTypes();
    return self;
}
