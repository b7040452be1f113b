#include "textlib/grep/DFATable.h"

#include <algorithm>

#include "textlib/grep/RE_DFA.h"

DFATable::DFATable(const TRE_DFA& dfa) {
    const auto& states = dfa.StateList();
    FInitial = dfa.pInitialState()->Index;
    FAccepted.resize(states.size());
    FRowOf.assign(states.size() * 256, kDead);

    for (const auto& state : states) {
        FAccepted[state->Index] = state->Accepted;
        std::int32_t* rowOf = &FRowOf[static_cast<std::size_t>(state->Index) << 8];
        // Ranges are sorted by their first code; where two overlap (only the line codes can) the
        // first one wins, as in a walk along the list.
        for (auto t = state->Next.rbegin(); t != state->Next.rend(); ++t) {
            const unsigned first = t->CharClass.StartChar, last = t->CharClass.EndChar;
            const std::int32_t target = t->TransitTo->Index;
            for (unsigned high = first >> 8; high <= last >> 8; ++high) {
                const unsigned from = high == first >> 8 ? first & 0xFF : 0;
                const unsigned to = high == last >> 8 ? last & 0xFF : 0xFF;
                if (from == 0 && to == 0xFF) {
                    rowOf[high] = target;
                    continue;
                }
                if (rowOf[high] > -2) {  // give the high byte a row of its own, keeping what it had
                    const std::int32_t previous = rowOf[high];
                    rowOf[high] = -static_cast<std::int32_t>(FRows.size() / 256) - 2;
                    FRows.insert(FRows.end(), 256, previous);
                }
                std::int32_t* row = &FRows[static_cast<std::size_t>(-rowOf[high] - 2) << 8];
                for (unsigned low = from; low <= to; ++low) row[low] = target;
            }
        }
    }

    const RE_DFAState_t& initial = *dfa.pInitialState();
    for (const RE_DFAStateSub_t& t : initial.Next) {
        const unsigned first = t.CharClass.StartChar, last = t.CharClass.EndChar;
        for (unsigned c = first; c <= last && c < 256; ++c) FFirstBytes[c] = true;
        for (unsigned high = std::max(first, 256u) >> 8; last >= 256 && high <= last >> 8; ++high)
            FFirstBytes[high] = true;
    }
}
