#pragma once
#include <cstddef>
#include <string_view>

#include "textlib/codes/JisPairs.h"

// Half-width katakana (Shift-JIS 0xA1-0xDF, EUC-JP 8E A1-8E DF) written in full width for the
// codes that have no half-width form.
namespace codes {

inline bool IsHalfWidthKana(unsigned char c) {
    return c >= 0xA1 && c <= 0xDF;
}

// The JIS pair of the katakana at `pos`, with a following sound mark merged where the
// full-width set has the voiced or semi-voiced letter. `pos` is left after what was consumed.
BytePair SjisKanaToJis(std::string_view text, size_t& pos);

// The same for the EUC-JP form: `pos` is on the 0x8E before the katakana, which must be
// followed by a byte 0xA1-0xDF.
BytePair EucKanaToJis(std::string_view text, size_t& pos);

}  // namespace codes
