#pragma once
#include "framework/core/Object.h"
#include "script/engine/TypedAdaptor.h"
#include "script/lib/bindings/BindingTable.h"
#include "script/lib/bindings/Constructors.h"

// What the units' tables share: the headings every class repeats and their adaptors.
namespace bindings {

constexpr const char* DestroyHeading = "destructor Destroy; override;";
constexpr const char* PlainCreateHeading = "constructor Create;";

// The engine frees a script's object itself; the adaptor stands for the heading.
template <class T>
TVOVTypedAdaptor Destructor() {
    return MakeMethodAdaptor<[](T* self) { delete self; }>();
}
// "constructor Create;" at the root's constructor: makes the class the script named.
inline TVOVTypedAdaptor PlainConstructor() { return MakeClassAdaptor<&CreatePlain>(); }

// An object the framework takes by reference: nil is no object of any type.
template <class T>
T& Required(T* object) {
    if (!object) AdaptorIncompatibleTypes();
    return *object;
}

// A value the framework takes as a raw address (a buffer, a result place, type information, a
// routine): no script value is one, so only nil passes and no number is ever used as an address.
inline void NoAddress(TVOVHandle address) {
    if (address.Value != 0) AdaptorIncompatibleTypes();
}
// A module handle: only the program's own module (0) passes.
inline void* OwnModule(std::uint32_t module) {
    if (module != 0) AdaptorIncompatibleTypes();
    return nullptr;
}
// Sizes and positions are Longint to scripts.
inline std::int32_t Longint(std::int64_t value) { return static_cast<std::int32_t>(value); }

inline void Append(TBindingTable& table, TBindingTable rows) {
    for (TBindingRow& row : rows) table.push_back(std::move(row));
}

}  // namespace bindings
