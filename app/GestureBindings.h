#pragma once
#include "app/ProcessList.h"

// The row a gesture runs: the first whose code matches, scanning row index outer and group
// inner; none for code 0 or an unbound code.
const MENU_INFO* FindGestureRow(const TProcessList& list, int code);

// Whether the gesture editor may bind a code.
enum class TGestureConflict {
    None,     // accepted; code 0 always is (it unbinds the row)
    TooLong,  // more than 8 characters of decimal text
    InUse     // another row of the list already has it
};
TGestureConflict FindGestureConflict(const TProcessList& edited, int code);
