#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "script/engine/CallConv.h"

// Where the word of one argument position of an x64 call is taken from.
enum class TVOVSlotSource : std::uint8_t {
    Self,              // the instance, or the class for a class method or a constructor
    ConstructorFlag,   // the allocation flag 1 after a constructor's class
    Value,             // the argument's bytes, zero-extended to 64 bits
    Address,           // the argument's own address (by reference, short strings)
    Copy,              // the address of a copy the caller makes (aggregates of other sizes than 1, 2, 4, 8)
    ArrayData,         // an open array: the storage address of the dynamic array ...
    ArrayHigh,         // ... and its high bound
    ExtendedAsDouble,  // a 10-byte real handed over as a double
    ResultAddress,     // the address of the result slot
};

// How a word travels: integer positions use RCX, RDX, R8, R9, floating ones XMM0 to XMM3, and
// positions from the fifth on are stack slots either way.
enum class TVOVSlotKind : std::uint8_t { Integer, Double, Single };

struct TVOVCallSlot {
    TVOVSlotSource Source = TVOVSlotSource::Value;
    TVOVSlotKind Kind = TVOVSlotKind::Integer;
    int Arg = -1;   // the argument's index in the descriptive arrays; -1 for Self, flag and result
    int Size = 0;   // bytes taken from the argument (Value, Copy)
};

// Where the result comes from after the call.
enum class TVOVResultSource : std::uint8_t { None, Integer, Double, Single, Slot };

// What the caller of a host routine says about Self.
enum class TVOVSelfKind : std::uint8_t { None, Self, Constructor };

// The x64 call of one host routine, worked out once from its descriptive arrays: one word per
// argument position in order, and where the result is found.
struct TVOVCallPlan {
    std::vector<TVOVCallSlot> Slots;
    TVOVResultSource Result = TVOVResultSource::None;
    bool SafeCall = false;  // RAX holds an HRESULT; the result, if any, is in the slot
    int ResultSlotSize = 0; // bytes of the result slot (0: no slot)

    // The plan as text, for tests and dumps: "RCX=self RDX=a0 XMM2=a1 [rsp+32]=&a2 -> RAX".
    std::string Describe() const;
};

// Works out the plan. The arrays hold one entry per argument plus a last one for the result, as
// Base_call::Call takes them. An argument type that cannot be passed by value raises Exception
// "Type missmatch!".
TVOVCallPlan PlanNativeCall(TVOVSelfKind self, TVOVCallConv callConv, const std::vector<std::int32_t>& types,
                            const std::vector<std::int32_t>& paramTypes, const std::vector<bool>& byRefs,
                            const std::vector<std::int32_t>& sizes);

// The bytes of a result slot for a short string: the length byte and up to 255 characters.
constexpr int kShortStringSlotSize = 256;
