#pragma once
#include <cstdint>

#include "framework/core/Variant.h"

class TVOVClassRec;
class TVOVProperty;

// The bits that tell one script object from every other in a cell: its address and its handle.
struct TObjectBits {
    const void* Pointer = nullptr;
    std::uint16_t Serial1 = 0;
    std::uint16_t Serial2 = 0;
    std::uint16_t Serial3 = 0;

    static TObjectBits Of(const Variant& v) {
        if (v.VType != varScriptObject) return {};
        return {v.VPointer, v.Reserved1, v.Reserved2, v.Reserved3};
    }
    bool Holds(const Variant& v) const {
        return Pointer && v.VType == varScriptObject && v.VPointer == Pointer && v.Reserved1 == Serial1 &&
               v.Reserved2 == Serial2 && v.Reserved3 == Serial3;
    }
};

// What a member call row found the last time it ran a compiled method: for receivers of Class,
// the method symbol, the function value it held (the same object, still live, vouches for the
// routine), the compiled routine and, for the receiver met last, the slots of the fields the
// routine reads while the receiver's property list keeps its length and generation.
struct TMethodCallMemo {
    static constexpr int kMaxFields = 8;

    std::int32_t Row = 0;
    std::int32_t Reference = 0;  // the row's callee, the member reference
    const TVOVClassRec* Class = nullptr;
    std::int32_t Access = 0;  // the member reference's, as the row's member memo keys it
    std::int32_t Method = 0;
    TObjectBits Function;
    std::int32_t Sub = 0;
    std::int32_t Entry = 0;
    std::int32_t Index = -1;
    TObjectBits Receiver;
    int ListCount = -1;
    std::uint64_t ListGeneration = 0;
    int FieldCount = 0;
    TVOVProperty* Slots[kMaxFields] = {};
};
