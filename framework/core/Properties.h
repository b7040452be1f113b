#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/TypeInfo.h"
#include "framework/core/Variant.h"

// A property value as the tables carry it: ordinals, sets (bit masks), characters and Int64 as
// integers; floats as double; strings; objects; method pointers; variants as themselves.
using TPropValue = std::variant<std::int64_t, double, std::string, TObject*, TMethod, Variant>;

// The ordinal default that means "no default: always stored".
inline constexpr std::int64_t NoDefault = INT64_MIN;

// One published property of a class.
struct TPropInfo {
    const char* Name;
    const TTypeInfo* PropType;
    TPropValue (*Get)(const TObject*);
    void (*Set)(TObject*, const TPropValue&);  // null for a read-only property
    std::int64_t Default = NoDefault;          // ordinal properties only
    bool (*StoredFn)(const TObject*) = nullptr;  // null: decided by StoredFlag
    bool StoredFlag = true;

    bool IsStored(const TObject* instance) const { return StoredFn ? StoredFn(instance) : StoredFlag; }
};

// One published method: the name stored descriptions bind events by, its code, and two ways to
// call it when the caller knows the signature only at run time: with arguments given by address
// (in parameter order), or with values as the property tables carry them, each converted to its
// parameter's type (EPropertyConvertError when one cannot be); null for a method with a parameter
// type the tables cannot carry.
struct TMethodEntry {
    const char* Name;
    TMethodCode Code;
    TMethodSignature Signature;
    void (*Invoke)(TObject* self, std::span<void* const> args);
    std::size_t ParamCount;
    void (*InvokeValues)(TObject* self, std::span<const TPropValue> args) = nullptr;
};

// A property that does not exist, is read-only, or is given a value of the wrong kind.
class EPropertyError : public Exception {
public:
    using Exception::Exception;
};
class EPropertyConvertError : public EPropertyError {
public:
    using EPropertyError::EPropertyError;
};

namespace PropertyAccess {

template <class M> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> { using Class = C; using Value = std::remove_cvref_t<T>; };
template <class C, class R> struct MemberOf<R (C::*)() const> { using Class = C; using Value = std::remove_cvref_t<R>; };
template <class C, class R> struct MemberOf<R (C::*)() const noexcept> { using Class = C; using Value = std::remove_cvref_t<R>; };
template <class C, class A> struct MemberOf<void (C::*)(A)> { using Class = C; using Value = std::remove_cvref_t<A>; };

template <class T>
TPropValue ToValue(const T& v) {
    if constexpr (std::is_same_v<T, Variant>) return v;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return static_cast<std::int64_t>(v);
    else if constexpr (std::is_floating_point_v<T>) return static_cast<double>(v);
    else if constexpr (std::is_same_v<T, std::string>) return v;
    else if constexpr (std::is_pointer_v<T>) return static_cast<TObject*>(const_cast<std::remove_const_t<std::remove_pointer_t<T>>*>(v));
    else if constexpr (requires { v.Method(); }) return v.Method();
    else return static_cast<std::int64_t>(v.Mask());
}

[[noreturn]] void RaiseWrongKind();

template <class T>
T FromValue(const TPropValue& v) {
    if constexpr (std::is_same_v<T, Variant>) {
        if (auto* x = std::get_if<Variant>(&v)) return *x;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<T>(*i);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (auto* d = std::get_if<double>(&v)) return static_cast<T>(*d);
        if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<T>(*i);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
    } else if constexpr (std::is_pointer_v<T>) {
        if (auto* o = std::get_if<TObject*>(&v)) {
            if (!*o) return nullptr;
            if (T typed = dynamic_cast<T>(*o)) return typed;
        }
    } else if constexpr (requires { T::FromMethod(TMethod{}); }) {
        if (auto* m = std::get_if<TMethod>(&v)) return T::FromMethod(*m);
    } else {
        if (auto* i = std::get_if<std::int64_t>(&v)) return T::FromMask(static_cast<std::uint64_t>(*i));
    }
    RaiseWrongKind();
}

template <auto Getter>
TPropValue Read(const TObject* instance) {
    using C = typename MemberOf<decltype(Getter)>::Class;
    const C& object = *static_cast<const C*>(instance);
    if constexpr (std::is_member_function_pointer_v<decltype(Getter)>) return ToValue((object.*Getter)());
    else return ToValue(object.*Getter);
}

template <auto Setter>
void Write(TObject* instance, const TPropValue& value) {
    using M = MemberOf<decltype(Setter)>;
    typename M::Class& object = *static_cast<typename M::Class*>(instance);
    if constexpr (std::is_member_function_pointer_v<decltype(Setter)>) (object.*Setter)(FromValue<typename M::Value>(value));
    else object.*Setter = FromValue<typename M::Value>(value);
}

template <auto Stored>
bool IsStored(const TObject* instance) {
    using C = typename MemberOf<decltype(Stored)>::Class;
    return (static_cast<const C*>(instance)->*Stored)();
}

template <auto Member, class C, class... Args, std::size_t... I>
void InvokeMember(TObject* self, std::span<void* const> args, std::index_sequence<I...>) {
    (static_cast<C*>(self)->*Member)(*static_cast<std::remove_reference_t<Args>*>(args[I])...);
}

template <auto Member, class C, class... Args>
void Invoke(TObject* self, std::span<void* const> args) {
    if (args.size() < sizeof...(Args)) throw EPropertyError("Too few arguments");
    InvokeMember<Member, C, Args...>(self, args, std::index_sequence_for<Args...>{});
}

// Each value is converted into a local of its parameter's type, which a by-reference parameter
// then refers to: what the method writes there goes nowhere.
template <auto Member, class C, class... Args, std::size_t... I>
void InvokeValuesOf(TObject* self, std::span<const TPropValue> args, std::index_sequence<I...>) {
    std::tuple<std::remove_cvref_t<Args>...> values{FromValue<std::remove_cvref_t<Args>>(args[I])...};
    (static_cast<C*>(self)->*Member)(std::get<I>(values)...);
}

template <auto Member, class C, class... Args>
void InvokeValues(TObject* self, std::span<const TPropValue> args) {
    if (args.size() < sizeof...(Args)) throw EPropertyError("Too few arguments");
    InvokeValuesOf<Member, C, Args...>(self, args, std::index_sequence_for<Args...>{});
}

// Whether the tables' values convert to T (see FromValue).
template <class T>
constexpr bool IsTableValue = std::is_integral_v<T> || std::is_enum_v<T> || std::is_floating_point_v<T> ||
                              std::is_same_v<T, std::string> || std::is_same_v<T, TObject*> ||
                              requires(TObject* o) { requires std::is_pointer_v<T>; static_cast<T>(o); } ||
                              requires { T::FromMethod(TMethod{}); } || requires { T::FromMask(std::uint64_t{}); };

template <auto Member, class C, class... Args>
TMethodEntry MethodEntry(const char* name, void (C::*)(Args...)) {
    TMethodEntry entry{name, reinterpret_cast<TMethodCode>(&TEvent<Args...>::template Call<Member, C>),
                       TEvent<Args...>::Signature, &Invoke<Member, C, Args...>, sizeof...(Args)};
    if constexpr ((IsTableValue<std::remove_cvref_t<Args>> && ...)) entry.InvokeValues = &InvokeValues<Member, C, Args...>;
    return entry;
}

}  // namespace PropertyAccess

// A published property read through `Getter` and written through `Setter` (member functions
// or data members); omit the setter for a read-only property.
template <auto Getter, auto Setter = nullptr>
TPropInfo Property(const char* name, const TTypeInfo& type, std::int64_t defaultValue = NoDefault) {
    TPropInfo info{name, &type, &PropertyAccess::Read<Getter>, nullptr, defaultValue};
    if constexpr (!std::is_null_pointer_v<decltype(Setter)>) info.Set = &PropertyAccess::Write<Setter>;
    return info;
}

// The same with a member function that decides whether the value is stored.
template <auto Getter, auto Setter, auto Stored>
TPropInfo StoredProperty(const char* name, const TTypeInfo& type, std::int64_t defaultValue = NoDefault) {
    TPropInfo info = Property<Getter, Setter>(name, type, defaultValue);
    info.StoredFn = &PropertyAccess::IsStored<Stored>;
    return info;
}

// A published method: a member function with the signature of one event type.
template <auto Member>
TMethodEntry PublishedMethod(const char* name) {
    return PropertyAccess::MethodEntry<Member>(name, Member);
}

// Look-up along the parent chain, ignoring case; null when there is none.
const TPropInfo* GetPropInfo(TClass cls, std::string_view name);
const TPropInfo* GetPropInfo(const TObject* instance, std::string_view name);
// Every published property, the root class's first, each class's in declaration order.
std::vector<const TPropInfo*> GetPropList(TClass cls);
// Like GetPropInfo, but raises EPropertyError naming the property when there is none.
const TPropInfo& FindPropInfo(const TObject* instance, std::string_view name);
const TTypeInfo* GetPropType(TClass cls, std::string_view name);
bool IsPublishedProp(TClass cls, std::string_view name);

// Typed access; each raises EPropertyError for a read-only property or a value of another kind.
std::int64_t GetOrdProp(const TObject* instance, const TPropInfo& prop);
void SetOrdProp(TObject* instance, const TPropInfo& prop, std::int64_t value);
std::string GetStrProp(const TObject* instance, const TPropInfo& prop);
void SetStrProp(TObject* instance, const TPropInfo& prop, const std::string& value);
double GetFloatProp(const TObject* instance, const TPropInfo& prop);
void SetFloatProp(TObject* instance, const TPropInfo& prop, double value);
TObject* GetObjectProp(const TObject* instance, const TPropInfo& prop);
void SetObjectProp(TObject* instance, const TPropInfo& prop, TObject* value);
TMethod GetMethodProp(const TObject* instance, const TPropInfo& prop);
void SetMethodProp(TObject* instance, const TPropInfo& prop, const TMethod& value);

// The value of the named property as the tables carry it, and back; EPropertyError when there is
// no such property, it is read-only, or the value is of another kind.
TPropValue GetPropValue(const TObject* instance, std::string_view name);
void SetPropValue(TObject* instance, std::string_view name, const TPropValue& value);

// The value as text and back: integers in decimal (or their identifier, e.g. "clRed"), characters
// as themselves, enumerations by name, sets as "[a,b]", floats, strings; objects and methods
// cannot be converted.
std::string GetPropText(const TObject* instance, std::string_view name);
void SetPropText(TObject* instance, std::string_view name, std::string_view text);

// Sets as text: "[fsBold,fsItalic]".
std::string SetToString(const TTypeInfo& setType, std::int64_t mask);
std::int64_t StringToSet(const TTypeInfo& setType, std::string_view text);

// Published methods along the parent chain, ignoring case.
const TMethodEntry* FindMethodEntry(TClass cls, std::string_view name);
// The name of the published method of the class with this code, "" when none.
std::string MethodName(TClass cls, TMethodCode code);
// Binds a published method of `instance` by name: an unset method when none exists.
TMethod MethodAddress(TObject* instance, std::string_view name);
