#pragma once
// The layout of a compiled program: the magic byte, then nodes of an opcode byte, a 4-byte signed
// little-endian offset from the node to the next one (0 = none) and the operand.
#include <cstdint>
#include <cstring>
#include <string>

namespace regexpr {

constexpr std::uint8_t kMagic = 216;
constexpr int kOpSize = 1;
constexpr int kNextSize = 4;
constexpr int kNodeSize = kOpSize + kNextSize;
constexpr int kIntSize = 4;
constexpr std::int32_t kMaxBraces = 2147483646;  // "no upper bound" of braces and complex loops
constexpr std::int32_t kMaxRepeat = 2147483647;  // the bound of a plain * or +

enum Opcode : std::uint8_t {
    END = 0, BOL = 1, EOL = 2, ANY = 3, ANYOF = 4, ANYBUT = 5, BRANCH = 6, BACK = 7, EXACTLY = 8,
    NOTHING = 9, STAR = 10, PLUS = 11, ANYDIGIT = 12, NOTDIGIT = 13, ANYLETTER = 14, NOTLETTER = 15,
    ANYSPACE = 16, NOTSPACE = 17, BRACES = 18, COMMENT = 19, EXACTLYCI = 20, ANYOFCI = 21,
    ANYBUTCI = 22, LOOPENTRY = 23, LOOP = 24, ANYOFTINYSET = 25, ANYBUTTINYSET = 26,
    ANYOFFULLSET = 27, BSUBEXP = 28, BSUBEXPCI = 29, STARNG = 30, PLUSNG = 31, BRACESNG = 32,
    LOOPNG = 33, BOLML = 34, EOLML = 35, ANYML = 36, BOUND = 37, NOTBOUND = 38, OPEN = 39,
    CLOSE = 54, LASTCLOSE = 54 + 14,
};

// Flags the grammar passes up: the item matches at least one byte, exactly one byte (so the
// one-byte repeat nodes can take it), or starts with a repetition.
constexpr int kHasWidth = 1;
constexpr int kSimple = 2;
constexpr int kSpStart = 4;
constexpr int kWorst = 0;

// Modifier bits in the order of their letters.
constexpr int kModI = 1, kModR = 2, kModS = 4, kModG = 8, kModM = 16, kModX = 32;

inline std::int32_t ReadInt(const std::uint8_t* p) {
    std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                      std::uint32_t(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}

inline void WriteInt(std::uint8_t* p, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

inline std::uint8_t OpOf(const std::uint8_t* node) { return node[0]; }
inline const std::uint8_t* OperandOf(const std::uint8_t* node) { return node + kNodeSize; }

inline const std::uint8_t* NextOf(const std::uint8_t* node) {
    const std::int32_t offset = ReadInt(node + kOpSize);
    return offset == 0 ? nullptr : node + offset;
}

inline bool IsOpen(int op) { return op > OPEN && op <= OPEN + 14; }
inline bool IsClose(int op) { return op > CLOSE && op <= LASTCLOSE; }

// Operands of the repeat and loop nodes.
inline std::int32_t BracesMin(const std::uint8_t* node) { return ReadInt(OperandOf(node)); }
inline std::int32_t BracesMax(const std::uint8_t* node) { return ReadInt(OperandOf(node) + kIntSize); }
inline const std::uint8_t* LoopBody(const std::uint8_t* node) {
    return node - ReadInt(OperandOf(node) + 2 * kIntSize);
}

inline const char* LiteralOf(const std::uint8_t* node) { return reinterpret_cast<const char*>(OperandOf(node)); }

inline bool IsDigitByte(unsigned char c) { return c >= '0' && c <= '9'; }

const char* OpcodeName(int op);

// Applies a modifier text ("-" then letters switch bits off) to bits; false on any other byte.
bool ParseModifiers(const std::string& text, int& bits);

}  // namespace regexpr
