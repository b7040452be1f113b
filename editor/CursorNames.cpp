/*
 * Translates between cursors and their names by trying the editor's two named cursors first and
 * leaving everything else to the framework; crOpenHand has no name here and goes the framework's
 * way too.
 */
#include "editor/CursorNames.h"

#include "framework/core/Identifiers.h"

std::string HCursorToString(TCursor cursor) {
    if (cursor == crRightArrow) return "crRightArrow";
    if (cursor == crDragSelCopy) return "crDragSelCopy";
    return CursorToString(cursor);
}

TCursor HStringToCursor(std::string_view name) {
    if (SameIdent(name, "crRightArrow")) return crRightArrow;
    if (SameIdent(name, "crDragSelCopy")) return crDragSelCopy;
    return StringToCursor(name);
}

void HGetCursorValues(const std::function<void(const std::string&)>& proc) {
    GetCursorValues(proc);
    proc("crRightArrow");
    proc("crDragSelCopy");
}
