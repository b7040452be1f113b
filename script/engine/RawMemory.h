#pragma once

#include <cstring>

// Host memory is read and written through copies, so unaligned slots and strict aliasing are safe.
template <class T>
T LoadRaw(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
void StoreRaw(void* address, T value) {
    std::memcpy(address, &value, sizeof value);
}
