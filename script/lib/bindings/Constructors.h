#pragma once
#include "framework/core/Component.h"
#include "framework/core/Object.h"

// The constructors binding units register, as typed adaptors take them: the class is the one the
// script named (also when the heading stands on an ancestor), and the object made is of exactly
// that class.
namespace bindings {

// "constructor Create(AOwner: TComponent); ..."
inline TObject* CreateWithOwner(TClass cls, TComponent* owner) { return ConstructObject(cls, owner); }
// "constructor Create;" at the root's constructor.
inline TObject* CreatePlain(TClass cls) { return ConstructObject(cls); }

}  // namespace bindings
