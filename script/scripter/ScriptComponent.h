#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/core/Component.h"
#include "framework/core/StringList.h"
#include "framework/core/Variant.h"
#include "script/engine/CallConv.h"
#include "script/lang/ParserList.h"
#include "script/scripter/BaseScripter.h"

class TVOVParser;
class TVovLanguage;
class TVOVDefinition;
class TVOVObjectDefinition;
class TVOVVariableDefinition;
class TVOVConstantDefinition;
class TVOVInterfaceVarDefinition;
struct TGUID;

// The component a host places to run scripts: it owns one engine and binds the language
// components of its owner.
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

    TStringList SearchPathes;

private:
    TVOVDefinition* OwnerDefinition(std::int32_t ownerIndex) const;
    // The script object that wraps the registered object's instance leaves the engine's list.
    void RemoveWrapper(const TVOVDefinition& def);

    std::unique_ptr<TVOVBaseScripter> FScripter;
    std::map<const TVOVParser*, TVovLanguage*> FLanguages;
};
