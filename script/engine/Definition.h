#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Interface.h"
#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/ClassKinds.h"

class TVOVClassEngine;
class TZOVOrovuzObject;

// A host definition as the object model sees it: what it is, its name, how it enters an engine,
// and how a property slot bound to it reads and writes. The host registration derives its
// definition kinds from it.
class TVOVDefinition {
public:
    virtual ~TVOVDefinition() = default;
    virtual TVOVDefKind Kind() const = 0;
    virtual std::string Name() const = 0;
    // Adds the definition to an engine: class definitions add class records, members add
    // themselves to their class records.
    virtual void AddToScripter(TVOVClassEngine& engine) = 0;

    // Reading, writing and the address of the member on the object `owner`, with `indexCount`
    // index values on the machine's argument stack. Used for properties, variables, fields,
    // record fields and constants.
    virtual void ReadMember(TZOVOrovuzObject& owner, int indexCount, Variant& result) = 0;
    virtual void WriteMember(TZOVOrovuzObject& owner, int indexCount, const Variant& value) = 0;
    virtual Variant* MemberAddress(TZOVOrovuzObject& owner, int indexCount) = 0;
};

// A host class, namespace, record type, enumeration, interface or dynamic-array type.
class TVOVClassDefinition : public TVOVDefinition {
public:
    TVOVDefKind Kind() const override { return TVOVDefKind::dkClass; }
    virtual TClass HostClass() const = 0;  // null for kinds without a framework class
    virtual TVOVClassKind ClassKind() const = 0;
    virtual TGUID Guid() const = 0;
    virtual bool IsSetType() const = 0;
    virtual bool DynArrayByAddress() const = 0;
    // The catch-all member routines: a read or write of a name the class has no member for.
    // Each returns false when the class has no such routine.
    virtual bool ReadUnknownMember(TZOVOrovuzObject& self, const std::string& name, int indexCount, Variant& result) = 0;
    virtual bool WriteUnknownMember(TZOVOrovuzObject& self, const std::string& name, int indexCount, const Variant& value) = 0;

    void ReadMember(TZOVOrovuzObject&, int, Variant&) override {}
    void WriteMember(TZOVOrovuzObject&, int, const Variant&) override {}
    Variant* MemberAddress(TZOVOrovuzObject&, int) override { return nullptr; }
};
