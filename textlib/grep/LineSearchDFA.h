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
    // is the line-tail code: a match may end with it but not start there. When the character
    // ending at a byte from `quietFrom` on leaves no match under way, the search stops there and
    // gives that byte in `quietAt` (null otherwise): a caller that knows no match begins after
    // `quietFrom` has its answer, and another may go on after that byte.
    bool LineMatches(const unsigned char* begin, const unsigned char* end, const unsigned char* quietFrom,
                     const unsigned char*& quietAt);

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
    // Lead rows are made only while the byte table holds fewer entries than this (16 MB): a
    // pattern of many double-byte characters could otherwise want one for each state and lead byte.
    static constexpr std::size_t kMaxLeadRowsTable = std::size_t{1} << 22;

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
    // Enters a step in the byte table: from `state` on `lead` (alone, or with `trail` after it
    // when `trail` >= 0) to `next`.
    void Learn(std::int32_t state, unsigned char lead, int trail, std::int32_t next);
    std::int32_t AddRow(std::int32_t state, std::int32_t fill);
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
    // The steps already taken, by byte, for the loop over a line, in rows of 256. Each state has
    // a row of the steps on a byte from it, and a row whose every entry leads to the state itself:
    // the trail byte of a double-byte character whose lead byte decides its class. A lead byte
    // whose code points have classes of their own leads, from each state, to a row of its own by
    // trail byte. An entry holds the offset of the row to go on with, kAccepts for a step into a
    // state that accepts, or kSlow until the step has been taken through the classes.
    static constexpr std::int32_t kSlow = -1;
    static constexpr std::int32_t kAccepts = -2;
    // By row offset / 256: the state of a step row or a trail row, or where a lead row began.
    std::vector<std::int32_t> FRowState;
    std::vector<std::int32_t> FStepRow;  // by state
    std::vector<std::int32_t> FByteNext;
};
