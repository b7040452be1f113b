/*
 * Runs a pattern's automaton over zero-terminated text, trying one start after another. The
 * anchored searches go through MatchHead at line heads and MatchInside elsewhere, feeding line
 * heads and tails to the automaton as character codes of their own; MatchStd walks the states
 * itself and feeds neither.
 */
#include "textlib/grep/MatchCore.h"

#include "framework/platform/CodePage.h"

namespace {

const char* NextCharStart(const char* p) {
    // A lead byte just before the terminator counts as one byte, so the step cannot jump past the
    // zero.
    return platform::IsLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0' ? p + 2 : p + 1;
}

}  // namespace

const char* TMatchCORE::MatchInside(const char* text, const RE_DFAState_t* state) const {
    const char* last = nullptr;
    const char* p = text;
    while (state) {
        if (state->Accepted) last = p;
        // Reading moves `p` on; a match ending at a line tail must stop before the separator.
        const char* before = p;
        const WChar c = PCharGetWChar(p);
        const RE_DFAState_t* next = c == 0 ? nullptr : NextDFAState(state, c);
        if (!next) {
            if (IsLineEnd(c) || c == 0) {
                const RE_DFAState_t* tail = NextDFAState(state, LineTailWChar());
                if (tail && tail->Accepted) last = before;
            }
            break;
        }
        state = next;
    }
    return last;
}

const char* TMatchCORE::MatchHead(const char* text, const RE_DFAState_t* state) const {
    if (!HasLHead()) return MatchInside(text, state);
    const char* e1 = MatchInside(text, NextDFAState(state, LineHeadWChar()));
    // Null loses no match at a non-empty position: both callers then try MatchInside from there.
    if (!e1) return nullptr;
    const char* e2 = MatchInside(text, state);
    return e2 && e2 >= e1 ? e2 : e1;
}

void TMatchCORE::MatchEX(const char* text, const char*& start, const char*& end) const {
    start = text;
    end = MatchHead(text, pInitialDFAState());
    if (!end) MatchEX_Inside(text, start, end);
}

void TMatchCORE::MatchEX_Inside(const char* text, const char*& start, const char*& end) const {
    const RE_DFAState_t* initial = pInitialDFAState();
    const char* p = text;
    for (; *p != '\0'; p = NextCharStart(p)) {
        if ((end = MatchInside(p, initial))) {
            start = p;
            return;
        }
        // The head code must be fed before the next pass reaches `p + 1`: for "^b" in "a\nb", the
        // LF at 1 gives [2, 3).
        if (*p == '\n' && HasLHead() && (end = MatchHead(p + 1, initial))) {
            start = p + 1;
            return;
        }
    }
    if (HasLTail() && NextDFAState(initial, LineTailWChar())) {
        start = end = p;
        return;
    }
    start = end = nullptr;
}

void TMatchCORE::MatchStd(const char* text, const char*& start, const char*& end) const {
    const RE_DFAState_t* initial = pInitialDFAState();
    if (*text == '\0' && initial->Accepted) {
        start = end = text;
        return;
    }
    for (const char* p = text; *p != '\0'; p = NextCharStart(p)) {
        bool found = false;
        const RE_DFAState_t* state = initial;
        const char* q = p;
        while (state) {
            // Later accepts overwrite earlier ones: "a+" in "xaab" gives [1, 2), then [1, 3).
            if (state->Accepted) {
                start = p;
                end = q;
                found = true;
            }
            const WChar c = PCharGetWChar(q);
            if (c == 0) break;
            state = NextDFAState(state, c);
        }
        if (found) return;
    }
    start = end = nullptr;
}
