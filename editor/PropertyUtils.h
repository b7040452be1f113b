#pragma once
#include <functional>

#include "framework/core/Set.h"
#include "framework/core/TypeInfo.h"

class TObject;
struct TPropInfo;

using TTypeKinds = TSet<TTypeKind>;
using TEnumPropertyProc = std::function<void(TObject* instance, const TPropInfo& prop, const TTypeInfo& type)>;

// Calls proc for each published property of the instance whose kind is among kinds. When
// object properties are among them, a property holding a persistent object is followed into
// that object, and a collection into each of its items.
void EnumProperties(TObject* instance, TTypeKinds kinds, const TEnumPropertyProc& proc);

// Copies the published properties of source whose kind is among kinds into the properties of
// the same name of dest: ordinals (integers, characters, enumerations, sets), object references,
// floats and methods. Strings, Int64 and variants are not copied, nor properties dest lacks or
// cannot write.
void AssignProperties(const TObject* source, TObject* dest, TTypeKinds kinds);

// Whether two objects of one class hold the same published values: ordinals, floats and strings
// by value, persistent objects property by property (a string list by its text, a collection
// item by item), components and methods by identity.
bool SamePublishedValues(const TObject* a, const TObject* b);
