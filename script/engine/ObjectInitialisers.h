#pragma once
#include <cstdint>
#include <string>

class TVOVClassEngine;
class TVOVCode;
class TZOVOrovuzObject;

// Runs the code from the row after `from` on a nested run of the machine: its state saved and
// restored, Optimization and Terminated cleared; with a with-scope id, that scope is entered for
// the run; `staticInitRun` marks the run of a class's static initialisation code. An engine
// error the run records (through the code's error event, which still records it in the engine)
// comes back as its description, empty when the run ended without one; then the current row is
// the failing row.
std::string RunNested(TVOVCode& code, std::int32_t from, std::int32_t withScope = 0, bool staticInitRun = false);

// Calls script routine `routineID` on `object` (its this) with no arguments on a nested run, the
// symbol table's and the machine's states saved and restored; errors come back as for RunNested.
std::string RunConstructorBlock(TVOVClassEngine& engine, TZOVOrovuzObject& object, std::int32_t routineID);
