#pragma once
#include <cstdint>

// Member and class modifiers, a set of bits in one byte.
enum TVOVModifier : std::uint8_t {
    modDEFAULT = 1 << 0,
    modPUBLIC = 1 << 1,
    modPRIVATE = 1 << 2,
    modSTATIC = 1 << 3,
    modPROTECTED = 1 << 4,
    modVIRTUAL = 1 << 5,
};
using TVOVModifiers = std::uint8_t;

enum class TVOVClassKind : std::uint8_t { ckNone, ckClass, ckStructure, ckEnum, ckInterface, ckArray, ckDynamicArray };

// Where FindMember looks: own members then the ancestors, the ancestors only, own members only.
enum class TVOVMemberAccess : std::int32_t { maAny, maMyBase, maMyClass };

// The kinds of host definitions.
enum class TVOVDefKind : std::uint8_t {
    dkClass, dkMethod, dkProperty, dkVariable, dkObject, dkField, dkInterface, dkRecordField, dkConstant, dkRTTIType
};
