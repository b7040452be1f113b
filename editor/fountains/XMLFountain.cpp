/*
 * Colours XML by cutting rows into tokens whose kind depends on whether they stand inside a tag.
 * "<" and ">" switch FElements between 1 and 0, and most procedures ask InTag() before choosing
 * between a markup token and the base class's plain one. Inside a tag, FPrevTokens tells an
 * element name from an attribute name, so NextToken must record each token's final kind before the
 * next is cut. TokenToFountainColor then turns the kind into a colour.
 */
#include "editor/fountains/XMLFountain.h"

#include "framework/core/Properties.h"

using namespace FountainChars;

const TClassInfo& TXMLFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TXMLFountain::TagColor, &TXMLFountain::SetTagColor>("TagColor", TypeInfos::FountainColor),
        Property<&TXMLFountain::TagElement, &TXMLFountain::SetTagElement>("TagElement", TypeInfos::FountainColor),
        Property<&TXMLFountain::TagAttribute, &TXMLFountain::SetTagAttribute>("TagAttribute", TypeInfos::FountainColor),
        Property<&TXMLFountain::TagAttributeValue, &TXMLFountain::SetTagAttributeValue>("TagAttributeValue",
                                                                                        TypeInfos::FountainColor),
        Property<&TXMLFountain::Ampersand, &TXMLFountain::SetAmpersand>("Ampersand", TypeInfos::FountainColor),
        Property<&TXMLFountain::Symbol, &TXMLFountain::SetSymbol>("Symbol", TypeInfos::FountainColor),
        Property<&TXMLFountain::Ank, &TXMLFountain::SetAnk>("Ank", TypeInfos::FountainColor),
        Property<&TXMLFountain::Int, &TXMLFountain::SetInt>("Int", TypeInfos::FountainColor),
        Property<&TXMLFountain::DBCS, &TXMLFountain::SetDBCS>("DBCS", TypeInfos::FountainColor),
    };
    static const TClassInfo info = ClassInfoOf<TXMLFountain>("TXMLFountain", &TFountain::StaticClass(), props);
    return info;
}

TXMLFountain::TXMLFountain(TComponent* owner) : TFountain(owner) { InitDefaults(); }

void TXMLFountain::CreateFountainColors() {
    for (auto* color : {&FTagColor, &FTagElement, &FTagAttribute, &FTagAttributeValue, &FAmpersand, &FSymbol, &FAnk,
                        &FInt, &FDBCS})
        *color = CreateFountainColor();
}

TClass TXMLFountain::GetParserClass() { return &TXMLFountainParser::StaticClass(); }

// All three openers begin with "<", which the byte table gives to TagStartProc, so they take
// effect only where brackets are tried before that table.
void TXMLFountain::InitBracketItems() {
    AddBracket("<?", "?>");
    AddBracket("<!--", "-->");
    AddBracket("<![CDATA[", "]]>");
}

void TXMLFountain::InitFileExtList() { FileExtList()->Add(".xml"); }

void TXMLFountain::InitReserveWordList() { AddReserveWords({"xml"}); }

const TClassInfo& TXMLFountainParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TXMLFountainParser>("TXMLFountainParser", &TFountainParser::StaticClass());
    return info;
}

TXMLFountainParser::TXMLFountainParser(TFountain* fountain) : TFountainParser(fountain) { InitMethodTable(); }

// The three token entries resume a name or an entity that was split by a row wrap, when its first
// byte no longer shows what it is.
void TXMLFountainParser::InitMethodTable() {
    TFountainParser::InitMethodTable();
    SetByteProc('<', &TXMLFountainParser::TagStartProc);
    SetByteProc('>', &TXMLFountainParser::TagEndProc);
    SetByteProc('/', &TXMLFountainParser::SlashProc);
    SetByteProc(':', &TXMLFountainParser::ColonProc);
    SetByteProc('"', &TXMLFountainParser::DoubleQuotationProc);
    SetByteProc('\'', &TXMLFountainParser::SingleQuotationProc);
    SetByteProc('&', &TXMLFountainParser::AmpersandProc);
    SetTokenProc(tokXMLElement, &TXMLFountainParser::TagElementProc);
    SetTokenProc(tokXMLAttribute, &TXMLFountainParser::TagAttributeProc);
    SetTokenProc(tokXMLEntity, &TXMLFountainParser::AmpersandProc);
}

TTokenKind TXMLFountainParser::NextToken() {
    TFountainParser::NextToken();
    UpdateTagToken();
    // The end of a row is not recorded, so it does not hide the last real token from a tag that
    // goes on in the next row.
    if (FToken != tokEol) FPrevTokens = FToken;
    return FToken;
}

// Corrects the kind after the cut: an element name that follows a quoted value or another name in
// the same tag is an attribute.
void TXMLFountainParser::UpdateTagToken() {
    if (!InTag() || FToken != tokXMLElement) return;
    if (FPrevTokens == tokSingleQuote || FPrevTokens == tokDoubleQuote || FPrevTokens == tokXMLElement ||
        FPrevTokens == tokXMLAttribute)
        FToken = tokXMLAttribute;
}

void TXMLFountainParser::TagStartProc() {
    FToken = tokXMLTagStart;
    ++FP;
    FElements = 1;
}

// There is no InTag() test, so a stray ">" in text also becomes a tag end and leaves FElements at
// 0.
void TXMLFountainParser::TagEndProc() {
    FToken = tokXMLTagEnd;
    ++FP;
    FElements = 0;
}

// Within a tag the slash gets its own kind because TagName looks for it: in "</a>" the "a" follows
// tokXMLSlash and so is an element name.
void TXMLFountainParser::SlashProc() {
    if (!InTag()) {
        SymbolProc();
        return;
    }
    FToken = tokXMLSlash;
    ++FP;
}

// Quotes delimit values only inside a tag. In text an apostrophe, as in "don't", is a symbol and
// opens no literal.
void TXMLFountainParser::SingleQuotationProc() {
    if (InTag()) TFountainParser::SingleQuotationProc();
    else SymbolProc();
}

void TXMLFountainParser::DoubleQuotationProc() {
    if (InTag()) TFountainParser::DoubleQuotationProc();
    else SymbolProc();
}

// The first name after "<" or "/" is the element, and others are attributes. In <a b="1" c> the
// "a" follows the tag start, "b" follows an element and "c" follows a quoted value, so "b" and "c"
// are attributes.
void TXMLFountainParser::TagName() {
    if (FPrevTokens == tokXMLTagStart || FPrevTokens == tokXMLSlash) TagElementProc();
    else TagAttributeProc();
}

void TXMLFountainParser::AnkProc() {
    if (!InTag()) {
        TFountainParser::AnkProc();
        return;
    }
    // This kind is a fallback that must be set before TagName: it stays when TagElementProc finds
    // that no name can start here. ColonProc, DBKanjiProc and DBProc do the same with their own
    // kinds.
    FToken = tokAnk;
    TagName();
}

void TXMLFountainParser::ColonProc() {
    if (!InTag()) {
        SymbolProc();
        return;
    }
    FToken = tokSymbol;
    TagName();
}

void TXMLFountainParser::DBKanjiProc() {
    if (!InTag()) {
        TFountainParser::DBKanjiProc();
        return;
    }
    FToken = tokDBKanji;
    TagName();
}

namespace {

// These tests read Shift_JIS byte pairs. The lead byte is compared first, so the second byte is
// not read when the first is the zero that ends the row.
bool IsHiragana(const unsigned char* p) { return p[0] == 0x82 && p[1] >= 0x9F && p[1] <= 0xF1; }
bool IsKatakana(const unsigned char* p) { return p[0] == 0x83 && p[1] >= 0x40 && p[1] <= 0x96; }
bool IsLongVowel(const unsigned char* p) { return p[0] == 0x81 && p[1] == 0x5B; }  // "ー"
bool IsKanji(const unsigned char* p) {
    return ((p[0] >= 0x88 && p[0] <= 0x9F) || (p[0] >= 0xE0 && p[0] <= 0xFC)) && p[1] >= 0x40;
}
bool IsNameStartChar(const unsigned char* p) {
    const unsigned char c = p[0];
    return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsHiragana(p) ||
           IsKatakana(p) || IsKanji(p);
}
// The bytes of a name character at p, 0 when there is none.
int NameCharLength(const unsigned char* p) {
    const unsigned char c = p[0];
    if (IsAnk(c) || c == '-' || c == '.' || c == ':') return 1;
    if (IsHiragana(p) || IsKatakana(p) || IsKanji(p) || IsLongVowel(p)) return 2;
    return 0;
}

}  // namespace

// Kana and the long vowel mark can belong to a name inside a tag. A long vowel mark with no name
// before it cannot start one, so it stays a single tokDBSymbol.
void TXMLFountainParser::DBProc() {
    const auto* p = reinterpret_cast<const unsigned char*>(FP);
    if (!InTag() || !(IsHiragana(p) || IsKatakana(p) || IsLongVowel(p))) {
        TFountainParser::DBProc();
        return;
    }
    FToken = tokDBSymbol;
    TagName();
}

void TXMLFountainParser::TagElementProc() {
    const auto* p = reinterpret_cast<const unsigned char*>(FP);
    // The rest of a wrapped name may begin with a digit or "-", so the start test applies only to
    // a fresh token.
    if (!FWrapped && !IsNameStartChar(p)) {
        StepChar();  // no name: the character keeps the caller's kind
        return;
    }
    // The colon counts as a name character, so "xsl:if" is one token of six bytes. The loop steps
    // one or two bytes at a time and ends at the first byte that fits no name.
    FToken = tokXMLElement;
    while (const int n = NameCharLength(reinterpret_cast<const unsigned char*>(FP))) FP += n;
}

void TXMLFountainParser::TagAttributeProc() {
    TagElementProc();
    // The kind changes only if a name was read; otherwise the caller's fallback kind must survive.
    if (FToken == tokXMLElement) FToken = tokXMLAttribute;
}

// Accepts the five predefined entities, and only with their semicolon: "&lt;" is one token of four
// bytes. For "&foo;" or an "&amp" without ";" the position goes back to just after the "&" and the
// token becomes tokAnk.
void TXMLFountainParser::AmpersandProc() {
    if (InTag()) {
        SymbolProc();
        return;
    }
    FToken = tokXMLEntity;
    // On a wrapped row the "&" was already taken on the row before, so stepping here would lose a
    // character of the name.
    if (!FWrapped) ++FP;  // the "&"
    const char* afterAmpersand = FP;
    for (const char* entity : {"amp", "lt", "gt", "quot", "apos"}) {
        if (IsKeyWord(entity)) {
            if (Cur() == ';') {
                ++FP;
                return;
            }
            break;
        }
    }
    FP = afterAmpersand;
    FToken = tokAnk;
    SkipAnk();
}

TFountainColor* TXMLFountainParser::TokenToFountainColor() {
    auto* f = static_cast<TXMLFountain*>(FFountain);
    // Tested before the kind, so a word it accepts gets the reserved colour even where the switch
    // would pick another.
    if (IsReserveWord()) return f->Reserve();
    switch (FToken) {
    case tokSymbol: return f->Symbol();
    case tokInteger:
    case tokFloat: return f->Int();
    case tokBracket: return BracketColor();
    case tokReserve: return f->Reserve();
    case tokAnk:
    case tokKanaSymbol:
    case tokKana: return f->Ank();
    case tokDBSymbol:
    case tokDBDigit:
    case tokDBAlpha:
    case tokDBHiragana:
    case tokDBKatakana:
    case tokDBKanji: return f->DBCS();
    // Quote tokens can take the attribute value colour without asking InTag(), because the
    // quotation procedures make quotes in text plain symbols.
    case tokSingleQuote:
    case tokDoubleQuote: return f->TagAttributeValue();
    case tokXMLTagStart:
    case tokXMLTagEnd:
    case tokXMLSlash: return f->TagColor();
    case tokXMLElement: return f->TagElement();
    case tokXMLAttribute: return f->TagAttribute();
    case tokXMLEntity: return f->Ampersand();
    default: return nullptr;
    }
}
