#pragma once
#include <string>

#include "framework/core/Variant.h"

class TVOVValueEngine;

// The text a value prints as (print statements, string host parameters, error texts): "null" for
// undefined and null, "true"/"false", "Error:" and "Dispatch:" forms, variant arrays as nested
// brackets, a destroyed object as "nil", numbers in the user's locale; the text "\r\n" (backslash
// escapes as typed) prints as a line break. Clears the engine's print-cycle list before and after.
std::string ToStr(TVOVValueEngine& engine, const Variant& v);
// The same without clearing the cycle list (for objects printing their parts).
std::string _ToStr(TVOVValueEngine& engine, const Variant& v);
