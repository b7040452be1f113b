#pragma once
#include <string>

#include "script/engine/EngineFailure.h"
#include "script/engine/MethodBody.h"

// What the zodOvavo routines share in reading their call.
namespace zodovavolib {

// Argument i of a call that must have it: a routine taking any number of arguments reads its
// first ones unconditionally, so a call without them fails as a short call does.
inline Variant Argument(const TVOVMethodBody& body, int i) {
    if (i >= body.ParamCount) throw TZOVOrovuzFailure("Not enough parameters");
    return body.GetParameter(i).GetAsVariant();
}

inline const TVOVParameter& Parameter(const TVOVMethodBody& body, int i) {
    if (i >= body.ParamCount) throw TZOVOrovuzFailure("Not enough parameters");
    return body.GetParameter(i);
}

// A script value stored as it is (an object is not declared as a host instance to wrap).
inline void SetValue(TVOVMethodBody& body, const Variant& value) {
    if (body.Result->Cell) *body.Result->Cell = value;
}

}  // namespace zodovavolib
