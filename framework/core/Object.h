#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/core/FilerErrors.h"

class TObject;
struct TClassInfo;
struct TPropInfo;
struct TMethodEntry;

// A class reference: the class-info record of a framework class.
using TClass = const TClassInfo*;

// Creates an instance of a streamable class. `arg` is what the class's constructor takes (the
// owner of a component, the collection of a collection item) or null.
using TObjectFactory = TObject* (*)(TObject* arg);

// A constructor of a class beside its factory, known by its parameter types: `Make` is a
// TObject* (*)(A...) and `Signature` the type of TObject*(A...).
struct TConstructorEntry {
    const std::type_info* Signature;
    void (*Make)();
};

// Everything the framework knows about a class at run time: its exact name, its parent, its
// size, how to create one, its own published properties and methods (the parent's are reached
// through `Parent`) and its constructors of other signatures than the factory's.
struct TClassInfo {
    TClassInfo(const char* name, TClass parent, std::size_t instanceSize, TObjectFactory factory,
               std::span<const TPropInfo> properties, std::span<const TMethodEntry> methods,
               std::span<const TConstructorEntry> constructors = {});
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const char* Name;
    TClass Parent;
    std::size_t InstanceSize;
    TObjectFactory Factory;
    std::span<const TPropInfo> Properties;
    std::span<const TMethodEntry> Methods;
    std::span<const TConstructorEntry> Constructors;

    bool InheritsFrom(TClass ancestor) const;
};

// Declares the class-info record of a framework class; the .cpp defines StaticClass().
#define TESS_CLASS(Self)                                 \
public:                                                  \
    static const TClassInfo& StaticClass();              \
    TClass ClassType() const override { return &Self::StaticClass(); }

// The root of every framework object.
class TObject {
public:
    TObject();
    virtual ~TObject();
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    static const TClassInfo& StaticClass();
    virtual TClass ClassType() const { return &TObject::StaticClass(); }

    std::string ClassName() const { return ClassType()->Name; }
    TClass ClassParent() const { return ClassType()->Parent; }
    bool InheritsFrom(TClass ancestor) const { return ClassType()->InheritsFrom(ancestor); }
    std::size_t InstanceSize() const { return ClassType()->InstanceSize; }
};

// The class's own factory: components are created with their owner, classes that name another
// constructor argument type (TCreateArg) with that, plain classes without one; abstract classes
// and classes without a usable constructor have none.
template <class T>
TObject* CreateInstanceOf(TObject* arg) {
    if constexpr (std::is_abstract_v<T>) {
        return nullptr;
    } else if constexpr (requires { typename T::TCreateArg; }) {
        using Arg = typename T::TCreateArg;
        Arg typed = arg ? dynamic_cast<Arg>(arg) : nullptr;
        if (arg && !typed) return nullptr;
        return new T(typed);
    } else if constexpr (std::is_default_constructible_v<T>) {
        return new T();
    } else {
        return nullptr;
    }
}

// Builds the class-info record of T; used once, inside T::StaticClass().
template <class T>
TClassInfo ClassInfoOf(const char* name, TClass parent, std::span<const TPropInfo> properties = {},
                       std::span<const TMethodEntry> methods = {}, std::span<const TConstructorEntry> constructors = {}) {
    return TClassInfo(name, parent, sizeof(T), &CreateInstanceOf<T>, properties, methods, constructors);
}

// The entry of T's constructor taking A...
template <class T, class... A>
TConstructorEntry ConstructorOf() {
    TObject* (*make)(A...) = [](A... args) -> TObject* { return new T(args...); };
    return {&typeid(TObject*(A...)), reinterpret_cast<void (*)()>(make)};
}

// The class registry by name, for creating objects named in stored descriptions. Names are
// compared without regard to case. Registering a second class under a taken name keeps the first.
void RegisterClass(TClass cls);
void RegisterClasses(std::initializer_list<TClass> classes);
void UnRegisterClass(TClass cls);
TClass GetClass(std::string_view name);   // null when unknown
TClass FindClass(std::string_view name);  // raises EClassNotFound when unknown

// Every class whose class-info record has been made, in no particular order.
std::vector<TClass> KnownClasses();

// Answers whether an address is a live framework object or a class-info record, without reading
// the memory behind it.
bool IsLiveObject(const void* address);
bool IsFrameworkClass(const void* address);
// A number given to each framework object at its creation and never to another one while the
// program runs; 0 when no live object is at the address (one that was freed, or a new one at the
// address of a freed one, tells itself apart this way).
std::uint64_t LiveObjectSerial(const void* address);
// The number of live framework objects (a leak shows as a count that does not come back).
std::size_t LiveObjectCount();

// Creates an instance of a class through its factory; raises EClassNotFound when the class
// cannot be created.
TObject* CreateObject(TClass cls, TObject* arg = nullptr);

// Creates an instance of exactly `cls` with the constructor of those parameter types: one of the
// class's own constructor entries, else its factory (which serves no arguments and the one
// object argument its class takes). EClassNotFound when the class has no such constructor.
[[noreturn]] void NoConstructor(TClass cls);
template <class... A>
TObject* ConstructObject(TClass cls, A... args) {
    for (const TConstructorEntry& entry : cls->Constructors)
        if (*entry.Signature == typeid(TObject*(A...)))
            return reinterpret_cast<TObject* (*)(A...)>(entry.Make)(args...);
    if constexpr (sizeof...(A) == 0) {
        return CreateObject(cls);
    } else if constexpr (sizeof...(A) == 1 && (std::is_convertible_v<A, TObject*> && ...)) {
        return CreateObject(cls, static_cast<TObject*>(args)...);
    } else {
        NoConstructor(cls);
    }
}
