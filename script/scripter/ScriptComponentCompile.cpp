// The script component's compile and run: the order every host follows and the state table.
#include "framework/base/Exception.h"
#include "framework/core/FileNames.h"
#include "framework/core/FileStream.h"
#include "framework/core/Format.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"
#include "script/lang/Parser.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"

int ROvaVuzozude::AddModule(const std::string& name, const std::string& languageName) {
    // The folders are rebuilt at each added module, so a change to SearchPathes reaches the engine
    // with the next AddModule.
    SetUpSearchPathes();
    return FScripter->AddModule(name, languageName);
}

void ROvaVuzozude::AddCode(const std::string& name, const std::string& text) {
    // Cutting the symbol table back under rows that run would pull their symbols away.
    if (FScripter->State() == ssRunning) throw Exception("Cannot add code while running");
    FScripter->AddCode(name, text);
    // This state makes the next Run or CallFunction compile again, even when a program was ready
    // to run before the text was added.
    FScripter->SetState(ssReadyToCompile);
}

void ROvaVuzozude::AddCodeFromFile(const std::string& name, const std::string& fileName) {
    FScripter->AddCodeFromFile(name, fileName);
}

std::string ROvaVuzozude::GetSourceLine(const std::string& moduleName, int index) const {
    const TVOVModule* module = FScripter->Modules.FindModule(moduleName);
    if (!module) throw Exception("Module " + moduleName + " not found!");
    // A module that exists but has no such line gives an empty string, so only an unknown module
    // name throws.
    return index >= 0 && index < module->Count() ? module->Strings(index) : std::string();
}

void ROvaVuzozude::SetUpSearchPathes() {
    TStringList& folders = FScripter->SearchFolders;
    folders.Clear();
    for (int i = 0; i < SearchPathes.Count(); ++i) {
        const std::string entry = SearchPathes.Strings(i);
        if (entry.empty()) continue;
        // Each folder ends in a backslash, so that a file name can be appended directly: "C:\Lib"
        // becomes "C:\Lib\", and "C:\Lib\" stays as it is. Empty entries are dropped, as they
        // would otherwise turn into "\".
        folders.Add(entry.back() == '\\' ? entry : entry + "\\");
    }
}

bool ROvaVuzozude::AnySourceModule() const {
    for (int i = 0; i < FScripter->Modules.Count(); ++i)
        if (FScripter->Modules.GetModule(i)->IsSource) return true;
    return false;
}

void ROvaVuzozude::InvokeOnAssignScript() {
    // A component already in ssReadyToCompile, where AddCode leaves it, keeps the source it has
    // and the handler is not asked. Otherwise the handler runs in ssInit, and the state is set
    // afterwards whether or not it added code.
    if (!OnAssignScript || FScripter->State() == ssReadyToCompile) return;
    FScripter->SetState(ssInit);
    OnAssignScript(this);
    FScripter->SetState(ssReadyToCompile);
}

bool ROvaVuzozude::Compile(bool checkOnly) {
    TVOVBaseScripter& engine = *FScripter;
    // The old error has to go first, because the later steps decide by IsError whether to check,
    // link or fall back.
    engine.DiscardError();
    engine.ClearCompiledCode();
    InvokeOnAssignScript();
    // Asked after InvokeOnAssignScript, whose handler may have just added the modules. The one
    // answer serves both stage events, so source modules pulled in later by a uses clause do not
    // change it.
    const bool withSource = AnySourceModule();
    if (withSource && OnBeforeCompileStage) OnBeforeCompileStage(this);
    engine.SetState(ssCompiling);
    engine.AddDefs();
    engine.AddLocalDefs();
    engine.TotalLineCount = 0;
    engine.PrecompiledCodeLoaded = false;
    engine.LoadedForwardID = 0;
    bool compiled = true;
    for (int i = 0; i < engine.Modules.Count() && compiled; ++i) {
        TVOVModule* module = engine.Modules.GetModule(i);
        if (module->IsSource) compiled = CompileModule(module->Name, checkOnly);
        else engine.LoadCompiledModule(*module);
    }
    // The result can be dropped, since the steps below go by the recorded error.
    if (compiled) CompileUsedModules(checkOnly);
    engine.CheckLoadedIDs();
    engine.SetState(ssCompiled);
    // Loaded code was checked when it was compiled; source compiled beside it (a program using
    // a compiled library) still needs its names and calls resolved.
    if (!engine.IsError() && !checkOnly && (withSource || !engine.PrecompiledCodeLoaded)) {
        engine.CheckForUndeclared();
        if (engine.IsError()) engine.ReportError();
    }
    // Falling back to ssReadyToCompile makes the next Run compile again instead of entering a
    // broken program.
    if (engine.IsError()) engine.SetState(ssReadyToCompile);
    else LinkProgram();
    // A check-only pass gives up its compiled state even on success, so a later Run compiles in
    // full.
    if (checkOnly) engine.SetState(ssReadyToCompile);
    if (withSource && OnAfterCompileStage) OnAfterCompileStage(this);
    return !engine.IsError();
}

void ROvaVuzozude::LinkProgram() {
    TVOVBaseScripter& engine = *FScripter;
    // A link failure becomes the recorded error instead of leaving through the callers, which
    // therefore test IsError after this call.
    try {
        engine.Link();
    } catch (const Exception& e) {
        engine.CreateErrorObject(e.Message(), 0);
        engine.ReportError();
    }
    if (engine.IsError()) engine.SetState(ssReadyToCompile);
}

bool ROvaVuzozude::CompileModule(const std::string& name, bool checkOnly) {
    TVOVBaseScripter& engine = *FScripter;
    TVOVModule* module = engine.Modules.FindModule(name);
    if (!module) throw Exception("Module " + name + " not found!");
    TVOVParser* parser = FindParser(module->LanguageName);
    if (!parser) throw Exception("Unregistered language");
    // The options are copied before each module, so changes to the language component take effect
    // at the next compile. A parser registered without a language component keeps its own
    // settings.
    if (const TVovLanguage* language = FindLanguage(module->LanguageName)) {
        engine.CompilerDirectives.clear();
        const TStrings& directives = *language->GetCompilerDirectives();
        // Upper case gives one spelling to directives that differ only in case, such as "Debug"
        // and "DEBUG".
        for (int i = 0; i < directives.Count(); ++i) engine.CompilerDirectives.insert(AnsiUpperCase(directives.Strings(i)));
        parser->NamespaceAsModule = language->NamespaceAsModule;
        parser->IncludeFileExt = language->GetIncludeFileExt();
        parser->JavaScriptOperators = language->JavaScriptOperators;
        parser->DeclareVariables = language->DeclareVariables;
        parser->InitArrays = language->InitArrays;
        parser->VBArrays = language->VBArrays;
        parser->LongStrLiterals = language->LongStrLiterals;
    }
    engine.ModuleBeingCompiled = engine.Modules.IndexOf(name);
    return engine.CompileModule(name, *parser, checkOnly);
}

std::string ROvaVuzozude::UsedModuleLanguage(const std::string& name, const std::string& text) {
    const std::string ext = ExtractFileExt(name);
    TVOVParserList& parsers = FScripter->Parsers;
    for (int i = 0; i < parsers.Count(); ++i)
        if (!ext.empty() && parsers.GetParser(i)->FileExt == ext) return parsers.GetParser(i)->LanguageName;
    // Only a name without extension is judged by its text; an unknown extension is an error
    // whatever the text says.
    if (ext.empty() && text.size() >= 5 && StrEql(text.substr(0, 5), "unit ")) return "vuvEdevad";
    // The record names the using module: the current row is still in its code.
    FScripter->CreateErrorObject("Unknown language", 0);
    throw TZOVOrovuzFailure("Unknown language");
}

void ROvaVuzozude::LoadCompiledFile(const std::string& fileName) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    // AddCompiledModules puts the modules in the list and returns their names; each must be in the
    // list before it is looked up and loaded into the program.
    for (const std::string& name : FScripter->AddCompiledModules(file))
        FScripter->LoadCompiledModule(*FScripter->Modules.FindModule(name));
}

bool ROvaVuzozude::CompileUsedModules(bool checkOnly) {
    TVOVBaseScripter& engine = *FScripter;
    while (engine.UsedModuleEntries.Count() > 0) {
        TStringList entries;
        entries.Assign(&engine.UsedModuleEntries);
        // The list is copied and emptied before compiling, because the modules compiled below can
        // add their own uses to it. If A uses B and B uses C, the first round handles B and the
        // second C; clearing afterwards would lose C.
        engine.UsedModuleEntries.Clear();
        for (int i = 0; i < entries.Count(); ++i) {
            const std::string entry = entries.Strings(i);
            // An entry is a name alone or "name=text". The split is at the first "=", so "U=x = 1"
            // gives the name "U" and the text "x = 1".
            const std::size_t equals = entry.find('=');
            const std::string name = equals == std::string::npos ? entry : entry.substr(0, equals);
            const std::string text = equals == std::string::npos ? std::string() : entry.substr(equals + 1);
            // Only an entry without text can come from a compiled file; such a module needs no
            // parser and skips the rest of the round.
            if (text.empty() && engine.IsCompiledScript(name)) {
                LoadCompiledFile(engine.FindFullName(name));
                continue;
            }
            const std::string language = UsedModuleLanguage(name, text);
            engine.AddModule(name, language);
            TVOVModule* module = engine.Modules.FindModule(name);
            // This is the engine's AddCode, not the component's, which would set ssReadyToCompile
            // in the middle of the compile. The file is read only when the module has no lines
            // yet, so existing source is not added twice.
            if (!text.empty()) engine.AddCode(name, text);
            else if (module->Count() == 0) engine.AddCodeFromFile(name, engine.FindFullName(name));
            if (!CompileModule(name, checkOnly)) return false;
        }
    }
    return true;
}

void ROvaVuzozude::Run(int runMode, const std::string& moduleName, std::int32_t lineNumber) {
    TVOVBaseScripter& engine = *FScripter;
    const int state = engine.State();
    if (state != ssReadyToRun && state != ssRunning && state != ssPaused && state != ssTerminated) {
        Compile(false);
        if (engine.IsError()) return;
    }
    // Checked after the compile, since OnAssignScript and uses clauses may add the module during
    // it.
    if (lineNumber == 0 && !moduleName.empty() && engine.Modules.IndexOf(moduleName) < 0)
        throw Exception("Module " + moduleName + " not found!");
    // A paused or running program gets no new run stage and goes on with its present data. A
    // terminated one is reset before it is initialised again.
    if (engine.State() == ssReadyToRun) {
        engine.InitRunStage();
    } else if (engine.State() == ssTerminated) {
        engine.ResetRunStage();
        engine.InitRunStage();
    }
    // An error recorded during initialisation ends the run here, before either stage event fires.
    if (engine.IsError()) return;
    if (OnBeforeRunStage) OnBeforeRunStage(this);
    const std::int32_t row = moduleName.empty() ? -1 : engine.SourceLineToPCodeLine(moduleName, lineNumber);
    if (lineNumber == 0 && !moduleName.empty()) engine.ReplaceMainProgramEntry(row);
    // Modes above 2 hand the row to the engine as an argument; lower modes move the current row
    // there and pass -1. No module name also means row -1 and takes the first branch.
    if (runMode > 2 || row < 0) {
        engine.Run(runMode, row);
    } else {
        std::int32_t start = row;
        if (lineNumber == 0)
            while (start > 1 && engine.Rows.Row(start).Op != OP_BEGIN_WITH) --start;
        engine.Rows.N = start - 1;
        engine.Run(runMode, -1);
    }
    // Taken before OnAfterRunStage, so that its handler can already read the call chain.
    ExtractCallStack();
    if (OnAfterRunStage) OnAfterRunStage(this);
}

void ROvaVuzozude::ResetScripter() {
    SetScripterState(ssInit);
    // The serial is restarted only here; setting ssInit through SetScripterState leaves it alone.
    FScripter->ObjectSerial = 0;
}

void ROvaVuzozude::SetScripterState(int state) {
    TVOVBaseScripter& engine = *FScripter;
    // The state is read once, before any change, so every case below judges by where the engine
    // came from.
    const int current = engine.State();
    switch (state) {
        case ssInit:
            if (current != ssInit) {
                engine.Modules.Clear();
                engine.ResetCompileStage();
            }
            engine.SetState(ssInit);
            engine.DiscardError();
            break;
        case ssReadyToCompile:
            // Stages are undone from the latest back: the run stage first, then the compile stage.
            // Unlike ssInit, this keeps the modules.
            if (current == ssRunning) engine.ResetRunStage();
            if (current != ssInit && current != ssReadyToCompile) engine.ResetCompileStage();
            engine.SetState(ssReadyToCompile);
            break;
        case ssCompiling: {
            engine.SetState(ssReadyToCompile);
            engine.SetState(ssCompiling);
            engine.TotalLineCount = 0;
            // This compiles just the listed modules; the stage events and the used modules belong
            // to Compile. A failure ends the loop, but the state still becomes ssCompiled, so
            // callers check IsError.
            for (int i = 0; i < engine.Modules.Count(); ++i)
                if (!CompileModule(engine.Modules.GetModule(i)->Name, false)) break;
            engine.SetState(ssCompiled);
            break;
        }
        case ssReadyToRun:
            if (current == ssReadyToCompile) {
                SetScripterState(ssCompiling);
                if (engine.IsError()) {
                    engine.SetState(ssReadyToCompile);
                    return;
                }
                LinkProgram();
            } else if (current == ssCompiled) {
                LinkProgram();
            } else if (current == ssPaused || current == ssTerminated) {
                engine.ResetRunStage();
            }
            // LinkProgram has already set ssReadyToCompile when linking failed, and this test
            // keeps that state.
            if (!engine.IsError()) engine.SetState(ssReadyToRun);
            break;
        case ssRunning:
            engine.SetState(ssRunning);
            // Terminate and the ssTerminated case leave this flag set, so it is cleared for the
            // new run.
            engine.Rows.Terminated = false;
            break;
        case ssPaused:
            // A terminated program has to be prepared afresh before it can stand paused; from
            // other states its data stays.
            if (current == ssTerminated) {
                engine.ResetRunStage();
                engine.InitRunStage();
            }
            engine.SetState(ssPaused);
            engine.Rows.RunMode = 2;
            break;
        case ssTerminated:
            engine.SetState(ssTerminated);
            engine.Rows.Terminated = true;
            // The current row moves to the last one, whereas Terminate only raises the flag and
            // leaves the row and state alone.
            engine.Rows.N = engine.Rows.Card;
            break;
        default:
            engine.SetState(state);
    }
}
