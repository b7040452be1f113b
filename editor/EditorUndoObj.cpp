/*
 * Takes back one recorded edit of the row model at a time and turns it into its opposite on the
 * other stack. Undo and Redo both read the top step, let Revert put its text back, and store the
 * reverse that Revert returns. They run inside a TStepScope, which holds the model and caret
 * updates open, and they remove the used step at the very end. FRedoing is the state they share
 * with Add: it keeps the redo stack from being emptied while a step of it is being redone.
 */
#include "editor/EditorUndoObj.h"

#include <utility>

#include "editor/EditorClient.h"
#include "editor/EditorScreenStrings.h"

namespace {

// Gives a new step the change of another; the step keeps the caret it was recorded with.
void TakeChange(TUndoData& step, TUndoData&& change) {
    // The caret is saved first because the move assignment overwrites every field of the step.
    const int caretRow = step.CaretRow, caretCol = step.CaretCol;
    step = std::move(change);
    step.CaretRow = caretRow;
    step.CaretCol = caretCol;
}

}  // namespace

// The pointer returned stays good until that step is deleted or the list cleared; growth of the
// vector moves the owning pointers, not the steps.
PUndoData TUndoDataList::Add(std::unique_ptr<TUndoData> data) {
    FItems.push_back(std::move(data));
    return FItems.back().get();
}

void TUndoDataList::Delete(int index) { FItems.erase(FItems.begin() + index); }

// Without an active client the caret fields keep their zeros.
std::unique_ptr<TUndoData> TEditorUndoObj::NewData() const {
    auto data = std::make_unique<TUndoData>();
    if (const TEditorClient* client = FList.GetActiveClient()) {
        data->CaretRow = client->Row();
        data->CaretCol = client->Col();
    }
    return data;
}

PUndoData TEditorUndoObj::Add() {
    PUndoData data = FUndoList.Add(NewData());
    if (FUndoList.Count() > FUndoListMax) FUndoList.Delete(0);
    // A new edit changes the rows that the redo steps refer to by number, so those steps no longer
    // fit the text.
    if (!FRedoing) FRedoList.Clear();
    return data;
}

// Copies the step, since it belongs to the caller. Undo calls this before it places the caret, so
// the redo step records where the caret stood before the undo.
void TEditorUndoObj::UndoToRedo(const TUndoData& data) {
    std::unique_ptr<TUndoData> redo = NewData();
    TakeChange(*redo, TUndoData(data));
    FRedoList.Add(std::move(redo));
}

void TEditorUndoObj::Clear() {
    FUndoList.Clear();
    FRedoList.Clear();
}

// Everything the reverse needs is read before the rows change: text, bookmarks and row shapes. For
// a step that put 3 rows at row 5 in place of 1, it takes out the 3, puts back the 1, and returns
// a step with ListRow 5, InsertedCount 1 and the text of the 3.
TUndoData TEditorUndoObj::Revert(const TUndoData& data) {
    TListInfo present = data.InsertedCount > 0 ? FList.ListInfo(data.ListRow, data.InsertedCount) : TListInfo();
    TUndoData reverse;
    reverse.ReplacedMarks = FList.RowMarksOf(data.ListRow, present.RowCount);
    reverse.ReplacedShapes = FList.RowShapesOf(data.ListRow, present.RowCount);
    int putBack = 0;
    if (data.LastRowAttribute == raInvalid) {
        // With no text to put back the rows just go, and putBack stays 0.
        FList.DeleteRowsAt(data.ListRow, present.RowCount, reverse);
    } else {
        TEditorStringList rows;
        FList.ReplacedRows(data, rows);
        FList.ChangeList(data.ListRow, present.RowCount, rows);
        putBack = rows.Count();
    }
    // Bookmarks can be restored once the rows are back in place; the draw update comes last as it
    // needs the count that UpdateBrackets returns.
    FList.RestoreRowMarks(data, present.RowCount, putBack);
    const int recolored = FList.UpdateBrackets(data.ListRow, true);
    FList.UpdateDrawInfo(data.ListRow, present.RowCount, putBack, recolored);
    reverse.ListRow = data.ListRow;
    reverse.InsertedCount = putBack;
    reverse.LastRowAttribute = present.Attribute;
    reverse.ReplacedText = std::move(present.Text);
    return reverse;
}

namespace {

// The active client's caret update and the model's update, closed on every path; the caret
// goes to the recorded place before the caret update closes.
class TStepScope {
public:
    // The caret update opens before the model's and closes after it, so the caret can be placed
    // between the two. The client may be null.
    explicit TStepScope(TEditorScreenStrings& list) : FList(list), FClient(list.GetActiveClient()) {
        if (FClient) FClient->CaretBeginUpdate();
        FList.BeginUpdate();
        FListOpen = true;
    }
    void EndList() {
        // Cleared before the call so that the destructor does not close the update a second time
        // if EndUpdate throws.
        FListOpen = false;
        FList.EndUpdate();
    }
    void PlaceCaret(int row, int col) {
        if (!FClient) return;
        FClient->SetRow(row);
        FClient->SetCol(col);
    }
    ~TStepScope() {
        if (FListOpen) FList.EndUpdate();
        if (FClient) FClient->CaretEndUpdate();
    }
    TStepScope(const TStepScope&) = delete;
    TStepScope& operator=(const TStepScope&) = delete;

private:
    TEditorScreenStrings& FList;
    TEditorClient* FClient;
    bool FListOpen = false;
};

}  // namespace

void TEditorUndoObj::Undo() {
    if (!CanUndo()) return;
    // The step is read in place on its stack; its caret is kept apart, as clients told of the
    // change may act before the caret is placed.
    const TUndoData& step = *FUndoList.Last();
    const int caretRow = step.CaretRow, caretCol = step.CaretCol;
    TStepScope scope(FList);
    UndoToRedo(Revert(step));
    scope.EndList();
    scope.PlaceCaret(caretRow, caretCol);
    FUndoList.Delete(FUndoList.Count() - 1);
}

void TEditorUndoObj::Redo() {
    if (!CanRedo()) return;
    const TUndoData& step = *FRedoList.Last();
    const int caretRow = step.CaretRow, caretCol = step.CaretCol;
    TStepScope scope(FList);
    TUndoData reverse = Revert(step);
    // Add would otherwise clear the redo stack, and with it the step in use and those still to be
    // redone. Add also records the caret, so it must run before PlaceCaret.
    FRedoing = true;
    PUndoData undo = Add();
    FRedoing = false;
    TakeChange(*undo, std::move(reverse));
    scope.EndList();
    scope.PlaceCaret(caretRow, caretCol);
    FRedoList.Delete(FRedoList.Count() - 1);
}
