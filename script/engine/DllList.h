#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/platform/DynamicLibrary.h"

// A library loaded for the routines scripts declare as external, under the name first asked for.
class TVovDllRec {
public:
    std::string DllName;
    platform::DynamicLibrary Library;

    void* Handle() const { return Library.Handle(); }
};

// The libraries of external routines, each loaded once for the rest of the process, however many
// routines, modules or engines use it, so their routine addresses stay valid. Shared by every
// engine and used from the thread that runs them; it takes no lock.
class TVovDllList {
public:
    TVovDllList() = default;
    TVovDllList(const TVovDllList&) = delete;
    TVovDllList& operator=(const TVovDllList&) = delete;
    // Releases the libraries in loading order.
    ~TVovDllList();

    int GetCount() const { return static_cast<int>(FRecords.size()); }
    TVovDllRec* GetRecord(int i) const { return FRecords.at(static_cast<std::size_t>(i)).get(); }
    // The first record whose name equals `name` with the ASCII letters' case ignored; nil if none.
    TVovDllRec* FindDllByName(const std::string& name) const;
    // The record of the library, loading it (by the name as given, with the platform's search
    // order) when it is not there yet. A library that cannot be loaded gives nil and is not
    // recorded, so the next request tries again.
    TVovDllRec* LoadDll(const std::string& name);

private:
    std::vector<std::unique_ptr<TVovDllRec>> FRecords;
};

// The address of a routine of a library, the library loaded through the list. Raises
// TZOVOrovuzFailure "Cannot load dll %s " or "Function %s not found in dll %s".
void* LoadDllRoutine(TVovDllList& list, const std::string& dllName, const std::string& routineName);

// The process's one list; the engine unit's start-up makes it and its finish frees it.
extern TVovDllList* DllList;
void InitDllList();
void FinishDllList();
