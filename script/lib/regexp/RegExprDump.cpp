// A text listing of a compiled program, one line per node.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprProgram.h"

using namespace regexpr;

namespace {
// Indexed by opcode value, so the entries must keep the enum's order, from END at 0 to NOTBOUND at
// 38. The group opcodes lie above that range and get their names in Dump.
const char* const kOpcodeNames[] = {
    "END", "BOL", "EOL", "ANY", "ANYOF", "ANYBUT", "BRANCH", "BACK", "EXACTLY", "NOTHING", "STAR", "PLUS",
    "ANYDIGIT", "NOTDIGIT", "ANYLETTER", "NOTLETTER", "ANYSPACE", "NOTSPACE", "BRACES", "COMMENT",
    "EXACTLY/CI", "ANYOF/CI", "ANYBUT/CI", "LOOPENTRY", "LOOP", "ANYOFTINYSET", "ANYBUTTINYSET",
    "ANYOFFULLSET", "BSUBEXP", "BSUBEXP/CI", "STARNG", "PLUSNG", "BRACESNG", "LOOPNG", "BOLML", "EOLML",
    "ANYML", "BOUND", "NOTBOUND",
};

// Arguments the format doesn't use are ignored. The longest format here, with three full-width
// ints, still fits the buffer.
std::string Printf(const char* format, int a, int b = 0, int c = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

// Bytes of the operand that follow the node's opcode and next offset.
int OperandSize(const std::uint8_t* node) {
    switch (OpOf(node)) {
    // The literal's terminating zero belongs to the operand: "ab" takes 3 bytes.
    case EXACTLY: case EXACTLYCI: return static_cast<int>(std::strlen(LiteralOf(node))) + 1;
    case ANYOFTINYSET: case ANYBUTTINYSET: return 3;
    case ANYOFFULLSET: return 32;
    case BSUBEXP: case BSUBEXPCI: return 1;
    // Only the two bounds are counted. The repeated node stored behind them is a node of its own
    // and gets its own line in the listing, as does the operand of a plain star or plus.
    case BRACES: case BRACESNG: return 2 * kIntSize;
    case LOOP: case LOOPNG: return 3 * kIntSize;
    default: return 0;
    }
}
}  // namespace

const char* regexpr::OpcodeName(int op) {
    // Dump turns the null for an unnamed value into error 1011.
    if (op >= 0 && op < static_cast<int>(std::size(kOpcodeNames))) return kOpcodeNames[op];
    return nullptr;
}

std::string TRegExpr::DumpOperand(const std::uint8_t* node) const {
    const std::uint8_t* operand = OperandOf(node);
    switch (OpOf(node)) {
    case EXACTLY: case EXACTLYCI: return LiteralOf(node);
    case ANYOFTINYSET: case ANYBUTTINYSET: return std::string(reinterpret_cast<const char*>(operand), 3);
    case BSUBEXP: case BSUBEXPCI: return " \\" + std::to_string(operand[0]);
    case ANYOFFULLSET: {
        std::string members;
        for (int c = 0; c < 256; ++c) {
            // One bit per byte value, lowest bit first: 'A' (65) is bit 1 of byte 8.
            if (!(operand[c / 8] & (1 << (c % 8)))) continue;
            if (c < 32)
                members += "#" + std::to_string(c);
            else
                members += static_cast<char>(c);
        }
        return members;
    }
    case BRACES: case BRACESNG: return Printf("{%d,%d}", BracesMin(node), BracesMax(node));
    case LOOP: case LOOPNG:
        // The loop stores a distance back to its body. Printing it as an index from the program's
        // start makes it match the number that opens the body's line.
        return Printf(" -> (%d) {%d,%d}", static_cast<int>(LoopBody(node) - Program.data()), BracesMin(node),
                      BracesMax(node));
    default: return "";
    }
}

std::string TRegExpr::Dump() {
    IsProgrammOk();
    std::string result;
    const std::uint8_t* base = Program.data();
    const std::uint8_t* end = base + Program.size();
    // Nodes start at index 1, behind the magic byte. The condition keeps the opcode and next
    // offset inside the program before they are read.
    for (const std::uint8_t* s = base + 1; s + kNodeSize <= end;) {
        const int op = OpOf(s);
        std::string name;
        if (IsOpen(op))
            name = Printf("OPEN[%d]", op - OPEN);
        else if (IsClose(op))
            name = Printf("CLOSE[%d]", op - CLOSE);
        else if (const char* known = OpcodeName(op))
            name = known;
        else
            Error(1011);
        result += Printf("%2d", static_cast<int>(s - base)) + ":" + name;
        const std::uint8_t* next = NextOf(s);
        result += next ? Printf(" (%d) ", static_cast<int>(next - base)) : std::string(" (0)");
        result += DumpOperand(s) + "\r\n";
        // Steps by size instead of following the next link, so branch bodies and repeated operands
        // are listed too. A literal "ab" at 1 takes 5 + 3 bytes, which puts the following node at
        // 9.
        s += kNodeSize + OperandSize(s);
        if (op == END) break;
    }
    // A zero here means no known first byte, and nothing is printed.
    if (LeadByte) result += std::string("start ") + static_cast<char>(LeadByte);
    if (AnchoredStart) result += "anchored ";
    if (RequiredStart) result += "must have " + RequiredText();
    result += "\r\nFirstCharSet:";
    for (int c = 0; c < 256; ++c)
        if (StartBytes.test(static_cast<std::size_t>(c))) result += static_cast<char>(c);
    result += "\r\n";
    return result;
}
