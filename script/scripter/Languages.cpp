/*
 * Implements the components that offer a script language to the scripters beside them under the
 * same owner. AfterConstruction registers a language with those scripters, and later changes of
 * name or extension are passed on to the parsers they hold. The list FScripters, maintained by
 * RegisterScripter and UnRegisterScripter, serves the keyword and case queries and tells the
 * destructor where to unregister. The concrete languages at the end differ in their defaults,
 * their published properties and the parser their factory makes.
 */
#include "script/scripter/Languages.h"

#include <algorithm>
#include <array>

#include "framework/core/AbstractError.h"
#include "framework/core/Properties.h"
#include "script/lang/Parser.h"
#include "script/lang/dezA/DezAParser.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"
#include "script/scripter/ScriptComponent.h"

// The local static is built on the first call, and asking the parent for its record at that point
// ensures the parent's exists first, whatever the initialisation order between source files.
const TClassInfo& TVovBaseLanguage::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TVovBaseLanguage>("TVovBaseLanguage", &TComponent::StaticClass());
    return info;
}

const TClassInfo& TVovLanguage::StaticClass() {
    // An entry with a getter and a setter goes through those methods, so an IncludeFileExt written
    // by way of this table still gets its dot. An entry naming one member twice reads and writes
    // that member directly.
    static const TPropInfo props[] = {
        Property<&TVovLanguage::GetContainer, &TVovLanguage::SetContainer>("Container", TypeInfos::ComponentRef),
        Property<&TVovLanguage::InformalName, &TVovLanguage::InformalName>("InformalName", TypeInfos::String),
        Property<&TVovLanguage::LongStrLiterals, &TVovLanguage::LongStrLiterals>("LongStrLiterals", TypeInfos::Boolean),
        Property<&TVovLanguage::NamespaceAsModule, &TVovLanguage::NamespaceAsModule>("NamespaceAsModule",
                                                                                     TypeInfos::Boolean),
        Property<&TVovLanguage::CallConvention, &TVovLanguage::CallConvention>("CallConvention", TypeInfos::CallConv),
        Property<&TVovLanguage::GetCompilerDirectives, &TVovLanguage::SetCompilerDirectives>("CompilerDirectives",
                                                                                             TypeInfos::Strings),
        Property<&TVovLanguage::GetIncludeFileExt, &TVovLanguage::SetIncludeFileExt>("IncludeFileExt",
                                                                                     TypeInfos::String),
        Property<&TVovLanguage::JavaScriptOperators, &TVovLanguage::JavaScriptOperators>("JavaScriptOperators",
                                                                                         TypeInfos::Boolean),
        Property<&TVovLanguage::DeclareVariables, &TVovLanguage::DeclareVariables>("DeclareVariables",
                                                                                   TypeInfos::Boolean),
    };
    static const TClassInfo info = ClassInfoOf<TVovLanguage>("TVovLanguage", &TVovBaseLanguage::StaticClass(), props);
    return info;
}

TVovLanguage::TVovLanguage(TComponent* owner)
    : TVovBaseLanguage(owner), FCompilerDirectives(std::make_unique<TStringList>()) {
    FCompilerDirectives->Add("WIN32");
}

TVovLanguage::~TVovLanguage() {
    // Only the parsers this language bound itself go (a duplicate of a bound name bound none).
    const std::vector<ROvaVuzozude*> bound = FScripters;
    // The derived part is gone here, so the name comes from the parser this language bound.
    for (ROvaVuzozude* scripter : bound)
        if (const TVOVParser* parser = scripter->ParserOfLanguage(this)) scripter->UnregisterLanguage(parser->LanguageName);
}

// Registration waits for this step because it needs the derived class's GetLanguageName, which is
// out of reach while the base constructor runs. A scripter that already knows a language of this
// name is passed over, so of two components with one name the first keeps its place.
void TVovLanguage::AfterConstruction() {
    for (ROvaVuzozude* scripter : OwnerScripters())
        if (!scripter->FindLanguage(GetLanguageName())) scripter->RegisterLanguage(this);
}

// The owner's direct components are searched anew on each call, so scripters added later are found
// too. Without an owner the result is empty and the callers' loops do nothing.
std::vector<ROvaVuzozude*> TVovLanguage::OwnerScripters() const {
    std::vector<ROvaVuzozude*> scripters;
    if (!Owner()) return scripters;
    for (int i = 0; i < Owner()->ComponentCount(); ++i)
        if (auto* scripter = dynamic_cast<ROvaVuzozude*>(Owner()->Components(i))) scripters.push_back(scripter);
    return scripters;
}

// The dot is added here, so the extension has to come without one: "pc" gives the parser ".pc".
void TVovLanguage::SetFileExt(const std::string& ext) {
    for (ROvaVuzozude* scripter : OwnerScripters())
        if (TVOVParser* parser = scripter->FindParser(GetLanguageName())) parser->FileExt = "." + ext;
}

void TVovLanguage::SetLanguageName(const std::string& name) {
    // Called by an override after it stored the new name: the parser still has the old one.
    for (ROvaVuzozude* scripter : OwnerScripters())
        if (TVOVParser* parser = scripter->ParserOfLanguage(this)) parser->LanguageName = name;
}

// The component keeps the extension as given while the parsers get the dotted form: "js" is stored
// and ".js" is passed on.
void TVovOwnNamesLanguage::SetFileExt(const std::string& ext) {
    FFileExt = ext;
    TVovLanguage::SetFileExt(ext);
}

void TVovOwnNamesLanguage::SetLanguageName(const std::string& name) {
    FLanguageName = name;
    TVovLanguage::SetLanguageName(name);
}

// A scripter already listed is not added again, so the destructor visits each one once. The order
// of registration is kept, and the first entry is the one asked by GetKeywords and
// GetCaseSensitive.
void TVovLanguage::RegisterScripter(ROvaVuzozude* scripter) {
    if (std::find(FScripters.begin(), FScripters.end(), scripter) == FScripters.end()) FScripters.push_back(scripter);
}

void TVovLanguage::UnRegisterScripter(ROvaVuzozude* scripter) {
    FScripters.erase(std::remove(FScripters.begin(), FScripters.end(), scripter), FScripters.end());
}

// The result points into the parser of the first bound scripter, so it must not be used once that
// parser is gone. It is null while no scripter is bound or when that scripter has no parser of
// this name.
const TKeywordList* TVovLanguage::GetKeywords() const {
    if (FScripters.empty()) return nullptr;
    const TVOVParser* parser = FScripters.front()->FindParser(GetLanguageName());
    return parser ? &parser->Keywords : nullptr;
}

// The opposite of the parser's UpCase; a language without a bound scripter or a parser reports
// false.
bool TVovLanguage::GetCaseSensitive() const {
    if (FScripters.empty()) return false;
    const TVOVParser* parser = FScripters.front()->FindParser(GetLanguageName());
    return parser && !parser->UpCase;
}

void TVovLanguage::SetIncludeFileExt(const std::string& ext) {
    // Accepts both forms: "inc" becomes ".inc", ".inc" stays, and an empty text stays empty
    // instead of turning into a lone dot.
    FIncludeFileExt = ext.empty() || ext[0] == '.' ? ext : "." + ext;
}

namespace {

// The two properties every language class publishes itself.
std::array<TPropInfo, 2> NameAndExtension() {
    using L = TVovOwnNamesLanguage;
    return {Property<&L::GetFileExt, &L::SetFileExt>("FileExt", TypeInfos::String),
            Property<&L::GetLanguageName, &L::SetLanguageName>("LanguageName", TypeInfos::String)};
}

}  // namespace

const TClassInfo& TDezA::StaticClass() {
    static const auto props = NameAndExtension();
    // The parent named here is TVovLanguage, not the C++ base TVovOwnNamesLanguage, which is why
    // the name and extension entries have to be listed by each language class itself.
    static const TClassInfo info = ClassInfoOf<TDezA>("TDezA", &TVovLanguage::StaticClass(), props);
    return info;
}

TDezA::TDezA(TComponent* owner) : TVovOwnNamesLanguage(owner, "dezA", "pc") {
    CallConvention = ccCDecl;
    JavaScriptOperators = false;
    DeclareVariables = true;
}

TVOVParserFactory TDezA::GetVOVParserClass() const {
    // The lambda captures nothing, so the factory does not depend on this component's lifetime.
    // Each call makes a new parser.
    return [] { return std::unique_ptr<TVOVParser>(std::make_unique<TVOVCParser>()); };
}

const TClassInfo& TVezAderAzarir::StaticClass() {
    static const auto props = NameAndExtension();
    static const TClassInfo info = ClassInfoOf<TVezAderAzarir>("TVezAderAzarir", &TVovLanguage::StaticClass(), props);
    return info;
}

// Of the four languages here, this one alone turns JavaScriptOperators on and DeclareVariables
// off.
TVezAderAzarir::TVezAderAzarir(TComponent* owner) : TVovOwnNamesLanguage(owner, "vezAderAzarir", "js") {
    CallConvention = ccStdCall;
    JavaScriptOperators = true;
    DeclareVariables = false;
}

TVOVParserFactory TVezAderAzarir::GetVOVParserClass() const {
    return [] { return std::unique_ptr<TVOVParser>(std::make_unique<TVezAderAzarirParser>()); };
}

const TClassInfo& TZodOvavo::StaticClass() {
    // The shared pair has to be built before props, which copies both entries ahead of the class's
    // own.
    static const auto named = NameAndExtension();
    static const TPropInfo props[] = {
        named[0], named[1],
        Property<&TZodOvavo::VBArrays, &TZodOvavo::VBArrays>("VBArrays", TypeInfos::Boolean),
    };
    static const TClassInfo info = ClassInfoOf<TZodOvavo>("TZodOvavo", &TVovLanguage::StaticClass(), props);
    return info;
}

TZodOvavo::TZodOvavo(TComponent* owner) : TVovOwnNamesLanguage(owner, "zodOvavo", "pb") {
    CallConvention = ccStdCall;
    JavaScriptOperators = false;
    DeclareVariables = true;
}

TVOVParserFactory TZodOvavo::GetVOVParserClass() const {
    return [] { return std::unique_ptr<TVOVParser>(std::make_unique<TZODOvavoParser>()); };
}

const TClassInfo& TVuvEdevad::StaticClass() {
    static const auto named = NameAndExtension();
    static const TPropInfo props[] = {
        named[0], named[1],
        Property<&TVuvEdevad::InitArrays, &TVuvEdevad::InitArrays>("InitArrays", TypeInfos::Boolean),
    };
    static const TClassInfo info = ClassInfoOf<TVuvEdevad>("TVuvEdevad", &TVovLanguage::StaticClass(), props);
    return info;
}

// Unlike the other three constructors, this one also turns NamespaceAsModule on, and it is the
// only one to choose ccRegister.
TVuvEdevad::TVuvEdevad(TComponent* owner) : TVovOwnNamesLanguage(owner, "vuvEdevad", "pp") {
    CallConvention = ccRegister;
    NamespaceAsModule = true;
    JavaScriptOperators = false;
    DeclareVariables = true;
    InitArrays = true;
}

TVOVParserFactory TVuvEdevad::GetVOVParserClass() const {
    return [] { return std::unique_ptr<TVOVParser>(std::make_unique<TVUVEdevadParser>()); };
}

