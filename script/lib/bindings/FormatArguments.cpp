/*
 * Turns script variants into the argument records Format takes, one for each value and in the same
 * order.
 */
#include "script/lib/bindings/FormatArguments.h"

#include "framework/core/VariantConvert.h"

namespace bindings {

namespace {

TVarRec FormatArgument(const Variant& v) {
    switch (v.Type()) {
    case varSmallint: case varInteger: case varShortInt: case varByte: case varWord: return TVarRec(VarToInteger(v));
    // An unsigned 32-bit value goes the 64-bit way, since 4294967295 does not fit a signed 32-bit
    // integer.
    case varLongWord: case varInt64: return TVarRec(VarToInt64(v));
    case varSingle: case varDouble: case varCurrency: case varDate: return TVarRec(VarToDouble(v));
    case varBoolean: return TVarRec(VarToBoolean(v));
    // Every type not listed above takes the text route, not strings alone.
    default: return TVarRec(VarToText(v));
    }
}

}  // namespace

std::vector<TVarRec> FormatArguments(const std::vector<Variant>& values) {
    std::vector<TVarRec> args;
    for (const Variant& v : values) args.push_back(FormatArgument(v));
    return args;
}

}  // namespace bindings
