#pragma once
#include <memory>
#include <string>

#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

class TEditorFountain;

constexpr TTokenKind tokQuotation = 26;      // a quoted text (the fountain's Quotation)
constexpr TTokenKind tokControlCode = 27;    // "#" and decimal digits
constexpr TTokenKind tokControlCodeHex = 28; // "#$" and hexadecimal digits

class TEditorColor : public TFountainColor {
    TESS_CLASS(TEditorColor)
};

class TEditorBracketItem : public TFountainBracketItem {
    TESS_CLASS(TEditorBracketItem)
public:
    using TFountainBracketItem::TFountainBracketItem;
};

// The editor fountain's brackets, with operations that give every pair's colour one value and
// notify once.
class TEditorBracketCollection : public TFountainBracketCollection {
    TESS_CLASS(TEditorBracketCollection)
public:
    explicit TEditorBracketCollection(TPersistent* owner = nullptr);
    virtual void SameBkColor(TColor color);
    virtual void SameColor(TColor color);
    virtual void SameStyle(TFontStyles style);

private:
    template <class Set>
    void ForEachColor(Set set);
};

// The colours of the editor fountain's token classes, of the selection and of search hits.
// Reserve is the owning fountain's own Reserve colour.
class TEditorColors : public TNotifyPersistent {
    TESS_CLASS(TEditorColors)
public:
    using TCreateArg = TEditorFountain*;
    explicit TEditorColors(TEditorFountain* fountain);

    void Assign(const TPersistent* source) override;

    TFountainColor* Reserve() const;
    void SetReserve(TFountainColor* value);

#define TESS_EDITOR_COLOR(Name)                                     \
public:                                                             \
    TEditorColor* Name() const { return F##Name.get(); }            \
    void Set##Name(TEditorColor* value) { F##Name->Assign(value); } \
                                                                    \
private:                                                            \
    std::unique_ptr<TEditorColor> F##Name = NewColor();

    TESS_EDITOR_COLOR(Ank)
    TESS_EDITOR_COLOR(Comment)
    TESS_EDITOR_COLOR(DBCS)
    TESS_EDITOR_COLOR(Hit)
    TESS_EDITOR_COLOR(Int)
    TESS_EDITOR_COLOR(Mail)
    TESS_EDITOR_COLOR(Select)
    TESS_EDITOR_COLOR(Str)
    TESS_EDITOR_COLOR(Symbol)
    TESS_EDITOR_COLOR(Url)
#undef TESS_EDITOR_COLOR

private:
    std::unique_ptr<TEditorColor> NewColor();
    TEditorFountain* FFountain;
};

// The colouring every editor has of its own: option-driven (a line-comment prefix, a quote
// character, a hexadecimal prefix, character codes, mail addresses, URLs), with no reserved
// words, extensions or brackets of its own.
class TEditorFountain : public TFountain {
    TESS_CLASS(TEditorFountain)
public:
    explicit TEditorFountain(TComponent* owner);
    ~TEditorFountain() override;

    TEditorColors* Colors() const { return FColors.get(); }
    void SetColors(TEditorColors* value) { FColors->Assign(value); }
    TEditorBracketCollection* EditorBrackets() const { return static_cast<TEditorBracketCollection*>(Brackets()); }

    std::string Commenter;
    bool ControlCode = false;
    std::string HexPrefix;
    bool Mail = false;
    std::string Quotation;
    bool Url = false;

    // Give every colour in Colors but Select and Hit one value; the listeners hear once.
    virtual void SameBkColor(TColor color);
    virtual void SameColor(TColor color);
    virtual void SameStyle(TFontStyles style);

protected:
    std::unique_ptr<TFountainBracketCollection> CreateBrackets() override;
    TClass GetParserClass() override;
    void FountainColorProc(TObject* instance, const TPropInfo& prop) override;
    virtual std::unique_ptr<TEditorColors> CreateColors();

private:
    void SameOperation(const TFountainColor& color, TFountainColorOperation operation);
    std::unique_ptr<TEditorColors> FColors;
};

class TEditorParser : public TFountainParser {
    TESS_CLASS(TEditorParser)
public:
    explicit TEditorParser(TFountain* fountain);
    TFountainColor* TokenToFountainColor() override;

protected:
    void InitMethodTable() override;
    void NormalTokenProc() override;
    TTokenKinds IncludeTabToken() const override;
    virtual bool IsQuotationProc();
    virtual void QuotationProc();
    virtual bool IsCommenterProc();
    virtual bool IsHexPrefixProc();
    virtual bool IsControlCodeHexProc();
    virtual void ControlCodeHexProc();
    virtual bool IsControlCodeProc();
    virtual void ControlCodeProc();

private:
    const TEditorFountain& Options() const { return *static_cast<const TEditorFountain*>(FFountain); }
};

namespace TypeInfos {
inline constexpr TTypeInfo EditorColor = ClassTypeInfo("TEditorColor", &TEditorColor::StaticClass);
inline constexpr TTypeInfo EditorColors = ClassTypeInfo("TEditorColors", &TEditorColors::StaticClass);
}  // namespace TypeInfos
