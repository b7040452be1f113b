#pragma once
#include <memory>

#include "editor/NotifyPersistent.h"
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

constexpr TTokenKind tokGlobalVar = 51;       // "$" ...
constexpr TTokenKind tokClassVar = 52;        // "@@" ...
constexpr TTokenKind tokInstanceVar = 53;     // "@" ...
constexpr TTokenKind tokConstant = 54;        // a word starting with a capital
constexpr TTokenKind tokRubySymbol = 55;      // ":" and a name
constexpr TTokenKind tokMethodName = 56;      // the name after "def"
constexpr TTokenKind tokModuleName = 57;      // the name after "class" or "module"
constexpr TTokenKind tokStringLiteral = 58;   // a string literal
constexpr TTokenKind tokStringEscaped = 59;   // marker: the previous row ended with "\" inside a string
constexpr TTokenKind tokRegexpLiteral = 60;   // a regular-expression literal
constexpr TTokenKind tokRegexpEscaped = 61;   // marker: the same inside a regular expression
constexpr TTokenKind tokHereDocument = 62;    // a here-document opener and body
constexpr TTokenKind tokUserKeyWord = 63;     // a word of the user keyword list
constexpr TTokenKind tokCharLiteral = 64;     // "?" and a character

// Options read when a parser is made: literals and regular expressions that end with their row.
class TRubyFountainConfig : public TNotifyPersistent {
    TESS_CLASS(TRubyFountainConfig)
public:
    bool OneLineString() const { return FOneLineString; }
    void SetOneLineString(bool value);
    bool OneLineRegexp() const { return FOneLineRegexp; }
    void SetOneLineRegexp(bool value);
    void Assign(const TPersistent* source) override;

private:
    bool FOneLineString = false;
    bool FOneLineRegexp = false;
};

// Ruby scripts: variables of every scope, constants, symbols, definitions, string and regular
// expression literals (also "%" literals with any delimiter), here-documents, "=begin" blocks,
// character literals and numbers in every base. Reserved words and user keywords match with
// case.
class TRubyFountain : public TFountain {
    TESS_CLASS(TRubyFountain)
public:
    explicit TRubyFountain(TComponent* owner);
    ~TRubyFountain() override;

    TRubyFountainConfig* Config() const { return FConfig.get(); }
    TStringList* UserKeyWordList() const { return FUserKeyWordList.get(); }
    void SetUserKeyWordList(TStringList* value) { FUserKeyWordList->Assign(value); }
    // Tells the editors once that the fountain changed.
    void NotifyEditors(TObject* sender);

protected:
    void CreateFountainColors() override;
    TClass GetParserClass() override;
    void InitReserveWordList() override;
    void InitFileExtList() override;
    virtual void InitUserKeyWordList() {}

    TESS_FOUNTAIN_COLOR(Ank)
    TESS_FOUNTAIN_COLOR(Comment)
    TESS_FOUNTAIN_COLOR(Int)
    TESS_FOUNTAIN_COLOR(Str)
    TESS_FOUNTAIN_COLOR(Symbol)
    TESS_FOUNTAIN_COLOR(GlobalVar)
    TESS_FOUNTAIN_COLOR(InstanceVar)
    TESS_FOUNTAIN_COLOR(ClassVar)
    TESS_FOUNTAIN_COLOR(Constant)
    TESS_FOUNTAIN_COLOR(RubySymbol)
    TESS_FOUNTAIN_COLOR(Regexp)
    TESS_FOUNTAIN_COLOR(Definition)
    TESS_FOUNTAIN_COLOR(UserKeyWord)

private:
    std::unique_ptr<TRubyFountainConfig> FConfig;
    std::unique_ptr<TStringList> FUserKeyWordList;
};
