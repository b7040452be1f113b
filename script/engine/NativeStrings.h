#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The native text layout of STRING, PCHAR and WIDESTRING slots: a pointer to the first character
// of a zero-terminated text, preceded by an 8-byte header whose first word is the reference
// count and whose second word is the length in characters; nil is the empty text. A C routine
// that takes a char* (or a UTF-16 pointer) can be handed the slot's pointer as it is.
template <class Char>
Char* NewNativeText(std::basic_string_view<Char> text);
// The text of a slot's pointer, by its stored length (nil gives the empty text).
template <class Char>
std::basic_string<Char> NativeTextOf(const Char* text);
// Drops one reference; the block is freed with the last one. Nil is ignored.
template <class Char>
void ReleaseNativeText(Char* text);
