#pragma once
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/StringList.h"
#include "script/engine/CallConv.h"
#include "script/lang/KeywordList.h"
#include "script/lang/ParserList.h"

class ROvaVuzozude;

// What the parser base knows of a language component.
class TVovBaseLanguage : public TComponent {
    TESS_CLASS(TVovBaseLanguage)
public:
    explicit TVovBaseLanguage(TComponent* owner) : TComponent(owner) {}
    virtual bool GetLongStrLiterals() const = 0;
};

// A script language made available to the script components of the same owner: its parser,
// file extension, default calling convention and the switches its parser obeys. A language and
// a script component of one owner bind whichever is made first; the binding gives the
// component's engine a parser of its own for the language.
class TVovLanguage : public TVovBaseLanguage {
    TESS_CLASS(TVovLanguage)
public:
    explicit TVovLanguage(TComponent* owner);
    ~TVovLanguage() override;
    // Binds to every script component of the owner that has no language of this name yet.
    void AfterConstruction() override;

    bool GetLongStrLiterals() const override { return LongStrLiterals; }
    // The base parts re-point the parser bound under this language's name in every script
    // component of the owner; a language's override stores the value first.
    virtual void SetFileExt(const std::string& ext);
    virtual TVOVParserFactory GetVOVParserClass() const = 0;
    virtual void SetLanguageName(const std::string& name);
    virtual std::string GetLanguageName() const = 0;
    virtual std::string GetFileExt() const = 0;

    void RegisterScripter(ROvaVuzozude* scripter);
    void UnRegisterScripter(ROvaVuzozude* scripter);
    const std::vector<ROvaVuzozude*>& Scripters() const { return FScripters; }
    // The keyword list of this language's parser in the first bound component; null unbound.
    const TKeywordList* GetKeywords() const;
    // Whether that parser keeps the case of names; false unbound.
    bool GetCaseSensitive() const;

    TStrings* GetCompilerDirectives() const { return FCompilerDirectives.get(); }
    void SetCompilerDirectives(TStrings* value) { FCompilerDirectives->Assign(value); }
    std::string GetIncludeFileExt() const { return FIncludeFileExt; }
    // A dot is put before an extension without one.
    void SetIncludeFileExt(const std::string& ext);
    TComponent* GetContainer() const { return Container; }
    void SetContainer(TComponent* container) { Container = container; }

    TComponent* Container = nullptr;
    std::string InformalName;
    bool LongStrLiterals = true;
    bool NamespaceAsModule = false;
    TVOVCallConv CallConvention = ccRegister;
    bool JavaScriptOperators = false;
    bool DeclareVariables = false;
    bool InitArrays = true;
    bool VBArrays = false;

private:
    // The script components of the owner, for the setters.
    std::vector<ROvaVuzozude*> OwnerScripters() const;

    std::unique_ptr<TStringList> FCompilerDirectives;
    std::string FIncludeFileExt;
    std::vector<ROvaVuzozude*> FScripters;
};

// The part the four languages share: each keeps its own name and file extension (the defaults
// its constructor gives) and stores a new one before the base part re-points the bound parsers.
class TVovOwnNamesLanguage : public TVovLanguage {
public:
    void SetFileExt(const std::string& ext) override;
    void SetLanguageName(const std::string& name) override;
    std::string GetLanguageName() const override { return FLanguageName; }
    std::string GetFileExt() const override { return FFileExt; }

protected:
    TVovOwnNamesLanguage(TComponent* owner, const char* languageName, const char* fileExt)
        : TVovLanguage(owner), FLanguageName(languageName), FFileExt(fileExt) {}

private:
    std::string FLanguageName;
    std::string FFileExt;
};

// The C-like language.
class TDezA : public TVovOwnNamesLanguage {
    TESS_CLASS(TDezA)
public:
    explicit TDezA(TComponent* owner);
    TVOVParserFactory GetVOVParserClass() const override;
};

// The scripting language of web pages. Its front end is not part of this program yet: a module
// in it fails to compile with an error that says so.
class TVezAderAzarir : public TVovOwnNamesLanguage {
    TESS_CLASS(TVezAderAzarir)
public:
    explicit TVezAderAzarir(TComponent* owner);
    TVOVParserFactory GetVOVParserClass() const override;
};

// The BASIC-like language (front end not built yet, as above).
class TZodOvavo : public TVovOwnNamesLanguage {
    TESS_CLASS(TZodOvavo)
public:
    explicit TZodOvavo(TComponent* owner);
    TVOVParserFactory GetVOVParserClass() const override;
};

// The Pascal-like language (front end not built yet, as above).
class TVuvEdevad : public TVovOwnNamesLanguage {
    TESS_CLASS(TVuvEdevad)
public:
    explicit TVuvEdevad(TComponent* owner);
    TVOVParserFactory GetVOVParserClass() const override;
};

namespace TypeInfos {
inline constexpr const char* CallConvNames[] = {"ccRegister", "ccPascal", "ccCDecl", "ccStdCall", "ccSafeCall"};
inline constexpr TTypeInfo CallConv = EnumTypeInfo("TVOVCallConv", CallConvNames);
}  // namespace TypeInfos
