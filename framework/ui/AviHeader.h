#pragma once
#include <string_view>

// What a clip's main header says of its frames.
struct TAviFrames {
    int Count = 0;
    int Width = 0;
    int Height = 0;
};

// Reads the main header of a RIFF "AVI " clip; false when the bytes hold no such header.
bool ReadAviFrames(std::string_view clip, TAviFrames& frames);
