#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Method.h"
#include "framework/core/Object.h"

class TStrings;

// What the engine asks of a host class's published members, read from the framework's property
// and method tables. `forbidden` lists the classes an engine allows no published property of.

bool HasPublishedProperty(TClass cls, std::string_view name, std::span<const TClass> forbidden = {});
// The same; `typeName` becomes the class name of a class-typed property, else empty (and stays as
// it was for a forbidden class).
bool HasPublishedPropertyEx(TClass cls, std::string_view name, std::string& typeName,
                            std::span<const TClass> forbidden = {});
// Adds the upper-cased name of every published property.
void GetPublishedProperties(TClass cls, TStrings& list);
// Adds "name:type name" per published property.
void GetPublishedPropertiesEx(TClass cls, TStrings& list);

struct TVOVMethodItem {
    std::string Name;
    TMethodCode Code;
};
// Clears the list, then adds the published methods of the class and of each ancestor in turn.
void GetMethodList(TClass cls, std::vector<TVOVMethodItem>& list);

// Whether an address is a framework class reference or a live framework object, answered from the
// framework's registries: nothing behind the address is read.
bool IsDelphiClass(const void* p);
bool IsDelphiObject(const void* p);
