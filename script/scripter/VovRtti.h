#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "framework/core/Set.h"
#include "framework/core/Variant.h"
#include "script/engine/ScriptRawValues.h"

class TStrings;
class ROvaVuzozude;

// Host-side access to the script values a host receives from scripts: script objects by
// property name or position, script arrays and variant arrays, new instances of script classes.
// A value that is no script object fails as the value conversions say ("Incompatible types",
// "Function not found" for undefined).
namespace Vov_rtti {

enum class TVovPropKind { pkAll, pkPublished, pkIndexed, pkStatic, pkImported };
using TVovPropKinds = TSet<TVovPropKind>;

bool IsVovObject(const Variant& v);
Variant GetVovObjectProperty(const Variant& v, const std::string& name);
void PutVovObjectProperty(const Variant& v, const std::string& name, const Variant& value);
// Properties in creation order, from 0.
Variant GetVovObjectPropertyByIndex(const Variant& v, int i);
void PutVovObjectPropertyByIndex(const Variant& v, int i, const Variant& value);
int GetVovObjectPropertyCount(const Variant& v);
std::string GetVovObjectClassName(const Variant& v);
std::string GetVovObjectPropertyAsString(const Variant& v, const std::string& name);
// Appends the names of the object's class properties that pass the filter: never an event
// ("On..."); indexed ones only with pkIndexed, host members only with pkImported, published
// ones only with pkPublished, static ones only with pkStatic. Names added at run time (no
// member) are skipped.
void GetVovPropNames(const Variant& v, TStrings& list, TVovPropKinds kinds);
// Elements of a variant array or a script array.
Variant GetArrayValue(const Variant& v, std::span<const std::int32_t> indexes);
void PutArrayValue(Variant& v, std::span<const std::int32_t> indexes, const Variant& value);
std::int32_t GetArrayHighBound(const Variant& v, int dim);
std::int32_t GetArrayLowBound(const Variant& v, int dim);
// A new instance of the script class of that name; `result` is left as it was when the engine
// has no such class. The Ex form then runs the class's constructor with the arguments.
void CreateScriptObject(ROvaVuzozude& scripter, const std::string& className, Variant& result);
void CreateScriptObjectEx(ROvaVuzozude& scripter, const std::string& className, std::span<const TVOVVarRec> params,
                          Variant& result);

}  // namespace Vov_rtti
