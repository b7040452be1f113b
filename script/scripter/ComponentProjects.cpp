// Conveniences of the script component: project files, one-shot runs and modules made from
// stored form descriptions.
#include <memory>
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/FileNames.h"
#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/FormToScript.h"
#include "script/scripter/FormModules.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"

namespace {

// The form file's name without folder and without everything from its first ".".
std::string FormModuleName(const std::string& formFileName) {
    // "forms/Main.old.dfm" gives "Main"; without a dot, find returns npos and substr keeps the
    // whole name.
    const std::string name = ExtractFileName(formFileName);
    return name.substr(0, name.find('.'));
}

// Rewinds first, so the whole content is read wherever the stream stood; the position is left at
// the end.
std::string ReadAll(TStream& stream) {
    std::string text(static_cast<std::size_t>(stream.Size()), '\0');
    stream.SetPosition(0);
    stream.ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    return text;
}

// A component bound to the standard languages through an owner of its own, freed with it.
class TOneShot {
public:
    // Scripter is declared before FOwner, so it is set in the body, when FOwner has been built; an
    // initializer for it would use the owner before its constructor ran.
    TOneShot() : FOwner(nullptr) {
        CreateComponent<TDezA>(&FOwner);
        CreateComponent<TVuvEdevad>(&FOwner);
        CreateComponent<TZodOvavo>(&FOwner);
        CreateComponent<TVezAderAzarir>(&FOwner);
        Scripter = CreateComponent<ROvaVuzozude>(&FOwner);
    }
    // Owned by FOwner and valid only while this object lives; not to be deleted by its user.
    ROvaVuzozude* Scripter;

private:
    TComponent FOwner;
};

}  // namespace

void ROvaVuzozude::LoadProject(const std::string& fileName) {
    // Checked before the modules are cleared, so a wrong file name leaves the loaded project as it
    // was.
    if (!FileExists(fileName)) throw Exception("File " + fileName + "not found !");
    FScripter->Modules.Clear();
    TStringList lines;
    lines.LoadFromFile(fileName);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string line = lines.Strings(i);
        // A blank line names no file.
        if (line.find("#!") != std::string::npos || Trim(line).empty()) continue;
        // Each line serves as both module name and file path, and its extension picks the
        // language, so "lib.pas" becomes a module named "lib.pas". The module is added before its
        // code, which is filed under that name.
        AddModule(line, FileExtToLanguageName(ExtractFileExt(line)));
        AddCodeFromFile(line, line);
    }
    // Code compiled from the modules dropped must not run.
    FScripter->SetState(ssReadyToCompile);
}

// Returns true when the run ended in an error, not when it succeeded. The flag is read while the
// one-shot component still exists.
bool RunFile(const std::string& projectFileName) {
    TOneShot run;
    run.Scripter->LoadProject(projectFileName);
    run.Scripter->Run(0, "", 0);
    return run.Scripter->IsError();
}

// As with RunFile, true means an error. The source becomes the single module "main" of a fresh
// component, so nothing carries over between calls.
bool RunString(const std::string& source, const std::string& languageName) {
    TOneShot run;
    run.Scripter->AddModule("main", languageName);
    run.Scripter->AddCode("main", source);
    run.Scripter->Run(0, "", 0);
    return run.Scripter->IsError();
}

void ROvaVuzozude::AddDelphiForm(const std::string& formFileName, const std::string& unitFileName,
                                 const std::string& languageName) {
    const std::string text = ConvertDelphiForm1(formFileName, unitFileName, languageName);
    const std::string name = FormModuleName(formFileName);
    AddModule(name, languageName);
    AddCode(name, text);
}

// Differs from the overload above in taking the used names from the caller instead of a unit file.
void ROvaVuzozude::AddDelphiForm(const std::string& formFileName, const TStrings& usedNames,
                                 const std::string& languageName) {
    const std::string text = ConvertDelphiForm2(formFileName, usedNames, languageName);
    const std::string name = FormModuleName(formFileName);
    AddModule(name, languageName);
    FScripter->AddCode(name, text);
}

void ROvaVuzozude::AddDelphiForm(const std::string& moduleName, TStream& formStream, TStream& unitStream,
                                 const std::string& languageName) {
    const std::string form = ReadAll(formStream);
    TStringList unit;
    // The unit is kept as lines because it is used twice: to collect the used names and as input
    // to the conversion.
    unit.SetTextStr(ReadAll(unitStream));
    try {
        TStringList usedNames;
        UsedNamesOf(unit, usedNames);
        TStringList output;
        ConvDFMStringtoScript(form, &usedNames, output, true, moduleName, &unit, languageName);
        AddModule(moduleName, languageName);
        FScripter->AddCode(moduleName, output.GetTextStr());
    } catch (...) {
        // A failure may come after the module was added, so the state is reset on this path too
        // before the exception goes on.
        FScripter->SetState(ssReadyToCompile);
        throw;
    }
    FScripter->SetState(ssReadyToCompile);
}
