#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/core/Variant.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/Code.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/EngineLists.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/FieldList.h"
#include "script/engine/NameList.h"
#include "script/engine/ScriptRawValues.h"
#include "script/engine/SymbolTable.h"
#include "script/host/DefinitionList.h"
#include "script/host/DefinitionListView.h"
#include "script/host/HostCalls.h"
#include "script/lang/ParserList.h"
#include "script/lang/ScripterServices.h"
#include "script/scripter/EventHandlers.h"
#include "script/scripter/ScriptModule.h"

class TStream;
class TVOVParser;

enum TScripterState : std::uint8_t {
    ssInit, ssReadyToCompile, ssCompiling, ssCompiled, ssLinking, ssReadyToRun, ssRunning, ssPaused, ssTerminated
};

// The engine behind one script component: it owns the modules with their text, the symbol
// table, the code with its virtual machine, the class list, its own host definitions, one parser
// per language and the work lists of a compilation. Every event passes the owner as Sender.
class TVOVBaseScripter : public TVOVClassEngine, public TVOVScripterServices {
public:
    explicit TVOVBaseScripter(TObject* owner);
    ~TVOVBaseScripter() override;
    TVOVBaseScripter(const TVOVBaseScripter&) = delete;
    TVOVBaseScripter& operator=(const TVOVBaseScripter&) = delete;

    TObject* Owner() const { return FOwner; }

    // The engine's events.
    std::function<void(TObject* sender)> OnShowError;
    std::function<void(TObject* sender, int oldState, int newState)> OnChangeState;
    std::function<void(TObject* sender, int moduleNumber)> OnCompilerProgress;
    std::function<void(TObject* sender, const std::string& name)> OnDefine;
    // Unassigned, a printed text is shown in the engine's message box.
    std::function<void(TObject* sender, const std::string& text)> OnPrint;
    // The read handler: a line of input for the run-time library's read and readln.
    std::function<void(TObject* sender, std::string& text)> OnReadLine;
    std::function<void(TObject* sender, const std::string& moduleName, const std::string& fullName, std::string& source)>
        OnUsedModule;

    // States and stages.
    int State() const { return FState; }
    // Tells OnChangeState of a real change first; ssReadyToCompile cuts the symbol table back to
    // what it held when it was made.
    void SetState(int state);
    void ResetCompileStage();
    // What a compile-stage reset does without the state change.
    void ClearCompiledCode();
    void InitRunStage();
    void ResetRunStage();

    // Modules.
    int AddModule(const std::string& name, const std::string& languageName) { return Modules.Add(name, languageName); }
    // Appends the text's lines to the module; TZOVOrovuzFailure "Module %s not found".
    void AddCode(const std::string& name, const std::string& text);
    // A file that does not exist adds nothing.
    void AddCodeFromFile(const std::string& name, const std::string& fileName);

    // Compilation. CompileModule is true when the module compiled (or does not exist); a failure
    // is recorded as the error and, unless checkOnly, shown. Exceptions not of the framework's
    // class pass through.
    bool CompileModule(const std::string& name, TVOVParser& parser, bool checkOnly);
    void AddDefs();
    void AddLocalDefs();
    // Each name a parser left unbound must be a base type or a class; the first that is not is
    // the error "Undeclared identifier %s". Then call resolution runs.
    void CheckForUndeclared();
    void CheckCalls();
    void CompileExtraCode();
    std::int32_t GetTypeID(std::int32_t id) const;
    std::string GetName(std::int32_t nameIndex) { return NameList().Get(nameIndex); }
    // Forgets the host fields registered by name and detaches every script handler of host events.
    void DisconnectObjects() {
        FieldList().Clear();
        EventHandlers.ClearHandlers();
    }

    // Linking and running.
    // Extra code, value memory, saved operations, class objects and routines; then ssReadyToRun.
    void Link();
    // Initialisation sections (the last recorded on top) over the main program (0) over the
    // finalisation sections; -1 marks the top.
    void CreateRunList();
    // Runs the run list segment by segment until the program ends (ssTerminated), fails, or the
    // machine stops at a breakpoint or step target (ssPaused).
    void Run(int runMode, std::int32_t line);
    // Initialises the static fields of all classes and enters the root namespace, once per run,
    // whichever row the run starts at; false when a static initialiser failed.
    bool StartProgram();
    // The run list's entry of the main program (0) becomes the row.
    void ReplaceMainProgramEntry(std::int32_t row);
    // The first separator row of the module's 0-based line; -1 when none.
    std::int32_t SourceLineToPCodeLine(const std::string& moduleName, std::int32_t line) const;
    bool AddBreakpoint(const std::string& moduleName, std::int32_t line, const std::string& condition,
                       std::int32_t passCount);
    bool RemoveBreakpoint(const std::string& moduleName, std::int32_t line);
    void RemoveAllBreakpoints();

    // Calls into the program. CallMethod runs routine `subID` (for a class, its first routine) on
    // `self` with the host's arguments: a variant reference passes that variant, and a
    // by-reference parameter's final value is written back into it; objects the call made on this
    // thread are removed. With `resultAsAddress` an object result becomes the address of its host
    // instance. `beforeCleanup` runs once the routine returned, while the objects it made still
    // live (an event handler writes its by-reference values back there). A call that stops at a
    // breakpoint (or that the runner leaves paused) stays in place, state ssPaused: a later Run
    // continues it, and its result is then GetLastResult.
    Variant CallMethod(std::int32_t subID, const Variant& self, std::span<const TVOVVarRec> args, bool asEventHandler,
                       bool resultAsAddress = false, const std::function<void()>& beforeCleanup = {});
    // The script objects that stood for host memory during one call (an event's records, the
    // host's pointer arguments) go when the call ends. A call left paused inside keeps them until
    // a run ends it or the run stage is reset, on copies of that memory: the host's variables
    // may be gone by then.
    void ReleaseCallObjects(std::vector<Variant>& objects, bool paused);
    // Runs a call's rows from the current row: state ssRunning; with `useRunner` and a runner set,
    // state ssPaused and the runner drives the run (script handlers of host events do nothing
    // meanwhile); otherwise the machine runs to the end. A pending error no run showed is shown.
    void RunEx(bool useRunner);
    // The user data of the registration a symbol stands for: a host definition, a host-bound
    // symbol's definition, or the host member a reference names; 0 for anything else.
    std::uint32_t GetUserData(std::int32_t id);
    // Where a symbol's value lives, as a 64-bit integer: for a reference to a host member the
    // code of a host method or the memory of a host variable (0 for other host members and for a
    // reference that names no member yet); for any other symbol its value cell; 0 outside the
    // table.
    std::int64_t GetAddress(std::int32_t id);
    // A host procedure that drives a paused call (a debugger loop), with its argument.
    using TVOVEventHandlerRunner = void (*)(TObject* object);
    void AssignEventHandlerRunner(TVOVEventHandlerRunner runner, TObject* object) {
        EventHandlerRunner = runner;
        EventHandlerRunnerObject = object;
    }
    // The value of the last call's result symbol, the copy kept when that symbol is gone, or
    // Undefined before any call.
    Variant GetLastResult();
    // A call of the host outside the program: run stage prepared, states ssRunning, then
    // ssTerminated (unless a run encloses it).
    Variant CallFunctionByID(std::int32_t subID, std::span<const TVOVVarRec> args, const Variant& self);
    // Compiles the text (an expression into `result`, or statements) in the scope of the paused
    // program and runs it; rows and symbols are as before afterwards. False for a faulty text or
    // a failed run, whose error is discarded.
    bool EvalText(const std::string& text, TVOVParser& parser, bool statements, Variant* result);
    // A script routine becomes the handler of a host event (see TVOVEventHandler).
    void InstallEventHandler(TZOVOrovuzObject& object, const TPropInfo& event, const Variant& routine) override;
    TMethod EventMethodFor(const TTypeInfo& type, const Variant& routine) override;
    std::int32_t HandlerRoutineID(const Variant& routine);
    Variant HandlerThisValue();

    // The error record.
    void CreateErrorObject(const std::string& message, std::int32_t position);
    bool IsError() const { return PendingErrorValue.Type() != varEmpty; }
    void DiscardError() { PendingErrorValue.Clear(); }
    void ShowError() const;
    // OnShowError when assigned, else the engine's own message box.
    void ReportError() const;
    // How many times an error was shown: a caller shows a pending error only when no run it
    // started showed it already.
    int ShownErrorCount() const { return FShownErrors; }
    TVOVError& ErrorRecord() { return FError; }

    // The class engine.
    TVOVSymbolTable& SymbolTable() override { return Symbols; }
    TVOVClassList& ClassList() override { return Classes; }
    std::int32_t CurrentModuleID() const override { return ModuleBeingCompiled; }
    std::string ModuleName(std::int32_t moduleID) const override;
    bool IsRunning() const override { return FState == ssRunning; }
    std::vector<std::int32_t> ActiveRoutines() const override;
    bool MatchAssignmentStrict(std::int32_t target, std::int32_t source) const override;
    void PointAtCreateObject(std::int32_t classID) override;
    TVOVFastStack& ArgumentStack() override { return Rows.Stack; }
    void EvalGetter(TZOVOrovuzObject& self, std::int32_t routineID, int indexCount, Variant& result) override;
    void EvalSetter(TZOVOrovuzObject& self, std::int32_t routineID, int indexCount, const Variant& value) override;

    // The services the parsers ask of the engine.
    TVOVCode& Code() override { return Rows; }
    void AddClass(std::int32_t classId, const std::string& name, const std::string& ownerName,
                  const std::string& ancestorName, TVOVModifierList modifiers, TVOVClassKind kind, bool upCase) override;
    TVOVModifierList ClassModifiers(std::int32_t classId) override;
    bool AddMethod(std::int32_t classId, std::int32_t subId, TVOVModifierList modifiers, bool initialize) override;
    void AddNestedClass(std::int32_t classId, std::int32_t nestedId, TVOVModifierList modifiers) override;
    bool AddField(std::int32_t classId, std::int32_t fieldId, TVOVModifierList modifiers) override;
    void AddProperty(std::int32_t classId, std::int32_t propId, TVOVModifierList modifiers) override;
    void SetPropertyAccessor(std::int32_t classId, std::int32_t propId, std::int32_t subId, bool write) override;
    void SetPropertyIndexCount(std::int32_t classId, std::int32_t propId, int count) override;
    void AddMemberModifiers(std::int32_t classId, std::int32_t memberId, TVOVModifierList modifiers) override;
    void SetDestructor(std::int32_t classId, std::int32_t subId) override;
    void SetInitPos(std::int32_t classId, std::int32_t memberId, std::int32_t row) override;
    void AddIdToCheck(std::int32_t id, std::int32_t position) override;
    void AddDefaultParameter(std::int32_t subId, std::int32_t paramId, const Variant& value) override {
        DefaultParameters.AddParameter(subId, paramId, value);
    }
    TVOVMemberInfo FindMember(std::int32_t classId, std::string_view name, bool upCase, bool staticOnly) override;
    TVOVMemberInfo FindMemberByID(std::int32_t classId, std::int32_t id) override;
    bool IsDefined(const std::string& name) override { return CompilerDirectives.count(name) != 0; }
    void AddDefine(const std::string& name) override { CompilerDirectives.insert(name); }
    void RemoveDefine(const std::string& name) override { CompilerDirectives.erase(name); }
    // "\" names from the current folder, "..\" names from its parents; otherwise the name itself,
    // then the name in each search folder. Empty when no such file exists.
    std::string FindFullName(const std::string& fileName) override;
    void CompilerProgress() override;
    void Define(const std::string& name) override;
    std::string PendingError() override { return CancelMessage; }
    std::int32_t LineCount() override { return TotalLineCount; }
    void SetLineCount(std::int32_t count) override { TotalLineCount = count; }
    bool LongStrLiterals() override { return FLongStrLiterals; }
    void SetLongStrLiterals(bool on) override { FLongStrLiterals = on; }
    TVovCallRecList& CallRecords() override { return Calls; }
    bool IsArrayParamMethod(const std::string& name) override;
    void AddStaticInit(std::int32_t classId, std::int32_t row) override;
    void AddModuleNamespace(std::int32_t moduleIndex, std::int32_t namespaceId) override;
    std::string UsedModule(const std::string& moduleName, const std::string& fullName) override;
    void AddExtraModule(const std::string& fileName, const std::string& text, bool ignoreMissing,
                        const std::string& languageName) override;
    void AddExtraCode(const std::string& text, const std::string& name, const std::string& languageName) override;
    void AddIdAssociation(std::int32_t first, std::int32_t second) override { IdAssociations[first] = second; }
    std::int32_t MapId(std::int32_t id) override;
    void AddDynamicArrayType(const std::string& name, const std::string& elemTypeName) override;
    Variant* ParamCell(const std::string& name) override { return Params.GetAddress(name); }
    bool IsEvaluating() override { return EvalCount > 0; }
    TVOVParser* ParserForEvaluation(const std::string& languageName) override;
    void EnterEvaluation() override { ++EvalCount; }
    bool PrintToHost(const std::string& text) override;
    bool ReadFromHost(std::string& text) override;
    void LeaveEvaluation() override { --EvalCount; }
    std::int32_t ClassIdOfName(const std::string& name) override;

    // Compiled modules: one record holds the module header, extra data, the module's rows and
    // symbols, its entry rows and the default parameters (ModuleStreams.cpp).
    std::function<void(TObject* sender, TStream& stream, const std::string& moduleName)> OnWriteExtraData;
    std::function<void(TObject* sender, TStream& stream, const std::string& moduleName)> OnReadExtraData;
    std::function<void(TObject* sender, const std::string& moduleName, const std::string& fileName, std::string& source)>
        OnLoadSourceCode;
    void SaveCompiledModuleToStream(TVOVModule& module, TStream& stream);
    // From a foreign stream, the record becomes the module's image and its header is read (the
    // module holds no source then); from the module's own image, the module joins the compiled
    // program. A damaged record raises TZOVOrovuzFailure "Corrupt compiled module" (or the
    // stream's read error) and leaves the engine as it was.
    void LoadCompiledModuleFromStream(TVOVModule& module, TStream& stream);
    // Loads the module's image into the program; true from then until the compiled code is cleared.
    void LoadCompiledModule(TVOVModule& module);
    bool PrecompiledCodeLoaded = false;
    // Loaded code may name symbols of the modules loaded after it. Once every module is in,
    // CheckLoadedIDs raises "Corrupt compiled module" when a name is still beyond the table.
    std::int32_t LoadedForwardID = 0;
    void CheckLoadedIDs() const;
    // Records of a compiled-module file or program stream (a count, then the records) become
    // modules without source; nothing is added when one of them is damaged. Their names.
    std::vector<std::string> AddCompiledModules(TStream& stream);
    // The file, found with FindFullName, holds a compiled module.
    bool IsCompiledScript(const std::string& fileName);

    // The six dump files, when the dump switch is on (EngineDump.cpp).
    void Dump() const;

private:
    // The debug dumps, when the dump switch is on.
    void WriteDumps() const override;
    TVOVMemberRec* MemberByID(std::int32_t classId, std::int32_t id) const;
    TVOVDefinition* BoundDefinition(std::int32_t id);
    TVOVMemberRec* ReferencedMember(std::int32_t id);
    // The base type id of a type name, else the id of the class record of that name; 0 for none.
    std::int32_t TypeIDOfName(const std::string& typeName) const;
    TVOVClassRec* OwnerRecord(const TVOVDefinition& def);
    // Adds the record of the instance's class from the global list when the engine lacks it.
    void EnsureClassRecord(const TObject* instance);
    // The used-module entry of that name (the part before "="), without regard to case; -1.
    int IndexOfUsedModule(const std::string& name) const;
    // A used unit that exists only as a form file and its unit source (base name + ".dfm" and
    // ".pas", found like any used file) enters as an entry of converted text; false when either
    // file is missing.
    bool AddFormUnit(const std::string& baseName, const std::string& languageName);
    void RegisterErrorClass();
    void WireCode();
    // The value of "ErrorObject", the engine's first own definition: its wrapper once made.
    Variant ErrorObjectValue();
    void RunMachine(int runMode, std::int32_t line);
    void GenFramingRows(TVOVParser& parser, int moduleIndex);
    // Links the jumps of the module's rows and optimises them; a failure is the module's error.
    bool LinkModuleRows(TVOVModule& module, bool checkOnly);

    Variant PointerArgument(std::int32_t param, const void* address);
    // The arguments of one call into the program, in cells the engine owns: a call paused inside
    // the routine still reads them after the host's own variables are gone.
    struct TVOVCallCell {
        Variant Value;
        Variant* HostVariant = nullptr;  // when the argument came by reference
    };
    struct TVOVCallArguments {
        // One block per call, made once and never moved (the routine's symbols point into it):
        // a cell per argument, then one for the call object.
        std::unique_ptr<TVOVCallCell[]> Cells;
        std::size_t Count = 0;                                      // argument cells
        std::vector<std::pair<std::int32_t, std::int32_t>> Marked;  // pointer parameters and their former mode
        std::vector<Variant> Objects;                                // made over the host's memory
    };
    void PushCallArguments(std::int32_t subID, std::span<const TVOVVarRec> args, TVOVCallArguments& call);
    void WriteBackCallArguments(std::int32_t subID, const TVOVCallArguments& call);
    void UnmarkPointerParameters(TVOVCallArguments& call);
    // The state a call leaves once it has ended, by who made it.
    int StateAfterCall(bool asEventHandler, int stateBefore) const;

    TObject* FOwner;
    int FState = ssInit;
    TVOVError FError;
    mutable int FShownErrors = 0;
    bool FLongStrLiterals = true;
    // Argument cells of calls that paused; symbols of the program may point at them until the
    // compiled program goes (declared before the symbol table, so they outlive it).
    std::vector<std::unique_ptr<TVOVCallCell[]>> FPausedCallCells;
    // Objects of calls left paused (ReleaseCallObjects).
    std::vector<Variant> FPausedCallObjects;
    void ReleasePausedCallObjects();

public:
    bool GlobalDefinitionsAdded = false;
    int EvalCount = 0;
    std::int32_t ModuleBeingCompiled = 0;
    std::int32_t TotalLineCount = 0;
    std::int32_t StackSize = 16000;
    bool OnRunningUpdateActive = false;
    std::string CancelMessage;
    Variant PendingErrorValue;
    std::uint64_t ObjectSerial = 0;

    TVOVModules Modules{this};
    TVOVDefinitionListView GlobalView;
    TVOVNameList Names;
    TVOVSymbolTable Symbols;
    TVOVClassList Classes{*this};
    TVOVCode Rows;
    TVOVParserList Parsers;
    TVOVCodeList ExtraCode;
    TVOVStack RunList;
    bool ProgramStarted = false;
    // Host objects kept under constant keys; freed at every stage reset and with the engine.
    TVOVAssocList TempObjects;
    TVOVParamList Params;
    // Modules still to compile: a name, or a name, "=" and the module's text.
    TStringList UsedModuleEntries;
    TStringList SearchFolders;
    std::set<std::string> CompilerDirectives;
    TDefaultParameterList DefaultParameters;
    TVovIDRecList UnresolvedNames;
    TVovCallRecList Calls;
    // A provisional id and the id it stands for.
    std::unordered_map<std::int32_t, std::int32_t> IdAssociations;
    TVOVDefinitionList OwnDefinitions{false};
    std::int32_t PrototypeNameIndex = 0;
    std::int32_t ConstructorNameIndex = 0;
    // What host-bound symbols of the engine's own registrations read and write.
    TVOVDefinitionListView OwnView{OwnDefinitions, *this};
    // The code's calls of host routines of the process-wide list.
    TVOVHostCalls HostCalls{Rows, *this, *DefinitionList};
    // The result symbol of the last call into the program, and its value when the call ended.
    std::int32_t LastResultID = 0;
    Variant SavedResult;
    // Cleared while a runner drives a paused run: script handlers of host events then do nothing.
    bool EventReady = true;
    TVOVEventHandlerRunner EventHandlerRunner = nullptr;
    TObject* EventHandlerRunnerObject = nullptr;
    TVOVEventHandlerList EventHandlers;
};
