// The script component's compiled modules and programs in streams and files.
#include "framework/core/FileStream.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineStreams.h"
#include "script/scripter/ScriptComponent.h"

// Saves compiled modules and loads them back. A stream starts with the number of modules, followed
// by the modules; a single saved module is written with a count of 1, and an unknown name returns
// -1 with nothing written. The file methods only wrap the stream ones.
int ROvaVuzozude::SaveModuleToStream(const std::string& moduleName, TStream& stream) {
    TVOVModule* module = FScripter->Modules.FindModule(moduleName);
    if (!module) return -1;
    SaveInteger(1, stream);
    FScripter->SaveCompiledModuleToStream(*module, stream);
    return 0;
}

void ROvaVuzozude::SaveModuleToFile(const std::string& moduleName, const std::string& fileName) {
    TFileStream file(fileName, fmCreate);
    SaveModuleToStream(moduleName, file);
}

void ROvaVuzozude::SaveToStream(TStream& stream) {
    TVOVBaseScripter& engine = *FScripter;
    SaveInteger(engine.Modules.Count(), stream);
    for (int i = 0; i < engine.Modules.Count(); ++i) engine.SaveCompiledModuleToStream(*engine.Modules.GetModule(i), stream);
    // The root namespace's static initializers follow the last module. Without a root record a new
    // list is written instead, so the stream has this part either way.
    const TVOVClassRec* root = engine.Classes.FindClass(engine.Symbols.RootNamespaceID());
    (root ? root->StaticInitList : TVOVIds(true)).SaveToStream(stream);
}

void ROvaVuzozude::SaveToFile(const std::string& fileName) {
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
}

void ROvaVuzozude::LoadFromStream(TStream& stream) {
    SetUpSearchPathes();
    FScripter->AddCompiledModules(stream);
    FScripter->SetState(ssReadyToCompile);
}

void ROvaVuzozude::LoadFromFile(const std::string& fileName) {
    // Others may read the file during the load but not write to it.
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}
