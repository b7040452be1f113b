#pragma once
#include "editor/TextSearch.h"

// The ticks of the find and replace dialogs' five check boxes.
struct TFindBoxes {
    bool Word = false;     // whole words
    bool Komoji = false;   // case matters
    bool CRLF = false;     // line ends may stand inside a match
    bool Zenkaku = false;  // full width and half width differ
    bool Space = false;    // blanks may stand inside a match
};

// The search options the boxes ask for, without a direction.
TSearchOptions BuildFindOptions(const TFindBoxes& boxes);

// The options of the platform's find and replace dialogs, which offer only case and whole words:
// width folding, line ends and blanks inside a match are always on.
TSearchOptions StandardDialogFindOptions(bool matchCase, bool wholeWord);
