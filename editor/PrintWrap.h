#pragma once
#include <string>
#include <string_view>
#include <vector>

class TPrintSurface;

// One printed row of a source line: tab-expanded text, and whether the line goes on after it.
struct TPrintRow {
    std::string Text;
    bool Wrapped = false;
    bool operator==(const TPrintRow&) const = default;
};

struct TPrintWrapRules {
    int Width = 0;  // in dots, as the surface measures
    int TabSpaceCount = 8;
    bool WordBreak = true;
};

// Cuts one source line into rows no wider than the rules' width, by the surface's measure: the
// cut grows and shrinks one character at a time from a guess, a double-byte character and a tab
// with its padding never split; with WordBreak a cut inside a word moves back to just after a
// blank or a double-byte character when the row has one. A row always takes at least one
// character. A line whose measure overflows is wrapped in pieces the device can measure.
std::vector<TPrintRow> WrapPrintLine(std::string_view line, const TPrintWrapRules& rules, TPrintSurface& surface);
