#pragma once
#include "framework/ui/WinApi.h"


// The clipboard format of box (rectangular) selections, "TEditor Box Type"; 0 until the editor's
// start-up has registered it.
extern UINT CF_BOXTEXT;
constexpr const char* BoxClipboardFormatName = "TEditor Box Type";

// The editor's start-up work, run from the program's start-up list: registers the box clipboard
// format, loads the cursors "RightArrow" and "DragSelCopy" from the program's resources as
// crRightArrow and crDragSelCopy, makes the cache of dotted lines, draws the print preview's
// "OpenHand" as the screen cursor crOpenHand and puts text printing on the system's printer.
// Its end frees the cache.
void InitEditorUtilities();
void DoneEditorUtilities();

// A cursor number, as the framework counts them (declared here without either cursor table, so that
// window code can include this header beside the framework's controls).
using TCursor = int;

// The handle of one of the editor's own cursors; null for other numbers, and when the program
// carries no such cursor resource.
HCURSOR EditorCursor(TCursor cursor);
