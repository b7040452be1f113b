// The edit commands of the main window: each works on the editor of the active page through the
// editor's own operations; the update handlers keep menu items and tool buttons in step.
#include "app/EditTexts.h"
#include "app/win32/MainForm.h"
#include "editor/EditorViewInfo.h"
#include "editor/win32/Editor.h"
#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/Clipboard.h"

namespace {

// A sender that is no TAction is ignored, so the update handlers may be called from elsewhere.
void EnableAction(TObject* sender, bool enabled) {
    if (auto* action = dynamic_cast<TAction*>(sender)) action->SetEnabled(enabled);
}

}  // namespace

// As in the other commands here, having no editor on the active page makes this a no-op rather
// than an error.
void TForm1::acUndoExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->Undo();
}

// The null test comes first, so without an editor the action is disabled and CanUndo is not
// called.
void TForm1::acUndoUpdate(TObject* sender) {
    TEditor* editor = ActiveInfo().Editor;
    EnableAction(sender, editor && editor->CanUndo());
}

void TForm1::acRedoExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->Redo();
}

void TForm1::acRedoUpdate(TObject* sender) {
    TEditor* editor = ActiveInfo().Editor;
    EnableAction(sender, editor && editor->CanRedo());
}

// A read-only page (the grep result) keeps its text: cutting there would delete it.
void TForm1::acCutExecute(TObject*) {
    TEditor* editor = ActiveInfo().Editor;
    if (editor && !editor->ReadOnly()) editor->CutToClipboard();
}

// Looks only at the selection, not at ReadOnly, because acCopyUpdate shares this test and copying
// from a read-only page is allowed. The refusal to cut there is made in acCutExecute.
void TForm1::acCutUpdate(TObject* sender) {
    TEditor* editor = ActiveInfo().Editor;
    EnableAction(sender, editor && editor->SelectedData());
}

void TForm1::acCopyExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->CopyToClipboard();
}

// Copy is available exactly when cut is; a condition added to acCutUpdate would apply to copying
// as well.
void TForm1::acCopyUpdate(TObject* sender) { acCutUpdate(sender); }

void TForm1::acPasteExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->PasteFromClipboard();
}

// One availability query; the clipboard is not opened.
void TForm1::acPasteUpdate(TObject* sender) { EnableAction(sender, IsClipboardFormatAvailable(CF_TEXT) != FALSE); }

void TForm1::acAllSelectExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->SelectAll();
}

void TForm1::acTimeExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->SetSelTextBox(TimeStampText(Now()));
}

void TForm1::acIndentExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->SelTabIndent();
}

void TForm1::acUnIndentExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->SelTabUnIndent();
}

// Replaces the selection with its commented form, using the comment marks held by this editor's
// view. Only the selected characters are passed on, so a selection starting in mid-row is handled
// from that point and not from the row's start. With nothing selected the text is left alone.
void TForm1::acCommentExecute(TObject*) {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor || !editor->Selected()) return;
    editor->SetSelText(CommentLines(editor->GetSelText(), editor->View()->Commenter()));
}

// The counterpart of acCommentExecute; both must take the marks from the same Commenter, or text
// commented by one would not be recognised by the other.
void TForm1::acUnCommentExecute(TObject*) {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor || !editor->Selected()) return;
    editor->SetSelText(UnCommentLines(editor->GetSelText(), editor->View()->Commenter()));
}

// Box mode turns into line mode, and any other mode turns into box mode. The tick is set from the
// mode read back from the editor, so it shows what the editor really took on.
void TForm1::acSelectionModeExecute(TObject* sender) {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor) return;
    editor->SetSelectionMode(editor->SelectionMode() == smBox ? smLine : smBox);
    if (auto* action = dynamic_cast<TAction*>(sender)) action->SetChecked(editor->SelectionMode() == smBox);
}

// The mode belongs to each editor, so the tick has to be worked out anew when another page becomes
// active. Without an editor it is cleared.
void TForm1::acSelectionModeUpdate(TObject* sender) {
    TEditor* editor = ActiveInfo().Editor;
    if (auto* action = dynamic_cast<TAction*>(sender)) action->SetChecked(editor && editor->SelectionMode() == smBox);
}

// Deletes the row the caret is in, whatever is selected.
void TForm1::acRowDeleteExecute(TObject*) {
    if (TEditor* editor = ActiveInfo().Editor) editor->DeleteRow(editor->Row());
}

std::span<const TMethodEntry> EditCommandHandlers() {
    // A new command needs an entry here as well as its method. The compiler checks the method
    // pointer but not the string beside it, so a renamed handler must be changed in both. The
    // table is static because callers receive a span that points into it.
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acUndoExecute>("acUndoExecute"),
        PublishedMethod<&TForm1::acUndoUpdate>("acUndoUpdate"),
        PublishedMethod<&TForm1::acRedoExecute>("acRedoExecute"),
        PublishedMethod<&TForm1::acRedoUpdate>("acRedoUpdate"),
        PublishedMethod<&TForm1::acCutExecute>("acCutExecute"),
        PublishedMethod<&TForm1::acCutUpdate>("acCutUpdate"),
        PublishedMethod<&TForm1::acCopyExecute>("acCopyExecute"),
        PublishedMethod<&TForm1::acCopyUpdate>("acCopyUpdate"),
        PublishedMethod<&TForm1::acPasteExecute>("acPasteExecute"),
        PublishedMethod<&TForm1::acPasteUpdate>("acPasteUpdate"),
        PublishedMethod<&TForm1::acAllSelectExecute>("acAllSelectExecute"),
        PublishedMethod<&TForm1::acTimeExecute>("acTimeExecute"),
        PublishedMethod<&TForm1::acIndentExecute>("acIndentExecute"),
        PublishedMethod<&TForm1::acUnIndentExecute>("acUnIndentExecute"),
        PublishedMethod<&TForm1::acCommentExecute>("acCommentExecute"),
        PublishedMethod<&TForm1::acUnCommentExecute>("acUnCommentExecute"),
        PublishedMethod<&TForm1::acSelectionModeExecute>("acSelectionModeExecute"),
        PublishedMethod<&TForm1::acSelectionModeUpdate>("acSelectionModeUpdate"),
        PublishedMethod<&TForm1::acRowDeleteExecute>("acRowDeleteExecute"),
    };
    return methods;
}
