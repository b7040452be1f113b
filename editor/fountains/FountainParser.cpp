/*
 * Cuts rows of text into tokens and works out the state in which the following row has to start.
 * NewData loads a row with its carried state, and each NextToken then finishes a token carried
 * over, continues an open bracket span, or chooses a procedure by the first byte. A procedure sets
 * FToken and moves FP to the token's end, from where the next call goes on. LastTokenBracket runs
 * the same loop over a row joined with its continuation to find a token that crosses the boundary.
 * Reserved words are checked against a cached filter that is rebuilt when the word list changes.
 */
#include "editor/fountains/FountainParser.h"

#include "editor/fountains/DoubleByteRuns.h"
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainColor.h"
#include "editor/TextRecognizers.h"
#include "framework/core/AbstractError.h"
#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"

using namespace FountainChars;

TTokenKinds TokenKinds(std::initializer_list<int> kinds) {
    TTokenKinds set;
    for (int k : kinds) set.set(static_cast<std::size_t>(k));
    return set;
}

const TClassInfo& TFountainParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TFountainParser>("TFountainParser", &TObject::StaticClass());
    return info;
}

TFountainParser::TFountainParser(TFountain* fountain) : FFountain(fountain) {
    if (!fountain) throw Exception("TFountainParser.Create need instance of TFountain");
    // A descendant's override cannot run during this constructor, so its table entries have to be
    // set afterwards.
    TFountainParser::InitMethodTable();
}

// IsBracketProc, BracketProc and InReserveWordList dereference FFountain, so a parser made this
// way must not reach them.
TFountainParser::TFountainParser(TWithoutFountain) : FFountain(nullptr) { TFountainParser::InitMethodTable(); }

void TFountainParser::InitMethodTable() {
    // The whole table is filled first and then refined, so bytes with no entry of their own, such
    // as 0x80, 0xA0 and 0xFD to 0xFF, stay symbols. The ranges from 0x81 up follow Shift-JIS lead
    // bytes and single-byte katakana.
    for (int c = 0; c < 256; ++c) FMethodTable[c] = &TFountainParser::SymbolProc;
    FMethodTable[0x00] = &TFountainParser::EofProc;
    FMethodTable[0x09] = &TFountainParser::TabProc;
    FMethodTable[0x0A] = &TFountainParser::LFProc;
    FMethodTable[0x0D] = &TFountainParser::CrProc;
    for (int c = '0'; c <= '9'; ++c) FMethodTable[c] = &TFountainParser::IntegerProc;
    for (int c = 'A'; c <= 'Z'; ++c) FMethodTable[c] = &TFountainParser::AnkProc;
    for (int c = 'a'; c <= 'z'; ++c) FMethodTable[c] = &TFountainParser::AnkProc;
    FMethodTable[int{'_'}] = &TFountainParser::AnkProc;
    FMethodTable[0x81] = &TFountainParser::DBSymbolProc;
    for (int c = 0x84; c <= 0x87; ++c) FMethodTable[c] = &TFountainParser::DBSymbolProc;
    FMethodTable[0x82] = &TFountainParser::DBProc;
    FMethodTable[0x83] = &TFountainParser::DBProc;
    for (int c = 0x88; c <= 0x9F; ++c) FMethodTable[c] = &TFountainParser::DBKanjiProc;
    for (int c = 0xE0; c <= 0xFC; ++c) FMethodTable[c] = &TFountainParser::DBKanjiProc;
    for (int c = 0xA1; c <= 0xA5; ++c) FMethodTable[c] = &TFountainParser::KanaSymbolProc;
    for (int c = 0xA6; c <= 0xDF; ++c) FMethodTable[c] = &TFountainParser::KanaProc;

    // This second table is indexed by token kind, not by byte. It resumes a token whose remaining
    // length was not stored.
    for (int k = 0; k < 256; ++k) FTokenMethodTable[k] = &TFountainParser::SymbolProc;
    FTokenMethodTable[tokInteger] = &TFountainParser::IntegerProc;
    FTokenMethodTable[tokFloat] = &TFountainParser::IntegerProc;
    FTokenMethodTable[tokBracket] = &TFountainParser::BracketProc;
    FTokenMethodTable[tokComment] = &TFountainParser::CommenterProc;
    FTokenMethodTable[tokReserve] = &TFountainParser::ReserveWordProc;
    FTokenMethodTable[tokAnk] = &TFountainParser::AnkProc;
    FTokenMethodTable[tokDBSymbol] = &TFountainParser::DBSymbolProc;
    for (int k = tokDBDigit; k <= tokDBKatakana; ++k) FTokenMethodTable[k] = &TFountainParser::DBProc;
    FTokenMethodTable[tokDBKanji] = &TFountainParser::DBKanjiProc;
    FTokenMethodTable[tokKanaSymbol] = &TFountainParser::KanaSymbolProc;
    FTokenMethodTable[tokKana] = &TFountainParser::KanaProc;
    FTokenMethodTable[tokUrl] = &TFountainParser::UrlProc;
    FTokenMethodTable[tokMail] = &TFountainParser::MailProc;
    FTokenMethodTable[tokHex] = &TFountainParser::HexProc;
    FTokenMethodTable[tokSingleQuote] = &TFountainParser::SingleQuotationProc;
    FTokenMethodTable[tokDoubleQuote] = &TFountainParser::DoubleQuotationProc;
}

// Only pointers into the text are kept, so it must outlive the reading of its tokens. Equal
// FMailFreeFrom and FMailFreeTo mean an empty range, which makes the first mail test scan.
void TFountainParser::NewData(const char* text, const TRowAttributeData& data) {
    FBuffer = FNextPos = FTokenStart = FP = FMailFreeFrom = FMailFreeTo = text;
    FLastBracket = -2;
    FRows = data.RowAttribute;
    FPrevRows = data.PrevRowAttribute;
    FBrackets = data.BracketIndex;
    FElements = data.ElementIndex;
    FWrappedBytes = data.WrappedByte;
    FRemains = data.Remain;
    FTokens = data.StartToken;
    FPrevTokens = data.PrevToken;
    FDataStr = data.DataStr;
}

TTokenKind TFountainParser::NextToken() {
    SkipBlanks();
    FP = FTokenStart = FNextPos;
    // True only for a token continued from the previous row, as StartTokenProc clears FTokens
    // afterwards. The procedures use it to skip work that belongs to a token's beginning, such as
    // taking an opening quote.
    FWrapped = FTokens != 0;
    if (AtRowEnd()) FToken = tokEol;
    else if (FTokens != 0) StartTokenProc();
    else if (FBrackets >= 0) BracketProc();
    else NormalTokenProc();
    FNextPos = FP;
    return FToken;
}

void TFountainParser::SkipBlanks() { SkipBlankBytes(); }

void TFountainParser::StartTokenProc() {
    if (FWrappedBytes > 0) {
        FToken = FTokens;
        // A stored count never carries the token past the row's end.
        for (int n = FWrappedBytes; n > 0 && *FP; --n) ++FP;
        if (FToken == tokBracket) {
            // The counted bytes were the rest of a closing bracket, so the span ends here; its
            // index is kept for BracketColor.
            FLastBracket = FBrackets;
            FBrackets = -1;
        }
    } else {
        CallTokenProc(FTokens);
    }
    // Cleared only after the procedure has run, because DBProc reads FTokens to keep the kind of a
    // resumed run.
    FTokens = 0;
    FWrappedBytes = 0;
}

void TFountainParser::NormalTokenProc() {
    // Only -1 lets a new span open. A lower index also arrives here and turns the bracket search
    // off.
    if (FBrackets == -1 && IsBracketProc()) BracketProc();
    else CallByteProc();
}

// Stops at the terminating zero, so it cannot read past the text. An empty string matches
// everywhere, which is why the bracket code rules out empty brackets itself.
bool TFountainParser::Matches(const char* p, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (p[i] == 0 || p[i] != s[i]) return false;
    }
    return true;
}

bool TFountainParser::IsBracketProc() {
    const TFountainBracketCollection* brackets = FFountain->Brackets();
    const int count = brackets->Count();
    for (int i = 0; i < count; ++i) {
        const std::string& left = brackets->BracketItems(i)->LeftBracket;
        if (left.empty() || !Matches(FP, left)) continue;
        FBrackets = i;
        FP += left.size();
        return true;
    }
    return false;
}

void TFountainParser::BracketProc() {
    const TFountainBracketCollection* brackets = FFountain->Brackets();
    // An index outside the collection or a pair without closing text gives tokEol, which ends a
    // caller's token loop.
    if (FBrackets < 0 || FBrackets >= brackets->Count() || brackets->BracketItems(FBrackets)->RightBracket.empty()) {
        FToken = tokEol;
        return;
    }
    FToken = tokBracket;
    FLastBracket = FBrackets;
    const std::string& right = brackets->BracketItems(FBrackets)->RightBracket;
    // Reaching the row's end without a match leaves FBrackets set, so the span goes on in the next
    // row.
    while (!AtRowEnd()) {
        if (Matches(FP, right)) {
            FP += right.size();
            FBrackets = -1;
            return;
        }
        // Moves by whole characters, so that the second byte of a double-byte character is not
        // taken for the start of the closing bracket.
        StepChar();
    }
}

void TFountainParser::SkipAnk() { SkipWhile(IsAnk); }

// Succeeds when a dot follows an "@" within one run of mail characters; dots before the "@" do not
// count. FP is then just after that dot, and MailProc takes the rest of the run. On failure FP
// does not move.
bool TFountainParser::IsMailProc() {
    const TCharSet& mail = MailChars();
    const unsigned char first = Cur();
    if (!mail[first] || first == '@') return false;
    // A start later in a run that holds no address sees a part of the same run, which holds
    // none either; remembering the run spares its every token a scan to its end.
    if (FP >= FMailFreeFrom && FP < FMailFreeTo) return false;
    bool seenAt = false;
    for (const char* p = FP;; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (!mail[c]) {
            FMailFreeFrom = FP;
            FMailFreeTo = p;
            return false;
        }
        if (c == '@') {
            seenAt = true;
        } else if (c == '.' && seenAt) {
            FP = p + 1;
            return true;
        }
    }
}

void TFountainParser::MailProc() {
    FToken = tokMail;
    const TCharSet& mail = MailChars();
    SkipWhile([&mail](unsigned char c) { return mail[c]; });
}

bool TFountainParser::IsUrlProc() {
    static const std::string ftp = "ftp:", http = "http:", https = "https:", www = "www.";
    const std::string* prefix = nullptr;
    switch (Cur()) {
    case 'f': prefix = &ftp; break;
    // "https:" fails against "http:" at its fifth byte, so the longer prefix is chosen and then
    // tested below. The prefixes are matched with case, in lower case only.
    case 'h': prefix = Matches(FP, http) ? &http : &https; break;
    case 'w': prefix = &www; break;
    default: return false;
    }
    if (!Matches(FP, *prefix)) return false;
    FP += prefix->size();
    return true;
}

void TFountainParser::UrlProc() {
    FToken = tokUrl;
    const TCharSet& url = UrlChars();
    SkipWhile([&url](unsigned char c) { return url[c]; });
}

// Used for the rest of a reserved word cut by wrapping. The first byte decides how far it reaches,
// and the kind is then put back, since the fragment alone would not be found in the word list.
void TFountainParser::ReserveWordProc() {
    CallByteProc();
    FToken = tokReserve;
}

void TFountainParser::EofProc() { FToken = tokEol; }

void TFountainParser::TabProc() {
    FToken = tokTab;
    ++FP;
}

void TFountainParser::LFProc() {
    FToken = tokEol;
    if (Cur() == '\n') ++FP;
}

// A carriage return and the line feed after it are taken together as one row end.
void TFountainParser::CrProc() {
    FToken = tokEol;
    if (Cur() == '\r') ++FP;
    if (Cur() == '\n') ++FP;
}

void TFountainParser::CommenterProc() {
    FToken = tokComment;
    while (!AtRowEnd()) ++FP;
}

// Starts after the prefix, or at the first byte when resumed; it may take no digits at all.
void TFountainParser::HexProc() {
    FToken = tokHex;
    SkipWhile(IsHexDigit);
}

// For "12.5E+3" the whole text is one tokFloat. A dot makes the kind tokFloat at once but is taken
// only before a digit or an "E": "7." gives "7" and leaves the dot to the next token. An exponent
// needs no digits, so "2E" is a single token.
void TFountainParser::IntegerProc() {
    FToken = tokInteger;
    SkipWhile(IsDigit);
    auto exponent = [this] {
        ++FP;  // the "E"
        if (Cur() == '+' || Cur() == '-') ++FP;
        SkipWhile(IsDigit);
    };
    if (Cur() == '.') {
        FToken = tokFloat;
        if (IsDigit(At(1))) {
            ++FP;
            SkipWhile(IsDigit);
            if (Cur() == 'E' || Cur() == 'e') exponent();
        } else if (At(1) == 'E' || At(1) == 'e') {
            ++FP;
            exponent();
        }
    } else if (Cur() == 'E' || Cur() == 'e') {
        FToken = tokFloat;
        exponent();
    }
}

void TFountainParser::AnkProc() {
    FToken = tokAnk;
    SkipAnk();
}

void TFountainParser::DBSymbolProc() {
    FToken = tokDBSymbol;
    StepChar();
}

void TFountainParser::DBProc() {
    const auto* p = reinterpret_cast<const unsigned char*>(FP);
    TTokenKind kind = DBRunKind(p);
    if (FWrapped && FTokens >= tokDBDigit && FTokens <= tokDBKatakana) {
        kind = FTokens;  // resuming a run cut by wrapping
    } else if (kind == 0) {
        // A symbol; a byte that is no valid character is taken alone as one.
        const unsigned char lead = p[0], trail = p[1];
        // A second byte below 0x40, such as a space or an ASCII digit, cannot be a trail byte; it
        // is left for the next token.
        const bool valid = !IsRowEnd(trail) && trail >= 0x40 && !(lead == 0x83 && trail > 0xF0);
        FToken = tokDBSymbol;
        if (valid) StepChar();
        else ++FP;
        return;
    }
    FToken = kind;
    FP = reinterpret_cast<const char*>(DBRunEnd(kind, p));
}

void TFountainParser::DBKanjiProc() {
    FToken = tokDBKanji;
    const auto* p = reinterpret_cast<const unsigned char*>(FP);
    if (!FWrapped && !IsKanjiChar(p)) {
        ++FP;  // a lead byte without a trail byte of its own
        return;
    }
    FP = reinterpret_cast<const char*>(KanjiRunEnd(p));
}

void TFountainParser::KanaSymbolProc() {
    FToken = tokKanaSymbol;
    // A resumed token may start at any byte, so the range is tested again and the token can come
    // out empty.
    if (Cur() >= 0xA1 && Cur() <= 0xA5) ++FP;
}

void TFountainParser::KanaProc() {
    FToken = tokKana;
    SkipWhile([](unsigned char c) { return c >= 0xA6 && c <= 0xDF; });
}

void TFountainParser::SymbolProc() {
    FToken = tokSymbol;
    if (!AtRowEnd()) ++FP;
}

// A doubled quote stays inside the text when `doubling` is set: in 'it''s' the second quote is
// followed by another, both are skipped, and only the last one ends the token. Text left unclosed
// runs to the row's end.
void TFountainParser::QuotedText(char quote, bool doubling) {
    if (!FWrapped) ++FP;  // the opening quote
    while (!AtRowEnd()) {
        if (*FP == quote) {
            ++FP;
            if (!doubling || *FP != quote) return;
            ++FP;
        } else {
            StepChar();
        }
    }
}

void TFountainParser::SingleQuotationProc() {
    FToken = tokSingleQuote;
    QuotedText('\'', true);
}

void TFountainParser::DoubleQuotationProc() {
    FToken = tokDoubleQuote;
    QuotedText('"', true);
}

// Compares without case and moves FP only on success.
bool TFountainParser::IsKeyWord(const char* word) {
    const char* p = FP;
    for (; *word; ++word, ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == 0 || ToUpper(c) != ToUpper(static_cast<unsigned char>(*word))) return false;
    }
    // The word has to end here: "end" is not accepted at the start of "ending".
    if (IsAnk(static_cast<unsigned char>(*p))) return false;
    FP = p;
    return true;
}

std::size_t TFountainParser::WordFilterBit(std::size_t length, unsigned char first) {
    // The word list matches without case for single-byte letters; a first byte is never a
    // trail byte, and lead bytes lie above the letters.
    const std::size_t row = length < WordFilterLengths ? length : WordFilterLengths - 1;
    // The index combines length and lower-cased first byte: "Begin" gives 5 * 256 + 98 = 1378 if
    // WordFilterLengths is above 5. Longer words share the last row, so a set bit means only that
    // a word may exist, while a clear bit rules it out.
    return row * 256 + (IsUpper(first) ? first + 32 : first);
}

void TFountainParser::RefreshWordFilter() {
    const TStringList* words = FFountain->ReserveWordList();
    FWordFilter.reset();
    FFoldedWords.clear();
    FWordsSorted = words->Sorted();
    for (int i = 0; i < words->Count(); ++i) {
        const std::string word = words->Strings(i);
        if (!word.empty()) FWordFilter.set(WordFilterBit(word.size(), static_cast<unsigned char>(word[0])));
        // Folded copies are needed only for a sorted list; for an unsorted one FindReserveWord
        // asks the list itself.
        if (FWordsSorted) FFoldedWords.insert(AnsiLowerCase(word));
    }
    FWordFilterCount = words->Count();
    FWordFilterVersion = FFountain->WordListVersion();
}

inline bool TFountainParser::InReserveWordList() {
    const TStringList* words = FFountain->ReserveWordList();
    // A change made inside the list's BeginUpdate has not been counted yet; its count has.
    if (FWordFilterVersion != FFountain->WordListVersion() || FWordFilterCount != words->Count()) RefreshWordFilter();
    if (FWordFilterCount == 0) return false;
    const int length = TokenLength();
    // An empty token skips the filter, because the byte at FTokenStart is not part of it.
    if (length > 0 && !FWordFilter[WordFilterBit(static_cast<std::size_t>(length), static_cast<unsigned char>(*FTokenStart))])
        return false;
    return FindReserveWord();
}

bool TFountainParser::IsReserveWord() {
    // A wrapped token is only the tail of a word, whose kind was settled on the row before.
    if (FWrapped || FToken == tokEol || FToken == tokBracket || FToken == tokComment) return false;
    return InReserveWordList();
}

// Relies on FWordsSorted and the folded set, so InReserveWordList has to refresh them first.
bool TFountainParser::FindReserveWord() {
    const TStringList* words = FFountain->ReserveWordList();
    const int length = TokenLength();
    if (FWordsSorted) return FFoldedWords.contains(AnsiLowerCase(std::string_view(FTokenStart, static_cast<std::size_t>(length))));
    int index;
    return words->Find(TokenString(), index);
}

void TFountainParser::WrappedTokenIsReserveWord(TTokenKind& kind) {
    if (IsReserveWord()) kind = tokReserve;
}

// LastTokenBracket stores no byte count for these kinds; the next row finds their end by running
// their procedure again.
TTokenKinds TFountainParser::IncludeTabToken() const { return TokenKinds({tokComment, tokSingleQuote, tokDoubleQuote}); }

// These kinds fill the row to its end, so a wrapped row passes them on without being scanned.
TTokenKinds TFountainParser::EolToken() const { return TokenKinds({tokComment}); }

TFountainColor* TFountainParser::TokenToFountainColor() { throw EAbstractError(); }

// Turns `data` from the state at the start of row `index` into the state at the start of the row
// after it.
void TFountainParser::LastTokenBracket(int index, const TRowAttributeStringList& list, TRowAttributeData& data) {
    if (EolToken().test(data.StartToken)) {
        if (data.RowAttribute != TRowAttribute::raWrapped) data.StartToken = 0;
        data.WrappedByte = 0;
        return;
    }
    std::string text = list.Strings(index);
    const int rowLength = static_cast<int>(text.size());
    // An empty or all-space row changes nothing, so an open span or a pending token passes through
    // it.
    if (text.find_first_not_of(' ') == std::string::npos) return;

    const bool hasNext = index + 1 < list.Count();
    // Joining the next row shows a token cut by wrapping in full; rowLength still marks the
    // boundary.
    if (data.RowAttribute == TRowAttribute::raWrapped && hasNext) text += list.Strings(index + 1);
    int lastBracket = data.BracketIndex;
    int elements = data.ElementIndex;
    TTokenKind kind = 0;
    NewData(text, data);
    while (NextToken() != tokEol) {
        kind = FToken;
        data.BracketIndex = FBrackets;
        if (kind == tokBracket) lastBracket = FLastBracket;
        elements = FElements;
        // Leaves before ElementIndex and PrevToken are updated, so these two still describe the
        // last token that ended within the row.
        if (SourcePos() + TokenLength() > rowLength) break;
        data.ElementIndex = FElements;
        data.PrevToken = FPrevTokens;
    }
    data.WrappedByte = 0;
    data.StartToken = 0;
    if (FToken == tokEol) return;
    // The token belongs wholly to the next row, so the boundary cuts nothing, and a bracket this
    // token opened must not count yet.
    if (SourcePos() >= rowLength) {
        data.BracketIndex = -1;
        return;
    }
    const int end = SourcePos() + TokenLength();
    if (end <= rowLength) return;
    data.ElementIndex = elements;
    if (kind == tokBracket) {
        if (data.BracketIndex != -1) return;  // still open: the next row continues it
        // The span closed beyond the boundary, so the next row still starts inside it.
        data.BracketIndex = lastBracket;
        const TFountainBracketCollection* brackets = FFountain->Brackets();
        if (lastBracket >= 0 && lastBracket < brackets->Count() &&
            end - rowLength < static_cast<int>(brackets->BracketItems(lastBracket)->RightBracket.size())) {
            data.StartToken = tokBracket;
            data.WrappedByte = end - rowLength;
        }
        return;
    }
    // Has to be asked now, while the complete word is the current token.
    WrappedTokenIsReserveWord(kind);
    data.StartToken = kind;
    const bool nextWrapped = hasNext && list.GetRows(index + 1) == TRowAttribute::raWrapped;
    // If "begin" is cut after "be", the end is 5, the row length 2, and 3 bytes are stored. A
    // token that reaches the end of the joined text may run into a third row when the next row
    // wraps too, so it gets no count and is scanned again.
    if (!IncludeTabToken().test(kind) && !(end == static_cast<int>(text.size()) && nextWrapped))
        data.WrappedByte = end - rowLength;
}

// Uses FLastBracket because FBrackets is already -1 once a span has closed. Returns null when no
// bracket was read or its index is no longer in the collection.
TFountainColor* TFountainParser::BracketColor() const {
    const TFountainBracketCollection* brackets = FFountain->Brackets();
    if (FLastBracket < 0 || FLastBracket >= brackets->Count()) return nullptr;
    return brackets->BracketItems(FLastBracket)->ItemColor();
}

// Kinds without a class colour, tokBracket, tokUrl and tokMail among them, give null, which the
// caller has to handle.
TFountainColor* ClassColor(TTokenKind kind, const TClassColors& colors) {
    switch (kind) {
    case tokSymbol: return colors.Symbol;
    case tokInteger:
    case tokFloat:
    case tokHex: return colors.Int;
    case tokComment: return colors.Comment;
    case tokReserve: return colors.Reserve;
    case tokAnk: return colors.Ank;
    case tokDBSymbol:
    case tokDBDigit:
    case tokDBAlpha:
    case tokDBHiragana:
    case tokDBKatakana:
    case tokDBKanji:
    case tokKanaSymbol:
    case tokKana: return colors.DBCS;
    case tokSingleQuote:
    case tokDoubleQuote: return colors.Str;
    default: return nullptr;
    }
}

// Expects FP on the "0". "0x1F" becomes one token of hexKind, while "0.5" goes on in IntegerProc
// from the dot and becomes tokFloat.
void TFountainParser::ZeroOrHex(TTokenKind hexKind) {
    ++FP;  // the "0"
    if (Cur() == 'x' || Cur() == 'X') {
        ++FP;
        FToken = hexKind;
        SkipWhile(IsHexDigit);
    } else {
        IntegerProc();
    }
}

// Expects FP on a slash, so the byte looked at is at worst the terminating zero.
void TFountainParser::SlashOrComment() {
    if (At(1) == '/') CommenterProc();
    else SymbolProc();
}
