#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TVOVClassList;
class TVOVNameList;
class TVOVSymbolTable;

// What class records, the class list and script objects ask of the engine that owns them. The
// engine object implements it; tests use a small stand-in over a real symbol table.
class TVOVClassEngine {
public:
    virtual ~TVOVClassEngine() = default;
    virtual TVOVSymbolTable& SymbolTable() = 0;
    virtual TVOVClassList& ClassList() = 0;
    // The module at whose code position new classes are added, and a module's name.
    virtual std::int32_t CurrentModuleID() const = 0;
    virtual std::string ModuleName(std::int32_t moduleID) const = 0;
    // True while the engine runs code (state ssRunning); then the routine ids of the active
    // routines, the outermost first.
    virtual bool IsRunning() const = 0;
    virtual std::vector<std::int32_t> ActiveRoutines() const = 0;
    // The engine's strict assignment rule: a value of type `source` may be passed for `target`.
    virtual bool MatchAssignmentStrict(std::int32_t target, std::int32_t source) const = 0;
    // Sets the machine's current row to the CREATE OBJECT row of a class, so that a failure is
    // reported at the place the class is made.
    virtual void PointAtCreateObject(std::int32_t classID) = 0;

    TVOVNameList& NameList();
};

// The name-index helpers of the object model: the index of a name (added when new), and the
// index of the upper-cased name of an index.
std::int32_t CreateNameIndex(const std::string& name, TVOVClassEngine& engine);
std::int32_t NameIndexToUpperCaseIndex(std::int32_t index, TVOVClassEngine& engine);
