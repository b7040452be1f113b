#pragma once
#include <memory>
#include <string>

#include "editor/FileExtComponent.h"
#include "editor/NotifyEventList.h"
#include "editor/fountains/FountainColor.h"
#include "framework/core/StringList.h"

class TFountainParser;
struct TPropInfo;
struct TTypeInfo;

// A language's colouring: the colour of each kind of token, the bracket pairs (spans such as
// block comments), the reserved words and the file extensions it is meant for. It makes parsers
// that cut rows into tokens, and tells every editor in its listener list about each change.
//
// A constructor reaches only its own class's overrides, so the base constructor runs the base
// versions of the Init... and Create... operations and each language's constructor calls
// InitDefaults() to run its own once.
class TFountain : public TFileExtComponent {
    TESS_CLASS(TFountain)
public:
    explicit TFountain(TComponent* owner);
    ~TFountain() override;

    TFountainBracketCollection* Brackets() const { return FBrackets.get(); }
    void SetBrackets(TFountainBracketCollection* value) { FBrackets->Assign(value); }
    TNotifyEventList* NotifyEventList() const { return FNotifyEventList.get(); }
    TFountainColor* Reserve() const { return FReserve.get(); }
    void SetReserve(TFountainColor* value) { FReserve->Assign(value); }
    TStringList* ReserveWordList() const { return FReserveWordList.get(); }
    void SetReserveWordList(TStringList* value);

    // Counts the changes of the word lists, so a parser can keep a copy of them current.
    unsigned WordListVersion() const { return FWordListVersion; }

    // A new parser of the language's class; the caller owns it.
    virtual std::unique_ptr<TFountainParser> CreateParser();
    // Whether any colour among the instance's published properties (collections included) is italic.
    virtual bool HasItalicFontStyle(TPersistent* instance);
    // Gives every colour among the instance's published properties the chosen parts of `color`.
    void SameFountainColor(TPersistent* instance, const TFountainColor* color, TFountainColorOperations operations);

protected:
    // A new colour whose changes reach the listeners.
    virtual std::unique_ptr<TFountainColor> CreateFountainColor();
    // The base makes Reserve; a language makes its own colours (Reserve exists already).
    virtual void CreateFountainColors() {}
    virtual std::unique_ptr<TFountainBracketCollection> CreateBrackets();
    virtual TClass GetParserClass();
    virtual void InitBracketItems() {}
    virtual void InitReserveWordList() {}
    virtual void ItalicFontStyleProc(TObject* instance, const TPropInfo& prop);
    virtual void FountainColorProc(TObject* instance, const TPropInfo& prop);
    std::unique_ptr<TNotifyEventList> CreateNotifyEventList();
    // Runs the language's own defaults: extensions, brackets, reserved words, colours.
    void InitDefaults();
    // Adds a bracket pair with a default colour.
    void AddBracket(const char* left, const char* right);
    void AddReserveWords(std::initializer_list<const char*> words);
    // Calls `proc` for every colour among the instance's published properties.
    void ForEachColorProperty(TObject* instance, void (TFountain::*proc)(TObject*, const TPropInfo&));
    // Replaces the collection the base constructor made by one of the descendant's kind.
    void SetBracketCollection(std::unique_ptr<TFountainBracketCollection> brackets) { FBrackets = std::move(brackets); }
    // Makes every change of the list count in WordListVersion.
    void WatchWordList(TStringList* list) { list->OnChange = TNotifyEvent::Of<&TFountain::WordListChanged>(this); }
    // The listener list's change procedure, for colours and collections to report to.
    TNotifyEvent ChangeEvent();

private:
    std::unique_ptr<TFountainBracketCollection> FBrackets;
    std::unique_ptr<TNotifyEventList> FNotifyEventList;
    std::unique_ptr<TFountainColor> FReserve;
    std::unique_ptr<TStringList> FReserveWordList;
    void WordListChanged(TObject*) { ++FWordListVersion; }

    unsigned FWordListVersion = 0;
    bool FItalicFound = false;
    const TFountainColor* FColorSource = nullptr;
    TFountainColorOperations FColorOperations;
};

// Declares one published colour of a language fountain: the getter and the assigning setter.
#define TESS_FOUNTAIN_COLOR(Name)                                      \
public:                                                                \
    TFountainColor* Name() const { return F##Name.get(); }             \
    void Set##Name(TFountainColor* value) { F##Name->Assign(value); }  \
                                                                       \
private:                                                               \
    std::unique_ptr<TFountainColor> F##Name;
