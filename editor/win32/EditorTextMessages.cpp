// The window-text messages: the window's text is the whole document.
#include <algorithm>
#include <cstring>

#include "editor/EditorScreenStrings.h"
#include "editor/win32/Editor.h"

void TEditor::WMSetText(TMessage& message) {
    message.Result = FALSE;
    if (ReadOnly()) return;
    // A null text is the empty text, as for any window title.
    const char* text = reinterpret_cast<const char*>(message.LParam);
    const std::string copy = text ? text : "";
    Lines()->SetTextStr(copy);
    message.Result = TRUE;
}

void TEditor::WMGetText(TMessage& message) {
    message.Result = 0;
    char* buffer = reinterpret_cast<char*>(message.LParam);
    const auto size = static_cast<std::size_t>(message.WParam);
    if (!buffer || size == 0) return;
    // A caller with a small buffer (a caption, a tool's peek) must not make a whole big document.
    const std::size_t count = List().CopyTextStart(buffer, size - 1);
    buffer[count] = '\0';
    message.Result = static_cast<LRESULT>(count);
}

void TEditor::WMGetTextLength(TMessage& message) { message.Result = GetTextLen(); }
