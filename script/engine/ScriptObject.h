#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"

class TZOVOrovuzObject;

// What an object is to the value conversions; an engine answers it from the object's class record
// and its class list.
enum class TVOVObjectKind { Plain, Array, Structure, HostInstance, Date, Function, String, Boolean, Number };

// The services of an engine that the value conversions need.
class TVOVValueEngine {
public:
    virtual ~TVOVValueEngine() = default;
    virtual TVOVObjectKind KindOf(const TZOVOrovuzObject& object) const = 0;
    // A new Boolean, Number, String, Date or Function object holding the primitive; raises
    // TZOVOrovuzFailure `Class "%s" not found` while the engine has no such class.
    virtual TZOVOrovuzObject* Box(TVOVObjectKind kind, const Variant& primitive) = 0;
    // The engine's wrapper of a host instance or class (made when missing).
    virtual TZOVOrovuzObject* WrapInstance(TObject* instance) = 0;
    virtual TZOVOrovuzObject* WrapClass(TClass cls) = 0;
    // A new automation holder whose value field holds a copy of the dispatch value, wrapped.
    virtual TZOVOrovuzObject* CreateAutomationHolder(const Variant& dispatch) = 0;

    // The objects and arrays being printed, so one met again prints "...".
    std::vector<const void*> PrintCycles;
};

// A script object. Objects are owned by their engine's object list; values only point at them.
// Every object has a serial number no other object gets while the program runs; a value made
// from an object carries it, so a use after the object is gone is caught without reading it.
class TZOVOrovuzObject {
public:
    explicit TZOVOrovuzObject(TVOVValueEngine* engine);
    virtual ~TZOVOrovuzObject();
    TZOVOrovuzObject(const TZOVOrovuzObject&) = delete;
    TZOVOrovuzObject& operator=(const TZOVOrovuzObject&) = delete;

    // The primitive value the object stands for (undefined for a plain object).
    virtual Variant DefaultValue() const = 0;
    virtual void SetDefaultValue(const Variant& value) = 0;
    virtual std::string ToString() = 0;
    // A deep copy (structures).
    virtual TZOVOrovuzObject* Duplicate() = 0;

    TVOVValueEngine* Engine() const { return FEngine; }
    std::uint64_t Serial() const { return FSerial; }

private:
    TVOVValueEngine* FEngine;
    std::uint64_t FSerial;
};

// The value of an object (code 14): the pointer in the payload, the serial in the reserved words.
Variant ScriptObjectToVariant(TZOVOrovuzObject* object);
// The object of a code-14 value. Raises TZOVOrovuzFailure: "Function not found" for an empty
// value, "Incompatible types" for another code, "Object has been destroyed" for a dead object.
TZOVOrovuzObject* VariantToScriptObject(const Variant& v);
// The object of a code-14 value when it is still alive; null otherwise.
TZOVOrovuzObject* LiveScriptObject(const Variant& v);

bool IsHostObject(const Variant& v);
bool IsVovArray(const Variant& v);
bool IsStructureObject(const Variant& v);
bool IsDateObject(const Variant& v);
bool IsFunctionObject(const Variant& v);
bool IsStringObject(const Variant& v);
bool IsBooleanObject(const Variant& v);
bool IsNumberObject(const Variant& v);
