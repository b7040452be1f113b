#pragma once
#include <string_view>

class TStream;

// Cuts a stream into lines, reading it in blocks of 8192 bytes: CR, LF and CR LF each end a
// line, also when a CR LF pair is split between two blocks. Ctrl+Z or a zero byte ends the text;
// nothing after it is read. `line` is called with each line's bytes and whether a line break
// ended it; only the last line can lack one, and an empty last piece is no line.
template <class Line>
void ScanLines(TStream& stream, Line line);

#include "editor/TextFileLoading.inl"
