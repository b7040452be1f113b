/*
 * Looks up names, values and classes in plain TTypeInfo records by scanning their tables, changing
 * nothing.
 */
#include "framework/core/TypeInfo.h"

#include "framework/core/Identifiers.h"
#include "framework/core/Object.h"

TClass TTypeInfo::ClassType() const { return ClassRef ? &ClassRef() : nullptr; }

// tkInt64 does not count as ordinal, though its record also carries a range.
bool TTypeInfo::IsOrdinal() const {
    return Kind == TTypeKind::tkInteger || Kind == TTypeKind::tkChar || Kind == TTypeKind::tkEnumeration;
}

std::string_view TTypeInfo::EnumName(std::int64_t value) const {
    // Names start at MinValue: for Boolean, 1 gives index 1, "True", while 2 is past the end and
    // gives an empty view.
    const std::int64_t index = value - MinValue;
    if (index < 0 || index >= static_cast<std::int64_t>(EnumNames.size())) return {};
    return EnumNames[static_cast<std::size_t>(index)];
}

std::int64_t TTypeInfo::EnumValue(std::string_view name) const {
    for (std::size_t i = 0; i < EnumNames.size(); ++i)
        if (SameIdent(EnumNames[i], name)) return MinValue + static_cast<std::int64_t>(i);
    return -1;
}

std::string_view TTypeInfo::IdentOf(std::int64_t value) const {
    for (const TIdentMapEntry& entry : Idents)
        if (entry.Value == value) return entry.Name;
    return {};
}

bool TTypeInfo::ValueOfIdent(std::string_view name, std::int64_t& value) const {
    for (const TIdentMapEntry& entry : Idents)
        if (SameIdent(entry.Name, name)) {
            value = entry.Value;
            return true;
        }
    // The caller's value is left as it was when no name matches.
    return false;
}
