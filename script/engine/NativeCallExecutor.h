#pragma once
#include <cstdint>
#include <span>

#include "script/engine/NativeCallPlan.h"

// One argument word of a native call, in position order.
struct TVOVNativeWord {
    std::uint64_t Bits = 0;  // a double's bits, or a single's in the low half
    TVOVSlotKind Kind = TVOVSlotKind::Integer;
};

// What a routine left in RAX and XMM0.
struct TVOVNativeReturn {
    std::uint64_t Integer = 0;
    std::uint64_t Float = 0;
};

// Calls the code with the words. The Win64 executor follows the x64 convention, whose positions
// the call plan describes; the POSIX one (for tests of the host build) hands the same words to
// the host's own convention by their kinds. An exception thrown by the routine passes through.
TVOVNativeReturn ExecuteNativeCall(void* code, std::span<const TVOVNativeWord> words, TVOVResultSource result);

// Calls of at most this many words need no heap storage.
constexpr std::size_t kInlineNativeWords = 32;
