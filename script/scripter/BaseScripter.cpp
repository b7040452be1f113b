#include "script/scripter/BaseScripter.h"

#include <algorithm>

#include "framework/core/Format.h"
#include "script/engine/DeclarationLists.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/EngineLock.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/MessageReporter.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/scripter/ScripterUnit.h"

TVOVBaseScripter::TVOVBaseScripter(TObject* owner)
    : FOwner(owner), GlobalView(*DefinitionList, *this), Symbols(Names, &GlobalView), Rows(Symbols, *this) {
    CurrScripter = this;
    _BeginWrite();
    ScripterList->push_back(this);
    _EndWrite();
    Classes.AddClass(Symbols.RootNamespaceID(), "NonameNamespace", "", "", ModifierBit(modSTATIC),
                     TVOVClassKind::ckClass, true);
    RegisterErrorClass();
    OwnDefinitions.AddObject("ErrorObject", &FError, nullptr, nullptr);
    PrototypeNameIndex = Names.Add("prototype");
    ConstructorNameIndex = Names.Add("constructor");
    WireCode();
    Rows.OnModuleName = [this](std::int32_t module) { return ModuleName(module); };
    Rows.OnSourceLine = [this](std::int32_t module, std::int32_t line) {
        const TVOVModule* m = Modules.GetModule(module);
        return m && line >= 0 && line < m->Count() ? m->Strings(line) : std::string();
    };
    Rows.OnWriteDumps = [this] { WriteDumps(); };
    Rows.OnError = [this](const std::string& message) { CreateErrorObject(message, 0); };
    Rows.PendingError = &PendingErrorValue;
    Rows.OnDefine = [this](const std::string& name) { Define(name); };
    Rows.OnPrint = [this](const std::string& text) {
        if (OnPrint) OnPrint(FOwner, text);
        else MessageReporter().Show("ZOVOrovuz", text, TVOVMessageIcon::Information);
    };
    DiscardError();
}

TVOVBaseScripter::~TVOVBaseScripter() {
    _BeginWrite();
    if (ScripterList) ScripterList->erase(std::remove(ScripterList->begin(), ScripterList->end(), this), ScripterList->end());
    _EndWrite();
    if (CurrScripter == this) CurrScripter = nullptr;
    // Script objects refer to the class list and the symbol table, so they go first.
    FreeObjects();
}

// The code calls host routines through the engine, fills left-out arguments from the engine's
// default values and reaches the engine's own registrations; host routines see the component as
// the current one. Objects of erased symbols leave the object list, except inside an evaluation,
// whose caller may still hold them.
void TVOVBaseScripter::WireCode() {
    Rows.HostCaller = &HostCalls;
    Rows.DefaultParameters = &DefaultParameters;
    HostCalls.Owner = FOwner;
    Symbols.LocalDefinitions = &OwnView;
    Rows.HasUserData = [this](std::int32_t id) { return GetUserData(id) != 0; };
    // A stored program's array types are registered again where it is loaded, as compiling did.
    Rows.OnCreateDynamicArrayType = [this](const std::string& name, const std::string& elementTypeName) {
        AddDynamicArrayType(name, elementTypeName);
    };
    // A run that ended (rather than paused) leaves no runner driving it.
    Rows.OnTerminated = [this] { EventReady = true; };
    Symbols.OnEraseObject = [this](const Variant& object) {
        if (EvalCount == 0) ObjectList().RemoveObject(object);
    };
}

bool TVOVBaseScripter::PrintToHost(const std::string& text) {
    if (!OnPrint) return false;
    OnPrint(FOwner, text);
    return true;
}

bool TVOVBaseScripter::ReadFromHost(std::string& text) {
    if (!OnReadLine) return false;
    OnReadLine(FOwner, text);
    return true;
}

void TVOVBaseScripter::RegisterErrorClass() {
    // As for any registered object, the classes of the error record and of the routine values
    // join the global list, so that scripts reach them.
    _BeginWrite();
    for (TClass cls : {&TVOVError::StaticClass(), &TVOVDelegate::StaticClass()})
        if (!DefinitionList->FindClassDef(cls)) DefinitionList->AddClass2(cls, nullptr, nullptr, nullptr, TVOVClassKind::ckClass);
    _EndWrite();
}

void TVOVBaseScripter::SetState(int state) {
    if (OnChangeState && state != FState) OnChangeState(FOwner, FState, state);
    FState = state;
    // A call left paused inside has ended with the program.
    if (state == ssTerminated) ReleasePausedCallObjects();
    if (state == ssReadyToCompile) Symbols.EraseTail(Symbols.CreateCard());
}

void TVOVBaseScripter::ResetCompileStage() {
    ClearCompiledCode();
    SetState(ssReadyToCompile);
    WriteDumps();
}

void TVOVBaseScripter::ClearCompiledCode() {
    CancelMessage.clear();
    EventHandlers.ClearHandlers();
    EventReady = true;
    ObjectList().ResetCompileStage();
    CompileTimeHeap().ResetCompileStage();
    Classes.ResetCompileStage();
    Rows.ResetCompileStage();
    Symbols.ResetCompileStage();
    ExtraCode.Clear();
    TempObjects.Clear();
    UsedModuleEntries.Clear();
    CompilerDirectives.clear();
    DefaultParameters.Clear();
    UnresolvedNames.Clear();
    Calls.Clear();
    IdAssociations.clear();
    LastResultID = 0;  // its symbol went with the program
    ObjectList().ResetRunStage();
    // The automation objects of the run release their servers' interfaces.
    AutomationHolders().Clear();
    // Files a script left open are written out and closed.
    RunObjects().Clear();
    ReleasePausedCallObjects();
    FPausedCallCells.clear();  // no symbol that pointed at them is left
}

void TVOVBaseScripter::ResetRunStage() {
    CancelMessage.clear();
    EventReady = true;
    Classes.ResetRunStage();
    Symbols.ResetRunStage();
    Rows.ResetRunStage();
    ObjectList().ResetRunStage();
    // The automation objects of the run release their servers' interfaces.
    AutomationHolders().Clear();
    // Files a script left open are written out and closed.
    RunObjects().Clear();
    ReleasePausedCallObjects();
    RunList.Clear();
    TempObjects.Clear();
}

void TVOVBaseScripter::AddCode(const std::string& name, const std::string& text) {
    TVOVModule* module = Modules.FindModule(name);
    if (!module) throw TZOVOrovuzFailure(Format("Module %s not found", {name}));
    TStringList lines;
    lines.SetTextStr(text);
    module->AddStrings(&lines);
}

std::string TVOVBaseScripter::ModuleName(std::int32_t moduleID) const {
    const TVOVModule* module = Modules.GetModule(moduleID);
    return module ? module->Name : std::string();
}

// The frame stack holds the routine of each open call above the main program's 0.
std::vector<std::int32_t> TVOVBaseScripter::ActiveRoutines() const {
    std::vector<std::int32_t> routines;
    for (int i = 1; i <= Rows.SubStack.Count(); ++i)
        if (const auto sub = static_cast<std::int32_t>(Rows.SubStack.GetItem(i)); sub != 0) routines.push_back(sub);
    return routines;
}

bool TVOVBaseScripter::MatchAssignmentStrict(std::int32_t target, std::int32_t source) const {
    if (target == source) return true;
    const std::int32_t count = VOVTypes.Count();
    if (target < 0 || source < 0 || target >= count || source >= count) return false;
    return AssResultType(target, source);
}

void TVOVBaseScripter::PointAtCreateObject(std::int32_t classID) {
    const std::int32_t row = Rows.FindCreateObjectStmt(classID);
    if (row > 0) Rows.N = row;
}

// Accessors run to completion on a nested run, with the object as the routine's this; the index
// values are already on the argument stack.
void TVOVBaseScripter::EvalGetter(TZOVOrovuzObject& self, std::int32_t routineID, int indexCount, Variant& result) {
    Variant object = ScriptObjectToVariant(&self);
    SymbolTable().GetVariant(Rows.EvalGetFunction(routineID, indexCount, &object), result);
}

void TVOVBaseScripter::EvalSetter(TZOVOrovuzObject& self, std::int32_t routineID, int indexCount, const Variant& value) {
    Variant object = ScriptObjectToVariant(&self);
    Rows.EvalSetProcedure(routineID, indexCount + 1, value, &object);
}
