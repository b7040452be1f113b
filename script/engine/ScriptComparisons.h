#pragma once
#include "framework/core/Variant.h"

// The comparisons with script rules.

// X < Y: two texts by their bytes with the prefix rules; otherwise the numbers, and `result` is
// left as it was when either is NaN.
void RelationalComparison(const Variant& x, const Variant& y, Variant& result);
// Loose equality: undefined equals null, a number equals a text or a Boolean of its value, an
// object compares by its primitive value with a number, a Boolean or a text, and by identity with
// another object; NaN and the infinities equal nothing.
bool EqualityComparison(const Variant& x, const Variant& y);
// False for different type codes, else EqualityComparison.
bool StrictEqualityComparison(const Variant& x, const Variant& y);
// Sorts items[0..last] ascending by RelationalComparison, keeping equal items in their order.
void SortVariants(Variant* items, int last);
