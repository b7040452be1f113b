/*
 * Sets up and tears down what the editor classes share across the program: class registrations,
 * cursors, mark images, the clipboard and printing. InitEditorUtilities fills the handles kept
 * here, and EditorCursor later answers from them without loading anything. DoneEditorUtilities
 * detaches the clipboard first, then frees the images and the line cache.
 */
#include "editor/win32/EditorStartup.h"

#include "editor/CursorNames.h"
#include "editor/SearchTables.h"
#include "editor/StringsPrinterPlatform.h"
#include "editor/win32/ColorGrid.h"
#include "editor/win32/DotLine.h"
#include "editor/win32/FountainEditor.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorSystemClipboard.h"
#include "editor/win32/EditorWindowDrawing.h"
#include "editor/win32/KeyMacro.h"
#include "editor/win32/OpenHandCursor.h"
#include "editor/win32/SystemPrintPlatform.h"
#include "framework/ui/Screen.h"

UINT CF_BOXTEXT = 0;

namespace {

HCURSOR RightArrowCursor = nullptr;
HCURSOR DragSelCopyCursor = nullptr;
HCURSOR OpenHandCursor = nullptr;
TEditorSystemClipboard SystemClipboard;

}  // namespace

void InitEditorUtilities() {
    CF_BOXTEXT = RegisterClipboardFormatA(BoxClipboardFormatName);
    HINSTANCE program = GetModuleHandleA(nullptr);
    RightArrowCursor = LoadCursorA(program, "RightArrow");
    DragSelCopyCursor = LoadCursorA(program, "DragSelCopy");
    // The cursors are loaded even without a Screen, so EditorCursor can still answer them.
    if (Screen) {
        Screen->SetCursors(crRightArrow, RightArrowCursor);
        Screen->SetCursors(crDragSelCopy, DragSelCopyCursor);
    }
    RegisterEditorClasses();
    RegisterKeyMacroClasses();
    RegisterColorGridClasses();
    RegisterFountainEditorClasses();
    CreateDotLineCache();
    CreateDefaultMarkImages();
    // The drawn cursor is made once; a second start-up registers the same handle again.
    if (!OpenHandCursor) OpenHandCursor = CreateOpenHandCursor();
    RegisterOpenHandCursor(OpenHandCursor);
    SetStringsPrinterPlatformFactory(&CreateSystemPrintPlatform);
    search::InitSearchTables();
    SetEditorClipboard(&SystemClipboard);
}

void DoneEditorUtilities() {
    // Editors keep a pointer to the static object above, so it is withdrawn before the rest of the
    // shutdown.
    SetEditorClipboard(nullptr);
    FreeDefaultMarkImages();
    FreeDotLineCache();
}

HCURSOR EditorCursor(TCursor cursor) {
    if (cursor == crRightArrow) return RightArrowCursor;
    if (cursor == crDragSelCopy) return DragSelCopyCursor;
    if (cursor == crOpenHand) return OpenHandCursor;
    return nullptr;
}
