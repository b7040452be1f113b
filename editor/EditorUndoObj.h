#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/RowAttributeStringList.h"

class TEditorScreenStrings;

// The length and the end of one display row.
struct TRowShape {
    std::uint32_t Length;
    TRowAttribute Attribute;
};

// One undo step: rows ListRow .. ListRow + InsertedCount - 1 now hold text that replaced
// ReplacedText; the caret goes back to CaretRow, CaretCol.
struct TUndoData {
    int CaretRow = 0;
    int CaretCol = 0;
    int ListRow = -1;
    int InsertedCount = 0;
    // Rows of the last replaced row; raInvalid: there is no replaced text to put back.
    TRowAttribute LastRowAttribute = raInvalid;
    // The replaced rows, each raCrlf row followed by CR LF.
    std::string ReplacedText;
    // The bookmarks of the replaced rows, and of the row that took the bookmarks of deleted
    // rows (-1: none did), so that a step undone puts every bookmark back where it was.
    std::vector<TRowMarks> ReplacedMarks;
    int MergedRow = -1;
    TRowMarks MergedRowMarks;
    // How the replaced rows were cut: the text goes back into rows of these lengths and ends,
    // since a layout reached by edits need not be the one a fresh wrap of the text gives.
    std::vector<TRowShape> ReplacedShapes;
};
using PUndoData = TUndoData*;

// A stack of undo steps that owns them; the top is the last one.
class TUndoDataList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    PUndoData Items(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    PUndoData Last() const { return FItems.back().get(); }
    PUndoData Add(std::unique_ptr<TUndoData> data);
    void Delete(int index);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TUndoData>> FItems;
};

// The undo and redo stacks of one document, shared by every editor that shows it. Undo and redo
// put the recorded text back through the model's own row operations; each step is one edit of
// the model, with no grouping.
class TEditorUndoObj {
public:
    static constexpr int MinUndoListMax = 64;

    explicit TEditorUndoObj(TEditorScreenStrings& list) : FList(list) {}
    virtual ~TEditorUndoObj() = default;

    // A new step with the active client's caret, pushed on the undo stack; the oldest step goes
    // when there are more than UndoListMax; the redo stack is emptied unless redoing. The caller
    // fills in the range and the text.
    virtual PUndoData Add();
    virtual bool CanRedo() const { return FRedoList.Count() > 0; }
    virtual bool CanUndo() const { return FUndoList.Count() > 0; }
    virtual void Redo();
    virtual void Undo();
    // Pushes the reverse of a step on the redo stack with the caret as it is now.
    virtual void UndoToRedo(const TUndoData& data);
    virtual void Clear();

    int UndoListMax() const { return FUndoListMax; }
    // Never below 64; a lowered limit takes effect one step per new edit.
    void SetUndoListMax(int value) { FUndoListMax = value < MinUndoListMax ? MinUndoListMax : value; }

    const TUndoDataList& UndoList() const { return FUndoList; }
    const TUndoDataList& RedoList() const { return FRedoList; }

private:
    // The reverse of one step: puts the recorded text back and answers the step that undoes that.
    TUndoData Revert(const TUndoData& data);
    std::unique_ptr<TUndoData> NewData() const;

    TEditorScreenStrings& FList;
    int FUndoListMax = MinUndoListMax;
    bool FRedoing = false;
    TUndoDataList FRedoList;
    TUndoDataList FUndoList;
};
