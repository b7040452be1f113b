/*
 * Runs one script text in a component of its own and gathers its prints, then any error, in one
 * string. That string is never cleared, so a second Run returns the first run's output as well.
 */
#include "bench/DezAProgram.h"

#include "bench/AllocationCounter.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/tests/ScriptedEvents.h"

TDezAProgram::TDezAProgram(const std::string& text) {
    FScripter = CreateDezAScripter(FOwner);
    FScripter->Scripter().OnPrint = [this](TObject*, const std::string& s) { Printed += s + "\n"; };
    LoadMainModule(*FScripter, text);
}

bool TDezAProgram::Compile() { return FScripter->Compile(false); }

std::string TDezAProgram::Run() {
    FScripter->Run(0, "", 0);
    if (FScripter->IsError()) Printed += "error: " + FScripter->GetErrorDescription() + "\n";
    return Printed;
}

double AllocationsPerOperation(const std::string& text, double operations) {
    TDezAProgram program(text);
    program.Compile();
    // Counted after Compile, so the division covers the run alone, including what growing Printed
    // allocates.
    const std::size_t before = AllocationCount();
    program.Run();
    return static_cast<double>(AllocationCount() - before) / operations;
}
