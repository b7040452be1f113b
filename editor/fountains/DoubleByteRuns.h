#pragma once
#include <cstdint>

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

// The same runs read from tables, for a caller that takes many short runs in a row: the class
// of a character is one look-up, the kind a class starts another, and the run's loop tests one
// mask. A class is one bit.
namespace FountainChars {

enum : std::uint8_t {
    dbDigit = 1,       // full-width digits
    dbAlpha = 2,       // full-width Latin letters
    dbHiragana = 4,
    dbKatakana = 8,
    dbLengthMark = 16, // "ー" "－", inside kana runs
    dbDigitMark = 32,  // "，" "．", inside digit runs
    dbKanji = 64,
};

struct TDBClassTable {
    std::uint8_t Row[256];        // per lead byte: 0 for no double-byte character, else the row of Trail
    std::uint8_t Trail[5][256];   // per row and trail byte: the class
    TTokenKind StartKind[128];    // per class: the kind of run it starts, 0 for none
    std::uint8_t RunMask[5];      // per kind from tokDBDigit to tokDBKanji: the classes the run takes
};

constexpr TDBClassTable MakeDBClassTable() {
    TDBClassTable t{};
    t.Row[0x81] = 1;
    t.Row[0x82] = 2;
    t.Row[0x83] = 3;
    for (int lead = 0x88; lead <= 0xFC; ++lead)
        if (lead <= 0x9F || lead >= 0xE0) t.Row[lead] = 4;
    for (int trail = 0; trail < 256; ++trail) {
        if (trail == 0x5B || trail == 0x7C) t.Trail[1][trail] = dbLengthMark;
        if (trail == 0x43 || trail == 0x44) t.Trail[1][trail] = dbDigitMark;
        if (trail >= 0x4F && trail <= 0x58) t.Trail[2][trail] = dbDigit;
        if ((trail >= 0x60 && trail <= 0x79) || (trail >= 0x81 && trail <= 0x9A)) t.Trail[2][trail] = dbAlpha;
        if (trail >= 0x9F && trail <= 0xF1) t.Trail[2][trail] = dbHiragana;
        if (trail >= 0x40 && trail <= 0x96) t.Trail[3][trail] = dbKatakana;
        if (trail >= 0x40) t.Trail[4][trail] = dbKanji;
    }
    t.StartKind[dbDigit] = tokDBDigit;
    t.StartKind[dbAlpha] = tokDBAlpha;
    t.StartKind[dbHiragana] = tokDBHiragana;
    t.StartKind[dbKatakana] = tokDBKatakana;
    t.StartKind[dbKanji] = tokDBKanji;
    t.RunMask[tokDBDigit - tokDBDigit] = dbDigit | dbDigitMark;
    t.RunMask[tokDBAlpha - tokDBDigit] = dbAlpha;
    t.RunMask[tokDBHiragana - tokDBDigit] = dbHiragana | dbLengthMark;
    t.RunMask[tokDBKatakana - tokDBDigit] = dbKatakana | dbLengthMark;
    t.RunMask[tokDBKanji - tokDBDigit] = dbKanji;
    return t;
}

inline constexpr TDBClassTable DBClasses = MakeDBClassTable();

// The class of the character at p; a trail byte is read only after a lead byte.
inline std::uint8_t DBClassAt(const unsigned char* p) {
    const std::uint8_t row = DBClasses.Row[p[0]];
    return row ? DBClasses.Trail[row][p[1]] : 0;
}

// The kind of run the character at p starts (a kanji or kana run, full-width digits or
// letters), or 0; `end` becomes the end of the run.
inline TTokenKind DBRunAt(const unsigned char* p, const unsigned char*& end) {
    const TTokenKind kind = DBClasses.StartKind[DBClassAt(p)];
    if (kind == 0) return 0;
    const std::uint8_t mask = DBClasses.RunMask[kind - tokDBDigit];
    do p += 2;
    while (DBClassAt(p) & mask);
    end = p;
    return kind;
}

}  // namespace FountainChars
