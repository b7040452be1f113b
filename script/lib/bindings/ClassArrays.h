#pragma once
#include <vector>

#include "framework/core/Object.h"
#include "script/engine/TypedAdaptor.h"

// An open array of class references ("array of TPersistentClass"): the classes a script named.
struct TClassArray {
    std::vector<TClass> Classes;
};

template <>
struct adaptor_detail::Native<TClassArray> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCLASSREF});
    static TClassArray Read(void* p, std::int32_t);
};
template <>
inline constexpr bool adaptor_detail::IsOpenArray<TClassArray> = true;
