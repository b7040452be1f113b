#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Interface.h"
#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/ClassKinds.h"

class TStringList;
class TVOVClassEngine;
class TVOVClassRec;
class TVOVDefinitionList;
class TVOVMethodDefinition;
class TZOVOrovuzObject;
struct TTypeInfo;

// One host registration: a class, routine, property, variable, object, field, constant or type
// that host code made known to scripts. The definition list owns it; class records and property
// slots keep pointers to it and come back for values and calls. The kinds derive from it (the
// class kind here, because the object model asks it about its host class; the others beside the
// definition list).
class TVOVDefinition {
public:
    TVOVDefinition(TVOVDefinitionList* defList, std::string name, TVOVDefinition* owner, TVOVDefKind kind);
    virtual ~TVOVDefinition() = default;
    TVOVDefinition(const TVOVDefinition&) = delete;
    TVOVDefinition& operator=(const TVOVDefinition&) = delete;

    virtual Variant GetValue() { return Value; }
    virtual Variant* PValue() { return &Value; }
    virtual void SetValue(const Variant& v) { Value = v; }
    // Appends the definition's dump line and a line end; the base has none (EAbstractError).
    virtual void Dump(std::string& out) const;
    // Adds the definition to an engine's class records; nothing for the base.
    virtual void AddToScripter(TVOVClassEngine& engine);

    // Reading, writing and the address of the member on the object `owner`, with `indexCount`
    // index values on the machine's argument stack: the value cell unless the kind has host data.
    virtual void ReadMember(TZOVOrovuzObject& owner, int indexCount, Variant& result);
    virtual void WriteMember(TZOVOrovuzObject& owner, int indexCount, const Variant& value);
    virtual Variant* MemberAddress(TZOVOrovuzObject& owner, int indexCount);

    // The owners' names and the own name joined by ".".
    std::string FullName() const;

    Variant Value;
    std::string Name;
    TVOVDefKind Kind;
    TVOVModifierList Modifiers = 0;
    TVOVDefinition* Owner;
    TVOVDefinitionList* DefList;
    std::int32_t Index = -1;
    std::uint32_t UserData = 0;
    // The import library whose registration call made the definition; -1 for none.
    std::int64_t LibHandle = -1;
    std::string TypeName;
    // A host routine that reads no more of the object it is called on than the object's value,
    // and keeps no hold of the object: a primitive boxed for such a call alone may lend its box
    // to the next primitive (TVOVAccessBoxes).
    bool ReadsCalledValueOnly = false;
};

// Calls a host routine definition as a member of `self`, with `indexCount` arguments on the
// machine's argument stack (and `value` pushed after them when given). The call leaves the
// machine's row where it was: the row being run reads the member. Arguments a failing call
// leaves on the stack are taken off, so no address of a cell of this call stays there.
void CallHostMember(TVOVDefinition& routine, TZOVOrovuzObject& self, int indexCount, const Variant* value,
                    Variant& result);

// A host class, namespace, record type, enumeration, set type, interface or dynamic-array type.
class TVOVClassDefinition : public TVOVDefinition {
public:
    TVOVClassDefinition(TVOVDefinitionList* defList, std::string name, TVOVDefinition* owner, TVOVDefinition* ancestor);

    void Dump(std::string& out) const override;
    // Adds a class record (once) and nests it in its owner's record.
    void AddToScripter(TVOVClassEngine& engine) override;
    // The names of the owner chain, outermost first.
    std::unique_ptr<TStringList> CreateOwnerList() const;
    // This definition's class record in the engine; null when it has none.
    TVOVClassRec* FindClassRec(TVOVClassEngine& engine) const;

    // The catch-all member routines: a read or write of a name the class has no member for.
    // Each returns false when the class has no such routine.
    virtual bool ReadUnknownMember(TZOVOrovuzObject& self, const std::string& name, int indexCount, Variant& result);
    virtual bool WriteUnknownMember(TZOVOrovuzObject& self, const std::string& name, int indexCount,
                                    const Variant& value);
    // The method giving an instance's text where the engine turns the object into text (printing,
    // conversion to a string): this class's own, else its nearest host ancestor's; null keeps the
    // engine's own object text.
    TVOVDefinition* TextMethod() const;

    TVOVDefinition* Ancestor;
    TClass HostClass = nullptr;
    // Wrapper-style method definitions (the engine calls them through its host caller).
    TVOVDefinition* GetProcDef = nullptr;
    TVOVDefinition* PutProcDef = nullptr;
    // A class whose instances have a text of their own names here the method that gives it.
    TVOVDefinition* TextProcDef = nullptr;
    TVOVClassKind ClassKind = TVOVClassKind::ckClass;
    std::int32_t ElemTypeId = 0;
    std::int32_t ElemSize = 0;
    std::string ElemTypeName;
    bool IsStaticArray = false;
    // A dynamic-array type whose variables hold the elements themselves rather than a pointer
    // to them.
    bool DynArrayByAddress = false;
    bool IsSet = false;
    const TTypeInfo* SetTypeInfo = nullptr;
    std::int32_t RecordSize = -1;
    const TTypeInfo* IntfTypeInfo = nullptr;
    TGUID Guid;
};
