#pragma once
#include "framework/ui/ControlTypes.h"
#include "script/engine/TypedAdaptor.h"

// The framework's records that scripts hold as the engine's structures of the same name.
template <>
inline constexpr bool IsAdaptorRecord<TPoint> = true;
template <>
inline constexpr bool IsAdaptorRecord<TRect> = true;
