#pragma once
#include <cstdint>
#include <string>

#include "script/engine/TypedAdaptor.h"

// TSearchRec as scripts hold it: engine memory that the engine copies byte for byte and frees
// without looking inside, so the name is a text that never goes away (one per name found) and
// the open search is a number the unit keeps the framework's search under.
namespace sysutils_rows {

struct TScriptSearchRec {
    std::int32_t Time;
    std::int32_t Size;
    std::int32_t Attr;
    std::int32_t Reserved;
    char* Name;  // an engine text slot
    std::int32_t ExcludeAttr;
    std::int32_t FindHandle;
};

std::int32_t ScriptFindFirst(const std::string& path, std::int32_t attr, TScriptSearchRec& f);
std::int32_t ScriptFindNext(TScriptSearchRec& f);
void ScriptFindClose(TScriptSearchRec& f);

}  // namespace sysutils_rows

template <>
inline constexpr bool IsAdaptorRecord<sysutils_rows::TScriptSearchRec> = true;
