#pragma once
#include <cstddef>

// Giving a text with lone line breaks (all CR or all LF) CR LF ends in its own buffer.
namespace textscan {

// Moves the `length` bytes at `text` up to end at text + `widened`, each `lone` byte becoming
// CR LF; `widened` is `length` plus the number of `lone` bytes among them, and the buffer holds
// that many. Works from the end backwards, so no byte is overwritten before it is read.
void WidenLoneBreaks(char* text, std::size_t length, std::size_t widened, char lone);

}  // namespace textscan
