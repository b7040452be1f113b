#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Variant.h"

class TVOVArray;
class TVOVClassEngine;
class TVOVMethodBody;

// The array routines of the zodOvavo run-time library. The arrays they make follow the running
// code's VBArrays switch: switched on, a variant array of variants from index 0 (what automation
// servers take); switched off, an engine array of a new script object, as the language's own
// Dim arrays are. They read both kinds from index 0.
namespace zodovavolib {

void Array(TVOVMethodBody& body);
void Filter(TVOVMethodBody& body);
void Join(TVOVMethodBody& body);
void Split(TVOVMethodBody& body);
void LBound(TVOVMethodBody& body);
void UBound(TVOVMethodBody& body);

// The pieces of `text` between the delimiter bytes: no piece after a final delimiter, and one
// empty piece for an empty text.
std::vector<std::string> SplitText(std::string_view text, char delimiter);

// The items as an array of the kind the engine's VBArrays switch selects.
Variant MakeArray(TVOVClassEngine& engine, const std::vector<Variant>& items);
// The engine array a script object holds; null for any other value.
TVOVArray* EngineArrayOf(const Variant& v);
// The elements of an array of either kind from index 0; false for a value that is no array.
bool ArrayItems(const Variant& v, std::vector<Variant>& items);

}  // namespace zodovavolib
