#pragma once
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

constexpr TTokenKind tokXMLTagStart = 50;      // "<"
constexpr TTokenKind tokXMLTagEnd = 51;        // ">"
constexpr TTokenKind tokXMLSlash = 52;         // "/" inside a tag
constexpr TTokenKind tokXMLElement = 53;       // an element name
constexpr TTokenKind tokXMLAttribute = 54;     // an attribute name
constexpr TTokenKind tokXMLEntity = 55;        // a predefined entity reference

// XML: tags coloured by their parts (marks, element names, attribute names and values),
// predefined entities, and the "<?", "<!--" and "<![CDATA[" spans.
class TXMLFountain : public TFountain {
    TESS_CLASS(TXMLFountain)
public:
    explicit TXMLFountain(TComponent* owner);

protected:
    void CreateFountainColors() override;
    TClass GetParserClass() override;
    void InitBracketItems() override;
    void InitReserveWordList() override;
    void InitFileExtList() override;

    TESS_FOUNTAIN_COLOR(TagColor)
    TESS_FOUNTAIN_COLOR(TagElement)
    TESS_FOUNTAIN_COLOR(TagAttribute)
    TESS_FOUNTAIN_COLOR(TagAttributeValue)
    TESS_FOUNTAIN_COLOR(Ampersand)
    TESS_FOUNTAIN_COLOR(Symbol)
    TESS_FOUNTAIN_COLOR(Ank)
    TESS_FOUNTAIN_COLOR(Int)
    TESS_FOUNTAIN_COLOR(DBCS)
};

// Elements is 1 between "<" and ">"; PrevTokens holds the kind of the last token, so a tag that
// runs over several rows is still coloured by its parts.
class TXMLFountainParser : public TFountainParser {
    TESS_CLASS(TXMLFountainParser)
public:
    explicit TXMLFountainParser(TFountain* fountain);
    TTokenKind NextToken() override;
    TFountainColor* TokenToFountainColor() override;

protected:
    void InitMethodTable() override;
    void AnkProc() override;
    void DBProc() override;
    void DBKanjiProc() override;
    void SingleQuotationProc() override;
    void DoubleQuotationProc() override;
    virtual void TagStartProc();
    virtual void TagEndProc();
    virtual void SlashProc();
    virtual void ColonProc();
    virtual void TagElementProc();
    virtual void TagAttributeProc();
    virtual void AmpersandProc();
    virtual void UpdateTagToken();

private:
    bool InTag() const { return FElements == 1; }
    // A name inside a tag: the element name right after "<" or "/", otherwise an attribute name.
    void TagName();
};
