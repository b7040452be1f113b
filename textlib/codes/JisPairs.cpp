/*
 * Gives the header's pair arithmetic as strings, built from two characters rather than from C
 * text, so zero bytes are kept.
 */
#include "textlib/codes/JisPairs.h"

namespace codes {

namespace {
std::string ToString(BytePair pair) {
    return {static_cast<char>(pair.First), static_cast<char>(pair.Second)};
}
}  // namespace

std::string ToSjis(unsigned char c1, unsigned char c2) {
    return ToString(JisToSjisPair(c1, c2));
}

std::string ToJis(unsigned char c1, unsigned char c2) {
    return ToString(SjisToJisPair(c1, c2));
}

}  // namespace codes
