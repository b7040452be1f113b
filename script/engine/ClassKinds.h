#pragma once
#include <cstdint>

// Enumerations shared by the class list, the host definitions and the language front ends.
// Their numbers are part of the compiled-module format.

enum TVOVClassKind : std::uint8_t { ckNone, ckClass, ckStructure, ckEnum, ckInterface, ckArray, ckDynamicArray };

enum TVOVModifier : std::uint8_t { modDEFAULT, modPUBLIC, modPRIVATE, modSTATIC, modPROTECTED, modVIRTUAL };

// A set of TVOVModifier: bit n stands for the modifier numbered n.
using TVOVModifierList = std::uint8_t;

constexpr TVOVModifierList ModifierBit(TVOVModifier m) { return static_cast<TVOVModifierList>(1u << m); }
constexpr bool HasModifier(TVOVModifierList list, TVOVModifier m) { return (list & ModifierBit(m)) != 0; }

enum TVOVTypeSub : std::uint8_t { tsNone, tsMethod, tsConstructor, tsDestructor, tsGlobal, tsFunction, tsProcedure };

enum TVOVMemberAccess : std::uint8_t { maAny, maMyBase, maMyClass };

// The kinds of host definitions.
enum TVOVDefKind : std::uint8_t {
    dkClass, dkMethod, dkProperty, dkVariable, dkObject, dkField, dkInterface, dkRecordField, dkConstant, dkRTTIType
};
