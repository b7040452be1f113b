#include "script/lib/bindings/sysutils/FileSearches.h"

#include <map>
#include <mutex>

#include "framework/core/FindFiles.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeStrings.h"

namespace sysutils_rows {

namespace {

// The searches scripts hold open, by the number their record carries; a number the unit never
// handed out finds nothing, so no script value is taken for a search.
std::mutex SearchesLock;
std::map<std::int32_t, TSearchRec> OpenSearches;
std::int32_t LastSearchNumber = 0;

// The engine counts the references to a text but not the copies of a record holding one, so the
// name's text is made once per name and kept for good: no copy of a record can free it, and
// freeing a record loses nothing.
char* Interned(const std::string& name) {
    static auto* texts = new std::map<std::string, char*>;  // never freed: the texts stay reachable
    auto found = texts->find(name);
    if (found == texts->end()) {
        char* text = NewNativeText<char>(name);
        // So many references that the releases of every copy never reach the last.
        if (text) (reinterpret_cast<TVOVDynamicArrayHeader*>(text) - 1)->RefCount = 1 << 30;
        found = texts->emplace(name, text).first;
    }
    return found->second;
}

void StoreName(char*& slot, const std::string& name) {
    char* old = slot;
    slot = Interned(name);
    ReleaseNativeText(old);
}

void CopyOut(const TSearchRec& found, TScriptSearchRec& f) {
    f.Time = found.Time;
    f.Size = static_cast<std::int32_t>(found.Size);
    f.Attr = found.Attr;
    StoreName(f.Name, found.Name);
    f.ExcludeAttr = found.ExcludeAttr;
}

}  // namespace

std::int32_t ScriptFindFirst(const std::string& path, std::int32_t attr, TScriptSearchRec& f) {
    TSearchRec found;
    const std::int32_t result = FindFirst(path, attr, found);
    CopyOut(found, f);
    f.FindHandle = 0;
    if (!found.FindHandle) return result;
    std::lock_guard<std::mutex> hold(SearchesLock);
    f.FindHandle = ++LastSearchNumber;
    OpenSearches.emplace(f.FindHandle, std::move(found));
    return result;
}

std::int32_t ScriptFindNext(TScriptSearchRec& f) {
    std::lock_guard<std::mutex> hold(SearchesLock);
    const auto search = OpenSearches.find(f.FindHandle);
    if (search == OpenSearches.end()) {
        TSearchRec none;
        return FindNext(none);
    }
    search->second.ExcludeAttr = f.ExcludeAttr;
    const std::int32_t result = FindNext(search->second);
    if (result == 0) CopyOut(search->second, f);
    return result;
}

void ScriptFindClose(TScriptSearchRec& f) {
    std::lock_guard<std::mutex> hold(SearchesLock);
    OpenSearches.erase(f.FindHandle);
    f.FindHandle = 0;
}

}  // namespace sysutils_rows
