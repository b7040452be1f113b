#pragma once
#include <cstdint>

#include "framework/core/Variant.h"

// Host data of a base type read into a script value and written from one. Numbers, characters
// and Booleans are held in their native sizes; a STRING element is a std::string object.
// Another type raises TZOVOrovuzFailure "Incompatible types".
void ReadHostValue(std::int32_t typeId, const void* address, Variant& result);
void WriteHostValue(std::int32_t typeId, void* address, const Variant& value);
