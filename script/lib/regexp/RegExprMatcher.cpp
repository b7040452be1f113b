// The backtracking matcher: walks the program's nodes from the cursor, recursing where it must
// be able to come back (alternatives, groups, repetitions).
#include <cstring>

#include "framework/platform/CodePage.h"
#include "framework/platform/ThreadStack.h"
#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprProgram.h"

using namespace regexpr;

namespace {
// The matcher recurses per alternative tried, per group boundary and per round of a complex
// repetition, so long inputs nest it as deep as they are long. It stops with an error while this
// much of the thread's stack is still free: enough to raise the error and unwind, and for the
// caller to go on.
constexpr std::ptrdiff_t kMatchStackReserve = 128 * 1024;

bool InTinySet(const std::uint8_t* set, unsigned char c) { return set[0] == c || set[1] == c || set[2] == c; }

bool IsOneByteNode(int op) {
    switch (op) {
    case ANY: case EXACTLY: case EXACTLYCI: case ANYDIGIT: case NOTDIGIT: case ANYOFTINYSET: case ANYBUTTINYSET:
    case ANYOFFULLSET: return true;
    default: return false;
    }
}

// The one-byte node that the byte where a repetition stops must pass for what follows to have a
// chance: the node after it, or the operand of a repeat that needs at least one round. Testing
// that byte rules a choice out without trying it. None when what follows starts otherwise.
const std::uint8_t* FirstByteTest(const std::uint8_t* next) {
    if (!next) return nullptr;
    const std::uint8_t* operand = nullptr;
    switch (OpOf(next)) {
    case PLUS: case PLUSNG: operand = OperandOf(next); break;
    case BRACES: case BRACESNG:
        if (BracesMin(next) > 0) operand = OperandOf(next) + 2 * kIntSize;
        break;
    default: operand = next;
    }
    return operand && IsOneByteNode(OpOf(operand)) ? operand : nullptr;
}
}  // namespace

// Compares length bytes of have with want; folded compares through the case inverter, except
// for the second byte of a double-byte character of want: that byte is no letter even when its
// value is one, and folding it would match another character.
bool TRegExpr::SameText(const char* want, const char* have, long length, bool folded) const {
    if (!folded) return std::memcmp(want, have, static_cast<std::size_t>(length)) == 0;
    bool trail = false;
    for (long i = 0; i < length; ++i) {
        const auto w = static_cast<unsigned char>(want[i]);
        const auto h = static_cast<unsigned char>(have[i]);
        if (h != w && !(folded && !trail && h == CaseInverter(w))) return false;
        // No ASCII byte leads a double-byte character in any code page.
        trail = !trail && w >= 0x80 && platform::IsLeadByte(w);
    }
    return true;
}

// The floor is measured from the stack the calling thread has left, not from where the search
// began: a search may start deep inside nested script runs.
void TRegExpr::SetMatchStackFloor() { MatchStackFloor = platform::ThreadStackLimit() + kMatchStackReserve; }

void TRegExpr::CheckMatchStack() {
    const auto* here = static_cast<const char*>(__builtin_frame_address(0));
    if (here < MatchStackFloor) Error(1016);
}

bool TRegExpr::MatchOneByte(const std::uint8_t* node, unsigned char c) const {
    const std::uint8_t* operand = OperandOf(node);
    switch (OpOf(node)) {
    case ANY: return true;
    case EXACTLY: return c == static_cast<unsigned char>(operand[0]);
    case EXACTLYCI: return c == operand[0] || c == CaseInverter(operand[0]);
    case ANYDIGIT: return IsDigitByte(c);
    case NOTDIGIT: return !IsDigitByte(c);
    case ANYOFTINYSET: return InTinySet(operand, c);
    case ANYBUTTINYSET: return !InTinySet(operand, c);
    case ANYOFFULLSET: return (operand[c / 8] & (1 << (c % 8))) != 0;
    default: return false;
    }
}

bool TRegExpr::MatchBackReference(const std::uint8_t* node) {
    const int group = OperandOf(node)[0];
    if (!SlotSet(group)) return false;
    const long length = SlotEnd[group] - SlotStart[group];
    if (length > InputLimit - Cursor) return false;
    if (!SameText(SlotStart[group], Cursor, length, OpOf(node) == BSUBEXPCI)) return false;
    Cursor += length;
    return true;
}

// How many times in a row the one-byte node (or a back reference, whole copies of its text)
// matches from the cursor, at most max; unit receives the bytes each time takes.
long long TRegExpr::RegRepeat(const std::uint8_t* node, long long max, long long& unit) {
    unit = 1;
    const long long left = InputLimit - Cursor;
    const int op = OpOf(node);
    if (op == BSUBEXP || op == BSUBEXPCI) {
        const int group = OperandOf(node)[0];
        if (!SlotSet(group)) return 0;
        unit = SlotEnd[group] - SlotStart[group];
        if (unit == 0) return max;  // an empty text repeats without end; the caller takes the least
        const char* save = Cursor;
        long long count = 0;
        while (count < max && MatchBackReference(node)) ++count;
        Cursor = save;
        return count;
    }
    switch (op) {
    case ANY: case EXACTLY: case EXACTLYCI: case ANYDIGIT: case NOTDIGIT: case ANYOFTINYSET:
    case ANYBUTTINYSET: case ANYOFFULLSET: break;
    default: Error(1000);
    }
    if (max > left) max = left;
    long long count = 0;
    while (count < max && MatchOneByte(node, static_cast<unsigned char>(Cursor[count]))) ++count;
    return count;
}

bool TRegExpr::MatchRepeat(const std::uint8_t* node, const std::uint8_t* next) {
    const int op = OpOf(node);
    long long min = 0;
    long long max = kMaxRepeat;
    const std::uint8_t* operand = OperandOf(node);
    if (op == PLUS || op == PLUSNG) min = 1;
    if (op == BRACES || op == BRACESNG) {
        min = BracesMin(node);
        max = BracesMax(node);
        operand += 2 * kIntSize;
    }
    const bool lazy = op == STARNG || op == PLUSNG || op == BRACESNG;
    const std::uint8_t* test = FirstByteTest(next);
    const char* start = Cursor;
    long long unit = 1;
    long long count = RegRepeat(operand, max, unit);
    if (unit == 0 && count > min) count = min;
    if (count < min) return false;
    int savedCounts[kLoopLevels + 1];
    for (long long k = 0; k <= count - min; ++k) {
        const long long i = lazy ? min + k : count - k;
        Cursor = start + i * unit;
        // The input's terminating zero stands at its end.
        if (test && !MatchOneByte(test, static_cast<unsigned char>(*Cursor))) continue;
        std::memcpy(savedCounts, LoopCount, sizeof LoopCount);
        if (MatchPrim(next)) return true;
        std::memcpy(LoopCount, savedCounts, sizeof LoopCount);
    }
    return false;
}

bool TRegExpr::MatchLoop(const std::uint8_t* node, const std::uint8_t* next) {
    if (LoopLevel == 0) Error(1015);
    const int level = LoopLevel;
    const std::uint8_t* body = LoopBody(node);
    const char* save = Cursor;
    if (LoopCount[level] < BracesMin(node)) {
        ++LoopCount[level];
        const bool matched = MatchPrim(body);
        LoopLevel = level;
        if (!matched) {
            --LoopCount[level];
            Cursor = save;
        }
        return matched;
    }
    // A round that fails gives its count back: an alternative inside the body may reach this
    // node again from the same round, and must find the count that round started with.
    if (LoopCount[level] < BracesMax(node)) {
        ++LoopCount[level];
        const bool matched = MatchPrim(body);
        LoopLevel = level;
        if (matched) return true;
        --LoopCount[level];
        Cursor = save;
    }
    LoopLevel = level - 1;
    const bool matched = MatchPrim(next);
    LoopLevel = level;
    if (!matched) Cursor = save;
    return matched;
}

bool TRegExpr::MatchLazyLoop(const std::uint8_t* node, const std::uint8_t* next) {
    if (LoopLevel == 0) Error(1015);
    const int level = LoopLevel;
    if (LoopCount[level] < BracesMin(node)) return MatchLoop(node, next);
    const char* save = Cursor;
    // What follows runs outside this loop's level, as it does when a greedy loop ends, so an
    // enclosing loop reads its own counter.
    LoopLevel = level - 1;
    bool matched = MatchPrim(next);
    LoopLevel = level;
    if (matched) return true;
    Cursor = save;
    if (LoopCount[level] < BracesMax(node)) {
        ++LoopCount[level];
        matched = MatchPrim(LoopBody(node));
        LoopLevel = level;
        if (matched) return true;
        --LoopCount[level];
        Cursor = save;
    }
    return false;
}

bool TRegExpr::AtPairedSeparator(const char* p) const {
    return PairAssigned && p + 1 < InputLimit && static_cast<unsigned char>(p[0]) == PairHead &&
           static_cast<unsigned char>(p[1]) == PairTail;
}

bool TRegExpr::AtLineStart() const {
    if (Cursor == InputBegin) return true;
    const auto before = static_cast<unsigned char>(Cursor[-1]);
    if (Cursor - 1 > InputBegin && AtPairedSeparator(Cursor - 2)) return true;
    return SeparatorSet.test(before) && !AtPairedSeparator(Cursor - 1);
}

bool TRegExpr::AtLineEnd() const {
    if (Cursor == InputLimit) return true;
    if (AtPairedSeparator(Cursor)) return true;
    return SeparatorSet.test(static_cast<unsigned char>(*Cursor)) && !(Cursor > InputBegin && AtPairedSeparator(Cursor - 1));
}

bool TRegExpr::AtBoundary() const {
    const bool before = Cursor > InputBegin && WordSet.test(static_cast<unsigned char>(Cursor[-1]));
    const bool here = Cursor < InputLimit && WordSet.test(static_cast<unsigned char>(*Cursor));
    return before != here;
}

bool TRegExpr::MatchPrim(const std::uint8_t* node) {
    CheckMatchStack();
    for (const std::uint8_t* scan = node; scan;) {
        const std::uint8_t* next = NextOf(scan);
        const int op = OpOf(scan);
        switch (op) {
        case END: return true;
        case BOL: if (Cursor != InputBegin) return false; break;
        case EOL: if (Cursor != InputLimit) return false; break;
        case BOLML: if (!AtLineStart()) return false; break;
        case EOLML: if (!AtLineEnd()) return false; break;
        case BOUND: if (!AtBoundary()) return false; break;
        case NOTBOUND: if (AtBoundary()) return false; break;
        case BACK: case NOTHING: case COMMENT: break;
        case ANYML:
            if (Cursor == InputLimit || AtPairedSeparator(Cursor) ||
                SeparatorSet.test(static_cast<unsigned char>(*Cursor)))
                return false;
            ++Cursor;
            break;
        case ANY: case ANYDIGIT: case NOTDIGIT: case ANYOFTINYSET: case ANYBUTTINYSET: case ANYOFFULLSET:
            if (Cursor == InputLimit || !MatchOneByte(scan, static_cast<unsigned char>(*Cursor))) return false;
            ++Cursor;
            break;
        case EXACTLY: case EXACTLYCI: {
            const char* literal = LiteralOf(scan);
            const std::size_t length = std::strlen(literal);
            // A zero byte in the pattern can never match: the input ends at its first zero.
            if (length == 0 || length > static_cast<std::size_t>(InputLimit - Cursor)) return false;
            if (!SameText(literal, Cursor, static_cast<long>(length), op == EXACTLYCI)) return false;
            Cursor += length;
            break;
        }
        case BSUBEXP: case BSUBEXPCI: if (!MatchBackReference(scan)) return false; break;
        case BRANCH: {
            if (!next || OpOf(next) != BRANCH) {
                next = OperandOf(scan);
                break;
            }
            const char* save = Cursor;
            for (const std::uint8_t* alt = scan; alt && OpOf(alt) == BRANCH; alt = NextOf(alt)) {
                if (MatchPrim(OperandOf(alt))) return true;
                Cursor = save;
            }
            return false;
        }
        case STAR: case PLUS: case BRACES: case STARNG: case PLUSNG: case BRACESNG: return MatchRepeat(scan, next);
        case LOOPENTRY: {
            const int level = LoopLevel;
            if (level + 1 > kLoopLevels) Error(1014);
            const char* save = Cursor;
            // A loop entered again inside what follows an earlier pass of the same loop (the next
            // round of an enclosing loop) takes over its counter; on failure the earlier pass
            // gets its count back for its own remaining choices.
            const int savedCount = LoopCount[level + 1];
            LoopLevel = level + 1;
            LoopCount[LoopLevel] = 0;
            const bool matched = MatchPrim(next);
            LoopLevel = level;
            if (!matched) {
                Cursor = save;
                LoopCount[level + 1] = savedCount;
            }
            return matched;
        }
        case LOOP: return MatchLoop(scan, next);
        case LOOPNG: return MatchLazyLoop(scan, next);
        default: {
            const int group = IsOpen(op) ? op - OPEN : IsClose(op) ? op - CLOSE : 0;
            if (group == 0) Error(1001);
            const char** slot = IsOpen(op) ? &SlotStart[group] : &SlotEnd[group];
            const char* old = *slot;
            *slot = Cursor;
            if (MatchPrim(next)) return true;
            *slot = old;
            return false;
        }
        }
        scan = next;
    }
    Error(1002);
    return false;
}
