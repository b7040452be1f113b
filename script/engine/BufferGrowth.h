#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

// Makes room for `wanted` elements in `buffer`. A request just above the capacity still grows it
// by half: modules compiled one after another each ask for room, and exact steps would copy the
// whole buffer for every module.
template <class T>
void ReserveRoom(std::vector<T>& buffer, std::size_t wanted) {
    if (wanted > buffer.capacity()) buffer.reserve(std::max(wanted, buffer.capacity() + buffer.capacity() / 2));
}
