#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/Object.h"

// The published properties and methods of host classes by name (without regard to ASCII case),
// for member lookups that would otherwise compare the name with every entry of the class's tables
// and its ancestors'. A class's names are gathered on its first lookup: class tables never change.
class TVOVPublishedNames {
public:
    // What a search from the class up through its ancestors finds first for the name; nulls
    // where it finds nothing.
    struct TFound {
        const TPropInfo* Property = nullptr;
        const TMethodEntry* Method = nullptr;
    };
    TFound Find(TClass cls, std::string_view name);

private:
    // Names are hashed and compared folded, so a lookup needs no folded copy of the name.
    struct TFoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct TFoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using TClassNames = std::unordered_map<std::string, TFound, TFoldedHash, TFoldedEqual>;

    static TClassNames Gather(TClass cls);

    std::unordered_map<TClass, TClassNames> FClasses;
};
