#pragma once
// The order of two byte texts, as the rows' fast forms and the compiled stretches both compare them.
#include <string_view>

#include "framework/core/Variant.h"

// Byte texts order by their bytes taken unsigned, then by length, as the variant order has them
// (a double-byte character and a NUL byte are bytes like any other): a sort compares texts again
// and again, and the variant order's dispatch on the pair of codes costs more than the bytes.
[[gnu::always_inline]] inline std::string_view BytesOf(const Variant& text) {
    return text.VString ? std::string_view(text.VString->Value) : std::string_view();
}
[[gnu::always_inline]] inline int CompareTextBytes(const Variant& a, const Variant& b) { return BytesOf(a).compare(BytesOf(b)); }
