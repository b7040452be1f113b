#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "textlib/grep/WChar.h"

class DFATable;
class TRE_DFA;

// Tells whether a match starts anywhere in a line, in one pass over it. Trying the automaton from
// each position in turn costs the length of the line for every start, so a line of words costs
// the square of its length. Here each state is the set of states the automaton can be in, having
// started at any position so far; the states are made as the text reaches them and kept for later
// lines. Only for patterns whose matches stay within one line.
class LineSearchDFA {
public:
    explicit LineSearchDFA(const TRE_DFA& dfa);

    // The bytes of one line in [begin, end), with no line end inside save the LF before the line
    // where `begin` points at it (the line-head code, where "^" matches). The line end after `end`
    // is the line-tail code: a match may end with it but not start there.
    bool LineMatches(const unsigned char* begin, const unsigned char* end);

    // Going back from `at` no further than `head`, the earliest point where a match that holds
    // the text at `at` can begin: every byte of a match belongs to a character some transition
    // of the automaton takes. May fall on the trail byte of a double-byte character.
    const unsigned char* EarliestStart(const unsigned char* head, const unsigned char* at) const {
        while (at > head && FMatchBytes[at[-1]]) --at;
        return at;
    }

private:
    using Members = std::vector<std::int32_t>;
    static constexpr std::int32_t kUnknown = -1;
    // Past this many states the cache is emptied and built again, as a pattern that makes so
    // many would otherwise hold memory in proportion to the text searched.
    static constexpr std::size_t kMaxStates = 4096;

    std::int32_t ClassOf(WChar c) const {
        const std::int32_t cls = FClassOfHigh[c >> 8];
        return cls >= 0 ? cls : FClassRows[static_cast<std::size_t>(-cls - 1) << 8 | (c & 0xFF)];
    }
    void MakeClasses(const TRE_DFA& dfa);
    void MarkMatchBytes(WChar first, WChar last);
    std::int32_t Build(std::int32_t state, std::int32_t cls);
    // Reads the character at `p` from `state` through the class table, making states as needed;
    // true when the state reached accepts.
    bool SlowStep(std::int32_t& state, const unsigned char*& p, const unsigned char* end);
    static std::int32_t StateRow(std::int32_t state) { return state << 9; }
    std::int32_t Intern(Members members);
    bool EndAccepts(std::int32_t state) const;

    const DFATable& FTable;
    // Characters that every state of the automaton treats alike share a class: its first code
    // stands for it. By high byte, a class, or -(row + 1) for a row of 256 classes by low byte.
    std::vector<WChar> FRepresentative;
    std::array<std::int32_t, 256> FClassOfHigh{};
    std::vector<std::int32_t> FClassRows;
    // The class of each byte read as a character of its own, or -1 for a lead byte: most text is
    // single bytes, found in one look-up.
    std::array<std::int32_t, 256> FByteClass{};
    // The bytes that can occur in a match: of the single-byte characters the automaton takes and
    // the lead and trail bytes of its double-byte ones.
    std::array<bool, 256> FMatchBytes{};

    std::vector<Members> FMembers;        // the automaton's states in each state, ascending
    std::vector<std::uint8_t> FAccepted;  // whether a member has seen a match
    std::vector<std::int32_t> FNext;      // by state and class; kUnknown until first taken
    std::map<Members, std::int32_t> FStateOf;
    // The steps already taken, by byte, for the loop over a line. Each state has two rows of 256:
    // at state * 512, the step on a byte from that state; at state * 512 + 256, every byte leads
    // to the state itself (the trail byte of a double-byte character whose step led here). An
    // entry holds the row to go on with, or kSlow until the step has been taken through the
    // classes, and always where it reaches a state that accepts or a lead byte's code points have
    // classes of their own.
    static constexpr std::int32_t kSlow = -1;
    static constexpr std::int32_t kTrailRow = 256;
    std::vector<std::int32_t> FByteNext;
};
