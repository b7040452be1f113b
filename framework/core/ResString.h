#pragma once
#include <string>

// A message kept among the program's resource strings, handed around by address so a routine
// can take "which message" without its text.
struct TResStringRec {
    const char* Text;
};
using PResStringRec = const TResStringRec*;

// The message's text; "" for a null record.
inline std::string LoadResString(PResStringRec rec) { return rec && rec->Text ? rec->Text : ""; }
