#pragma once
#include <cstdint>

#include "editor/fountains/FountainParser.h"

// The Shift-JIS runs the parsers take as one token, read from tables: the class of a character
// is one look-up, the kind a class starts another, and a run's loop tests one mask. A class is
// one bit. Each reads a character's trail byte only after a lead byte, and the row's end is no
// lead byte, so none reads past the row's NUL.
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

// The end of the run of the kind (tokDBDigit to tokDBKanji) that continues at p: the run's own
// characters and the punctuation it may hold.
inline const unsigned char* DBRunEnd(TTokenKind kind, const unsigned char* p) {
    const std::uint8_t mask = DBClasses.RunMask[kind - tokDBDigit];
    while (DBClassAt(p) & mask) p += 2;
    return p;
}

// The kind of run the character at p starts (a kanji or kana run, full-width digits or
// letters), or 0; `end` becomes the end of the run.
inline TTokenKind DBRunAt(const unsigned char* p, const unsigned char*& end) {
    const TTokenKind kind = DBClasses.StartKind[DBClassAt(p)];
    if (kind != 0) end = DBRunEnd(kind, p);
    return kind;
}

// The kind of kana or full-width run the character at p starts, or 0 (a kanji among them).
inline TTokenKind DBRunKind(const unsigned char* p) {
    const TTokenKind kind = DBClasses.StartKind[DBClassAt(p)];
    return kind == tokDBKanji ? 0 : kind;
}

// Whether a kanji lead byte and a trail byte start at p.
inline bool IsKanjiChar(const unsigned char* p) { return (DBClassAt(p) & dbKanji) != 0; }

inline const unsigned char* KanjiRunEnd(const unsigned char* p) { return DBRunEnd(tokDBKanji, p); }

}  // namespace FountainChars
