#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "textlib/grep/REParseTree.h"

class TREParser;

struct RE_NFANode_t {
    RECharClass_t CharClass;  // CONST_EMPTYCharClass for an empty transition
    int TransitTo;
};

// A set of NFA states as bits: state i is bit (i mod 8) of byte (i div 8).
class TRE_NFAStateSet {
public:
    explicit TRE_NFAStateSet(std::size_t stateCount) : FBits(stateCount / 8 + 1, 0) {}
    bool Has(int state) const { return FBits[state / 8] >> (state % 8) & 1; }
    void Include(int state) { FBits[state / 8] |= static_cast<std::uint8_t>(1u << (state % 8)); }
    bool Equals(const TRE_NFAStateSet& other) const { return FBits == other.FBits; }
    std::string_view Bytes() const {
        return {reinterpret_cast<const char*>(FBits.data()), FBits.size()};
    }

private:
    std::vector<std::uint8_t> FBits;
};

// Thompson construction of a non-deterministic automaton from a parse tree. State 0 is the entry,
// state 1 the exit. "^" at the very start and "$" at the very end become transitions on the
// owner's line-head and line-tail codes; elsewhere they are the plain characters.
class TRE_NFA {
public:
    TRE_NFA(TREParser& parser, WChar lineHeadWChar, WChar lineTailWChar);
    virtual ~TRE_NFA() = default;

    void Run();

    const std::vector<std::vector<RE_NFANode_t>>& StateList() const { return FStateList; }
    int EntryState() const { return FEntryState; }
    int ExitState() const { return FExitState; }
    bool HasLHead() const { return FHasLHead; }
    bool HasLTail() const { return FHasLTail; }
    WChar LineHeadWChar() const { return FLHeadWChar; }
    WChar LineTailWChar() const { return FLTailWChar; }

private:
    int NumberNode();
    void AddTransition(int from, RECharClass_t charClass, int to);
    void GenerateStateList(const RENode_t* root, int entry, int exit);

    std::vector<std::vector<RE_NFANode_t>> FStateList;
    int FEntryState = 0;
    int FExitState = 1;
    TREParser& FParser;
    bool FHasLHead = false;
    bool FHasLTail = false;
    WChar FLHeadWChar;
    WChar FLTailWChar;
    std::size_t FTransitionCount = 0;
};
