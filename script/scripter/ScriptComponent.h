#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "framework/core/Component.h"
#include "framework/core/Method.h"
#include "framework/core/StringList.h"
#include "framework/core/Variant.h"
#include "script/engine/CallConv.h"
#include "script/lang/ParserList.h"
#include "script/scripter/BaseScripter.h"
#include "script/scripter/CallStack.h"
#include "script/scripter/ScripterEvents.h"

class TStream;
class TVOVParser;
class TVovLanguage;
class TVOVDefinition;
class TVOVObjectDefinition;
class TVOVVariableDefinition;
class TVOVConstantDefinition;
class TVOVInterfaceVarDefinition;
struct TGUID;

// One-shot runs with a temporary component that has the standard languages: a project file, or
// a source text as the module "main". True when the run ended in an error.
bool RunFile(const std::string& projectFileName);
bool RunString(const std::string& source, const std::string& languageName);

// The component a host places to run scripts: it owns one engine and binds the language
// components of its owner.
enum TVOVMemberKind {
    mkUnknown, mkConst, mkField, mkProp, mkParam, mkResult, mkMethod, mkClass, mkStructure, mkEnum, mkNamespace
};

class ROvaVuzozude : public TComponent {
    TESS_CLASS(ROvaVuzozude)
public:
    explicit ROvaVuzozude(TComponent* owner);
    ~ROvaVuzozude() override;

    TVOVBaseScripter& Scripter() { return *FScripter; }
    const TVOVBaseScripter& Scripter() const { return *FScripter; }

    // Languages.
    // A new parser of the class in the engine's list, under the name, extension (with its dot)
    // and convention; its index.
    int RegisterParser(const TVOVParserFactory& parserClass, const std::string& languageName, TVOVCallConv callConv,
                       const std::string& fileExt);
    void RegisterLanguage(TVovLanguage* language);
    // From the last parser down, the first of that name (without regard to case) goes, after
    // its language forgets this component.
    void UnregisterLanguage(const std::string& name);
    void RegisterLanguages();
    void UnregisterLanguages();
    int LanguageCount() const { return FScripter->Parsers.Count(); }
    TVovLanguage* GetLanguage(int i) const;
    TVovLanguage* FindLanguage(const std::string& name) const;
    TVOVParser* FindParser(const std::string& name) const { return FScripter->Parsers.FindParser(name); }
    TVOVParser* ParserOfLanguage(const TVovLanguage* language) const;
    // The language whose extension is `ext` (with or without its dot); a plain exception
    // "Incorrect file extension .EXT" when none.
    std::string FileExtToLanguageName(const std::string& ext) const;

    // Registrations of this component's engine only; OwnerIndex names the namespace or class
    // definition of the global list (its Index), -1 the top level. They survive every reset.
    TVOVObjectDefinition* RegisterObject(const std::string& name, TObject* instance, std::int32_t ownerIndex);
    TVOVObjectDefinition* RegisterObjectSimple(const std::string& name, TObject* instance, std::int32_t ownerIndex);
    TVOVVariableDefinition* RegisterVariable(const std::string& name, const std::string& typeName, void* address,
                                             std::int32_t ownerIndex);
    TVOVConstantDefinition* RegisterConstant(const std::string& name, const Variant& value, std::int32_t ownerIndex);
    TVOVInterfaceVarDefinition* RegisterInterfaceVar(const std::string& name, void* intfVar, const TGUID& guid,
                                                     std::int32_t ownerIndex);
    void Unregister(TVOVDefKind kind, const std::string& name, std::int32_t ownerIndex);
    void UnregisterObject(const std::string& name, std::int32_t ownerIndex);
    void UnregisterConstant(const std::string& name, std::int32_t ownerIndex) { Unregister(dkConstant, name, ownerIndex); }
    void UnregisterVariable(const std::string& name, std::int32_t ownerIndex) { Unregister(dkVariable, name, ownerIndex); }
    void UnregisterAllObjects();
    void UnregisterAllVariables();
    void UnregisterAllConstants();
    void RegisterField(const std::string& objectName, const std::string& className, const std::string& fieldName,
                       const std::string& fieldTypeName, void* address);

    // Modules and source.
    int AddModule(const std::string& name, const std::string& languageName);
    // The text starts a new line of the module; then the engine is ready to compile again.
    // "Module %s not found" for a module never added; a plain exception while running.
    void AddCode(const std::string& name, const std::string& text);
    void AddCodeFromFile(const std::string& name, const std::string& fileName);
    // The 0-based line of the module; empty outside it. "Module NAME not found!" for no module.
    std::string GetSourceLine(const std::string& moduleName, int index) const;
    virtual void SetUpSearchPathes();

    // Compiling and running. Failures inside are recorded and shown once; the result is true
    // when nothing failed.
    bool Compile(bool checkOnly);
    bool CompileModule(const std::string& name, bool checkOnly);
    void Run(int runMode, const std::string& moduleName, std::int32_t lineNumber);
    void Terminate() { FScripter->Rows.Terminated = true; }
    void ResetScripter();
    int GetScripterState() const { return FScripter->State(); }
    void SetScripterState(int state);

    // Errors.
    bool IsError() const { return FScripter->IsError(); }
    void DiscardError() { FScripter->DiscardError(); }
    std::string GetErrorDescription() const { return FScripter->ErrorRecord().Description; }
    std::string GetErrorModuleName() const { return FScripter->ErrorRecord().ModuleName; }
    std::int32_t GetErrorTextPos() const { return FScripter->ErrorRecord().TextPosition; }
    std::int32_t GetErrorPos() const { return FScripter->ErrorRecord().Position; }
    std::int32_t GetErrorLine() const { return FScripter->ErrorRecord().LineNumber; }

    // Debugging: lines are 0-based.
    bool AddBreakpoint(const std::string& moduleName, std::int32_t line) {
        return FScripter->AddBreakpoint(moduleName, line, "", 0);
    }
    bool RemoveBreakpoint(const std::string& moduleName, std::int32_t line) {
        return FScripter->RemoveBreakpoint(moduleName, line);
    }
    void RemoveAllBreakpoints() { FScripter->RemoveAllBreakpoints(); }
    std::int32_t GetCurrentSourceLine() const { return FScripter->Rows.LineID(); }

    // Symbols of the compiled program and calls into it (ids: above 0 script symbols, below 0
    // host definitions, 0 none).
    std::int32_t IDCount() const { return FScripter->Symbols.Card(); }
    // A dotted name from the root namespace: every part but the last must name a class or
    // namespace (else -1); the last part's id, 0 when not found. Host definitions are members
    // too: a host class, routine or constant answers its (negative) id.
    std::int32_t GetMemberID(const std::string& fullName) const;
    // Reads a script symbol or a host definition; any other id leaves `value` as it was.
    void GetValueByID(std::int32_t id, Variant& value);
    // Writes script symbols only.
    void SetValueByID(std::int32_t id, const Variant& value);
    virtual Variant GetValue(const std::string& fullName);
    virtual void SetValue(const std::string& fullName, const Variant& value);
    // Compiles first when nothing is compiled; a plain exception "Function %s is not found!" when
    // the name names nothing. The object is named like the function (empty: none).
    Variant CallFunction(const std::string& name, std::span<const TVOVVarRec> args, const std::string& objectName = "");
    // An object result is the address of the host instance it wraps, as a 64-bit integer.
    Variant CallFunctionByID(std::int32_t subID, std::span<const TVOVVarRec> args, std::int32_t objectID = 0);

    // Evaluation in the scope of the paused program; "Unregistered language" for a language
    // without parser. False (and no error) when the text is faulty or its run failed.
    bool Eval(const std::string& expression, const std::string& languageName, Variant& result);
    bool EvalStatementList(const std::string& text, const std::string& languageName);
    // What a symbol is (Ids outside 1..IDCount answer mkUnknown, false, 0 or ""; host
    // definitions answer their kind, name, user data, type name and library).
    TVOVMemberKind GetKind(std::int32_t id) const;
    bool IsMethod(std::int32_t id) const;
    bool IsStatic(std::int32_t id) const;
    bool IsConstructor(std::int32_t id) const;
    bool IsDestructor(std::int32_t id) const;
    bool IsVarParameter(std::int32_t id) const;
    bool IsConstParameter(std::int32_t id) const;
    bool IsLocalVariable(std::int32_t id) const;
    std::int32_t GetOwnerID(std::int32_t id) const;
    std::uint32_t GetUserData(std::int32_t id) const;
    std::int64_t GetAddress(std::int32_t id) const { return FScripter->GetAddress(id); }
    std::string GetName(std::int32_t id) const;
    std::string GetFullName(std::int32_t id) const;
    std::string GetTypeName(std::int32_t id) const;
    std::int32_t GetTypeID(std::int32_t id) const;
    std::int32_t GetPosition(std::int32_t id) const;
    std::int64_t GetModule(std::int32_t id) const;
    // Parameters count from 1.
    std::int32_t GetParamCount(std::int32_t subID) const;
    std::int32_t GetParamID(std::int32_t subID, std::int32_t i) const;
    std::int32_t GetResultID(std::int32_t subID) const;
    std::string GetParamName(std::int32_t subID, std::int32_t i) const;
    std::string GetParamTypeName(std::int32_t subID, std::int32_t i) const;
    std::int32_t GetCurrentProcID() const;
    // The members of a class or namespace, a host class included (published host properties
    // first), or the result, parameters and locals of a routine, of the module; never a compiler
    // temporary. Host members are reported for a module index outside 0..255 equal to their
    // library (-1: registered by the program itself).
    using TVOVMemberCallback =
        std::function<void(const std::string& name, std::int32_t id, TVOVMemberKind kind, TVOVModifierList modifiers)>;
    void EnumMembers(std::int32_t id, std::int32_t moduleIndex, const TVOVMemberCallback& callback) const;

    // Host helpers.
    struct TInstruction {
        std::int32_t N, Op, Arg1, Arg2, Res;
    };
    int InstructionCount() const { return FScripter->Rows.Card; }
    std::int32_t CurrentInstructionNumber() const { return FScripter->Rows.N; }
    TInstruction GetInstruction(std::int32_t n) const;
    // Runs the current row once (for OnRunningSync handlers).
    void RunInstruction() { FScripter->Rows.RunInstruction(); }
    std::string GetCurrentModuleName() const { return FScripter->ModuleName(FScripter->Rows.ModuleID()); }
    std::int32_t GetRootID() const { return FScripter->Symbols.RootNamespaceID(); }
    // The id of the class or namespace record of exactly that name; -1 when none.
    std::int32_t FindNamespaceHandle(const std::string& name) const;
    // The first object kept under an equal key; null when none. The engine owns what it keeps.
    TObject* FindTempObject(const TVOVVarRec& key) const { return FScripter->TempObjects.FindObject(key); }
    void AddTempObject(const TVOVVarRec& key, std::unique_ptr<TObject> object) {
        FScripter->TempObjects.Add(key, std::move(object));
    }
    virtual Variant GetParam(const std::string& name) {
        Variant v;
        FScripter->Params.GetParam(name, v);
        return v;
    }
    virtual void SetParam(const std::string& name, const Variant& value) { FScripter->Params.SetParam(name, value); }
    // The object value of the last CallFunctionByID.
    Variant CallObject;
    // While breakpoints exist, a call of the host into the program is handed to the runner with
    // the object, paused; the runner drives it (Run, RunInstruction) and returns.
    void AssignEventHandlerRunner(TVOVBaseScripter::TVOVEventHandlerRunner runner, TObject* object) {
        FScripter->AssignEventHandlerRunner(runner, object);
    }
    // The result of the last call into the program; Undefined before any.
    Variant GetLastResult() const { return FScripter->GetLastResult(); }
    // Scripts may not use the published members of instances of exactly this class.
    void ForbidAllPublishedProperties(TClass cls) { FScripter->ForbidAllPublishedProperties(cls); }

    // The script call chain where the last run or call stopped (empty after a plain run to the
    // end); refreshed by ExtractCallStack.
    TCallStack& CallStack() { return FCallStack; }
    void ExtractCallStack() { FCallStack.Extract(); }
    // The engine's dump files, while the dump switch is on.
    void Dump() const { FScripter->Dump(); }

    // Projects and form modules (ComponentProjects.cpp). A project file lists script files, one
    // a line (lines holding "#!" are skipped); each becomes a module named by the line in the
    // language of its extension. A plain exception "File " + name + "not found !" when the file
    // is missing.
    void LoadProject(const std::string& fileName);
    // Modules whose text is a form description converted to the language; the module is named
    // by the form file's name up to its first ".". The unit source gives the uses clause and the
    // event handlers.
    void AddDelphiForm(const std::string& formFileName, const std::string& unitFileName, const std::string& languageName);
    void AddDelphiForm(const std::string& formFileName, const TStrings& usedNames, const std::string& languageName);
    void AddDelphiForm(const std::string& moduleName, TStream& formStream, TStream& unitStream,
                       const std::string& languageName);

    // Compiled modules and programs (ComponentStreams.cpp). SaveModuleToStream writes the count
    // 1 and the module's record, nothing for an unknown module (-1 then, else 0). A program stream
    // holds every module's record and the root namespace's entry rows; loading one adds modules
    // without source, which the next Compile loads into the program.
    int SaveModuleToStream(const std::string& moduleName, TStream& stream);
    void SaveModuleToFile(const std::string& moduleName, const std::string& fileName);
    void SaveToStream(TStream& stream);
    void SaveToFile(const std::string& fileName);
    void LoadFromStream(TStream& stream);
    void LoadFromFile(const std::string& fileName);

    // Published properties kept in the engine.
    TStrings* GetSearchPathes() const { return const_cast<TStringList*>(&SearchPathes); }
    void SetSearchPathes(TStrings* value) { SearchPathes.Assign(value); }
    std::int32_t GetStackSize() const { return FScripter->StackSize; }
    void SetStackSize(std::int32_t size) { FScripter->StackSize = size; }
    bool GetOptimization() const { return FScripter->Rows.Optimization; }
    void SetOptimization(bool on) { FScripter->Rows.Optimization = on; }
    bool GetOnRunningUpdateActive() const { return FScripter->OnRunningUpdateActive; }
    void SetOnRunningUpdateActive(bool on) {
        FScripter->OnRunningUpdateActive = on;
        FScripter->Rows.RunningUpdateActive = on;
    }

    // Stored in the engine: called whenever an error is to be shown, in place of the message box.
    TNotifyEvent GetOnShowError() const { return FOnShowError; }
    void SetOnShowError(TNotifyEvent handler);
    // The other events stored in the engine, published by these two (ScripterEventsBinding.cpp).
    template <auto Field>
    auto GetEngineEvent() const { return FEvents.*Field; }
    template <auto Field>
    void SetEngineEvent(std::remove_cvref_t<decltype(std::declval<TVOVScripterEvents>().*Field)> handler) {
        FEvents.*Field = handler;
        BindEngineEvents();
    }

    TStringList SearchPathes;
    TNotifyEvent OnAssignScript;
    TNotifyEvent OnBeforeCompileStage;
    TNotifyEvent OnAfterCompileStage;
    TNotifyEvent OnBeforeRunStage;
    TNotifyEvent OnAfterRunStage;

private:
    bool IsScriptID(std::int32_t id) const;
    void EnumRoutineMembers(std::int32_t subID, std::int32_t moduleIndex, const TVOVMemberCallback& callback) const;
    bool AnySourceModule() const;
    void InvokeOnAssignScript();
    // The modules the compiled ones use, compiled in turn until none is left; false at the first
    // failure.
    bool CompileUsedModules(bool checkOnly);
    // The modules a compiled-module file holds join the list and the program.
    void LoadCompiledFile(const std::string& fileName);
    // The language of a used module by its file extension; "Unknown language" when none.
    std::string UsedModuleLanguage(const std::string& name, const std::string& text);
    // Links, recording a failure as the error.
    void LinkProgram();
    TVOVDefinition* OwnerDefinition(std::int32_t ownerIndex) const;
    // The script object that wraps the registered object's instance leaves the engine's list.
    void RemoveWrapper(const TVOVDefinition& def);
    // Points the engine's and its code's event fields at the handlers in FEvents.
    void BindEngineEvents();

    std::unique_ptr<TVOVBaseScripter> FScripter;
    TCallStack FCallStack{FScripter.get()};
    TNotifyEvent FOnShowError;
    TVOVScripterEvents FEvents;
    std::map<const TVOVParser*, TVovLanguage*> FLanguages;
};
