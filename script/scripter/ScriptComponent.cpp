#include "script/scripter/ScriptComponent.h"

#include "framework/core/Properties.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptObject.h"
#include "script/host/DefinitionKinds.h"
#include "script/lang/Parser.h"
#include "script/scripter/Languages.h"

namespace {

template <auto Field>
TPropInfo EngineEvent(const char* name, const TTypeInfo& type) {
    return Property<&ROvaVuzozude::GetEngineEvent<Field>, &ROvaVuzozude::SetEngineEvent<Field>>(name, type);
}

}  // namespace

const TClassInfo& ROvaVuzozude::StaticClass() {
    static const TPropInfo props[] = {
        Property<&ROvaVuzozude::GetSearchPathes, &ROvaVuzozude::SetSearchPathes>("SearchPathes", TypeInfos::Strings),
        Property<&ROvaVuzozude::GetStackSize, &ROvaVuzozude::SetStackSize>("StackSize", TypeInfos::Integer, 16000),
        Property<&ROvaVuzozude::GetOptimization, &ROvaVuzozude::SetOptimization>("Optimization", TypeInfos::Boolean),
        Property<&ROvaVuzozude::GetOnRunningUpdateActive, &ROvaVuzozude::SetOnRunningUpdateActive>(
            "OnRunningUpdateActive", TypeInfos::Boolean, 0),
        Property<&ROvaVuzozude::OnAfterCompileStage, &ROvaVuzozude::OnAfterCompileStage>("OnAfterCompileStage",
                                                                                         TypeInfos::NotifyEvent),
        Property<&ROvaVuzozude::OnAfterRunStage, &ROvaVuzozude::OnAfterRunStage>("OnAfterRunStage",
                                                                                 TypeInfos::NotifyEvent),
        Property<&ROvaVuzozude::OnAssignScript, &ROvaVuzozude::OnAssignScript>("OnAssignScript", TypeInfos::NotifyEvent),
        Property<&ROvaVuzozude::OnBeforeCompileStage, &ROvaVuzozude::OnBeforeCompileStage>("OnBeforeCompileStage",
                                                                                           TypeInfos::NotifyEvent),
        Property<&ROvaVuzozude::OnBeforeRunStage, &ROvaVuzozude::OnBeforeRunStage>("OnBeforeRunStage",
                                                                                   TypeInfos::NotifyEvent),
        Property<&ROvaVuzozude::GetOnShowError, &ROvaVuzozude::SetOnShowError>("OnShowError", TypeInfos::NotifyEvent),
        EngineEvent<&TVOVScripterEvents::OnCompilerProgress>("OnCompilerProgress", TypeInfos::CompilerProgressEvent),
        EngineEvent<&TVOVScripterEvents::OnPrint>("OnPrint", TypeInfos::PrintEvent),
        EngineEvent<&TVOVScripterEvents::OnDefine>("OnDefine", TypeInfos::DefineEvent),
        EngineEvent<&TVOVScripterEvents::OnUndeclaredIdentifier>("OnUndeclaredIdentifier", TypeInfos::VarEvent),
        EngineEvent<&TVOVScripterEvents::OnChangedVariable>("OnChangedVariable", TypeInfos::VarEvent),
        EngineEvent<&TVOVScripterEvents::OnReadExtraData>("OnReadExtraData", TypeInfos::StreamEvent),
        EngineEvent<&TVOVScripterEvents::OnWriteExtraData>("OnWriteExtraData", TypeInfos::StreamEvent),
        EngineEvent<&TVOVScripterEvents::OnUsedModule>("OnUsedModule", TypeInfos::UsedModuleEvent),
        EngineEvent<&TVOVScripterEvents::OnLoadSourceCode>("OnLoadSourceCode", TypeInfos::LoadSourceCodeEvent),
        EngineEvent<&TVOVScripterEvents::OnChangeState>("OnChangeState", TypeInfos::ChangeStateEvent),
        EngineEvent<&TVOVScripterEvents::OnRunning>("OnRunning", TypeInfos::CodeEvent),
        EngineEvent<&TVOVScripterEvents::OnRunningUpdate>("OnRunningUpdate", TypeInfos::NotifyEvent),
        EngineEvent<&TVOVScripterEvents::OnRunningSync>("OnRunningSync", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<ROvaVuzozude>("ROvaVuzozude", &TComponent::StaticClass(), props);
    return info;
}

ROvaVuzozude::ROvaVuzozude(TComponent* owner) : TComponent(owner), FScripter(std::make_unique<TVOVBaseScripter>(this)) {
    RegisterLanguages();
}

ROvaVuzozude::~ROvaVuzozude() {
    UnregisterLanguages();
    // The engine goes before the component's other members: its objects may name them.
    FScripter.reset();
}

void ROvaVuzozude::SetOnShowError(TNotifyEvent handler) {
    FOnShowError = handler;
    if (handler) FScripter->OnShowError = [handler](TObject* sender) { handler(sender); };
    else FScripter->OnShowError = nullptr;
}

int ROvaVuzozude::RegisterParser(const TVOVParserFactory& parserClass, const std::string& languageName,
                                 TVOVCallConv callConv, const std::string& fileExt) {
    const int index = FScripter->Parsers.AddLanguage(parserClass, languageName, fileExt, "");
    FScripter->Parsers.GetParser(index)->CallConvention = callConv;
    return index;
}

void ROvaVuzozude::RegisterLanguage(TVovLanguage* language) {
    const int index = RegisterParser(language->GetVOVParserClass(), language->GetLanguageName(),
                                     language->CallConvention, "." + language->GetFileExt());
    FLanguages[FScripter->Parsers.GetParser(index)] = language;
    language->RegisterScripter(this);
}

void ROvaVuzozude::UnregisterLanguage(const std::string& name) {
    TVOVParserList& parsers = FScripter->Parsers;
    for (int i = parsers.Count() - 1; i >= 0; --i) {
        TVOVParser* parser = parsers.GetParser(i);
        if (!StrEql(parser->LanguageName, name)) continue;
        if (TVovLanguage* language = FLanguages[parser]) language->UnRegisterScripter(this);
        FLanguages.erase(parser);
        parsers.RemoveParser(i);
        return;
    }
}

void ROvaVuzozude::RegisterLanguages() {
    if (!Owner()) return;
    for (int i = 0; i < Owner()->ComponentCount(); ++i)
        if (auto* language = dynamic_cast<TVovLanguage*>(Owner()->Components(i)))
            if (!FindLanguage(language->GetLanguageName())) RegisterLanguage(language);
}

void ROvaVuzozude::UnregisterLanguages() {
    // The languages this component bound, found through their parsers: while the owner frees
    // its components they are no longer listed there.
    while (!FLanguages.empty()) UnregisterLanguage(FLanguages.begin()->first->LanguageName);
}

TVovLanguage* ROvaVuzozude::GetLanguage(int i) const {
    const auto found = FLanguages.find(FScripter->Parsers.GetParser(i));
    return found == FLanguages.end() ? nullptr : found->second;
}

TVovLanguage* ROvaVuzozude::FindLanguage(const std::string& name) const {
    const int index = FScripter->Parsers.IndexOfLanguage(name);
    return index < 0 ? nullptr : GetLanguage(index);
}

TVOVParser* ROvaVuzozude::ParserOfLanguage(const TVovLanguage* language) const {
    for (const auto& [parser, bound] : FLanguages)
        if (bound == language) return const_cast<TVOVParser*>(parser);
    return nullptr;
}

std::string ROvaVuzozude::FileExtToLanguageName(const std::string& ext) const {
    return FScripter->Parsers.GetLanguageName(!ext.empty() && ext[0] == '.' ? "x" + ext : "x." + ext);
}

ROvaVuzozude::TInstruction ROvaVuzozude::GetInstruction(std::int32_t n) const {
    const TVOVCodeRec& row = FScripter->Rows.Row(n);
    return {n, row.Op, row.Arg1, row.Arg2, row.Res};
}

std::int32_t ROvaVuzozude::FindNamespaceHandle(const std::string& name) const {
    const TVOVClassList& classes = FScripter->Classes;
    for (int i = 0; i < classes.Count(); ++i)
        if (classes.GetRecord(i)->Name == name) return classes.GetRecord(i)->ClassID;
    return -1;
}
