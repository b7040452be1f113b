#pragma once
#include <memory>

#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

constexpr TTokenKind tokVariable = 50;       // "$" and a name or a special character
constexpr TTokenKind tokBackQuote = 51;      // a back-quoted command text
constexpr TTokenKind tokCommandWord = 52;    // a word of the command list
constexpr TTokenKind tokShellVariable = 53;  // a word of the shell-variable list

// Shell scripts: "#" comments, quoted and back-quoted text, "$" variables, "${...}" and "$(...)"
// spans, reserved words, built-in commands and well-known shell variables.
class TBashFountain : public TFountain {
    TESS_CLASS(TBashFountain)
public:
    explicit TBashFountain(TComponent* owner);
    ~TBashFountain() override;

    TStringList* CommandWordList() const { return FCommandWordList.get(); }
    void SetCommandWordList(TStringList* value) { FCommandWordList->Assign(value); }
    TStringList* ShellVariableWordList() const { return FShellVariableWordList.get(); }
    void SetShellVariableWordList(TStringList* value) { FShellVariableWordList->Assign(value); }

protected:
    void CreateFountainColors() override;
    TClass GetParserClass() override;
    void InitBracketItems() override;
    void InitReserveWordList() override;
    void InitFileExtList() override;
    virtual void InitCommandWordList();
    virtual void InitShellVariableWordList();

    TESS_FOUNTAIN_COLOR(Ank)
    TESS_FOUNTAIN_COLOR(Comment)
    TESS_FOUNTAIN_COLOR(DBCS)
    TESS_FOUNTAIN_COLOR(Int)
    TESS_FOUNTAIN_COLOR(Str)
    TESS_FOUNTAIN_COLOR(Symbol)
    TESS_FOUNTAIN_COLOR(Variable)
    TESS_FOUNTAIN_COLOR(Command)
    TESS_FOUNTAIN_COLOR(ShellVariable)

private:
    std::unique_ptr<TStringList> FCommandWordList;
    std::unique_ptr<TStringList> FShellVariableWordList;
};

class TBashFountainParser : public TFountainParser {
    TESS_CLASS(TBashFountainParser)
public:
    explicit TBashFountainParser(TFountain* fountain);
    TFountainColor* TokenToFountainColor() override;
    virtual bool IsCommandWord();
    virtual bool IsShellVariableWord();

protected:
    void InitMethodTable() override;
    void DoubleQuotationProc() override;
    void WrappedTokenIsReserveWord(TTokenKind& kind) override;
    virtual void ZeroProc();
    virtual void VariableProc();
    virtual void BackQuotationProc();
    virtual void CommandWordProc();
    virtual void ShellVariableWordProc();

private:
    // A quoted text where a backslash escapes the quote and a doubled quote stays inside.
    void EscapedQuotedText(char quote);
    bool InWordList(const TStringList* list);
};
