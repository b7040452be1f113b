// The engine's debug dumps: its tables as text files in the current folder, written only while
// the dump switch is on.
#include <string>

#include "framework/core/FileStream.h"
#include "script/engine/DeclarationLists.h"
#include "script/engine/EngineFailure.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/BaseScripter.h"

namespace {

// Writes the engine's tables as text for debugging. TVOVBaseScripter::Dump has each table write
// its own file, and the modules build theirs with DumpText, which can also be called with the
// switch off. File names are fixed, so each dump replaces the one before.
constexpr const char* kLineEnd = "\r\n";

void WriteText(const std::string& fileName, const std::string& text) {
    TFileStream file(fileName, fmCreate);
    file.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

}  // namespace

std::string TVOVModules::DumpText() const {
    const std::string stars(38, '*');
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        const TVOVModule& module = *GetModule(i);
        text += module.Name + kLineEnd;
        // The positions are printed right after their labels: an S1 of 3 gives "S1 =3".
        const std::pair<const char*, std::int32_t> ranges[] = {{"S1 =", module.S1}, {"S2 =", module.S2},
                                                               {"P1 =", module.P1}, {"P2 =", module.P2},
                                                               {"C1 =", module.C1}, {"C2 =", module.C2}};
        for (const auto& [label, value] : ranges) text += label + std::to_string(value) + kLineEnd;
        text += stars + kLineEnd;
        for (int line = 0; line < module.Count(); ++line) text += module.Strings(line) + kLineEnd;
        text += stars + kLineEnd;
    }
    return text;
}

void TVOVModules::Dump(const std::string& fileName) const {
    if (_IsDump) WriteText(fileName, DumpText());
}

void TVOVBaseScripter::Dump() const {
    if (!_IsDump) return;
    // Symbols.Dump is handed the scripter as a non-const reference, which this const method can't
    // give without the cast.
    auto& values = const_cast<TVOVBaseScripter&>(*this);
    Symbols.Dump("SymbolTable.dmp", values);
    Rows.Dump("Code.dmp");
    Classes.Dump("ClassList.dmp");
    Modules.Dump("modules.dmp");
    DefinitionList->Dump("DefinitionList.dmp");
    TStringList unresolved;
    // With no list of unresolved types the file is still written, empty, so names from an earlier
    // dump don't linger.
    if (UnresolvedTypes) unresolved.Assign(UnresolvedTypes);
    unresolved.SaveToFile("unresolved.dmp");
}

void TVOVBaseScripter::WriteDumps() const { Dump(); }
