#include "script/engine/PublishedNames.h"

#include "framework/core/Identifiers.h"
#include "framework/core/Properties.h"

namespace {

char Folded(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::size_t TVOVPublishedNames::TFoldedHash::operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037ull;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(Folded(c))) * 1099511628211ull;
    return hash;
}

bool TVOVPublishedNames::TFoldedEqual::operator()(std::string_view a, std::string_view b) const { return SameIdent(a, b); }

TVOVPublishedNames::TFound TVOVPublishedNames::Find(TClass cls, std::string_view name) {
    if (!cls) return {};
    auto known = FClasses.find(cls);
    if (known == FClasses.end()) known = FClasses.emplace(cls, Gather(cls)).first;
    // Many classes publish nothing (the boxes of texts, whose every member read asks): no hash.
    if (known->second.empty()) return {};
    const auto found = known->second.find(name);
    return found == known->second.end() ? TFound{} : found->second;
}

TVOVPublishedNames::TClassNames TVOVPublishedNames::Gather(TClass cls) {
    // The class's own entries are met before its ancestors': a name declared again keeps the
    // nearest declaration, as a search upwards would find it.
    TClassNames names;
    for (TClass c = cls; c; c = c->Parent) {
        for (const TPropInfo& prop : c->Properties) {
            TFound& entry = names[std::string(prop.Name)];
            if (!entry.Property) entry.Property = &prop;
        }
        for (const TMethodEntry& method : c->Methods) {
            TFound& entry = names[std::string(method.Name)];
            if (!entry.Method) entry.Method = &method;
        }
    }
    return names;
}
