#pragma once

// A paper as the system documents it: the name of its paper-size constant and its size in whole
// millimetres, portrait.
struct TPaperTableEntry {
    const char* Name;
    int Width;
    int Height;
};

constexpr int MinPaperCode = 1;
constexpr int MaxPaperCode = 68;
// A4: the paper assumed when no printer says otherwise.
constexpr int DefaultPaperCode = 9;

// The paper of a system paper code 1-68; null for any other code.
const TPaperTableEntry* FallbackPaper(int code);
