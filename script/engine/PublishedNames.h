#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/Object.h"

// The published properties and methods of host classes by name (without regard to ASCII case),
// for member lookups that would otherwise compare the name with every entry of the class's tables
// and its ancestors'. A class's names are gathered on its first lookup: class tables never change.
class TVOVPublishedNames {
public:
    // What a search from the class up through its ancestors finds first; null when nothing.
    const TPropInfo* Property(TClass cls, std::string_view name);
    const TMethodEntry* Method(TClass cls, std::string_view name);

private:
    struct TFound {
        const TPropInfo* Property = nullptr;
        const TMethodEntry* Method = nullptr;
    };
    using TClassNames = std::unordered_map<std::string, TFound>;

    const TFound* Find(TClass cls, std::string_view name);
    static TClassNames Gather(TClass cls);

    std::unordered_map<TClass, TClassNames> FClasses;
};
