#pragma once
#include <vector>

#include "framework/core/Format.h"
#include "framework/core/Variant.h"

namespace bindings {

// A script's "array of const" as Format takes it: numbers, Booleans and texts as themselves.
std::vector<TVarRec> FormatArguments(const std::vector<Variant>& values);

}  // namespace bindings
