#pragma once
#include <string>
#include <vector>

struct RENode_t;

// A few byte strings of which every match of the tree contains at least one (empty when no such
// set is known), so that a search can skip to their occurrences before running the automaton.
// `crossesLines` is set when the pattern can match an LF other than through its anchors;
// `beginsMatch` when every match begins with one of the strings.
std::vector<std::string> RequiredLiterals(const RENode_t* root, bool& crossesLines, bool& beginsMatch);
