// The messages of the system's multi-line edit control and the clipboard messages, so that code
// written for an edit control works on the editor. Every changing message is a silent no-op on a
// read-only editor.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "editor/EditorScreenStrings.h"
#include "editor/EditorUndoObj.h"
#include "editor/win32/Editor.h"

namespace {

int IntOf(WPARAM value) { return static_cast<int>(static_cast<std::intptr_t>(value)); }
int IntOf(LPARAM value) { return static_cast<int>(value); }

// Two 16-bit halves in one answer, as the edit control packs points and offsets.
LRESULT Pack(int low, int high) {
    return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(static_cast<WORD>(low), static_cast<WORD>(high))));
}

}  // namespace

bool TEditor::DispatchEditMessage(TMessage& message) {
    static const TMessageEntry<TEditor> table[] = {
        {EM_GETSEL, &TEditor::EMGetSel},
        {EM_SETSEL, &TEditor::EMSetSel},
        {EM_GETMODIFY, &TEditor::EMGetModify},
        {EM_SETMODIFY, &TEditor::EMSetModify},
        {EM_GETLINECOUNT, &TEditor::EMGetLineCount},
        {EM_LINEINDEX, &TEditor::EMLineIndex},
        {EM_LINELENGTH, &TEditor::EMLineLength},
        {EM_GETLINE, &TEditor::EMGetLine},
        {EM_CANUNDO, &TEditor::EMCanUndo},
        {EM_UNDO, &TEditor::EMUndo},
        {EM_LINEFROMCHAR, &TEditor::EMLineFromChar},
        {EM_EMPTYUNDOBUFFER, &TEditor::EMEmptyUndoBuffer},
        {EM_GETFIRSTVISIBLELINE, &TEditor::EMGetFirstVisibleLine},
        {EM_SETREADONLY, &TEditor::EMSetReadOnly},
        {EM_POSFROMCHAR, &TEditor::EMPosFromChar},
        {EM_CHARFROMPOS, &TEditor::EMCharFromPos},
        {WM_CUT, &TEditor::WMCut},
        {WM_COPY, &TEditor::WMCopy},
        {WM_CLEAR, &TEditor::WMClear},
        {WM_PASTE, &TEditor::WMPaste},
        {EM_REPLACESEL, &TEditor::EMReplaceSel},
    };
    return DispatchTo(this, table, message);
}

void TEditor::EMGetSel(TMessage& message) {
    const int start = GetSelStart();
    const int end = start + GetSelLength();
    if (auto* startOut = reinterpret_cast<DWORD*>(message.WParam)) *startOut = static_cast<DWORD>(start);
    if (auto* endOut = reinterpret_cast<DWORD*>(message.LParam)) *endOut = static_cast<DWORD>(end);
    message.Result = Pack(start, end);
}

void TEditor::EMSetSel(TMessage& message) {
    const int from = IntOf(message.WParam), to = IntOf(message.LParam);
    if (from == 0 && to == -1) SelectAll();
    else if (from == -1) CleanSelection();
    else {
        SetSelStart(std::min(from, to));
        SetSelLength(std::abs(to - from));
    }
    message.Result = 0;
}

void TEditor::EMGetModify(TMessage& message) { message.Result = Modified() ? TRUE : FALSE; }

void TEditor::EMSetModify(TMessage& message) {
    if (!ReadOnly()) SetModified((message.WParam & 0xFF) != 0);
    message.Result = 0;
}

void TEditor::EMGetLineCount(TMessage& message) { message.Result = ListCount(); }

void TEditor::EMLineIndex(TMessage& message) { message.Result = LineIndex(IntOf(message.WParam)); }

void TEditor::EMLineLength(TMessage& message) { message.Result = LineLength(IntOf(message.WParam)); }

void TEditor::EMGetLine(TMessage& message) {
    // The buffer's first 16-bit word says how many bytes it takes; no terminator is written.
    char* buffer = reinterpret_cast<char*>(message.LParam);
    int size = 0;
    if (buffer) {
        WORD first = 0;
        std::memcpy(&first, buffer, sizeof(first));
        size = first;
    }
    message.Result = GetLine(IntOf(message.WParam), buffer, size);
}

void TEditor::EMCanUndo(TMessage& message) { message.Result = !ReadOnly() && CanUndo() ? TRUE : FALSE; }

void TEditor::EMUndo(TMessage& message) {
    message.Result = 0;
    if (ReadOnly() || !CanUndo()) return;
    Undo();
    message.Result = 1;
}

void TEditor::EMLineFromChar(TMessage& message) { message.Result = LineFromChar(IntOf(message.WParam)); }

void TEditor::EMEmptyUndoBuffer(TMessage& message) {
    if (!ReadOnly()) ScreenStrings().UndoObj()->Clear();
    message.Result = 0;
}

void TEditor::EMGetFirstVisibleLine(TMessage& message) { message.Result = TopRow(); }

void TEditor::EMSetReadOnly(TMessage& message) {
    SetReadOnly(message.WParam != 0);
    message.Result = TRUE;
}

void TEditor::EMPosFromChar(TMessage& message) {
    const TEditorPoint point = PosFromChar(IntOf(message.WParam));
    message.Result = Pack(point.X, point.Y);
}

void TEditor::EMCharFromPos(TMessage& message) {
    const TEditorPoint point{LOWORD(message.LParam), HIWORD(message.LParam)};
    int offset = 0, row = 0;
    message.Result = CharFromPos(point, offset, row) ? Pack(offset, row) : -1;
}

void TEditor::WMCut(TMessage& message) {
    if (Selected() && !ReadOnly()) CutToClipboard();
    else Clipboard().SetText("");
    message.Result = 0;
}

void TEditor::WMCopy(TMessage& message) {
    if (Selected()) CopyToClipboard();
    else Clipboard().SetText("");
    message.Result = 0;
}

void TEditor::WMClear(TMessage& message) {
    if (!ReadOnly()) ClearSelection();
    message.Result = 0;
}

void TEditor::WMPaste(TMessage& message) {
    if (!ReadOnly()) PasteFromClipboard();
    message.Result = 0;
}

void TEditor::EMReplaceSel(TMessage& message) {
    // A null text changes nothing; the change is always undoable, whatever wParam says.
    const char* text = reinterpret_cast<const char*>(message.LParam);
    if (text && !ReadOnly()) SetSelTextBuf(text);
    message.Result = 0;
}
