/*
 * Copies a script's open array of class references into a vector of its own.
 */
#include "script/lib/bindings/ClassArrays.h"

#include "script/engine/NativeDynamicArray.h"

TClassArray adaptor_detail::Native<TClassArray>::Read(void* p, std::int32_t) {
    // The parameter's address holds a pointer to the array's data, hence the extra dereference.
    const auto* data = *static_cast<const TClass* const*>(p);
    return {std::vector<TClass>(data, data + DynamicArrayLength(data))};
}
