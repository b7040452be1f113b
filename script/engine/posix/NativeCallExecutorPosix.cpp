// The host build calls through the system's foreign-function library: each word goes to the
// host convention by its kind (integer, double, single), so routines whose parameters are
// integers, pointers and floating values are called as the x64 plan means them. Aggregates the
// plan passes in a word travel as integers, which the host convention agrees with only for
// integer-only records; the Win64 executor is the real one.
#include <cstring>
#include <vector>

#include <ffi.h>

#include "framework/base/Exception.h"
#include "script/engine/NativeCallExecutor.h"

namespace {

ffi_type* TypeOf(TVOVSlotKind kind) {
    switch (kind) {
    case TVOVSlotKind::Double: return &ffi_type_double;
    case TVOVSlotKind::Single: return &ffi_type_float;
    case TVOVSlotKind::Integer: break;
    }
    return &ffi_type_uint64;
}

}  // namespace

TVOVNativeReturn ExecuteNativeCall(void* code, std::span<const TVOVNativeWord> words, TVOVResultSource result) {
    std::vector<ffi_type*> types(words.size());
    std::vector<void*> values(words.size());
    std::vector<float> singles(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        types[i] = TypeOf(words[i].Kind);
        if (words[i].Kind == TVOVSlotKind::Single) {
            const auto low = static_cast<std::uint32_t>(words[i].Bits);
            std::memcpy(&singles[i], &low, sizeof low);
            values[i] = &singles[i];
        } else {
            values[i] = const_cast<std::uint64_t*>(&words[i].Bits);
        }
    }
    ffi_type* returns = &ffi_type_uint64;
    if (result == TVOVResultSource::Double) returns = &ffi_type_double;
    if (result == TVOVResultSource::Single) returns = &ffi_type_float;
    ffi_cif cif;
    if (ffi_prep_cif(&cif, FFI_DEFAULT_ABI, static_cast<unsigned>(words.size()), returns, types.data()) != FFI_OK)
        throw Exception("Cannot prepare a native call");
    alignas(8) unsigned char returned[sizeof(ffi_arg) > 8 ? sizeof(ffi_arg) : 8] = {};
    ffi_call(&cif, reinterpret_cast<void (*)()>(code), returned, values.data());
    TVOVNativeReturn out;
    if (result == TVOVResultSource::Single) {
        float single = 0;
        std::memcpy(&single, returned, sizeof single);
        std::uint32_t low = 0;
        std::memcpy(&low, &single, sizeof low);
        out.Float = low;
    } else if (result == TVOVResultSource::Double) {
        std::memcpy(&out.Float, returned, sizeof out.Float);
    } else {
        std::memcpy(&out.Integer, returned, sizeof out.Integer);
    }
    return out;
}
