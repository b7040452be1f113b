/*
 * Colours HTML rows by cutting them into tokens whose kind depends on the token before. The
 * fountain supplies the colours, the comment bracket pair and the parser class; the parser adds
 * its procedures to the base tables. Within a tag, from "<" to ">", FElements is 1 and FPrevTokens
 * drives a small state machine: tag start, element, attribute, delimiter, value. Byte procedures
 * choose a provisional kind, which UpdateTagToken may then rename before the token is coloured.
 */
#include "editor/fountains/HTMLFountain.h"

#include "framework/core/Properties.h"

using namespace FountainChars;

const TClassInfo& THTMLFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&THTMLFountain::Ampersand, &THTMLFountain::SetAmpersand>("Ampersand", TypeInfos::FountainColor),
        Property<&THTMLFountain::Mail, &THTMLFountain::SetMail>("Mail", TypeInfos::FountainColor),
        Property<&THTMLFountain::Str, &THTMLFountain::SetStr>("Str", TypeInfos::FountainColor),
        Property<&THTMLFountain::TagAttribute, &THTMLFountain::SetTagAttribute>("TagAttribute", TypeInfos::FountainColor),
        Property<&THTMLFountain::TagAttributeValue, &THTMLFountain::SetTagAttributeValue>("TagAttributeValue",
                                                                                          TypeInfos::FountainColor),
        Property<&THTMLFountain::TagColor, &THTMLFountain::SetTagColor>("TagColor", TypeInfos::FountainColor),
        Property<&THTMLFountain::TagElement, &THTMLFountain::SetTagElement>("TagElement", TypeInfos::FountainColor),
        Property<&THTMLFountain::Url, &THTMLFountain::SetUrl>("Url", TypeInfos::FountainColor),
    };
    static const TClassInfo info = ClassInfoOf<THTMLFountain>("THTMLFountain", &TFountain::StaticClass(), props);
    return info;
}

THTMLFountain::THTMLFountain(TComponent* owner) : TFountain(owner) { InitDefaults(); }

// The list holds the addresses of the fields, so the loop assigns the members themselves and each
// gets a colour object of its own.
void THTMLFountain::CreateFountainColors() {
    for (auto* color : {&FAmpersand, &FMail, &FStr, &FTagAttribute, &FTagAttributeValue, &FTagColor, &FTagElement, &FUrl})
        *color = CreateFountainColor();
}

TClass THTMLFountain::GetParserClass() { return &THTMLFountainParser::StaticClass(); }

// An HTML comment is thus a tokBracket span, coloured through BracketColor and not as tokComment.
void THTMLFountain::InitBracketItems() { AddBracket("<!--", "-->"); }

void THTMLFountain::InitFileExtList() {
    for (const char* ext : {".htm", ".html"}) FileExtList()->Add(ext);
}

const TClassInfo& THTMLFountainParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<THTMLFountainParser>("THTMLFountainParser", &TFountainParser::StaticClass());
    return info;
}

// Virtual calls made while the base constructor runs reach only the base version, so the HTML
// entries must be set from here.
THTMLFountainParser::THTMLFountainParser(TFountain* fountain) : TFountainParser(fountain) { InitMethodTable(); }

void THTMLFountainParser::InitMethodTable() {
    TFountainParser::InitMethodTable();
    SetByteProc('"', &THTMLFountainParser::DoubleQuotationProc);
    SetByteProc('&', &THTMLFountainParser::AmpersandProc);
    SetByteProc('\'', &THTMLFountainParser::SingleQuotationProc);
    SetByteProc('/', &THTMLFountainParser::SlashProc);
    SetByteProc('<', &THTMLFountainParser::TagStartProc);
    SetByteProc('=', &THTMLFountainParser::TagAttributeDelimiterProc);
    SetByteProc('>', &THTMLFountainParser::TagEndProc);
    // UpdateTagToken's renamed kinds need entries too: a name first cut as tokAnk continues on the
    // next row as tokHTMLElement or tokHTMLAttribute.
    SetTokenProc(tokHTMLElement, &THTMLFountainParser::TagElementProc);
    SetTokenProc(tokHTMLAttribute, &THTMLFountainParser::TagAttributeProc);
    SetTokenProc(tokHTMLValue, &THTMLFountainParser::TagAttributeValueProc);
    SetTokenProc(tokHTMLReference, &THTMLFountainParser::AmpersandProc);
}

// UpdateTagToken must run while FPrevTokens still names the preceding token. The end of a row is
// not recorded, so it does not replace the last real kind.
TTokenKind THTMLFountainParser::NextToken() {
    TFountainParser::NextToken();
    UpdateTagToken();
    if (FToken != tokEol) FPrevTokens = FToken;
    return FToken;
}

// The order matters: "<!--" has to be tried before the byte table sends "<" to TagStartProc, and
// an unquoted URL after "=" becomes tokUrl, not tokHTMLValue.
void THTMLFountainParser::NormalTokenProc() {
    if (FBrackets == -1 && IsBracketProc()) BracketProc();
    else if (IsUrlProc()) UrlProc();
    else if (IsMailProc()) MailProc();
    else if (InTag() && FPrevTokens == tokHTMLDelimiter) TagAttributeValueProc();
    else CallByteProc();
}

// For <a href="x"> the "a" turns from tokAnk into tokHTMLElement and "href" into tokHTMLAttribute,
// while "=" stays a delimiter and the quoted text keeps its kind. An attribute without a value may
// be followed directly by another, as in <input disabled checked>.
void THTMLFountainParser::UpdateTagToken() {
    if (!InTag() || FToken == tokEol) return;
    switch (FPrevTokens) {
    case tokHTMLTagStart:
        if (FToken == tokAnk) FToken = tokHTMLElement;
        break;
    case tokHTMLElement:
    case tokSingleQuote:
    case tokDoubleQuote:
    case tokHTMLValue: FToken = tokHTMLAttribute; break;
    case tokHTMLAttribute:
        if (FToken != tokHTMLDelimiter) FToken = tokHTMLAttribute;
        break;
    default: break;
    }
}

void THTMLFountainParser::TagStartProc() {
    FToken = tokHTMLTagStart;
    ++FP;
    FElements = 1;
}

// Clearing FElements before UpdateTagToken runs lets the ">" after an element, attribute or value
// keep its kind instead of becoming an attribute.
void THTMLFountainParser::TagEndProc() {
    FToken = tokHTMLTagEnd;
    ++FP;
    FElements = 0;
}

void THTMLFountainParser::AnkProc() {
    FToken = tokAnk;
    SkipAnk();
}

void THTMLFountainParser::TagElementProc() {
    FToken = tokHTMLElement;
    SkipAnk();
}

void THTMLFountainParser::TagAttributeProc() {
    FToken = tokHTMLAttribute;
    SkipAnk();
}

// Right after "<" the slash and the name form one element token, "/p" in "</p>"; anywhere else the
// slash is a plain symbol.
void THTMLFountainParser::SlashProc() {
    if (!InTag() || FPrevTokens != tokHTMLTagStart) {
        SymbolProc();
        return;
    }
    FToken = tokHTMLElement;
    ++FP;
    SkipWhile([](unsigned char c) { return IsAnk(c) && c != '_'; });
}

void THTMLFountainParser::TagAttributeDelimiterProc() {
    if (!InTag() || FPrevTokens != tokHTMLAttribute) {
        SymbolProc();
        return;
    }
    FToken = tokHTMLDelimiter;
    ++FP;
}

// On a continued row a leading quote belongs to the value already begun, so it opens no quoted
// text. For "=>" the value is empty and the ">" is left for the next token.
void THTMLFountainParser::TagAttributeValueProc() {
    if (!FWrapped && Cur() == '"') {
        DoubleQuotationProc();
        return;
    }
    if (!FWrapped && Cur() == '\'') {
        SingleQuotationProc();
        return;
    }
    FToken = tokHTMLValue;
    SkipWhile([](unsigned char c) { return c != '\t' && c != '\n' && c != '\r' && c != ' ' && c != '>'; });
}

void THTMLFountainParser::QuotedValue(TTokenKind kind, char quote) {
    if (!InTag()) {
        SymbolProc();
        return;
    }
    FToken = kind;
    if (!FWrapped) ++FP;  // the opening quote
    // A ">" inside the quotes does not end the tag. Without a closing quote the token runs to the
    // end of the row, and StepChar keeps double-byte characters whole.
    while (!AtRowEnd()) {
        if (*FP == quote) {
            ++FP;
            return;
        }
        StepChar();
    }
}

void THTMLFountainParser::SingleQuotationProc() { QuotedValue(tokSingleQuote, '\''); }

void THTMLFountainParser::DoubleQuotationProc() { QuotedValue(tokDoubleQuote, '"'); }

// Takes "&amp;" or "&#169;" whole. A lone "&" is still a reference token, and a ";" directly after
// it is left alone.
void THTMLFountainParser::AmpersandProc() {
    FToken = tokHTMLReference;
    if (!FWrapped) ++FP;  // the "&"
    const char* start = FP;
    SkipWhile([](unsigned char c) { return c == '#' || (IsAnk(c) && c != '_'); });
    if (FP != start && Cur() == ';') ++FP;
}

// The reserved-word test comes first, so a word it accepts gets the Reserve colour whatever its
// kind. The unchecked cast relies on this parser being paired with a THTMLFountain, as
// GetParserClass does.
TFountainColor* THTMLFountainParser::TokenToFountainColor() {
    auto* f = static_cast<THTMLFountain*>(FFountain);
    if (IsReserveWord()) return f->Reserve();
    switch (FToken) {
    case tokBracket: return BracketColor();
    case tokReserve: return f->Reserve();
    case tokUrl: return f->Url();
    case tokMail: return f->Mail();
    case tokSingleQuote:
    case tokDoubleQuote: return f->Str();
    case tokHTMLTagStart:
    case tokHTMLTagEnd:
    case tokHTMLDelimiter: return f->TagColor();
    case tokHTMLElement: return f->TagElement();
    case tokHTMLAttribute: return f->TagAttribute();
    case tokHTMLValue: return f->TagAttributeValue();
    case tokHTMLReference: return f->Ampersand();
    default: return nullptr;
    }
}
