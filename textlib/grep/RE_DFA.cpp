#include "textlib/grep/RE_DFA.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "textlib/grep/DFATable.h"
#include "textlib/grep/RegExpErrors.h"

namespace {
// Bounds the time and memory of the construction: steps over NFA states and transitions, and
// bytes of state sets kept. A pattern past either is refused as too complex.
constexpr std::size_t kMaxWork = 40'000'000;
constexpr std::size_t kMaxSetBytes = 64u << 20;
}  // namespace

TRE_DFA::TRE_DFA(const TRE_NFA& nfa) : FNFA(nfa) {}

TRE_DFA::~TRE_DFA() = default;

void TRE_DFA::Spend(std::size_t work) {
    FWork += work;
    if (FWork > kMaxWork) throw ERegExpParser(remsg::kTooComplex, 0);
}

void TRE_DFA::Run() {
    FHasLHead = FNFA.HasLHead();
    FHasLTail = FNFA.HasLTail();
    Convert_NFA_to_DFA();
    StateListSort();
    CheckIfRegExpIsSimple();
}

// The states reachable from `from` along empty transitions, `from` included; `members` receives
// them in ascending order.
TRE_NFAStateSet TRE_DFA::Collect_Empty_Transition(const std::vector<int>& from, std::vector<int>& members) {
    const auto& states = FNFA.StateList();
    TRE_NFAStateSet set(states.size());
    members.clear();
    std::vector<int> stack;
    for (int s : from) {
        if (set.Has(s)) continue;
        set.Include(s);
        members.push_back(s);
        stack.push_back(s);
    }
    while (!stack.empty()) {
        const int s = stack.back();
        stack.pop_back();
        Spend(1 + states[s].size());
        for (const RE_NFANode_t& t : states[s]) {
            if (t.CharClass == CONST_EMPTYCharClass && !set.Has(t.TransitTo)) {
                set.Include(t.TransitTo);
                members.push_back(t.TransitTo);
                stack.push_back(t.TransitTo);
            }
        }
    }
    std::sort(members.begin(), members.end());
    return set;
}

void TRE_DFA::Convert_NFA_to_DFA() {
    const auto& states = FNFA.StateList();
    std::unordered_map<std::string, RE_DFAState_t*> byStateSet;
    std::vector<std::vector<int>> membersOf;  // NFA states of each DFA state, ascending
    std::size_t setBytes = 0;

    const auto registerState = [&](TRE_NFAStateSet set, std::vector<int>& members) {
        std::string key(set.Bytes());
        const auto found = byStateSet.find(key);
        if (found != byStateSet.end()) return found->second;
        setBytes += key.size();
        if (FStateList.size() >= kMaxStates || setBytes > kMaxSetBytes)
            throw ERegExpParser(remsg::kTooComplex, 0);
        auto state = std::make_unique<RE_DFAState_t>(std::move(set));
        state->Accepted = state->StateSet.Has(FNFA.ExitState());
        state->Index = static_cast<int>(FStateList.size());
        membersOf.push_back(std::move(members));
        byStateSet.emplace(std::move(key), state.get());
        FStateList.push_back(std::move(state));
        return FStateList.back().get();
    };

    std::vector<int> members;
    FpInitialState = registerState(Collect_Empty_Transition({FNFA.EntryState()}, members), members);

    // States are created in order and visited in that order, so the first unvisited one is next.
    for (std::size_t next = 0; next < FStateList.size(); ++next) {
        RE_DFAState_t* state = FStateList[next].get();
        state->Visited = true;
        // Targets of transitions with the identical range are gathered together.
        std::map<std::pair<WChar, WChar>, std::vector<int>> targetsByRange;
        for (int s : membersOf[next]) {
            Spend(1 + states[s].size());
            for (const RE_NFANode_t& t : states[s]) {
                if (t.CharClass == CONST_EMPTYCharClass) continue;
                targetsByRange[{t.CharClass.StartChar, t.CharClass.EndChar}].push_back(t.TransitTo);
            }
        }
        for (auto& [range, targets] : targetsByRange) {
            TRE_NFAStateSet set = Collect_Empty_Transition(targets, members);
            RE_DFAState_t* target = registerState(std::move(set), members);
            state->Next.push_back({{range.first, range.second}, target});
        }
        membersOf[next].clear();
        membersOf[next].shrink_to_fit();
    }
}

void TRE_DFA::StateListSort() {
    for (auto& state : FStateList) {
        std::stable_sort(state->Next.begin(), state->Next.end(),
                         [](const RE_DFAStateSub_t& a, const RE_DFAStateSub_t& b) {
                             return a.CharClass.StartChar < b.CharClass.StartChar;
                         });
    }
}

void TRE_DFA::CheckIfRegExpIsSimple() {
    FSimpleRegExp.clear();
    const RE_DFAState_t* state = FpInitialState;
    // A walk through single-character transitions; the automaton has no cycle along it, since a
    // revisited state would have more than one way on or be reached by a repeat.
    std::size_t steps = 0;
    while (!state->Next.empty()) {
        const RE_DFAStateSub_t& t = state->Next.front();
        if (state->Next.size() > 1 || t.CharClass.StartChar != t.CharClass.EndChar || state->Accepted ||
            ++steps > FStateList.size()) {
            FRegExpIsSimple = false;
            FSimpleRegExp.clear();
            return;
        }
        FSimpleRegExp += WCharToStr(t.CharClass.StartChar);
        state = t.TransitTo;
    }
    FRegExpIsSimple = true;
}

const DFATable& TRE_DFA::Table() const {
    if (!FTable) FTable = std::make_unique<DFATable>(*this);
    return *FTable;
}
