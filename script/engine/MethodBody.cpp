/*
 * Lets a host routine read and write script values as C++ types. The body holds a fixed block of
 * parameters, each a window onto the Variant its Cell points to; accessors convert on the spot and
 * keep no copy. Cell is null after Clear and is not checked here, so it must be set before an
 * accessor runs. Some setters also record a type in DeclaredType; the integer, cardinal, double
 * and pointer ones leave it as it was.
 */
#include "script/engine/MethodBody.h"

#include <cmath>
#include <limits>

#include "framework/core/Format.h"
#include "framework/core/ListErrors.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptValue.h"

std::string TVOVParameter::GetAsString() const { return ToStr(*Scripter, *Cell); }

void TVOVParameter::SetAsString(const std::string& s) {
    *Cell = Variant(s);
    DeclaredType = varString;
}

bool TVOVParameter::GetAsBoolean() const {
    Variant b;
    ToBoolean(*Cell, b);
    return b.VBoolean != 0;
}

void TVOVParameter::SetAsBoolean(bool b) {
    *Cell = Variant(b);
    DeclaredType = varBoolean;
}

std::int32_t TVOVParameter::GetAsInteger() const { return ToInteger(*Cell); }

void TVOVParameter::SetAsInteger(std::int32_t n) { *Cell = Variant(n); }

std::uint32_t TVOVParameter::GetAsCardinal() const {
    // A negative integer wraps: -1 reads as 4294967295.
    if (Cell->Type() == varInteger) return static_cast<std::uint32_t>(Cell->VInteger);
    // The step through 64 bits keeps values above 2147483647, which SetAsCardinal stores as a
    // Double, such as 3000000000.
    if (Cell->Type() == varDouble) return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::nearbyint(Cell->VDouble)));
    throw TZOVOrovuzFailure("Incompatible types");
}

void TVOVParameter::SetAsCardinal(std::uint32_t n) {
    // A script integer is signed 32-bit: 2147483648 would turn negative, so it is stored as a
    // Double.
    if (n <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        *Cell = Variant(static_cast<std::int32_t>(n));
    else
        *Cell = Variant(static_cast<double>(n));
}

void* TVOVParameter::GetAsPointer() const {
    if (IsObject(*Cell)) {
        const TZOVOrovuzObject* object = VariantToScriptObject(*Cell);
        return object ? object->Instance() : nullptr;
    }
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(VarToInt64(*Cell)));
}

void TVOVParameter::SetAsPointer(void* p) {
    // Null skips both look-ups and is stored as integer 0.
    if (p && IsLiveObject(p)) *Cell = ScriptObjectToVariant(Scripter->WrapInstance(static_cast<TObject*>(p)));
    else if (p && IsFrameworkClass(p)) *Cell = ScriptObjectToVariant(Scripter->WrapClass(static_cast<TClass>(p)));
    else *Cell = Variant::Int64(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p)));
}

double TVOVParameter::GetAsDouble() const { return VarToDouble(*Cell); }

void TVOVParameter::SetAsDouble(double x) { *Cell = Variant(x); }

TObject* TVOVParameter::GetAsTObject() const {
    // Takes the number in the cell as the address, as SetAsTObject stores it; unlike GetAsPointer,
    // it has no branch for script objects.
    return reinterpret_cast<TObject*>(static_cast<std::intptr_t>(VarToInt64(*Cell)));
}

void TVOVParameter::SetAsTObject(TObject* obj) {
    *Cell = Variant::Int64(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(obj)));
    DeclaredType = varScriptObject;
}

void TVOVParameter::SetAsVariant(const Variant& v) {
    *Cell = v;
    DeclaredType = v.Type();
}

TVOVMethodBody::TVOVMethodBody(TVOVClassEngine* scripter)
    : Result(std::make_unique<TVOVParameter>(scripter)), Scripter(scripter) {
    for (int i = 0; i < kParamCount; ++i) Params.push_back(std::make_unique<TVOVParameter>(scripter));
}

void TVOVMethodBody::Clear() {
    // ParamCount and Name also keep what the previous call left.
    Result->Clear();
    SelfCell = nullptr;
}

TVOVParameter& TVOVMethodBody::GetParameter(int i) const {
    if (i < 0 || i >= kParamCount) throw EListError(Format(SListIndexError, {i}));
    return *Params[static_cast<std::size_t>(i)];
}

void TVOVMethodBody::SetParameter(int i, std::unique_ptr<TVOVParameter> p) {
    if (i < 0 || i >= kParamCount) throw EListError(Format(SListIndexError, {i}));
    // The parameter replaced is destroyed here, so references GetParameter gave out for this index
    // become invalid.
    Params[static_cast<std::size_t>(i)] = std::move(p);
}

TObject* TVOVMethodBody::GetSelf() const { return SelfCell ? SelfCell->Instance() : nullptr; }

void TVOVMethodBody::SetSelf(TObject* obj) {
    // Without a called object the assignment is dropped silently.
    if (SelfCell) SelfCell->SetInstance(obj);
}

Variant TVOVMethodBody::DefaultValue() const { return SelfCell ? SelfCell->DefaultValue() : Variant(); }

TVOVClassRec* TVOVMethodBody::FindNestedClass(const std::string& ownerName, const std::string& name) const {
    std::vector<std::string> owners;
    // The look-up takes a path of owners; ownerName goes in as one step and is not split.
    if (!ownerName.empty()) owners.push_back(ownerName);
    return Scripter->ClassList().FindNestedClass(owners, name);
}
