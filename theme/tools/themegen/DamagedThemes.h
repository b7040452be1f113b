#pragma once
#include <string>
#include <vector>

// Theme files damaged on purpose, one or more for each guard the program has against them.
struct TDamagedTheme {
    std::string Name;  // the file's base name
    std::string Bytes;
    // True when the reader must refuse the file (its message, nothing loaded); false when it opens
    // and the damage lies in what the theme says (the engine must carry on with a default).
    bool Refused;
    std::string Damage;  // what is wrong, for a person
};

std::vector<TDamagedTheme> DamagedThemes();
