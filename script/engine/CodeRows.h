#pragma once
#include <cstdint>
#include <string>

// One instruction row: the words the front ends emit are 32-bit (and so are streamed); the cache
// words hold pointers and are never streamed. The pointer words sit between two runs of 32-bit
// words so that no padding is needed: a row fills one 64-byte cache line, and a module of a
// hundred thousand declarations (about a million rows) touches a ninth fewer fresh pages.
struct TVOVCodeRec {
    std::int32_t Op = 0;
    std::int32_t Arg1 = 0;
    std::int32_t Arg2 = 0;
    std::int32_t Res = 0;
    std::intptr_t ResCache = 0;
    std::intptr_t Arg1Cache = 0;
    std::intptr_t Arg2Cache = 0;
    std::int32_t RefMask = 0;
    std::int32_t CallEntry = 0;
    std::int32_t CallSubID = 0;
    std::int32_t SavedOp = 0;
    std::int32_t AltID = 0;
    std::int32_t Position = 0;
};
static_assert(sizeof(void*) != 8 || sizeof(TVOVCodeRec) == 64, "a row fills one cache line");

// Whether a call row passes its argument `k` (from 1) by reference: the compiler marks such
// arguments in the row's reference mask, one bit each, counted modulo 32.
inline bool PassesByReference(const TVOVCodeRec& call, std::int32_t k) {
    return (call.RefMask & static_cast<std::int32_t>(1u << (k % 32))) != 0;
}

// A breakpoint on the SEPARATOR row of a source line, with the caller's text and number.
struct TVOVBreakpoint {
    std::int32_t Row = 0;
    std::string Text;
    std::int32_t Number = 0;
};
