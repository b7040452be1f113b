#pragma once
#include <cstdint>
#include <vector>

#include "script/engine/CallConv.h"
#include "script/engine/NativeCallPlan.h"

// The native call of a host routine. The arrays hold one entry per argument and a last one for
// the result: `params` the address of each argument's native value (prepared by the caller) and
// of the result cell, `types` the engine type of each value (the result's: 0 for none),
// `paramTypes` the declared parameter types (#DYNAMICARRAY marks an open array), `byRefs`, and
// `sizes` the byte size of records (and of a record result). With `indirect`, `address` holds the
// address of the cell with the code address (an interface method's table slot).
//
// A type that cannot be passed raises Exception "Type missmatch!"; a failing safecall routine
// raises Exception "Safecall error %x"; what the routine throws passes through unchanged.
namespace Base_call {

void Call(void* address, void* classRef, void* instance, bool isConstructor, TVOVCallConv callConv,
          const std::vector<void*>& params, const std::vector<std::int32_t>& types,
          const std::vector<std::int32_t>& paramTypes, const std::vector<bool>& byRefs,
          const std::vector<std::int32_t>& sizes, bool indirect);

// The same with a plan made once beforehand by PlanNativeCall from the same descriptive arrays.
void CallWithPlan(const TVOVCallPlan& plan, void* address, void* self, const std::vector<void*>& params,
                  const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& sizes, bool indirect);

}  // namespace Base_call
