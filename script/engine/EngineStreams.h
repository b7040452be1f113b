#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Variant.h"

class TStream;

// The primitives every piece of a compiled-module stream is written with, all little-endian.
// A stream that ends early raises the stream's read error (EReadError).
void SaveInteger(std::int32_t n, TStream& stream);
std::int32_t LoadInteger(TStream& stream);
// Byte 6, a one-byte length and the bytes for at most 255 bytes; else byte 12, a 4-byte length
// and the bytes. The reader takes both forms.
void SaveString(const std::string& s, TStream& stream);
std::string LoadString(TStream& stream);
// The type code as an integer; then the text as a string for code 256, else the 16 raw bytes.
// Raw bytes are taken back only for values that own nothing (codes 0-7, 10, 11 and 16-20, with
// the same code inside); anything else is a damaged stream (TZOVOrovuzFailure "Corrupt compiled
// module"), and `v` keeps its value.
void SaveVariant(const Variant& v, TStream& stream);
void LoadVariant(TStream& stream, Variant& v);
