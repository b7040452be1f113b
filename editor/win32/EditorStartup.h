#pragma once
#include "framework/ui/WinApi.h"

#include "framework/core/CursorIdents.h"
#include "framework/ui/Startup.h"

// The clipboard format of box (rectangular) selections, "TEditor Box Type"; 0 until the editor's
// start-up has registered it.
extern UINT CF_BOXTEXT;
constexpr const char* BoxClipboardFormatName = "TEditor Box Type";

// The editor's start-up work, run from the program's start-up list after the framework's: registers
// the box clipboard format and the editor's classes, loads the cursors "RightArrow" and
// "DragSelCopy" from the program's resources and makes them the screen's crRightArrow and
// crDragSelCopy, draws the print preview's "OpenHand" as the screen's crOpenHand, makes the cache
// of dotted lines and the default bookmark images, puts text printing on the system's printer,
// makes the search's upper-case table and puts the editors' copy and paste on the system
// clipboard. Its end frees the cache.
void InitEditorUtilities();
void DoneEditorUtilities();
inline constexpr TStartupStep EditorStep{"editor", &InitEditorUtilities, &DoneEditorUtilities};

// The handle of one of the editor's own cursors; null for other numbers, and when the program
// carries no such cursor resource.
HCURSOR EditorCursor(TCursor cursor);
