#pragma once
#include <string>

#include "framework/core/Component.h"

class ROvaVuzozude;

// A fresh script component of its own with a dezA text as its one module; Run compiles first
// when that is still to be done and gives what the program printed, one text a line, then the
// error.
class TDezAProgram {
public:
    explicit TDezAProgram(const std::string& text);
    bool Compile();
    std::string Run();

    std::string Printed;

private:
    TComponent FOwner{nullptr};
    ROvaVuzozude* FScripter;
};

// Allocations made while the compiled program runs (the compile apart), per operation of the
// `operations` it performs.
double AllocationsPerOperation(const std::string& text, double operations);
