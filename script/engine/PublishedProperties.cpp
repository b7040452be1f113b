/*
 * Looks up the published properties and methods of a host class through the framework's type
 * tables, for single names or as whole lists. The two lookups by name consult the forbidden
 * classes first, while the list builders take no such list.
 */
#include "script/engine/PublishedProperties.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/core/Strings.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/TypeInfo.h"

namespace {

// The match is on the exact class: a descendant of a listed class is not forbidden unless it is
// listed too.
bool IsForbidden(TClass cls, std::span<const TClass> forbidden) {
    return std::find(forbidden.begin(), forbidden.end(), cls) != forbidden.end();
}

}  // namespace

bool HasPublishedProperty(TClass cls, std::string_view name, std::span<const TClass> forbidden) {
    if (IsForbidden(cls, forbidden)) return false;
    return GetPropInfo(cls, name) != nullptr;
}

bool HasPublishedPropertyEx(TClass cls, std::string_view name, std::string& typeName, std::span<const TClass> forbidden) {
    if (IsForbidden(cls, forbidden)) return false;
    const TPropInfo* prop = GetPropInfo(cls, name);
    if (!prop) return false;
    const TTypeInfo* type = prop->PropType;
    // A class-typed property whose class reference is null also gives an empty name.
    typeName = type && type->Kind == TTypeKind::tkClass && type->ClassType() ? type->ClassType()->Name : "";
    return true;
}

void GetPublishedProperties(TClass cls, TStrings& list) {
    for (const TPropInfo* prop : GetPropList(cls)) list.Add(UpperCase(prop->Name));
}

void GetPublishedPropertiesEx(TClass cls, TStrings& list) {
    for (const TPropInfo* prop : GetPropList(cls))
        list.Add(std::string(prop->Name) + ":" + (prop->PropType ? prop->PropType->Name : ""));
}

void GetMethodList(TClass cls, std::vector<TVOVMethodItem>& list) {
    list.clear();
    // A method redeclared in a descendant is listed once per declaring class, nearest first.
    for (TClass c = cls; c; c = c->Parent)
        for (const TMethodEntry& method : c->Methods) list.push_back({method.Name, method.Code});
}

bool IsDelphiClass(const void* p) { return IsFrameworkClass(p); }
bool IsDelphiObject(const void* p) { return IsLiveObject(p); }
