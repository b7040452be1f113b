#pragma once
#include <memory>
#include <string>
#include <vector>

#include "textlib/grep/RE_NFA.h"

struct RE_DFAState_t;

struct RE_DFAStateSub_t {
    RECharClass_t CharClass;
    RE_DFAState_t* TransitTo;
};

struct RE_DFAState_t {
    explicit RE_DFAState_t(TRE_NFAStateSet set) : StateSet(std::move(set)) {}
    TRE_NFAStateSet StateSet;
    bool Visited = false;
    bool Accepted = false;                // the set holds the NFA's exit state
    std::vector<RE_DFAStateSub_t> Next;   // sorted by first code
    int Index = 0;                        // position in creation order
};

class DFATable;

// Subset construction of a deterministic automaton from an NFA. The transitions leaving a state
// are labelled with disjoint ranges (the line-head and line-tail codes aside).
class TRE_DFA {
public:
    explicit TRE_DFA(const TRE_NFA& nfa);
    virtual ~TRE_DFA();

    // Builds the states; raises ERegExpParser when the automaton would grow beyond its limits.
    void Run();

    const std::vector<std::unique_ptr<RE_DFAState_t>>& StateList() const { return FStateList; }
    RE_DFAState_t* pInitialState() const { return FpInitialState; }
    bool RegExpIsSimple() const { return FRegExpIsSimple; }
    // The literal the automaton accepts when it is simple (a leading "^" gives the line-head code).
    const std::string& SimpleRegExp() const { return FSimpleRegExp; }
    bool HasLHead() const { return FHasLHead; }
    bool HasLTail() const { return FHasLTail; }

    // A lookup table over the states for the matchers' inner loops, built on first use.
    const DFATable& Table() const;

    static constexpr std::size_t kMaxStates = 10000;

private:
    void Convert_NFA_to_DFA();
    TRE_NFAStateSet Collect_Empty_Transition(const std::vector<int>& from, std::vector<int>& members);
    RE_DFAState_t* Register_DFA_State(TRE_NFAStateSet set, std::vector<int>& members);
    void StateListSort();
    void CheckIfRegExpIsSimple();
    void Spend(std::size_t work);

    const TRE_NFA& FNFA;
    std::vector<std::unique_ptr<RE_DFAState_t>> FStateList;
    RE_DFAState_t* FpInitialState = nullptr;
    bool FRegExpIsSimple = false;
    std::string FSimpleRegExp;
    bool FHasLHead = false;
    bool FHasLTail = false;
    std::size_t FWork = 0;
    mutable std::unique_ptr<DFATable> FTable;
};
