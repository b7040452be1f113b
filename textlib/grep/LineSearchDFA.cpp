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
            MarkMatchBytes(t.CharClass.StartChar, t.CharClass.EndChar);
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

// A double-byte character is a lead byte and any byte but a line end; the trail bytes of a range
// are known only when the range lies within one lead byte.
void LineSearchDFA::MarkMatchBytes(WChar first, WChar last) {
    for (unsigned code = first; code <= last && code < 0x100; ++code) FMatchBytes[code] = true;
    if (last < 0x100) return;
    const unsigned from = std::max<unsigned>(first, 0x100);
    for (unsigned lead = from >> 8; lead <= last >> 8u; ++lead) FMatchBytes[lead] = true;
    const bool oneLead = from >> 8 == last >> 8u;
    for (unsigned trail = oneLead ? (from & 0xFF) : 0; trail <= (oneLead ? (last & 0xFFu) : 0xFFu); ++trail)
        FMatchBytes[trail] = true;
}

std::int32_t LineSearchDFA::Intern(Members members) {
    const auto found = FStateOf.find(members);
    if (found != FStateOf.end()) return found->second;
    const auto state = static_cast<std::int32_t>(FMembers.size());
    bool accepted = false;
    for (std::int32_t m : members) accepted = accepted || FTable.Accepted(m);
    FAccepted.push_back(accepted);
    FNext.resize(FNext.size() + FRepresentative.size(), kUnknown);
    const std::int32_t stepRow = AddRow(state, kSlow);
    FStepRow.push_back(stepRow);
    AddRow(state, stepRow);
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
        FByteNext.clear();
        FRowState.clear();
        FStepRow.clear();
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

std::int32_t LineSearchDFA::AddRow(std::int32_t state, std::int32_t fill) {
    const auto row = static_cast<std::int32_t>(FByteNext.size());
    FByteNext.resize(FByteNext.size() + 256, fill);
    FRowState.push_back(state);
    return row;
}

void LineSearchDFA::Learn(std::int32_t state, unsigned char lead, int trail, std::int32_t next) {
    const bool accepts = FAccepted[static_cast<std::size_t>(next)] != 0;
    const auto at = static_cast<std::size_t>(FStepRow[static_cast<std::size_t>(state)]) | lead;
    if (trail < 0) {
        FByteNext[at] = accepts ? kAccepts : FStepRow[static_cast<std::size_t>(next)];
    } else if (FClassOfHigh[lead] >= 0) {  // the trail byte does not matter
        FByteNext[at] = accepts ? kAccepts : FStepRow[static_cast<std::size_t>(next)] + 256;
    } else {
        if (FByteNext[at] == kSlow) {
            if (FByteNext.size() >= kMaxLeadRowsTable) return;  // such steps go on through the classes
            const std::int32_t leadRow = AddRow(state, kSlow);
            FByteNext[at] = leadRow;
        }
        FByteNext[static_cast<std::size_t>(FByteNext[at]) | static_cast<unsigned>(trail)] =
            accepts ? kAccepts : FStepRow[static_cast<std::size_t>(next)];
    }
}

bool LineSearchDFA::SlowStep(std::int32_t& state, const unsigned char*& p, const unsigned char* end) {
    const unsigned char byte = *p++;
    std::int32_t cls = FByteClass[byte];
    int trail = -1;
    if (cls < 0) {  // a lead byte, which the line's last byte reads alone
        WChar c = byte;
        if (p < end) {
            trail = *p++;
            c = static_cast<WChar>(c << 8 | trail);
        }
        cls = ClassOf(c);
    }
    const std::int32_t next = FNext[static_cast<std::size_t>(state) * FRepresentative.size() + static_cast<std::size_t>(cls)];
    if (next == kUnknown) {
        // Building may empty the cache, so the step is entered in the byte table on its next visit.
        state = Build(state, cls);
        return FAccepted[static_cast<std::size_t>(state)] != 0;
    }
    // A lead byte read alone keeps kSlow: the same byte with a trail after it is another step.
    if (FByteClass[byte] >= 0 || trail >= 0) Learn(state, byte, trail, next);
    state = next;
    return FAccepted[static_cast<std::size_t>(next)] != 0;
}

// Steps by the byte table while it knows the way, over all of the line but its last byte (which
// may be a lead byte read alone); anything else goes through SlowStep. State 0, the empty set,
// has the first row: a step into row 0 leaves no match under way.
bool LineSearchDFA::LineMatches(const unsigned char* begin, const unsigned char* end, const unsigned char* quietFrom,
                                const unsigned char*& quietAt) {
    quietAt = nullptr;
    std::int32_t state = 0;
    for (const unsigned char* p = begin; p < end;) {
        const std::int32_t* const byteNext = FByteNext.data();
        std::int32_t row = FStepRow[static_cast<std::size_t>(state)];
        std::int32_t to = 0;
        for (const unsigned char* const last = end - 1; p < last; ++p) {
            to = byteNext[static_cast<std::size_t>(row) | *p];
            if (to < 0) break;
            row = to;
            if (row == 0 && p >= quietFrom) {
                quietAt = p;
                return false;
            }
        }
        if (to == kAccepts) return true;
        state = FRowState[static_cast<std::size_t>(row) >> 8];
        if (row != FStepRow[static_cast<std::size_t>(state)]) {
            // Between a lead byte and its trail byte: take the trail byte at the line's end here,
            // or go back to the lead byte when the table does not know the step.
            to = to < 0 ? kSlow : byteNext[static_cast<std::size_t>(row) | *p];
            if (to == kAccepts) return true;
            if (to >= 0) {
                ++p;
                state = FRowState[static_cast<std::size_t>(to) >> 8];
            } else {
                --p;
            }
        }
        if (p < end && SlowStep(state, p, end)) return true;
    }
    return EndAccepts(state);
}
