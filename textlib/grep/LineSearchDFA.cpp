#include "textlib/grep/LineSearchDFA.h"

#include <algorithm>

#include "textlib/grep/DFATable.h"
#include "textlib/grep/RE_DFA.h"

LineSearchDFA::LineSearchDFA(const TRE_DFA& dfa) : FTable(dfa.Table()) {
    MakeClasses(dfa);
    Intern({});
}

// Every range of every transition starts a class and ends one, so no transition tells two codes
// of a class apart.
void LineSearchDFA::MakeClasses(const TRE_DFA& dfa) {
    std::vector<unsigned> cuts{0, 0x10000};
    for (const auto& state : dfa.StateList()) {
        for (const RE_DFAStateSub_t& t : state->Next) {
            cuts.push_back(t.CharClass.StartChar);
            cuts.push_back(t.CharClass.EndChar + 1u);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) FRepresentative.push_back(static_cast<WChar>(cuts[i]));

    const auto classOf = [&cuts](unsigned code) {
        return static_cast<std::int32_t>(std::upper_bound(cuts.begin(), cuts.end(), code) - cuts.begin() - 1);
    };
    for (unsigned high = 0; high < 256; ++high) {
        const std::int32_t first = classOf(high << 8), last = classOf(high << 8 | 0xFF);
        if (first == last) {
            FClassOfHigh[high] = first;
            continue;
        }
        FClassOfHigh[high] = -static_cast<std::int32_t>(FClassRows.size() / 256) - 1;
        for (unsigned low = 0; low < 256; ++low) FClassRows.push_back(classOf(high << 8 | low));
    }
    const std::array<bool, 256>& leadBytes = LeadByteTable();
    for (unsigned byte = 0; byte < 256; ++byte) FByteClass[byte] = leadBytes[byte] ? -1 : ClassOf(static_cast<WChar>(byte));
}

std::int32_t LineSearchDFA::Intern(Members members) {
    const auto found = FStateOf.find(members);
    if (found != FStateOf.end()) return found->second;
    const auto state = static_cast<std::int32_t>(FMembers.size());
    bool accepted = false;
    for (std::int32_t m : members) accepted = accepted || FTable.Accepted(m);
    FAccepted.push_back(accepted);
    FNext.resize(FNext.size() + FRepresentative.size(), kUnknown);
    FStateOf.emplace(members, state);
    FMembers.push_back(std::move(members));
    return state;
}

// A match may start at the character read, so the automaton's initial state joins the members.
std::int32_t LineSearchDFA::Build(std::int32_t state, std::int32_t cls) {
    const WChar c = FRepresentative[static_cast<std::size_t>(cls)];
    Members next;
    for (std::int32_t m : FMembers[static_cast<std::size_t>(state)]) {
        const std::int32_t target = FTable.Next(m, c);
        if (target != DFATable::kDead) next.push_back(target);
    }
    const std::int32_t fromStart = FTable.Next(FTable.Initial(), c);
    if (fromStart != DFATable::kDead) next.push_back(fromStart);
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());

    if (FMembers.size() >= kMaxStates) {
        FMembers.clear();
        FAccepted.clear();
        FNext.clear();
        FStateOf.clear();
        Intern({});
        return Intern(std::move(next));
    }
    const std::int32_t target = Intern(std::move(next));
    FNext[static_cast<std::size_t>(state) * FRepresentative.size() + static_cast<std::size_t>(cls)] = target;
    return target;
}

// The line-tail code ends matches already under way; one starting there belongs to the next line.
bool LineSearchDFA::EndAccepts(std::int32_t state) const {
    for (std::int32_t m : FMembers[static_cast<std::size_t>(state)]) {
        const std::int32_t target = FTable.Next(m, '\n');
        if (target != DFATable::kDead && FTable.Accepted(target)) return true;
    }
    return false;
}

bool LineSearchDFA::LineMatches(const unsigned char* begin, const unsigned char* end) {
    const std::size_t classes = FRepresentative.size();
    std::int32_t state = 0;
    for (const unsigned char* p = begin; p < end;) {
        std::int32_t cls = FByteClass[*p++];
        if (cls < 0) {  // a lead byte, which the line's last byte reads alone
            WChar c = p[-1];
            if (p < end) c = static_cast<WChar>(c << 8 | *p++);
            cls = ClassOf(c);
        }
        const std::int32_t next = FNext[static_cast<std::size_t>(state) * classes + static_cast<std::size_t>(cls)];
        state = next != kUnknown ? next : Build(state, cls);
        if (FAccepted[static_cast<std::size_t>(state)]) return true;
    }
    return EndAccepts(state);
}
