// Commands that move the caret of the active page: first row, last row, go to line.
#include <memory>

#include "app/win32/GotoLineForm.h"
#include "app/win32/MainForm.h"
#include "editor/win32/Editor.h"
#include "framework/core/Properties.h"

void TForm1::acHomeExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->SetRowCol(0, 0);
}

void TForm1::acEndExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->SetRowCol(editor->ListCount(), 0);
}

void TForm1::acGotoRowExecute(TObject*) {
    GotoSlot = ActiveSlot();
    if (PageCount == 0) return;
    // Made anew each time, so the dialog always starts empty.
    std::unique_ptr<TForm2> dialog(TCustomForm::Create<TForm2>(this));
    dialog->ShowModal();
}

// The caret goes to the row; when it lands near the top or bottom edge of the window, the page
// scrolls so that the row sits a third of the way down.
void TForm1::GotoRow(int row) {
    TEditor* editor = EditorInfo[static_cast<std::size_t>(GotoSlot)].Editor;
    if (!editor) return;
    editor->SetRow(row);
    const int rows = editor->VisibleRowCount();
    const int distance = editor->Row() - editor->TopRow();
    if (distance > (4 * rows) / 5 || distance < rows / 5) editor->SetTopRow(editor->Row() - rows / 3);
}

std::span<const TMethodEntry> CaretCommandHandlers() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acHomeExecute>("acHomeExecute"),
        PublishedMethod<&TForm1::acEndExecute>("acEndExecute"),
        PublishedMethod<&TForm1::acGotoRowExecute>("acGotoRowExecute"),
    };
    return methods;
}
