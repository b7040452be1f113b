// The compiler's frame: two passes over the pattern (the first counts, the second emits), the
// node emission helpers and the expression, branch and piece levels of the grammar.
#include <cstring>

#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprProgram.h"

using namespace regexpr;

void TRegExpr::CompileRegExpr() {
    DiscardProgram();
    PatternBegin = PatternText.c_str();
    PatternEnd = PatternBegin + PatternText.size();
    try {
        int flags = 0;
        for (const bool sizing : {true, false}) {
            Sizing = sizing;
            if (!sizing) Program.assign(static_cast<std::size_t>(CodeSize), 0);
            EmitPos = 0;
            ParsePos = PatternBegin;
            ActiveModifiers = ModifierBits;
            GroupCounter = 1;
            EmitC(kMagic);
            ParseReg(false, flags);
            CodeSize = EmitPos;
        }
        ParsePos = PatternBegin = PatternEnd = nullptr;
        FillFirstCharSet();
        AnalysePrefix(flags);
    } catch (...) {
        ParsePos = PatternBegin = PatternEnd = nullptr;
        Program.clear();
        throw;
    }
    IsCompiled = true;
    CodeModifiers = ModifierBits;
}

int TRegExpr::EmitNode(int op) {
    const int node = EmitPos;
    EmitC(static_cast<unsigned char>(op));
    EmitInt(0);
    return node;
}

void TRegExpr::EmitC(unsigned char c) {
    if (!Sizing) {
        // The second pass emits exactly what the first counted; anything else is a compiler fault.
        if (EmitPos >= static_cast<int>(Program.size())) Error(1004);
        Program[static_cast<std::size_t>(EmitPos)] = c;
    }
    ++EmitPos;
}

void TRegExpr::EmitInt(std::int32_t value) {
    if (!Sizing) {
        if (EmitPos + kIntSize > static_cast<int>(Program.size())) Error(1004);
        WriteInt(&Program[static_cast<std::size_t>(EmitPos)], value);
    }
    EmitPos += kIntSize;
}

// Makes room for a node of size bytes in front of the operand already emitted at operand.
void TRegExpr::InsertOperator(int op, int operand, int size) {
    if (!Sizing) {
        if (EmitPos + size > static_cast<int>(Program.size())) Error(1004);
        std::uint8_t* at = &Program[static_cast<std::size_t>(operand)];
        std::memmove(at + size, at, static_cast<std::size_t>(EmitPos - operand));
        std::memset(at, 0, static_cast<std::size_t>(size));
        at[0] = static_cast<std::uint8_t>(op);
    }
    EmitPos += size;
}

// Links the last node of the chain starting at p to val.
void TRegExpr::Tail(int p, int val) {
    if (Sizing) return;
    int scan = p;
    for (;;) {
        const std::int32_t offset = ReadInt(&Program[static_cast<std::size_t>(scan) + kOpSize]);
        if (offset == 0) break;
        scan += offset;
    }
    WriteInt(&Program[static_cast<std::size_t>(scan) + kOpSize], val - scan);
}

// Links the end of a BRANCH's alternative to val.
void TRegExpr::OpTail(int p, int val) {
    if (Sizing || Program[static_cast<std::size_t>(p)] != BRANCH) return;
    Tail(p + kNodeSize, val);
}

int TRegExpr::ParseReg(bool paren, int& flags) {
    const int savedModifiers = ActiveModifiers;
    flags = kHasWidth;
    int ret = 0;
    int group = 0;
    if (paren) {
        if (GroupCounter >= kSlots) Error(102);
        group = GroupCounter++;
        ret = EmitNode(OPEN + group);
    }
    int branchFlags = 0;
    const int first = ParseBranch(branchFlags);
    if (ret != 0)
        Tail(ret, first);
    else
        ret = first;
    for (;;) {
        if (!(branchFlags & kHasWidth)) flags &= ~kHasWidth;
        flags |= branchFlags & kSpStart;
        if (AtEnd() || *ParsePos != '|') break;
        ++ParsePos;
        Tail(ret, ParseBranch(branchFlags));
    }
    const int ender = EmitNode(paren ? CLOSE + group : END);
    Tail(ret, ender);
    if (!Sizing)
        for (int branch = ret; branch != 0;) {
            OpTail(branch, ender);
            const std::int32_t offset = ReadInt(&Program[static_cast<std::size_t>(branch) + kOpSize]);
            branch = offset == 0 ? 0 : branch + offset;
        }
    if (paren) {
        if (AtEnd() || *ParsePos != ')') Error(103);
        ++ParsePos;
    } else if (!AtEnd()) {
        Error(*ParsePos == ')' ? 104 : 105);
    }
    ActiveModifiers = savedModifiers;
    return ret;
}

int TRegExpr::ParseBranch(int& flags) {
    flags = kWorst;
    const int ret = EmitNode(BRANCH);
    int chain = 0;
    while (!AtEnd() && *ParsePos != '|' && *ParsePos != ')') {
        int pieceFlags = 0;
        const int latest = ParsePiece(pieceFlags);
        flags |= pieceFlags & kHasWidth;
        if (chain == 0)
            flags |= pieceFlags & kSpStart;
        else
            Tail(chain, latest);
        chain = latest;
    }
    if (chain == 0) EmitNode(NOTHING);
    return ret;
}

int TRegExpr::ParsePiece(int& flags) {
    int atomFlags = 0;
    const int atom = ParseAtom(atomFlags);
    if (AtEnd() || !QuantifierAt(ParsePos)) {
        flags = atomFlags;
        return atom;
    }
    return ParseQuantifier(atom, atomFlags, flags);
}

// '{' starts braces only as {n}, {n,} or {n,m}; anything else is an ordinary byte.
bool TRegExpr::BracesAt(const char* p) const {
    if (p >= PatternEnd || *p != '{') return false;
    const char* q = p + 1;
    const char* digits = q;
    while (q < PatternEnd && IsDigitByte(static_cast<unsigned char>(*q))) ++q;
    if (q == digits || q >= PatternEnd) return false;
    if (*q == '}') return true;
    if (*q != ',') return false;
    ++q;
    while (q < PatternEnd && IsDigitByte(static_cast<unsigned char>(*q))) ++q;
    return q < PatternEnd && *q == '}';
}

bool TRegExpr::QuantifierAt(const char* p) const {
    if (p >= PatternEnd) return false;
    return *p == '*' || *p == '+' || *p == '?' || BracesAt(p);
}

namespace {
// Reads a braces number of at most eight digits; false when it has more.
bool ReadBracesNumber(const char*& p, const char* end, std::int32_t& value) {
    value = 0;
    int digits = 0;
    for (; p < end && IsDigitByte(static_cast<unsigned char>(*p)); ++p) {
        if (++digits > 8) return false;
        value = value * 10 + (*p - '0');
    }
    return true;
}
}  // namespace

int TRegExpr::ParseQuantifier(int atom, int atomFlags, int& flags) {
    const char op = *ParsePos;
    if (!(atomFlags & kHasWidth) && op != '?') Error(106);
    std::int32_t min = 0;
    std::int32_t max = 0;
    ++ParsePos;
    if (op == '{') {
        if (!ReadBracesNumber(ParsePos, PatternEnd, min)) Error(122);
        max = min;
        if (*ParsePos == ',') {
            ++ParsePos;
            const char* digits = ParsePos;
            if (!ReadBracesNumber(ParsePos, PatternEnd, max)) Error(122);
            if (ParsePos == digits) max = kMaxBraces;
        }
        ++ParsePos;  // the '}' that BracesAt found
        if (max < min) Error(124);
    }
    bool lazy = !ActiveOn(kModG);
    if (!AtEnd() && *ParsePos == '?') {
        lazy = true;
        ++ParsePos;
    }
    const bool simple = (atomFlags & kSimple) != 0;
    switch (op) {
    case '*':
        flags = kWorst | kSpStart;
        if (simple)
            InsertOperator(lazy ? STARNG : STAR, atom, kNodeSize);
        else if (lazy)
            ComplexBraces(atom, 0, kMaxBraces, true);
        else {
            // Try the atom and come back, else skip it.
            InsertOperator(BRANCH, atom, kNodeSize);
            OpTail(atom, EmitNode(BACK));
            OpTail(atom, atom);
            Tail(atom, EmitNode(BRANCH));
            Tail(atom, EmitNode(NOTHING));
        }
        break;
    case '+':
        flags = kWorst | kSpStart | kHasWidth;
        if (simple)
            InsertOperator(lazy ? PLUSNG : PLUS, atom, kNodeSize);
        else if (lazy)
            ComplexBraces(atom, 1, kMaxBraces, true);
        else {
            // The atom, then either back to it or on.
            const int loop = EmitNode(BRANCH);
            Tail(atom, loop);
            Tail(EmitNode(BACK), atom);
            Tail(loop, EmitNode(BRANCH));
            Tail(atom, EmitNode(NOTHING));
        }
        break;
    case '?':
        flags = kWorst;
        if (lazy && simple) {
            InsertBraces(BRACESNG, atom, 0, 1);
        } else if (lazy) {
            ComplexBraces(atom, 0, 1, true);
        } else {
            InsertOperator(BRANCH, atom, kNodeSize);
            Tail(atom, EmitNode(BRANCH));
            const int skip = EmitNode(NOTHING);
            Tail(atom, skip);
            OpTail(atom, skip);
        }
        break;
    default:  // braces
        // Only a repetition that must run at least once gives width: {0,n} can match nothing,
        // and a loop around it would spin without consuming input.
        flags = kWorst | (max > 0 ? kSpStart : 0) | (min > 0 ? kHasWidth : 0);
        if (simple) {
            InsertBraces(lazy ? BRACESNG : BRACES, atom, min, max);
        } else {
            ComplexBraces(atom, min, max, lazy);
        }
        break;
    }
    if (QuantifierAt(ParsePos)) Error(107);
    return atom;
}

// A one-byte repeat node with its bounds, in front of the atom.
void TRegExpr::InsertBraces(int op, int atom, std::int32_t min, std::int32_t max) {
    InsertOperator(op, atom, kNodeSize + 2 * kIntSize);
    if (Sizing) return;
    WriteInt(&Program[static_cast<std::size_t>(atom) + kNodeSize], min);
    WriteInt(&Program[static_cast<std::size_t>(atom) + kNodeSize + kIntSize], max);
}

// A repetition of an atom the one-byte repeats cannot take: LOOPENTRY before it, LOOP after it
// with the bounds and the way back to the body.
void TRegExpr::ComplexBraces(int atom, int min, int max, bool lazy) {
    InsertOperator(LOOPENTRY, atom, kNodeSize);
    const int loop = EmitNode(lazy ? LOOPNG : LOOP);
    EmitInt(min);
    EmitInt(max);
    EmitInt(loop - (atom + kNodeSize));
    Tail(atom, loop);
    Tail(atom + kNodeSize, loop);
}
