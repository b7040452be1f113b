#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"

class TVOVClassEngine;
class TVOVClassRec;
class TZOVOrovuzObject;

// A typed view of one script value cell that a wrapper-style host routine reads and writes.
// Pointers and object references travel as 64-bit integers.
class TVOVParameter {
public:
    explicit TVOVParameter(TVOVClassEngine* scripter) : Scripter(scripter) { Clear(); }
    void Clear() {
        Cell = nullptr;
        DeclaredType = 0;
    }

    std::string GetAsString() const;
    void SetAsString(const std::string& s);
    bool GetAsBoolean() const;
    void SetAsBoolean(bool b);
    std::int32_t GetAsInteger() const;
    void SetAsInteger(std::int32_t n);
    // An integer unchanged, a Double rounded to nearest (halves to even); else "Incompatible types".
    std::uint32_t GetAsCardinal() const;
    // Up to 2147483647 an integer, above a Double of the same value.
    void SetAsCardinal(std::uint32_t n);
    // A script object's host instance; any other value as a 64-bit integer.
    void* GetAsPointer() const;
    // A live framework object as its wrapper, a framework class as its class object, anything
    // else as a 64-bit integer.
    void SetAsPointer(void* p);
    double GetAsDouble() const;
    void SetAsDouble(double x);
    TObject* GetAsTObject() const;
    // Stored as an integer; DeclaredType 14 makes the engine wrap it after the call.
    void SetAsTObject(TObject* obj);
    Variant GetAsVariant() const { return *Cell; }
    void SetAsVariant(const Variant& v);

    TVOVClassEngine* Scripter;
    std::int32_t DeclaredType = 0;
    Variant* Cell = nullptr;
};

// The argument block of a wrapper-style call: the result, twenty arguments, the count, the
// called object and the routine's name. One per engine, reused for every call.
class TVOVMethodBody {
public:
    static constexpr int kParamCount = 20;
    explicit TVOVMethodBody(TVOVClassEngine* scripter);

    // The result parameter and the called object; the arguments keep their cells.
    void Clear();
    // Argument i from 0; EListError outside 0..19.
    TVOVParameter& GetParameter(int i) const;
    void SetParameter(int i, std::unique_ptr<TVOVParameter> p);
    TVOVParameter& GetField(int i) const { return GetParameter(i); }
    void SetField(int i, std::unique_ptr<TVOVParameter> p) { SetParameter(i, std::move(p)); }
    // The called object's host instance; null without a called object.
    TObject* GetSelf() const;
    void SetSelf(TObject* obj);
    // The called object's default value when there is one; undefined otherwise.
    Variant DefaultValue() const;
    // The engine's class record `name` inside `ownerName` (the root when empty); null when missing.
    TVOVClassRec* FindNestedClass(const std::string& ownerName, const std::string& name) const;

    std::unique_ptr<TVOVParameter> Result;
    std::vector<std::unique_ptr<TVOVParameter>> Params;
    std::int32_t ParamCount = 0;
    TZOVOrovuzObject* SelfCell = nullptr;
    TVOVClassEngine* Scripter;
    std::string Name;
};
