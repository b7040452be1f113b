// What the compiler learns about where a match can begin: the bytes that can start it, a byte
// every match starts with, an anchor at the start, and a literal every match must contain.
#include <cstring>
#include <vector>

#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprProgram.h"

using namespace regexpr;

namespace {
// The members of a full set's 32-byte operand.
std::bitset<256> FullSetMembers(const std::uint8_t* operand) {
    // Words are taken from the last to the first, so word 0 ends in the lowest bits. Byte value c
    // is thus bit c % 8 of operand[c / 8]: 'A', 65, is bit 1 of operand[8]. Building each word by
    // shifts makes the result independent of the machine's byte order.
    std::bitset<256> members;
    for (int w = 3; w >= 0; --w) {
        unsigned long long word = 0;
        for (int b = 7; b >= 0; --b) word = word << 8 | operand[w * 8 + b];
        members = members << 64 | std::bitset<256>(word);
    }
    return members;
}

void AddDigits(std::bitset<256>& set, bool digits) {
    for (int c = 0; c < 256; ++c)
        if (IsDigitByte(static_cast<unsigned char>(c)) == digits) set.set(static_cast<std::size_t>(c));
}
}  // namespace

// Walks the program from its first node. Each node is looked at once (what can follow a node
// does not depend on how it was reached), which also keeps loops around bodies that match
// nothing from walking forever; alternatives wait on a list instead of recursing.
void TRegExpr::FillFirstCharSet() {
    StartBytes.reset();
    const std::uint8_t* base = Program.data();
    std::vector<bool> seen(Program.size());
    // The first byte of the program is the magic number, so nodes start at base + 1.
    std::vector<const std::uint8_t*> pending{base + 1};
    while (!pending.empty()) {
        const std::uint8_t* scan = pending.back();
        pending.pop_back();
        while (scan && !seen[static_cast<std::size_t>(scan - base)]) {
            seen[static_cast<std::size_t>(scan - base)] = true;
            const std::uint8_t* next = NextOf(scan);
            const int op = OpOf(scan);
            // A node that must take a byte ends this path, as nothing behind it can supply the
            // first byte. One that can match nothing clears stop, and the walk goes on to its
            // successor.
            bool stop = true;
            switch (op) {
            case END: break;
            case BOL: case EOL: case BOLML: case EOLML: case BOUND: case NOTBOUND: case BACK: case NOTHING:
            case COMMENT: stop = false; break;
            // What a back reference repeats is not known here, so it allows every byte, as the
            // any-byte nodes do.
            case ANY: case ANYML: case BSUBEXP: case BSUBEXPCI: StartBytes.set(); break;
            case EXACTLY: StartBytes.set(static_cast<unsigned char>(LiteralOf(scan)[0])); break;
            case EXACTLYCI: {
                const auto c = static_cast<unsigned char>(LiteralOf(scan)[0]);
                StartBytes.set(c);
                StartBytes.set(CaseInverter(c));
                break;
            }
            case ANYDIGIT: AddDigits(StartBytes, true); break;
            case NOTDIGIT: AddDigits(StartBytes, false); break;
            case ANYOFTINYSET:
                for (int i = 0; i < 3; ++i) StartBytes.set(OperandOf(scan)[i]);
                break;
            case ANYBUTTINYSET: {
                std::bitset<256> but;
                for (int i = 0; i < 3; ++i) but.set(OperandOf(scan)[i]);
                StartBytes |= ~but;
                break;
            }
            case ANYOFFULLSET: StartBytes |= FullSetMembers(OperandOf(scan)); break;
            case BRANCH:
                // A lone BRANCH is no choice, so the walk simply steps into its operand. With
                // several, each operand is queued, and its own chain leads on to what follows the
                // group.
                if (!next || OpOf(next) != BRANCH) {
                    next = OperandOf(scan);
                    stop = false;
                    break;
                }
                for (const std::uint8_t* alt = scan; alt && OpOf(alt) == BRANCH; alt = NextOf(alt))
                    pending.push_back(OperandOf(alt));
                break;
            // Zero repetitions are allowed, so "a*b" can start with 'a' or 'b', while PLUS below
            // stops after its body and "a+b" starts only with 'a'.
            case STAR: case STARNG: pending.push_back(OperandOf(scan)); stop = false; break;
            case PLUS: case PLUSNG: pending.push_back(OperandOf(scan)); break;
            case BRACES: case BRACESNG:
                // The two integers in front of the body are the repetition bounds. With a minimum
                // of 0, as in "a{0,3}b", the successor can start the match too; with "a{2,3}b" it
                // cannot.
                pending.push_back(OperandOf(scan) + 2 * kIntSize);
                stop = BracesMin(scan) > 0;
                break;
            case LOOPENTRY: stop = false; break;
            case LOOP: case LOOPNG:
                pending.push_back(LoopBody(scan));
                stop = BracesMin(scan) > 0;
                break;
            default:
                if (IsOpen(op) || IsClose(op)) {
                    stop = false;
                    break;
                }
                Error(1001);
            }
            scan = stop ? nullptr : next;
        }
    }
}

void TRegExpr::AnalysePrefix(int topFlags) {
    // Everything is reset first because the early returns below leave the rest untouched, and
    // pointers into an earlier program must not survive.
    LeadByte = 0;
    AnchoredStart = false;
    RequiredStart = nullptr;
    RequiredLength = 0;
    WholeLiteral = nullptr;
    WholeLiteralLength = 0;
    const std::uint8_t* scan = Program.data() + 1;
    const std::uint8_t* next = NextOf(scan);
    if (!next || OpOf(next) != END) return;  // more than one alternative at the top
    scan = OperandOf(scan);
    if (OpOf(scan) == EXACTLY)
        LeadByte = static_cast<unsigned char>(LiteralOf(scan)[0]);
    // A literal followed directly by END is the whole pattern, so ExecPrim can search for it
    // without the matcher. One that starts with a zero byte is left out, since strlen would
    // measure it as empty.
    if (OpOf(scan) == EXACTLY && NextOf(scan) && OpOf(NextOf(scan)) == END && LiteralOf(scan)[0] != '\0') {
        WholeLiteral = LiteralOf(scan);
        WholeLiteralLength = static_cast<long>(std::strlen(WholeLiteral));
    }
    else if (OpOf(scan) == BOL)
        AnchoredStart = true;
    // Without this flag no required text is collected, and ExecPrim goes without its check for it.
    if (!(topFlags & kSpStart)) return;
    // The walk follows successors only and does not enter operands, so a literal inside one of
    // several alternatives is not taken. The longest literal wins, and of equal ones the last:
    // "ab" followed later by "cd" gives "cd".
    for (; scan; scan = NextOf(scan)) {
        if (OpOf(scan) != EXACTLY) continue;
        const int length = static_cast<int>(std::strlen(LiteralOf(scan)));
        if (length >= RequiredLength) {
            RequiredStart = OperandOf(scan);
            RequiredLength = length;
        }
    }
    // An empty literal passes the >= test at length 0. Dropping it keeps FindRequiredText from
    // searching for an empty text.
    if (RequiredLength == 0) RequiredStart = nullptr;
}

std::string TRegExpr::RequiredText() const {
    if (!RequiredStart) return "";
    return std::string(reinterpret_cast<const char*>(RequiredStart), static_cast<std::size_t>(RequiredLength));
}
