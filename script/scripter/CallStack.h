#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/StringList.h"

class TVOVBaseScripter;

// One call of a snapshot: the routine, where it returns to (module and 0-based line) and its
// arguments as text.
class TCallStackRecord {
public:
    std::string ProcName;
    std::string ModuleName;
    std::int32_t SourceLine = 0;
    TStringList Parameters;
};

// The script call chain at a moment, the innermost call first.
class TCallStack {
public:
    explicit TCallStack(TVOVBaseScripter* scripter) : FScripter(scripter) {}

    int GetCount() const { return static_cast<int>(FRecords.size()); }
    TCallStackRecord* GetRecord(int i) const { return FRecords.at(static_cast<std::size_t>(i)).get(); }
    void Add(std::unique_ptr<TCallStackRecord> record) { FRecords.push_back(std::move(record)); }
    void Clear() { FRecords.clear(); }
    // Refreshed from the machine's call records (kept only while its debug mode is on).
    void Extract();

private:
    TVOVBaseScripter* FScripter;
    std::vector<std::unique_ptr<TCallStackRecord>> FRecords;
};
