#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/ScriptObject.h"

class TVOVClassRec;

// An object of a vezAderAzarir script: its properties are found along its prototype chain, and it
// carries the primitive value a Boolean, Number, String or Date object stands for. It is its own
// host instance, so the library's routines reach it through the call's Self both where a script
// holds it directly (a boxed primitive, an object of a script function) and where it stands
// behind the object a `new` expression made.
class TVEZAderAzarirObject : public TZOVOrovuzObject, public TObject {
public:
    explicit TVEZAderAzarirObject(TVOVClassRec* classRec);

    using TZOVOrovuzObject::GetProperty;
    // The property a read or a write of the name reaches: an own one, else one along the chain
    // of "prototype" properties, else one of the class's prototype object; null when none.
    TVOVProperty* SafeGet(std::int32_t nameIndex) override;
    bool FindsOwnPropertiesOnly() const override;
    Variant DefaultValue() const override { return FDefaultValue; }
    void SetDefaultValue(const Variant& value) override { FDefaultValue = value; }
    // The value of the property SafeGet finds; undefined when there is none.
    virtual Variant GetProperty(std::int32_t nameIndex);
    // Writes the property SafeGet finds, even one of a prototype; else adds an own property.
    void SetProperty(std::int32_t nameIndex, const Variant& value);

    Variant FDefaultValue;
    std::int32_t FPrototypeID = 0;
};

// The library's object behind a script value: a vezAderAzarir object held directly or behind the
// object a `new` expression made; null for anything else.
TVEZAderAzarirObject* VezAderAzarirObjectOf(const Variant& v);
TVEZAderAzarirObject* VezAderAzarirObjectOf(TZOVOrovuzObject* object);

// The kinds of object the engine boxes primitives into (the Date and the Array have files of
// their own).
class TVEZAderAzarirFunctionObject : public TVEZAderAzarirObject {
public:
    using TVEZAderAzarirObject::TVEZAderAzarirObject;
};

class TVEZAderAzarirBooleanObject : public TVEZAderAzarirObject {
public:
    using TVEZAderAzarirObject::TVEZAderAzarirObject;
};

class TVEZAderAzarirStringObject : public TVEZAderAzarirObject {
public:
    using TVEZAderAzarirObject::TVEZAderAzarirObject;
    // "length", read as the class's catch-all reader reads it (VezAderAzarirString.cpp).
    bool ReadsUnknownMemberItself(const std::string& name, int indexCount, Variant& result) override;
};

class TVEZAderAzarirNumberObject : public TVEZAderAzarirObject {
public:
    using TVEZAderAzarirObject::TVEZAderAzarirObject;
};
