/*
 * Finds the row bound to a gesture code and judges whether a code can be bound, using the same
 * lookup for both.
 */
#include "app/GestureBindings.h"

#include <string>

namespace {
constexpr std::size_t MaxGestureLength = 8;
}  // namespace

const MENU_INFO* FindGestureRow(const TProcessList& list, int code) {
    if (code == 0) return nullptr;
    // A code at group 0, row 5 and at group 1, row 2 gives the latter, as the lower row wins.
    for (int row = 0; row < ProcessRows; ++row)
        for (int group = 0; group < ProcessGroups; ++group)
            if (list[group][row].GestureCode == code) return &list[group][row];
    return nullptr;
}

TGestureConflict FindGestureConflict(const TProcessList& edited, int code) {
    if (code == 0) return TGestureConflict::None;
    if (std::to_string(code).size() > MaxGestureLength) return TGestureConflict::TooLong;
    return FindGestureRow(edited, code) ? TGestureConflict::InUse : TGestureConflict::None;
}
