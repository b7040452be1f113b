#pragma once
#include <string>

// The clipboard as the editor exchanges text through it: plain text (Shift-JIS, CR LF line
// breaks), and text marked as a box so that another editor pastes it back as a box. The Win32
// control installs the system clipboard; the portable default keeps the text in this process,
// and tests install a recording one.
class TEditorClipboard {
public:
    virtual ~TEditorClipboard() = default;

    virtual bool HasText() const = 0;
    // The text on the clipboard was put there as a box.
    virtual bool HasBox() const = 0;
    virtual std::string Text() const = 0;
    // Replaces what the clipboard holds by the text alone.
    virtual void SetText(const std::string& text) = 0;
    // Replaces what the clipboard holds by the text and the box marker, in one update.
    virtual void SetBoxText(const std::string& text) = 0;
};

// The process-wide clipboard of the editors.
TEditorClipboard& EditorClipboard();
// Puts another clipboard in place (null restores the default); answers the one it replaces. The
// caller keeps ownership of what it puts.
TEditorClipboard* SetEditorClipboard(TEditorClipboard* clipboard);
