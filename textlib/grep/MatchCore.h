#pragma once
#include "textlib/grep/RegularExpression.h"

enum TMatchCORE_LineSeparator {
    mcls_CRLF,  // a line ends at CR
    mcls_LF,    // a line ends at LF
};

// Leftmost-longest matching of zero-terminated text. The beginning of the text and the position
// after every LF are line heads; a line ends at the separator character or at the end of the text.
// A match covers [start, end); both are null when there is none.
class TMatchCORE : public TRegularExpression {
public:
    TMatchCORE_LineSeparator LineSeparator = mcls_CRLF;

    // For patterns without anchors: the leftmost start, then the longest match from it.
    void MatchStd(const char* text, const char*& start, const char*& end) const;
    // For patterns with anchors: the text begins at a line head.
    void MatchEX(const char* text, const char*& start, const char*& end) const;
    // Like MatchEX, but the beginning of the text is not a line head.
    void MatchEX_Inside(const char* text, const char*& start, const char*& end) const;

    // The end of the longest match from `text` starting in `state` (a line head), or null.
    const char* MatchHead(const char* text, const RE_DFAState_t* state) const;
    // The end of the longest match from `text` starting in `state`, or null.
    const char* MatchInside(const char* text, const RE_DFAState_t* state) const;
    bool IsLineEnd(WChar c) const { return c == (LineSeparator == mcls_CRLF ? 0x0D : 0x0A); }
};
