#pragma once
// What the element rows and the compiled stretches both know of the script arrays whose elements
// an integer index reaches directly.
#include <cstdint>

class TVOVArray;
class TZOVOrovuzObject;
class Variant;

// An element read row's decision whether its result may borrow the element's cell, kept in the
// row's result cache word. The rows after it stay as they are, so the general way takes it once,
// beside the array it remembers, and again only after the row's caches were turned back; the
// in-place read only runs with an array remembered, so it finds the decision taken (and copies
// in the one case it would not). A read passed to a call copies, and tells the call the element.
inline constexpr std::intptr_t kLendsCell = 1;
inline constexpr std::intptr_t kCopiesElement = 2;
inline constexpr std::intptr_t kPassesElement = 3;

bool IsArrayClassObject(const TZOVOrovuzObject& object);
// The array a cell's value is when it is a live script array of one dimension of script values,
// whose elements the in-place element rows reach; null for any other value.
TVOVArray* PlainArrayHeld(const Variant& held);
