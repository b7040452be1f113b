#pragma once

// Frees the object a variable holds and leaves the variable nil; the variable is nil already
// while the object's destructor runs, so nothing reached from there sees a freed object in it.
template <class T>
void FreeAndNil(T*& object) {
    T* held = object;
    object = nullptr;
    delete held;
}
