#pragma once
#include <map>
#include <string>
#include <vector>

#include "script/lang/testkit/LanguageHost.h"

// Small integer-only algorithms that every language runs to the same output: the table gives
// each one's dezA text and what it prints; a language's tests give their own text of each.
struct TAlgorithm {
    const char* Name;
    const char* DezA;
    const char* Printed;  // the printed texts, one a line
};

const std::vector<TAlgorithm>& Algorithms();

// A language's programs: its text of each algorithm (by the table's name) with the output the
// table gives. An algorithm the language has no text for, or a name the table lacks, becomes a
// program that cannot print what is expected of it, so that the test says which.
std::vector<TLanguageProgram> AlgorithmPrograms(const std::map<std::string, const char*>& texts);

// The dezA texts of the table, as a language's texts are given.
std::map<std::string, const char*> DezAAlgorithmTexts();
