#pragma once
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

constexpr TTokenKind tokHTMLTagStart = 50;       // "<"
constexpr TTokenKind tokHTMLTagEnd = 51;         // ">"
constexpr TTokenKind tokHTMLElement = 52;        // an element name (also "/" and a closing tag's name)
constexpr TTokenKind tokHTMLAttribute = 53;      // an attribute name
constexpr TTokenKind tokHTMLDelimiter = 54;      // "=" after an attribute name
constexpr TTokenKind tokHTMLValue = 55;          // an unquoted attribute value
constexpr TTokenKind tokHTMLReference = 56;      // a character reference ("&" ...)

// HTML: tags coloured by their parts, unquoted attribute values, character references, URLs and
// mail addresses anywhere, and "<!--" ... "-->" comments.
class THTMLFountain : public TFountain {
    TESS_CLASS(THTMLFountain)
public:
    explicit THTMLFountain(TComponent* owner);

protected:
    void CreateFountainColors() override;
    TClass GetParserClass() override;
    void InitBracketItems() override;
    void InitFileExtList() override;

    TESS_FOUNTAIN_COLOR(Ampersand)
    TESS_FOUNTAIN_COLOR(Mail)
    TESS_FOUNTAIN_COLOR(Str)
    TESS_FOUNTAIN_COLOR(TagAttribute)
    TESS_FOUNTAIN_COLOR(TagAttributeValue)
    TESS_FOUNTAIN_COLOR(TagColor)
    TESS_FOUNTAIN_COLOR(TagElement)
    TESS_FOUNTAIN_COLOR(Url)
};

// Elements is 1 between "<" and ">"; PrevTokens holds the kind of the last token, so a tag that
// runs over several rows is still coloured by its parts.
class THTMLFountainParser : public TFountainParser {
    TESS_CLASS(THTMLFountainParser)
public:
    explicit THTMLFountainParser(TFountain* fountain);
    TTokenKind NextToken() override;
    TFountainColor* TokenToFountainColor() override;

protected:
    void InitMethodTable() override;
    void AnkProc() override;
    void SingleQuotationProc() override;
    void DoubleQuotationProc() override;
    void NormalTokenProc() override;
    virtual void AmpersandProc();
    virtual void SlashProc();
    virtual void TagAttributeProc();
    virtual void TagAttributeDelimiterProc();
    virtual void TagAttributeValueProc();
    virtual void TagElementProc();
    virtual void TagEndProc();
    virtual void TagStartProc();
    virtual void UpdateTagToken();

private:
    bool InTag() const { return FElements == 1; }
    // A quoted value inside a tag; no doubling escape, open at the row end.
    void QuotedValue(TTokenKind kind, char quote);
};
