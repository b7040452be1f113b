#pragma once

// A place in the text: a logical line (or display row) and a byte index within it; both -1 when
// nothing is hit.
struct TEditorStrInfo {
    int Line = -1;
    int CharIndex = -1;
};
