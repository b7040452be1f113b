// Copying the selection to the clipboard and selecting the whole text.
#include "editor/EditorClipboard.h"

#include "editor/EditorCore.h"

namespace {

// The clipboard of a program without a system clipboard: text kept for this process.
class TProcessClipboard : public TEditorClipboard {
public:
    bool HasText() const override { return FHasText; }
    bool HasBox() const override { return FHasText && FBox; }
    std::string Text() const override { return FText; }
    void SetText(const std::string& text) override { Put(text, false); }
    void SetBoxText(const std::string& text) override { Put(text, true); }

private:
    void Put(const std::string& text, bool box) {
        FText = text;
        FHasText = true;
        FBox = box;
    }
    std::string FText;
    bool FHasText = false, FBox = false;
};

TEditorClipboard* Installed = nullptr;

}  // namespace

TEditorClipboard& EditorClipboard() {
    static TProcessClipboard processClipboard;
    return Installed ? *Installed : processClipboard;
}

TEditorClipboard* SetEditorClipboard(TEditorClipboard* clipboard) {
    TEditorClipboard* previous = Installed;
    Installed = clipboard;
    return previous;
}

TEditorClipboard& TEditorCore::Clipboard() const { return EditorClipboard(); }

void TEditorCore::CopyToClipboard() {
    if (!Selected()) return;
    if (FSelectionMode != smBox) {
        Clipboard().SetText(GetSelText());
        return;
    }
    // Every row's part with its line break, one row too, so that the box pastes back as rows.
    std::string text;
    for (int row = FSelDraw.StartRow; row <= FSelDraw.EndRow; ++row) text += BoxSpan(row) + "\r\n";
    Clipboard().SetBoxText(text);
}

void TEditorCore::CutToClipboard() {
    if (!Selected()) return;
    CopyToClipboard();
    DeleteSelection();
}

void TEditorCore::PasteFromClipboard() {
    TEditorClipboard& clipboard = Clipboard();
    if (!clipboard.HasText()) return;
    // Only the marker's presence counts: the box's own data is never read.
    if (clipboard.HasBox()) SetSelTextBox(clipboard.Text());
    else SetSelTextBuf(clipboard.Text());
}

void TEditorCore::SelectAll() {
    CaretBeginUpdate();
    try {
        SetSelStart(0);
        SetSelLength(GetTextLen());
    } catch (...) {
        CaretEndUpdate();
        throw;
    }
    CaretEndUpdate();
}
