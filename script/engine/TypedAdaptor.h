#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/Interface.h"
#include "framework/core/Object.h"
#include "framework/core/Method.h"
#include "framework/core/Set.h"
#include "framework/core/TypeInfo.h"
#include "framework/core/Variant.h"
#include "script/engine/TypeTables.h"

// A routine or method of our own framework, called by scripts with real C++ types. C++ class types
// (strings, variants) do not travel by value through the C calling convention, so such a routine is
// not called at a raw address: the engine prepares one native value per declared parameter and one
// for the result, exactly as for a native call, and hands their addresses to the adaptor, which
// reads them as its C++ parameter types, calls the routine and writes the result's native value.

// One call: the receiver (the host instance, or the class for class methods and constructors), the
// addresses of the native values (arguments, then the result) and their native type ids.
struct TVOVAdaptorCall {
    void* Instance = nullptr;
    TClass ClassRef = nullptr;
    void* const* Args = nullptr;
    const std::int32_t* Types = nullptr;
    void* Result = nullptr;
};

using TVOVAdaptorInvoke = void (*)(const TVOVAdaptorCall& call);
// Engine type ids 0..63 as a set.
using TVOVAdaptorTypes = std::uint64_t;
constexpr TVOVAdaptorTypes AdaptorTypes(std::initializer_list<std::int32_t> ids) {
    TVOVAdaptorTypes set = 0;
    for (std::int32_t id : ids) set |= TVOVAdaptorTypes(1) << id;
    return set;
}

struct TVOVTypedAdaptor {
    TVOVAdaptorInvoke Invoke = nullptr;
    // Per parameter: the declared types its C++ type reads, and whether it writes back.
    std::vector<TVOVAdaptorTypes> ParamTypes;
    std::vector<bool> ByRefs;
    // Whether the parameter is an open array ("array of T"); its native value is then the
    // address of a slot holding a native dynamic array of the element type.
    std::vector<bool> OpenArrays;
    // The byte size of a record parameter (declared as a structure class), -1 for other types.
    std::vector<std::int32_t> RecordSizes;
    // Whether the parameter is a value the framework holds as a number (a handle, a colour, a
    // type of a later unit): a script integer passes through unchanged. Every other object
    // parameter takes objects and nil only.
    std::vector<bool> Handles;
    // Whether the parameter is a character buffer the routine writes into (a PChar that is no
    // var parameter): what the routine leaves there goes back to the caller's variable.
    std::vector<bool> Buffers;
    // The event type of a method-typed parameter (nullptr for others): it takes nil or a script
    // routine, which the engine's event sink calls; never a number.
    std::vector<const TTypeInfo*> MethodTypes;
    // The declared result types its C++ result writes; 0 for a procedure.
    TVOVAdaptorTypes ResultTypes = 0;
    bool ResultHandle = false;
    // Whether the C++ routine takes the receiver (its instance or class) first: one that does not
    // never reads TVOVAdaptorCall's Instance and ClassRef.
    bool TakesReceiver = false;
    explicit operator bool() const { return Invoke != nullptr; }
};

// Why a heading (its parameter count, declared types and by-reference flags, one entry per
// parameter and a last one for the result; a kind of 22 marks an open array; sizes are those of
// records) does not fit the adaptor; empty when it fits.
std::string AdaptorMismatch(const TVOVTypedAdaptor& adaptor, std::int32_t paramCount,
                            const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& kinds,
                            const std::vector<std::int32_t>& sizes, const std::vector<bool>& byRefs,
                            bool hasResult);

// Routines the call recognises by this mark instead of calling them. FreeAndNil works on the
// script's variable itself: the object it holds is freed as by its Free, and the variable is nil.
enum class TVOVFrameworkRoutine : std::uint8_t { frNone, frClassName, frClassType, frFreeAndNil };

// An Extended parameter: the engine holds it in the 10-byte form; the routine sees a Double.
struct TVOVExtended {
    double Value;
};

// An untyped by-reference parameter ("var X"): the native value's address and native type.
struct TVOVUntyped {
    void* Address;
    std::int32_t NativeType;
};

// A value of a type the engine does not know when the heading is registered: what the framework
// holds as a number (a window handle, a colour, a cursor). It travels as 64 bits.
struct TVOVHandle {
    std::int64_t Value = 0;
};

// A PChar parameter a routine writes into. The routine gets a buffer made for the call, never
// the script's own memory: it sizes it by the call's size argument (`Reserve`), or takes the
// text's length plus one (`Data`). The buffer stands for the start of the caller's text, and
// what it holds up to its first zero byte goes back to the caller's variable; a routine that
// writes nothing leaves the text as it was.
class TVOVCharBuffer {
public:
    explicit TVOVCharBuffer(std::string text) : FText(std::move(text)) {}
    // `size` bytes holding the start of the text, zero-filled after it; a negative size raises
    // "Index out of range".
    char* Reserve(std::int64_t size);
    char* Data() { return Reserve(static_cast<std::int64_t>(FText.size()) + 1); }
    std::int64_t Size() const { return static_cast<std::int64_t>(FBuffer.size()); }
    std::string Text() const;

private:
    std::string FText;
    std::vector<char> FBuffer;
    bool FReserved = false;
};

// The type information of an event type, for adaptors whose routines take such a method: an
// event type says so by specialising this next to its type information.
template <class Event>
struct TAdaptorEvent {
    static constexpr bool Known = false;
    static const TTypeInfo* Type() { return nullptr; }
};
template <>
struct TAdaptorEvent<TNotifyEvent> {
    static constexpr bool Known = true;
    static const TTypeInfo* Type() { return &TypeInfos::NotifyEvent; }
};

// A record type adaptors take and give by value, `const` and `var`; the engine knows it as a
// registered structure of the same size. A record type says so by specialising this.
template <class T>
inline constexpr bool IsAdaptorRecord = false;

// Raised when an object argument or receiver is not of the adaptor's C++ class.
[[noreturn]] void AdaptorIncompatibleTypes();
std::string AdaptorReadText(const void* slot, std::int32_t nativeType);
void AdaptorWriteText(void* slot, std::int32_t nativeType, const std::string& text);
double AdaptorReadExtended(const void* slot);
void AdaptorWriteExtended(void* slot, double value);
// The elements of an open array's native dynamic array (the slot holds its data pointer), of
// the native element type: INTEGER, VARIANT or TVarRec.
std::vector<std::int32_t> AdaptorReadIntegers(const void* slot);
// A set's native value: the mask of its members (the engine's sets hold up to 256 members; a
// framework set at most 64).
std::uint64_t AdaptorReadSetMask(const void* slot);
void AdaptorWriteSetMask(void* slot, std::uint64_t mask);
std::vector<Variant> AdaptorReadValues(const void* slot, std::int32_t elemType);

namespace adaptor_detail {

template <class T>
struct Native;

template <>
struct Native<std::int32_t> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeINTEGER, typeBYTE, typeWORD, typeENUMERATION});
    static std::int32_t& Read(void* p, std::int32_t) { return *static_cast<std::int32_t*>(p); }
    static void Write(void* p, std::int32_t, std::int32_t v) { *static_cast<std::int32_t*>(p) = v; }
};
template <>
struct Native<std::uint32_t> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCARDINAL});
    static std::uint32_t& Read(void* p, std::int32_t) { return *static_cast<std::uint32_t*>(p); }
    static void Write(void* p, std::int32_t, std::uint32_t v) { *static_cast<std::uint32_t*>(p) = v; }
};
// Narrow integers: the engine hands over BYTE and WORD in 32 bits and SHORTINT and SMALLINT in
// their own width; each is read and written as its low bytes.
template <class N, std::int32_t... Ids>
struct NarrowNative {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({Ids...});
    static N Read(void* p, std::int32_t) {
        N value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    static void Write(void* p, std::int32_t, N v) { std::memcpy(p, &v, sizeof v); }
};
template <>
struct Native<std::uint8_t> : NarrowNative<std::uint8_t, typeBYTE> {};
template <>
struct Native<std::int8_t> : NarrowNative<std::int8_t, typeSHORTINT> {};
template <>
struct Native<std::uint16_t> : NarrowNative<std::uint16_t, typeWORD> {};
template <>
struct Native<std::int16_t> : NarrowNative<std::int16_t, typeSMALLINT> {};
template <>
struct Native<std::int64_t> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeINT64});
    static std::int64_t& Read(void* p, std::int32_t) { return *static_cast<std::int64_t*>(p); }
    static void Write(void* p, std::int32_t, std::int64_t v) { *static_cast<std::int64_t*>(p) = v; }
};
template <>
struct Native<bool> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeBOOLEAN});
    static bool Read(void* p, std::int32_t) { return *static_cast<const std::uint8_t*>(p) != 0; }
    static void Write(void* p, std::int32_t, bool v) { *static_cast<std::uint8_t*>(p) = v ? 1 : 0; }
};
// One byte of text: the engine passes a Char as the first byte of the value's text.
template <>
struct Native<char> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCHAR});
    static char Read(void* p, std::int32_t) { return *static_cast<const char*>(p); }
    static void Write(void* p, std::int32_t, char v) { *static_cast<char*>(p) = v; }
};
template <>
struct Native<double> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeDOUBLE});
    static double& Read(void* p, std::int32_t) { return *static_cast<double*>(p); }
    static void Write(void* p, std::int32_t, double v) { *static_cast<double*>(p) = v; }
};
template <>
struct Native<TVOVExtended> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeEXTENDED});
    static TVOVExtended Read(void* p, std::int32_t) { return {AdaptorReadExtended(p)}; }
    static void Write(void* p, std::int32_t, TVOVExtended v) { AdaptorWriteExtended(p, v.Value); }
};
template <>
struct Native<std::string> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeSTRING, typeSHORTSTRING, typePCHAR});
    static std::string Read(void* p, std::int32_t type) { return AdaptorReadText(p, type); }
    static void Write(void* p, std::int32_t type, const std::string& v) { AdaptorWriteText(p, type, v); }
};
template <>
struct Native<Variant> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeVARIANT, typeOLEVARIANT});
    static Variant& Read(void* p, std::int32_t) { return *static_cast<Variant*>(p); }
    static void Write(void* p, std::int32_t, const Variant& v) { *static_cast<Variant*>(p) = v; }
};
template <class T>
inline constexpr std::int32_t RecordSizeOf = -1;
template <class T>
inline constexpr bool IsHandle = false;
// A record declared by its registered structure type: the native value is the record itself.
template <>
struct Native<TGUID> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCLASS, typeRECORD});
    static TGUID& Read(void* p, std::int32_t) { return *static_cast<TGUID*>(p); }
    static void Write(void* p, std::int32_t, const TGUID& v) { *static_cast<TGUID*>(p) = v; }
};
template <>
struct Native<TClass> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCLASSREF, typeCLASS, typePOINTER});
    static TClass Read(void* p, std::int32_t) { return *static_cast<TClass*>(p); }
    static void Write(void* p, std::int32_t, TClass v) { *static_cast<TClass*>(p) = v; }
};
template <>
struct Native<void*> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typePOINTER});
    static void* Read(void* p, std::int32_t) { return *static_cast<void**>(p); }
    static void Write(void* p, std::int32_t, void* v) { *static_cast<void**>(p) = v; }
};
template <>
struct Native<IInterface*> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeINTERFACE});
    static IInterface*& Read(void* p, std::int32_t) { return *static_cast<IInterface**>(p); }
    static void Write(void* p, std::int32_t, IInterface* v) { *static_cast<IInterface**>(p) = v; }
};
template <>
inline constexpr std::int32_t RecordSizeOf<TGUID> = sizeof(TGUID);
template <class T>
inline constexpr bool IsOpenArray = false;
template <>
struct Native<std::vector<std::int32_t>> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeINTEGER});
    static std::vector<std::int32_t> Read(void* p, std::int32_t) { return AdaptorReadIntegers(p); }
};
template <>
inline constexpr bool IsOpenArray<std::vector<std::int32_t>> = true;
template <>
struct Native<std::vector<Variant>> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeVARIANT, typeTVarRec});
    static std::vector<Variant> Read(void* p, std::int32_t type) { return AdaptorReadValues(p, type); }
};
template <>
inline constexpr bool IsOpenArray<std::vector<Variant>> = true;
template <>
struct Native<TVOVUntyped> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeVOID});
    static TVOVUntyped Read(void* p, std::int32_t type) { return {p, type}; }
};
// A record the engine knows by its registered structure type of the same size: the native value
// is the record itself. Its type declares itself one with `IsAdaptorRecord`.
template <class T>
    requires IsAdaptorRecord<T>
struct Native<T> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCLASS, typeRECORD});
    static T& Read(void* p, std::int32_t) { return *static_cast<T*>(p); }
    static void Write(void* p, std::int32_t, const T& v) { std::memcpy(p, &v, sizeof(T)); }
};
template <class T>
    requires IsAdaptorRecord<T>
inline constexpr std::int32_t RecordSizeOf<T> = sizeof(T);
// A value of a type the engine does not know (a handle, a colour): 64 bits, an object's instance
// or a script integer, unchanged.
template <>
struct Native<TVOVHandle> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCLASS, typePOINTER});
    static TVOVHandle Read(void* p, std::int32_t) { return {*static_cast<std::int64_t*>(p)}; }
    static void Write(void* p, std::int32_t, TVOVHandle v) { *static_cast<std::int64_t*>(p) = v.Value; }
};
template <>
inline constexpr bool IsHandle<TVOVHandle> = true;
// A method of an event type: the engine hands over the method that calls the script's routine,
// or none for nil.
template <class... A>
    requires TAdaptorEvent<TEvent<A...>>::Known
struct Native<TEvent<A...>> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCLASS, typePOINTER});
    static TEvent<A...> Read(void* p, std::int32_t) { return TEvent<A...>::FromMethod(*static_cast<const TMethod*>(p)); }
};
template <class T>
inline constexpr bool IsCharBuffer = false;
template <>
struct Native<TVOVCharBuffer> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typePCHAR});
    static TVOVCharBuffer Read(void* p, std::int32_t type) { return TVOVCharBuffer(AdaptorReadText(p, type)); }
    static void Write(void* p, std::int32_t type, const TVOVCharBuffer& v) { AdaptorWriteText(p, type, v.Text()); }
};
template <>
inline constexpr bool IsCharBuffer<TVOVCharBuffer> = true;
// A set of up to 64 members: the engine's set mask, bit n for member n.
template <class E>
struct Native<TSet<E>> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeSET});
    static TSet<E> Read(void* p, std::int32_t) { return TSet<E>::FromMask(AdaptorReadSetMask(p)); }
    static void Write(void* p, std::int32_t, TSet<E> v) { AdaptorWriteSetMask(p, v.Mask()); }
};
// An enumeration of the framework: its ordinal (the engine passes enumerations as 32 bits).
template <class E>
    requires std::is_enum_v<E>
struct Native<E> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeENUMERATION, typeINTEGER, typeBYTE});
    static E Read(void* p, std::int32_t) { return static_cast<E>(*static_cast<const std::int32_t*>(p)); }
    static void Write(void* p, std::int32_t, E v) { *static_cast<std::int32_t*>(p) = static_cast<std::int32_t>(v); }
};
// Framework objects of any class: the native value is the instance pointer.
template <class T>
    requires std::is_base_of_v<TObject, T>
struct Native<T*> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCLASS});
    static T* Read(void* p, std::int32_t) { return Cast(*static_cast<TObject**>(p)); }
    static void Write(void* p, std::int32_t, T* v) { *static_cast<TObject**>(p) = v; }
    static T* Cast(TObject* object) {
        if (!object) return nullptr;
        T* typed = dynamic_cast<T*>(object);
        if (!typed) AdaptorIncompatibleTypes();
        return typed;
    }
};

template <class A>
constexpr bool IsByRef = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;
template <class A>
constexpr bool IsUntyped = std::is_same_v<std::remove_cvref_t<A>, TVOVUntyped>;

// One argument as the routine takes it. A native value that Read gives as a reference is passed
// as that reference (the routine reads and writes the native value itself); one Read gives as a
// value is kept here, and for a by-reference parameter written back after the call.
template <class A>
struct ArgHolder {
    using B = std::remove_cvref_t<A>;
    using ReadType = decltype(Native<B>::Read(nullptr, 0));
    static constexpr bool ReadsReference = std::is_lvalue_reference_v<ReadType>;
    using Stored = std::conditional_t<ReadsReference, ReadType, std::remove_cvref_t<ReadType>>;

    ArgHolder(void* slot, std::int32_t type) : Slot(slot), Type(type), Value(Native<B>::Read(slot, type)) {}
    void WriteBack() {
        if constexpr (IsByRef<A> && !ReadsReference) Native<B>::Write(Slot, Type, Value);
    }

    void* Slot;
    std::int32_t Type;
    Stored Value;
};

template <class F>
struct Signature;
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};

enum class SelfKind { None, Instance, Class };

// The receiver a method or class method is given; the first C++ parameter's type says which.
template <SelfKind Kind, class S>
S SelfOf(const TVOVAdaptorCall& call) {
    if constexpr (Kind == SelfKind::Class) {
        if (call.ClassRef) return call.ClassRef;
        return call.Instance ? static_cast<TObject*>(call.Instance)->ClassType() : nullptr;
    } else {
        using Object = std::remove_pointer_t<S>;
        Object* self = Native<Object*>::Cast(static_cast<TObject*>(call.Instance));
        if (!self) AdaptorIncompatibleTypes();
        return self;
    }
}

// The adaptor of one C++ routine: its signature without the receiver, and the call.
template <auto Fn, SelfKind Kind>
struct Adapted {
    static constexpr auto Pointer = +Fn;
    using Sig = Signature<std::remove_const_t<decltype(Pointer)>>;
    using Args = typename Sig::Args;
    using R = typename Sig::Result;
    static constexpr std::size_t First = Kind == SelfKind::None ? 0 : 1;
    static constexpr std::size_t Count = std::tuple_size_v<Args> - First;
    template <std::size_t I>
    using Arg = std::tuple_element_t<I + First, Args>;
    template <std::size_t I>
    using Bare = std::remove_cvref_t<Arg<I>>;

    template <class Holders, std::size_t... I>
    static decltype(auto) Call(const TVOVAdaptorCall& call, Holders& holders, std::index_sequence<I...>) {
        if constexpr (Kind == SelfKind::None)
            return Pointer(std::get<I>(holders).Value...);
        else
            return Pointer(SelfOf<Kind, std::tuple_element_t<0, Args>>(call), std::get<I>(holders).Value...);
    }
    template <std::size_t... I>
    static void Run(const TVOVAdaptorCall& call, std::index_sequence<I...> seq) {
        std::tuple<ArgHolder<Arg<I>>...> holders{ArgHolder<Arg<I>>(call.Args[I], call.Types[I])...};
        if constexpr (std::is_void_v<R>)
            Call(call, holders, seq);
        else
            Native<std::remove_cvref_t<R>>::Write(call.Result, call.Types[Count], Call(call, holders, seq));
        (std::get<I>(holders).WriteBack(), ...);
    }
    static void Invoke(const TVOVAdaptorCall& call) { Run(call, std::make_index_sequence<Count>()); }
    template <std::size_t... I>
    static void Describe(TVOVTypedAdaptor& adaptor, std::index_sequence<I...>) {
        ((adaptor.ParamTypes.push_back(Native<Bare<I>>::Types),
          adaptor.ByRefs.push_back((IsByRef<Arg<I>> && !IsCharBuffer<Bare<I>>) || IsUntyped<Arg<I>>),
          adaptor.Buffers.push_back(IsCharBuffer<Bare<I>>), adaptor.MethodTypes.push_back(TAdaptorEvent<Bare<I>>::Type()),
          adaptor.OpenArrays.push_back(IsOpenArray<Bare<I>>), adaptor.RecordSizes.push_back(RecordSizeOf<Bare<I>>),
          adaptor.Handles.push_back(IsHandle<Bare<I>>)),
         ...);
    }
    static TVOVTypedAdaptor Make() {
        TVOVTypedAdaptor adaptor;
        adaptor.Invoke = &Invoke;
        adaptor.TakesReceiver = Kind != SelfKind::None;
        Describe(adaptor, std::make_index_sequence<Count>());
        if constexpr (!std::is_void_v<R>) {
            adaptor.ResultTypes = Native<std::remove_cvref_t<R>>::Types;
            adaptor.ResultHandle = IsHandle<std::remove_cvref_t<R>>;
        }
        return adaptor;
    }
};

}  // namespace adaptor_detail

// A routine without receiver: `Fn` is a function (or a lambda without captures) of the parameters.
template <auto Fn>
TVOVTypedAdaptor MakeRoutineAdaptor() {
    return adaptor_detail::Adapted<Fn, adaptor_detail::SelfKind::None>::Make();
}
// A method: `Fn` takes the instance (a pointer to a framework class) first; a receiver of another
// class raises "Incompatible types".
template <auto Fn>
TVOVTypedAdaptor MakeMethodAdaptor() {
    return adaptor_detail::Adapted<Fn, adaptor_detail::SelfKind::Instance>::Make();
}
// A class method or constructor: `Fn` takes the class first (the instance's class when called on
// an instance).
template <auto Fn>
TVOVTypedAdaptor MakeClassAdaptor() {
    return adaptor_detail::Adapted<Fn, adaptor_detail::SelfKind::Class>::Make();
}
