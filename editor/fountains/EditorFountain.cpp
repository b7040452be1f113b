/*
 * Colours plain text by rules set as options: a comment marker, a quotation character, a
 * hexadecimal prefix, control codes, mail addresses and URLs. TEditorFountain owns a TEditorColors
 * object and a bracket collection and hooks their change events to its own. TEditorParser tries
 * the options in a fixed order in NormalTokenProc and falls back to the byte table. Its marker
 * tests move FP past the marker when they succeed, so the scanner that follows starts just after
 * it. TokenToFountainColor then maps the token kind to one of the fountain's colours.
 */
#include "editor/fountains/EditorFountain.h"

#include "framework/core/Properties.h"
#include "framework/core/StringRoutines.h"

using namespace FountainChars;

// The class info is built on the first call, and the parent's StaticClass runs as part of that, so
// the parent's info is ready whatever order the files are initialised in.
const TClassInfo& TEditorColor::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TEditorColor>("TEditorColor", &TFountainColor::StaticClass());
    return info;
}

const TClassInfo& TEditorBracketItem::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TEditorBracketItem>("TEditorBracketItem", &TFountainBracketItem::StaticClass());
    return info;
}

const TClassInfo& TEditorBracketCollection::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TEditorBracketCollection>("TEditorBracketCollection", &TFountainBracketCollection::StaticClass());
    return info;
}

TEditorBracketCollection::TEditorBracketCollection(TPersistent* owner)
    : TFountainBracketCollection(owner, &TEditorBracketItem::StaticClass()) {}

// Applies set to the colour of each bracket item within one BeginUpdate and EndUpdate pair. The
// pair is closed on the exception path too, or the collection would be left in its updating state.
// The body stands in this file, so only code here can instantiate it with a new lambda.
template <class Set>
void TEditorBracketCollection::ForEachColor(Set set) {
    BeginUpdate();
    try {
        for (int i = 0; i < Count(); ++i) set(*BracketItems(i)->ItemColor());
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TEditorBracketCollection::SameBkColor(TColor color) {
    ForEachColor([color](TFountainColor& c) { c.SetBkColor(color); });
}
void TEditorBracketCollection::SameColor(TColor color) {
    ForEachColor([color](TFountainColor& c) { c.SetColor(color); });
}
void TEditorBracketCollection::SameStyle(TFontStyles style) {
    ForEachColor([style](TFountainColor& c) { c.SetStyle(style); });
}

// Reserve is typed FountainColor, unlike the others, because the object behind it is the
// fountain's own colour and not one made by NewColor.
const TClassInfo& TEditorColors::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TEditorColors::Ank, &TEditorColors::SetAnk>("Ank", TypeInfos::EditorColor),
        Property<&TEditorColors::Comment, &TEditorColors::SetComment>("Comment", TypeInfos::EditorColor),
        Property<&TEditorColors::DBCS, &TEditorColors::SetDBCS>("DBCS", TypeInfos::EditorColor),
        Property<&TEditorColors::Hit, &TEditorColors::SetHit>("Hit", TypeInfos::EditorColor),
        Property<&TEditorColors::Int, &TEditorColors::SetInt>("Int", TypeInfos::EditorColor),
        Property<&TEditorColors::Mail, &TEditorColors::SetMail>("Mail", TypeInfos::EditorColor),
        Property<&TEditorColors::Reserve, &TEditorColors::SetReserve>("Reserve", TypeInfos::FountainColor),
        Property<&TEditorColors::Select, &TEditorColors::SetSelect>("Select", TypeInfos::EditorColor),
        Property<&TEditorColors::Str, &TEditorColors::SetStr>("Str", TypeInfos::EditorColor),
        Property<&TEditorColors::Symbol, &TEditorColors::SetSymbol>("Symbol", TypeInfos::EditorColor),
        Property<&TEditorColors::Url, &TEditorColors::SetUrl>("Url", TypeInfos::EditorColor),
    };
    static const TClassInfo info = ClassInfoOf<TEditorColors>("TEditorColors", &TNotifyPersistent::StaticClass(), props);
    return info;
}

// These defaults are set before CreateColors attaches OnChange to this object, so they do not
// reach the fountain as changes.
TEditorColors::TEditorColors(TEditorFountain* fountain) : FFountain(fountain) {
    FSelect->SetBkColor(clNavy);
    FSelect->SetColor(clWhite);
}

// A change of the colour goes to ChangedProc of this object, whose own OnChange is set by
// CreateColors to the fountain's event. The handler holds a plain pointer to this object, so a
// colour must not outlive it.
std::unique_ptr<TEditorColor> TEditorColors::NewColor() {
    auto color = std::make_unique<TEditorColor>();
    color->OnChange = TNotifyEvent::Of<&TNotifyPersistent::ChangedProc>(this);
    return color;
}

// Forwarded, so the reserved-word colour has a single copy in the fountain; FFountain must stay
// valid as long as this object is used.
TFountainColor* TEditorColors::Reserve() const { return FFountain->Reserve(); }
void TEditorColors::SetReserve(TFountainColor* value) { FFountain->SetReserve(value); }

void TEditorColors::Assign(const TPersistent* source) {
    // The cast gives null for a null source as well as for another class, and both are left to the
    // base.
    const auto* other = dynamic_cast<const TEditorColors*>(source);
    if (!other) {
        TNotifyPersistent::Assign(source);
        return;
    }
    BeginUpdate();
    try {
        SetAnk(other->Ank());
        SetComment(other->Comment());
        SetDBCS(other->DBCS());
        SetHit(other->Hit());
        SetInt(other->Int());
        SetMail(other->Mail());
        SetStr(other->Str());
        SetSymbol(other->Symbol());
        // Goes through to the fountain, so assigning these colours also changes the Reserve colour
        // of the fountain that owns them.
        SetReserve(other->Reserve());
        SetUrl(other->Url());
        SetSelect(other->Select());
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// Commenter, HexPrefix, Quotation and the three switches name the same field for reading and
// writing, so they have no setter of their own to run code on a change, as Colors does.
const TClassInfo& TEditorFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TEditorFountain::Colors, &TEditorFountain::SetColors>("Colors", TypeInfos::EditorColors),
        Property<&TEditorFountain::Commenter, &TEditorFountain::Commenter>("Commenter", TypeInfos::String),
        Property<&TEditorFountain::ControlCode, &TEditorFountain::ControlCode>("ControlCode", TypeInfos::Boolean, 0),
        Property<&TEditorFountain::HexPrefix, &TEditorFountain::HexPrefix>("HexPrefix", TypeInfos::String),
        Property<&TEditorFountain::Mail, &TEditorFountain::Mail>("Mail", TypeInfos::Boolean, 0),
        Property<&TEditorFountain::Quotation, &TEditorFountain::Quotation>("Quotation", TypeInfos::String),
        Property<&TEditorFountain::Url, &TEditorFountain::Url>("Url", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TEditorFountain>("TEditorFountain", &TFountain::StaticClass(), props);
    return info;
}

TEditorFountain::TEditorFountain(TComponent* owner) : TFountain(owner) {
    // The base constructor made the base collection; this fountain's brackets are its own kind.
    SetBracketCollection(CreateBrackets());
    // The colours are created last; code that runs earlier in construction must not use Colors().
    FColors = CreateColors();
}

TEditorFountain::~TEditorFountain() = default;

std::unique_ptr<TFountainBracketCollection> TEditorFountain::CreateBrackets() {
    auto brackets = std::make_unique<TEditorBracketCollection>(this);
    brackets->OnChange = ChangeEvent();
    return brackets;
}

std::unique_ptr<TEditorColors> TEditorFountain::CreateColors() {
    auto colors = std::make_unique<TEditorColors>(this);
    colors->OnChange = ChangeEvent();
    return colors;
}

TClass TEditorFountain::GetParserClass() { return &TEditorParser::StaticClass(); }

// Holds back the selection and hit colours, so what the base does with a colour property does not
// touch them. SameText compares the names without regard to case.
void TEditorFountain::FountainColorProc(TObject* instance, const TPropInfo& prop) {
    if (SameText(prop.Name, "Select") || SameText(prop.Name, "Hit")) return;
    TFountain::FountainColorProc(instance, prop);
}

// The operation tells which one attribute of the sample colour to apply, so the attributes its
// callers leave at their defaults are not meant to spread. EndUpdate runs on both paths to keep
// the notification list's updates balanced.
void TEditorFountain::SameOperation(const TFountainColor& color, TFountainColorOperation operation) {
    NotifyEventList()->BeginUpdate();
    try {
        SameFountainColor(FColors.get(), &color, {operation});
    } catch (...) {
        NotifyEventList()->EndUpdate();
        throw;
    }
    NotifyEventList()->EndUpdate();
}

void TEditorFountain::SameBkColor(TColor color) {
    TFountainColor value;
    value.SetBkColor(color);
    SameOperation(value, TFountainColorOperation::coBkColor);
}

void TEditorFountain::SameColor(TColor color) {
    TFountainColor value;
    value.SetColor(color);
    SameOperation(value, TFountainColorOperation::coColor);
}

void TEditorFountain::SameStyle(TFontStyles style) {
    TFountainColor value;
    value.SetStyle(style);
    SameOperation(value, TFountainColorOperation::coStyle);
}

const TClassInfo& TEditorParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TEditorParser>("TEditorParser", &TFountainParser::StaticClass());
    return info;
}

TEditorParser::TEditorParser(TFountain* fountain) : TFountainParser(fountain) { InitMethodTable(); }

// Only token kinds are entered here: where these tokens start depends on the options, so
// NormalTokenProc finds that by testing. The entries serve pieces that continue after a wrap.
void TEditorParser::InitMethodTable() {
    TFountainParser::InitMethodTable();
    SetTokenProc(tokQuotation, &TEditorParser::QuotationProc);
    SetTokenProc(tokControlCode, &TEditorParser::ControlCodeProc);
    SetTokenProc(tokControlCodeHex, &TEditorParser::ControlCodeHexProc);
}

TTokenKinds TEditorParser::IncludeTabToken() const {
    return TokenKinds({tokComment, tokSingleQuote, tokDoubleQuote, tokQuotation});
}

// The first match wins, so the order sets the precedence: with "#" as Commenter, "#13" is a
// comment even when ControlCode is on. The tests that fail must leave FP where it was, since the
// next one starts from the same place.
void TEditorParser::NormalTokenProc() {
    const TEditorFountain& options = Options();
    if (FBrackets == -1 && IsBracketProc()) BracketProc();
    else if (options.Mail && IsMailProc()) MailProc();
    else if (options.Url && IsUrlProc()) UrlProc();
    else if (IsCommenterProc()) CommenterProc();
    else if (IsQuotationProc()) QuotationProc();
    else if (IsControlCodeHexProc()) ControlCodeHexProc();
    else if (IsControlCodeProc()) ControlCodeProc();
    else if (IsHexPrefixProc()) HexProc();
    else CallByteProc();
}

bool TEditorParser::IsCommenterProc() {
    const std::string& commenter = Options().Commenter;
    // An empty Commenter switches comments off; it must not count as a match, as it would advance
    // FP by nothing.
    if (commenter.empty() || !Matches(FP, commenter)) return false;
    FP += commenter.size();
    return true;
}

bool TEditorParser::IsQuotationProc() {
    const std::string& quotation = Options().Quotation;
    // Just the first character of Quotation is used, for opening and closing alike.
    if (quotation.empty() || *FP != quotation[0]) return false;
    ++FP;
    return true;
}

// Starts after the opening quote, which IsQuotationProc has passed, or at the start of a wrapped
// piece. With "'" as Quotation, 'it''s' is one token of seven characters: the doubled quote is
// stepped over as a pair and the last one ends it. Without a closing quote the token runs to the
// row's end.
void TEditorParser::QuotationProc() {
    const std::string& quotation = Options().Quotation;
    // Can be reached through the token table when a piece is resumed after the option was emptied;
    // quotation[0] would then be no real quote.
    if (quotation.empty()) {
        FToken = tokEol;
        return;
    }
    FToken = tokQuotation;
    const char quote = quotation[0];
    while (!AtRowEnd()) {
        if (*FP == quote) {
            ++FP;
            if (*FP != quote) return;
            ++FP;
        } else {
            StepChar();
        }
    }
}

bool TEditorParser::IsControlCodeHexProc() {
    if (!Options().ControlCode || Cur() != '#' || At(1) != '$') return false;
    FP += 2;
    return true;
}

bool TEditorParser::IsControlCodeProc() {
    if (!Options().ControlCode || Cur() != '#') return false;
    ++FP;
    return true;
}

// Compares without regard to case, so a prefix of "0x" also accepts "0X1F". FP moves only after
// the whole prefix has matched.
bool TEditorParser::IsHexPrefixProc() {
    const std::string& prefix = Options().HexPrefix;
    if (prefix.empty()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(FP[i]);
        // The NUL test ends the comparison at the row's end: for a row that ends in "0", the
        // second step finds the NUL and fails before reading further.
        if (c == 0 || ToUpper(c) != ToUpper(static_cast<unsigned char>(prefix[i]))) return false;
    }
    FP += prefix.size();
    return true;
}

// Takes the digits after "#", so "#13" ends after the "3". With no digit there, the token is the
// "#" alone.
void TEditorParser::ControlCodeProc() {
    FToken = tokControlCode;
    SkipWhile(IsDigit);
}

void TEditorParser::ControlCodeHexProc() {
    FToken = tokControlCodeHex;
    SkipWhile(IsHexDigit);
}

// Reserved words are decided by text before the kind is looked at. Quoted text of the fixed quote
// kinds gets a null colour, which callers have to accept, while text in the chosen Quotation and
// control codes use Str.
TFountainColor* TEditorParser::TokenToFountainColor() {
    const TEditorColors* colors = Options().Colors();
    if (IsReserveWord()) return colors->Reserve();
    switch (FToken) {
    case tokBracket: return BracketColor();
    case tokUrl: return colors->Url();
    case tokMail: return colors->Mail();
    case tokQuotation:
    case tokControlCode:
    case tokControlCodeHex: return colors->Str();
    case tokSingleQuote:
    case tokDoubleQuote: return nullptr;
    default:
        // Str is left out of the initialiser, so ClassColor receives an empty value for it.
        return ClassColor(FToken, {.Symbol = colors->Symbol(), .Int = colors->Int(), .Comment = colors->Comment(),
                                   .Reserve = colors->Reserve(), .Ank = colors->Ank(), .DBCS = colors->DBCS()});
    }
}
