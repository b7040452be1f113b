/*
 * Prints a row image in failed test comparisons as quoted text, attribute name and, when nonzero,
 * mark mask.
 */
#include "ModelClient.h"

#include <ostream>

void PrintTo(const TRowImage& row, std::ostream* os) {
    static const char* const names[] = {"raCrlf", "raWrapped", "raEof", "raInvalid"};
    *os << '"';
    for (const char c : row.Text) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes outside printable ASCII come out in hex, so 0x82 prints as \x82.
        if (b < 0x20 || b >= 0x7F) {
            static const char hex[] = "0123456789abcdef";
            *os << "\\x" << hex[b >> 4] << hex[b & 15];
        } else {
            *os << c;
        }
    }
    *os << "\" " << names[row.Attribute & 3];
    if (row.Marks) *os << " marks " << row.Marks;
}
