#pragma once
#include <string>

#include "framework/core/Component.h"

// The stored description of a class of `base` (a form, frame or data module class): its own
// resource, or the nearest ancestor's for a class that adds only code. `base` and the classes
// above it have none. Empty when there is none.
std::string FindDescription(TClass cls, TClass base);

// Reads the stored description of `root`'s class into `root` (its components, properties and
// event handlers); EResNotFound when the class has none.
void ReadDescription(TComponent* root, TClass base);
