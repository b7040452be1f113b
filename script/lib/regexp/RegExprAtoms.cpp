// The atoms of the grammar: anchors, '.', groups and inline modifiers, escapes, literal runs,
// bracketed sets and the blanks and comments of the extended syntax.
#include <cstring>
#include <string>

#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprProgram.h"

using namespace regexpr;

namespace {
// strchr also finds the closing zero of its list, so without the first test a zero byte in a
// pattern would count as a meta byte.
bool IsMetaByte(char c) { return c != 0 && std::strchr("^$.[()|?+*\\{", c) != nullptr; }
bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Compiles one atom at ParsePos and returns the program offset of its node, with ParsePos left
// behind the atom. flags tells ParseQuantifier whether the atom counts as consuming input
// (kHasWidth) and whether the one-byte repeats can take it (kSimple).
int TRegExpr::ParseAtom(int& flags) {
    flags = kWorst;
    if (AtEnd()) Error(114);
    if (ActiveOn(kModX) && (IsBlankByte(*ParsePos) || *ParsePos == '#')) return ParseExtendedBlanks();
    if (*ParsePos == '|' || *ParsePos == ')') Error(114);
    if (*ParsePos == '?' || *ParsePos == '+' || *ParsePos == '*') {
        ++ParsePos;
        Error(115);
    }
    const bool lines = ActiveOn(kModM) && (!SeparatorList.empty() || PairAssigned);
    switch (*ParsePos++) {
    case '^': return EmitNode(lines ? BOLML : BOL);
    case '$': return EmitNode(lines ? EOLML : EOL);
    case '.':
        if (ActiveOn(kModS)) {
            flags = kHasWidth | kSimple;
            return EmitNode(ANY);
        }
        // Without kSimple, a greedy '.*' compiles here to a BRANCH loop instead of STAR.
        flags = kHasWidth;
        return EmitNode(ANYML);
    case '[':
        flags = kHasWidth | kSimple;
        return ParseSet();
    case '(': return ParseGroupOrModifiers(flags);
    case '\\': return ParseEscape(flags);
    default: --ParsePos; return ParseLiteralRun(flags);
    }
}

// A run of blanks, or a '#' comment with the line end that closes it, under the extended syntax.
int TRegExpr::ParseExtendedBlanks() {
    if (*ParsePos == '#') {
        while (!AtEnd() && *ParsePos != '\r' && *ParsePos != '\n') ++ParsePos;
        while (!AtEnd() && (*ParsePos == '\r' || *ParsePos == '\n')) ++ParsePos;
    } else {
        while (!AtEnd() && IsBlankByte(*ParsePos)) ++ParsePos;
    }
    // ParseBranch needs a node to chain even for skipped text. flags stays kWorst, so a '*'
    // directly after it raises error 106.
    return EmitNode(COMMENT);
}

int TRegExpr::ParseGroupOrModifiers(int& flags) {
    if (AtEnd() || *ParsePos != '?') {
        int groupFlags = 0;
        const int ret = ParseReg(true, groupFlags);
        // kSimple never comes out of a group, so '(a)*' is built as a loop around the OPEN and
        // CLOSE nodes, not as a one-byte repeat.
        flags = groupFlags & (kHasWidth | kSpStart);
        return ret;
    }
    ++ParsePos;
    // The first ')' ends the construct, so neither a comment nor a modifier list can contain one.
    const auto* close = static_cast<const char*>(std::memchr(ParsePos, ')', static_cast<std::size_t>(PatternEnd - ParsePos)));
    if (!AtEnd() && *ParsePos == '#') {
        if (!close) {
            ParsePos = PatternEnd;
            Error(125);
        }
    } else {
        int bits = ActiveModifiers;
        if (!close || !ParseModifiers(std::string(ParsePos, close), bits)) Error(127);
        // The change lasts until ParseReg restores the modifiers at the end of the enclosing
        // group: with i off at the start, only c ignores case in 'a(b(?i)c)d'.
        ActiveModifiers = bits;
    }
    ParsePos = close + 1;
    return EmitNode(COMMENT);
}

int TRegExpr::ParseEscape(int& flags) {
    if (AtEnd()) Error(116);
    const char c = *ParsePos;
    // One digit is taken: '\12' is group 1 followed by a literal 2.
    if (c >= '1' && c <= '9') {
        ++ParsePos;
        flags = kHasWidth | kSimple;
        const int ret = EmitNode(ActiveOn(kModI) ? BSUBEXPCI : BSUBEXP);
        EmitC(static_cast<unsigned char>(c - '0'));
        return ret;
    }
    int op = -1;
    switch (c) {
    case 'A': op = BOL; break;
    case 'Z': op = EOL; break;
    case 'b': op = BOUND; break;
    case 'B': op = NOTBOUND; break;
    case 'd': op = ANYDIGIT; break;
    case 'D': op = NOTDIGIT; break;
    default: break;
    }
    if (op >= 0) {
        ++ParsePos;
        // The anchors and boundaries keep kWorst, so repeating one with '*' raises error 106.
        if (op == ANYDIGIT || op == NOTDIGIT) flags = kHasWidth | kSimple;
        return EmitNode(op);
    }
    if (c == 's' || c == 'S' || c == 'w' || c == 'W') {
        ++ParsePos;
        flags = kHasWidth | kSimple;
        const bool space = c == 's' || c == 'S';
        return EmitSet(space ? SpaceSet : WordSet, c == 'S' || c == 'W');
    }
    // UnQuoteChar stops on the escape's last byte, hence the extra step. The node then has the
    // layout of a literal run: the byte and a closing zero.
    const unsigned char byte = UnQuoteChar();
    ++ParsePos;
    flags = kHasWidth | kSimple;
    const int ret = EmitNode(ActiveOn(kModI) ? EXACTLYCI : EXACTLY);
    EmitC(byte);
    EmitC(0);
    return ret;
}

// The byte an escape stands for; ParsePos is on the byte after the backslash and is left on the
// last byte the escape uses.
unsigned char TRegExpr::UnQuoteChar() {
    switch (*ParsePos) {
    case 't': return '\t';
    case 'n': return '\n';
    case 'r': return '\r';
    case 'f': return '\f';
    case 'a': return 7;
    case 'e': return 27;
    case 'x': break;
    default: return static_cast<unsigned char>(*ParsePos);
    }
    ++ParsePos;
    if (AtEnd()) Error(111);
    int value = 0;
    if (*ParsePos == '{') {
        // Each turn steps first, off the '{' or the digit before. '\x{41}' gives 4 * 16 + 1 = 65;
        // a third digit raises error 112.
        for (int digits = 0;; ++digits) {
            ++ParsePos;
            if (AtEnd()) Error(111);
            if (*ParsePos == '}') break;
            const int digit = HexValue(*ParsePos);
            if (digit < 0) Error(108);
            if (digits == 2) Error(112);
            value = value * 16 + digit;
        }
        return static_cast<unsigned char>(value);
    }
    const int high = HexValue(*ParsePos);
    if (high < 0) Error(108);
    ++ParsePos;
    if (AtEnd()) Error(111);
    const int low = HexValue(*ParsePos);
    if (low < 0) Error(108);
    return static_cast<unsigned char>(high * 16 + low);
}

int TRegExpr::ParseLiteralRun(int& flags) {
    const bool extended = ActiveOn(kModX);
    const char* start = ParsePos;
    const char* p = start;
    if (*p == '{') ++p;  // a '{' that starts no braces belongs to the run
    while (p < PatternEnd && !IsMetaByte(*p) && !(extended && *p == '#')) ++p;
    long len = p - start;
    // An empty run would leave ParsePos in place, and ParseBranch would ask for the same atom
    // without end.
    if (len <= 0) Error(119);
    // 'abc*' becomes the run 'ab', and the next atom is 'c', which the '*' repeats.
    if (len > 1 && QuantifierAt(p)) --len;  // the quantifier takes the last byte alone
    const int ret = EmitNode(ActiveOn(kModI) ? EXACTLYCI : EXACTLY);
    int emitted = 0;
    for (const char* q = start; q < start + len; ++q) {
        if (extended && IsBlankByte(*q)) continue;
        EmitC(static_cast<unsigned char>(*q));
        ++emitted;
    }
    EmitC(0);
    ParsePos = start + len;
    // kSimple is judged by the bytes emitted, since blanks under x count in len but do not reach
    // the program.
    flags = kHasWidth | (emitted == 1 ? kSimple : 0);
    return ret;
}

void TRegExpr::AddSetMembers(std::bitset<256>& set, unsigned char lo, unsigned char hi) const {
    // The counter is an int because an unsigned char could not pass 255, and a range ending there
    // would never stop.
    for (int c = lo; c <= hi; ++c) {
        set.set(static_cast<std::size_t>(c));
        if (ActiveOn(kModI)) set.set(CaseInverter(static_cast<unsigned char>(c)));
    }
}

int TRegExpr::ParseSet() {
    bool negated = false;
    if (!AtEnd() && *ParsePos == '^') {
        negated = true;
        ++ParsePos;
    }
    std::bitset<256> members;
    // A ']' in first place is a member, also after '^': '[]a]' holds ']' and 'a'.
    for (bool first = true;; first = false) {
        if (AtEnd()) Error(113);
        if (*ParsePos == ']' && !first) {
            ++ParsePos;
            break;
        }
        unsigned char lo = 0;
        if (*ParsePos == '\\') {
            ++ParsePos;
            if (AtEnd()) Error(110);
            const char e = *ParsePos;
            if (e == 'd' || e == 's' || e == 'w') {
                ++ParsePos;
                // A class cannot start a range: after '\w' in '[\w-z]' the '-' is read as a member
                // by itself.
                const std::string list = e == 'd' ? "0123456789" : e == 's' ? SpaceList : WordList;
                for (const char c : list) AddSetMembers(members, static_cast<unsigned char>(c), static_cast<unsigned char>(c));
                continue;
            }
            lo = (e == 'D' || e == 'S' || e == 'W') ? static_cast<unsigned char>(e) : UnQuoteChar();
        } else {
            lo = static_cast<unsigned char>(*ParsePos);
        }
        ++ParsePos;
        // A '-' before ']', at the end or before a class escape is a member of its own.
        const bool range = ParsePos + 1 < PatternEnd && ParsePos[0] == '-' && ParsePos[1] != ']' &&
                           !(ParsePos[1] == '\\' && ParsePos + 2 < PatternEnd && std::strchr("dDsSwW", ParsePos[2]));
        if (!range) {
            AddSetMembers(members, lo, lo);
            continue;
        }
        ParsePos += 1;
        unsigned char hi = 0;
        if (*ParsePos == '\\') {
            ++ParsePos;
            if (AtEnd()) Error(110);
            hi = UnQuoteChar();
        } else {
            hi = static_cast<unsigned char>(*ParsePos);
        }
        ++ParsePos;
        // With r on, the two letter ranges of the Cyrillic single-byte code take their
        // letters outside the runs too.
        const bool russian = ActiveOn(kModR);
        // E0-FF also adds B8. E0-DF runs backwards and would fail the order check below, but with
        // r on it means both cases: 64 letters plus B8 and A8.
        const bool lower = russian && lo == 0xE0 && (hi == 0xFF || hi == 0xDF);
        const bool upper = russian && ((lo == 0xC0 && hi == 0xDF) || (lo == 0xE0 && hi == 0xDF));
        if (lower || upper) {
            if (lower) AddSetMembers(members, 0xE0, 0xFF), AddSetMembers(members, 0xB8, 0xB8);
            if (upper) AddSetMembers(members, 0xC0, 0xDF), AddSetMembers(members, 0xA8, 0xA8);
        } else {
            if (hi < lo) Error(109);
            AddSetMembers(members, lo, hi);
        }
    }
    return EmitSet(members, negated);
}

int TRegExpr::EmitSet(const std::bitset<256>& members, bool negated) {
    const std::size_t count = members.count();
    if (count == 0) throw ERegExpr("TRegExpr.ParseAtom(subroutine EmitRangeC): empty range", 0, GetCompilerErrorPos());
    // The count is taken before negation, so '[^a]' is a tiny set of one; a full set has no
    // negated node and inverts its bits below instead.
    const int ret = EmitNode(count <= 3 ? (negated ? ANYBUTTINYSET : ANYOFTINYSET) : ANYOFFULLSET);
    if (Sizing) {
        // The program is allocated from this count, so 3 and 32 must match the operand bytes
        // emitted below.
        EmitPos += count <= 3 ? 3 : 32;
        return ret;
    }
    if (count <= 3) {
        unsigned char bytes[3] = {};
        int n = 0;
        for (int c = 0; c < 256 && n < 3; ++c)
            if (members[static_cast<std::size_t>(c)]) bytes[n++] = static_cast<unsigned char>(c);
        // Unused places repeat the last member: 'a' and 'b' give a, b, b. Leaving zeros would make
        // byte 0 a member.
        for (int i = n; i < 3; ++i) bytes[i] = bytes[n - 1];
        for (const unsigned char b : bytes) EmitC(b);
        return ret;
    }
    // Byte c is bit c % 8 of operand byte c / 8: the set's 64-bit words in little-endian order.
    const std::bitset<256> bits = negated ? ~members : members;
    const std::bitset<256> lowWord(~0ULL);
    for (int w = 0; w < 4; ++w) {
        // The mask is needed because to_ullong throws when a bit above 63 is set. 'A' is 65, so it
        // lands in word 1, as bit 1 of operand byte 8.
        const unsigned long long word = ((bits >> (64 * w)) & lowWord).to_ullong();
        for (int b = 0; b < 8; ++b) EmitC(static_cast<unsigned char>(word >> (8 * b)));
    }
    return ret;
}
