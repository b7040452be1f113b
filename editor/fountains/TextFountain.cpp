/*
 * Colours plain and mail-style text by cutting rows into tokens and mapping the token kinds to the
 * fountain's colours. Quote and comment marks go to procedures picked by a token's first byte, or
 * by the kind carried over from the row above. NextToken has a short path for rows that carry
 * nothing over, and otherwise hands the work to the base class. Both paths must yield the same
 * tokens, so a change in the order of tests in one needs its match in the other.
 */
#include "editor/fountains/TextFountain.h"

#include "editor/fountains/DoubleByteRuns.h"
#include "editor/TextRecognizers.h"

#include "framework/core/Properties.h"

using namespace FountainChars;

const TClassInfo& TTextFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TTextFountain::Ank, &TTextFountain::SetAnk>("Ank", TypeInfos::FountainColor),
        Property<&TTextFountain::DBCS, &TTextFountain::SetDBCS>("DBCS", TypeInfos::FountainColor),
        Property<&TTextFountain::Url, &TTextFountain::SetUrl>("Url", TypeInfos::FountainColor),
        Property<&TTextFountain::Quotation1, &TTextFountain::SetQuotation1>("Quotation1", TypeInfos::FountainColor),
        Property<&TTextFountain::Quotation2, &TTextFountain::SetQuotation2>("Quotation2", TypeInfos::FountainColor),
        Property<&TTextFountain::Quotation3, &TTextFountain::SetQuotation3>("Quotation3", TypeInfos::FountainColor),
        Property<&TTextFountain::Quotation4, &TTextFountain::SetQuotation4>("Quotation4", TypeInfos::FountainColor),
        Property<&TTextFountain::Comment, &TTextFountain::SetComment>("Comment", TypeInfos::FountainColor),
        Property<&TTextFountain::Int, &TTextFountain::SetInt>("Int", TypeInfos::FountainColor),
        Property<&TTextFountain::Symbol, &TTextFountain::SetSymbol>("Symbol", TypeInfos::FountainColor),
    };
    static const TClassInfo info = ClassInfoOf<TTextFountain>("TTextFountain", &TFountain::StaticClass(), props);
    return info;
}

TTextFountain::TTextFountain(TComponent* owner) : TFountain(owner) { InitDefaults(); }

void TTextFountain::CreateFountainColors() {
    for (auto* color : {&FAnk, &FDBCS, &FUrl, &FQuotation1, &FQuotation2, &FQuotation3, &FQuotation4, &FComment,
                        &FInt, &FSymbol})
        *color = CreateFountainColor();
}

TClass TTextFountain::GetParserClass() { return &TTextFountainParser::StaticClass(); }

void TTextFountain::InitFileExtList() {
    for (const char* ext : {".txt", ".csv", ".dat"}) FileExtList()->Add(ext);
}

const TClassInfo& TTextFountainParser::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TTextFountainParser>("TTextFountainParser", &TFountainParser::StaticClass());
    return info;
}

// The table is filled from this constructor because a virtual call made while the base class is
// being constructed would not reach this override.
TTextFountainParser::TTextFountainParser(TFountain* fountain) : TFountainParser(fountain) { InitMethodTable(); }

// The base table comes first so that the entries below replace its own. The token entries serve a
// quotation continued from the row above, where the first byte can be ordinary text and says
// nothing about the quote.
void TTextFountainParser::InitMethodTable() {
    TFountainParser::InitMethodTable();
    SetByteProc('>', &TTextFountainParser::QuotationProc);
    SetByteProc('|', &TTextFountainParser::CommenterProc);
    SetByteProc('#', &TTextFountainParser::CommenterProc);
    SetByteProc(0x81, &TTextFountainParser::DBSymbolProc);
    for (int k = tokQuotation1; k <= tokQuotation4; ++k) SetTokenProc(k, &TTextFountainParser::QuotationProc);
}

// 51 to 54 are tokQuotation1 to tokQuotation4. EolToken and KindColor spell out the same numbers,
// so a further depth has to be added in all three as well as in the constants.
TTokenKinds TTextFountainParser::IncludeTabToken() const { return TokenKinds({tokComment, 51, 52, 53, 54}); }

TTokenKinds TTextFountainParser::EolToken() const { return TokenKinds({tokComment, 51, 52, 53, 54}); }

namespace {
// The end of the ANK run at p (as AnkProc takes it).
const char* AnkRunEnd(const char* p) {
    while (IsAnk(static_cast<unsigned char>(*p))) ++p;
    return p;
}
}  // namespace

TTokenKind TTextFountainParser::NextToken() {
    // Any one of these needs the generic look-ups: a kind carried over, an open bracket (-1 means
    // none), or brackets that might open at this token.
    if (FTokens != 0 || FBrackets != -1 || FFountain->Brackets()->Count() != 0) return TFountainParser::NextToken();
    SkipBlankBytes();
    FP = FTokenStart = FNextPos;
    // CommenterProc and QuotationProc read this flag, so a value left from an earlier token must
    // not reach them.
    FWrapped = false;
    const auto* p = reinterpret_cast<const unsigned char*>(FP);
    const unsigned char c = *p;
    if (c >= 0x80) {
        // No URL or mail address starts here; the byte alone picks the procedure, and the runs
        // of prose are taken here as DBKanjiProc, DBProc and DBSymbolProc take them.
        const unsigned char* end;
        if (const TTokenKind kind = DBRunAt(p, end)) {
            FToken = kind;
            FP = reinterpret_cast<const char*>(end);
        } else if (c == 0x81 && !AtLineStart()) {
            // Away from a line start a character led by 0x81 cannot be a quote or comment mark, so
            // it is one symbol. At a line start the byte table is needed, since it leads to
            // DBSymbolProc, which looks for the marks.
            FToken = tokDBSymbol;
            StepChar();
        } else {
            CallByteProc();
        }
    } else if (c == 0) {
        FToken = tokEol;
    } else if ((c == 'f' || c == 'h' || c == 'w') && IsUrlProc()) {
        UrlProc();
    } else {
        static const TCharSet& mail = MailChars();
        // In "abc def" the run stops at the blank, so "abc" becomes a token without a mail test.
        // In "abc@" the run stops at a mail byte, so IsMailProc has to decide.
        const char* wordEnd = IsAnk(c) ? AnkRunEnd(FP) : nullptr;
        if (wordEnd && !mail[static_cast<unsigned char>(*wordEnd)]) {
            // A word or number that no mail-address byte follows holds no "@", so it is no address.
            if (IsDigit(c)) {
                IntegerProc();
            } else {
                FToken = tokAnk;
                FP = wordEnd;
            }
        } else if (mail[c] && IsMailProc()) {
            MailProc();
        } else {
            CallByteProc();
        }
    }
    // The next call starts its token from here, so a branch above must leave FP just past what it
    // took.
    FNextPos = FP;
    return FToken;
}

void TTextFountainParser::LastTokenBracket(int index, const TRowAttributeStringList& list, TRowAttributeData& data) {
    const bool keepsState = data.RowAttribute != TRowAttribute::raWrapped && data.StartToken == 0 && data.WrappedByte == 0 &&
                            data.BracketIndex == -1 && FFountain->Brackets()->Count() == 0;
    // On the short path data is not written: the state that came in is the state the next row
    // starts with.
    if (!keepsState) {
        TFountainParser::LastTokenBracket(index, list, data);
        return;
    }
    // Cutting the row would have read it to its end, which the next row's line-start marks go
    // by; a row of spaces is never cut.
    if (list.Entry(index).String().find_first_not_of(' ') != std::string_view::npos) FToken = tokEol;
}

// The generic path's choice of procedure. The order matters: an opening bracket wins over a URL, a
// URL over a mail address, and the byte table gets what is left. NextToken keeps the same order
// but needs no bracket test, as it runs its own tests only when the fountain has no brackets.
void TTextFountainParser::NormalTokenProc() {
    if (FBrackets == -1 && IsBracketProc()) BracketProc();
    else if (IsUrlProc()) UrlProc();
    else if (IsMailProc()) MailProc();
    else CallByteProc();
}

// "# note" at a line start is a comment, while the "#" in "a # b" is a plain symbol. The second
// test keeps a comment going on a wrapped row, which is not a line start.
void TTextFountainParser::CommenterProc() {
    if (AtLineStart() || (FWrapped && FTokens == tokComment)) TFountainParser::CommenterProc();
    else SymbolProc();
}

namespace {
// "》" and "＞"
bool IsDBQuoteMark(unsigned char lead, unsigned char trail) { return lead == 0x81 && (trail == 0x74 || trail == 0x84); }
}  // namespace

// The byte table sees only the lead byte 0x81, which the double-byte marks share with ordinary
// symbols, so the trail byte settles it here.
void TTextFountainParser::DBSymbolProc() {
    if (AtLineStart() && Cur() == 0x81) {
        if (At(1) == 0x62) {  // "｜"
            CommenterProc();
            return;
        }
        if (IsDBQuoteMark(Cur(), At(1))) {
            QuotationProc();
            return;
        }
    }
    TFountainParser::DBSymbolProc();
}

// Takes the row to its end as one token whose kind is the quote depth. For "> > text" the first
// mark gives 51, the blank is skipped, the second gives 52, and "t" stops the count. With ">>>>>"
// the loop ends at 54 and the fifth mark is part of the text.
void TTextFountainParser::QuotationProc() {
    if (FWrapped && FTokens >= tokQuotation1 && FTokens <= tokQuotation4) {
        // A wrapped row does not repeat the marks, so the depth comes from the carried kind.
        FToken = FTokens;
    } else if (!AtLineStart()) {
        SymbolProc();
        return;
    } else {
        // The byte table and DBSymbolProc come here at a line start only on a mark, so the first
        // pass sets FToken.
        for (TTokenKind depth = tokQuotation1; depth <= tokQuotation4; ++depth) {
            if (Cur() == '>') ++FP;
            else if (Cur() == 0x81 && IsDBQuoteMark(Cur(), At(1))) FP += 2;
            else break;
            FToken = depth;
            while (Cur() == ' ') ++FP;
        }
    }
    while (!AtRowEnd()) ++FP;
}

TFountainColor* TTextFountainParser::TokenToFountainColor() {
    if (IsReserveWord()) return FFountain->Reserve();
    // Prose is nearly all double-byte tokens; one test spares it the jumps of KindColor.
    constexpr std::uint32_t dbcsKinds = 1u << tokDBSymbol | 1u << tokDBDigit | 1u << tokDBAlpha | 1u << tokDBHiragana |
                                        1u << tokDBKatakana | 1u << tokDBKanji | 1u << tokKanaSymbol | 1u << tokKana;
    // The bound comes first because shifting a 32-bit value by 32 or more is undefined, and the
    // quotation kinds start at 51. Both kana kinds take the double-byte colour here.
    if (FToken < 32 && (dbcsKinds >> FToken & 1)) return static_cast<TTextFountain*>(FFountain)->DBCS();
    return KindColor();
}

TFountainColor* TTextFountainParser::KindColor() const {
    auto* f = static_cast<TTextFountain*>(FFountain);
    switch (FToken) {
    case tokBracket: return BracketColor();
    case tokUrl: return f->Url();
    case 51: return f->Quotation1();
    case 52: return f->Quotation2();
    case 53: return f->Quotation3();
    case 54: return f->Quotation4();
    default:
        return ClassColor(FToken, {.Symbol = f->Symbol(), .Int = f->Int(), .Comment = f->Comment(),
                                   .Reserve = f->Reserve(), .Ank = f->Ank(), .DBCS = f->DBCS()});
    }
}
