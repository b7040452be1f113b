/*
 * Holds the settings of an expression and decides when its compiled program is thrown away.
 * Changing the pattern, the line separators or the separator pair calls DiscardProgram, and
 * compiling waits for Compile or the next use. Changing modifiers only alters ModifierBits, which
 * IsProgrammOk later compares with the bits of the compiled code. Setters that get an unusable
 * value raise an error and leave the old setting in place.
 */
#include <string>

#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprProgram.h"

using namespace regexpr;

namespace {
// A letter's place is its bit number, from i for bit 0 to x for bit 5. ParseModifiers and
// GetModifierStr both rely on this order.
constexpr char kModifierLetters[] = "irsgmx";
}  // namespace

// Reads "-" and the modifier letters into bits; false when any other byte appears.
bool regexpr::ParseModifiers(const std::string& text, int& bits) {
    // After a '-' all further letters clear their bits; nothing switches back. With bits 12,
    // "i-sg" sets bit 0 and clears bits 2 and 3, leaving 1.
    bool clearing = false;
    for (const char c : text) {
        if (c == '-') {
            clearing = true;
            continue;
        }
        const char lower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        int bit = 0;
        for (int i = 0; kModifierLetters[i]; ++i)
            if (kModifierLetters[i] == lower) bit = 1 << i;
        if (bit == 0) return false;
        bits = clearing ? (bits & ~bit) : (bits | bit);
    }
    return true;
}

TRegExpr::TRegExpr()
    : SpaceList(RegExprSpaceChars), WordList(RegExprWordChars), SeparatorList(RegExprLineSeparators) {
    ModifierBits = (RegExprModifierI ? kModI : 0) | (RegExprModifierR ? kModR : 0) |
                   (RegExprModifierS ? kModS : 0) | (RegExprModifierG ? kModG : 0) |
                   (RegExprModifierM ? kModM : 0);
    for (const char c : SpaceList) SpaceSet.set(static_cast<unsigned char>(c));
    for (const char c : WordList) WordSet.set(static_cast<unsigned char>(c));
    SetLinePairedSeparator(RegExprLinePairedSeparator);
}

TRegExpr::~TRegExpr() = default;

unsigned char TRegExpr::InvertCaseFunction(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
    return c;
}

void TRegExpr::SetExpression(const std::string& text) {
    if (text == PatternText && IsCompiled) return;
    // The pattern is a zero-terminated text: it ends at its first zero byte.
    PatternText = text.substr(0, text.find('\0'));
    // An empty pattern counts as none, so Compile raises 1003 for it.
    HasPattern = !PatternText.empty();
    DiscardProgram();
}

void TRegExpr::Compile() {
    if (!HasPattern) Error(1003);
    CompileRegExpr();
}

void TRegExpr::DiscardProgram() {
    Program.clear();
    // ExecPrim tests WholeLiteral before it runs anything, and the pointer was taken from a node
    // of the program, so both must go together.
    WholeLiteral = nullptr;
    IsCompiled = false;
}

bool TRegExpr::GetModifier(int index) {
    if (index < 1 || index > 6) Error(1013);
    return (ModifierBits & (1 << (index - 1))) != 0;
}

void TRegExpr::SetModifier(int index, bool on) {
    if (index < 1 || index > 6) Error(1013);
    const int bit = 1 << (index - 1);
    ModifierBits = on ? (ModifierBits | bit) : (ModifierBits & ~bit);
}

std::string TRegExpr::GetModifierStr() const {
    // Set letters go to the front and cleared ones to the end, so the set ones appear in reverse
    // order: r, s and g alone give "gsr-imx".
    std::string result = "-";
    for (int i = 0; kModifierLetters[i]; ++i) {
        if (ModifierBits & (1 << i))
            result.insert(result.begin(), kModifierLetters[i]);
        else
            result += kModifierLetters[i];
    }
    // With all six bits set nothing follows the dash, and it is dropped.
    if (result.back() == '-') result.pop_back();
    return result;
}

void TRegExpr::SetModifierStr(const std::string& text) {
    // ParseModifiers may have changed some bits before it meets a bad letter, so it works on a
    // copy.
    int bits = ModifierBits;
    if (!ParseModifiers(text, bits)) Error(1013);
    ModifierBits = bits;
}

void TRegExpr::SetLineSeparators(const std::string& text) {
    if (text == SeparatorList) return;
    SeparatorList = text;
    DiscardProgram();
}

std::string TRegExpr::GetLinePairedSeparator() const {
    if (!PairAssigned) return "";
    return std::string{char(PairHead), char(PairTail)};
}

void TRegExpr::SetLinePairedSeparator(const std::string& text) {
    if (text.size() == 2 && text[0] != text[1]) {
        // Setting the same pair again keeps the compiled program.
        if (PairAssigned && PairHead == static_cast<unsigned char>(text[0]) &&
            PairTail == static_cast<unsigned char>(text[1]))
            return;
        PairAssigned = true;
        PairHead = static_cast<unsigned char>(text[0]);
        PairTail = static_cast<unsigned char>(text[1]);
    } else if (text.empty()) {
        if (!PairAssigned) return;
        PairAssigned = false;
        PairHead = PairTail = 0;
    } else {
        Error(128);
    }
    DiscardProgram();
}

