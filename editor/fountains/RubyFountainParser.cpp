/*
 * Splits Ruby rows into tokens and carries unfinished constructs from one row to the next.
 * FElements is the central state: 0 is normal code, 1 to 5 are documentation, definition and
 * here-document modes, and 10 to 255 is the closing delimiter of an open literal. Byte handlers
 * start a construct and set the mode; NormalTokenProc later uses the mode to pick the handler that
 * goes on with it. LastTokenBracket stores the state a row leaves behind, including the
 * here-document terminator. FPrevTokens, kept by NextToken, helps to settle what a "<<" or a
 * continued literal means.
 */
#include "editor/fountains/RubyFountainParser.h"

#include <string_view>

#include "framework/core/StringRoutines.h"

using namespace FountainChars;

namespace {

constexpr int ModeNormal = 0, ModeDocument = 1, ModeDef = 2, ModeClass = 3, ModeHere = 4, ModeHereIndented = 5;
// Kept above 255 so they cannot be mistaken for a delimiter byte. They are indexes into
// FElementTable and are not stored in FElements.
constexpr int ModeString = 256, ModeRegexp = 258;

// Zero is refused outright, so a scan using this test stops at the zero byte that ends the text.
bool In(std::string_view set, unsigned char c) { return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos; }

// Bytes of operator method names and symbol names.
bool IsOperatorNameChar(unsigned char c) { return IsAnk(c) || In("!$%&*+-/<=>?|", c); }
bool IsSymbolNameChar(unsigned char c) { return IsAnk(c) || In("!$%&*+-/<=>?@|", c); }

}  // namespace

const TClassInfo& TRubyFountainParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TRubyFountainParser>("TRubyFountainParser", &TFountainParser::StaticClass());
    return info;
}

TRubyFountainParser::TRubyFountainParser(TFountain* fountain) : TFountainParser(fountain) { InitMethodTable(); }

void TRubyFountainParser::InitMethodTable() {
    TFountainParser::InitMethodTable();
    // The fountain must be a TRubyFountain whose config already exists. The handlers are chosen
    // here once, so a parser keeps them even if the options change afterwards.
    const TRubyFountainConfig& config = *static_cast<const TRubyFountain*>(FFountain)->Config();
    const auto stringProc =
        config.OneLineString() ? &TRubyFountainParser::OneLineStringLiteralProc : &TRubyFountainParser::StringLiteralProc;
    const auto regexpProc =
        config.OneLineRegexp() ? &TRubyFountainParser::OneLineRegexpLiteralProc : &TRubyFountainParser::RegexpLiteralProc;

    SetByteProc('/', config.OneLineRegexp() ? &TRubyFountainParser::OneLineSlashProc : &TRubyFountainParser::SlashProc);
    SetByteProc('#', &TRubyFountainParser::SharpProc);
    SetByteProc('$', &TRubyFountainParser::DollarProc);
    SetByteProc('@', &TRubyFountainParser::AtMarkProc);
    SetByteProc(':', &TRubyFountainParser::ColonProc);
    SetByteProc('=', &TRubyFountainParser::EqualProc);
    SetByteProc('%', &TRubyFountainParser::PercentProc);
    SetByteProc('"', &TRubyFountainParser::DoubleQuotationProc1);
    SetByteProc('\'', &TRubyFountainParser::SingleQuotationProc1);
    SetByteProc('`', &TRubyFountainParser::BackQuotationProc1);
    SetByteProc('<', &TRubyFountainParser::AngleBracketProc);
    SetByteProc('?', &TRubyFountainParser::QuestionProc);
    SetByteProc('0', &TRubyFountainParser::ZeroProc);

    // These entries are chosen by token kind, for a token that a wrapped row has cut in two. The
    // rest has no leading "$", "@" or ":", which is why the handlers test FWrapped before they
    // skip a prefix.
    SetTokenProc(tokGlobalVar, &TRubyFountainParser::DollarProc);
    SetTokenProc(tokClassVar, &TRubyFountainParser::ClassVarProc);
    SetTokenProc(tokInstanceVar, &TRubyFountainParser::InstanceVarProc);
    SetTokenProc(tokConstant, &TRubyFountainParser::ConstantProc);
    SetTokenProc(tokRubySymbol, &TRubyFountainParser::ColonProc);
    SetTokenProc(tokMethodName, &TRubyFountainParser::MethodDefineProc);
    SetTokenProc(tokModuleName, &TRubyFountainParser::ModuleClassDefineProc);
    SetTokenProc(tokStringLiteral, stringProc);
    SetTokenProc(tokStringEscaped, stringProc);
    SetTokenProc(tokRegexpLiteral, regexpProc);
    SetTokenProc(tokRegexpEscaped, regexpProc);
    SetTokenProc(tokHereDocument, &TRubyFountainParser::HereDocumentProc);
    SetTokenProc(tokUserKeyWord, &TRubyFountainParser::UserKeyWordProc);

    // The whole table gets the normal handler first, so modes without a purpose, such as 6 to 9,
    // read as plain code. The specific entries must follow this loop.
    for (auto& proc : FElementTable) proc = static_cast<TTokenProc>(&TRubyFountainParser::OrgNormalTokenProc);
    FElementTable[ModeDocument] = static_cast<TTokenProc>(&TRubyFountainParser::RDProc);
    FElementTable[ModeDef] = static_cast<TTokenProc>(&TRubyFountainParser::MethodDefineProc);
    FElementTable[ModeClass] = static_cast<TTokenProc>(&TRubyFountainParser::ModuleClassDefineProc);
    FElementTable[ModeHere] = static_cast<TTokenProc>(&TRubyFountainParser::HereDocumentProc);
    FElementTable[ModeHereIndented] = static_cast<TTokenProc>(&TRubyFountainParser::HereDocumentProc);
    // A mode in this range is the closing delimiter itself, for example 34 while a double-quoted
    // string is open.
    for (int mode = 10; mode <= 255; ++mode) FElementTable[mode] = static_cast<TTokenProc>(&TRubyFountainParser::LiteralProc);
    FElementTable[ModeString] = FElementTable[ModeString + 1] = static_cast<TTokenProc>(stringProc);
    FElementTable[ModeRegexp] = FElementTable[ModeRegexp + 1] = static_cast<TTokenProc>(regexpProc);
}

TTokenKinds TRubyFountainParser::IncludeTabToken() const {
    return TokenKinds({tokComment, tokSingleQuote, tokDoubleQuote, tokStringLiteral, tokRegexpLiteral, tokHereDocument});
}

TTokenKind TRubyFountainParser::NextToken() {
    TFountainParser::NextToken();
    // The row end is not recorded, so the last real token stays known when the following row
    // starts.
    if (FToken != tokEol) FPrevTokens = FToken;
    return FToken;
}

void TRubyFountainParser::NormalTokenProc() {
    // A stored state outside the modes is read as normal text.
    CallElementProc(FElements >= 0 && FElements <= 255 ? FElements : ModeNormal);
}

// Gives mode 0 a way to the base scan. Putting NormalTokenProc itself in the table would lead back
// to the override above and recurse without end.
void TRubyFountainParser::OrgNormalTokenProc() { TFountainParser::NormalTokenProc(); }

// Words

void TRubyFountainParser::RefreshWords() {
    // The copies are renewed when the fountain's version number moves on. FWordsRead covers the
    // first call, when the two numbers may happen to be equal.
    if (FWordsRead && FWordsVersion == FFountain->WordListVersion()) return;
    auto copy = [](const TStringList* list, std::vector<std::string>& words) {
        words.clear();
        for (int i = 0; i < list->Count(); ++i) words.push_back(list->Strings(i));
    };
    copy(FFountain->ReserveWordList(), FReserveWords);
    copy(Ruby().UserKeyWordList(), FUserKeyWords);
    FWordsVersion = FFountain->WordListVersion();
    FWordsRead = true;
}

const std::vector<std::string>& TRubyFountainParser::ReserveWords() {
    RefreshWords();
    return FReserveWords;
}

const std::vector<std::string>& TRubyFountainParser::UserKeyWords() {
    RefreshWords();
    return FUserKeyWords;
}

// Moves FP past the word on success and leaves it alone on failure, so callers can try several
// words in turn. The byte after the word must not continue it: "def" does not match at "define".
bool TRubyFountainParser::MatchKeyWordStrictly(std::string_view word) {
    if (!Matches(FP, word) || IsAnk(At(static_cast<int>(word.size())))) return false;
    FP += word.size();
    return true;
}

bool TRubyFountainParser::MatchKeyWordListStrictly(const std::vector<std::string>& list) {
    for (const std::string& word : list) {
        // An empty entry is passed over, as it could match at the ending zero byte without moving
        // FP.
        if (!word.empty() && word[0] == *FP && MatchKeyWordStrictly(word)) return true;
    }
    return false;
}

// A halving search with case for a list kept in case-sensitive order; a list a user edited out
// of that order is then searched entry by entry, so no word of it is missed.
bool TRubyFountainParser::FindStrictly(const std::string& word, const std::vector<std::string>& list) {
    // With five entries the first probe is index 2; if that entry sorts before the word, low
    // becomes 3 and the next probe is (3 + 4) / 2 = 3. An empty list starts with high at -1 and
    // skips both loops.
    int low = 0, high = static_cast<int>(list.size()) - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int order = AnsiCompareStr(list[middle], word);
        if (order == 0) return true;
        if (order < 0) low = middle + 1;
        else high = middle - 1;
    }
    for (const std::string& entry : list) {
        if (entry == word) return true;
    }
    return false;
}

bool TRubyFountainParser::IsReserveWord() {
    // A wrapped piece is just part of a word, and outside mode 0 the text is not plain code, so
    // neither is looked up. After "def" the mode is already set, and the word keeps its colour
    // through tokReserve instead.
    if (FWrapped || FElements != 0 || FToken == tokEol || FToken == tokBracket || FToken == tokComment) return false;
    return FindStrictly(TokenString(), ReserveWords());
}

bool TRubyFountainParser::IsUserkeyWord() {
    if (FWrapped || FElements != 0 || FToken == tokEol || FToken == tokBracket || FToken == tokComment) return false;
    return FindStrictly(TokenString(), UserKeyWords());
}

void TRubyFountainParser::WrappedTokenIsReserveWord(TTokenKind& kind) {
    // A word on both lists becomes tokReserve, since that list is asked first; a word on neither
    // leaves kind as it was.
    if (IsReserveWord()) kind = tokReserve;
    else if (IsUserkeyWord()) kind = tokUserKeyWord;
}

void TRubyFountainParser::UserKeyWordProc() {
    // The byte handler sets a kind of its own, so the keyword kind must be written after it.
    CallByteProc();
    FToken = tokUserKeyWord;
}

void TRubyFountainParser::AnkProc() {
    const unsigned char c = Cur();
    // These are the first letters of "class", "def" and "module", the words that change the mode
    // for the token after them. After a dot, as in "obj.class", the word is a method call and must
    // not open a definition.
    if (!AfterDot() && (c == 'c' || c == 'd' || c == 'm')) {
        FToken = tokReserve;
        if (MatchKeyWordStrictly("def")) FElements = ModeDef;
        else if (MatchKeyWordStrictly("class") || MatchKeyWordStrictly("module")) FElements = ModeClass;
        else ReserveAnkProc();
    } else if (IsUpper(c)) {
        ConstantProc();
    } else {
        ReserveAnkProc();
    }
}

void TRubyFountainParser::ReserveAnkProc() {
    // The dot test keeps a method that shares its name with a reserved word, as in "x.next", an
    // ordinary word.
    if (!AfterDot() && MatchKeyWordListStrictly(ReserveWords())) {
        FToken = tokReserve;
        return;
    }
    TFountainParser::AnkProc();
}

void TRubyFountainParser::ConstantProc() {
    FToken = tokConstant;
    SkipAnk();
}

void TRubyFountainParser::MethodDefineProc() {
    // The mode is cleared at once, so it covers a single token. For "def ==(other)" the name is
    // "==", because "(" is not a name byte; for "def self.each" it is "self".
    FElements = ModeNormal;
    FToken = tokMethodName;
    SkipWhile(IsOperatorNameChar);
}

void TRubyFountainParser::ModuleClassDefineProc() {
    FElements = ModeNormal;
    // Handles "class << self": the arrows and blanks are taken, and as "self" has no capital the
    // token ends there as a symbol, leaving "self" to the normal scan. For "class Foo" the name is
    // taken directly.
    if (Cur() == '<' && At(1) == '<') FP += 2;
    while (!AtRowEnd() && Cur() <= ' ' && Cur() != '\t') ++FP;
    if (IsUpper(Cur())) {
        FToken = tokModuleName;
        SkipAnk();
    } else {
        FToken = tokSymbol;
    }
}

// Variables and symbols

void TRubyFountainParser::DollarProc() {
    FToken = tokGlobalVar;
    if (FWrapped) {
        SkipAnk();
        return;
    }
    const unsigned char next = At(1);
    if (IsAnk(next)) {
        ++FP;
        SkipAnk();
    } else if (In("!\"$&'*+,./:;<=>?@\\`~", next)) {
        const unsigned char after = At(2);
        // A punctuation variable such as "$!" counts if the text ends there or a listed byte
        // follows. "$,x" becomes a symbol instead, though two bytes are taken in both cases.
        if (!(after == 0 || In("\n\r ).=[", after))) FToken = tokSymbol;
        FP += 2;
    } else if (next == '-' && In("FIOadipvw", At(2))) {
        // Takes a three-byte variable such as "$-w".
        FP += 3;
    } else {
        FToken = tokSymbol;
        ++FP;
    }
}

void TRubyFountainParser::AtMarkProc() {
    if (At(1) == '@') {
        // Skips the first "@" while ClassVarProc skips the second, so "@@count" loses exactly its
        // two marks before the name is read.
        ++FP;
        ClassVarProc();
    } else {
        InstanceVarProc();
    }
}

void TRubyFountainParser::ClassVarProc() {
    FToken = tokClassVar;
    // The rest of a wrapped name has no mark in front, and an unconditional step would pass over a
    // byte of the name.
    if (!FWrapped) ++FP;  // the "@"
    SkipAnk();
}

void TRubyFountainParser::InstanceVarProc() {
    FToken = tokInstanceVar;
    if (!FWrapped) ++FP;  // the "@"
    SkipAnk();
}

void TRubyFountainParser::ColonProc() {
    if (FWrapped) {
        FToken = tokRubySymbol;
        SkipWhile(IsSymbolNameChar);
        return;
    }
    // "::" must be taken whole. If one colon were left over, the "B" in "A::B" would be read as
    // the symbol ":B".
    if (At(1) == ':') {
        FToken = tokSymbol;
        FP += 2;
    } else if (IsAnk(At(1))) {
        FToken = tokRubySymbol;
        ++FP;
        SkipWhile(IsSymbolNameChar);
    } else {
        SymbolProc();
    }
}

// Numbers

void TRubyFountainParser::ZeroProc() {
    // The two-byte prefixes are skipped before the digits are read: for "0b101" BitProc starts at
    // "101". With "0_17" just the zero is skipped, because OctalProc accepts the underscore. A
    // plain "017" goes to IntegerProc.
    switch (At(1)) {
    case 'x':
    case 'X': FP += 2; HexProc(); return;
    case 'b':
    case 'B': FP += 2; BitProc(); return;
    case 'o':
    case 'O': FP += 2; OctalProc(); return;
    case '_': ++FP; OctalProc(); return;
    case 'd':
    case 'D': FP += 2; DecimalProc(); return;
    default: IntegerProc(); return;
    }
}

void TRubyFountainParser::HexProc() {
    FToken = tokHex;
    SkipWhile([](unsigned char c) { return IsHexDigit(c) || c == '_'; });
}

void TRubyFountainParser::BitProc() {
    FToken = tokInteger;
    SkipWhile([](unsigned char c) { return c == '0' || c == '1' || c == '_'; });
}

void TRubyFountainParser::OctalProc() {
    FToken = tokInteger;
    SkipWhile([](unsigned char c) { return (c >= '0' && c <= '7') || c == '_'; });
}

void TRubyFountainParser::DecimalProc() {
    FToken = tokInteger;
    SkipWhile([](unsigned char c) { return IsDigit(c) || c == '_'; });
}

void TRubyFountainParser::IntegerProc() {
    FToken = tokInteger;
    SkipWhile(IsDigit);
    if (Cur() != '.') return;
    FToken = tokFloat;
    // The dot belongs to the number just when a digit follows, so "3.times" ends after "3".
    // "1.5e-3" passes on through the fraction, the exponent letter, its sign and its digits.
    if (!IsDigit(At(1))) return;
    ++FP;
    SkipWhile(IsDigit);
    if (Cur() == 'E' || Cur() == 'e') {
        ++FP;
        if (Cur() == '+' || Cur() == '-') ++FP;
        SkipWhile(IsDigit);
    }
}

void TRubyFountainParser::QuestionProc() {
    // A "?" right after a word or ")" belongs to that word or expression and starts no character
    // literal. The FP > FBuffer test comes first because FP[-1] would otherwise read before the
    // row.
    const bool afterWord = FP > FBuffer && (IsAnk(static_cast<unsigned char>(FP[-1])) || FP[-1] == ')');
    if (FP == FBuffer || afterWord) {
        FToken = tokAnk;
        ++FP;
        return;
    }
    FToken = tokCharLiteral;
    ++FP;
    if (Cur() == '\\') {
        ++FP;
        BackSlashProc();
    } else {
        StepChar();
    }
}

// Expects FP just past the backslash. The limited steps stop at the row end, so a cut-off escape
// does not run beyond it.
void TRubyFountainParser::BackSlashProc() {
    if (AtRowEnd()) return;
    auto takeUpTo = [this](int count) {
        for (; count > 0 && !AtRowEnd(); --count) StepChar();
    };
    // The long form must be tried before "M-", which would match its beginning. Its five bytes are
    // M, -, \, C and -, followed by one character.
    if (Matches(FP, "M-\\C-")) {
        FP += 5;
        takeUpTo(1);
    } else if (Matches(FP, "M-") || Matches(FP, "C-")) {
        FP += 2;
        takeUpTo(1);
    } else if (Cur() == 'c') {
        ++FP;
    } else if (Cur() == 'x' || (Cur() >= '0' && Cur() <= '7')) {
        // One byte here and up to two more cover "x41" as well as the octal "101".
        ++FP;
        takeUpTo(2);
    } else {
        StepChar();
    }
}

// Comments and documentation

void TRubyFountainParser::SharpProc() { CommenterProc(); }

void TRubyFountainParser::EqualProc() {
    // The start of a wrapped continuation is also at FBuffer, so the previous row must be checked
    // to be sure that a new line begins here.
    if (FP == FBuffer && FPrevRows != raWrapped && MatchKeyWordStrictly("=begin")) {
        FElements = ModeDocument;
        CommenterProc();
        return;
    }
    SymbolProc();
}

void TRubyFountainParser::RDProc() {
    // Clearing the mode ends the block for the rows that follow; the "=end" row itself still goes
    // to CommenterProc.
    if (FP == FBuffer && FPrevRows != raWrapped && Matches(FP, "=end") && !IsAnk(At(4))) FElements = ModeNormal;
    CommenterProc();
}

// Literals

void TRubyFountainParser::StartLiteral(unsigned char delimiter, int procMode) {
    // FElements is cleared when the literal closes, while FLiteralDelimiter keeps the byte so that
    // LastTokenBracket can restore it for a wrapped row.
    FElements = FLiteralDelimiter = delimiter;
    if (!FWrapped) ++FP;  // the opening delimiter
    CallElementProc(procMode);
}

void TRubyFountainParser::SingleQuotationProc1() { StartLiteral('\'', ModeString); }
void TRubyFountainParser::DoubleQuotationProc1() { StartLiteral('"', ModeString); }
void TRubyFountainParser::BackQuotationProc1() { StartLiteral('`', ModeString); }

void TRubyFountainParser::SlashProc() {
    // Tells "a / b" from "/ab/" by the byte after the slash. A wrapped piece skips the test, since
    // it begins inside the literal.
    if (!FWrapped && (At(1) == 0 || At(1) == ' ')) {
        SymbolProc();  // a division
        return;
    }
    StartLiteral('/', ModeRegexp);
}

// Needs no test for a blank: if no closing slash is found, OneLineRegexpLiteralProc moves FP back
// to just behind the opening one, and the token is the slash alone.
void TRubyFountainParser::OneLineSlashProc() { StartLiteral('/', ModeRegexp); }

unsigned char TRubyFountainParser::ChangeDelimitter(unsigned char delimiter) {
    switch (delimiter) {
    case '(': return ')';
    case '<': return '>';
    case '[': return ']';
    case '{': return '}';
    default: return delimiter;
    }
}

void TRubyFountainParser::PercentProc() {
    const unsigned char kind = At(1);
    const unsigned char opening = In("QWqrswx", kind) ? At(2) : 0;
    // A line end is no delimiter: the literal could never be read on its own row.
    const bool delimited = opening >= 0x0A && opening != '\r' && opening != '\n';
    // The lower limit 0x0A keeps a delimiter apart from the small mode numbers, and also rejects
    // the 0 that stands for an unknown kind. After "%r" a letter or digit is no delimiter either.
    if (!delimited || (kind == 'r' && IsAnk(opening) && opening != '_')) {
        SymbolProc();
        return;
    }
    // For "%w[a b]" the closing byte is "]", and the step of 3 passes "%", "w" and "[".
    FElements = FLiteralDelimiter = ChangeDelimitter(opening);
    FP += 3;
    if (kind == 'r') RegexpLiteralProc();
    else StringLiteralProc();
}

void TRubyFountainParser::LiteralProc() {
    // The offset turns the last token's kind into a table index: 58 and 59 give the string entries
    // 256 and 257, 60 and 61 the expression entries 258 and 259. Another kind falls back to the
    // string handler.
    const int mode = FPrevTokens + 198;
    CallElementProc(mode >= ModeString && mode <= ModeRegexp + 1 ? mode : ModeString);
}

void TRubyFountainParser::LiteralBody(TTokenKind escaped) {
    const char delimiter = static_cast<char>(FElements & 0xFF);
    while (!AtRowEnd()) {
        // The character after a backslash is stepped over unseen, so an escaped delimiter does not
        // close the literal.
        if (*FP == '\\') {
            ++FP;
            StepChar();
        } else if (*FP == delimiter) {
            ++FP;
            // A delimiter in the first byte of a row is ordinary text when the previous row ended
            // with the backslash that escapes it.
            if (FP - 1 == FBuffer && FPrevTokens == escaped) continue;  // escaped at the previous row's end
            // Reached at the closing delimiter. If the row ends first, FElements keeps the
            // delimiter and the literal stays open.
            FElements = ModeNormal;
            return;
        } else {
            StepChar();
        }
    }
}

void TRubyFountainParser::StringLiteralProc() {
    FToken = tokStringLiteral;
    LiteralBody(tokStringEscaped);
}

void TRubyFountainParser::OneLineStringLiteralProc() { StringLiteralProc(); }

void TRubyFountainParser::RegexpLiteralProc() {
    FToken = tokRegexpLiteral;
    LiteralBody(tokRegexpEscaped);
    // A cleared mode shows that the literal was closed, so option letters are taken here, as "im"
    // in "/ab/im".
    if (FElements == ModeNormal) SkipWhile([](unsigned char c) { return In("eimnosux", c); });
}

void TRubyFountainParser::OneLineRegexpLiteralProc() {
    // Expressions with another delimiter come from "%r" and may still run over several rows.
    if ((FElements & 0xFF) != '/') {
        RegexpLiteralProc();
        return;
    }
    FToken = tokRegexpLiteral;
    const char* start = FP;
    int depth = 0;
    bool unbalanced = false;
    while (!AtRowEnd()) {
        const char c = *FP;
        if (c == '\\') {
            ++FP;
            StepChar();
        } else if (c == '(' || c == '[') {
            // A slash inside brackets does not close the expression. In "/[/]/" the depth is 1 at
            // the middle slash and back to 0 at the last one, which closes it.
            ++depth;
            ++FP;
        } else if (c == ')' || c == ']') {
            ++FP;
            // A bracket closed more often than opened shows that the slash was an operator, as in
            // "(a / b)": the ")" takes depth to -1 and the attempt is given up.
            if (--depth < 0) {
                unbalanced = true;
                break;
            }
        } else if (c == '/' && depth == 0 && !(FP == FBuffer && FPrevTokens == tokRegexpEscaped)) {
            ++FP;
            FElements = ModeNormal;
            SkipWhile([](unsigned char o) { return In("eimnosux", o); });
            return;
        } else {
            StepChar();
        }
    }
    if (!unbalanced && FRows == raWrapped) return;  // open: the wrapped row goes on
    // Gives up the expression: the mode returns to normal and the text after the slash is scanned
    // again as code.
    FElements = ModeNormal;
    FP = start;
}

// Here-documents

bool TRubyFountainParser::SetHereEndStr() {
    // The caller has already checked the first byte, so the word is not empty and the result can
    // be true without a test.
    const char* start = FP;
    SkipAnk();
    FDataStr.assign(start, FP);
    return true;
}

bool TRubyFountainParser::SetHereEndStrOfLiteral() {
    const char quote = *FP;
    const char* start = FP + 1;
    const char* p = start;
    while (!IsRowEnd(static_cast<unsigned char>(*p)) && *p != quote) ++p;
    // An unclosed or empty name is refused before FP or FDataStr is touched.
    if (*p != quote || p == start) return false;
    FDataStr.assign(start, p);
    FP = p + 1;
    return true;
}

void TRubyFountainParser::AngleBracketProc() {
    // After a module name "<<" is an operator, and "<<<" or a bare "<<" at the row end names no
    // terminator.
    if (Cur() != '<' || At(1) != '<' || IsRowEnd(At(2)) || At(2) == '<' || FPrevTokens == tokModuleName) {
        SymbolProc();
        return;
    }
    const char* start = FP;
    FP += 2;
    const bool indented = Cur() == '-';
    if (indented) ++FP;
    bool found = false;
    if (Cur() == '"' || Cur() == '\'' || Cur() == '`') found = SetHereEndStrOfLiteral();
    else if (IsAnk(Cur()) && Cur() != '_') found = SetHereEndStr();
    if (!found) {
        FLiteralDelimiter = 0;
        FElements = ModeNormal;
        // Goes back so that the arrows are read again as an operator, as in "a << b", where a
        // blank follows.
        FP = start;
        SymbolProc();
        return;
    }
    FToken = tokHereDocument;
    // The mode is noted and not set, because the rest of the opener's row is still code.
    // LastTokenBracket puts it in force for the next row.
    FHereDocumentStart = indented ? ModeHereIndented : ModeHere;
}

void TRubyFountainParser::HereDocumentProc() {
    FToken = tokHereDocument;
    while (!AtRowEnd()) ++FP;
}

void TRubyFountainParser::LastTokenBracket(int index, const TRowAttributeStringList& list, TRowAttributeData& data) {
    const std::string row = list.Strings(index);
    // A row cut by wrapping cannot be the terminator, even if its piece has the same text. After
    // "<<-EOS" leading blanks are ignored, while after "<<EOS" the row must be equal as a whole.
    if (data.RowAttribute == raCrlf &&
        ((data.ElementIndex == ModeHere && row == data.DataStr) ||
         (data.ElementIndex == ModeHereIndented && TrimLeft(row) == data.DataStr))) {
        data.ElementIndex = ModeNormal;  // the terminator row
        data.DataStr.clear();
        return;
    }
    // The length is given explicitly: 31 control bytes and the blank make 32.
    const bool blank = row.find_first_not_of(std::string_view("\x01\x02\x03\x04\x05\x06\x07\x08\t\n\x0b\x0c\r\x0e\x0f"
                                                              "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f ",
                                                              32)) == std::string::npos;
    // A blank row inside a here-document takes the terminator from the stored row data, so the
    // assignment further down hands it on unchanged.
    if ((FElements == ModeHere || FElements == ModeHereIndented) && blank) FDataStr = data.DataStr;
    // Must be cleared before the base call, so that a value found after it comes from an opener
    // met during that call.
    FHereDocumentStart = 0;
    TFountainParser::LastTokenBracket(index, list, data);
    if (FHereDocumentStart != 0) data.ElementIndex = FElements = FHereDocumentStart;
    if (FElements == ModeHere || FElements == ModeHereIndented) data.DataStr = FDataStr;
    if ((data.StartToken == tokStringLiteral || data.StartToken == tokRegexpLiteral) && data.RowAttribute == raWrapped) {
        // Puts the delimiter back for a literal that goes on in the wrapped row although the mode
        // reads as normal.
        if (data.ElementIndex == ModeNormal) data.ElementIndex = FLiteralDelimiter;
        // Leaves the marker that LiteralBody looks for when the next row begins with the
        // delimiter.
        if (!row.empty() && row.back() == '\\')
            data.PrevToken = data.StartToken == tokStringLiteral ? tokStringEscaped : tokRegexpEscaped;
    }
}

TFountainColor* TRubyFountainParser::TokenToFountainColor() {
    auto* f = static_cast<TRubyFountain*>(FFountain);
    // Asked first, so a user's word wins over the colour of its token kind, for example a listed
    // constant.
    if (IsUserkeyWord()) return f->UserKeyWord();
    switch (FToken) {
    case tokSymbol: return f->Symbol();
    case tokInteger:
    case tokFloat:
    case tokHex:
    case tokCharLiteral: return f->Int();
    case tokBracket: return BracketColor();
    case tokComment: return f->Comment();
    // No list is searched for this colour: AnkProc and ReserveAnkProc have already set the kind
    // during the scan.
    case tokReserve: return f->Reserve();
    case tokAnk: return f->Ank();
    case tokGlobalVar: return f->GlobalVar();
    case tokClassVar: return f->ClassVar();
    case tokInstanceVar: return f->InstanceVar();
    case tokConstant: return f->Constant();
    case tokRubySymbol: return f->RubySymbol();
    case tokMethodName:
    case tokModuleName: return f->Definition();
    case tokStringLiteral:
    case tokHereDocument: return f->Str();
    case tokRegexpLiteral: return f->Regexp();
    case tokUserKeyWord: return f->UserKeyWord();
    default: return nullptr;
    }
}
