#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Method.h"
#include "script/engine/PublishedNames.h"
#include "script/engine/ScriptObject.h"

class TVOVClassList;
class TVOVFastStack;
class TVOVNameList;
class TVOVSymbolTable;
class TZOVOrovuzObjectList;
class TVOVCompileTimeHeap;
class TVOVAutomationHolders;
class TVOVRunObjects;
class TVOVFieldList;
class TVOVCode;
struct TPropInfo;
struct TTypeInfo;

// What class records, the class list and script objects ask of the engine that owns them. The
// engine object implements it; tests use a small stand-in over a real symbol table. The value
// services of the conversions are answered here from the class list and the object registry.
class TVOVParser;

class TVOVClassEngine : public TVOVValueEngine {
public:
    TVOVClassEngine();
    ~TVOVClassEngine() override;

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
    // The machine's argument stack: addresses of value cells; index values of an element access
    // lie on it with the last index on top.
    virtual TVOVFastStack& ArgumentStack() = 0;
    // Calls a script getter (or setter) routine of `self` on a nested run of the machine, with
    // `indexCount` arguments on the argument stack.
    virtual void EvalGetter(TZOVOrovuzObject& self, std::int32_t routineID, int indexCount, Variant& result) = 0;
    virtual void EvalSetter(TZOVOrovuzObject& self, std::int32_t routineID, int indexCount, const Variant& value) = 0;
    // The engine's code with its virtual machine: instances and classes run their initialisers
    // on it.
    virtual TVOVCode& Code() = 0;
    // Makes a script routine (a delegate or function object in `routine`) the handler of the event
    // property of the object's host instance. An engine that cannot call into scripts refuses.
    virtual void InstallEventHandler(TZOVOrovuzObject& object, const TPropInfo& event, const Variant& routine);
    // A method of the event type `type` that calls a script routine, for a host routine's
    // parameter of that type; the engine keeps the handler until it is reset. An engine that
    // cannot call into scripts refuses.
    virtual TMethod EventMethodFor(const TTypeInfo& type, const Variant& routine);
    // Writes the engine's dump files when the dump switch is on (nothing otherwise).
    virtual void WriteDumps() const = 0;
    // The engine's parser of a language (named without regard to case), bound to this engine for
    // compiling text into the running program; null when the engine has none.
    virtual TVOVParser* ParserForEvaluation(const std::string& languageName);
    // Brackets text compiled and run inside the running program: meanwhile run-time errors name
    // no module or line, and functions compiled take the program's shared prototype.
    virtual void EnterEvaluation() {}
    virtual void LeaveEvaluation() {}
    // The host's print handler and read handler (a line of input), when the host set them; false
    // when it did not.
    virtual bool PrintToHost(const std::string&) { return false; }
    virtual bool ReadFromHost(std::string&) { return false; }

    // How many engines exist in the process: registrations repeated once one exists return the
    // member registered before instead of adding a second one.
    static int EngineCount() { return LiveEngines.load(); }

    TVOVNameList& NameList();
    // The registry of live script objects, the delegates made while compiling, the automation
    // holders: created and freed with the engine.
    TZOVOrovuzObjectList& ObjectList() { return *FObjects; }
    TVOVCompileTimeHeap& CompileTimeHeap() { return *FHeap; }
    TVOVAutomationHolders& AutomationHolders() { return *FAutomationHolders; }
    TVOVRunObjects& RunObjects() { return *FRunObjects; }
    // The host fields registered by object name: an object made under that name has them in
    // host memory.
    TVOVFieldList& FieldList() { return *FFieldList; }

    // The host classes whose published members scripts may not use (exact classes only).
    void ForbidAllPublishedProperties(TClass cls) { FForbiddenClasses.push_back(cls); }
    bool HasForbiddenClasses() const { return !FForbiddenClasses.empty(); }
    bool IsForbiddenClass(TClass cls) const;
    // The published members of host classes by name.
    TVOVPublishedNames& PublishedNames() { return FPublishedNames; }

    TVOVObjectKind KindOf(const TZOVOrovuzObject& object) const override;
    TZOVOrovuzObject* Box(TVOVObjectKind kind, const Variant& primitive) override;
    TZOVOrovuzObject* WrapInstance(TObject* instance) override;
    TZOVOrovuzObject* WrapClass(TClass cls) override;
    TZOVOrovuzObject* CreateAutomationHolder(const Variant& dispatch) override;

protected:
    // Frees every object while the engine's other parts still exist; the engine calls it first
    // in its destructor.
    void FreeObjects();

private:
    static std::atomic<int> LiveEngines;
    std::unique_ptr<TVOVAutomationHolders> FAutomationHolders;
    std::unique_ptr<TVOVRunObjects> FRunObjects;
    std::unique_ptr<TVOVCompileTimeHeap> FHeap;
    std::unique_ptr<TZOVOrovuzObjectList> FObjects;
    std::unique_ptr<TVOVFieldList> FFieldList;
    std::vector<TClass> FForbiddenClasses;
    TVOVPublishedNames FPublishedNames;
};

// The name-index helpers of the object model: the index of a name (added when new), and the
// index of the upper-cased name of an index.
std::int32_t CreateNameIndex(const std::string& name, TVOVClassEngine& engine);
std::int32_t NameIndexToUpperCaseIndex(std::int32_t index, TVOVClassEngine& engine);
