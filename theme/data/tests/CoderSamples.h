#pragma once
#include <string>
#include <vector>

// Texts placed at the edges of the theme coder: empty, around the longest match (60) and the
// ring (4096, with the 4036 blanks in front), long text, random bytes, long runs and a text of
// very uneven byte frequencies. The same every run.
struct TCoderSample {
    std::string Name;
    std::string Bytes;
};
std::vector<TCoderSample> CoderSamples();
