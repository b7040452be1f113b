#include "script/engine/PublishedNames.h"

#include "framework/core/Identifiers.h"
#include "framework/core/Properties.h"

const TPropInfo* TVOVPublishedNames::Property(TClass cls, std::string_view name) {
    const TFound* found = Find(cls, name);
    return found ? found->Property : nullptr;
}

const TMethodEntry* TVOVPublishedNames::Method(TClass cls, std::string_view name) {
    const TFound* found = Find(cls, name);
    return found ? found->Method : nullptr;
}

const TVOVPublishedNames::TFound* TVOVPublishedNames::Find(TClass cls, std::string_view name) {
    if (!cls) return nullptr;
    auto known = FClasses.find(cls);
    if (known == FClasses.end()) known = FClasses.emplace(cls, Gather(cls)).first;
    const auto found = known->second.find(IdentKey(name));
    return found == known->second.end() ? nullptr : &found->second;
}

TVOVPublishedNames::TClassNames TVOVPublishedNames::Gather(TClass cls) {
    // The class's own entries are met before its ancestors': a name declared again keeps the
    // nearest declaration, as a search upwards would find it.
    TClassNames names;
    for (TClass c = cls; c; c = c->Parent) {
        for (const TPropInfo& prop : c->Properties) {
            TFound& entry = names[IdentKey(prop.Name)];
            if (!entry.Property) entry.Property = &prop;
        }
        for (const TMethodEntry& method : c->Methods) {
            TFound& entry = names[IdentKey(method.Name)];
            if (!entry.Method) entry.Method = &method;
        }
    }
    return names;
}
