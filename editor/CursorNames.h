#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/CursorIdents.h"

// The editor's cursors of its own, beside the standard ones.
constexpr TCursor crRightArrow = 1958;   // the left margin, where a drag selects rows
constexpr TCursor crDragSelCopy = 1959;  // dragging a copy of the selection
constexpr TCursor crOpenHand = 1960;     // the print preview, over a page larger than its window

// Cursor names as the editor's stored settings write them: its own two cursors by name, the
// rest as the framework names them.
std::string HCursorToString(TCursor cursor);
// Names compare without regard to case; a text that is neither a name nor a number raises
// EConvertError.
TCursor HStringToCursor(std::string_view name);
// Every standard cursor name, then "crRightArrow" and "crDragSelCopy".
void HGetCursorValues(const std::function<void(const std::string&)>& proc);
