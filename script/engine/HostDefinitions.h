#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Variant.h"

// What the symbol table asks of the host definition list for a negative id -n (definition n).
// The list itself belongs to the host registration; this is its narrow face here.
class TVOVHostDefinitions {
public:
    virtual ~TVOVHostDefinitions() = default;
    virtual std::int32_t GetKind(std::int32_t n) const = 0;
    virtual std::int32_t GetCount(std::int32_t n) const = 0;
    virtual std::int32_t GetNameIndex(std::int32_t n) const = 0;
    virtual std::int32_t GetTypeSub(std::int32_t n) const = 0;
    virtual std::string GetName(std::int32_t n) const = 0;
    virtual std::string GetFullName(std::int32_t n) const = 0;
    virtual Variant* GetAddr(std::int32_t n) = 0;
    virtual void GetVariant(std::int32_t n, Variant& v) = 0;
    virtual void PutVariant(std::int32_t n, const Variant& v) = 0;
    virtual bool Exists(std::int32_t n) const = 0;
};
