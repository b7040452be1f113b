#pragma once
#include "editor/fountains/FountainParser.h"

// The Shift-JIS runs the parsers take as one token. Each reads a character's trail byte only
// after a lead byte, and the row's end is no lead byte, so none reads past the row's NUL.
namespace FountainChars {

// The class of the double-byte character at p (lead 0x81-0x83), or 0 when it starts no run.
inline TTokenKind DBRunKind(const unsigned char* p) {
    const unsigned char lead = p[0], trail = p[1];
    if (lead == 0x82) {
        if (trail >= 0x4F && trail <= 0x58) return tokDBDigit;
        if ((trail >= 0x60 && trail <= 0x79) || (trail >= 0x81 && trail <= 0x9A)) return tokDBAlpha;
        if (trail >= 0x9F && trail <= 0xF1) return tokDBHiragana;
    } else if (lead == 0x83) {
        if (trail >= 0x40 && trail <= 0x96) return tokDBKatakana;
    }
    return 0;
}

// Whether the character at p continues a run of the kind (the run's own characters and the
// punctuation it may hold).
inline bool ContinuesDBRun(TTokenKind kind, const unsigned char* p) {
    const unsigned char lead = p[0];
    if (lead < 0x81 || lead > 0x83) return false;
    const unsigned char trail = p[1];
    const bool lengthMark = lead == 0x81 && (trail == 0x5B || trail == 0x7C);  // "ー" "－"
    switch (kind) {
    case tokDBDigit:
        return lead == 0x82 ? trail >= 0x4F && trail <= 0x58 : lead == 0x81 && (trail == 0x43 || trail == 0x44);  // "，" "．"
    case tokDBAlpha: return lead == 0x82 && ((trail >= 0x60 && trail <= 0x79) || (trail >= 0x81 && trail <= 0x9A));
    case tokDBHiragana: return lead == 0x82 ? trail >= 0x9F && trail <= 0xF1 : lengthMark;
    case tokDBKatakana: return lead == 0x83 ? trail >= 0x40 && trail <= 0x96 : lengthMark;
    default: return false;
    }
}

// The end of the run of the kind that starts at p.
inline const unsigned char* DBRunEnd(TTokenKind kind, const unsigned char* p) {
    while (ContinuesDBRun(kind, p)) p += 2;
    return p;
}

// Whether a kanji lead byte and a trail byte start at p.
inline bool IsKanjiChar(const unsigned char* p) {
    return ((p[0] >= 0x88 && p[0] <= 0x9F) || (p[0] >= 0xE0 && p[0] <= 0xFC)) && p[1] >= 0x40;
}

inline const unsigned char* KanjiRunEnd(const unsigned char* p) {
    while (IsKanjiChar(p)) p += 2;
    return p;
}

}  // namespace FountainChars
