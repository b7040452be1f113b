/*
 * Loads external libraries on first request and hands out routine addresses from them. A request
 * by name first searches the records already held, and a library is recorded only once its load
 * has succeeded.
 */
#include "script/engine/DllList.h"

#include "framework/core/Format.h"
#include "script/engine/EngineFailure.h"

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameAsciiText(const std::string& a, const std::string& b) {
    // Equal lengths are also what keeps the index into the second text within bounds.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

std::unique_ptr<TVovDllList> TheDllList;

}  // namespace

TVovDllList* DllList = nullptr;

void InitDllList() {
    // A repeated start-up keeps the existing list, so libraries already loaded and addresses taken
    // from them stay valid.
    if (!TheDllList) TheDllList = std::make_unique<TVovDllList>();
    DllList = TheDllList.get();
}

void FinishDllList() {
    DllList = nullptr;
    TheDllList.reset();
}

TVovDllList::~TVovDllList() {
    // The explicit loop fixes the release order, which the vector's own destruction does not
    // promise.
    for (auto& record : FRecords) record.reset();
}

TVovDllRec* TVovDllList::FindDllByName(const std::string& name) const {
    for (const auto& record : FRecords)
        if (SameAsciiText(record->DllName, name)) return record.get();
    return nullptr;
}

TVovDllRec* TVovDllList::LoadDll(const std::string& name) {
    if (TVovDllRec* found = FindDllByName(name)) return found;
    auto record = std::make_unique<TVovDllRec>();
    if (!record->Library.Load(name)) return nullptr;
    record->DllName = name;
    FRecords.push_back(std::move(record));
    // The vector holds pointers, so a returned record stays where it is when later loads make the
    // vector grow.
    return FRecords.back().get();
}

void* LoadDllRoutine(TVovDllList& list, const std::string& dllName, const std::string& routineName) {
    const TVovDllRec* record = list.LoadDll(dllName);
    if (!record) throw TZOVOrovuzFailure(Format("Cannot load dll %s ", {dllName}));
    void* address = record->Library.Symbol(routineName);
    if (!address) throw TZOVOrovuzFailure(Format("Function %s not found in dll %s", {routineName, dllName}));
    return address;
}
