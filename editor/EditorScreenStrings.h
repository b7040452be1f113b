#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ColumnAttributes.h"
#include "editor/EditorScreen.h"
#include "editor/EditorUndoObj.h"
#include "editor/EditorWrapOption.h"
#include "editor/RowAttributeStringList.h"

class TEditorClient;
class TFountainParser;

// A scratch list of display rows, as wrapping produces them.
class TEditorStringList : public TRowAttributeStringList {
    TESS_CLASS(TEditorStringList)
};

// The text of a range of display rows.
struct TListInfo {
    std::string Text;  // the rows joined, CR LF after each raCrlf row
    int RowCount = 0;
    TRowAttribute Attribute = raInvalid;  // Rows of the last row
};

// One document as display rows: each entry is the bytes shown on one row, how the row ends, the
// colouring parser's state at its start and its bookmarks. Every editor that shows the document
// is a client of the one model. All text changes pass through UpdateList, which rewraps only the
// logical lines it touches, records one undo step, merges bookmarks, renews the start states of
// the rows below (until they agree with the stored ones, at most two screens down) and leaves a
// redraw record for the clients.
//
// The first client is the owner client: its fountain, tab width, delimiters and geometry decide
// layout and colouring. Without clients the model lays out with the default tab width and
// delimiters and keeps no start states.
class TEditorScreenStrings : public TEditorStringList {
    TESS_CLASS(TEditorScreenStrings)
public:
    TEditorScreenStrings();
    ~TEditorScreenStrings() override;

    // Clients. The model lives as long as its holders keep it (editors share it by shared_ptr);
    // Release answers whether the last client has gone.
    void Reference(TEditorClient* client);
    bool Release(TEditorClient* client);
    TEditorClient* GetClient() const { return FClients.empty() ? nullptr : FClients.front(); }
    TEditorClient* GetActiveClient() const;
    int ClientCount() const { return static_cast<int>(FClients.size()); }

    // The edit primitive: replaces rows row .. row + count - 1 by the text (count 0 inserts
    // before the row; row may be the row count). The line breaks of the replaced rows belong to
    // the replaced text. Nothing for a range outside the text or an empty change.
    void UpdateList(int row, int count, std::string_view text);
    // The same with the text given as pieces to be joined, so that a caller adding a line break
    // to a long text need not copy it first.
    void UpdateList(int row, int count, std::initializer_list<std::string_view> pieces);
    // The text of `count` rows from `row`; count -1 means to the end of the row's logical line.
    TListInfo ListInfo(int row, int count) const;
    void ListInfo(int row, int count, std::string& text, int& rowCount, TRowAttribute& attribute) const;
    // First and last display row of the logical line holding the row.
    int RowStart(int row) const;
    int RowEnd(int row) const;
    // Appends CR LF when the row exists and ends a line with a break.
    void CheckCrlf(int row, std::string& text) const;
    // Replaces `count` rows by the rows of the list, merging their bookmarks; a count beyond the
    // text stops at its end, a row outside it changes nothing.
    void ChangeList(int row, int count, const TRowAttributeStringList& rows);
    // Deletes rows and answers the union of their bookmarks.
    TRowMarks DeleteList(int row, int count);
    void InsertList(int row, const TRowAttributeStringList& rows);
    // Renews stored start states from the row downwards; with invalidate, answers how many
    // changed and has the clients repaint them.
    int UpdateBrackets(int row, bool invalidate);
    void InitBrackets();
    void UpdateDrawInfo(int startRow, int deleted, int inserted, int recolored);
    const TEditorDrawInfo& DrawInfo() const { return FDrawInfo; }

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    TEditorWrapOption* WrapOption() const { return FWrapOption.get(); }
    void SetWrapOption(TEditorWrapOption* value) { FWrapOption->Assign(value); }
    void WrapLines();
    void StretchLines();
    // Cuts a text (line breaks CR LF, CR or LF) into display rows; an empty text is one empty row.
    virtual void StrToWrapList(std::string_view text, TRowAttributeStringList& rows);
    // The number of rows one logical line takes.
    virtual int WrapCount(std::string_view line);
    // The column layout the model wraps by.
    TColumnRules ColumnRules() const;

    virtual void ExcludeRowMarks(TRowMarks marks);
    virtual void IncludeRowMarks(TRowMarks marks);
    virtual TRowMarks ValidRowMarks() const { return FValidRowMarks; }

    TEditorUndoObj* UndoObj() const { return FUndoObj.get(); }
    virtual void Redo();
    virtual void Undo();

    // Empties the text, the undo stacks and the bookmarks; every client's caret goes home.
    void Clear() override;
    // Rows come and go with their start states; the bound of computed states moves with them.
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Exchange(int index1, int index2) override;
    // The framework's text setter: rows split at CR LF, CR or LF, all raCrlf; a zero byte ends
    // the text.
    void SetTextStr(std::string_view text) override;
    // The same, keeping the text's own buffer as the rows' bytes: a loaded file is not copied
    // once more (under Windows every fresh page of a large copy costs a page fault).
    void TakeText(std::string text);
    // The logical text, as SetTextStr takes it: wrapped rows are joined, each line ends in CR LF.
    std::string GetTextStr() const override;
    // The first bytes of that text, at most `most` of them, copied into `into` without making
    // the whole text; returns how many were copied.
    std::size_t CopyTextStart(char* into, std::size_t most) const;
    // Loads a text file as it is (no code conversion): the whole file is read at once, the
    // lines are counted, room for all rows is made at once and the rows are filled (and wrapped)
    // without notification; then the visible start states are computed and every client
    // re-measures. Records no undo step.
    // A file that cannot be opened raises the file-stream error and leaves the text empty.
    void LoadFromFile(const std::string& fileName) override;
    void LoadFromStream(TStream& stream) override;

    void ClientsAdjustRow();
    void ClientsCleanSelection();
    void ClientsInitCol();
    void ClientsInitView();

    // Writes a row's text and how it ends, keeping its bookmarks; the start state is dropped.
    void SetRow(int row, std::string text, TRowAttribute attribute);

protected:
    virtual std::unique_ptr<TEditorUndoObj> CreateUndoObj();
    virtual std::unique_ptr<TEditorWrapOption> CreateWrapOption();
    void SetUpdateState(bool updating) override;
    void ChangeLink(TObject* sender);
    void WrapOptionChanged(TObject* sender);

private:
    friend class TEditorUndoObj;

    // Appends the rows of a text that lies in the row list's text store, wrapping each line
    // as it is cut when word wrap is on, which gives the rows a rewrap of the lines would give.
    void AddTextRows(std::string_view stored);
    // Appends the rows of the list as they are, their texts copied into one block of the text
    // store: rows added at the end (a result page filling) cost no heap block each.
    void AppendRows(const TRowAttributeStringList& rows);
    // The rows StrToWrapList cuts a non-empty text into, each handed to `add`.
    void CutRows(std::string_view text, const std::function<void(std::string_view row, TRowAttribute attribute)>& add);
    // Text added after the last row, which ends its line: its lines are cut from the text store
    // straight into rows, as WrapInto cuts them and ChangeList adds them, without a joined copy
    // or a list of rows between (a result page filling adds hundreds of thousands of lines).
    // Answers how many rows were added.
    int AppendLines(std::initializer_list<std::string_view> pieces, std::size_t textSize);
    // The rows left after a change: wraps `text` into rows and writes `last` to the final one.
    void WrapInto(std::string_view text, TRowAttribute last, TEditorStringList& rows);
    std::unique_ptr<TFountainParser> CreateParser() const;
    // The state walk of UpdateBrackets and InitBrackets.
    void ResetStates(int from);
    void StoreState(int row, const TRowAttributeData& data);
    bool StateEquals(int row, const TRowAttributeData& data) const;
    TRowAttributeData LoadState(int row) const;
    int ScreenRows() const;
    // Rewraps the whole text after a change of the wrap rules.
    void Rewrap();
    // Deletes rows and merges their bookmarks into the row that takes their place, noting that
    // row and its bookmarks in the undo step.
    void DeleteRowsAt(int row, int count, TUndoData& step);
    std::vector<TRowMarks> RowMarksOf(int row, int count) const;
    std::vector<TRowShape> RowShapesOf(int row, int count) const;
    // The rows a step replaced, cut as they were.
    void ReplacedRows(const TUndoData& step, TEditorStringList& rows);
    // Puts the bookmarks a step recorded back on the rows it restored.
    void RestoreRowMarks(const TUndoData& step, int removed, int putBack);

    std::vector<TEditorClient*> FClients;
    TEditorDrawInfo FDrawInfo;
    TRowMarks FValidRowMarks;
    std::unique_ptr<TEditorUndoObj> FUndoObj;
    bool FWordWrap = false;
    std::unique_ptr<TEditorWrapOption> FWrapOption;
    // Every row from here on has no computed start state (the model stores them only through
    // UpdateBrackets and InitBrackets), so resetting states never walks the untouched rest of a
    // long document.
    int FStatesEnd = 0;
};
