#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces of a page-script run that need no window: the module text the engine compiles, the
// lines a script's output adds to the result pane, and how far the view scrolls to an error.

// The units every page script imports; it is line 1 of the module, so line n of the page is
// line n + 1 there.
extern const char* const PageScriptHeaderLine;

// The header line, CR LF, then the text.
std::string PageScriptModuleText(std::string_view text);

// True when the text holds nothing but white space (a page with nothing to run).
bool IsBlankScript(std::string_view text);

// The text split into lines as a string list splits it, each with the marker before it.
std::vector<std::string> PaneLines(std::string_view text, std::string_view marker = ">");

// The top row that brings `row` into view when it lies outside the middle band of the visible
// rows (a fifth to four fifths from the top); nothing when the view may stay.
std::optional<int> ErrorViewTopRow(int row, int topRow, int visibleRows);
