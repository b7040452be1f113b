/*
 * Turns values into print text, recursing through arrays and objects. ToStr starts a print with an
 * empty cycle list; objects printing their parts use _ToStr, which keeps the list so that nested
 * prints share it.
 */
#include "script/engine/ScriptPrinting.h"

#include <algorithm>

#include "framework/core/Format.h"
#include "framework/core/VariantArray.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ScriptObject.h"

namespace {

// Dimension 0 varies fastest and is the innermost bracket. Counts {2,3} start at dimension 1 with
// stride 2 and print [[e0,e1],[e2,e3],[e4,e5]].
std::string ArrayLevel(TVOVValueEngine& engine, const TVarArray& body, int dim, std::int64_t base, std::int64_t stride) {
    std::string text = "[";
    for (std::int32_t i = 0; i < body.Counts[dim]; ++i) {
        if (i) text += ",";
        const std::int64_t at = base + i * stride;
        text += dim == 0 ? _ToStr(engine, body.Elements[static_cast<std::size_t>(at)])
                         : ArrayLevel(engine, body, dim - 1, at, stride / body.Counts[dim - 1]);
    }
    return text + "]";
}

std::string ArrayText(TVOVValueEngine& engine, const Variant& v) {
    if (!v.VArray || (v.VType & varTypeMask) != varVariant) return "";
    const TVarArray& body = *v.VArray;
    // Stops before ArrayLevel could index missing elements or divide by a zero count.
    if (body.Counts.empty() || body.Elements.empty()) return "[]";
    const int last = static_cast<int>(body.Counts.size()) - 1;
    std::int64_t stride = 1;
    for (int d = 0; d < last; ++d) stride *= body.Counts[d];
    return ArrayLevel(engine, body, last, 0, stride);
}

std::string ObjectText(TVOVValueEngine& engine, TZOVOrovuzObject* object) {
    if (!object) return "nil";
    auto& cycles = engine.PrintCycles;
    if (std::find(cycles.begin(), cycles.end(), object) != cycles.end()) return "...";
    // Listed only while its own text is built, so an object met twice side by side prints in full
    // both times.
    cycles.push_back(object);
    std::string text = object->ToString();
    cycles.erase(std::find(cycles.begin(), cycles.end(), object));
    return text;
}

std::string ValueText(TVOVValueEngine& engine, const Variant& v) {
    if (v.VType == varScriptObject) return ObjectText(engine, LiveScriptObject(v));
    if (v.IsArray() && !v.IsByRef()) return ArrayText(engine, v);
    switch (v.VType) {
    case varEmpty:
    case varNull: return "null";
    case varError: return "Error:" + std::to_string(v.VError);
    case varDispatch: return "Dispatch:" + Format("%p", {static_cast<const void*>(v.VDispatch)});
    case varBoolean: return v.VBoolean ? "true" : "false";
    default: return VarToText(v);
    }
}

}  // namespace

std::string _ToStr(TVOVValueEngine& engine, const Variant& v) {
    std::string text = ValueText(engine, v);
    // Only a text that is exactly these four characters changes; a longer one containing them
    // stays as it is.
    return text == "\\r\\n" ? "\r\n" : text;
}

std::string ToStr(TVOVValueEngine& engine, const Variant& v) {
    // An exception during an earlier print leaves its objects listed, and they would now print as
    // "...".
    engine.PrintCycles.clear();
    std::string text = _ToStr(engine, v);
    engine.PrintCycles.clear();
    return text;
}
