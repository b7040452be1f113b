// The keyboard's and the input method's messages, handed to the core's key algorithms. The
// framework's handlers run first: an OnKeyDown or OnKeyPress handler that sets the key to 0
// stops the editor's own work.
#include "editor/win32/Editor.h"
#include "framework/platform/CodePage.h"
#include "framework/ui/ImeComposition.h"

// After the system's main header, which it needs.
#include <imm.h>

void TEditor::WMKeyDown(TMessage& message) {
    // Bit 30 of the key data: the key was already down, an auto-repeat.
    const bool repeating = (message.LParam & (1 << 30)) != 0;
    SetKeyRepeating(repeating);
    message.Result = 0;
    if (DoKeyDown(message)) return;
    DefaultHandler(message);
    const TShiftState shift = KeyDataToShiftState(message.LParam);
    EditorKeyDown(static_cast<int>(message.WParam), shift.Contains(TShiftStateFlag::ssShift),
                  shift.Contains(TShiftStateFlag::ssCtrl), repeating);
    message.Result = 0;
}

void TEditor::WMKeyUp(TMessage& message) {
    SetKeyRepeating(false);
    TCustomControl::Dispatch(message);
}

void TEditor::WMChar(TMessage& message) {
    message.Result = 0;
    if (DoKeyPress(message)) return;
    const auto c = static_cast<unsigned char>(message.WParam);
    // A lead byte's trail is the next character message, when that is what comes next.
    int next = -1;
    MSG peeked{};
    if (platform::IsLeadByte(c) && PeekMessageA(&peeked, Handle(), 0, 0, PM_NOREMOVE) && peeked.message == WM_CHAR)
        next = static_cast<int>(peeked.wParam);
    const TShiftState shift = KeyDataToShiftState(message.LParam);
    if (EditorChar(c, shift.Contains(TShiftStateFlag::ssShift), shift.Contains(TShiftStateFlag::ssCtrl), next))
        PeekMessageA(&peeked, Handle(), WM_CHAR, WM_CHAR, PM_REMOVE);
    message.Result = 0;
}

void TEditor::WMImeComposition(TMessage& message) {
    // The default handling turns the result into character messages; they come back as echoes.
    TCustomControl::Dispatch(message);
    if ((message.LParam & GCS_RESULTSTR) && !ReadOnly()) ImeResult(ImeCompositionWindow().ResultString(Handle()));
}

void TEditor::WMImeNotify(TMessage& message) {
    TCustomControl::Dispatch(message);
    if (message.WParam == IMN_OPENCANDIDATE) CandidateListShown(true);
    else if (message.WParam == IMN_CLOSECANDIDATE) CandidateListShown(false);
}

void TEditor::WMGetDlgCode(TMessage& message) {
    TCustomControl::Dispatch(message);
    LRESULT code = (message.Result & ~static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTALLKEYS)) | DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (WantTabs) code |= DLGC_WANTTAB;
    if (WantReturns) code |= DLGC_WANTALLKEYS;
    message.Result = code;
}
