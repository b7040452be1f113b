// The input, the search over it and what a match left in the slots.
#include <cstring>

#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprProgram.h"

using namespace regexpr;

// A null pair means an empty slot. SlotSet rejects it, so after this GetMatch gives "" and
// GetMatchPos and GetMatchLen give -1.
void TRegExpr::ClearSlots() {
    for (int i = 0; i < kSlots; ++i) SlotStart[i] = SlotEnd[i] = nullptr;
}

bool TRegExpr::SlotSet(int index) const {
    return SlotStart[index] && SlotEnd[index] && SlotEnd[index] >= SlotStart[index];
}

void TRegExpr::SetInputString(const std::string& text) {
    // The slots point into the buffer of InputCopy, which the assignment below may move or
    // overwrite, so they are emptied first.
    ClearSlots();
    // The input is a zero-terminated text: it ends at its first zero byte.
    InputCopy.assign(text, 0, text.find('\0'));
    HasInput = true;
    InputBegin = InputCopy.c_str();
    InputLimit = InputBegin + InputCopy.size();
}

void TRegExpr::ForgetInput() {
    ClearSlots();
    // Swapping with a temporary frees the buffer; clear() could keep the memory of a large input.
    std::string().swap(InputCopy);
    HasInput = false;
    InputBegin = InputLimit = nullptr;
}

const std::string& TRegExpr::GetInputString() {
    if (!HasInput) Error(1008);
    return InputCopy;
}

bool TRegExpr::Exec(const std::string& text) {
    SetInputString(text);
    return ExecPrim(1);
}

bool TRegExpr::ExecPos(int offset) { return ExecPrim(offset); }

bool TRegExpr::ExecNext() {
    if (!HasInput || !SlotSet(0)) Error(1007);
    // Offsets are 1-based. A match of two bytes at position 3 ends at distance 4 from InputBegin,
    // so the next search starts at 5.
    int offset = static_cast<int>(SlotEnd[0] - InputBegin) + 1;
    // An empty match would be found again at the same place forever, so the search moves one byte
    // on. After an empty match at the very end the offset becomes size + 2, which ExecPrim answers
    // with false, and loops over ExecNext end.
    if (SlotEnd[0] == SlotStart[0]) ++offset;
    return ExecPrim(offset);
}

std::string_view TRegExpr::WholeLiteralText() {
    IsProgrammOk();
    return WholeLiteral ? std::string_view(WholeLiteral, static_cast<std::size_t>(WholeLiteralLength)) : std::string_view();
}

bool TRegExpr::IsProgrammOk() {
    // SetModifier and SetModifierStr leave the program alone; a change of modifiers is noticed
    // here, and the pattern is compiled again on its next use.
    if (IsCompiled && CodeModifiers != ModifierBits) DiscardProgram();
    SeparatorSet.reset();
    for (const char c : SeparatorList) SeparatorSet.set(static_cast<unsigned char>(c));
    if (Program.empty()) {
        if (!HasPattern) Error(1003);
        CompileRegExpr();
    }
    if (Program.empty() || Program[0] != kMagic) Error(1004);
    return true;
}

bool TRegExpr::FindRequiredText(const char* from) const {
    const auto* required = reinterpret_cast<const char*>(RequiredStart);
    for (const char* p = from; InputLimit - p >= RequiredLength; ++p) {
        // memchr jumps to the next place holding the first byte, and the rest is compared only
        // there. The length test comes before memcmp so that it cannot read past InputLimit. For
        // "ab" in "aab", offset 0 fails the comparison and offset 1 succeeds.
        p = static_cast<const char*>(std::memchr(p, required[0], static_cast<std::size_t>(InputLimit - p)));
        if (!p || InputLimit - p < RequiredLength) return false;
        if (std::memcmp(p, required, static_cast<std::size_t>(RequiredLength)) == 0) return true;
    }
    return false;
}

// The leftmost place from `from` on where the literal stands, as the matcher would find it: the
// whole match only, every other slot empty.
bool TRegExpr::FindWholeLiteral(const char* from) {
    for (const char* p = from; InputLimit - p >= WholeLiteralLength; ++p) {
        p = static_cast<const char*>(std::memchr(p, WholeLiteral[0], static_cast<std::size_t>(InputLimit - p)));
        if (!p || InputLimit - p < WholeLiteralLength) return false;
        if (std::memcmp(p, WholeLiteral, static_cast<std::size_t>(WholeLiteralLength)) == 0) {
            SlotStart[0] = p;
            SlotEnd[0] = p + WholeLiteralLength;
            return true;
        }
    }
    return false;
}

bool TRegExpr::RegMatch(const char* p) {
    // An attempt at an earlier position may have filled group slots before it failed; they must
    // not show up in this one.
    ClearSlots();
    Cursor = p;
    if (!MatchPrim(Program.data() + 1)) return false;
    SlotStart[0] = p;
    SlotEnd[0] = Cursor;
    return true;
}

// Every search starts from empty slots, also one that makes no attempt, so a failed search
// never shows the match before it. A search that fails with an error leaves them empty too.
bool TRegExpr::ExecPrim(int offset) {
    IsProgrammOk();
    if (!HasInput) Error(1005);
    if (offset < 1) Error(1006);
    ClearSlots();
    // For "ab" offset 3, just behind the last byte, is still accepted, and 4 gives false without
    // an attempt.
    if (offset > static_cast<long>(InputCopy.size()) + 1) return false;
    InputBegin = InputCopy.c_str();
    InputLimit = InputBegin + InputCopy.size();
    const char* start = InputBegin + offset - 1;
    // A pattern that is one plain literal never reaches the matcher, so the loop and stack setup
    // below is not needed for it.
    if (WholeLiteral) return FindWholeLiteral(start);
    if (RequiredStart && !FindRequiredText(start)) return false;
    LoopLevel = 0;
    SetMatchStackFloor();
    try {
        return SearchFrom(start);
    } catch (...) {
        // The matcher may throw in the middle of an attempt, with some groups already set.
        ClearSlots();
        throw;
    }
}

bool TRegExpr::SearchFrom(const char* start) {
    // An anchored pattern gets a single attempt at the start offset; later positions are not
    // tried.
    if (AnchoredStart) return RegMatch(start);
    if (LeadByte != 0) return SearchAtBytes(start, LeadByte, LeadByte);
    // With one starter, bytes[starters - 1] is bytes[0] again, which SearchAtBytes takes as a
    // single byte. A case-insensitive 'a' gives 65 and 97, hence two scans.
    const std::size_t starters = StartBytes.count();
    if (starters == 1 || starters == 2) {
        unsigned char bytes[2] = {};
        int n = 0;
        for (int c = 0; c < 256 && n < 2; ++c)
            if (StartBytes[static_cast<std::size_t>(c)]) bytes[n++] = static_cast<unsigned char>(c);
        return SearchAtBytes(start, bytes[0], bytes[starters - 1]);
    }
    const char* limit = InputLimit;
    for (const char* p = start; p < limit; ++p)
        if (StartBytes[static_cast<unsigned char>(*p)] && RegMatch(p)) return true;
    return false;
}

// Tries the positions that hold one of two bytes (the same byte twice for one), found with
// memchr: a literal's first byte, or a case-insensitive letter's two cases.
bool TRegExpr::SearchAtBytes(const char* start, unsigned char first, unsigned char second) {
    const char* limit = InputLimit;
    const auto find = [limit](const char* from, unsigned char byte) {
        return static_cast<const char*>(std::memchr(from, byte, static_cast<std::size_t>(limit - from)));
    };
    const char* atFirst = find(start, first);
    const char* atSecond = first == second ? nullptr : find(start, second);
    while (atFirst || atSecond) {
        // Each pointer holds the next place of its byte, and the nearer one is tried first, which
        // keeps the result leftmost. Only the pointer just used moves on, so the other scan is not
        // repeated.
        const char* p = !atSecond || (atFirst && atFirst < atSecond) ? atFirst : atSecond;
        if (RegMatch(p)) return true;
        if (p == atFirst) atFirst = p + 1 < limit ? find(p + 1, first) : nullptr;
        if (p == atSecond) atSecond = p + 1 < limit ? find(p + 1, second) : nullptr;
    }
    return false;
}

std::string TRegExpr::GetMatch(int index) const {
    // An empty match and a group that took no part both give ""; GetMatchPos tells them apart with
    // -1 for the latter.
    if (index < 0 || index >= kSlots || !HasInput || !SlotSet(index)) return "";
    return std::string(SlotStart[index], SlotEnd[index]);
}

int TRegExpr::GetMatchPos(int index) const {
    if (index < 0 || index >= kSlots || !HasInput || !SlotSet(index)) return -1;
    return static_cast<int>(SlotStart[index] - InputBegin) + 1;
}

int TRegExpr::GetMatchLen(int index) const {
    if (index < 0 || index >= kSlots || !HasInput || !SlotSet(index)) return -1;
    return static_cast<int>(SlotEnd[index] - SlotStart[index]);
}

int TRegExpr::GetSubExprMatchCount() const {
    // This is the highest filled slot, not a count of filled ones: "(a)|(b)" on "b" leaves slot 1
    // empty and gives 2. Without a match the result is 0.
    if (!HasInput) return -1;
    for (int i = kSlots - 1; i >= 1; --i)
        if (SlotSet(i)) return i;
    return 0;
}
