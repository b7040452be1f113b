#pragma once
#include "framework/core/TextRoutines.h"
#include "script/engine/TypedAdaptor.h"

// A set of byte values: the engine's 256-member set mask, bit n for the byte n.
template <>
struct adaptor_detail::Native<TSysCharSet> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeSET});
    static TSysCharSet Read(void* p, std::int32_t) {
        const auto* mask = static_cast<const std::uint8_t*>(p);
        TSysCharSet set;
        for (int n = 0; n < 256; ++n)
            if (mask[n / 8] & (1u << (n % 8))) set.Bits.set(static_cast<std::size_t>(n));
        return set;
    }
};
