/*
 * Lets typed adaptors pass number and text layouts that differ from the C++ type holding the
 * value. Each specialisation gives its engine type to EngineLayoutNative and then works through a
 * Variant: Load has the engine decode the storage, and Store has it encode the value back.
 */
#pragma once
#include <string>

#include "framework/core/Variant.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/NativeValues.h"
#include "script/engine/TypedAdaptor.h"

// Values the class library's readers and writers take in the engine's other number and text
// layouts: Single, Extended, Currency and WideString, each read and written as the engine
// converts it for native calls.
struct TExtendedValue {
    // Wrapped in a struct, not left a bare double, so that the C++ type alone selects the Extended
    // layout.
    double Value = 0;
};
struct TCurrencyValue {
    // Also a double inside; the separate type is what selects the Currency layout.
    double Value = 0;
};
struct TWideValue {
    std::u16string Text;
};

namespace bindings {

// Id alone decides the layout; T only gives each specialisation a base of its own.
template <class T, std::int32_t Id>
struct EngineLayoutNative {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({Id});
    static Variant Load(const void* p) {
        Variant v;
        GetVariantValue(nullptr, p, Id, "", v);
        return v;
    }
    static void Store(void* p, const Variant& v) { PutVariantValue(nullptr, p, v, Id); }
};

}  // namespace bindings

template <>
struct adaptor_detail::Native<float> : bindings::EngineLayoutNative<float, typeSINGLE> {
    // The Variant carries a double, so the value is narrowed here and widened again in Write;
    // widening loses nothing.
    static float Read(void* p, std::int32_t) { return static_cast<float>(VarToDouble(Load(p))); }
    static void Write(void* p, std::int32_t, float v) { Store(p, Variant(static_cast<double>(v))); }
};
template <>
struct adaptor_detail::Native<TExtendedValue> : bindings::EngineLayoutNative<TExtendedValue, typeEXTENDED> {
    static TExtendedValue Read(void* p, std::int32_t) { return {VarToDouble(Load(p))}; }
    static void Write(void* p, std::int32_t, TExtendedValue v) { Store(p, Variant(v.Value)); }
};
template <>
struct adaptor_detail::Native<TCurrencyValue> : bindings::EngineLayoutNative<TCurrencyValue, typeCURRENCY> {
    static TCurrencyValue Read(void* p, std::int32_t) { return {VarToDouble(Load(p))}; }
    static void Write(void* p, std::int32_t, TCurrencyValue v) { Store(p, Variant(v.Value)); }
};
template <>
struct adaptor_detail::Native<TWideValue> : bindings::EngineLayoutNative<TWideValue, typeWIDESTRING> {
    static TWideValue Read(void* p, std::int32_t) { return {VarToOleText(Load(p))}; }
    static void Write(void* p, std::int32_t, const TWideValue& v) { Store(p, Variant(std::u16string_view(v.Text))); }
};
